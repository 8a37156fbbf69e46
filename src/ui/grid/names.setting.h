// Written by cmake/declared_classes.py from src/ui/grid: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::setting {

inline const rt::Symbol& HLGHTTEXT() { return "HLGHTTEXT"_sym; }

}  // namespace names::ui_grid::setting
