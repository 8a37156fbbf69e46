// Written by cmake/declared_classes.py from src/designer/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows::control {

inline const rt::Symbol& MBROWSER() { return "MBROWSER"_sym; }

}  // namespace names::designer_windows::control
