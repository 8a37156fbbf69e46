// Written by cmake/declared_classes.py from src/ui/controls: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_controls::control {

inline const rt::Symbol& CHOICELIST() { return "CHOICELIST"_sym; }
inline const rt::Symbol& _TYPE() { return "_TYPE"_sym; }
inline const rt::Symbol& TYPE001() { return "TYPE001"_sym; }

}  // namespace names::ui_controls::control
