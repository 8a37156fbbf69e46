// Written by cmake/declared_classes.py from src/admin/dbutil/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::control {

inline const rt::Symbol& SCOPECONDITION() { return "SCOPECONDITION"_sym; }

}  // namespace names::admin_dbutil_windows::control
