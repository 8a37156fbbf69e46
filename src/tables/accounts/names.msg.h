// Written by cmake/declared_classes.py from src/tables/accounts: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_accounts::msg {

inline const rt::Symbol& GETTXITEM() { return "GETTXITEM"_sym; }
inline const rt::Symbol& RUNNINGMSG() { return "RUNNINGMSG"_sym; }

}  // namespace names::tables_accounts::msg
