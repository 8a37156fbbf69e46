// Written by cmake/declared_classes.py from src/reports/pages: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_pages::fn {

inline const rt::Symbol& SHOWERROR() { return "SHOWERROR"_sym; }

}  // namespace names::reports_pages::fn
