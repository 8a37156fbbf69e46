// Written by cmake/declared_classes.py from src/formats/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_windows::control {

inline const rt::Symbol& MDOSFORMAT() { return "MDOSFORMAT"_sym; }
inline const rt::Symbol& MWINFORMAT() { return "MWINFORMAT"_sym; }

}  // namespace names::formats_windows::control
