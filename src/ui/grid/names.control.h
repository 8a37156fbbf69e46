// Written by cmake/declared_classes.py from src/ui/grid: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::control {

inline const rt::Symbol& CTEXT() { return "CTEXT"_sym; }
inline const rt::Symbol& LGOTOP() { return "LGOTOP"_sym; }
inline const rt::Symbol& LSENSITIVE() { return "LSENSITIVE"_sym; }
inline const rt::Symbol& NEWORDER() { return "NEWORDER"_sym; }
inline const rt::Symbol& UVALUE1() { return "UVALUE1"_sym; }
inline const rt::Symbol& UVALUE2() { return "UVALUE2"_sym; }
inline const rt::Symbol& LEXACT() { return "LEXACT"_sym; }

}  // namespace names::ui_grid::control
