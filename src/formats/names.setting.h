// Written by cmake/declared_classes.py from src/formats: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats::setting {

inline const rt::Symbol& DISCLESSEX() { return "DISCLESSEX"_sym; }
inline const rt::Symbol& REPAGEINGBYDATE() { return "REPAGEINGBYDATE"_sym; }
inline const rt::Symbol& STOCKBYBATCH() { return "STOCKBYBATCH"_sym; }
inline const rt::Symbol& SHOWHOLDMSG() { return "SHOWHOLDMSG"_sym; }
inline const rt::Symbol& BOTHSTKCTRL() { return "BOTHSTKCTRL"_sym; }

}  // namespace names::formats::setting
