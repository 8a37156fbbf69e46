// Written by cmake/declared_classes.py from src/trade/inquiryqx: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiryqx::field {

inline const rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }

}  // namespace names::trade_inquiryqx::field
