// Written by cmake/declared_classes.py from src/trade/inquiry: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_inquiry::cls {

inline const rt::Symbol& LASTTRNARRSERVER() { return "LASTTRNARRSERVER"_sym; }
inline const rt::Symbol& PDLINKARRAYSERVER() { return "PDLINKARRAYSERVER"_sym; }
inline const rt::Symbol& STSERVER() { return "STSERVER"_sym; }

}  // namespace names::trade_inquiry::cls
