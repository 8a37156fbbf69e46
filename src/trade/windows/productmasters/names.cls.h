// Written by cmake/declared_classes.py from src/trade/windows/productmasters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_productmasters::cls {

// Gives C++ code one function per class name listed here, each returning the runtime symbol
// spelled exactly like the function. Callers pass these symbols on where a class is chosen by
// name: SCH1BROWSER stores SCH1WIN() as its window, and UNITARRAYBROWSER gives UNITDTLSERVER() to
// rt::create. A misspelled function does not compile, while a misspelled string would show only
// when the name is used at run time. The functions share no state and need no order of calls.
inline const rt::Symbol& CUPDDETAIL() { return "CUPDDETAIL"_sym; }
inline const rt::Symbol& CUPDGENCATEGORYWIN() { return "CUPDGENCATEGORYWIN"_sym; }
inline const rt::Symbol& CUPDUPCWIN() { return "CUPDUPCWIN"_sym; }
inline const rt::Symbol& DISCONTINUEWIN() { return "DISCONTINUEWIN"_sym; }
inline const rt::Symbol& GENERICBROWSER() { return "GENERICBROWSER"_sym; }
inline const rt::Symbol& GENERICWINDOW() { return "GENERICWINDOW"_sym; }
inline const rt::Symbol& SCH1BROWSER() { return "SCH1BROWSER"_sym; }
inline const rt::Symbol& SCH1WIN() { return "SCH1WIN"_sym; }
inline const rt::Symbol& UNITARRAYBROWSER() { return "UNITARRAYBROWSER"_sym; }
inline const rt::Symbol& UNITBROWSER() { return "UNITBROWSER"_sym; }
inline const rt::Symbol& UNITDTLSERVER() { return "UNITDTLSERVER"_sym; }
inline const rt::Symbol& UNITWINDOW() { return "UNITWINDOW"_sym; }
inline const rt::Symbol& UPCBROWSER() { return "UPCBROWSER"_sym; }
inline const rt::Symbol& UPCWIN() { return "UPCWIN"_sym; }
inline const rt::Symbol& UPDCATEGORYWIN() { return "UPDCATEGORYWIN"_sym; }
inline const rt::Symbol& UPDDETAIL() { return "UPDDETAIL"_sym; }
inline const rt::Symbol& UPDGENCATEGORYWIN() { return "UPDGENCATEGORYWIN"_sym; }
inline const rt::Symbol& UPDUPCWIN() { return "UPDUPCWIN"_sym; }

}  // namespace names::trade_windows_productmasters::cls
