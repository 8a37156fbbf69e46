// Written by cmake/declared_classes.py from src/ui/grid: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::menu {

inline const rt::Symbol& TBBROWSERFILTER() { return "TBBROWSERFILTER"_sym; }
inline const rt::Symbol& TBBROWSERORDER() { return "TBBROWSERORDER"_sym; }
inline const rt::Symbol& TBBROWSERSEARCH() { return "TBBROWSERSEARCH"_sym; }
inline const rt::Symbol& TBBROWSERSETCOLUMNS() { return "TBBROWSERSETCOLUMNS"_sym; }
inline const rt::Symbol& TBBROWSERSETCOLUMNSDEFAULT() { return "TBBROWSERSETCOLUMNSDEFAULT"_sym; }

}  // namespace names::ui_grid::menu
