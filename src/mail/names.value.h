// Written by cmake/declared_classes.py from src/mail: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::value {

inline const rt::Symbol& CUST() { return "CUST"_sym; }
inline const rt::Symbol& GP() { return "GP"_sym; }
inline const rt::Symbol& NONE() { return "NONE"_sym; }
inline const rt::Symbol& PD() { return "PD"_sym; }

}  // namespace names::mail::value
