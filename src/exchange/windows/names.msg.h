// Written by cmake/declared_classes.py from src/exchange/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::msg {

inline const rt::Symbol& CHANGEPDCODE() { return "CHANGEPDCODE"_sym; }
inline const rt::Symbol& CREATENTX() { return "CREATENTX"_sym; }
inline const rt::Symbol& EXPORTQUERY() { return "EXPORTQUERY"_sym; }
inline const rt::Symbol& IMPORTQUERY() { return "IMPORTQUERY"_sym; }
inline const rt::Symbol& REDRAW() { return "REDRAW"_sym; }

}  // namespace names::exchange_windows::msg
