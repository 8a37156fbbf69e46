// Written by cmake/declared_classes.py from src/trade/validation: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_validation::cls {

inline const rt::Symbol& POBALVALID() { return "POBALVALID"_sym; }

}  // namespace names::trade_validation::cls
