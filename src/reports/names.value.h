// Written by cmake/declared_classes.py from src/reports: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::value {

// Gives report code one accessor for each symbol it passes as a value, so a misspelt name stops
// the build instead of becoming a different symbol at run time. The accessors keep no state of
// their own and need no order of calls. Page drawing compares such symbols whole, with ==. A text
// block whose font is FONTCONTINUE, or that names none, keeps the font in effect before it; the
// page file records this as font place 0, and reading place 0 gives FONTCONTINUE back.
inline const rt::Symbol& FONTCONTINUE() { return "FONTCONTINUE"_sym; }
// A text block that names a font goes into the page file with the font's place in the report's
// AFONTARR, not with the name itself. Reading takes the name from the second item of that entry,
// so the list must keep its order between writing and reading.
inline const rt::Symbol& FONTNORMAL() { return "FONTNORMAL"_sym; }
inline const rt::Symbol& FONTLARGE() { return "FONTLARGE"_sym; }
inline const rt::Symbol& FONTSMALLUL() { return "FONTSMALLUL"_sym; }
inline const rt::Symbol& FONTNORMALUL() { return "FONTNORMALUL"_sym; }
inline const rt::Symbol& FONTSMALL() { return "FONTSMALL"_sym; }
inline const rt::Symbol& FONTMEDIUM() { return "FONTMEDIUM"_sym; }
inline const rt::Symbol& ZIPBARFONT() { return "ZIPBARFONT"_sym; }
inline const rt::Symbol& FOOTER() { return "FOOTER"_sym; }
// As a point's kind in TBREPORTHZLINE::draw this leaves out the vertical stroke but still adds the
// point's width to the running position: with widths 10 and 5, the first of them NOBAR, the next
// bar stands at character 15, not 5. The page file holds the kind as upper-case text, so a changed
// spelling would no longer match files already written.
inline const rt::Symbol& NOBAR() { return "NOBAR"_sym; }
// The name has three Ls in a row; a literal typed with two would compile and be another symbol.
inline const rt::Symbol& FULLLINE() { return "FULLLINE"_sym; }
inline const rt::Symbol& FULLLINEDOTTED() { return "FULLLINEDOTTED"_sym; }
inline const rt::Symbol& DOUBLE() { return "DOUBLE"_sym; }
inline const rt::Symbol& NONE() { return "NONE"_sym; }
inline const rt::Symbol& COL() { return "COL"_sym; }
inline const rt::Symbol& DRAWCOLUMN() { return "DRAWCOLUMN"_sym; }
inline const rt::Symbol& DRAWBAR() { return "DRAWBAR"_sym; }
inline const rt::Symbol& DRAWPIE() { return "DRAWPIE"_sym; }
inline const rt::Symbol& GP() { return "GP"_sym; }
inline const rt::Symbol& CUST() { return "CUST"_sym; }
inline const rt::Symbol& _COMPRESS() { return "_COMPRESS"_sym; }
inline const rt::Symbol& _EXP() { return "_EXP"_sym; }
inline const rt::Symbol& _COMP_UL() { return "_COMP_UL"_sym; }
inline const rt::Symbol& _ELITE() { return "_ELITE"_sym; }
inline const rt::Symbol& _ELITE_UL() { return "_ELITE_UL"_sym; }
inline const rt::Symbol& _ELITE_COMP() { return "_ELITE_COMP"_sym; }
inline const rt::Symbol& _ELITE_COMP_UL() { return "_ELITE_COMP_UL"_sym; }
inline const rt::Symbol& _EMPH() { return "_EMPH"_sym; }
inline const rt::Symbol& _EMPH_DS() { return "_EMPH_DS"_sym; }
inline const rt::Symbol& _EXP_COMP() { return "_EXP_COMP"_sym; }
inline const rt::Symbol& _EXP_COMP_UL() { return "_EXP_COMP_UL"_sym; }
inline const rt::Symbol& _EXP_UL() { return "_EXP_UL"_sym; }
inline const rt::Symbol& _EXPLARGE() { return "_EXPLARGE"_sym; }
inline const rt::Symbol& _EXPLARGE_UL() { return "_EXPLARGE_UL"_sym; }
inline const rt::Symbol& _NORMAL() { return "_NORMAL"_sym; }
inline const rt::Symbol& _NORMAL_UL() { return "_NORMAL_UL"_sym; }
inline const rt::Symbol& _DS() { return "_DS"_sym; }
inline const rt::Symbol& _UL() { return "_UL"_sym; }
inline const rt::Symbol& _EMPH_UL() { return "_EMPH_UL"_sym; }
inline const rt::Symbol& _EMPH_DS_UL() { return "_EMPH_DS_UL"_sym; }
inline const rt::Symbol& FONTVERYLARGE() { return "FONTVERYLARGE"_sym; }
inline const rt::Symbol& FONTVERYLARGEUL() { return "FONTVERYLARGEUL"_sym; }
inline const rt::Symbol& FONTLARGEUL() { return "FONTLARGEUL"_sym; }
inline const rt::Symbol& FONTMEDIUMUL() { return "FONTMEDIUMUL"_sym; }
inline const rt::Symbol& FONTVERYSMALL() { return "FONTVERYSMALL"_sym; }
inline const rt::Symbol& FONTVERYSMALLUL() { return "FONTVERYSMALLUL"_sym; }
inline const rt::Symbol& BALANCE() { return "BALANCE"_sym; }
inline const rt::Symbol& BILLDATE() { return "BILLDATE"_sym; }
inline const rt::Symbol& BILLNO() { return "BILLNO"_sym; }
inline const rt::Symbol& CLOSING() { return "CLOSING"_sym; }
inline const rt::Symbol& CUSTOMER() { return "CUSTOMER"_sym; }
inline const rt::Symbol& DAYS() { return "DAYS"_sym; }
inline const rt::Symbol& FREE() { return "FREE"_sym; }
inline const rt::Symbol& GROUP() { return "GROUP"_sym; }
inline const rt::Symbol& NAME() { return "NAME"_sym; }
inline const rt::Symbol& NETAMT() { return "NETAMT"_sym; }
inline const rt::Symbol& OPENING() { return "OPENING"_sym; }
inline const rt::Symbol& OTHER() { return "OTHER"_sym; }
inline const rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
inline const rt::Symbol& QUANTITY() { return "QUANTITY"_sym; }
inline const rt::Symbol& RECEIPTS() { return "RECEIPTS"_sym; }
inline const rt::Symbol& RECEIVED() { return "RECEIVED"_sym; }
inline const rt::Symbol& SALES() { return "SALES"_sym; }
inline const rt::Symbol& SERIES() { return "SERIES"_sym; }
// The slot names are separate accessors with no lookup by number, so a slot number known only at
// run time needs its symbol built from text.
inline const rt::Symbol& SLOT1() { return "SLOT1"_sym; }
inline const rt::Symbol& SLOT2() { return "SLOT2"_sym; }
inline const rt::Symbol& SLOT3() { return "SLOT3"_sym; }
inline const rt::Symbol& SLOT4() { return "SLOT4"_sym; }
inline const rt::Symbol& VALUE() { return "VALUE"_sym; }

}  // namespace names::reports::value
