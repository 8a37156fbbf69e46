// Written by cmake/declared_classes.py from src/reports: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::control {

inline const rt::Symbol& ZZPRINTOPT() { return "ZZPRINTOPT"_sym; }
inline const rt::Symbol& SELECTEDPD() { return "SELECTEDPD"_sym; }
inline const rt::Symbol& ZZONSCREEN() { return "ZZONSCREEN"_sym; }
inline const rt::Symbol& ZZONPRINTER() { return "ZZONPRINTER"_sym; }
inline const rt::Symbol& ZZONFILE() { return "ZZONFILE"_sym; }
inline const rt::Symbol& ZZONGRID() { return "ZZONGRID"_sym; }
inline const rt::Symbol& ZZDATEFROM() { return "ZZDATEFROM"_sym; }
inline const rt::Symbol& ZZDATEUPTO() { return "ZZDATEUPTO"_sym; }
inline const rt::Symbol& ZZDATERANGE() { return "ZZDATERANGE"_sym; }

}  // namespace names::reports::control
