// Written by cmake/declared_classes.py from src/tables/kn-stock: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::var {

inline const rt::Symbol& MAMT() { return "MAMT"_sym; }
inline const rt::Symbol& MRPTOMRPFLAG() { return "MRPTOMRPFLAG"_sym; }
inline const rt::Symbol& REPLFLAG() { return "REPLFLAG"_sym; }

}  // namespace names::tables_kn_stock::var
