// Written by cmake/declared_classes.py from src/accounts/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::var {

inline const rt::Symbol& EXTRAVOUCHERTYPE() { return "EXTRAVOUCHERTYPE"_sym; }
inline const rt::Symbol& OTABLE() { return "OTABLE"_sym; }
inline const rt::Symbol& OVOUCHERBROWSER() { return "OVOUCHERBROWSER"_sym; }

}  // namespace names::accounts_windows::var
