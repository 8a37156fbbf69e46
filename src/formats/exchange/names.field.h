// Written by cmake/declared_classes.py from src/formats/exchange: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_exchange::field {

inline const rt::Symbol& FMTDESC() { return "FMTDESC"_sym; }
inline const rt::Symbol& FMTFILE() { return "FMTFILE"_sym; }
inline const rt::Symbol& FMTSR() { return "FMTSR"_sym; }
inline const rt::Symbol& FMTTYPE() { return "FMTTYPE"_sym; }

}  // namespace names::formats_exchange::field
