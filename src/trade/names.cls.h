// Written by cmake/declared_classes.py from src/trade: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::cls {

inline const rt::Symbol& CDAMTINFO() { return "CDAMTINFO"_sym; }
inline const rt::Symbol& KNTAXSYSITEM() { return "KNTAXSYSITEM"_sym; }
inline const rt::Symbol& KNTAXSYSTEM() { return "KNTAXSYSTEM"_sym; }
inline const rt::Symbol& PITAXSYSITEM() { return "PITAXSYSITEM"_sym; }
inline const rt::Symbol& PITAXSYSTEM() { return "PITAXSYSTEM"_sym; }
inline const rt::Symbol& SITAXSYSITEM() { return "SITAXSYSITEM"_sym; }
inline const rt::Symbol& SITAXSYSTEM() { return "SITAXSYSTEM"_sym; }
inline const rt::Symbol& TAXSYSITEM() { return "TAXSYSITEM"_sym; }
inline const rt::Symbol& TAXSYSTEM() { return "TAXSYSTEM"_sym; }
inline const rt::Symbol& VATDTLARRAY() { return "VATDTLARRAY"_sym; }
inline const rt::Symbol& VATHDRARRAY() { return "VATHDRARRAY"_sym; }

}  // namespace names::trade::cls
