// Written by cmake/declared_classes.py from src/trade/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::msg {

inline const rt::Symbol& INITFROMBHWINDOW() { return "INITFROMBHWINDOW"_sym; }
inline const rt::Symbol& ASSIGNRATES() { return "ASSIGNRATES"_sym; }
inline const rt::Symbol& PARTYQUERYUPDATE() { return "PARTYQUERYUPDATE"_sym; }
inline const rt::Symbol& CHANGEBATCHLOTNO() { return "CHANGEBATCHLOTNO"_sym; }
inline const rt::Symbol& INITFROMPDINFOWINDOW() { return "INITFROMPDINFOWINDOW"_sym; }

}  // namespace names::trade_windows::msg
