// Written by cmake/declared_classes.py from src/formats/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_windows::var {

inline const rt::Symbol& MPATH() { return "MPATH"_sym; }

}  // namespace names::formats_windows::var
