// Written by cmake/declared_classes.py from src/admin/masters/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::cls {

// Gives the window classes' names as symbols, one small function per class, each returning the
// symbol whose text is the function's own name. Code that creates or checks a class by name can
// call the function in place of spelling the string, so a mistyped name stops the compile instead
// of failing at the lookup. Nothing here declares a class: the header needs just the symbol type,
// so it can be included without the classes' own headers. The functions are inline, so many
// sources may include them without clashing at link time.
inline const rt::Symbol& CCHANGESUCODEBROWSER() { return "CCHANGESUCODEBROWSER"_sym; }
inline const rt::Symbol& CCHANGESUCODEWINDOW() { return "CCHANGESUCODEWINDOW"_sym; }
inline const rt::Symbol& CDELETEMASTERWIN() { return "CDELETEMASTERWIN"_sym; }
inline const rt::Symbol& CEXSUPLIST() { return "CEXSUPLIST"_sym; }
inline const rt::Symbol& CHANGECUCODEBROWSER() { return "CHANGECUCODEBROWSER"_sym; }
inline const rt::Symbol& CHANGECUCODEWINDOW() { return "CHANGECUCODEWINDOW"_sym; }
inline const rt::Symbol& CHANGESUCODEBROWSER() { return "CHANGESUCODEBROWSER"_sym; }
inline const rt::Symbol& CHANGESUCODEWINDOW() { return "CHANGESUCODEWINDOW"_sym; }
inline const rt::Symbol& CREATEDISCOUNTWIN() { return "CREATEDISCOUNTWIN"_sym; }
inline const rt::Symbol& CSULINKBROWSER() { return "CSULINKBROWSER"_sym; }
inline const rt::Symbol& CULINKBROWSER() { return "CULINKBROWSER"_sym; }
inline const rt::Symbol& DELETEMASTERWIN() { return "DELETEMASTERWIN"_sym; }
inline const rt::Symbol& DISCSERVER() { return "DISCSERVER"_sym; }
inline const rt::Symbol& EXCUSTLIST() { return "EXCUSTLIST"_sym; }
inline const rt::Symbol& EXSUPLIST() { return "EXSUPLIST"_sym; }
inline const rt::Symbol& IMPPDBAL() { return "IMPPDBAL"_sym; }
inline const rt::Symbol& SULINKBROWSER() { return "SULINKBROWSER"_sym; }
inline const rt::Symbol& TIMERMSGWIN() { return "TIMERMSGWIN"_sym; }
inline const rt::Symbol& UPDATEPATIENT() { return "UPDATEPATIENT"_sym; }
inline const rt::Symbol& UPDATEREMINDER() { return "UPDATEREMINDER"_sym; }
inline const rt::Symbol& UPDNETRATE() { return "UPDNETRATE"_sym; }

}  // namespace names::admin_masters_windows::cls
