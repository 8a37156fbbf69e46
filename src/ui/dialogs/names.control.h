// Written by cmake/declared_classes.py from src/ui/dialogs: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_dialogs::control {

inline const rt::Symbol& SELECTEDLIST() { return "SELECTEDLIST"_sym; }
inline const rt::Symbol& SELECTIONLIST() { return "SELECTIONLIST"_sym; }

}  // namespace names::ui_dialogs::control
