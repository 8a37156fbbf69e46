// Written by cmake/declared_classes.py from src/admin/masters/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::upper {

inline const rt::Symbol& BALVALID() { return "BALVALID"_sym; }

}  // namespace names::admin_masters_windows::upper
