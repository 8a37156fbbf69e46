// Written by cmake/declared_classes.py from src/transfer: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer::var {

inline const rt::Symbol& GLSALETRANSFER() { return "GLSALETRANSFER"_sym; }
inline const rt::Symbol& GLPURCHASETRANSFER() { return "GLPURCHASETRANSFER"_sym; }

}  // namespace names::transfer::var
