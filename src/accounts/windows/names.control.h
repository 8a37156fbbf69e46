// Written by cmake/declared_classes.py from src/accounts/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::control {

inline const rt::Symbol& MSLENAME() { return "MSLENAME"_sym; }
inline const rt::Symbol& REPOST() { return "REPOST"_sym; }
inline const rt::Symbol& RECEIPTBROWSER() { return "RECEIPTBROWSER"_sym; }
inline const rt::Symbol& PAYMENTBROWSER() { return "PAYMENTBROWSER"_sym; }
inline const rt::Symbol& PREBLOCK() { return "PREBLOCK"_sym; }
inline const rt::Symbol& ENDBLOCK() { return "ENDBLOCK"_sym; }
inline const rt::Symbol& RECBLOCK() { return "RECBLOCK"_sym; }
inline const rt::Symbol& MBASIS() { return "MBASIS"_sym; }
inline const rt::Symbol& MVTYPE1() { return "MVTYPE1"_sym; }
inline const rt::Symbol& MVTYPE2() { return "MVTYPE2"_sym; }
inline const rt::Symbol& MVTRVTYPEC() { return "MVTRVTYPEC"_sym; }
inline const rt::Symbol& MVTRVTYPEN() { return "MVTRVTYPEN"_sym; }
inline const rt::Symbol& MNMONTH() { return "MNMONTH"_sym; }
inline const rt::Symbol& MINVNO() { return "MINVNO"_sym; }
inline const rt::Symbol& ZZDATEFROM() { return "ZZDATEFROM"_sym; }
inline const rt::Symbol& ZZDATEUPTO() { return "ZZDATEUPTO"_sym; }
inline const rt::Symbol& ZZDATERANGE() { return "ZZDATERANGE"_sym; }
inline const rt::Symbol& MDETAIL() { return "MDETAIL"_sym; }
inline const rt::Symbol& MDSUMMARY() { return "MDSUMMARY"_sym; }
inline const rt::Symbol& MMSUMMARY() { return "MMSUMMARY"_sym; }

}  // namespace names::accounts_windows::control
