// Written by cmake/declared_classes.py from src/util: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::field {

inline const rt::Symbol& ACNAME() { return "ACNAME"_sym; }
inline const rt::Symbol& VALUE() { return "VALUE"_sym; }

}  // namespace names::util::field
