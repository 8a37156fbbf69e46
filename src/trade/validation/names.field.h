// Written by cmake/declared_classes.py from src/trade/validation: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_validation::field {

inline const rt::Symbol& CDTYPE() { return "CDTYPE"_sym; }
inline const rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
inline const rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
inline const rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
inline const rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }

}  // namespace names::trade_validation::field
