// Written by cmake/declared_classes.py from src/accounts: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::value {

inline const rt::Symbol& CAP() { return "CAP"_sym; }
inline const rt::Symbol& AMTCOL() { return "AMTCOL"_sym; }

}  // namespace names::accounts::value
