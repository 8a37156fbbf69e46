// Written by cmake/declared_classes.py from src/designer/windows: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows::field {

inline const rt::Symbol& FILELEVEL() { return "FILELEVEL"_sym; }

}  // namespace names::designer_windows::field
