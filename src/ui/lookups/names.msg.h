// Written by cmake/declared_classes.py from src/ui/lookups: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::msg {

inline const rt::Symbol& OMLE() { return "OMLE"_sym; }

}  // namespace names::ui_lookups::msg
