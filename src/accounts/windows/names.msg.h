// Written by cmake/declared_classes.py from src/accounts/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::msg {

inline const rt::Symbol& REDRAW() { return "REDRAW"_sym; }
inline const rt::Symbol& HISTORYWINDOW() { return "HISTORYWINDOW"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
inline const rt::Symbol& ENABLECAPTIONCLICK() { return "ENABLECAPTIONCLICK"_sym; }
inline const rt::Symbol& ENABLEROWRESIZE() { return "ENABLEROWRESIZE"_sym; }
inline const rt::Symbol& ENABLEROWHEIGHTVARIABLE() { return "ENABLEROWHEIGHTVARIABLE"_sym; }

}  // namespace names::accounts_windows::msg
