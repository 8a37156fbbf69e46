// Written by cmake/declared_classes.py from src/exchange/online: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_online::msg {

inline const rt::Symbol& OMBRELMAIN() { return "OMBRELMAIN"_sym; }

}  // namespace names::exchange_online::msg
