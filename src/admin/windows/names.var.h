// Written by cmake/declared_classes.py from src/admin/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::var {

inline const rt::Symbol& NEWPASSWORD() { return "NEWPASSWORD"_sym; }

}  // namespace names::admin_windows::var
