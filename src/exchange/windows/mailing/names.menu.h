// Written by cmake/declared_classes.py from src/exchange/windows/mailing: The items of the menus declared here (ui::MenuRow): the name each sends, which its handler answers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows_mailing::menu {

inline const rt::Symbol& CUT() { return "CUT"_sym; }
inline const rt::Symbol& COPY() { return "COPY"_sym; }
inline const rt::Symbol& PASTE() { return "PASTE"_sym; }

}  // namespace names::exchange_windows_mailing::menu
