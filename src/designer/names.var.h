// Written by cmake/declared_classes.py from src/designer: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer::var {

inline const rt::Symbol& GLCONST() { return "GLCONST"_sym; }

}  // namespace names::designer::var
