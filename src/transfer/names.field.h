// Written by cmake/declared_classes.py from src/transfer: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer::field {

inline const rt::Symbol& SIORDERNO() { return "SIORDERNO"_sym; }
inline const rt::Symbol& SIORDATE() { return "SIORDATE"_sym; }

}  // namespace names::transfer::field
