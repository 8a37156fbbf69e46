// Written by cmake/declared_classes.py from src/accounts/windows/bank: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_bank::var {

inline const rt::Symbol& ACCOUNT_() { return "ACCOUNT_"_sym; }
inline const rt::Symbol& DETAILSEARCHCOLUMN() { return "DETAILSEARCHCOLUMN"_sym; }

}  // namespace names::accounts_windows_bank::var
