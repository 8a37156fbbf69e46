// Written by cmake/declared_classes.py from src/accounts/windows/inquiry: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_inquiry::cls {

inline const rt::Symbol& DAILYBALSERVER() { return "DAILYBALSERVER"_sym; }
inline const rt::Symbol& INQBALPRINT() { return "INQBALPRINT"_sym; }
inline const rt::Symbol& INQUIREBALANCEWINDOW() { return "INQUIREBALANCEWINDOW"_sym; }
inline const rt::Symbol& INQUIRETRANROWSERVER() { return "INQUIRETRANROWSERVER"_sym; }
inline const rt::Symbol& INQUIRETRANWINDOW() { return "INQUIRETRANWINDOW"_sym; }

}  // namespace names::accounts_windows_inquiry::cls
