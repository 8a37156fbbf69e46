// Written by cmake/declared_classes.py from src/settings/pages: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::setting {

inline const rt::Symbol& ADJQTYOPT() { return "ADJQTYOPT"_sym; }
inline const rt::Symbol& BILLRT() { return "BILLRT"_sym; }
inline const rt::Symbol& CDTAXOPT() { return "CDTAXOPT"_sym; }
inline const rt::Symbol& COMPOSITION() { return "COMPOSITION"_sym; }
inline const rt::Symbol& DEFAULTSSR() { return "DEFAULTSSR"_sym; }
inline const rt::Symbol& DISC_AC() { return "DISC_AC"_sym; }
inline const rt::Symbol& INCLUDEVAT() { return "INCLUDEVAT"_sym; }
inline const rt::Symbol& LUSEDOTMATRIX() { return "LUSEDOTMATRIX"_sym; }
inline const rt::Symbol& MAILATTACHMENT() { return "MAILATTACHMENT"_sym; }
inline const rt::Symbol& MSP_IBM() { return "MSP_IBM"_sym; }
inline const rt::Symbol& PDCDGENBLK() { return "PDCDGENBLK"_sym; }
inline const rt::Symbol& POSTBILLBYBILL() { return "POSTBILLBYBILL"_sym; }
inline const rt::Symbol& POSTPURCH() { return "POSTPURCH"_sym; }
inline const rt::Symbol& POSTSERIES() { return "POSTSERIES"_sym; }
inline const rt::Symbol& PRINTERCOL() { return "PRINTERCOL"_sym; }
inline const rt::Symbol& REPLADJSR() { return "REPLADJSR"_sym; }
inline const rt::Symbol& STFALLOW() { return "STFALLOW"_sym; }
inline const rt::Symbol& TRADERTPRMPT() { return "TRADERTPRMPT"_sym; }
inline const rt::Symbol& UNDERCHAR() { return "UNDERCHAR"_sym; }
inline const rt::Symbol& WPOSTMETHOD() { return "WPOSTMETHOD"_sym; }
inline const rt::Symbol& BHPRMPT() { return "BHPRMPT"_sym; }
inline const rt::Symbol& CMNOWIDTH() { return "CMNOWIDTH"_sym; }
inline const rt::Symbol& DEFLOCATION() { return "DEFLOCATION"_sym; }
inline const rt::Symbol& EDITDISCTYPE() { return "EDITDISCTYPE"_sym; }
inline const rt::Symbol& EDITLOTDISC() { return "EDITLOTDISC"_sym; }
inline const rt::Symbol& EDITSCHDISC() { return "EDITSCHDISC"_sym; }
inline const rt::Symbol& LINKPO() { return "LINKPO"_sym; }
inline const rt::Symbol& MULTIGODOWN() { return "MULTIGODOWN"_sym; }
inline const rt::Symbol& MULTISERIES() { return "MULTISERIES"_sym; }
inline const rt::Symbol& SALEPRMPT() { return "SALEPRMPT"_sym; }
inline const rt::Symbol& STOCKBASIS() { return "STOCKBASIS"_sym; }
inline const rt::Symbol& TRADEPRMPT() { return "TRADEPRMPT"_sym; }
inline const rt::Symbol& TROSR() { return "TROSR"_sym; }
inline const rt::Symbol& TROSREXP() { return "TROSREXP"_sym; }
inline const rt::Symbol& VATINVTXSEQNO() { return "VATINVTXSEQNO"_sym; }
inline const rt::Symbol& BOTHSTKCTRL() { return "BOTHSTKCTRL"_sym; }

}  // namespace names::settings_pages::setting
