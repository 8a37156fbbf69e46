// Written by cmake/declared_classes.py from src/ui/framework: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::var {

inline const rt::Symbol& ALLOWALL() { return "ALLOWALL"_sym; }
inline const rt::Symbol& URMENUHIDE() { return "URMENUHIDE"_sym; }

}  // namespace names::ui_framework::var
