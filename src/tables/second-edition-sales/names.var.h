// Written by cmake/declared_classes.py from src/tables/second-edition-sales: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_sales::var {

inline const rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }

}  // namespace names::tables_second_edition_sales::var
