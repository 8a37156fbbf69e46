// Written by cmake/declared_classes.py from src/trade: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::setting {

inline const rt::Symbol& LDATE() { return "LDATE"_sym; }

}  // namespace names::trade::setting
