// Written by cmake/declared_classes.py from src/trade: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::control {

inline const rt::Symbol& LDATE() { return "LDATE"_sym; }

}  // namespace names::trade::control
