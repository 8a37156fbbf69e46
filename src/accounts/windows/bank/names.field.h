// Written by cmake/declared_classes.py from src/accounts/windows/bank: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_bank::field {

inline const rt::Symbol& AMTRECD() { return "AMTRECD"_sym; }
inline const rt::Symbol& INTR() { return "INTR"_sym; }
inline const rt::Symbol& REBATE() { return "REBATE"_sym; }
inline const rt::Symbol& VHDATE() { return "VHDATE"_sym; }
inline const rt::Symbol& CUNAME() { return "CUNAME"_sym; }
inline const rt::Symbol& DUEDATE() { return "DUEDATE"_sym; }
inline const rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }

}  // namespace names::accounts_windows_bank::field
