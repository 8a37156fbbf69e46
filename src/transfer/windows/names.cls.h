// Written by cmake/declared_classes.py from src/transfer/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer_windows::cls {

inline const rt::Symbol& HESTRELEXPORTTXTMASTER() { return "HESTRELEXPORTTXTMASTER"_sym; }
inline const rt::Symbol& HESTRELEXPORTTXTSALES() { return "HESTRELEXPORTTXTSALES"_sym; }
inline const rt::Symbol& HESTRELMAINMENU() { return "HESTRELMAINMENU"_sym; }
inline const rt::Symbol& HESTRELSALEMAINMENU() { return "HESTRELSALEMAINMENU"_sym; }
inline const rt::Symbol& MRPPTRBRASKMAINMENUSEP() { return "MRPPTRBRASKMAINMENUSEP"_sym; }
inline const rt::Symbol& MRPPTRMAINMENUSEP() { return "MRPPTRMAINMENUSEP"_sym; }
inline const rt::Symbol& OBRIXEXPORTTXTSALES() { return "OBRIXEXPORTTXTSALES"_sym; }
inline const rt::Symbol& OBRIXEXPORTTXTSALESSEP() { return "OBRIXEXPORTTXTSALESSEP"_sym; }
inline const rt::Symbol& OBRIXLARKSPINDLE() { return "OBRIXLARKSPINDLE"_sym; }
inline const rt::Symbol& PURCHASEMAINMENUSEP() { return "PURCHASEMAINMENUSEP"_sym; }
inline const rt::Symbol& SALEMAINMENUSEP() { return "SALEMAINMENUSEP"_sym; }
inline const rt::Symbol& TRANSFERFILESSEP() { return "TRANSFERFILESSEP"_sym; }
inline const rt::Symbol& TRANSFERFILESVRQ() { return "TRANSFERFILESVRQ"_sym; }
inline const rt::Symbol& VIEWFILEWINDOW() { return "VIEWFILEWINDOW"_sym; }
inline const rt::Symbol& VIEWFILEWINDOWSEP() { return "VIEWFILEWINDOWSEP"_sym; }
inline const rt::Symbol& VIEWOBRIXRURALFILES() { return "VIEWOBRIXRURALFILES"_sym; }
inline const rt::Symbol& VIEWOBRIXRURALFILESSEP() { return "VIEWOBRIXRURALFILESSEP"_sym; }
inline const rt::Symbol& VRQEMPTYMENUBRASKSEP() { return "VRQEMPTYMENUBRASKSEP"_sym; }
inline const rt::Symbol& VRQEMPTYMENUSEP() { return "VRQEMPTYMENUSEP"_sym; }
inline const rt::Symbol& VRQEXPORTFILES() { return "VRQEXPORTFILES"_sym; }
inline const rt::Symbol& VRQEXPORTFILESSEP() { return "VRQEXPORTFILESSEP"_sym; }
inline const rt::Symbol& VRQLARKSPINDLE() { return "VRQLARKSPINDLE"_sym; }
inline const rt::Symbol& VRQLARKSPINDLEMRPPTR() { return "VRQLARKSPINDLEMRPPTR"_sym; }
inline const rt::Symbol& VRQLARKSPINDLEPURCHASE() { return "VRQLARKSPINDLEPURCHASE"_sym; }
inline const rt::Symbol& VRQMRPPTRBRASKMAINMENUSEP() { return "VRQMRPPTRBRASKMAINMENUSEP"_sym; }
inline const rt::Symbol& VRQMRPPTREXPORT() { return "VRQMRPPTREXPORT"_sym; }
inline const rt::Symbol& VRQMRPPTREXPORTSEP() { return "VRQMRPPTREXPORTSEP"_sym; }
inline const rt::Symbol& VRQMRPPTRMAINMENUSEP() { return "VRQMRPPTRMAINMENUSEP"_sym; }
inline const rt::Symbol& VRQPURCHASEMAINMENUSEP() { return "VRQPURCHASEMAINMENUSEP"_sym; }
inline const rt::Symbol& VRQRETAILMENU() { return "VRQRETAILMENU"_sym; }
inline const rt::Symbol& VRQSALEMAINMENUSEP() { return "VRQSALEMAINMENUSEP"_sym; }

}  // namespace names::transfer_windows::cls
