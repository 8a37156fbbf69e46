// Written by cmake/declared_classes.py from src/util: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::upper {

inline const rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
inline const rt::Symbol& URFILESERVER() { return "URFILESERVER"_sym; }

}  // namespace names::util::upper
