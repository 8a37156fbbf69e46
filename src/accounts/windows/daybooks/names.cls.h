// Written by cmake/declared_classes.py from src/accounts/windows/daybooks: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_daybooks::cls {

inline const rt::Symbol& BK_PRINTACJ() { return "BK_PRINTACJ"_sym; }
inline const rt::Symbol& BK_PRINTCOL() { return "BK_PRINTCOL"_sym; }
inline const rt::Symbol& DAYBOOKBROWSER() { return "DAYBOOKBROWSER"_sym; }
inline const rt::Symbol& DAYBOOKDETAILWINDOW() { return "DAYBOOKDETAILWINDOW"_sym; }
inline const rt::Symbol& DAYBOOKWINDOW() { return "DAYBOOKWINDOW"_sym; }

}  // namespace names::accounts_windows_daybooks::cls
