// Written by cmake/declared_classes.py from src/tables/second-edition-stock: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::setting {

inline const rt::Symbol& COMPOSITION() { return "COMPOSITION"_sym; }
inline const rt::Symbol& INCLUDEVAT() { return "INCLUDEVAT"_sym; }

}  // namespace names::tables_second_edition_stock::setting
