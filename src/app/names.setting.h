// Written by cmake/declared_classes.py from src/app: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::setting {

inline const rt::Symbol& MENUITEMS() { return "MENUITEMS"_sym; }

}  // namespace names::app::setting
