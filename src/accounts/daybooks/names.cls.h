// Written by cmake/declared_classes.py from src/accounts/daybooks: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_daybooks::cls {

inline const rt::Symbol& ACJBOOKREPORT() { return "ACJBOOKREPORT"_sym; }
inline const rt::Symbol& BK_PRINTCOLLINK() { return "BK_PRINTCOLLINK"_sym; }
inline const rt::Symbol& DAYBOOKDETAILSERVER() { return "DAYBOOKDETAILSERVER"_sym; }
inline const rt::Symbol& MULTICOLUMNREPORT() { return "MULTICOLUMNREPORT"_sym; }

}  // namespace names::accounts_daybooks::cls
