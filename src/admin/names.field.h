// Written by cmake/declared_classes.py from src/admin: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::field {

inline const rt::Symbol& ACISNO() { return "ACISNO"_sym; }
inline const rt::Symbol& VERPKFLAG() { return "VERPKFLAG"_sym; }

}  // namespace names::admin::field
