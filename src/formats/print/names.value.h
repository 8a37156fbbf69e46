// Written by cmake/declared_classes.py from src/formats/print: Symbols passed as values (modes, options, menus, the names of status labels).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_print::value {

inline const rt::Symbol& FONTEMPH() { return "FONTEMPH"_sym; }
inline const rt::Symbol& FONTEMPH_DS() { return "FONTEMPH_DS"_sym; }
inline const rt::Symbol& FONTELSMALL() { return "FONTELSMALL"_sym; }
inline const rt::Symbol& FONTELSMALLUL() { return "FONTELSMALLUL"_sym; }

}  // namespace names::formats_print::value
