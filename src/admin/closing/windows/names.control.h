// Written by cmake/declared_classes.py from src/admin/closing/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing_windows::control {

inline const rt::Symbol& MPROGRESS1() { return "MPROGRESS1"_sym; }
inline const rt::Symbol& MPROGRESS2() { return "MPROGRESS2"_sym; }
inline const rt::Symbol& LUPDATEBALANCES() { return "LUPDATEBALANCES"_sym; }

}  // namespace names::admin_closing_windows::control
