// Written by cmake/declared_classes.py from src/tables/second-edition-stock: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::cls {

// Gives the names of the stock group's classes as symbols, so code can hand over a class by name
// without including the class's own header. Each function is inline, so several source files may
// include this one, and returns the symbol spelled like the function itself. smallstock.cpp passes
// three of them, C_SRTSTK, C_STOCK1 and C_FHHDR, to save_entry_numbers in its PRECHANGE methods. A
// misspelt function name stops the build, whereas a misspelt string literal would still compile.
inline const rt::Symbol& CHALLANDTLSERVER() { return "CHALLANDTLSERVER"_sym; }
inline const rt::Symbol& CHALLANHDRSERVER() { return "CHALLANHDRSERVER"_sym; }
inline const rt::Symbol& CSVDTL1DETAIL_SVDTL2() { return "CSVDTL1DETAIL_SVDTL2"_sym; }
inline const rt::Symbol& CSVHDRDETAIL_SVDTL1() { return "CSVHDRDETAIL_SVDTL1"_sym; }
inline const rt::Symbol& C_ADJHDR() { return "C_ADJHDR"_sym; }
inline const rt::Symbol& C_FHHDR() { return "C_FHHDR"_sym; }
inline const rt::Symbol& C_OPSTK() { return "C_OPSTK"_sym; }
inline const rt::Symbol& C_PKDTL() { return "C_PKDTL"_sym; }
inline const rt::Symbol& C_PKHDR() { return "C_PKHDR"_sym; }
inline const rt::Symbol& C_SPKDTL() { return "C_SPKDTL"_sym; }
inline const rt::Symbol& C_SPKHDR() { return "C_SPKHDR"_sym; }
inline const rt::Symbol& C_SRTSTK() { return "C_SRTSTK"_sym; }
inline const rt::Symbol& C_STOCK() { return "C_STOCK"_sym; }
inline const rt::Symbol& C_STOCK1() { return "C_STOCK1"_sym; }
inline const rt::Symbol& C_SVDTL1() { return "C_SVDTL1"_sym; }
inline const rt::Symbol& C_SVDTL2() { return "C_SVDTL2"_sym; }
inline const rt::Symbol& C_SVHDR() { return "C_SVHDR"_sym; }
inline const rt::Symbol& FHHDR_SUPMST() { return "FHHDR_SUPMST"_sym; }
inline const rt::Symbol& OPSTK_PDSUP() { return "OPSTK_PDSUP"_sym; }
inline const rt::Symbol& SPKHDR_CUMST() { return "SPKHDR_CUMST"_sym; }

}  // namespace names::tables_second_edition_stock::cls
