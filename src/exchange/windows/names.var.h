// Written by cmake/declared_classes.py from src/exchange/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::var {

inline const rt::Symbol& ISNEXTFETCH() { return "ISNEXTFETCH"_sym; }

}  // namespace names::exchange_windows::var
