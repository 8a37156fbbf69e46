// Written by cmake/declared_classes.py from src/ui/core: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::setting {

inline const rt::Symbol& IDATE() { return "IDATE"_sym; }

}  // namespace names::ui_core::setting
