// Written by cmake/declared_classes.py from src/ui/window: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_window::cls {

inline const rt::Symbol& FILTERARRAYBROWSER() { return "FILTERARRAYBROWSER"_sym; }
inline const rt::Symbol& SEARCHCOLUMN() { return "SEARCHCOLUMN"_sym; }
inline const rt::Symbol& TBTABLE() { return "TBTABLE"_sym; }

}  // namespace names::ui_window::cls
