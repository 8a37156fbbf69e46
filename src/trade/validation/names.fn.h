// Written by cmake/declared_classes.py from src/trade/validation: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_validation::fn {

inline const rt::Symbol& VALIDATEBALANCES() { return "VALIDATEBALANCES"_sym; }
inline const rt::Symbol& CHECKBHNO() { return "CHECKBHNO"_sym; }
inline const rt::Symbol& CHECKDUPLICATEBH() { return "CHECKDUPLICATEBH"_sym; }
inline const rt::Symbol& UPDCHLNNO() { return "UPDCHLNNO"_sym; }
inline const rt::Symbol& UPDSTK() { return "UPDSTK"_sym; }
inline const rt::Symbol& ADDUPDSTKPACK() { return "ADDUPDSTKPACK"_sym; }
inline const rt::Symbol& APPENDINPACKING() { return "APPENDINPACKING"_sym; }
inline const rt::Symbol& RECHKPACKING() { return "RECHKPACKING"_sym; }

}  // namespace names::trade_validation::fn
