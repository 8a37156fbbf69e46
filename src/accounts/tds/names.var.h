// Written by cmake/declared_classes.py from src/accounts/tds: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_tds::var {

inline const rt::Symbol& TDSACNO() { return "TDSACNO"_sym; }
inline const rt::Symbol& PANNO() { return "PANNO"_sym; }

}  // namespace names::accounts_tds::var
