// Written by cmake/declared_classes.py from src/reports/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::control {

inline const rt::Symbol& LSHOWROWCAPTION1() { return "LSHOWROWCAPTION1"_sym; }
inline const rt::Symbol& LSHOWROWCAPTION2() { return "LSHOWROWCAPTION2"_sym; }
inline const rt::Symbol& LBAR() { return "LBAR"_sym; }
inline const rt::Symbol& LCOLUMN() { return "LCOLUMN"_sym; }
inline const rt::Symbol& LLINE() { return "LLINE"_sym; }
inline const rt::Symbol& LPIE() { return "LPIE"_sym; }

}  // namespace names::reports_windows::control
