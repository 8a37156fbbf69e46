// Written by cmake/declared_classes.py from src/tables/kn-masters: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_masters::setting {

inline const rt::Symbol& DISCBASIS() { return "DISCBASIS"_sym; }
inline const rt::Symbol& WILDBHNO() { return "WILDBHNO"_sym; }

}  // namespace names::tables_kn_masters::setting
