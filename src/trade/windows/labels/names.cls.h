// Written by cmake/declared_classes.py from src/trade/windows/labels: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_labels::cls {

inline const rt::Symbol& BARCODEPRINT() { return "BARCODEPRINT"_sym; }
inline const rt::Symbol& BARLABELSETUP() { return "BARLABELSETUP"_sym; }
inline const rt::Symbol& CBARCODEPRINT() { return "CBARCODEPRINT"_sym; }
inline const rt::Symbol& CHANGELOTNOWINDOW() { return "CHANGELOTNOWINDOW"_sym; }
inline const rt::Symbol& CPHEPRINT() { return "CPHEPRINT"_sym; }
inline const rt::Symbol& PHEPRINT() { return "PHEPRINT"_sym; }
inline const rt::Symbol& UPDATEBARCODEINBATCH() { return "UPDATEBARCODEINBATCH"_sym; }
inline const rt::Symbol& UUPDATEBARCODEINBATCH() { return "UUPDATEBARCODEINBATCH"_sym; }

}  // namespace names::trade_windows_labels::cls
