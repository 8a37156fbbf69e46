// Written by cmake/declared_classes.py from src/accounts/bank: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_bank::cls {

inline const rt::Symbol& BANKRECONCILEREPORT() { return "BANKRECONCILEREPORT"_sym; }
inline const rt::Symbol& PDCLREPORT() { return "PDCLREPORT"_sym; }
inline const rt::Symbol& PDCREPORT() { return "PDCREPORT"_sym; }

}  // namespace names::accounts_bank::cls
