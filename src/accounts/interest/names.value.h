// Written by cmake/declared_classes.py from src/accounts/interest: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_interest::value {

inline const rt::Symbol& BALAMTCOL() { return "BALAMTCOL"_sym; }
inline const rt::Symbol& EFFAMTCOL() { return "EFFAMTCOL"_sym; }

}  // namespace names::accounts_interest::value
