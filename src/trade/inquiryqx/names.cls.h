// Written by cmake/declared_classes.py from src/trade/inquiryqx: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiryqx::cls {

inline const rt::Symbol& CDATEDETAILSERVER() { return "CDATEDETAILSERVER"_sym; }
inline const rt::Symbol& CMONTHDETAILSERVER() { return "CMONTHDETAILSERVER"_sym; }
inline const rt::Symbol& CSTARRAYSERVER() { return "CSTARRAYSERVER"_sym; }
inline const rt::Symbol& LASTPURCHASEDETAIL() { return "LASTPURCHASEDETAIL"_sym; }
inline const rt::Symbol& LASTRCPTARRSERVER() { return "LASTRCPTARRSERVER"_sym; }
inline const rt::Symbol& SUPQRYSERVER() { return "SUPQRYSERVER"_sym; }

}  // namespace names::trade_inquiryqx::cls
