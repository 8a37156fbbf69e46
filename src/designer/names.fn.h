// Written by cmake/declared_classes.py from src/designer: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer::fn {

inline const rt::Symbol& VARLIST() { return "VARLIST"_sym; }
inline const rt::Symbol& FIELDLIST() { return "FIELDLIST"_sym; }
inline const rt::Symbol& STREXTRACT() { return "STREXTRACT"_sym; }
inline const rt::Symbol& LISTOFCLASS() { return "LISTOFCLASS"_sym; }

}  // namespace names::designer::fn
