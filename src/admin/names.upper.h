// Written by cmake/declared_classes.py from src/admin: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::upper {

inline const rt::Symbol& STOCK() { return "STOCK"_sym; }
inline const rt::Symbol& CMHDR() { return "CMHDR"_sym; }
inline const rt::Symbol& SIHDR() { return "SIHDR"_sym; }
inline const rt::Symbol& SI2HDR() { return "SI2HDR"_sym; }
inline const rt::Symbol& PIHDR() { return "PIHDR"_sym; }
inline const rt::Symbol& C_STOCK() { return "C_STOCK"_sym; }
inline const rt::Symbol& C_INVHDR() { return "C_INVHDR"_sym; }
inline const rt::Symbol& C_PIHDR() { return "C_PIHDR"_sym; }
inline const rt::Symbol& VERINFO() { return "VERINFO"_sym; }

}  // namespace names::admin::upper
