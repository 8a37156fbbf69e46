// Written by cmake/declared_classes.py from src/accounts/windows/masters: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_masters::msg {

inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
inline const rt::Symbol& SHOWMISSINGCODE() { return "SHOWMISSINGCODE"_sym; }

}  // namespace names::accounts_windows_masters::msg
