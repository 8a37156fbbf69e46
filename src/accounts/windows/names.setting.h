// Written by cmake/declared_classes.py from src/accounts/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::setting {

inline const rt::Symbol& CLEANTAX() { return "CLEANTAX"_sym; }
inline const rt::Symbol& DTPRMPT() { return "DTPRMPT"_sym; }

}  // namespace names::accounts_windows::setting
