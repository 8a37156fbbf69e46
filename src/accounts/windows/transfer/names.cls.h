// Written by cmake/declared_classes.py from src/accounts/windows/transfer: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_transfer::cls {

inline const rt::Symbol& FASTIMPORT() { return "FASTIMPORT"_sym; }
inline const rt::Symbol& IMPORTDATA() { return "IMPORTDATA"_sym; }
inline const rt::Symbol& MISSINGSCHWIN() { return "MISSINGSCHWIN"_sym; }
inline const rt::Symbol& OPBALDIFFWIN() { return "OPBALDIFFWIN"_sym; }
inline const rt::Symbol& UPDATEOPBAL() { return "UPDATEOPBAL"_sym; }

}  // namespace names::accounts_windows_transfer::cls
