// Written by cmake/declared_classes.py from src/ui/core: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::fn {

inline const rt::Symbol& OPENKNBROWSER() { return "OPENKNBROWSER"_sym; }
inline const rt::Symbol& OPENQXBROWSER() { return "OPENQXBROWSER"_sym; }

}  // namespace names::ui_core::fn
