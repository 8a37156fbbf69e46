// Written by cmake/declared_classes.py from src/accounts/windows/tax: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_tax::cls {

// Each function here wraps a class name as a symbol, so callers can refer to a window, browser or
// server class without including its header. Being inline, they can be included by many sources
// without clashing definitions.
inline const rt::Symbol& DEPBOOKSBROWSER() { return "DEPBOOKSBROWSER"_sym; }
inline const rt::Symbol& DEPBROWSER() { return "DEPBROWSER"_sym; }
inline const rt::Symbol& DEPDETAILWINDOW() { return "DEPDETAILWINDOW"_sym; }
inline const rt::Symbol& DEPITBROWSER() { return "DEPITBROWSER"_sym; }
inline const rt::Symbol& DEPWINDOW() { return "DEPWINDOW"_sym; }
inline const rt::Symbol& DIRIVOZI() { return "DIRIVOZI"_sym; }
inline const rt::Symbol& DIRIVOZIFORCNF() { return "DIRIVOZIFORCNF"_sym; }
inline const rt::Symbol& DIRIVOZIFORKOV() { return "DIRIVOZIFORKOV"_sym; }
inline const rt::Symbol& DIRIVOZIFORYOM() { return "DIRIVOZIFORYOM"_sym; }
// The head form stores this in TBDETAILWINDOWSYM to say which window edits a row of its account
// grid. The text equals the name FBTACWINDOW::static_class registers.
inline const rt::Symbol& FBTACWINDOW() { return "FBTACWINDOW"_sym; }
inline const rt::Symbol& FBTMASTBROWSER() { return "FBTMASTBROWSER"_sym; }
// FBTMASTBROWSER stores this in TBWINDOWSYM as the form for its records; the spelling equals the
// name registered in FBTMASTWINDOW::static_class.
inline const rt::Symbol& FBTMASTWINDOW() { return "FBTMASTWINDOW"_sym; }
inline const rt::Symbol& UPDATETAXCODE() { return "UPDATETAXCODE"_sym; }
inline const rt::Symbol& VATCREDITBROWSER() { return "VATCREDITBROWSER"_sym; }
inline const rt::Symbol& VATCREDITWINDOW() { return "VATCREDITWINDOW"_sym; }
inline const rt::Symbol& VATDATESERVER() { return "VATDATESERVER"_sym; }
inline const rt::Symbol& VATMONTHSERVER() { return "VATMONTHSERVER"_sym; }
inline const rt::Symbol& VATPAYMENTBROWSER() { return "VATPAYMENTBROWSER"_sym; }
inline const rt::Symbol& VATPAYMENTWINDOW() { return "VATPAYMENTWINDOW"_sym; }
inline const rt::Symbol& VATSUMLINKWIN() { return "VATSUMLINKWIN"_sym; }
inline const rt::Symbol& VATVOUCHERSERVER() { return "VATVOUCHERSERVER"_sym; }

}  // namespace names::accounts_windows_tax::cls
