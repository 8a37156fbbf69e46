// Written by cmake/declared_classes.py from src/formats/defaults: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_defaults::var {

inline const rt::Symbol& MCDTYPE() { return "MCDTYPE"_sym; }
inline const rt::Symbol& MPACK() { return "MPACK"_sym; }
inline const rt::Symbol& MQTY() { return "MQTY"_sym; }
inline const rt::Symbol& MQTYFONT() { return "MQTYFONT"_sym; }
inline const rt::Symbol& MPRICE() { return "MPRICE"_sym; }
inline const rt::Symbol& VAMT() { return "VAMT"_sym; }
inline const rt::Symbol& PKFOOTER() { return "PKFOOTER"_sym; }
inline const rt::Symbol& PKDETAIL() { return "PKDETAIL"_sym; }
inline const rt::Symbol& PKRTN() { return "PKRTN"_sym; }
inline const rt::Symbol& PIHEADER() { return "PIHEADER"_sym; }
inline const rt::Symbol& DTLLINE() { return "DTLLINE"_sym; }
inline const rt::Symbol& PIRETURN() { return "PIRETURN"_sym; }
inline const rt::Symbol& PIRETDTL() { return "PIRETDTL"_sym; }
inline const rt::Symbol& CRLINE() { return "CRLINE"_sym; }
inline const rt::Symbol& PIFOOTER() { return "PIFOOTER"_sym; }
inline const rt::Symbol& FFHEADER() { return "FFHEADER"_sym; }
inline const rt::Symbol& SUBHEADER() { return "SUBHEADER"_sym; }
inline const rt::Symbol& PAGEFOOTER() { return "PAGEFOOTER"_sym; }
inline const rt::Symbol& PAGEHEADER() { return "PAGEHEADER"_sym; }
inline const rt::Symbol& FFFOOTER() { return "FFFOOTER"_sym; }
inline const rt::Symbol& FOOTERLINE() { return "FOOTERLINE"_sym; }
inline const rt::Symbol& SORTEDITEMS() { return "SORTEDITEMS"_sym; }
inline const rt::Symbol& NTTBL() { return "NTTBL"_sym; }
inline const rt::Symbol& HDRTBL() { return "HDRTBL"_sym; }
inline const rt::Symbol& INVCUCODE() { return "INVCUCODE"_sym; }
inline const rt::Symbol& PRNINVNO() { return "PRNINVNO"_sym; }
inline const rt::Symbol& CTAXRATE() { return "CTAXRATE"_sym; }
inline const rt::Symbol& VRATE() { return "VRATE"_sym; }
inline const rt::Symbol& MDISCTPR() { return "MDISCTPR"_sym; }
inline const rt::Symbol& MVALUE() { return "MVALUE"_sym; }
inline const rt::Symbol& MSHDCODE() { return "MSHDCODE"_sym; }
inline const rt::Symbol& FINISHED() { return "FINISHED"_sym; }
inline const rt::Symbol& NEWSTART() { return "NEWSTART"_sym; }
inline const rt::Symbol& INVHEADING() { return "INVHEADING"_sym; }
inline const rt::Symbol& PRINTDUPLICATE() { return "PRINTDUPLICATE"_sym; }
inline const rt::Symbol& CFLINES() { return "CFLINES"_sym; }
inline const rt::Symbol& BFLINES() { return "BFLINES"_sym; }
inline const rt::Symbol& REPLHEADLINES() { return "REPLHEADLINES"_sym; }
inline const rt::Symbol& REPLFOOTLINES() { return "REPLFOOTLINES"_sym; }
inline const rt::Symbol& ITEMLINES() { return "ITEMLINES"_sym; }
inline const rt::Symbol& FOOTLINES() { return "FOOTLINES"_sym; }

}  // namespace names::formats_defaults::var
