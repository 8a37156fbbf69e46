// Written by cmake/declared_classes.py from src/settings/pages: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::upper {

inline const rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
inline const rt::Symbol& C_DOCTOR() { return "C_DOCTOR"_sym; }
inline const rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
inline const rt::Symbol& LINK() { return "LINK"_sym; }
inline const rt::Symbol& QUERYDTL() { return "QUERYDTL"_sym; }
inline const rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
inline const rt::Symbol& STOCK() { return "STOCK"_sym; }
inline const rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
inline const rt::Symbol& QUERYHDR() { return "QUERYHDR"_sym; }
inline const rt::Symbol& SPMAS() { return "SPMAS"_sym; }
inline const rt::Symbol& C_SIHDR() { return "C_SIHDR"_sym; }
inline const rt::Symbol& C_SRHDR() { return "C_SRHDR"_sym; }
inline const rt::Symbol& C_RCHDR() { return "C_RCHDR"_sym; }
inline const rt::Symbol& C_INVHDR() { return "C_INVHDR"_sym; }
inline const rt::Symbol& C_SPKHDR() { return "C_SPKHDR"_sym; }
inline const rt::Symbol& C_RETHDR() { return "C_RETHDR"_sym; }
inline const rt::Symbol& C_PIHDR() { return "C_PIHDR"_sym; }
inline const rt::Symbol& C_PKHDR() { return "C_PKHDR"_sym; }
inline const rt::Symbol& C_CNHDR() { return "C_CNHDR"_sym; }
inline const rt::Symbol& C_ADJHDR() { return "C_ADJHDR"_sym; }
inline const rt::Symbol& C_FHHDR() { return "C_FHHDR"_sym; }
inline const rt::Symbol& VHEADER() { return "VHEADER"_sym; }

}  // namespace names::settings_pages::upper
