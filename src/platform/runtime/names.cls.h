// Written by cmake/declared_classes.py from src/platform/runtime: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_runtime::cls {

inline const rt::Symbol& OBJECT() { return "OBJECT"_sym; }

}  // namespace names::platform_runtime::cls
