// Written by cmake/declared_classes.py from src/ui/controls: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_controls::value {

inline const rt::Symbol& SCROLLDOWN() { return "SCROLLDOWN"_sym; }
inline const rt::Symbol& EMPTY() { return "EMPTY"_sym; }

}  // namespace names::ui_controls::value
