// Written by cmake/declared_classes.py from src/core: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::upper {

inline const rt::Symbol& COMPANY() { return "COMPANY"_sym; }

}  // namespace names::core::upper
