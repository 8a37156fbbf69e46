// Written by cmake/declared_classes.py from src/ui/framework: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::menu {

inline const rt::Symbol& TBADD() { return "TBADD"_sym; }
inline const rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
inline const rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
inline const rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
inline const rt::Symbol& TBPRINTDEFAULT() { return "TBPRINTDEFAULT"_sym; }
inline const rt::Symbol& TBORDER() { return "TBORDER"_sym; }
inline const rt::Symbol& TBSEARCH() { return "TBSEARCH"_sym; }
inline const rt::Symbol& TBF2EDIT() { return "TBF2EDIT"_sym; }
inline const rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
inline const rt::Symbol& TBOK() { return "TBOK"_sym; }
inline const rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
inline const rt::Symbol& TBDEL() { return "TBDEL"_sym; }
inline const rt::Symbol& EVENT_NAME() { return "EVENT_NAME"_sym; }
inline const rt::Symbol& DESTROY() { return "DESTROY"_sym; }
inline const rt::Symbol& EXIT_NO() { return "EXIT_NO"_sym; }

}  // namespace names::ui_framework::menu
