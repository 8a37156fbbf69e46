// Written by cmake/declared_classes.py from src/ui/core: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::msg {

inline const rt::Symbol& CTRNLOGSELECT() { return "CTRNLOGSELECT"_sym; }
inline const rt::Symbol& UTRNLOGSELECT() { return "UTRNLOGSELECT"_sym; }

}  // namespace names::ui_core::msg
