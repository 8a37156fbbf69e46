// Written by cmake/declared_classes.py from src/app: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::var {

inline const rt::Symbol& EDTCASHRECD() { return "EDTCASHRECD"_sym; }
inline const rt::Symbol& EDTDISCOUNT() { return "EDTDISCOUNT"_sym; }
inline const rt::Symbol& EDTREPLQTY() { return "EDTREPLQTY"_sym; }
inline const rt::Symbol& PDCODEWIDTH() { return "PDCODEWIDTH"_sym; }
inline const rt::Symbol& INVEDIT() { return "INVEDIT"_sym; }
inline const rt::Symbol& EDTPRICE() { return "EDTPRICE"_sym; }
inline const rt::Symbol& EDTTAXTYPE() { return "EDTTAXTYPE"_sym; }
inline const rt::Symbol& OVERDUEWARN() { return "OVERDUEWARN"_sym; }
inline const rt::Symbol& OVERDUEDAYS() { return "OVERDUEDAYS"_sym; }
inline const rt::Symbol& OVERDUEAMT() { return "OVERDUEAMT"_sym; }
inline const rt::Symbol& EDTCDISC() { return "EDTCDISC"_sym; }
inline const rt::Symbol& EDTCDISCON() { return "EDTCDISCON"_sym; }
inline const rt::Symbol& EDTDDINFO() { return "EDTDDINFO"_sym; }
inline const rt::Symbol& EDTCDBYDD() { return "EDTCDBYDD"_sym; }
inline const rt::Symbol& RMPRMPT() { return "RMPRMPT"_sym; }
inline const rt::Symbol& ZMPRMPT() { return "ZMPRMPT"_sym; }
inline const rt::Symbol& EXPIRYRT() { return "EXPIRYRT"_sym; }
inline const rt::Symbol& BRKGRT() { return "BRKGRT"_sym; }
inline const rt::Symbol& EDTSCHDISC() { return "EDTSCHDISC"_sym; }
inline const rt::Symbol& EDTLOTDISC() { return "EDTLOTDISC"_sym; }
inline const rt::Symbol& EDTHDRDISC() { return "EDTHDRDISC"_sym; }
inline const rt::Symbol& YOMPRINTINVOICE() { return "YOMPRINTINVOICE"_sym; }
inline const rt::Symbol& HIDEMODRCPT() { return "HIDEMODRCPT"_sym; }

}  // namespace names::app::var
