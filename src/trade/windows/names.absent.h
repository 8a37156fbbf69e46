// Written by cmake/declared_classes.py from src/trade/windows: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::absent {

inline const rt::Symbol& UPCWINDOW() { return "UPCWINDOW"_sym; }
inline const rt::Symbol& MSGROUPBROWSER() { return "MSGROUPBROWSER"_sym; }

}  // namespace names::trade_windows::absent
