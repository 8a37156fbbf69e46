// Written by cmake/declared_classes.py from src/designer/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows::msg {

inline const rt::Symbol& EXPORTDATA() { return "EXPORTDATA"_sym; }

}  // namespace names::designer_windows::msg
