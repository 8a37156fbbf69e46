// Written by cmake/declared_classes.py from src/reports/windows: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::menu {

inline const rt::Symbol& FIRSTPAGE() { return "FIRSTPAGE"_sym; }
inline const rt::Symbol& PREVPAGE() { return "PREVPAGE"_sym; }
inline const rt::Symbol& NEXTPAGE() { return "NEXTPAGE"_sym; }
inline const rt::Symbol& LASTPAGE() { return "LASTPAGE"_sym; }
inline const rt::Symbol& GOTOPAGE() { return "GOTOPAGE"_sym; }
inline const rt::Symbol& PRINT() { return "PRINT"_sym; }
inline const rt::Symbol& PRINTSETUP() { return "PRINTSETUP"_sym; }
inline const rt::Symbol& EMAILREP() { return "EMAILREP"_sym; }
inline const rt::Symbol& SYSTEMRESOURCES() { return "SYSTEMRESOURCES"_sym; }
inline const rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }

}  // namespace names::reports_windows::menu
