// Written by cmake/declared_classes.py from src/trade/inquiryqx: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiryqx::setting {

inline const rt::Symbol& LASTYEARFY() { return "LASTYEARFY"_sym; }
inline const rt::Symbol& SECONDLASTYEARFY() { return "SECONDLASTYEARFY"_sym; }
inline const rt::Symbol& THIRDLASTYEARFY() { return "THIRDLASTYEARFY"_sym; }
inline const rt::Symbol& FOURTHLASTYEARFY() { return "FOURTHLASTYEARFY"_sym; }
inline const rt::Symbol& FIFTHLASTYEARFY() { return "FIFTHLASTYEARFY"_sym; }

}  // namespace names::trade_inquiryqx::setting
