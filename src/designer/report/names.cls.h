// Written by cmake/declared_classes.py from src/designer/report: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_report::cls {

inline const rt::Symbol& MYCOMPILER() { return "MYCOMPILER"_sym; }
inline const rt::Symbol& REPDTL() { return "REPDTL"_sym; }
inline const rt::Symbol& REPFILES() { return "REPFILES"_sym; }
inline const rt::Symbol& REPMAST() { return "REPMAST"_sym; }
inline const rt::Symbol& REPNOTE() { return "REPNOTE"_sym; }
inline const rt::Symbol& REPPARAM() { return "REPPARAM"_sym; }
inline const rt::Symbol& REP_BROWSEREPORT() { return "REP_BROWSEREPORT"_sym; }
inline const rt::Symbol& REP_REPORT() { return "REP_REPORT"_sym; }
inline const rt::Symbol& TEXTSERVER() { return "TEXTSERVER"_sym; }

}  // namespace names::designer_report::cls
