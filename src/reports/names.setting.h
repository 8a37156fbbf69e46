// Written by cmake/declared_classes.py from src/reports: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::setting {

inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }
inline const rt::Symbol& GENERICPRMPT() { return "GENERICPRMPT"_sym; }
inline const rt::Symbol& DTPRMPT() { return "DTPRMPT"_sym; }

}  // namespace names::reports::setting
