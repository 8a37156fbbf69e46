// Written by cmake/declared_classes.py from src/admin/company_setup: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::field {

inline const rt::Symbol& SIDATE() { return "SIDATE"_sym; }
inline const rt::Symbol& SITIME() { return "SITIME"_sym; }
inline const rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
inline const rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
inline const rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
inline const rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
inline const rt::Symbol& DISCRT() { return "DISCRT"_sym; }
inline const rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
inline const rt::Symbol& MRP() { return "MRP"_sym; }
inline const rt::Symbol& PART() { return "PART"_sym; }
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& POSTAC() { return "POSTAC"_sym; }
inline const rt::Symbol& RATE() { return "RATE"_sym; }
inline const rt::Symbol& REMARKS() { return "REMARKS"_sym; }
inline const rt::Symbol& SR() { return "SR"_sym; }
inline const rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
inline const rt::Symbol& SIDDBANK() { return "SIDDBANK"_sym; }
inline const rt::Symbol& SIDDNO() { return "SIDDNO"_sym; }
inline const rt::Symbol& SIDDDT() { return "SIDDDT"_sym; }
inline const rt::Symbol& SIURCODE() { return "SIURCODE"_sym; }
inline const rt::Symbol& SIPRINTED() { return "SIPRINTED"_sym; }
inline const rt::Symbol& SICRDRSR() { return "SICRDRSR"_sym; }
inline const rt::Symbol& SICRDRNO() { return "SICRDRNO"_sym; }
inline const rt::Symbol& REPLBALMAT() { return "REPLBALMAT"_sym; }
inline const rt::Symbol& WSALRT() { return "WSALRT"_sym; }
inline const rt::Symbol& TXINCLINRT() { return "TXINCLINRT"_sym; }

}  // namespace names::admin_company_setup::field
