// Written by cmake/declared_classes.py from src/admin/masters/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::control {

inline const rt::Symbol& MCMBUPDATE1() { return "MCMBUPDATE1"_sym; }
inline const rt::Symbol& MPROGRESS2() { return "MPROGRESS2"_sym; }

}  // namespace names::admin_masters_windows::control
