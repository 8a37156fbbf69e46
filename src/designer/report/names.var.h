// Written by cmake/declared_classes.py from src/designer/report: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_report::var {

inline const rt::Symbol& UCONST() { return "UCONST"_sym; }
inline const rt::Symbol& CPCOMPANY() { return "CPCOMPANY"_sym; }
inline const rt::Symbol& CCONST() { return "CCONST"_sym; }

}  // namespace names::designer_report::var
