// Written by cmake/declared_classes.py from src/accounts/windows/inquiry: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_inquiry::upper {

inline const rt::Symbol& ACST() { return "ACST"_sym; }
inline const rt::Symbol& LEDGER() { return "LEDGER"_sym; }

}  // namespace names::accounts_windows_inquiry::upper
