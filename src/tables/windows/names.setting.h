// Written by cmake/declared_classes.py from src/tables/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_windows::setting {

inline const rt::Symbol& EXPDATEFORMAT() { return "EXPDATEFORMAT"_sym; }

}  // namespace names::tables_windows::setting
