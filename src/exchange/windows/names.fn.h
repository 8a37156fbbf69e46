// Written by cmake/declared_classes.py from src/exchange/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::fn {

inline const rt::Symbol& EXPORTPELLUCORDATA() { return "EXPORTPELLUCORDATA"_sym; }
inline const rt::Symbol& GETCOMPANYNAME() { return "GETCOMPANYNAME"_sym; }

}  // namespace names::exchange_windows::fn
