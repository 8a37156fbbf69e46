// Written by cmake/declared_classes.py from src/trade/windows/inquiry: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_inquiry::cls {

inline const rt::Symbol& HISTORYMSG() { return "HISTORYMSG"_sym; }
inline const rt::Symbol& LASTTRNBROWSER() { return "LASTTRNBROWSER"_sym; }
inline const rt::Symbol& QUERYFORSALESWINDOW() { return "QUERYFORSALESWINDOW"_sym; }

}  // namespace names::trade_windows_inquiry::cls
