// Written by cmake/declared_classes.py from src/accounts/masters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_masters::cls {

inline const rt::Symbol& ACLISTREPORT() { return "ACLISTREPORT"_sym; }

}  // namespace names::accounts_masters::cls
