// Written by cmake/declared_classes.py from src/settings/pages: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::upper {

inline const rt::Symbol& C_DOCTOR() { return "C_DOCTOR"_sym; }
inline const rt::Symbol& LINK() { return "LINK"_sym; }
inline const rt::Symbol& QUERYDTL() { return "QUERYDTL"_sym; }
inline const rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
inline const rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
inline const rt::Symbol& BATCH() { return "BATCH"_sym; }
inline const rt::Symbol& LOCATION() { return "LOCATION"_sym; }
inline const rt::Symbol& QUERYHDR() { return "QUERYHDR"_sym; }
inline const rt::Symbol& SERIES() { return "SERIES"_sym; }
inline const rt::Symbol& SPMAS() { return "SPMAS"_sym; }
inline const rt::Symbol& STKLOC() { return "STKLOC"_sym; }

}  // namespace names::settings_pages::upper
