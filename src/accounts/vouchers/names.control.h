// Written by cmake/declared_classes.py from src/accounts/vouchers: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_vouchers::control {

inline const rt::Symbol& INO() { return "INO"_sym; }
inline const rt::Symbol& LNO() { return "LNO"_sym; }

}  // namespace names::accounts_vouchers::control
