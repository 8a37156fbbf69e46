// Written by cmake/declared_classes.py from src/trade/inquiry: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiry::field {

inline const rt::Symbol& PH_NO() { return "PH_NO"_sym; }

}  // namespace names::trade_inquiry::field
