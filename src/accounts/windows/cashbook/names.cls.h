// Written by cmake/declared_classes.py from src/accounts/windows/cashbook: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_cashbook::cls {

inline const rt::Symbol& CASHBOOKBROWSER() { return "CASHBOOKBROWSER"_sym; }
inline const rt::Symbol& CASHBOOKDETAILWINDOW() { return "CASHBOOKDETAILWINDOW"_sym; }
inline const rt::Symbol& CASHBOOKPRINT() { return "CASHBOOKPRINT"_sym; }
inline const rt::Symbol& CASHBOOKWINDOW() { return "CASHBOOKWINDOW"_sym; }

}  // namespace names::accounts_windows_cashbook::cls
