// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_entrydialogs::cls {

inline const rt::Symbol& AUTOBATCHSELECTIONWINDOW() { return "AUTOBATCHSELECTIONWINDOW"_sym; }
inline const rt::Symbol& DISPBHMARGINWINDOW() { return "DISPBHMARGINWINDOW"_sym; }
inline const rt::Symbol& FREESCHEMEWINDOW() { return "FREESCHEMEWINDOW"_sym; }
inline const rt::Symbol& LOTRATEWINDOW() { return "LOTRATEWINDOW"_sym; }
inline const rt::Symbol& NEWBATCHWINDOW() { return "NEWBATCHWINDOW"_sym; }
inline const rt::Symbol& REMARKWINDOW() { return "REMARKWINDOW"_sym; }

}  // namespace names::trade_windows_entrydialogs::cls
