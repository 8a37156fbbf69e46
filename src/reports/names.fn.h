// Written by cmake/declared_classes.py from src/reports: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::fn {

inline const rt::Symbol& EMAILFILE() { return "EMAILFILE"_sym; }
inline const rt::Symbol& GETMGLIST() { return "GETMGLIST"_sym; }
inline const rt::Symbol& CREATEDEFAULTFMT() { return "CREATEDEFAULTFMT"_sym; }

}  // namespace names::reports::fn
