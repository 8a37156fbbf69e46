// Written by cmake/declared_classes.py from src/exchange/retail: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_retail::setting {

inline const rt::Symbol& OTHADJAC() { return "OTHADJAC"_sym; }
inline const rt::Symbol& SRTNAC() { return "SRTNAC"_sym; }
inline const rt::Symbol& ROUNDOFFAC() { return "ROUNDOFFAC"_sym; }
inline const rt::Symbol& WOTHADJAC() { return "WOTHADJAC"_sym; }
inline const rt::Symbol& WROUNDOFFAC() { return "WROUNDOFFAC"_sym; }
inline const rt::Symbol& PDISCAC() { return "PDISCAC"_sym; }
inline const rt::Symbol& POTHADJAC() { return "POTHADJAC"_sym; }
inline const rt::Symbol& PAMTDIFFAC() { return "PAMTDIFFAC"_sym; }
inline const rt::Symbol& PTAXDIFFAC() { return "PTAXDIFFAC"_sym; }
inline const rt::Symbol& SUP_SCH() { return "SUP_SCH"_sym; }
inline const rt::Symbol& PAT_SCH() { return "PAT_SCH"_sym; }
inline const rt::Symbol& CUST_SCH() { return "CUST_SCH"_sym; }
inline const rt::Symbol& DISCAC_SCH() { return "DISCAC_SCH"_sym; }
inline const rt::Symbol& POSTAC_SCH() { return "POSTAC_SCH"_sym; }
inline const rt::Symbol& RNDEFFDATE() { return "RNDEFFDATE"_sym; }
inline const rt::Symbol& ROUNDOFF() { return "ROUNDOFF"_sym; }

}  // namespace names::exchange_retail::setting
