// Written by cmake/declared_classes.py from src/exchange/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::control {

inline const rt::Symbol& MNEWPDCD() { return "MNEWPDCD"_sym; }
inline const rt::Symbol& MNEWPDNAME() { return "MNEWPDNAME"_sym; }
inline const rt::Symbol& CONSOLIDATION() { return "CONSOLIDATION"_sym; }
inline const rt::Symbol& LLABEL() { return "LLABEL"_sym; }
inline const rt::Symbol& LMAILLIST() { return "LMAILLIST"_sym; }
inline const rt::Symbol& FCHAR() { return "FCHAR"_sym; }
inline const rt::Symbol& FIXTEXT() { return "FIXTEXT"_sym; }

}  // namespace names::exchange_windows::control
