// Written by cmake/declared_classes.py from src/tables/common: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_common::fn {

inline const rt::Symbol& GETABTTAXABLE() { return "GETABTTAXABLE"_sym; }
inline const rt::Symbol& GETMRPTAXABLE() { return "GETMRPTAXABLE"_sym; }
inline const rt::Symbol& GETPROMOAMT() { return "GETPROMOAMT"_sym; }
inline const rt::Symbol& LASTBATCHINFONEW() { return "LASTBATCHINFONEW"_sym; }
inline const rt::Symbol& GETLASTSUPPLIER() { return "GETLASTSUPPLIER"_sym; }

}  // namespace names::tables_common::fn
