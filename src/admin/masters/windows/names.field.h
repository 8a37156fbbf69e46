// Written by cmake/declared_classes.py from src/admin/masters/windows: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::field {

inline const rt::Symbol& DISCRATE() { return "DISCRATE"_sym; }
inline const rt::Symbol& NEWDISC() { return "NEWDISC"_sym; }
inline const rt::Symbol& PART() { return "PART"_sym; }

}  // namespace names::admin_masters_windows::field
