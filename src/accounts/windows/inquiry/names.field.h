// Written by cmake/declared_classes.py from src/accounts/windows/inquiry: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_inquiry::field {

inline const rt::Symbol& COL1() { return "COL1"_sym; }
inline const rt::Symbol& COL2() { return "COL2"_sym; }
inline const rt::Symbol& COL3() { return "COL3"_sym; }
inline const rt::Symbol& COL4() { return "COL4"_sym; }
inline const rt::Symbol& COL5() { return "COL5"_sym; }

}  // namespace names::accounts_windows_inquiry::field
