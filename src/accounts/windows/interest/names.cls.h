// Written by cmake/declared_classes.py from src/accounts/windows/interest: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_interest::cls {

inline const rt::Symbol& INTCRDRBROWSER() { return "INTCRDRBROWSER"_sym; }
inline const rt::Symbol& INTCRDRWIN() { return "INTCRDRWIN"_sym; }
inline const rt::Symbol& INTERESTCALCBROWSER() { return "INTERESTCALCBROWSER"_sym; }
inline const rt::Symbol& INTERESTCALCDETAILWINDOW() { return "INTERESTCALCDETAILWINDOW"_sym; }
inline const rt::Symbol& INTERESTCALCWINDOW() { return "INTERESTCALCWINDOW"_sym; }
inline const rt::Symbol& INTERESTDATEWINDOW() { return "INTERESTDATEWINDOW"_sym; }
inline const rt::Symbol& INTRPRINT() { return "INTRPRINT"_sym; }

}  // namespace names::accounts_windows_interest::cls
