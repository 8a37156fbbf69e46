// Written by cmake/declared_classes.py from src/formats/windows: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_windows::value {

inline const rt::Symbol& FORMATEDIT() { return "FORMATEDIT"_sym; }
inline const rt::Symbol& VARNAME() { return "VARNAME"_sym; }
inline const rt::Symbol& VARDTL() { return "VARDTL"_sym; }

}  // namespace names::formats_windows::value
