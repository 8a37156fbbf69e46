// Written by cmake/declared_classes.py from src/accounts/windows/bank: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_bank::cls {

// Each accessor returns, by reference, the symbol of the class name it is called after. Code that
// creates a class or tests for it by name writes an identifier here instead of a string, so a
// misspelt name stops the compiler rather than failing at run time. The control tables in
// pdcform.cpp store the address of such a function, as with BILLNOARRAYSLE: that keeps the tables
// constexpr, while the symbol itself is asked for when the function is called.
inline const rt::Symbol& BALVALIDWINDOW() { return "BALVALIDWINDOW"_sym; }
inline const rt::Symbol& BAL_VALID() { return "BAL_VALID"_sym; }
inline const rt::Symbol& BANKRECONCILEBROWSER() { return "BANKRECONCILEBROWSER"_sym; }
inline const rt::Symbol& BANKRECONCILEPRINT() { return "BANKRECONCILEPRINT"_sym; }
inline const rt::Symbol& BANKRECONCILEWINDOW() { return "BANKRECONCILEWINDOW"_sym; }
inline const rt::Symbol& BILLARRAYBROWSER() { return "BILLARRAYBROWSER"_sym; }
inline const rt::Symbol& BILLARRAYSERVER() { return "BILLARRAYSERVER"_sym; }
inline const rt::Symbol& BILLNOARRAYSLE() { return "BILLNOARRAYSLE"_sym; }
inline const rt::Symbol& PDCBROWSER() { return "PDCBROWSER"_sym; }
inline const rt::Symbol& PDCDTLWINDOW() { return "PDCDTLWINDOW"_sym; }
inline const rt::Symbol& PDCHDRWINDOW() { return "PDCHDRWINDOW"_sym; }
inline const rt::Symbol& PDCISSUEBROWSER() { return "PDCISSUEBROWSER"_sym; }
inline const rt::Symbol& PDCISSUELISTBROWSER() { return "PDCISSUELISTBROWSER"_sym; }
inline const rt::Symbol& PDCLISTBROWSER() { return "PDCLISTBROWSER"_sym; }
inline const rt::Symbol& PDCLPRINT() { return "PDCLPRINT"_sym; }
inline const rt::Symbol& PDCNUMBERCONTROL() { return "PDCNUMBERCONTROL"_sym; }
inline const rt::Symbol& PDCPRINT() { return "PDCPRINT"_sym; }
inline const rt::Symbol& PDCRECEIPTBROWSER() { return "PDCRECEIPTBROWSER"_sym; }
inline const rt::Symbol& PDCRECEIPTLISTBROWSER() { return "PDCRECEIPTLISTBROWSER"_sym; }
inline const rt::Symbol& PDCREPOST() { return "PDCREPOST"_sym; }
inline const rt::Symbol& PDCVOUCHER() { return "PDCVOUCHER"_sym; }

}  // namespace names::accounts_windows_bank::cls
