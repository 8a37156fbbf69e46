// Written by cmake/declared_classes.py from src/trade/windows/inquiry: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_inquiry::field {

inline const rt::Symbol& STAMT() { return "STAMT"_sym; }
inline const rt::Symbol& STNAME() { return "STNAME"_sym; }
inline const rt::Symbol& STCODE() { return "STCODE"_sym; }
inline const rt::Symbol& STPDNAME() { return "STPDNAME"_sym; }
inline const rt::Symbol& STCQTYIN() { return "STCQTYIN"_sym; }
inline const rt::Symbol& STCFREEQTY() { return "STCFREEQTY"_sym; }

}  // namespace names::trade_windows_inquiry::field
