// Written by cmake/declared_classes.py from src/admin/company_setup: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::setting {

inline const rt::Symbol& CUST_SCH() { return "CUST_SCH"_sym; }
inline const rt::Symbol& SUP_SCH() { return "SUP_SCH"_sym; }
inline const rt::Symbol& PAT_SCH() { return "PAT_SCH"_sym; }
inline const rt::Symbol& CONTROLSTOCK() { return "CONTROLSTOCK"_sym; }
inline const rt::Symbol& TRNLOGSERIES() { return "TRNLOGSERIES"_sym; }
inline const rt::Symbol& BHSELECTION() { return "BHSELECTION"_sym; }

}  // namespace names::admin_company_setup::setting
