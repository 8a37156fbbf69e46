// Written by cmake/declared_classes.py from src/reports: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::var {

// Gives report code the names by which it reads and writes variables at run time. A page element
// passes such a symbol and an object to rt::access, so the same drawing code works on a printer or
// on the preview. The compiler checks the accessor's spelling, but not that the object has the
// variable. The page elements read their measures through num(), which turns a value that is not a
// number into 0.0.
inline const rt::Symbol& OTBR() { return "OTBR"_sym; }
inline const rt::Symbol& GCONST() { return "GCONST"_sym; }
inline const rt::Symbol& CCOMPANY() { return "CCOMPANY"_sym; }
inline const rt::Symbol& LDOSBASED() { return "LDOSBASED"_sym; }
inline const rt::Symbol& _CENTER() { return "_CENTER"_sym; }
inline const rt::Symbol& _LEFT() { return "_LEFT"_sym; }
inline const rt::Symbol& _RIGHT() { return "_RIGHT"_sym; }
inline const rt::Symbol& SCONST() { return "SCONST"_sym; }
inline const rt::Symbol& USEDOSLENGTH() { return "USEDOSLENGTH"_sym; }
inline const rt::Symbol& _USELESS() { return "_USELESS"_sym; }
// The underscore is part of the name. The bar kinds that TBREPORTHZLINE::draw compares come from
// TBWINREPORT's message names, not from here.
inline const rt::Symbol& _HZBAR() { return "_HZBAR"_sym; }
inline const rt::Symbol& _TLCBAR() { return "_TLCBAR"_sym; }
inline const rt::Symbol& _TBAR() { return "_TBAR"_sym; }
inline const rt::Symbol& _TRCBAR() { return "_TRCBAR"_sym; }
inline const rt::Symbol& _PLUSBAR() { return "_PLUSBAR"_sym; }
inline const rt::Symbol& _BAR() { return "_BAR"_sym; }
inline const rt::Symbol& _LMCONNECT() { return "_LMCONNECT"_sym; }
inline const rt::Symbol& _RMCONNECT() { return "_RMCONNECT"_sym; }
inline const rt::Symbol& _BLCBAR() { return "_BLCBAR"_sym; }
inline const rt::Symbol& _INVTBAR() { return "_INVTBAR"_sym; }
inline const rt::Symbol& _BRCBAR() { return "_BRCBAR"_sym; }
inline const rt::Symbol& WINDOWAREA() { return "WINDOWAREA"_sym; }
inline const rt::Symbol& RPAGEWIDTH() { return "RPAGEWIDTH"_sym; }
// Page y grows upwards, and row 0 starts at this height less 1. With a height of 3000 and lines of
// 50, row 2 of a bitmap's rectangle lies at 2999 - 100 = 2899.
inline const rt::Symbol& RPAGEHEIGHT() { return "RPAGEHEIGHT"_sym; }
// TBREPORTVSPACE::DRAW leaves y at the balance lines' height plus this margin, whatever y came in:
// 3 lines of 50 and a margin of 100 give 250.
inline const rt::Symbol& RFOOTERMARGIN() { return "RFOOTERMARGIN"_sym; }
// A TBREPORTHZLINE without line feed goes back up by this height to put its bars on the line just
// drawn. With y 1000 and a height of 40 a full bar runs from 1040 to 1000, and y is 1000 again
// afterwards.
inline const rt::Symbol& LASTLINEHEIGHT() { return "LASTLINEHEIGHT"_sym; }
inline const rt::Symbol& PRINTNEWPAGE() { return "PRINTNEWPAGE"_sym; }
inline const rt::Symbol& MAXROW() { return "MAXROW"_sym; }
// A different variable from RETURNVALUE below; taking one for the other still compiles.
inline const rt::Symbol& RETURNVAL() { return "RETURNVAL"_sym; }
inline const rt::Symbol& MESSAGE1() { return "MESSAGE1"_sym; }
inline const rt::Symbol& MESSAGE2() { return "MESSAGE2"_sym; }
inline const rt::Symbol& MESSAGE3() { return "MESSAGE3"_sym; }
inline const rt::Symbol& RETURNVALUE() { return "RETURNVALUE"_sym; }
inline const rt::Symbol& DISPLAYVALUE() { return "DISPLAYVALUE"_sym; }
inline const rt::Symbol& DOSELITE() { return "DOSELITE"_sym; }
inline const rt::Symbol& DOSELITE_OFF() { return "DOSELITE_OFF"_sym; }
inline const rt::Symbol& DOSDS() { return "DOSDS"_sym; }
inline const rt::Symbol& DOSDS_OFF() { return "DOSDS_OFF"_sym; }
inline const rt::Symbol& DOSEXP() { return "DOSEXP"_sym; }
inline const rt::Symbol& DOSEXP_OFF() { return "DOSEXP_OFF"_sym; }
inline const rt::Symbol& DOSCOMPRESS() { return "DOSCOMPRESS"_sym; }
// Not DOSCOMPRESS with _OFF added: code that builds names that way would miss this one.
inline const rt::Symbol& DOSCOMP_OFF() { return "DOSCOMP_OFF"_sym; }
inline const rt::Symbol& DOSUL() { return "DOSUL"_sym; }
inline const rt::Symbol& DOSUL_OFF() { return "DOSUL_OFF"_sym; }
inline const rt::Symbol& DOSEXP_COMP() { return "DOSEXP_COMP"_sym; }
inline const rt::Symbol& DOSEXP_C_OFF() { return "DOSEXP_C_OFF"_sym; }
inline const rt::Symbol& DOSDS_EXP() { return "DOSDS_EXP"_sym; }
inline const rt::Symbol& DOSDS_EXP_OFF() { return "DOSDS_EXP_OFF"_sym; }
inline const rt::Symbol& DOSNLQ_ON() { return "DOSNLQ_ON"_sym; }
inline const rt::Symbol& DOSNLQ_OFF() { return "DOSNLQ_OFF"_sym; }
inline const rt::Symbol& DOSEMPH_DS() { return "DOSEMPH_DS"_sym; }
inline const rt::Symbol& DOSEM_DS_OFF() { return "DOSEM_DS_OFF"_sym; }
inline const rt::Symbol& DOSEL_EMPH_UL() { return "DOSEL_EMPH_UL"_sym; }
inline const rt::Symbol& DOSE_EM_U_OFF() { return "DOSE_EM_U_OFF"_sym; }
inline const rt::Symbol& DOSDS_EMPH_UL() { return "DOSDS_EMPH_UL"_sym; }
inline const rt::Symbol& DOSD_E_U_OFF() { return "DOSD_E_U_OFF"_sym; }
inline const rt::Symbol& DOSEMPH() { return "DOSEMPH"_sym; }
inline const rt::Symbol& DOSEMPH_OFF() { return "DOSEMPH_OFF"_sym; }
inline const rt::Symbol& DOSNORMAL() { return "DOSNORMAL"_sym; }

}  // namespace names::reports::var
