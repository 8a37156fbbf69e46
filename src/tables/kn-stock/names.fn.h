// Written by cmake/declared_classes.py from src/tables/kn-stock: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::fn {

inline const rt::Symbol& CALCCDAMT() { return "CALCCDAMT"_sym; }
inline const rt::Symbol& DECCDQTY() { return "DECCDQTY"_sym; }
inline const rt::Symbol& GETCDOPT() { return "GETCDOPT"_sym; }
inline const rt::Symbol& UPDSTKLOCWISE() { return "UPDSTKLOCWISE"_sym; }
inline const rt::Symbol& GETCDSR() { return "GETCDSR"_sym; }
inline const rt::Symbol& CALCCDRECAMT() { return "CALCCDRECAMT"_sym; }
inline const rt::Symbol& STKLOCBALVALID() { return "STKLOCBALVALID"_sym; }

}  // namespace names::tables_kn_stock::fn
