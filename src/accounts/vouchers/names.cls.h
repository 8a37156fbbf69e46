// Written by cmake/declared_classes.py from src/accounts/vouchers: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_vouchers::cls {

inline const rt::Symbol& LINKBROWSERSERVER() { return "LINKBROWSERSERVER"_sym; }
inline const rt::Symbol& VOUCHERREPORT() { return "VOUCHERREPORT"_sym; }

}  // namespace names::accounts_vouchers::cls
