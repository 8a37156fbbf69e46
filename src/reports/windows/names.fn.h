// Written by cmake/declared_classes.py from src/reports/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::fn {

inline const rt::Symbol& EXCELCOLUMN() { return "EXCELCOLUMN"_sym; }
inline const rt::Symbol& EMAILFILE() { return "EMAILFILE"_sym; }
inline const rt::Symbol& RADTODEG() { return "RADTODEG"_sym; }

}  // namespace names::reports_windows::fn
