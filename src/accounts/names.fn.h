// Written by cmake/declared_classes.py from src/accounts: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::fn {

inline const rt::Symbol& SCSUBSCARRAY() { return "SCSUBSCARRAY"_sym; }
inline const rt::Symbol& SELECT() { return "SELECT"_sym; }
inline const rt::Symbol& CHKDEFCONST() { return "CHKDEFCONST"_sym; }

}  // namespace names::accounts::fn
