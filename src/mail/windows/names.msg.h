// Written by cmake/declared_classes.py from src/mail/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail_windows::msg {

inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
inline const rt::Symbol& SHOWDIRECT() { return "SHOWDIRECT"_sym; }
inline const rt::Symbol& GETREPORTARRAY() { return "GETREPORTARRAY"_sym; }
inline const rt::Symbol& GETSENDARRAY() { return "GETSENDARRAY"_sym; }
inline const rt::Symbol& GETTRANSACTIONARRAY() { return "GETTRANSACTIONARRAY"_sym; }
inline const rt::Symbol& PBLISTARRAY() { return "PBLISTARRAY"_sym; }

}  // namespace names::mail_windows::msg
