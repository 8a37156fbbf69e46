// Written by cmake/declared_classes.py from src/tables/accounts: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_accounts::cls {

// Gives the class names of this folder as runtime symbols, one inline function to a name, each
// handing back the symbol for its own spelling. Callers receive a reference, so the symbol behind
// the literal has to outlive the call. The functions share no state and need no order of calls,
// and being inline they can be included in many sources without clashing at link time. They are
// spelled like the classes themselves, so the cls scope keeps the two apart: with both pulled in
// by using-directives, a bare ACCOUNT would be ambiguous.
inline const rt::Symbol& ACADDRES() { return "ACADDRES"_sym; }
inline const rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
inline const rt::Symbol& ACGRLEDGER() { return "ACGRLEDGER"_sym; }
inline const rt::Symbol& AREA() { return "AREA"_sym; }
inline const rt::Symbol& BKDETAIL() { return "BKDETAIL"_sym; }
// The day-book table also has a column spelled BKTYPE; this entry stands for the class, as its
// scope says.
inline const rt::Symbol& BKTYPE() { return "BKTYPE"_sym; }
inline const rt::Symbol& BLEDGER() { return "BLEDGER"_sym; }
inline const rt::Symbol& CHQISSUE() { return "CHQISSUE"_sym; }
inline const rt::Symbol& CLDTL() { return "CLDTL"_sym; }
inline const rt::Symbol& DEPDTL() { return "DEPDTL"_sym; }
// A separate symbol from DEPDTL, not a longer form of it: the two spellings must not be swapped.
inline const rt::Symbol& DEPDTLSERVER() { return "DEPDTLSERVER"_sym; }
inline const rt::Symbol& DEPHDR() { return "DEPHDR"_sym; }
inline const rt::Symbol& DLYEXDTL() { return "DLYEXDTL"_sym; }
inline const rt::Symbol& DLYEXHDR() { return "DLYEXHDR"_sym; }
inline const rt::Symbol& DLYHDRDETAIL() { return "DLYHDRDETAIL"_sym; }
inline const rt::Symbol& FBTAC() { return "FBTAC"_sym; }
inline const rt::Symbol& FBTMAST() { return "FBTMAST"_sym; }
inline const rt::Symbol& GLDTL() { return "GLDTL"_sym; }
inline const rt::Symbol& GLHDR() { return "GLHDR"_sym; }
inline const rt::Symbol& GLLINK() { return "GLLINK"_sym; }
// The same spelling is a column under file::OLDLEDGER, and only the enclosing scope tells the two
// uses apart.
inline const rt::Symbol& GLPART() { return "GLPART"_sym; }
inline const rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
inline const rt::Symbol& IDETAIL() { return "IDETAIL"_sym; }
inline const rt::Symbol& IHEADER() { return "IHEADER"_sym; }
inline const rt::Symbol& INTCRDR() { return "INTCRDR"_sym; }
inline const rt::Symbol& ITCDTL() { return "ITCDTL"_sym; }
inline const rt::Symbol& LINK() { return "LINK"_sym; }
inline const rt::Symbol& LOCALITY() { return "LOCALITY"_sym; }
inline const rt::Symbol& PDCDTL() { return "PDCDTL"_sym; }
inline const rt::Symbol& PDCHDR() { return "PDCHDR"_sym; }
inline const rt::Symbol& PDCHDRDETAIL() { return "PDCHDRDETAIL"_sym; }
inline const rt::Symbol& REGION() { return "REGION"_sym; }
inline const rt::Symbol& SCACCOUNT() { return "SCACCOUNT"_sym; }
inline const rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
inline const rt::Symbol& STATION() { return "STATION"_sym; }
inline const rt::Symbol& STDPART() { return "STDPART"_sym; }
inline const rt::Symbol& TDSDTL() { return "TDSDTL"_sym; }
inline const rt::Symbol& TFRMHDR() { return "TFRMHDR"_sym; }
inline const rt::Symbol& VATDTL() { return "VATDTL"_sym; }
inline const rt::Symbol& VATHDR() { return "VATHDR"_sym; }
inline const rt::Symbol& VATPAY() { return "VATPAY"_sym; }
inline const rt::Symbol& VATSUM() { return "VATSUM"_sym; }
inline const rt::Symbol& VHEADER() { return "VHEADER"_sym; }
inline const rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }

}  // namespace names::tables_accounts::cls
