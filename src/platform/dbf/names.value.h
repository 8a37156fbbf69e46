// Written by cmake/declared_classes.py from src/platform/dbf: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_dbf::value {

inline const rt::Symbol& ERROR_() { return "ERROR"_sym; }

}  // namespace names::platform_dbf::value
