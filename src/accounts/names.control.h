// Written by cmake/declared_classes.py from src/accounts: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::control {

inline const rt::Symbol& IDATE() { return "IDATE"_sym; }
inline const rt::Symbol& MSELECT() { return "MSELECT"_sym; }
inline const rt::Symbol& MACISNO() { return "MACISNO"_sym; }

}  // namespace names::accounts::control
