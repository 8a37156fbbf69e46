// Written by cmake/declared_classes.py from src/accounts/windows/tax: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_tax::field {

inline const rt::Symbol& MMONTH() { return "MMONTH"_sym; }
inline const rt::Symbol& MAMOUNT() { return "MAMOUNT"_sym; }

}  // namespace names::accounts_windows_tax::field
