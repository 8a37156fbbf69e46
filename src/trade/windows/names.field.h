// Written by cmake/declared_classes.py from src/trade/windows: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::field {

inline const rt::Symbol& PDNM() { return "PDNM"_sym; }
inline const rt::Symbol& PRODDISC() { return "PRODDISC"_sym; }
inline const rt::Symbol& CRNOTEAMT() { return "CRNOTEAMT"_sym; }
inline const rt::Symbol& BALAMT() { return "BALAMT"_sym; }
inline const rt::Symbol& INVDISCAMT() { return "INVDISCAMT"_sym; }
inline const rt::Symbol& GAMT() { return "GAMT"_sym; }
inline const rt::Symbol& DDAMT() { return "DDAMT"_sym; }
inline const rt::Symbol& CDAMT() { return "CDAMT"_sym; }
inline const rt::Symbol& TAXABLEAMT() { return "TAXABLEAMT"_sym; }

}  // namespace names::trade_windows::field
