// Written by cmake/declared_classes.py from src/mail: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::fn {

inline const rt::Symbol& RUNDLLS() { return "RUNDLLS"_sym; }

}  // namespace names::mail::fn
