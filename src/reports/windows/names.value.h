// Written by cmake/declared_classes.py from src/reports/windows: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::value {

inline const rt::Symbol& SNOCOL000() { return "SNOCOL000"_sym; }
inline const rt::Symbol& COLNAME() { return "COLNAME"_sym; }
inline const rt::Symbol& VSCR() { return "VSCR"_sym; }
inline const rt::Symbol& SYSTEMRESOURCES() { return "SYSTEMRESOURCES"_sym; }

}  // namespace names::reports_windows::value
