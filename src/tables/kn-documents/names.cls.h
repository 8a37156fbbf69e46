// Written by cmake/declared_classes.py from src/tables/kn-documents: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::cls {

// Returns a reference and not a copy, so the symbol behind the literal must outlive the call.
// Being inline, the definition may appear in every source file that includes the header. A
// misspelt function name stops the build, which a misspelt literal would not.
inline const rt::Symbol& ADJHDR() { return "ADJHDR"_sym; }
inline const rt::Symbol& CASHDTL() { return "CASHDTL"_sym; }
inline const rt::Symbol& CMHDR() { return "CMHDR"_sym; }
inline const rt::Symbol& FORMDTL() { return "FORMDTL"_sym; }
inline const rt::Symbol& FORMHDR() { return "FORMHDR"_sym; }
inline const rt::Symbol& FRFMDTL() { return "FRFMDTL"_sym; }
inline const rt::Symbol& FRFMHDR() { return "FRFMHDR"_sym; }
inline const rt::Symbol& INVHDRSERVER() { return "INVHDRSERVER"_sym; }
// The underscore belongs to the name; the function and the symbol's text agree letter for letter,
// as in the other entries.
inline const rt::Symbol& ORDERFORMBROWSERDETAIL_FRFMHDR() { return "ORDERFORMBROWSERDETAIL_FRFMHDR"_sym; }
inline const rt::Symbol& ORDERFORMBROWSERDETAIL_POHDR() { return "ORDERFORMBROWSERDETAIL_POHDR"_sym; }
inline const rt::Symbol& ORDERFORMDETAIL_FRFMDTL() { return "ORDERFORMDETAIL_FRFMDTL"_sym; }
inline const rt::Symbol& ORDERFORMDETAIL_PORDER() { return "ORDERFORMDETAIL_PORDER"_sym; }
inline const rt::Symbol& PIHDR() { return "PIHDR"_sym; }
inline const rt::Symbol& PINVHDRSERVER() { return "PINVHDRSERVER"_sym; }
// The same symbol as the literal "PMINFO"_sym, which is enough for rt::create to make the object
// by name.
inline const rt::Symbol& PMINFO() { return "PMINFO"_sym; }
inline const rt::Symbol& POHDR() { return "POHDR"_sym; }
inline const rt::Symbol& PORDER() { return "PORDER"_sym; }
inline const rt::Symbol& PURMAS() { return "PURMAS"_sym; }
inline const rt::Symbol& RCDTL1() { return "RCDTL1"_sym; }
inline const rt::Symbol& RCDTL2() { return "RCDTL2"_sym; }
inline const rt::Symbol& RCHDR() { return "RCHDR"_sym; }
inline const rt::Symbol& REMIND() { return "REMIND"_sym; }
inline const rt::Symbol& REPODTL() { return "REPODTL"_sym; }
inline const rt::Symbol& REPOHDR() { return "REPOHDR"_sym; }
// Comes before SIHDR because the entries are sorted by character code, where digits precede
// letters.
inline const rt::Symbol& SI2HDR() { return "SI2HDR"_sym; }
inline const rt::Symbol& SIHDR() { return "SIHDR"_sym; }
inline const rt::Symbol& SMTDTL() { return "SMTDTL"_sym; }
inline const rt::Symbol& SMTHDR() { return "SMTHDR"_sym; }
inline const rt::Symbol& SPMAS() { return "SPMAS"_sym; }
inline const rt::Symbol& SPOSDTL() { return "SPOSDTL"_sym; }
inline const rt::Symbol& SVDTL1() { return "SVDTL1"_sym; }
inline const rt::Symbol& SVDTL2() { return "SVDTL2"_sym; }
inline const rt::Symbol& SVHDR() { return "SVHDR"_sym; }
inline const rt::Symbol& TIHDR() { return "TIHDR"_sym; }
inline const rt::Symbol& TOHDR() { return "TOHDR"_sym; }
inline const rt::Symbol& TTRAN() { return "TTRAN"_sym; }
// The enclosing namespace lets these functions share a name with a class declared elsewhere
// without a clash.
inline const rt::Symbol& VINVHDR() { return "VINVHDR"_sym; }

}  // namespace names::tables_kn_documents::cls
