// Written by cmake/declared_classes.py from src/reports: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::setting {

inline const rt::Symbol& REPSCISNO() { return "REPSCISNO"_sym; }
inline const rt::Symbol& CUARRAY() { return "CUARRAY"_sym; }
inline const rt::Symbol& CURNGARRAY() { return "CURNGARRAY"_sym; }
inline const rt::Symbol& REPSSCISNO() { return "REPSSCISNO"_sym; }
inline const rt::Symbol& SUARRAY() { return "SUARRAY"_sym; }
inline const rt::Symbol& SURNGARRAY() { return "SURNGARRAY"_sym; }
inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }
inline const rt::Symbol& GENERICPRMPT() { return "GENERICPRMPT"_sym; }
inline const rt::Symbol& DTPRMPT() { return "DTPRMPT"_sym; }

}  // namespace names::reports::setting
