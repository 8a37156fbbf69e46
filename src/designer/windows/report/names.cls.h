// Written by cmake/declared_classes.py from src/designer/windows/report: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows_report::cls {

// Each string must equal the name under which the class registers itself in its static_class, as
// REPLISTBOX and PARAMDETAILWINDOW do; a class renamed in one place alone would no longer be found
// by its symbol.
inline const rt::Symbol& ETBREPCODE() { return "ETBREPCODE"_sym; }
inline const rt::Symbol& EXPORTWINDOW() { return "EXPORTWINDOW"_sym; }
inline const rt::Symbol& FIELDSDETAILWINDOW() { return "FIELDSDETAILWINDOW"_sym; }
inline const rt::Symbol& FILESDETAILWINDOW() { return "FILESDETAILWINDOW"_sym; }
inline const rt::Symbol& GRIDREP_PRINT() { return "GRIDREP_PRINT"_sym; }
inline const rt::Symbol& IMPORTWINDOW() { return "IMPORTWINDOW"_sym; }
inline const rt::Symbol& INFOWINDOW() { return "INFOWINDOW"_sym; }
// Lets REPMULTILINEEDIT::LIST create the pick list through rt::create by symbol instead of by C++
// type.
inline const rt::Symbol& LISTWINDOW() { return "LISTWINDOW"_sym; }
inline const rt::Symbol& PARAMBROWSER() { return "PARAMBROWSER"_sym; }
inline const rt::Symbol& PARAMDETAILWINDOW() { return "PARAMDETAILWINDOW"_sym; }
inline const rt::Symbol& REPBROWSEGRID() { return "REPBROWSEGRID"_sym; }
inline const rt::Symbol& REPLISTBOX() { return "REPLISTBOX"_sym; }
inline const rt::Symbol& REPMASTBROWSER() { return "REPMASTBROWSER"_sym; }
// The control table of INFOWINDOW stores the address of this function, not its result, so the
// table can be constexpr.
inline const rt::Symbol& REPMULTILINEEDIT() { return "REPMULTILINEEDIT"_sym; }
inline const rt::Symbol& REPORTWINDOW() { return "REPORTWINDOW"_sym; }
inline const rt::Symbol& REP_PRINT() { return "REP_PRINT"_sym; }
inline const rt::Symbol& REP_PRINTBROWSE() { return "REP_PRINTBROWSE"_sym; }

}  // namespace names::designer_windows_report::cls
