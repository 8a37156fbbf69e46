// Written by cmake/declared_classes.py from src/settings: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::field {

inline const rt::Symbol& TXRSTRATE() { return "TXRSTRATE"_sym; }
inline const rt::Symbol& TXMRPFLAG() { return "TXMRPFLAG"_sym; }
inline const rt::Symbol& VERID() { return "VERID"_sym; }
inline const rt::Symbol& VERPKFLAG() { return "VERPKFLAG"_sym; }
inline const rt::Symbol& PCCODE() { return "PCCODE"_sym; }

}  // namespace names::settings::field
