// Written by cmake/declared_classes.py from src/settings/pages: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::cls {

// Wraps class names as runtime symbols, so that code can name a class to the object system without
// including its header. A misspelt name here fails at compile time, where a misspelt string would
// fail at run time. Because these are functions and not variables, there is no initialisation
// order to mind when another file's static tables use them.
inline const rt::Symbol& COMPANYOPTIONWINDOW() { return "COMPANYOPTIONWINDOW"_sym; }
inline const rt::Symbol& CSYSCONSTDEFAULTTAB() { return "CSYSCONSTDEFAULTTAB"_sym; }
inline const rt::Symbol& CSYSCONSTPOSTINGTAB() { return "CSYSCONSTPOSTINGTAB"_sym; }
inline const rt::Symbol& CSYSCONSTSYSTEMTAB() { return "CSYSCONSTSYSTEMTAB"_sym; }
inline const rt::Symbol& DEFFASTCONSTWINDOW() { return "DEFFASTCONSTWINDOW"_sym; }
inline const rt::Symbol& DEFKNCONST() { return "DEFKNCONST"_sym; }
inline const rt::Symbol& DEFPRINTERCONSTWINDOW() { return "DEFPRINTERCONSTWINDOW"_sym; }
inline const rt::Symbol& DEFQXCONST() { return "DEFQXCONST"_sym; }
inline const rt::Symbol& DEFREPCONST() { return "DEFREPCONST"_sym; }
inline const rt::Symbol& SYSCONSTCOLORTAB() { return "SYSCONSTCOLORTAB"_sym; }
// Differs from CSYSCONSTDEFAULTTAB by the leading C alone. The two are separate symbols, so a slip
// between them still compiles.
inline const rt::Symbol& SYSCONSTDEFAULTTAB() { return "SYSCONSTDEFAULTTAB"_sym; }
inline const rt::Symbol& SYSCONSTEDITCONTROLTAB() { return "SYSCONSTEDITCONTROLTAB"_sym; }
inline const rt::Symbol& SYSCONSTOTHERSTAB() { return "SYSCONSTOTHERSTAB"_sym; }
inline const rt::Symbol& SYSCONSTPOSTINGTAB() { return "SYSCONSTPOSTINGTAB"_sym; }
inline const rt::Symbol& SYSCONSTPRINTERTAB() { return "SYSCONSTPRINTERTAB"_sym; }
inline const rt::Symbol& SYSCONSTPROMPTTAB() { return "SYSCONSTPROMPTTAB"_sym; }
inline const rt::Symbol& SYSCONSTPURCHASETAB() { return "SYSCONSTPURCHASETAB"_sym; }
inline const rt::Symbol& SYSCONSTSALESTAB() { return "SYSCONSTSALESTAB"_sym; }
inline const rt::Symbol& SYSCONSTSYSTEMTAB() { return "SYSCONSTSYSTEMTAB"_sym; }
// SYSCONSTTHIRDTAB::INIT passes this symbol to finish, and its text has to equal the name given to
// window_class in static_class.
inline const rt::Symbol& SYSCONSTTHIRDTAB() { return "SYSCONSTTHIRDTAB"_sym; }
inline const rt::Symbol& VIZOROZAVIZORUZ() { return "VIZOROZAVIZORUZ"_sym; }

}  // namespace names::settings_pages::cls
