// Written by cmake/declared_classes.py from src/tables/kn-masters: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_masters::fn {

inline const rt::Symbol& GETRATES() { return "GETRATES"_sym; }
inline const rt::Symbol& GETCDPRICE() { return "GETCDPRICE"_sym; }

}  // namespace names::tables_kn_masters::fn
