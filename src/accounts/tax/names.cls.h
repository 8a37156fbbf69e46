// Written by cmake/declared_classes.py from src/accounts/tax: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_tax::cls {

inline const rt::Symbol& DEPPRINT() { return "DEPPRINT"_sym; }

}  // namespace names::accounts_tax::cls
