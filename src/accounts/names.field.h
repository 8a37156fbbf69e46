// Written by cmake/declared_classes.py from src/accounts: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::field {

inline const rt::Symbol& SIDUEDATE() { return "SIDUEDATE"_sym; }
inline const rt::Symbol& SIMTRDATE() { return "SIMTRDATE"_sym; }
inline const rt::Symbol& SIPERMITNO() { return "SIPERMITNO"_sym; }

}  // namespace names::accounts::field
