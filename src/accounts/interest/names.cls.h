// Written by cmake/declared_classes.py from src/accounts/interest: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_interest::cls {

inline const rt::Symbol& INTRAMTCOL() { return "INTRAMTCOL"_sym; }
inline const rt::Symbol& INTRREPORT() { return "INTRREPORT"_sym; }

}  // namespace names::accounts_interest::cls
