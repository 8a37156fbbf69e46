// Written by cmake/declared_classes.py from src/accounts/windows/interest: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_interest::control {

inline const rt::Symbol& PGWIDTH() { return "PGWIDTH"_sym; }
inline const rt::Symbol& MCOL1() { return "MCOL1"_sym; }
inline const rt::Symbol& MCOL2() { return "MCOL2"_sym; }

}  // namespace names::accounts_windows_interest::control
