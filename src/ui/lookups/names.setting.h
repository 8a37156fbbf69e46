// Written by cmake/declared_classes.py from src/ui/lookups: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::setting {

inline const rt::Symbol& DEFAULTBATCH() { return "DEFAULTBATCH"_sym; }
inline const rt::Symbol& EDTBATCH() { return "EDTBATCH"_sym; }
inline const rt::Symbol& ENABLEPCUST() { return "ENABLEPCUST"_sym; }
inline const rt::Symbol& FIRSTLOTNO() { return "FIRSTLOTNO"_sym; }
inline const rt::Symbol& INVREMSELECT() { return "INVREMSELECT"_sym; }
inline const rt::Symbol& SCH_CUST() { return "SCH_CUST"_sym; }
inline const rt::Symbol& STOCKBYBATCH() { return "STOCKBYBATCH"_sym; }
inline const rt::Symbol& STOCKCTRL() { return "STOCKCTRL"_sym; }
inline const rt::Symbol& SUPSCISNO() { return "SUPSCISNO"_sym; }

}  // namespace names::ui_lookups::setting
