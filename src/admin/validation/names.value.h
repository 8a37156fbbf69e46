// Written by cmake/declared_classes.py from src/admin/validation: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::value {

inline const rt::Symbol& REMARK() { return "REMARK"_sym; }

}  // namespace names::admin_validation::value
