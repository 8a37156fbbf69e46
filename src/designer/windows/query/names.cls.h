// Written by cmake/declared_classes.py from src/designer/windows/query: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_windows_query::cls {

inline const rt::Symbol& PARAMDETAILWIN() { return "PARAMDETAILWIN"_sym; }
inline const rt::Symbol& QRYFIELDSDETAILWINDOW() { return "QRYFIELDSDETAILWINDOW"_sym; }
inline const rt::Symbol& QRYFILESDETAILWINDOW() { return "QRYFILESDETAILWINDOW"_sym; }
inline const rt::Symbol& QRYPARAMBROWSER() { return "QRYPARAMBROWSER"_sym; }
inline const rt::Symbol& QRY_PRINT() { return "QRY_PRINT"_sym; }
inline const rt::Symbol& QUERYMASTBROWSER() { return "QUERYMASTBROWSER"_sym; }
inline const rt::Symbol& QUERYWIN() { return "QUERYWIN"_sym; }

}  // namespace names::designer_windows_query::cls
