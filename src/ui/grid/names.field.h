// Written by cmake/declared_classes.py from src/ui/grid: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::field {

inline const rt::Symbol& NRECNO() { return "NRECNO"_sym; }
inline const rt::Symbol& REC_OF_DS() { return "REC_OF_DS"_sym; }

}  // namespace names::ui_grid::field
