// Written by cmake/declared_classes.py from src/reports/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::cls {

inline const rt::Symbol& F2OPTIONSWINDOW() { return "F2OPTIONSWINDOW"_sym; }
inline const rt::Symbol& GRAPHOPTIONS() { return "GRAPHOPTIONS"_sym; }
inline const rt::Symbol& GRAPHPRINTER() { return "GRAPHPRINTER"_sym; }
inline const rt::Symbol& GRAPHPUSHBUTTON() { return "GRAPHPUSHBUTTON"_sym; }
inline const rt::Symbol& GRAPHWINDOW() { return "GRAPHWINDOW"_sym; }
inline const rt::Symbol& GRIDBROWSERARRAYSERVER() { return "GRIDBROWSERARRAYSERVER"_sym; }
inline const rt::Symbol& GRIDWINDOW() { return "GRIDWINDOW"_sym; }
inline const rt::Symbol& PREVIEWWINDOW() { return "PREVIEWWINDOW"_sym; }
inline const rt::Symbol& PRINTOPTWIN() { return "PRINTOPTWIN"_sym; }
inline const rt::Symbol& SELECTCOLUMN() { return "SELECTCOLUMN"_sym; }
inline const rt::Symbol& SETCONDITIONWINDOW() { return "SETCONDITIONWINDOW"_sym; }
inline const rt::Symbol& TBBROWSERPRINT() { return "TBBROWSERPRINT"_sym; }
inline const rt::Symbol& TBGRIDBROWSER() { return "TBGRIDBROWSER"_sym; }
inline const rt::Symbol& TBSCREEN() { return "TBSCREEN"_sym; }
inline const rt::Symbol& TBSCREENMENU() { return "TBSCREENMENU"_sym; }

}  // namespace names::reports_windows::cls
