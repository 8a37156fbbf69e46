// Written by cmake/declared_classes.py from src/accounts/inquiry: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_inquiry::cls {

inline const rt::Symbol& ACBAL() { return "ACBAL"_sym; }
inline const rt::Symbol& INQUIRETRANPRINT() { return "INQUIRETRANPRINT"_sym; }

}  // namespace names::accounts_inquiry::cls
