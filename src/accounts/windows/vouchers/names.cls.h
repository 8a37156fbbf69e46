// Written by cmake/declared_classes.py from src/accounts/windows/vouchers: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_vouchers::cls {

// Returns the class names of this folder's windows, browsers and data servers as runtime symbols,
// one inline function for each name. Code that makes or tests a class by name passes such a
// symbol, as the voucher form does when it asks rt::create for VOUCHERLINESERVER() or tests its
// owner against VOUCHERBROWSER(). The text in a function must match the string its class is
// registered under in static_class, because the lookup goes by that text.
inline const rt::Symbol& CHANGEVOUCHERNO() { return "CHANGEVOUCHERNO"_sym; }
inline const rt::Symbol& CHEQUERETURN() { return "CHEQUERETURN"_sym; }
inline const rt::Symbol& COPYVOUCHERNO() { return "COPYVOUCHERNO"_sym; }
inline const rt::Symbol& DUELISTBROWSER() { return "DUELISTBROWSER"_sym; }
inline const rt::Symbol& LINKADJWINDOW() { return "LINKADJWINDOW"_sym; }
inline const rt::Symbol& LINKBROWSER() { return "LINKBROWSER"_sym; }
inline const rt::Symbol& LINKWINDOW() { return "LINKWINDOW"_sym; }
inline const rt::Symbol& MISSINGVOUCHERNO() { return "MISSINGVOUCHERNO"_sym; }
inline const rt::Symbol& RESEQUENCEVOUCHERNO() { return "RESEQUENCEVOUCHERNO"_sym; }
inline const rt::Symbol& VOUCHERBROWSER() { return "VOUCHERBROWSER"_sym; }
inline const rt::Symbol& VOUCHERDETAILWINDOW() { return "VOUCHERDETAILWINDOW"_sym; }
inline const rt::Symbol& VOUCHERDETAILWINDOWNARRATION() { return "VOUCHERDETAILWINDOWNARRATION"_sym; }
inline const rt::Symbol& VOUCHERLINESERVER() { return "VOUCHERLINESERVER"_sym; }
inline const rt::Symbol& VOUCHERPRINT() { return "VOUCHERPRINT"_sym; }
inline const rt::Symbol& VOUCHERWINDOW() { return "VOUCHERWINDOW"_sym; }

}  // namespace names::accounts_windows_vouchers::cls
