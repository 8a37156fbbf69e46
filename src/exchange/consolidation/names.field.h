// Written by cmake/declared_classes.py from src/exchange/consolidation: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_consolidation::field {

inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
inline const rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
inline const rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
inline const rt::Symbol& DISCRT() { return "DISCRT"_sym; }
inline const rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
inline const rt::Symbol& PATIENT() { return "PATIENT"_sym; }
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
inline const rt::Symbol& POSTAC() { return "POSTAC"_sym; }
inline const rt::Symbol& RATE() { return "RATE"_sym; }
inline const rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
inline const rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
inline const rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
inline const rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
inline const rt::Symbol& BILLNO() { return "BILLNO"_sym; }

}  // namespace names::exchange_consolidation::field
