// Written by cmake/declared_classes.py from src/admin/closing/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing_windows::setting {

inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }
inline const rt::Symbol& CONTROLSTOCK() { return "CONTROLSTOCK"_sym; }

}  // namespace names::admin_closing_windows::setting
