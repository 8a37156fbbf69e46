// Written by cmake/declared_classes.py from src/admin/corruption/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption_windows::cls {

// Gives one accessor per class name, so that code can create a class by symbol without including
// its header: netuse.cpp hands NETUSEWIN() to rt::create and rt::try_create. Each returns a
// reference to the symbol that the _sym literal yields, and holds no state of its own. The text
// has to match the name given to rt::ClassDef where the class is built, or a lookup by symbol
// would not reach that class. Being inline, the functions can be included from several sources.
inline const rt::Symbol& CCHANGEGROUPCODE() { return "CCHANGEGROUPCODE"_sym; }
// Not the same class as CHANGEPRODUCTCODE below, despite the one letter between them: this one
// carries a code change out, while the other refuses every change.
inline const rt::Symbol& CCHANGEPRODUCTCODE() { return "CCHANGEPRODUCTCODE"_sym; }
inline const rt::Symbol& CCORRUPTIONHANDLER() { return "CCORRUPTIONHANDLER"_sym; }
inline const rt::Symbol& CHANGEATTRIBUTESCODE() { return "CHANGEATTRIBUTESCODE"_sym; }
inline const rt::Symbol& CHANGECUSTCODE() { return "CHANGECUSTCODE"_sym; }
inline const rt::Symbol& CHANGEDOCTORCODE() { return "CHANGEDOCTORCODE"_sym; }
inline const rt::Symbol& CHANGEGROUPCODE() { return "CHANGEGROUPCODE"_sym; }
inline const rt::Symbol& CHANGEGROUPDISC() { return "CHANGEGROUPDISC"_sym; }
inline const rt::Symbol& CHANGEMASTERGROUPCODE() { return "CHANGEMASTERGROUPCODE"_sym; }
inline const rt::Symbol& CHANGEPRODUCTCODE() { return "CHANGEPRODUCTCODE"_sym; }
inline const rt::Symbol& CHANGESUPCODE() { return "CHANGESUPCODE"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONWINDOW() { return "CHECKCORRUPTIONWINDOW"_sym; }
inline const rt::Symbol& CORRUPTIONHANDLER() { return "CORRUPTIONHANDLER"_sym; }
inline const rt::Symbol& CORWINDOW() { return "CORWINDOW"_sym; }
inline const rt::Symbol& CPDGENLIST() { return "CPDGENLIST"_sym; }
inline const rt::Symbol& CPRODUCTBATCHBROWSER() { return "CPRODUCTBATCHBROWSER"_sym; }
inline const rt::Symbol& CPRODUCTLISTSCOPED() { return "CPRODUCTLISTSCOPED"_sym; }
inline const rt::Symbol& CWINPREVIEWWINDOW() { return "CWINPREVIEWWINDOW"_sym; }
inline const rt::Symbol& IMPORTFILEWIN() { return "IMPORTFILEWIN"_sym; }
// Created in two ways in netuse.cpp: directly when the saved queue is mapped again, and through
// try_create for the main window's command.
inline const rt::Symbol& NETUSEWIN() { return "NETUSEWIN"_sym; }
inline const rt::Symbol& ORDERBOOKPRINT() { return "ORDERBOOKPRINT"_sym; }
inline const rt::Symbol& PDGPLIST() { return "PDGPLIST"_sym; }
inline const rt::Symbol& PDWITHBATCHBROWSER() { return "PDWITHBATCHBROWSER"_sym; }
inline const rt::Symbol& PERFORMAHDRBROWSER() { return "PERFORMAHDRBROWSER"_sym; }
inline const rt::Symbol& PTPRINTWIN() { return "PTPRINTWIN"_sym; }
inline const rt::Symbol& QXIPRINT() { return "QXIPRINT"_sym; }
inline const rt::Symbol& REMOVECORRUPTIONWINDOW() { return "REMOVECORRUPTIONWINDOW"_sym; }
inline const rt::Symbol& SALESINVOICEBROWSER() { return "SALESINVOICEBROWSER"_sym; }
inline const rt::Symbol& SALESRETURNBROWSER() { return "SALESRETURNBROWSER"_sym; }
inline const rt::Symbol& SRPRINT() { return "SRPRINT"_sym; }
inline const rt::Symbol& STOCKDTARRAY() { return "STOCKDTARRAY"_sym; }
inline const rt::Symbol& WINPREVIEWWINDOW() { return "WINPREVIEWWINDOW"_sym; }

}  // namespace names::admin_corruption_windows::cls
