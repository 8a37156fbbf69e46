// Written by cmake/declared_classes.py from src/tables: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables::setting {

inline const rt::Symbol& PACKAGE() { return "PACKAGE"_sym; }

}  // namespace names::tables::setting
