// Written by cmake/declared_classes.py from src/exchange/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::cls {

// Each name here is a function returning a reference to its symbol, not a variable. Its address
// can therefore stand in a constexpr table, as the price servers do with field names. The compiler
// checks the function's name but not the text inside it, so the two must stay the same.
inline const rt::Symbol& APPCONSOLE() { return "APPCONSOLE"_sym; }
inline const rt::Symbol& CHANGEPDCODEBROWSER() { return "CHANGEPDCODEBROWSER"_sym; }
inline const rt::Symbol& CHANGEPDCODEWINDOW() { return "CHANGEPDCODEWINDOW"_sym; }
inline const rt::Symbol& CIMPORTPURCHASE() { return "CIMPORTPURCHASE"_sym; }
inline const rt::Symbol& CNFBROWSER() { return "CNFBROWSER"_sym; }
inline const rt::Symbol& CNFWINDOW() { return "CNFWINDOW"_sym; }
inline const rt::Symbol& CONSLOGWIN() { return "CONSLOGWIN"_sym; }
inline const rt::Symbol& CONSSERVER() { return "CONSSERVER"_sym; }
inline const rt::Symbol& CREATERETAILDATA() { return "CREATERETAILDATA"_sym; }
inline const rt::Symbol& EXPIMPARRSERVER() { return "EXPIMPARRSERVER"_sym; }
inline const rt::Symbol& EXPIMPBROWSER() { return "EXPIMPBROWSER"_sym; }
inline const rt::Symbol& EXPIMPDTLWINDOW() { return "EXPIMPDTLWINDOW"_sym; }
inline const rt::Symbol& EXPIMPQRYWIN() { return "EXPIMPQRYWIN"_sym; }
// EXPIMPWIN and EXPIMPWINDOW are two different classes; either spelling compiles, so a slip
// between them shows only when the class is used.
inline const rt::Symbol& EXPIMPWIN() { return "EXPIMPWIN"_sym; }
inline const rt::Symbol& EXPIMPWINDOW() { return "EXPIMPWINDOW"_sym; }
inline const rt::Symbol& EXPORTCSV() { return "EXPORTCSV"_sym; }
inline const rt::Symbol& EXPORTINV() { return "EXPORTINV"_sym; }
inline const rt::Symbol& EXPPELLDATA() { return "EXPPELLDATA"_sym; }
inline const rt::Symbol& EXPRODLIST() { return "EXPRODLIST"_sym; }
inline const rt::Symbol& IMPORTCSVBROWSER() { return "IMPORTCSVBROWSER"_sym; }
inline const rt::Symbol& IMPORTCSVDTL() { return "IMPORTCSVDTL"_sym; }
inline const rt::Symbol& IMPORTCSVWIN() { return "IMPORTCSVWIN"_sym; }
inline const rt::Symbol& INVOICESELECTIONWINDOW() { return "INVOICESELECTIONWINDOW"_sym; }
inline const rt::Symbol& LPARRAY() { return "LPARRAY"_sym; }
inline const rt::Symbol& M1ARRAY() { return "M1ARRAY"_sym; }
inline const rt::Symbol& M2ARRAY() { return "M2ARRAY"_sym; }
inline const rt::Symbol& M3ARRAY() { return "M3ARRAY"_sym; }
inline const rt::Symbol& M4ARRAY() { return "M4ARRAY"_sym; }
// The numbering is not continuous: the list goes from M4ARRAY to M6ARRAY, so code must not build
// these names by counting.
inline const rt::Symbol& M6ARRAY() { return "M6ARRAY"_sym; }
inline const rt::Symbol& MAPPDCODEBROWSER() { return "MAPPDCODEBROWSER"_sym; }
inline const rt::Symbol& MAPPDCODEWINDOW() { return "MAPPDCODEWINDOW"_sym; }
inline const rt::Symbol& MAPPRODLIST() { return "MAPPRODLIST"_sym; }
inline const rt::Symbol& OMBRELIMPORTPURCHASEWIN() { return "OMBRELIMPORTPURCHASEWIN"_sym; }
inline const rt::Symbol& OMBRELWIN() { return "OMBRELWIN"_sym; }
// Made with an array of rows as its argument; given anything else it starts empty.
inline const rt::Symbol& ORDERSERVER() { return "ORDERSERVER"_sym; }
inline const rt::Symbol& PDLINKBROWSER() { return "PDLINKBROWSER"_sym; }
inline const rt::Symbol& PIIMPORT() { return "PIIMPORT"_sym; }
// Keeps sixteen columns of an offer, though its UPDATEDATA takes 23 values after the append flag.
inline const rt::Symbol& PRICESERVER() { return "PRICESERVER"_sym; }
// A separate class, not a variant of PRICESERVER: both derive directly from BARRAYSERVER. It has
// twenty columns, takes its own argument list and answers ISNEXTFETCH.
inline const rt::Symbol& PRICESERVER1() { return "PRICESERVER1"_sym; }
inline const rt::Symbol& RQUERYBROWSER() { return "RQUERYBROWSER"_sym; }
inline const rt::Symbol& RQUERYDTLWIN() { return "RQUERYDTLWIN"_sym; }
inline const rt::Symbol& RQUERYWINDOW() { return "RQUERYWINDOW"_sym; }
inline const rt::Symbol& SCMSTWIN() { return "SCMSTWIN"_sym; }
inline const rt::Symbol& SHOWVELMORAMASTER() { return "SHOWVELMORAMASTER"_sym; }
inline const rt::Symbol& T1ARRAY() { return "T1ARRAY"_sym; }
inline const rt::Symbol& T2ARRAY() { return "T2ARRAY"_sym; }
inline const rt::Symbol& T3ARRAY() { return "T3ARRAY"_sym; }
inline const rt::Symbol& TRANSFERTOHO() { return "TRANSFERTOHO"_sym; }
// Takes no rows when made; they come later, for example through UPDATEDATA with a true flag.
inline const rt::Symbol& UPCSERVER() { return "UPCSERVER"_sym; }
inline const rt::Symbol& UPDATECODE() { return "UPDATECODE"_sym; }
inline const rt::Symbol& UPDATECODEACLIST() { return "UPDATECODEACLIST"_sym; }
inline const rt::Symbol& UPDATECODETXLIST() { return "UPDATECODETXLIST"_sym; }
// Like UPDORDER, created by name with the shell window as its argument, then shown by sending
// SHOW.
inline const rt::Symbol& UPDCOMPWIN() { return "UPDCOMPWIN"_sym; }
inline const rt::Symbol& UPDORDER() { return "UPDORDER"_sym; }
inline const rt::Symbol& VELMORACONSOLE() { return "VELMORACONSOLE"_sym; }

}  // namespace names::exchange_windows::cls
