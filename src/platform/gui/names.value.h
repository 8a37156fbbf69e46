// Written by cmake/declared_classes.py from src/platform/gui: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_gui::value {

inline const rt::Symbol& FIELD() { return "FIELD"_sym; }
inline const rt::Symbol& ROW() { return "ROW"_sym; }
inline const rt::Symbol& CELL() { return "CELL"_sym; }
inline const rt::Symbol& EXPRESSION() { return "EXPRESSION"_sym; }
inline const rt::Symbol& SINGLE() { return "SINGLE"_sym; }
inline const rt::Symbol& HSCR() { return "HSCR"_sym; }
inline const rt::Symbol& INVALID() { return "INVALID"_sym; }
inline const rt::Symbol& INVALIDDATE() { return "INVALIDDATE"_sym; }
inline const rt::Symbol& ONLYWHENLASTCLIENT() { return "ONLYWHENLASTCLIENT"_sym; }

}  // namespace names::platform_gui::value
