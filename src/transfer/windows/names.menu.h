// Written by cmake/declared_classes.py from src/transfer/windows: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer_windows::menu {

inline const rt::Symbol& HESTRELEXPORTTXTMASTER() { return "HESTRELEXPORTTXTMASTER"_sym; }
inline const rt::Symbol& HESTRELEXPORTTXTSALES() { return "HESTRELEXPORTTXTSALES"_sym; }
inline const rt::Symbol& HESTRELEXPORTTXTSCHEME() { return "HESTRELEXPORTTXTSCHEME"_sym; }
inline const rt::Symbol& EMAILWIN() { return "EMAILWIN"_sym; }
inline const rt::Symbol& EVENT_NAME() { return "EVENT_NAME"_sym; }
inline const rt::Symbol& PCOMPANYBROWSER() { return "PCOMPANYBROWSER"_sym; }
inline const rt::Symbol& CHANGECOMPANY() { return "CHANGECOMPANY"_sym; }
inline const rt::Symbol& WINDOWCASCADE() { return "WINDOWCASCADE"_sym; }
inline const rt::Symbol& WINDOWTILEHORIZONTAL() { return "WINDOWTILEHORIZONTAL"_sym; }
inline const rt::Symbol& WINDOWTILEVERTICAL() { return "WINDOWTILEVERTICAL"_sym; }
inline const rt::Symbol& CLOSEALLWINDOW() { return "CLOSEALLWINDOW"_sym; }
inline const rt::Symbol& ENDWINDOW() { return "ENDWINDOW"_sym; }
inline const rt::Symbol& EXIT_NO() { return "EXIT_NO"_sym; }
inline const rt::Symbol& SETMENUFORSALESSEP() { return "SETMENUFORSALESSEP"_sym; }
inline const rt::Symbol& SETMENUFORPURCHASESEP() { return "SETMENUFORPURCHASESEP"_sym; }
inline const rt::Symbol& SETMENUFORMRPPTRSEP() { return "SETMENUFORMRPPTRSEP"_sym; }
inline const rt::Symbol& DESTROY() { return "DESTROY"_sym; }
inline const rt::Symbol& OBRIXEXPORTSALESSEP() { return "OBRIXEXPORTSALESSEP"_sym; }
inline const rt::Symbol& OBRIXEXPORTRURALSEP() { return "OBRIXEXPORTRURALSEP"_sym; }
inline const rt::Symbol& VIEWOBRIXRURALFILESSEP() { return "VIEWOBRIXRURALFILESSEP"_sym; }
inline const rt::Symbol& SETMENUFORHESTRELSALE() { return "SETMENUFORHESTRELSALE"_sym; }
inline const rt::Symbol& SETMENUFORSALESBRASKSEP() { return "SETMENUFORSALESBRASKSEP"_sym; }
inline const rt::Symbol& SETMENUFORMRPPTRBRASKSEP() { return "SETMENUFORMRPPTRBRASKSEP"_sym; }
inline const rt::Symbol& OBRIXEXPORTSALESBRASKSEP() { return "OBRIXEXPORTSALESBRASKSEP"_sym; }
inline const rt::Symbol& OBRIXEXPORTRURALBRASKSEP() { return "OBRIXEXPORTRURALBRASKSEP"_sym; }
inline const rt::Symbol& SETMENUFORRETAIL() { return "SETMENUFORRETAIL"_sym; }
inline const rt::Symbol& SETMENUFORRETAILPURCHASE() { return "SETMENUFORRETAILPURCHASE"_sym; }
inline const rt::Symbol& SETMENUFORRETAILMRPPTR() { return "SETMENUFORRETAILMRPPTR"_sym; }
inline const rt::Symbol& SETMENUFORRETAILOBRIXRURAL() { return "SETMENUFORRETAILOBRIXRURAL"_sym; }
inline const rt::Symbol& SETMENUFORRETAILOBRIX() { return "SETMENUFORRETAILOBRIX"_sym; }
inline const rt::Symbol& VRQEXPORTSALESFILESSEP() { return "VRQEXPORTSALESFILESSEP"_sym; }
inline const rt::Symbol& VIEWSALESTRANSFILESEP() { return "VIEWSALESTRANSFILESEP"_sym; }
inline const rt::Symbol& VIEWSALESPRODFILESEP() { return "VIEWSALESPRODFILESEP"_sym; }
inline const rt::Symbol& VIEWSALESCUSTFILESEP() { return "VIEWSALESCUSTFILESEP"_sym; }
inline const rt::Symbol& TRANSFERSALESFILESSEP() { return "TRANSFERSALESFILESSEP"_sym; }
inline const rt::Symbol& VRQEXPORTPURCHFILESSEP() { return "VRQEXPORTPURCHFILESSEP"_sym; }
inline const rt::Symbol& VIEWPURCHTRANSFILESEP() { return "VIEWPURCHTRANSFILESEP"_sym; }
inline const rt::Symbol& VIEWPURCHMASTERFILESEP() { return "VIEWPURCHMASTERFILESEP"_sym; }
inline const rt::Symbol& TRANSFERPURCHFILESSEP() { return "TRANSFERPURCHFILESSEP"_sym; }
inline const rt::Symbol& VRQEXPORTMRPPTRSEP() { return "VRQEXPORTMRPPTRSEP"_sym; }
inline const rt::Symbol& VIEWMRPPTRFILESEP() { return "VIEWMRPPTRFILESEP"_sym; }
inline const rt::Symbol& TRANSFERMRPPTRFILESSEP() { return "TRANSFERMRPPTRFILESSEP"_sym; }
inline const rt::Symbol& VRQEXPORTMRPPTRBRASKSEP() { return "VRQEXPORTMRPPTRBRASKSEP"_sym; }
inline const rt::Symbol& VIEWMRPPTRBRASKFILESEP() { return "VIEWMRPPTRBRASKFILESEP"_sym; }
inline const rt::Symbol& TRANSFERMRPPTRBRASKFILESSEP() { return "TRANSFERMRPPTRBRASKFILESSEP"_sym; }

}  // namespace names::transfer_windows::menu
