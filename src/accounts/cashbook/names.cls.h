// Written by cmake/declared_classes.py from src/accounts/cashbook: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_cashbook::cls {

inline const rt::Symbol& CASHBOOKREPORT() { return "CASHBOOKREPORT"_sym; }

}  // namespace names::accounts_cashbook::cls
