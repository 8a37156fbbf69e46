// Written by cmake/declared_classes.py from src/ui/lookups: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::control {

inline const rt::Symbol& ODCMBHNO() { return "ODCMBHNO"_sym; }

}  // namespace names::ui_lookups::control
