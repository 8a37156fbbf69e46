// Written by cmake/declared_classes.py from src/accounts/windows/masters: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_masters::control {

inline const rt::Symbol& SCNO() { return "SCNO"_sym; }
inline const rt::Symbol& MCODE() { return "MCODE"_sym; }
inline const rt::Symbol& MSCHEDULED() { return "MSCHEDULED"_sym; }
inline const rt::Symbol& MACCREDITDY() { return "MACCREDITDY"_sym; }
inline const rt::Symbol& MACNAME() { return "MACNAME"_sym; }
inline const rt::Symbol& MACOPBAL() { return "MACOPBAL"_sym; }

}  // namespace names::accounts_windows_masters::control
