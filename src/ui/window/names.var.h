// Written by cmake/declared_classes.py from src/ui/window: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_window::var {

inline const rt::Symbol& REPORTSONLY() { return "REPORTSONLY"_sym; }

}  // namespace names::ui_window::var
