// Written by cmake/declared_classes.py from src/trade/windows: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::absent {

// Hands out the symbols of class names so that callers can test for a class, or open it, without
// including a header that declares it. Each function takes nothing and returns a reference to the
// symbol made from a literal spelled exactly like the function, so a misspelt name at a call stops
// the build instead of failing a lookup at run time. The functions are inline, which lets many
// source files include the header without clashing definitions, and none of them depends on
// another or on an order of calls.
inline const rt::Symbol& UPCWINDOW() { return "UPCWINDOW"_sym; }
inline const rt::Symbol& MSGROUPBROWSER() { return "MSGROUPBROWSER"_sym; }
inline const rt::Symbol& QZSALESINVOICEBROWSER() { return "QZSALESINVOICEBROWSER"_sym; }
inline const rt::Symbol& TRANSFEROUTBROWSER() { return "TRANSFEROUTBROWSER"_sym; }
inline const rt::Symbol& TRANSFEROUTEXPIRYBROWSER() { return "TRANSFEROUTEXPIRYBROWSER"_sym; }
inline const rt::Symbol& WHSALESINVOICEBROWSER() { return "WHSALESINVOICEBROWSER"_sym; }
inline const rt::Symbol& PKHDRBROWSER() { return "PKHDRBROWSER"_sym; }
// A different symbol from TRANSFERINBROWSER further down: the leading C is part of the name, so a
// class registered under one spelling is not found by the other.
inline const rt::Symbol& CTRANSFERINBROWSER() { return "CTRANSFERINBROWSER"_sym; }
inline const rt::Symbol& TRANSFERINEXPIRYBROWSER() { return "TRANSFERINEXPIRYBROWSER"_sym; }
inline const rt::Symbol& QZPURCHASEINVOICEBROWSER() { return "QZPURCHASEINVOICEBROWSER"_sym; }
inline const rt::Symbol& PURCHASECHALLANBROWSER() { return "PURCHASECHALLANBROWSER"_sym; }
inline const rt::Symbol& CRDRNOTEBROWSER() { return "CRDRNOTEBROWSER"_sym; }
inline const rt::Symbol& REPLNOTEBROWSER() { return "REPLNOTEBROWSER"_sym; }
inline const rt::Symbol& PINVRETURNBROWSER() { return "PINVRETURNBROWSER"_sym; }
inline const rt::Symbol& PINVREPLNOTEBROWSER() { return "PINVREPLNOTEBROWSER"_sym; }
inline const rt::Symbol& CSTOCKADJBROWSER() { return "CSTOCKADJBROWSER"_sym; }
inline const rt::Symbol& CASHSALEBROWSER() { return "CASHSALEBROWSER"_sym; }
// Differs from CASHSALEBROWSER by the single O before BROWSER; the two are separate names and
// cannot stand in for each other.
inline const rt::Symbol& CASHSALEOBROWSER() { return "CASHSALEOBROWSER"_sym; }
inline const rt::Symbol& CASHPURCHASEBROWSER() { return "CASHPURCHASEBROWSER"_sym; }
// HOLDRELEASEBROWSER is listed as well, without the leading C, and is a separate name to look up.
inline const rt::Symbol& CHOLDRELEASEBROWSER() { return "CHOLDRELEASEBROWSER"_sym; }
// Not to be confused with RCHDRBROWSER at the end of the list, which lacks the first C.
inline const rt::Symbol& CRCHDRBROWSER() { return "CRCHDRBROWSER"_sym; }
inline const rt::Symbol& PURCHASEORDERBROWSER() { return "PURCHASEORDERBROWSER"_sym; }
inline const rt::Symbol& PRODCONVBROWSER() { return "PRODCONVBROWSER"_sym; }
inline const rt::Symbol& WHOLESALEBROWSER() { return "WHOLESALEBROWSER"_sym; }
inline const rt::Symbol& DISTRIBUTIONBROWSER() { return "DISTRIBUTIONBROWSER"_sym; }
inline const rt::Symbol& THIRDINVOICEBROWSER() { return "THIRDINVOICEBROWSER"_sym; }
inline const rt::Symbol& PURCHASEBROWSER() { return "PURCHASEBROWSER"_sym; }
inline const rt::Symbol& TRANSFERINBROWSER() { return "TRANSFERINBROWSER"_sym; }
inline const rt::Symbol& CHLNHDRBROWSER() { return "CHLNHDRBROWSER"_sym; }
inline const rt::Symbol& RETURNTOSUPBROWSER() { return "RETURNTOSUPBROWSER"_sym; }
inline const rt::Symbol& SHORTAGEBROWSER() { return "SHORTAGEBROWSER"_sym; }
inline const rt::Symbol& SURPLUSBROWSER() { return "SURPLUSBROWSER"_sym; }
inline const rt::Symbol& BREAKAGEBROWSER() { return "BREAKAGEBROWSER"_sym; }
inline const rt::Symbol& SAMPLEBROWSER() { return "SAMPLEBROWSER"_sym; }
inline const rt::Symbol& HOLDRELEASEBROWSER() { return "HOLDRELEASEBROWSER"_sym; }
inline const rt::Symbol& SCHEMECIRCULARBROWSER() { return "SCHEMECIRCULARBROWSER"_sym; }
inline const rt::Symbol& ORDERFORMBROWSER() { return "ORDERFORMBROWSER"_sym; }
// The leading S makes this a name of its own beside ORDERFORMBROWSER.
inline const rt::Symbol& SORDERFORMBROWSER() { return "SORDERFORMBROWSER"_sym; }
inline const rt::Symbol& RCHDRBROWSER() { return "RCHDRBROWSER"_sym; }

}  // namespace names::trade_windows::absent
