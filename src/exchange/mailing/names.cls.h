// Written by cmake/declared_classes.py from src/exchange/mailing: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_mailing::cls {

inline const rt::Symbol& LMPRINT() { return "LMPRINT"_sym; }
inline const rt::Symbol& MAILLABELREPORT() { return "MAILLABELREPORT"_sym; }
inline const rt::Symbol& MAILLISTREPORT() { return "MAILLISTREPORT"_sym; }

}  // namespace names::exchange_mailing::cls
