// Written by cmake/declared_classes.py from src/accounts: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::msg {

inline const rt::Symbol& CMPOST() { return "CMPOST"_sym; }
inline const rt::Symbol& CMPOSTWSALE() { return "CMPOSTWSALE"_sym; }
inline const rt::Symbol& WHREPOST() { return "WHREPOST"_sym; }
inline const rt::Symbol& UPDATEPDC() { return "UPDATEPDC"_sym; }
inline const rt::Symbol& BAL_VALID() { return "BAL_VALID"_sym; }
inline const rt::Symbol& UPDATERCDTL2() { return "UPDATERCDTL2"_sym; }
inline const rt::Symbol& UPDATELINK() { return "UPDATELINK"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }

}  // namespace names::accounts::msg
