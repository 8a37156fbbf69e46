// Written by cmake/declared_classes.py from src/ui/lookups: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::cls {

// Gives callers one accessor per class name, so that a class can be referred to by symbol without
// spelling the string at the point of use. Each accessor turns its own identifier, letter for
// letter, into a symbol through the _sym literal and returns it by const reference. That reference
// outlives the call only because the literal yields a symbol stored elsewhere; were it to yield a
// temporary, each function here would return a dangling reference. A misspelled accessor stops the
// build, whereas a misspelled string literal would compile and carry the wrong name. The functions
// are inline, so several source files can include the header without duplicate definitions at link
// time.
inline const rt::Symbol& CHEQUEISSUESLE() { return "CHEQUEISSUESLE"_sym; }
inline const rt::Symbol& DUELISTSLE() { return "DUELISTSLE"_sym; }
inline const rt::Symbol& EBATCHARRSLE() { return "EBATCHARRSLE"_sym; }
inline const rt::Symbol& ECUSTOMERCODESLE() { return "ECUSTOMERCODESLE"_sym; }
inline const rt::Symbol& ECUSTOMERDLSLE() { return "ECUSTOMERDLSLE"_sym; }
inline const rt::Symbol& ECUSTOMERNAMESLE() { return "ECUSTOMERNAMESLE"_sym; }
// Not every name in this first group ends in SLE: this one, TBNARRATIONEDIT and TBTABLEBARRAY do
// not. Code that recognises these classes by that suffix would pass over the three.
inline const rt::Symbol& EDITCODEAMTARRAY() { return "EDITCODEAMTARRAY"_sym; }
inline const rt::Symbol& EMESSAGESLE() { return "EMESSAGESLE"_sym; }
// Differs from EMPTYTBTABLESLE only by the BARRAY in the middle. Both accessors have the same
// return type, so the compiler accepts either one where the other was meant.
inline const rt::Symbol& EMPTYTBTABLEBARRAYSLE() { return "EMPTYTBTABLEBARRAYSLE"_sym; }
inline const rt::Symbol& EMPTYTBTABLESLE() { return "EMPTYTBTABLESLE"_sym; }
inline const rt::Symbol& EPRODUCTNAMESLE() { return "EPRODUCTNAMESLE"_sym; }
inline const rt::Symbol& EREPCUSTSCHEDULENAMESLE() { return "EREPCUSTSCHEDULENAMESLE"_sym; }
inline const rt::Symbol& EREPSUPSCHEDULENAMESLE() { return "EREPSUPSCHEDULENAMESLE"_sym; }
// Easily confused with ESTDPARTSLE in the second group, which has one more letter, D. They are
// separate symbols, and swapping them still compiles.
inline const rt::Symbol& ESTPARTSLE() { return "ESTPARTSLE"_sym; }
// EUNITCODESLE, without NEW, is a different name and sits in the second group, so a search for one
// should not be taken as finding the other.
inline const rt::Symbol& EUNITCODENEWSLE() { return "EUNITCODENEWSLE"_sym; }
inline const rt::Symbol& TBNARRATIONEDIT() { return "TBNARRATIONEDIT"_sym; }
// This name is the whole beginning of TBTABLEBARRAYSLE, so a prefix comparison matches both;
// telling them apart takes a comparison of the full name.
inline const rt::Symbol& TBTABLEBARRAY() { return "TBTABLEBARRAY"_sym; }
inline const rt::Symbol& TBTABLEBARRAYSLE() { return "TBTABLEBARRAYSLE"_sym; }
inline const rt::Symbol& TBTABLESLE() { return "TBTABLESLE"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& EACCOUNTCODESLE() { return "EACCOUNTCODESLE"_sym; }
// WITHADD follows SLE here and in EACCOUNTNAMESLEWITHADD, so neither ends in SLE, and each begins
// with the full name of the accessor just before it. Replacing text by prefix would alter both
// members of a pair.
inline const rt::Symbol& EACCOUNTCODESLEWITHADD() { return "EACCOUNTCODESLEWITHADD"_sym; }
inline const rt::Symbol& EACCOUNTNAMESLE() { return "EACCOUNTNAMESLE"_sym; }
inline const rt::Symbol& EACCOUNTNAMESLEWITHADD() { return "EACCOUNTNAMESLEWITHADD"_sym; }
inline const rt::Symbol& EAREASLE() { return "EAREASLE"_sym; }
inline const rt::Symbol& EBANKNAMESLE() { return "EBANKNAMESLE"_sym; }
inline const rt::Symbol& EBKTYPENAMESLE() { return "EBKTYPENAMESLE"_sym; }
inline const rt::Symbol& ECODESLE() { return "ECODESLE"_sym; }
inline const rt::Symbol& EDMCODESLE() { return "EDMCODESLE"_sym; }
inline const rt::Symbol& EDMNAMESLE() { return "EDMNAMESLE"_sym; }
inline const rt::Symbol& EDMREGDIVSLE() { return "EDMREGDIVSLE"_sym; }
inline const rt::Symbol& EDMRMSLE() { return "EDMRMSLE"_sym; }
inline const rt::Symbol& EGENMASTSLE() { return "EGENMASTSLE"_sym; }
inline const rt::Symbol& EGROUPSLE() { return "EGROUPSLE"_sym; }
inline const rt::Symbol& EHOPDCODESLE() { return "EHOPDCODESLE"_sym; }
inline const rt::Symbol& EHOPDNAMESLE() { return "EHOPDNAMESLE"_sym; }
inline const rt::Symbol& EIMPORTCSVSLE() { return "EIMPORTCSVSLE"_sym; }
inline const rt::Symbol& ELETTERCODESLE() { return "ELETTERCODESLE"_sym; }
inline const rt::Symbol& ELETTERNAMESLE() { return "ELETTERNAMESLE"_sym; }
inline const rt::Symbol& ELOCALITYSLE() { return "ELOCALITYSLE"_sym; }
inline const rt::Symbol& ELOCATIONCODESLE() { return "ELOCATIONCODESLE"_sym; }
inline const rt::Symbol& ELOCATIONNAMESLE() { return "ELOCATIONNAMESLE"_sym; }
// Contains the whole of EGROUPSLE except its leading E, with MS put in between; the two are
// independent names.
inline const rt::Symbol& EMSGROUPSLE() { return "EMSGROUPSLE"_sym; }
inline const rt::Symbol& EMSRCODESLE() { return "EMSRCODESLE"_sym; }
inline const rt::Symbol& EMSRNAMESLE() { return "EMSRNAMESLE"_sym; }
inline const rt::Symbol& ENAMESLE() { return "ENAMESLE"_sym; }
inline const rt::Symbol& ENARRATIONSLE() { return "ENARRATIONSLE"_sym; }
inline const rt::Symbol& EPCOMPANYNAMESLE() { return "EPCOMPANYNAMESLE"_sym; }
inline const rt::Symbol& EPLACESLE() { return "EPLACESLE"_sym; }
inline const rt::Symbol& EPRODUCTCODESLE() { return "EPRODUCTCODESLE"_sym; }
inline const rt::Symbol& EPRODUCTTYPESLE() { return "EPRODUCTTYPESLE"_sym; }
inline const rt::Symbol& EPROFCODESLE() { return "EPROFCODESLE"_sym; }
inline const rt::Symbol& EPROFNAMESLE() { return "EPROFNAMESLE"_sym; }
inline const rt::Symbol& EPURMASSLE() { return "EPURMASSLE"_sym; }
inline const rt::Symbol& EREGIONSLE() { return "EREGIONSLE"_sym; }
inline const rt::Symbol& ESALESPERSONSLE() { return "ESALESPERSONSLE"_sym; }
inline const rt::Symbol& ESCH1CODESLE() { return "ESCH1CODESLE"_sym; }
// EREPCUSTSCHEDULENAMESLE and EREPSUPSCHEDULENAMESLE in the first group end in the same
// SCHEDULENAMESLE, so a search by ending finds all three.
inline const rt::Symbol& ESCHEDULENAMESLE() { return "ESCHEDULENAMESLE"_sym; }
inline const rt::Symbol& ESERIESSLE() { return "ESERIESSLE"_sym; }
inline const rt::Symbol& ESTATIONSLE() { return "ESTATIONSLE"_sym; }
inline const rt::Symbol& ESTDPARTSLE() { return "ESTDPARTSLE"_sym; }
inline const rt::Symbol& ESUPPLIERCODESLE() { return "ESUPPLIERCODESLE"_sym; }
inline const rt::Symbol& ESUPPLIERNAMESLE() { return "ESUPPLIERNAMESLE"_sym; }
inline const rt::Symbol& ETAXTYPESLE() { return "ETAXTYPESLE"_sym; }
inline const rt::Symbol& ETRANSPORTNAMESLE() { return "ETRANSPORTNAMESLE"_sym; }
inline const rt::Symbol& EUNITCODESLE() { return "EUNITCODESLE"_sym; }
inline const rt::Symbol& EUNITNAMESLE() { return "EUNITNAMESLE"_sym; }
inline const rt::Symbol& EUPCSLE() { return "EUPCSLE"_sym; }
inline const rt::Symbol& EUSERCODESLE() { return "EUSERCODESLE"_sym; }
inline const rt::Symbol& EUSERNAMESLE() { return "EUSERNAMESLE"_sym; }
inline const rt::Symbol& EVNTYPECODESLE() { return "EVNTYPECODESLE"_sym; }
inline const rt::Symbol& EVNTYPENAMESLE() { return "EVNTYPENAMESLE"_sym; }

}  // namespace names::ui_lookups::cls
