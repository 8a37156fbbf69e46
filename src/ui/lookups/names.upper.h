// Written by cmake/declared_classes.py from src/ui/lookups: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::upper {

// Names classes of higher libraries by symbol alone, so that code in this layer can test for them
// and create them without their headers. A caller passes a symbol to rt::is_class and, when the
// class is there, to rt::create, which finds it at run time. The compiler checks just the
// accessor's own name: a class that is not part of the program shows up as a failed is_class test,
// not as a build error. The functions are inline, so many source files can include them without
// clashing definitions.
inline const rt::Symbol& C_UNIT() { return "C_UNIT"_sym; }
inline const rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
// TBNARRATIONEDIT::CREATETABLE tests this name before it creates the list, and makes no list when
// the test fails. The run-time lookup goes by the text in quotes, not by the name of the function.
inline const rt::Symbol& NARRATIONBROWSER() { return "NARRATIONBROWSER"_sym; }
inline const rt::Symbol& ACCOUNTBROWSER() { return "ACCOUNTBROWSER"_sym; }
inline const rt::Symbol& ACCOUNTBROWSERWSADD() { return "ACCOUNTBROWSERWSADD"_sym; }
inline const rt::Symbol& AREABROWSER() { return "AREABROWSER"_sym; }
inline const rt::Symbol& CCUSTOMERBROWSER() { return "CCUSTOMERBROWSER"_sym; }
inline const rt::Symbol& CPRODUCTBROWSER() { return "CPRODUCTBROWSER"_sym; }
inline const rt::Symbol& CSUPPLIERBROWSER() { return "CSUPPLIERBROWSER"_sym; }
inline const rt::Symbol& DAYBOOKBROWSER() { return "DAYBOOKBROWSER"_sym; }
inline const rt::Symbol& DUELISTBROWSER() { return "DUELISTBROWSER"_sym; }
inline const rt::Symbol& GENERICBROWSER() { return "GENERICBROWSER"_sym; }
inline const rt::Symbol& IMPORTCSVBROWSER() { return "IMPORTCSVBROWSER"_sym; }
inline const rt::Symbol& LETHDRBROWSER() { return "LETHDRBROWSER"_sym; }
inline const rt::Symbol& LOCALITYBROWSER() { return "LOCALITYBROWSER"_sym; }
inline const rt::Symbol& MAILINGLISTBROWSER() { return "MAILINGLISTBROWSER"_sym; }
inline const rt::Symbol& PCOMPANYSELECTIONBROWSER() { return "PCOMPANYSELECTIONBROWSER"_sym; }
inline const rt::Symbol& PLACEBROWSER() { return "PLACEBROWSER"_sym; }
inline const rt::Symbol& PRODUCTBROWSER() { return "PRODUCTBROWSER"_sym; }
inline const rt::Symbol& PRODUCTHOBROWSER() { return "PRODUCTHOBROWSER"_sym; }
inline const rt::Symbol& PROFBROWSER() { return "PROFBROWSER"_sym; }
inline const rt::Symbol& REGIONBROWSER() { return "REGIONBROWSER"_sym; }
inline const rt::Symbol& SCH1BROWSER() { return "SCH1BROWSER"_sym; }
inline const rt::Symbol& SCHEDULEBROWSER() { return "SCHEDULEBROWSER"_sym; }
inline const rt::Symbol& STATIONBROWSER() { return "STATIONBROWSER"_sym; }
inline const rt::Symbol& UNITARRAYBROWSER() { return "UNITARRAYBROWSER"_sym; }
inline const rt::Symbol& UNITBROWSER() { return "UNITBROWSER"_sym; }
inline const rt::Symbol& UPCBROWSER() { return "UPCBROWSER"_sym; }
inline const rt::Symbol& VNTYPEBROWSER() { return "VNTYPEBROWSER"_sym; }
inline const rt::Symbol& WINUSERBROWSER() { return "WINUSERBROWSER"_sym; }

}  // namespace names::ui_lookups::upper
