// Written by cmake/declared_classes.py from src/trade: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::setting {

inline const rt::Symbol& ANYCUST() { return "ANYCUST"_sym; }
inline const rt::Symbol& ANYSUP() { return "ANYSUP"_sym; }
inline const rt::Symbol& AUTOBATCHSEL() { return "AUTOBATCHSEL"_sym; }
inline const rt::Symbol& HISTORYDT() { return "HISTORYDT"_sym; }
inline const rt::Symbol& INCLUDETPR() { return "INCLUDETPR"_sym; }
inline const rt::Symbol& ITEMBYLOTNO() { return "ITEMBYLOTNO"_sym; }
inline const rt::Symbol& LDATE() { return "LDATE"_sym; }
inline const rt::Symbol& ONLYTPDISC() { return "ONLYTPDISC"_sym; }
inline const rt::Symbol& OTHPRICE() { return "OTHPRICE"_sym; }
inline const rt::Symbol& PILAST3HIST() { return "PILAST3HIST"_sym; }
inline const rt::Symbol& POSTDTLDISC() { return "POSTDTLDISC"_sym; }
inline const rt::Symbol& ROUNDDT() { return "ROUNDDT"_sym; }
inline const rt::Symbol& ROUNDIT() { return "ROUNDIT"_sym; }
inline const rt::Symbol& SALEPRMPT() { return "SALEPRMPT"_sym; }
inline const rt::Symbol& SALRTBASIS() { return "SALRTBASIS"_sym; }
inline const rt::Symbol& SECRETEPURSR() { return "SECRETEPURSR"_sym; }
inline const rt::Symbol& SECRETESR() { return "SECRETESR"_sym; }
inline const rt::Symbol& STD_TXTYPE() { return "STD_TXTYPE"_sym; }
inline const rt::Symbol& TAXPRMPT() { return "TAXPRMPT"_sym; }
inline const rt::Symbol& UPDATETAX() { return "UPDATETAX"_sym; }
inline const rt::Symbol& VATINVTXSEQNO() { return "VATINVTXSEQNO"_sym; }
inline const rt::Symbol& WDISCAC() { return "WDISCAC"_sym; }

}  // namespace names::trade::setting
