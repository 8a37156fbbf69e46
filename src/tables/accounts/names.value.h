// Written by cmake/declared_classes.py from src/tables/accounts: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_accounts::value {

inline const rt::Symbol& MD_CD() { return "MD_CD"_sym; }
inline const rt::Symbol& CU_RT() { return "CU_RT"_sym; }
inline const rt::Symbol& MS_CU() { return "MS_CU"_sym; }
inline const rt::Symbol& SI_ST() { return "SI_ST"_sym; }
inline const rt::Symbol& S2_ST() { return "S2_ST"_sym; }
inline const rt::Symbol& TO_ST() { return "TO_ST"_sym; }
inline const rt::Symbol& CM_ST() { return "CM_ST"_sym; }
inline const rt::Symbol& LD_ST() { return "LD_ST"_sym; }
inline const rt::Symbol& CH_ST() { return "CH_ST"_sym; }
inline const rt::Symbol& GL_AC() { return "GL_AC"_sym; }
inline const rt::Symbol& SU_AC() { return "SU_AC"_sym; }
inline const rt::Symbol& RCH_AC() { return "RCH_AC"_sym; }
inline const rt::Symbol& PT_AC() { return "PT_AC"_sym; }

}  // namespace names::tables_accounts::value
