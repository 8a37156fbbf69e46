// Written by cmake/declared_classes.py from src/accounts: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::setting {

inline const rt::Symbol& CASHCOUNTER() { return "CASHCOUNTER"_sym; }
inline const rt::Symbol& CDISC_AC() { return "CDISC_AC"_sym; }
inline const rt::Symbol& HISTNODAYS() { return "HISTNODAYS"_sym; }
inline const rt::Symbol& POSTINSPAC() { return "POSTINSPAC"_sym; }
inline const rt::Symbol& EDTPIVOUCHER() { return "EDTPIVOUCHER"_sym; }
inline const rt::Symbol& REPLADJSR() { return "REPLADJSR"_sym; }
inline const rt::Symbol& PDISCAC() { return "PDISCAC"_sym; }
inline const rt::Symbol& PTAXDIFFAC() { return "PTAXDIFFAC"_sym; }
inline const rt::Symbol& PAMTDIFFAC() { return "PAMTDIFFAC"_sym; }
inline const rt::Symbol& POTHADJAC() { return "POTHADJAC"_sym; }
inline const rt::Symbol& SECRETETRISR() { return "SECRETETRISR"_sym; }
inline const rt::Symbol& SECRETETRISREXP() { return "SECRETETRISREXP"_sym; }
inline const rt::Symbol& TRISR() { return "TRISR"_sym; }
inline const rt::Symbol& TRISREXP() { return "TRISREXP"_sym; }
inline const rt::Symbol& SRTNAC() { return "SRTNAC"_sym; }
inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }
inline const rt::Symbol& POSTBILLBYBILL() { return "POSTBILLBYBILL"_sym; }
inline const rt::Symbol& ROUNDOFFAC() { return "ROUNDOFFAC"_sym; }
inline const rt::Symbol& OTHADJAC() { return "OTHADJAC"_sym; }
inline const rt::Symbol& RNDEFFDATE() { return "RNDEFFDATE"_sym; }
inline const rt::Symbol& ROUNDOFF() { return "ROUNDOFF"_sym; }
inline const rt::Symbol& POSTSERIES() { return "POSTSERIES"_sym; }
inline const rt::Symbol& WOTHADJAC() { return "WOTHADJAC"_sym; }
inline const rt::Symbol& WROUNDOFFAC() { return "WROUNDOFFAC"_sym; }
inline const rt::Symbol& SECRETETROSR() { return "SECRETETROSR"_sym; }
inline const rt::Symbol& SECRETEWHSR() { return "SECRETEWHSR"_sym; }
inline const rt::Symbol& SECRETETROSREXP() { return "SECRETETROSREXP"_sym; }
inline const rt::Symbol& TROSR() { return "TROSR"_sym; }
inline const rt::Symbol& TROSREXP() { return "TROSREXP"_sym; }
inline const rt::Symbol& DISCAC() { return "DISCAC"_sym; }
inline const rt::Symbol& IDATE() { return "IDATE"_sym; }

}  // namespace names::accounts::setting
