// Written by cmake/declared_classes.py from src/ui/window: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_window::msg {

inline const rt::Symbol& ENABLESELECTOR() { return "ENABLESELECTOR"_sym; }
inline const rt::Symbol& OPREVIEWWINDOW() { return "OPREVIEWWINDOW"_sym; }
inline const rt::Symbol& KEYDOWNONSELECTION() { return "KEYDOWNONSELECTION"_sym; }
inline const rt::Symbol& LOSTFOCUSONDOUBLECLICK() { return "LOSTFOCUSONDOUBLECLICK"_sym; }

}  // namespace names::ui_window::msg
