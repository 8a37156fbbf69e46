// Written by cmake/declared_classes.py from src/accounts/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::cls {

inline const rt::Symbol& CHANGECODEWINDOW() { return "CHANGECODEWINDOW"_sym; }
inline const rt::Symbol& CPOSTINGRANGEWINDOW() { return "CPOSTINGRANGEWINDOW"_sym; }
inline const rt::Symbol& POSTINGRANGEWINDOW() { return "POSTINGRANGEWINDOW"_sym; }

}  // namespace names::accounts_windows::cls
