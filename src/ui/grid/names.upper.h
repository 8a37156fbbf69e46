// Written by cmake/declared_classes.py from src/ui/grid: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::upper {

inline const rt::Symbol& TBBROWSERPRINT() { return "TBBROWSERPRINT"_sym; }

}  // namespace names::ui_grid::upper
