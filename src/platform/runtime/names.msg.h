// Written by cmake/declared_classes.py from src/platform/runtime: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_runtime::msg {

inline const rt::Symbol& INIT() { return "INIT"_sym; }

}  // namespace names::platform_runtime::msg
