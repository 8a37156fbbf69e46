// Written by cmake/declared_classes.py from src/exchange/purchimport: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_purchimport::var {

inline const rt::Symbol& PDCODELEN() { return "PDCODELEN"_sym; }
inline const rt::Symbol& PREFIX() { return "PREFIX"_sym; }

}  // namespace names::exchange_purchimport::var
