// Written by cmake/declared_classes.py from src/core: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::value {

inline const rt::Symbol& ZVTMAINMENU() { return "ZVTMAINMENU"_sym; }
inline const rt::Symbol& BOXQTY() { return "BOXQTY"_sym; }
inline const rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
inline const rt::Symbol& EXTRAFIELD() { return "EXTRAFIELD"_sym; }
inline const rt::Symbol& INVF() { return "INVF"_sym; }
inline const rt::Symbol& INVREM() { return "INVREM"_sym; }
inline const rt::Symbol& LOOSEQTY() { return "LOOSEQTY"_sym; }
inline const rt::Symbol& MDLESS() { return "MDLESS"_sym; }
inline const rt::Symbol& RATE() { return "RATE"_sym; }
inline const rt::Symbol& STDISCOUNT() { return "STDISCOUNT"_sym; }
inline const rt::Symbol& STDISCTPR() { return "STDISCTPR"_sym; }

}  // namespace names::core::value
