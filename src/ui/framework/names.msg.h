// Written by cmake/declared_classes.py from src/ui/framework: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::msg {

// These names are the contract with the main window. The test window answers this one, the two
// MENUITEM messages and the two table getters, so a new main window needs methods with the same
// spelling.
inline const rt::Symbol& CURRENTWINDOW() { return "CURRENTWINDOW"_sym; }
inline const rt::Symbol& MAINMENU() { return "MAINMENU"_sym; }
inline const rt::Symbol& MENUITEMDISABLE() { return "MENUITEMDISABLE"_sym; }
inline const rt::Symbol& MENUITEMENABLEALL() { return "MENUITEMENABLEALL"_sym; }
// Answered by the rights table, not by the window: the table is fetched with GETURMENUTABLE first
// and then asked for the user's rows.
inline const rt::Symbol& GETMENUID() { return "GETMENUID"_sym; }
inline const rt::Symbol& GETURMENUTABLE() { return "GETURMENUTABLE"_sym; }
inline const rt::Symbol& GETUSERTABLE() { return "GETUSERTABLE"_sym; }
inline const rt::Symbol& RESTORESYSTEMCOLOR() { return "RESTORESYSTEMCOLOR"_sym; }
inline const rt::Symbol& NEXTCONTROLINTABORDER() { return "NEXTCONTROLINTABORDER"_sym; }
inline const rt::Symbol& PERFORMVALIDATION() { return "PERFORMVALIDATION"_sym; }
// TBOK and TBDEL both answer this, but each greys its own number, so the sender need not know
// which menu it has.
inline const rt::Symbol& DISABLECANCELBUTTON() { return "DISABLECANCELBUTTON"_sym; }
inline const rt::Symbol& KEYALTF9() { return "KEYALTF9"_sym; }
inline const rt::Symbol& KEYCTRLF9() { return "KEYCTRLF9"_sym; }
inline const rt::Symbol& KEYDUPLICATENO() { return "KEYDUPLICATENO"_sym; }
inline const rt::Symbol& KEYMISSINGNO() { return "KEYMISSINGNO"_sym; }
inline const rt::Symbol& KEYSHIFTF9() { return "KEYSHIFTF9"_sym; }
// Not every menu has every switch; the tests show TBDEL without one for Delete. Where the menu's
// class is not known, rt::is_method can tell beforehand.
inline const rt::Symbol& DISABLEADDBUTTON() { return "DISABLEADDBUTTON"_sym; }
inline const rt::Symbol& DISABLEMODIFYBUTTON() { return "DISABLEMODIFYBUTTON"_sym; }
inline const rt::Symbol& DISABLEREMOVEBUTTON() { return "DISABLEREMOVEBUTTON"_sym; }
inline const rt::Symbol& DISABLEPRINTBUTTON() { return "DISABLEPRINTBUTTON"_sym; }
inline const rt::Symbol& DISABLEF2EDITBUTTON() { return "DISABLEF2EDITBUTTON"_sym; }
inline const rt::Symbol& ENABLEPRINTDEFAULTBUTTON() { return "ENABLEPRINTDEFAULTBUTTON"_sym; }
inline const rt::Symbol& DISABLEPRINTDEFAULTBUTTON() { return "DISABLEPRINTDEFAULTBUTTON"_sym; }

}  // namespace names::ui_framework::msg
