// Written by cmake/declared_classes.py from src/ui/framework: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_framework::setting {

inline const rt::Symbol& FOCUSONOK() { return "FOCUSONOK"_sym; }
inline const rt::Symbol& TRNLOGSERIES() { return "TRNLOGSERIES"_sym; }

}  // namespace names::ui_framework::setting
