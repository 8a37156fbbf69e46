// Written by cmake/declared_classes.py from src/ui/framework: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::field {

inline const rt::Symbol& URNAME() { return "URNAME"_sym; }
inline const rt::Symbol& URMENUHIDE() { return "URMENUHIDE"_sym; }

}  // namespace names::ui_framework::field
