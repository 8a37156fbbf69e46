// Written by cmake/declared_classes.py from src/accounts/masters: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_masters::fn {

inline const rt::Symbol& ACADDRESSPOSTNEW() { return "ACADDRESSPOSTNEW"_sym; }

}  // namespace names::accounts_masters::fn
