// Written by cmake/declared_classes.py from src/admin/corruption/windows: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption_windows::value {

inline const rt::Symbol& SELECTED() { return "SELECTED"_sym; }
inline const rt::Symbol& RECORD() { return "RECORD"_sym; }

}  // namespace names::admin_corruption_windows::value
