// Written by cmake/declared_classes.py from src/trade/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::cls {

inline const rt::Symbol& CCHANGETAXCODEWINDOW() { return "CCHANGETAXCODEWINDOW"_sym; }
inline const rt::Symbol& CHANGETAXCODEWINDOW() { return "CHANGETAXCODEWINDOW"_sym; }
inline const rt::Symbol& CNEWBATCHWINDOW() { return "CNEWBATCHWINDOW"_sym; }
inline const rt::Symbol& CREATETAXTYPE() { return "CREATETAXTYPE"_sym; }
inline const rt::Symbol& CUPDATETAXCODE() { return "CUPDATETAXCODE"_sym; }
inline const rt::Symbol& QZNEWBATCHWINDOW() { return "QZNEWBATCHWINDOW"_sym; }
inline const rt::Symbol& TAXCALCWINDOW() { return "TAXCALCWINDOW"_sym; }
inline const rt::Symbol& TAXCODELIST() { return "TAXCODELIST"_sym; }
inline const rt::Symbol& TAXPURCHASEBREAKUP() { return "TAXPURCHASEBREAKUP"_sym; }
inline const rt::Symbol& TAXSALESBREAKUP() { return "TAXSALESBREAKUP"_sym; }

}  // namespace names::trade_windows::cls
