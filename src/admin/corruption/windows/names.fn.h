// Written by cmake/declared_classes.py from src/admin/corruption/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption_windows::fn {

inline const rt::Symbol& FILELIST() { return "FILELIST"_sym; }

}  // namespace names::admin_corruption_windows::fn
