// Written by cmake/declared_classes.py from src/accounts: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::cls {

inline const rt::Symbol& POSTPTCURBAL() { return "POSTPTCURBAL"_sym; }
inline const rt::Symbol& SHPOSTING() { return "SHPOSTING"_sym; }

}  // namespace names::accounts::cls
