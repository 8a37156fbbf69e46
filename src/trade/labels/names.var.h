// Written by cmake/declared_classes.py from src/trade/labels: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_labels::var {

inline const rt::Symbol& X() { return "X"_sym; }
inline const rt::Symbol& Y() { return "Y"_sym; }
inline const rt::Symbol& MFONT1() { return "MFONT1"_sym; }
inline const rt::Symbol& MFONT2() { return "MFONT2"_sym; }
inline const rt::Symbol& MFONT3() { return "MFONT3"_sym; }
inline const rt::Symbol& MFONTHEIGHT() { return "MFONTHEIGHT"_sym; }
inline const rt::Symbol& MFONTWIDTH() { return "MFONTWIDTH"_sym; }
inline const rt::Symbol& MORIENTATION() { return "MORIENTATION"_sym; }

}  // namespace names::trade_labels::var
