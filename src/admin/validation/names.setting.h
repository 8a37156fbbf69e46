// Written by cmake/declared_classes.py from src/admin/validation: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::setting {

inline const rt::Symbol& FLAGG() { return "FLAGG"_sym; }

}  // namespace names::admin_validation::setting
