// Written by cmake/declared_classes.py from src/ui/lookups: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::setting {

inline const rt::Symbol& SCH_CUST() { return "SCH_CUST"_sym; }
inline const rt::Symbol& SUPSCISNO() { return "SUPSCISNO"_sym; }

}  // namespace names::ui_lookups::setting
