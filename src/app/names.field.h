// Written by cmake/declared_classes.py from src/app: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::field {

inline const rt::Symbol& STDATE() { return "STDATE"_sym; }
inline const rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
inline const rt::Symbol& STSR() { return "STSR"_sym; }

}  // namespace names::app::field
