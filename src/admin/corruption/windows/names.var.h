// Written by cmake/declared_classes.py from src/admin/corruption/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption_windows::var {

inline const rt::Symbol& OINVHDRBROWSER() { return "OINVHDRBROWSER"_sym; }

}  // namespace names::admin_corruption_windows::var
