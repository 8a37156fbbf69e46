// Written by cmake/declared_classes.py from src/trade/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::var {

inline const rt::Symbol& ODCMCSDATE() { return "ODCMCSDATE"_sym; }
inline const rt::Symbol& ODCMCPDATE() { return "ODCMCPDATE"_sym; }
inline const rt::Symbol& ODCMCSNO() { return "ODCMCSNO"_sym; }
inline const rt::Symbol& ODCMCPNO() { return "ODCMCPNO"_sym; }
inline const rt::Symbol& AUTOLCBHARRAY() { return "AUTOLCBHARRAY"_sym; }

}  // namespace names::trade_windows::var
