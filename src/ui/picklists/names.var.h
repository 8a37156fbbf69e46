// Written by cmake/declared_classes.py from src/ui/picklists: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::var {

inline const rt::Symbol& PLTPDCD() { return "PLTPDCD"_sym; }
inline const rt::Symbol& PLTBHNO() { return "PLTBHNO"_sym; }
inline const rt::Symbol& LOTQTY() { return "LOTQTY"_sym; }
inline const rt::Symbol& LOTFRQTY() { return "LOTFRQTY"_sym; }
inline const rt::Symbol& PLOTQTY() { return "PLOTQTY"_sym; }
inline const rt::Symbol& PLOTFRQTY() { return "PLOTFRQTY"_sym; }
inline const rt::Symbol& MRETOPT() { return "MRETOPT"_sym; }
inline const rt::Symbol& METHODOWNER() { return "METHODOWNER"_sym; }
inline const rt::Symbol& MRETSR() { return "MRETSR"_sym; }
inline const rt::Symbol& ODATASERVER() { return "ODATASERVER"_sym; }
inline const rt::Symbol& ODTLDATASERVER() { return "ODTLDATASERVER"_sym; }
inline const rt::Symbol& IMPORTFLAG() { return "IMPORTFLAG"_sym; }

}  // namespace names::ui_picklists::var
