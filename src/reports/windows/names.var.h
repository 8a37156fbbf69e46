// Written by cmake/declared_classes.py from src/reports/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::var {

inline const rt::Symbol& DELIVERY() { return "DELIVERY"_sym; }
inline const rt::Symbol& DELIVERED() { return "DELIVERED"_sym; }

}  // namespace names::reports_windows::var
