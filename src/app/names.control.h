// Written by cmake/declared_classes.py from src/app: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::control {

inline const rt::Symbol& ODCMTEXT() { return "ODCMTEXT"_sym; }
inline const rt::Symbol& MCOMPANYNAME() { return "MCOMPANYNAME"_sym; }

}  // namespace names::app::control
