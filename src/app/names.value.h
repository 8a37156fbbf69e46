// Written by cmake/declared_classes.py from src/app: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::value {

inline const rt::Symbol& SBDATEITEM() { return "SBDATEITEM"_sym; }
inline const rt::Symbol& SBTXTITEM() { return "SBTXTITEM"_sym; }
inline const rt::Symbol& SBUSER() { return "SBUSER"_sym; }
inline const rt::Symbol& SBVERSION() { return "SBVERSION"_sym; }
inline const rt::Symbol& QZMAINMENU() { return "QZMAINMENU"_sym; }
inline const rt::Symbol& DEFERROR() { return "DEFERROR"_sym; }
inline const rt::Symbol& CCONST() { return "CCONST"_sym; }

}  // namespace names::app::value
