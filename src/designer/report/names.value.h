// Written by cmake/declared_classes.py from src/designer/report: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_report::value {

inline const rt::Symbol& REPABANDON() { return "REPABANDON"_sym; }

}  // namespace names::designer_report::value
