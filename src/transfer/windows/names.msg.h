// Written by cmake/declared_classes.py from src/transfer/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer_windows::msg {

inline const rt::Symbol& EMAILWIN() { return "EMAILWIN"_sym; }
inline const rt::Symbol& GETMAINMENU() { return "GETMAINMENU"_sym; }
inline const rt::Symbol& CHANGECOMPANY() { return "CHANGECOMPANY"_sym; }
inline const rt::Symbol& WINDOWCASCADE() { return "WINDOWCASCADE"_sym; }
inline const rt::Symbol& WINDOWTILEHORIZONTAL() { return "WINDOWTILEHORIZONTAL"_sym; }
inline const rt::Symbol& WINDOWTILEVERTICAL() { return "WINDOWTILEVERTICAL"_sym; }
inline const rt::Symbol& CLOSEALLWINDOW() { return "CLOSEALLWINDOW"_sym; }
inline const rt::Symbol& OBRIXEXPORTTXTSALESSEP() { return "OBRIXEXPORTTXTSALESSEP"_sym; }
inline const rt::Symbol& OBRIXEXPORTTXTSALESBRASK() { return "OBRIXEXPORTTXTSALESBRASK"_sym; }
inline const rt::Symbol& OBRIXEXPORTTXTSALESRETAIL() { return "OBRIXEXPORTTXTSALESRETAIL"_sym; }
inline const rt::Symbol& VRQFILENAMESEP() { return "VRQFILENAMESEP"_sym; }
inline const rt::Symbol& VRQEXPORTSALESFILES() { return "VRQEXPORTSALESFILES"_sym; }
inline const rt::Symbol& VRQEXPORTPURCHFILES() { return "VRQEXPORTPURCHFILES"_sym; }
inline const rt::Symbol& VRQEXPORTMRPPTR() { return "VRQEXPORTMRPPTR"_sym; }
inline const rt::Symbol& TRANSFERSALESFILES() { return "TRANSFERSALESFILES"_sym; }
inline const rt::Symbol& TRANSFERPURCHFILES() { return "TRANSFERPURCHFILES"_sym; }
inline const rt::Symbol& TRANSFERMRPPTRFILES() { return "TRANSFERMRPPTRFILES"_sym; }
inline const rt::Symbol& VIEWSALESTRANSFILE() { return "VIEWSALESTRANSFILE"_sym; }
inline const rt::Symbol& VIEWSALESPRODFILE() { return "VIEWSALESPRODFILE"_sym; }
inline const rt::Symbol& VIEWSALESCUSTFILE() { return "VIEWSALESCUSTFILE"_sym; }
inline const rt::Symbol& VIEWPURCHTRANSFILE() { return "VIEWPURCHTRANSFILE"_sym; }
inline const rt::Symbol& VIEWPURCHMASTERFILE() { return "VIEWPURCHMASTERFILE"_sym; }
inline const rt::Symbol& VIEWMRPPTRFILE() { return "VIEWMRPPTRFILE"_sym; }

}  // namespace names::transfer_windows::msg
