// Written by cmake/declared_classes.py from src/accounts/windows/tax: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_tax::absent {

inline const rt::Symbol& WHOLESALEBROWSER() { return "WHOLESALEBROWSER"_sym; }
inline const rt::Symbol& DISTRIBUTIONBROWSER() { return "DISTRIBUTIONBROWSER"_sym; }
inline const rt::Symbol& THIRDINVOICEBROWSER() { return "THIRDINVOICEBROWSER"_sym; }
inline const rt::Symbol& TRANSFEROUTBROWSER() { return "TRANSFEROUTBROWSER"_sym; }
inline const rt::Symbol& PKHDRBROWSER() { return "PKHDRBROWSER"_sym; }
inline const rt::Symbol& PURCHASEBROWSER() { return "PURCHASEBROWSER"_sym; }
inline const rt::Symbol& TRANSFERINBROWSER() { return "TRANSFERINBROWSER"_sym; }
inline const rt::Symbol& CHLNHDRBROWSER() { return "CHLNHDRBROWSER"_sym; }
inline const rt::Symbol& CRDRNOTEBROWSER() { return "CRDRNOTEBROWSER"_sym; }
inline const rt::Symbol& RETURNTOSUPBROWSER() { return "RETURNTOSUPBROWSER"_sym; }
inline const rt::Symbol& REPLNOTEBROWSER() { return "REPLNOTEBROWSER"_sym; }

}  // namespace names::accounts_windows_tax::absent
