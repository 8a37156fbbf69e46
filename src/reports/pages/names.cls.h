// Written by cmake/declared_classes.py from src/reports/pages: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_pages::cls {

inline const rt::Symbol& TBREPORTBITMAP() { return "TBREPORTBITMAP"_sym; }
inline const rt::Symbol& TBREPORTGRIDLINE() { return "TBREPORTGRIDLINE"_sym; }
inline const rt::Symbol& TBREPORTHZLINE() { return "TBREPORTHZLINE"_sym; }
inline const rt::Symbol& TBREPORTIMAGE() { return "TBREPORTIMAGE"_sym; }
inline const rt::Symbol& TBREPORTONEPAGE() { return "TBREPORTONEPAGE"_sym; }
inline const rt::Symbol& TBREPORTPAGESET() { return "TBREPORTPAGESET"_sym; }
inline const rt::Symbol& TBREPORTTEXTBLOCK() { return "TBREPORTTEXTBLOCK"_sym; }
inline const rt::Symbol& TBREPORTTEXTLINE() { return "TBREPORTTEXTLINE"_sym; }
inline const rt::Symbol& TBREPORTVSPACE() { return "TBREPORTVSPACE"_sym; }

}  // namespace names::reports_pages::cls
