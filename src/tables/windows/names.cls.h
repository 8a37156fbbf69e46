// Written by cmake/declared_classes.py from src/tables/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_windows::cls {

inline const rt::Symbol& TBCEXPIRYSLE() { return "TBCEXPIRYSLE"_sym; }
inline const rt::Symbol& TBDATESLEYY() { return "TBDATESLEYY"_sym; }
inline const rt::Symbol& TBEXPIRYSLE() { return "TBEXPIRYSLE"_sym; }
inline const rt::Symbol& TBMFGSLE() { return "TBMFGSLE"_sym; }

}  // namespace names::tables_windows::cls
