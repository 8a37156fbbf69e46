// Written by cmake/declared_classes.py from src/platform/ado: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_ado::cls {

inline const rt::Symbol& ADOCOMMAND() { return "ADOCOMMAND"_sym; }
inline const rt::Symbol& ADOCONNECTION() { return "ADOCONNECTION"_sym; }
inline const rt::Symbol& ADOPROPERTY() { return "ADOPROPERTY"_sym; }
inline const rt::Symbol& ADORECORDSET() { return "ADORECORDSET"_sym; }

}  // namespace names::platform_ado::cls
