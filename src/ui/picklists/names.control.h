// Written by cmake/declared_classes.py from src/ui/picklists: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::control {

inline const rt::Symbol& TXTAMT() { return "TXTAMT"_sym; }

}  // namespace names::ui_picklists::control
