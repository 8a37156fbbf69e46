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
inline const rt::Symbol& PRINTSTRING() { return "PRINTSTRING"_sym; }
inline const rt::Symbol& MFONT() { return "MFONT"_sym; }
inline const rt::Symbol& MPORTRAIT() { return "MPORTRAIT"_sym; }
inline const rt::Symbol& MLANDSCAPE() { return "MLANDSCAPE"_sym; }
inline const rt::Symbol& OTBR() { return "OTBR"_sym; }
inline const rt::Symbol& SCONST() { return "SCONST"_sym; }
inline const rt::Symbol& _ZIPBARFONT() { return "_ZIPBARFONT"_sym; }
inline const rt::Symbol& MFONT10() { return "MFONT10"_sym; }
inline const rt::Symbol& MFONT11() { return "MFONT11"_sym; }
inline const rt::Symbol& MFONT20() { return "MFONT20"_sym; }
inline const rt::Symbol& MFONT21() { return "MFONT21"_sym; }
inline const rt::Symbol& MFONT30() { return "MFONT30"_sym; }
inline const rt::Symbol& MFONT31() { return "MFONT31"_sym; }
inline const rt::Symbol& MFONT40() { return "MFONT40"_sym; }

}  // namespace names::trade_labels::var
