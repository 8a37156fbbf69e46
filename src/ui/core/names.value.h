// Written by cmake/declared_classes.py from src/ui/core: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::value {

inline const rt::Symbol& USELESS() { return "USELESS"_sym; }
inline const rt::Symbol& RETAINCURRENTROW() { return "RETAINCURRENTROW"_sym; }

}  // namespace names::ui_core::value
