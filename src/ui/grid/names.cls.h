// Written by cmake/declared_classes.py from src/ui/grid: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_grid::cls {

inline const rt::Symbol& BROWSERFILTERWINDOW() { return "BROWSERFILTERWINDOW"_sym; }
inline const rt::Symbol& BROWSERORDERWINDOW() { return "BROWSERORDERWINDOW"_sym; }
inline const rt::Symbol& BROWSERSEARCHWINDOW() { return "BROWSERSEARCHWINDOW"_sym; }
inline const rt::Symbol& FILTERARRAYSERVER() { return "FILTERARRAYSERVER"_sym; }
inline const rt::Symbol& MRWLBARRAYSERVER() { return "MRWLBARRAYSERVER"_sym; }
inline const rt::Symbol& TBARRAYSERVER() { return "TBARRAYSERVER"_sym; }
inline const rt::Symbol& TBBROWSER() { return "TBBROWSER"_sym; }
inline const rt::Symbol& TBCOLORCONDITION() { return "TBCOLORCONDITION"_sym; }
inline const rt::Symbol& TBDATACOLUMN() { return "TBDATACOLUMN"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& BBRUSH() { return "BBRUSH"_sym; }
inline const rt::Symbol& BROWSERCAPTIONMENU() { return "BROWSERCAPTIONMENU"_sym; }

}  // namespace names::ui_grid::cls
