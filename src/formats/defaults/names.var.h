// Written by cmake/declared_classes.py from src/formats/defaults: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_defaults::var {

// Each accessor returns the symbol of a variable, not its value. Using one in place of a string
// lets the compiler catch a misspelt name, which a symbol made from text at run time would not.
inline const rt::Symbol& MCDTYPE() { return "MCDTYPE"_sym; }
inline const rt::Symbol& MPACK() { return "MPACK"_sym; }
// MQTY, MQTY1 and MQTY2 are three separate names; none is an element or a part of another.
inline const rt::Symbol& MQTY() { return "MQTY"_sym; }
inline const rt::Symbol& MQTYFONT() { return "MQTYFONT"_sym; }
inline const rt::Symbol& MPRICE() { return "MPRICE"_sym; }
inline const rt::Symbol& VAMT() { return "VAMT"_sym; }
inline const rt::Symbol& PKFOOTER() { return "PKFOOTER"_sym; }
inline const rt::Symbol& PKDETAIL() { return "PKDETAIL"_sym; }
inline const rt::Symbol& PKRTN() { return "PKRTN"_sym; }
inline const rt::Symbol& PIHEADER() { return "PIHEADER"_sym; }
// DTLLINE and DETAILLINE are different symbols, so a value stored under one is not found under the
// other.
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
// Close to FOOTLINES in spelling but a separate variable; the same care is needed with HEADERLINE,
// HEADLINES and HLINES.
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
// The letter has a block called "ItemLines", but it passes that name to put as a string and gives
// it no count in its layout line.
inline const rt::Symbol& ITEMLINES() { return "ITEMLINES"_sym; }
// In the letter this word stands only in a comment line of the format; the count of its closing
// rows is assigned to RemFooter.
inline const rt::Symbol& FOOTLINES() { return "FOOTLINES"_sym; }
inline const rt::Symbol& BANK() { return "BANK"_sym; }
inline const rt::Symbol& BOTTOMLINE() { return "BOTTOMLINE"_sym; }
inline const rt::Symbol& CURLINE() { return "CURLINE"_sym; }
inline const rt::Symbol& FINSTR() { return "FINSTR"_sym; }
inline const rt::Symbol& HINSTR() { return "HINSTR"_sym; }
inline const rt::Symbol& HLINES() { return "HLINES"_sym; }
// The letter's layout line assigns 24 to a variable of this name from inside the format text. That
// text does not go through this accessor, so a rename here would leave the letter's line as it is.
inline const rt::Symbol& LINES() { return "LINES"_sym; }
// MAMTINWORDS and the next name, MAMTWORDS, are two variables; setting one leaves the other
// unchanged.
inline const rt::Symbol& MAMTINWORDS() { return "MAMTINWORDS"_sym; }
inline const rt::Symbol& MAMTWORDS() { return "MAMTWORDS"_sym; }
inline const rt::Symbol& MBILLNOS() { return "MBILLNOS"_sym; }
inline const rt::Symbol& MCHQAMOUNT() { return "MCHQAMOUNT"_sym; }
inline const rt::Symbol& MCHQDATE() { return "MCHQDATE"_sym; }
// MDT, MDATE and INVDATE are looked up separately, so code that sets a date for a format must use
// the name that the format's text reads.
inline const rt::Symbol& MDT() { return "MDT"_sym; }
inline const rt::Symbol& MPAYEE() { return "MPAYEE"_sym; }
inline const rt::Symbol& MQTY1() { return "MQTY1"_sym; }
inline const rt::Symbol& MQTY2() { return "MQTY2"_sym; }
inline const rt::Symbol& MRATE() { return "MRATE"_sym; }
inline const rt::Symbol& MREMARK() { return "MREMARK"_sym; }
inline const rt::Symbol& PACKTBL() { return "PACKTBL"_sym; }
inline const rt::Symbol& RD1TBL() { return "RD1TBL"_sym; }
inline const rt::Symbol& SNO() { return "SNO"_sym; }
inline const rt::Symbol& FHTBL() { return "FHTBL"_sym; }
inline const rt::Symbol& FDTBL() { return "FDTBL"_sym; }
inline const rt::Symbol& POHTBL() { return "POHTBL"_sym; }
inline const rt::Symbol& PORDERTBL() { return "PORDERTBL"_sym; }
// The letter's footer names this table in its text, where FV takes "accurbal" from it for the
// account balance row.
inline const rt::Symbol& ACCOUNTTBL() { return "ACCOUNTTBL"_sym; }
inline const rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
inline const rt::Symbol& CDTBL() { return "CDTBL"_sym; }
// The letter's address rows name this table in their text and read CUADDRESS1, CUADDRESS2 and
// cupincode through FV. Under the test's Recorder, FV looks up the upper-cased table and field
// joined by a dot, such as CUSTTBL.CUPINCODE.
inline const rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
inline const rt::Symbol& DETAILLINE() { return "DETAILLINE"_sym; }
inline const rt::Symbol& HEADERLINE() { return "HEADERLINE"_sym; }
inline const rt::Symbol& INVDATE() { return "INVDATE"_sym; }
// MAMT, VAMT, TAMT and TOTAMT differ by a few letters and are unrelated as symbols; mixing them up
// compiles without complaint.
inline const rt::Symbol& MAMT() { return "MAMT"_sym; }
inline const rt::Symbol& MDATE() { return "MDATE"_sym; }
inline const rt::Symbol& MEXPIRY() { return "MEXPIRY"_sym; }
inline const rt::Symbol& MRP() { return "MRP"_sym; }
inline const rt::Symbol& PAGELENGTH() { return "PAGELENGTH"_sym; }
inline const rt::Symbol& PHTBL() { return "PHTBL"_sym; }
// PRINTED, like BANK and FINISHED, is a common word; the enclosing namespace keeps the accessor
// from clashing with other functions of that name.
inline const rt::Symbol& PRINTED() { return "PRINTED"_sym; }
inline const rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
inline const rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
inline const rt::Symbol& TOTAMT() { return "TOTAMT"_sym; }
// CHLNDTLTBL and CHLNHDRTBL differ only in the middle letters, so check which one is meant before
// copying a line.
inline const rt::Symbol& CHLNDTLTBL() { return "CHLNDTLTBL"_sym; }
inline const rt::Symbol& CHLNHDRTBL() { return "CHLNHDRTBL"_sym; }
inline const rt::Symbol& HEADLINES() { return "HEADLINES"_sym; }
inline const rt::Symbol& LSTART() { return "LSTART"_sym; }
inline const rt::Symbol& MEXPDT() { return "MEXPDT"_sym; }
inline const rt::Symbol& MSCHEME() { return "MSCHEME"_sym; }
inline const rt::Symbol& PARTWIDTH() { return "PARTWIDTH"_sym; }
inline const rt::Symbol& TAMT() { return "TAMT"_sym; }
inline const rt::Symbol& TOTITEMS() { return "TOTITEMS"_sym; }
inline const rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
inline const rt::Symbol& RETHDRTBL() { return "RETHDRTBL"_sym; }
// The build writes this list anew, so an accessor added here by hand is lost at the next run.
inline const rt::Symbol& STRATEWIDTH() { return "STRATEWIDTH"_sym; }

}  // namespace names::formats_defaults::var
