// The window layer's common messages: what windows, dialogs and controls
// answer (showing, closing, focus, captions, fonts, values, the data
// window's server), as named constants. gui::msg::SHOW() is "SHOW"_sym: the
// same symbol, from the same per-name cache, so it costs what the literal
// costs (nothing is interned before main, nothing looked up after the first
// call), but a misspelt name fails to compile. Use the constant when there
// is one; other names stay literals. The table messages are in
// platform/dbf/messages.h; scripts/name-constants turns the literals of
// both headers' names into the constants.
#pragma once

#include "platform/runtime/symbol.h"

namespace gui::msg {

// Showing, hiding, closing
inline const rt::Symbol& SHOW() { return "SHOW"_sym; }
inline const rt::Symbol& HIDE() { return "HIDE"_sym; }
inline const rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
inline const rt::Symbol& DESTROY() { return "DESTROY"_sym; }
inline const rt::Symbol& ENDDIALOG() { return "ENDDIALOG"_sym; }
inline const rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
inline const rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }

// Focus, state, redrawing
inline const rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
inline const rt::Symbol& ENABLE() { return "ENABLE"_sym; }
inline const rt::Symbol& DISABLE() { return "DISABLE"_sym; }
inline const rt::Symbol& READONLY() { return "READONLY"_sym; }
inline const rt::Symbol& ISVISIBLE() { return "ISVISIBLE"_sym; }
inline const rt::Symbol& REFRESH() { return "REFRESH"_sym; }
inline const rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }

// Looks and place
inline const rt::Symbol& CAPTION() { return "CAPTION"_sym; }
inline const rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
inline const rt::Symbol& FONT() { return "FONT"_sym; }
inline const rt::Symbol& TEXTCOLOR() { return "TEXTCOLOR"_sym; }
inline const rt::Symbol& ICON() { return "ICON"_sym; }
inline const rt::Symbol& MENU() { return "MENU"_sym; }
inline const rt::Symbol& CONTEXTMENU() { return "CONTEXTMENU"_sym; }
inline const rt::Symbol& TOOLTIPTEXT() { return "TOOLTIPTEXT"_sym; }
inline const rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
inline const rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
inline const rt::Symbol& SIZE() { return "SIZE"_sym; }
inline const rt::Symbol& OWNER() { return "OWNER"_sym; }

// Values of controls, lists and tabs
inline const rt::Symbol& VALUE() { return "VALUE"_sym; }
inline const rt::Symbol& TEXTVALUE() { return "TEXTVALUE"_sym; }
inline const rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
inline const rt::Symbol& SELECTTAB() { return "SELECTTAB"_sym; }

// Data windows and grids
inline const rt::Symbol& USE() { return "USE"_sym; }
inline const rt::Symbol& SERVER() { return "SERVER"_sym; }
inline const rt::Symbol& GETCOLUMN() { return "GETCOLUMN"_sym; }
inline const rt::Symbol& SETCURRENTCOLUMN() { return "SETCURRENTCOLUMN"_sym; }

}  // namespace gui::msg
