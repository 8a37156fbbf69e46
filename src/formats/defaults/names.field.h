// Written by cmake/declared_classes.py from src/formats/defaults: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_defaults::field {

inline const rt::Symbol& INVTYPE() { return "INVTYPE"_sym; }
inline const rt::Symbol& VARIANT() { return "VARIANT"_sym; }

}  // namespace names::formats_defaults::field
