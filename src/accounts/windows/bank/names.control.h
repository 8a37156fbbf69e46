// Written by cmake/declared_classes.py from src/accounts/windows/bank: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_bank::control {

inline const rt::Symbol& MDETAILED() { return "MDETAILED"_sym; }
inline const rt::Symbol& MSUMMARYBANK() { return "MSUMMARYBANK"_sym; }

}  // namespace names::accounts_windows_bank::control
