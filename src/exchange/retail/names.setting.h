// Written by cmake/declared_classes.py from src/exchange/retail: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_retail::setting {

inline const rt::Symbol& OTHADJAC() { return "OTHADJAC"_sym; }
inline const rt::Symbol& SRTNAC() { return "SRTNAC"_sym; }
inline const rt::Symbol& PDISCAC() { return "PDISCAC"_sym; }
inline const rt::Symbol& ROUNDOFF() { return "ROUNDOFF"_sym; }

}  // namespace names::exchange_retail::setting
