// Written by cmake/declared_classes.py from src/admin/corruption: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::setting {

inline const rt::Symbol& PACKINGOCTROI() { return "PACKINGOCTROI"_sym; }
inline const rt::Symbol& APPLYCASHDISCON() { return "APPLYCASHDISCON"_sym; }

}  // namespace names::admin_corruption::setting
