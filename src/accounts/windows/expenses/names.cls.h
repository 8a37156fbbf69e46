// Written by cmake/declared_classes.py from src/accounts/windows/expenses: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_expenses::cls {

inline const rt::Symbol& CREATEVOUCHERWIN() { return "CREATEVOUCHERWIN"_sym; }
inline const rt::Symbol& DLYBROWSER() { return "DLYBROWSER"_sym; }
inline const rt::Symbol& DLYDTLWINDOW() { return "DLYDTLWINDOW"_sym; }
inline const rt::Symbol& DLYHDRWINDOW() { return "DLYHDRWINDOW"_sym; }

}  // namespace names::accounts_windows_expenses::cls
