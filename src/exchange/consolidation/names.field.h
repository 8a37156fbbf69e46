// Written by cmake/declared_classes.py from src/exchange/consolidation: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_consolidation::field {

inline const rt::Symbol& PATIENT() { return "PATIENT"_sym; }
inline const rt::Symbol& POSTAC() { return "POSTAC"_sym; }
inline const rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }

}  // namespace names::exchange_consolidation::field
