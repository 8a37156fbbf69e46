// Written by cmake/declared_classes.py from src/formats/exchange: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_exchange::var {

inline const rt::Symbol& CSEARCH() { return "CSEARCH"_sym; }
inline const rt::Symbol& CREPLACE() { return "CREPLACE"_sym; }

}  // namespace names::formats_exchange::var
