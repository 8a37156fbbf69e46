// Written by cmake/declared_classes.py from src/ui/picklists: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::field {

inline const rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
inline const rt::Symbol& CDINVSSR() { return "CDINVSSR"_sym; }
inline const rt::Symbol& SUPPLIERNAME() { return "SUPPLIERNAME"_sym; }
inline const rt::Symbol& IMPCODE() { return "IMPCODE"_sym; }

}  // namespace names::ui_picklists::field
