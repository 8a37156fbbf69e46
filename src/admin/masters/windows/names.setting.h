// Written by cmake/declared_classes.py from src/admin/masters/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::setting {

inline const rt::Symbol& POSTAC_SCH() { return "POSTAC_SCH"_sym; }
inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }

}  // namespace names::admin_masters_windows::setting
