// Written by cmake/declared_classes.py from src/reports/kn: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_kn::cls {

inline const rt::Symbol& SSTBHARRAY() { return "SSTBHARRAY"_sym; }
inline const rt::Symbol& TBREPORTPACKCOL() { return "TBREPORTPACKCOL"_sym; }
inline const rt::Symbol& TBREPORTQTYCOL() { return "TBREPORTQTYCOL"_sym; }
inline const rt::Symbol& TBREPORTRATECOL() { return "TBREPORTRATECOL"_sym; }

}  // namespace names::reports_kn::cls
