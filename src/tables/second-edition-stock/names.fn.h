// Written by cmake/declared_classes.py from src/tables/second-edition-stock: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::fn {

inline const rt::Symbol& GETSBILLRATE() { return "GETSBILLRATE"_sym; }
inline const rt::Symbol& FCONV_STRIP_TAB() { return "FCONV_STRIP_TAB"_sym; }
inline const rt::Symbol& PRNQTY() { return "PRNQTY"_sym; }

}  // namespace names::tables_second_edition_stock::fn
