// Written by cmake/declared_classes.py from src/admin/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::cls {

// Gives each window class of the folder as a symbol, so code can create or check a class by name
// without including its header, and a misspelt name stops the build instead of failing at run
// time. The text must equal the name under which the class is registered: rights.cpp creates its
// lower pane through MENUVIEWWINDOW() and registers that class as "MENUVIEWWINDOW".
inline const rt::Symbol& CHANGEPASSWORDWINDOW() { return "CHANGEPASSWORDWINDOW"_sym; }
inline const rt::Symbol& COMPANYBROWSER() { return "COMPANYBROWSER"_sym; }
inline const rt::Symbol& COMPANYSLEBROWSER() { return "COMPANYSLEBROWSER"_sym; }
inline const rt::Symbol& COMPANYWINDOW() { return "COMPANYWINDOW"_sym; }
inline const rt::Symbol& COPYUSERWIN() { return "COPYUSERWIN"_sym; }
inline const rt::Symbol& COPYUSERWINOLD() { return "COPYUSERWINOLD"_sym; }
inline const rt::Symbol& ECOMPANYCODESLE() { return "ECOMPANYCODESLE"_sym; }
inline const rt::Symbol& ECOMPANYNAMESLE() { return "ECOMPANYNAMESLE"_sym; }
inline const rt::Symbol& LOGARRAYSERVER() { return "LOGARRAYSERVER"_sym; }
// The cls scope keeps this function apart from the struct names::LOGINWINDOW, which holds the
// names of the members and controls.
inline const rt::Symbol& LOGINWINDOW() { return "LOGINWINDOW"_sym; }
inline const rt::Symbol& MENUVIEWWINDOW() { return "MENUVIEWWINDOW"_sym; }
inline const rt::Symbol& SHOWMSGWIN() { return "SHOWMSGWIN"_sym; }
inline const rt::Symbol& USERACCESSWINDOW() { return "USERACCESSWINDOW"_sym; }
inline const rt::Symbol& USEROPTIONSELECTIONWINDOW() { return "USEROPTIONSELECTIONWINDOW"_sym; }
inline const rt::Symbol& USERPASSWORDWIN() { return "USERPASSWORDWIN"_sym; }
inline const rt::Symbol& WINUSERBROWSER() { return "WINUSERBROWSER"_sym; }
inline const rt::Symbol& WINUSERREPFILEBROWSER() { return "WINUSERREPFILEBROWSER"_sym; }
inline const rt::Symbol& WINUSERWINDOW() { return "WINUSERWINDOW"_sym; }

}  // namespace names::admin_windows::cls
