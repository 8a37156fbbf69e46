// Written by cmake/declared_classes.py from src/designer/report: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_report::var {

inline const rt::Symbol& UCONST() { return "UCONST"_sym; }
inline const rt::Symbol& CPCOMPANY() { return "CPCOMPANY"_sym; }
inline const rt::Symbol& CCONST() { return "CCONST"_sym; }
inline const rt::Symbol& _COMP_UL() { return "_COMP_UL"_sym; }
inline const rt::Symbol& _ELITE() { return "_ELITE"_sym; }
inline const rt::Symbol& _ELITE_UL() { return "_ELITE_UL"_sym; }
inline const rt::Symbol& _ELITE_COMP() { return "_ELITE_COMP"_sym; }
inline const rt::Symbol& _ELITE_COMP_UL() { return "_ELITE_COMP_UL"_sym; }
inline const rt::Symbol& _EMPH() { return "_EMPH"_sym; }
inline const rt::Symbol& _EMPH_DS() { return "_EMPH_DS"_sym; }
inline const rt::Symbol& _EXP_COMP() { return "_EXP_COMP"_sym; }
inline const rt::Symbol& _EXP_COMP_UL() { return "_EXP_COMP_UL"_sym; }
inline const rt::Symbol& _EXP_UL() { return "_EXP_UL"_sym; }
inline const rt::Symbol& _EXPLARGE() { return "_EXPLARGE"_sym; }
inline const rt::Symbol& _EXPLARGE_UL() { return "_EXPLARGE_UL"_sym; }
inline const rt::Symbol& _NORMAL() { return "_NORMAL"_sym; }
inline const rt::Symbol& _NORMAL_UL() { return "_NORMAL_UL"_sym; }
inline const rt::Symbol& _DS() { return "_DS"_sym; }
inline const rt::Symbol& _UL() { return "_UL"_sym; }
inline const rt::Symbol& _EMPH_UL() { return "_EMPH_UL"_sym; }
inline const rt::Symbol& _EMPH_DS_UL() { return "_EMPH_DS_UL"_sym; }

}  // namespace names::designer_report::var
