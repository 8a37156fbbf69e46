// Written by cmake/declared_classes.py from src/ui/core: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::field {

inline const rt::Symbol& TRNIDDESC() { return "TRNIDDESC"_sym; }
inline const rt::Symbol& USERIDDESC() { return "USERIDDESC"_sym; }

}  // namespace names::ui_core::field
