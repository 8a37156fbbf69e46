// Written by cmake/declared_classes.py from src/designer/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows::fn {

inline const rt::Symbol& GETMAINMENU() { return "GETMAINMENU"_sym; }

}  // namespace names::designer_windows::fn
