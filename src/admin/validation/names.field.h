// Written by cmake/declared_classes.py from src/admin/validation: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::field {

inline const rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
inline const rt::Symbol& RATE() { return "RATE"_sym; }
inline const rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }

}  // namespace names::admin_validation::field
