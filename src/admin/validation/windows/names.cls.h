// Written by cmake/declared_classes.py from src/admin/validation/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation_windows::cls {

inline const rt::Symbol& BALANCEVALIDATION() { return "BALANCEVALIDATION"_sym; }
inline const rt::Symbol& BALANCEVALIDWINDOW() { return "BALANCEVALIDWINDOW"_sym; }
inline const rt::Symbol& CHLNSTCHECK() { return "CHLNSTCHECK"_sym; }

}  // namespace names::admin_validation_windows::cls
