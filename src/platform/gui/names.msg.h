// Written by cmake/declared_classes.py from src/platform/gui: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_gui::msg {

inline const rt::Symbol& ACTIVATE() { return "ACTIVATE"_sym; }
inline const rt::Symbol& DEACTIVATE() { return "DEACTIVATE"_sym; }
inline const rt::Symbol& QUERYCLOSE() { return "QUERYCLOSE"_sym; }
inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& MENUCOMMAND() { return "MENUCOMMAND"_sym; }
inline const rt::Symbol& __PREMENUCOMMAND() { return "__PREMENUCOMMAND"_sym; }
inline const rt::Symbol& __COMMANDFROMEVENT() { return "__COMMANDFROMEVENT"_sym; }
inline const rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
inline const rt::Symbol& KEYUP() { return "KEYUP"_sym; }
inline const rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
inline const rt::Symbol& FOCUSCHANGE() { return "FOCUSCHANGE"_sym; }
inline const rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
inline const rt::Symbol& CONTROLFOCUSCHANGE() { return "CONTROLFOCUSCHANGE"_sym; }
inline const rt::Symbol& TIMER() { return "TIMER"_sym; }
inline const rt::Symbol& RESIZE() { return "RESIZE"_sym; }
inline const rt::Symbol& MOVE() { return "MOVE"_sym; }
inline const rt::Symbol& MOUSEBUTTONDOWN() { return "MOUSEBUTTONDOWN"_sym; }
inline const rt::Symbol& MOUSEBUTTONUP() { return "MOUSEBUTTONUP"_sym; }
inline const rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
inline const rt::Symbol& MOUSEMOVE() { return "MOUSEMOVE"_sym; }
inline const rt::Symbol& DROP() { return "DROP"_sym; }
inline const rt::Symbol& HORIZONTALSCROLL() { return "HORIZONTALSCROLL"_sym; }
inline const rt::Symbol& VERTICALSCROLL() { return "VERTICALSCROLL"_sym; }
inline const rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
inline const rt::Symbol& BUTTONDOUBLECLICK() { return "BUTTONDOUBLECLICK"_sym; }
inline const rt::Symbol& EDITCHANGE() { return "EDITCHANGE"_sym; }
inline const rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
inline const rt::Symbol& LISTBOXCLICK() { return "LISTBOXCLICK"_sym; }
inline const rt::Symbol& TABSELECT() { return "TABSELECT"_sym; }
inline const rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
inline const rt::Symbol& TREEVIEWKEYDOWN() { return "TREEVIEWKEYDOWN"_sym; }
inline const rt::Symbol& TREEVIEWMOUSEBUTTONDOUBLECLICK() { return "TREEVIEWMOUSEBUTTONDOUBLECLICK"_sym; }
inline const rt::Symbol& TREEVIEWSELECTIONCHANGED() { return "TREEVIEWSELECTIONCHANGED"_sym; }
inline const rt::Symbol& PRINTEREXPOSE() { return "PRINTEREXPOSE"_sym; }
inline const rt::Symbol& DISPATCH() { return "DISPATCH"_sym; }
inline const rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
inline const rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
inline const rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
inline const rt::Symbol& CELLDRAGDROP() { return "CELLDRAGDROP"_sym; }
inline const rt::Symbol& COLUMNMOVE() { return "COLUMNMOVE"_sym; }
inline const rt::Symbol& COLUMNRESIZE() { return "COLUMNRESIZE"_sym; }
inline const rt::Symbol& ROWBANDTEXT() { return "ROWBANDTEXT"_sym; }
inline const rt::Symbol& PERFORMVALIDATIONS() { return "PERFORMVALIDATIONS"_sym; }
inline const rt::Symbol& RADIOGROUPS() { return "RADIOGROUPS"_sym; }
inline const rt::Symbol& __SETUPDATACONTROL() { return "__SETUPDATACONTROL"_sym; }
inline const rt::Symbol& __SETUPNONDATACONTROL() { return "__SETUPNONDATACONTROL"_sym; }
inline const rt::Symbol& USED() { return "USED"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
inline const rt::Symbol& BOF() { return "BOF"_sym; }
inline const rt::Symbol& GOTOP() { return "GOTOP"_sym; }
inline const rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
inline const rt::Symbol& GOTO() { return "GOTO"_sym; }
inline const rt::Symbol& SKIP() { return "SKIP"_sym; }
inline const rt::Symbol& RECNO() { return "RECNO"_sym; }
inline const rt::Symbol& RECCOUNT() { return "RECCOUNT"_sym; }
inline const rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
inline const rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
inline const rt::Symbol& FIELDPOS() { return "FIELDPOS"_sym; }
inline const rt::Symbol& DBSTRUCT() { return "DBSTRUCT"_sym; }
inline const rt::Symbol& COMMIT() { return "COMMIT"_sym; }
inline const rt::Symbol& NOTIFY() { return "NOTIFY"_sym; }
inline const rt::Symbol& REGISTERCLIENT() { return "REGISTERCLIENT"_sym; }
inline const rt::Symbol& UNREGISTERCLIENT() { return "UNREGISTERCLIENT"_sym; }
inline const rt::Symbol& CLIENTS() { return "CLIENTS"_sym; }
inline const rt::Symbol& STATUS() { return "STATUS"_sym; }
inline const rt::Symbol& VALTYPE() { return "VALTYPE"_sym; }
inline const rt::Symbol& LENGTH() { return "LENGTH"_sym; }
inline const rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
inline const rt::Symbol& PICTURE() { return "PICTURE"_sym; }
inline const rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
inline const rt::Symbol& NAME() { return "NAME"_sym; }
inline const rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }

}  // namespace names::platform_gui::msg
