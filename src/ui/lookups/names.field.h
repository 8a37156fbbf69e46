// Written by cmake/declared_classes.py from src/ui/lookups: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::field {

inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }

}  // namespace names::ui_lookups::field
