// Written by cmake/declared_classes.py from src/reports/windows/kn: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows_kn::cls {

inline const rt::Symbol& LISTOPTION() { return "LISTOPTION"_sym; }
inline const rt::Symbol& REPORTPARAWIN() { return "REPORTPARAWIN"_sym; }

}  // namespace names::reports_windows_kn::cls
