// Written by cmake/declared_classes.py from src/settings: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::upper {

inline const rt::Symbol& PCOMPANY() { return "PCOMPANY"_sym; }
inline const rt::Symbol& VERINFO() { return "VERINFO"_sym; }

}  // namespace names::settings::upper
