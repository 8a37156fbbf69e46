// Written by cmake/declared_classes.py from src/tables/qx-masters: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_qx_masters::msg {

inline const rt::Symbol& WEEKDAY() { return "WEEKDAY"_sym; }

}  // namespace names::tables_qx_masters::msg
