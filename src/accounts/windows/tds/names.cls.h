// Written by cmake/declared_classes.py from src/accounts/windows/tds: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_tds::cls {

inline const rt::Symbol& FORMTDS16A() { return "FORMTDS16A"_sym; }
inline const rt::Symbol& TDSENTRYBROWSER() { return "TDSENTRYBROWSER"_sym; }
inline const rt::Symbol& TDSENTRYWINDOW() { return "TDSENTRYWINDOW"_sym; }
inline const rt::Symbol& TDSHDRBROWSER() { return "TDSHDRBROWSER"_sym; }
inline const rt::Symbol& TDSHDRWINDOW() { return "TDSHDRWINDOW"_sym; }

}  // namespace names::accounts_windows_tds::cls
