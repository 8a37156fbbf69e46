// Written by cmake/declared_classes.py from src/core: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::value {

inline const rt::Symbol& ZVTMAINMENU() { return "ZVTMAINMENU"_sym; }

}  // namespace names::core::value
