// Written by cmake/declared_classes.py from src/admin: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::cls {

inline const rt::Symbol& COMPANY() { return "COMPANY"_sym; }
inline const rt::Symbol& CURPCOMPANYCLASS() { return "CURPCOMPANYCLASS"_sym; }
inline const rt::Symbol& GLBMSG() { return "GLBMSG"_sym; }
inline const rt::Symbol& LOGDTL() { return "LOGDTL"_sym; }
inline const rt::Symbol& LOGHIS() { return "LOGHIS"_sym; }
inline const rt::Symbol& PCOMPANY() { return "PCOMPANY"_sym; }
inline const rt::Symbol& PROBACT() { return "PROBACT"_sym; }
inline const rt::Symbol& PROBMAS() { return "PROBMAS"_sym; }
inline const rt::Symbol& URFILE() { return "URFILE"_sym; }
inline const rt::Symbol& URFILESERVER() { return "URFILESERVER"_sym; }
inline const rt::Symbol& URMENU() { return "URMENU"_sym; }
inline const rt::Symbol& URMENUSERVER() { return "URMENUSERVER"_sym; }
inline const rt::Symbol& USER() { return "USER"_sym; }
inline const rt::Symbol& USERSERVER() { return "USERSERVER"_sym; }

}  // namespace names::admin::cls
