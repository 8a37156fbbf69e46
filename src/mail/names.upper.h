// Written by cmake/declared_classes.py from src/mail: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::upper {

inline const rt::Symbol& RMDMOS() { return "RMDMOS"_sym; }
inline const rt::Symbol& CUAGREP() { return "CUAGREP"_sym; }
inline const rt::Symbol& SALESTKST() { return "SALESTKST"_sym; }
inline const rt::Symbol& PRODSALE() { return "PRODSALE"_sym; }

}  // namespace names::mail::upper
