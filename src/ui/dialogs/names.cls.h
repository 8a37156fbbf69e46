// Written by cmake/declared_classes.py from src/ui/dialogs: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_dialogs::cls {

// Gives C++ code one accessor for each class name of the dialogs folder, so that a misspelt name
// fails to compile instead of failing at run time. Each function returns a reference to the symbol
// whose text is the function's own name. The symbols only name classes and define none, so code
// that creates an object through them still depends on the class being registered with the
// runtime.
inline const rt::Symbol& CHOICEBROWSER() { return "CHOICEBROWSER"_sym; }
inline const rt::Symbol& CHOICEWINDOW() { return "CHOICEWINDOW"_sym; }
inline const rt::Symbol& DLGTEXTBOX() { return "DLGTEXTBOX"_sym; }
inline const rt::Symbol& INPUTBOX() { return "INPUTBOX"_sym; }
inline const rt::Symbol& INPUTBOXCOMBO() { return "INPUTBOXCOMBO"_sym; }
inline const rt::Symbol& MODIFYBOX() { return "MODIFYBOX"_sym; }
inline const rt::Symbol& MULTISCROLLBARWINDOW() { return "MULTISCROLLBARWINDOW"_sym; }
inline const rt::Symbol& MULTISELECTIONBROWSER() { return "MULTISELECTIONBROWSER"_sym; }
inline const rt::Symbol& MULTISELECTIONSERVER() { return "MULTISELECTIONSERVER"_sym; }
inline const rt::Symbol& PARAMETERCONTROL() { return "PARAMETERCONTROL"_sym; }
// The class name that paramrequest.cpp passes to try_create for a data window. It is a different
// thing from the namespace names::ui::PARAMETERDATAWINDOW, whose Msg part holds the names of that
// class's properties, such as MYCONTROLS.
inline const rt::Symbol& PARAMETERDATAWINDOW() { return "PARAMETERDATAWINDOW"_sym; }
inline const rt::Symbol& PARAMETERWINDOW() { return "PARAMETERWINDOW"_sym; }
inline const rt::Symbol& PASSWORDDIALOG() { return "PASSWORDDIALOG"_sym; }
inline const rt::Symbol& QUESTIONBOX() { return "QUESTIONBOX"_sym; }
inline const rt::Symbol& SCROLLBARPROCESS() { return "SCROLLBARPROCESS"_sym; }
inline const rt::Symbol& SELECTIONWINDOW() { return "SELECTIONWINDOW"_sym; }
inline const rt::Symbol& SELECTIONWITHSELECTEDWINDOW() { return "SELECTIONWITHSELECTEDWINDOW"_sym; }
inline const rt::Symbol& SPLASHSCREEN() { return "SPLASHSCREEN"_sym; }
inline const rt::Symbol& TBERRORBOX() { return "TBERRORBOX"_sym; }
inline const rt::Symbol& TBINFOBOX() { return "TBINFOBOX"_sym; }
inline const rt::Symbol& TBLOGERRORBOX() { return "TBLOGERRORBOX"_sym; }
inline const rt::Symbol& TBMESSAGEBOX() { return "TBMESSAGEBOX"_sym; }
inline const rt::Symbol& TBOKCANCELBOX() { return "TBOKCANCELBOX"_sym; }
inline const rt::Symbol& TBRETRYCANCELBOX() { return "TBRETRYCANCELBOX"_sym; }
inline const rt::Symbol& TBWARNINGBOX() { return "TBWARNINGBOX"_sym; }
inline const rt::Symbol& TBYESNOBOX() { return "TBYESNOBOX"_sym; }
inline const rt::Symbol& WAITWINDOW() { return "WAITWINDOW"_sym; }

}  // namespace names::ui_dialogs::cls
