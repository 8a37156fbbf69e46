// Written by cmake/declared_classes.py from src/ui/framework: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::value {

inline const rt::Symbol& EXIT_NO() { return "EXIT_NO"_sym; }

}  // namespace names::ui_framework::value
