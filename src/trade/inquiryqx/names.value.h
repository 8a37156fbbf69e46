// Written by cmake/declared_classes.py from src/trade/inquiryqx: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiryqx::value {

inline const rt::Symbol& PREVIOUS() { return "PREVIOUS"_sym; }
inline const rt::Symbol& PREVIOUS2() { return "PREVIOUS2"_sym; }
inline const rt::Symbol& PREVIOUS3() { return "PREVIOUS3"_sym; }
inline const rt::Symbol& PREVIOUS4() { return "PREVIOUS4"_sym; }
inline const rt::Symbol& PREVIOUS5() { return "PREVIOUS5"_sym; }

}  // namespace names::trade_inquiryqx::value
