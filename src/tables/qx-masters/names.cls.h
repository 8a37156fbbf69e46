// Written by cmake/declared_classes.py from src/tables/qx-masters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_qx_masters::cls {

// Each accessor returns a reference to a symbol, so code that names a class through it gets a
// compile error for a misspelling, where a plain string would fail only at run time. Being inline,
// the definitions may be included in many source files without clashing at link time.
inline const rt::Symbol& CARDMAS() { return "CARDMAS"_sym; }
inline const rt::Symbol& CPDSCHMAS() { return "CPDSCHMAS"_sym; }
// The list is in byte order, where the underscore sorts after the capital letters and digits
// before them. That is why C_BATCH follows CPDSCHMAS, and C_PD1MST comes before C_PDDTL.
inline const rt::Symbol& C_BATCH() { return "C_BATCH"_sym; }
inline const rt::Symbol& C_CATDTL() { return "C_CATDTL"_sym; }
inline const rt::Symbol& C_CATHDR() { return "C_CATHDR"_sym; }
inline const rt::Symbol& C_CSCHMS() { return "C_CSCHMS"_sym; }
inline const rt::Symbol& C_CUMST() { return "C_CUMST"_sym; }
inline const rt::Symbol& C_DICMST() { return "C_DICMST"_sym; }
inline const rt::Symbol& C_DISMST() { return "C_DISMST"_sym; }
inline const rt::Symbol& C_DOCTOR() { return "C_DOCTOR"_sym; }
inline const rt::Symbol& C_GENMST() { return "C_GENMST"_sym; }
inline const rt::Symbol& C_GROUP() { return "C_GROUP"_sym; }
inline const rt::Symbol& C_LOC() { return "C_LOC"_sym; }
// This function has the same name as the table class ::C_NOTE, and only the namespace keeps them
// apart. A using-directive for this namespace would make the bare name ambiguous, so callers such
// as note.cpp qualify it in full.
inline const rt::Symbol& C_NOTE() { return "C_NOTE"_sym; }
inline const rt::Symbol& C_PATCAT() { return "C_PATCAT"_sym; }
inline const rt::Symbol& C_PATMST() { return "C_PATMST"_sym; }
inline const rt::Symbol& C_PATREM() { return "C_PATREM"_sym; }
inline const rt::Symbol& C_PD1MST() { return "C_PD1MST"_sym; }
inline const rt::Symbol& C_PDDTL() { return "C_PDDTL"_sym; }
inline const rt::Symbol& C_SCHMST() { return "C_SCHMST"_sym; }
inline const rt::Symbol& C_SPMAS() { return "C_SPMAS"_sym; }
inline const rt::Symbol& C_SUPMST() { return "C_SUPMST"_sym; }
inline const rt::Symbol& C_TAXMST() { return "C_TAXMST"_sym; }
inline const rt::Symbol& C_TXVAT() { return "C_TXVAT"_sym; }
inline const rt::Symbol& C_VAT() { return "C_VAT"_sym; }
inline const rt::Symbol& DICMST_GPCU() { return "DICMST_GPCU"_sym; }
inline const rt::Symbol& DISMST_GPSUP() { return "DISMST_GPSUP"_sym; }
inline const rt::Symbol& FILEMAP() { return "FILEMAP"_sym; }
inline const rt::Symbol& PANMST() { return "PANMST"_sym; }
inline const rt::Symbol& PARTYMAST() { return "PARTYMAST"_sym; }
inline const rt::Symbol& PATMST_ACCOUNT() { return "PATMST_ACCOUNT"_sym; }
inline const rt::Symbol& PDCSCHMAS() { return "PDCSCHMAS"_sym; }
inline const rt::Symbol& PRESCRIPTIONDETAIL_CATDTL() { return "PRESCRIPTIONDETAIL_CATDTL"_sym; }
inline const rt::Symbol& PRODCONV() { return "PRODCONV"_sym; }
inline const rt::Symbol& PRODREL() { return "PRODREL"_sym; }
inline const rt::Symbol& REODATA() { return "REODATA"_sym; }
inline const rt::Symbol& SIHDR_PAT() { return "SIHDR_PAT"_sym; }

}  // namespace names::tables_qx_masters::cls
