// Written by cmake/declared_classes.py from src/ui/controls: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_controls::msg {

inline const rt::Symbol& __DATAAWARE() { return "__DATAAWARE"_sym; }

}  // namespace names::ui_controls::msg
