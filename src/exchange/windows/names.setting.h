// Written by cmake/declared_classes.py from src/exchange/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::setting {

inline const rt::Symbol& TROPRMPT() { return "TROPRMPT"_sym; }
inline const rt::Symbol& TROPRMPTEXP() { return "TROPRMPTEXP"_sym; }
inline const rt::Symbol& PAT_SCH() { return "PAT_SCH"_sym; }

}  // namespace names::exchange_windows::setting
