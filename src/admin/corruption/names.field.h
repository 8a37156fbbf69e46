// Written by cmake/declared_classes.py from src/admin/corruption: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::field {

inline const rt::Symbol& SELECTED() { return "SELECTED"_sym; }
inline const rt::Symbol& RECORD() { return "RECORD"_sym; }

}  // namespace names::admin_corruption::field
