// Written by cmake/declared_classes.py from src/exchange/csv: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_csv::setting {

inline const rt::Symbol& TROSR() { return "TROSR"_sym; }
inline const rt::Symbol& TROSREXP() { return "TROSREXP"_sym; }
inline const rt::Symbol& DISCLESSEX() { return "DISCLESSEX"_sym; }

}  // namespace names::exchange_csv::setting
