// Written by cmake/declared_classes.py from src/tables/second-edition-stock: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::field {

inline const rt::Symbol& PENDQTY() { return "PENDQTY"_sym; }

}  // namespace names::tables_second_edition_stock::field
