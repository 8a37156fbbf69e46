// Written by cmake/declared_classes.py from src/trade: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade::var {

inline const rt::Symbol& BARCODEGAP() { return "BARCODEGAP"_sym; }
inline const rt::Symbol& BARCODELINENO() { return "BARCODELINENO"_sym; }
inline const rt::Symbol& BARRATE() { return "BARRATE"_sym; }
inline const rt::Symbol& CODEPAGENO() { return "CODEPAGENO"_sym; }
inline const rt::Symbol& COMPNAME() { return "COMPNAME"_sym; }
inline const rt::Symbol& DETAIL() { return "DETAIL"_sym; }
inline const rt::Symbol& FOOTER() { return "FOOTER"_sym; }
inline const rt::Symbol& HEADLINES() { return "HEADLINES"_sym; }
inline const rt::Symbol& HSPACING() { return "HSPACING"_sym; }
inline const rt::Symbol& LBLWIDTH() { return "LBLWIDTH"_sym; }
inline const rt::Symbol& LINES() { return "LINES"_sym; }
inline const rt::Symbol& MALIGNMENT() { return "MALIGNMENT"_sym; }
inline const rt::Symbol& MFONT0() { return "MFONT0"_sym; }
inline const rt::Symbol& MNOOFQTY() { return "MNOOFQTY"_sym; }
inline const rt::Symbol& TOPLINE() { return "TOPLINE"_sym; }
inline const rt::Symbol& VSPACING() { return "VSPACING"_sym; }

}  // namespace names::trade::var
