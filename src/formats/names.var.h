// Written by cmake/declared_classes.py from src/formats: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats::var {

// Each function here yields only the symbol of a variable. Its value is looked up separately, at
// the time of use, so a name in this list does not mean that the variable is declared.
inline const rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
inline const rt::Symbol& DTBL() { return "DTBL"_sym; }
inline const rt::Symbol& NCMNOWIDTH() { return "NCMNOWIDTH"_sym; }
inline const rt::Symbol& UCONST() { return "UCONST"_sym; }
inline const rt::Symbol& PCOALIAS() { return "PCOALIAS"_sym; }
inline const rt::Symbol& PADDRESS1() { return "PADDRESS1"_sym; }
inline const rt::Symbol& PADDRESS2() { return "PADDRESS2"_sym; }
inline const rt::Symbol& CPCOMPANY() { return "CPCOMPANY"_sym; }
inline const rt::Symbol& PREMARKS() { return "PREMARKS"_sym; }
// Published while an invoice prints. The SI_ functions move the current item of this tax system to
// the item they find, so code that reads the item after such a call may meet another tax type than
// before.
inline const rt::Symbol& TAXSYS() { return "TAXSYS"_sym; }
inline const rt::Symbol& TRNQTY() { return "TRNQTY"_sym; }
inline const rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
inline const rt::Symbol& MPDCURQTY() { return "MPDCURQTY"_sym; }
inline const rt::Symbol& LCANCEL() { return "LCANCEL"_sym; }
inline const rt::Symbol& AUTOBHARRAY() { return "AUTOBHARRAY"_sym; }
// MRP values of the charged quantity, one element per TAXSYS item. SI_MRPVALUE answers the element
// of the item it finds, so the order must match the items of TAXSYS.
inline const rt::Symbol& AMRPVALUES() { return "AMRPVALUES"_sym; }
// The same for the free quantity, read by SI_FMRPVALUE.
inline const rt::Symbol& AFMRPVALUES() { return "AFMRPVALUES"_sym; }
inline const rt::Symbol& PRINTBLNO() { return "PRINTBLNO"_sym; }
inline const rt::Symbol& PRINTDT() { return "PRINTDT"_sym; }
inline const rt::Symbol& PRINTCU() { return "PRINTCU"_sym; }
inline const rt::Symbol& PRINTSN() { return "PRINTSN"_sym; }
inline const rt::Symbol& PRINTBLVAL() { return "PRINTBLVAL"_sym; }
inline const rt::Symbol& PRINTSLVAL() { return "PRINTSLVAL"_sym; }
inline const rt::Symbol& PRINTCSVAL() { return "PRINTCSVAL"_sym; }
inline const rt::Symbol& PRINTMARGIN() { return "PRINTMARGIN"_sym; }
inline const rt::Symbol& PRINTPERMARGIN() { return "PRINTPERMARGIN"_sym; }
inline const rt::Symbol& BLWIDTH() { return "BLWIDTH"_sym; }
inline const rt::Symbol& DTWIDTH() { return "DTWIDTH"_sym; }
inline const rt::Symbol& CUWIDTH() { return "CUWIDTH"_sym; }
inline const rt::Symbol& SNWIDTH() { return "SNWIDTH"_sym; }

}  // namespace names::formats::var
