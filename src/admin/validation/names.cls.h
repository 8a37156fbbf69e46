// Written by cmake/declared_classes.py from src/admin/validation: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::cls {

inline const rt::Symbol& CHALLANCHECKREPORT() { return "CHALLANCHECKREPORT"_sym; }
inline const rt::Symbol& CHKRECPTBYINV() { return "CHKRECPTBYINV"_sym; }

}  // namespace names::admin_validation::cls
