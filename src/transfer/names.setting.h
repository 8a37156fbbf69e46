// Written by cmake/declared_classes.py from src/transfer: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer::setting {

inline const rt::Symbol& DISCLESSEX() { return "DISCLESSEX"_sym; }

}  // namespace names::transfer::setting
