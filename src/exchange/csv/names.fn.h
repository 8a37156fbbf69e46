// Written by cmake/declared_classes.py from src/exchange/csv: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_csv::fn {

inline const rt::Symbol& GETMRWLINFO() { return "GETMRWLINFO"_sym; }
inline const rt::Symbol& GETFORMATID() { return "GETFORMATID"_sym; }
inline const rt::Symbol& READHEADER() { return "READHEADER"_sym; }
inline const rt::Symbol& READFROMEXCEL() { return "READFROMEXCEL"_sym; }
inline const rt::Symbol& GENMENUID() { return "GENMENUID"_sym; }

}  // namespace names::exchange_csv::fn
