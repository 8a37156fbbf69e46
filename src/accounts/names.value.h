// Written by cmake/declared_classes.py from src/accounts: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::value {

// Every function here returns the symbol spelt like itself, so a misspelt call fails to compile
// where a misspelt literal would quietly name another symbol. Being inline, the definitions can be
// included in many translation units without clashing at link time. CAP is the only name of the
// list without the COL ending.
inline const rt::Symbol& CAP() { return "CAP"_sym; }
inline const rt::Symbol& AMTCOL() { return "AMTCOL"_sym; }
inline const rt::Symbol& ACCRBALCOL() { return "ACCRBALCOL"_sym; }
inline const rt::Symbol& ACKCOL() { return "ACKCOL"_sym; }
inline const rt::Symbol& ACNAMECOL() { return "ACNAMECOL"_sym; }
inline const rt::Symbol& ACOPBALCOL() { return "ACOPBALCOL"_sym; }
inline const rt::Symbol& ADDRESSCOL() { return "ADDRESSCOL"_sym; }
inline const rt::Symbol& AMTPAIDCOL() { return "AMTPAIDCOL"_sym; }
inline const rt::Symbol& AMTTDSCOL() { return "AMTTDSCOL"_sym; }
inline const rt::Symbol& BALAMTCOL() { return "BALAMTCOL"_sym; }
inline const rt::Symbol& BANKCOL() { return "BANKCOL"_sym; }
inline const rt::Symbol& BSRCOL() { return "BSRCOL"_sym; }
inline const rt::Symbol& CHALLANCOL() { return "CHALLANCOL"_sym; }
// CHEQUECOL, CHALLANCOL and CHLNNOCOL are three separate symbols; the last is not a short spelling
// that can stand for the second.
inline const rt::Symbol& CHEQUECOL() { return "CHEQUECOL"_sym; }
inline const rt::Symbol& CHLNNOCOL() { return "CHLNNOCOL"_sym; }
inline const rt::Symbol& CLOSINGCOL() { return "CLOSINGCOL"_sym; }
inline const rt::Symbol& CODECOL() { return "CODECOL"_sym; }
inline const rt::Symbol& CRAMTCOL() { return "CRAMTCOL"_sym; }
inline const rt::Symbol& CRDAYSCOL() { return "CRDAYSCOL"_sym; }
// DATEBCOL, DATECOL and DATEPCOL differ by one letter, and swapping them still compiles, so check
// the letter when editing a caller.
inline const rt::Symbol& DATEBCOL() { return "DATEBCOL"_sym; }
inline const rt::Symbol& DATECOL() { return "DATECOL"_sym; }
inline const rt::Symbol& DATEPCOL() { return "DATEPCOL"_sym; }
inline const rt::Symbol& DAYSCOL() { return "DAYSCOL"_sym; }
// The numbered names stand beside the plain DESCCOL, and PDESCCOL and RDESCCOL further down are
// separate symbols again.
inline const rt::Symbol& DESC1COL() { return "DESC1COL"_sym; }
inline const rt::Symbol& DESC2COL() { return "DESC2COL"_sym; }
inline const rt::Symbol& DESCCOL() { return "DESCCOL"_sym; }
inline const rt::Symbol& DODCOL() { return "DODCOL"_sym; }
inline const rt::Symbol& DOPCOL() { return "DOPCOL"_sym; }
inline const rt::Symbol& DRAMTCOL() { return "DRAMTCOL"_sym; }
inline const rt::Symbol& DREFNOCOL() { return "DREFNOCOL"_sym; }
inline const rt::Symbol& EDUCOL() { return "EDUCOL"_sym; }
inline const rt::Symbol& EFFDTCOL() { return "EFFDTCOL"_sym; }
inline const rt::Symbol& INTRESTCOL() { return "INTRESTCOL"_sym; }
// As with the DESC names, NAME1COL and NAME2COL don't replace NAMECOL: a lookup by one will not
// find the others.
inline const rt::Symbol& NAME1COL() { return "NAME1COL"_sym; }
inline const rt::Symbol& NAME2COL() { return "NAME2COL"_sym; }
inline const rt::Symbol& NAMECOL() { return "NAMECOL"_sym; }
inline const rt::Symbol& NETAMTCOL() { return "NETAMTCOL"_sym; }
// Not the same symbol as ACOPBALCOL above, so a column registered under one is not reached by the
// other.
inline const rt::Symbol& OPBALCOL() { return "OPBALCOL"_sym; }
inline const rt::Symbol& PAMTCOL() { return "PAMTCOL"_sym; }
inline const rt::Symbol& PANNOCOL() { return "PANNOCOL"_sym; }
inline const rt::Symbol& PARTCOL() { return "PARTCOL"_sym; }
inline const rt::Symbol& PARTYCOL() { return "PARTYCOL"_sym; }
inline const rt::Symbol& PDESCCOL() { return "PDESCCOL"_sym; }
inline const rt::Symbol& PRODUCTCOL() { return "PRODUCTCOL"_sym; }
inline const rt::Symbol& RAMTCOL() { return "RAMTCOL"_sym; }
inline const rt::Symbol& RATECOL() { return "RATECOL"_sym; }
inline const rt::Symbol& RDESCCOL() { return "RDESCCOL"_sym; }
inline const rt::Symbol& REFDTCOL() { return "REFDTCOL"_sym; }
// Distinct from VHNOCOL at the end of the list, which has no prefix.
inline const rt::Symbol& REFVHNOCOL() { return "REFVHNOCOL"_sym; }
// SCCOL and SCHCOL, like SNOCOL and SRNOCOL below them, are easily confused pairs of different
// symbols.
inline const rt::Symbol& SCCOL() { return "SCCOL"_sym; }
inline const rt::Symbol& SCHCOL() { return "SCHCOL"_sym; }
inline const rt::Symbol& SNOCOL() { return "SNOCOL"_sym; }
inline const rt::Symbol& SRNOCOL() { return "SRNOCOL"_sym; }
inline const rt::Symbol& STATIONCOL() { return "STATIONCOL"_sym; }
inline const rt::Symbol& TDSCOL() { return "TDSCOL"_sym; }
inline const rt::Symbol& TOTTAXCOL() { return "TOTTAXCOL"_sym; }
inline const rt::Symbol& UNDERCOL() { return "UNDERCOL"_sym; }
inline const rt::Symbol& VHNOCOL() { return "VHNOCOL"_sym; }

}  // namespace names::accounts::value
