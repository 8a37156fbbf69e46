// Written by cmake/declared_classes.py from src/admin/corruption: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::field {

inline const rt::Symbol& SIFREIGHT() { return "SIFREIGHT"_sym; }
inline const rt::Symbol& SIOCTROI() { return "SIOCTROI"_sym; }

}  // namespace names::admin_corruption::field
