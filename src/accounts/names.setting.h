// Written by cmake/declared_classes.py from src/accounts: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::setting {

inline const rt::Symbol& IDATE() { return "IDATE"_sym; }

}  // namespace names::accounts::setting
