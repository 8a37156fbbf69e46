// Written by cmake/declared_classes.py from src/accounts/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::fn {

inline const rt::Symbol& BK_PRINT() { return "BK_PRINT"_sym; }
inline const rt::Symbol& LINKADJWINDOWDISPLAY() { return "LINKADJWINDOWDISPLAY"_sym; }

}  // namespace names::accounts_windows::fn
