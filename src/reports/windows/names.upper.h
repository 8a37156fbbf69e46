// Written by cmake/declared_classes.py from src/reports/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::upper {

inline const rt::Symbol& EMAILWINDOW() { return "EMAILWINDOW"_sym; }

}  // namespace names::reports_windows::upper
