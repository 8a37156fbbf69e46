// Written by cmake/declared_classes.py from src/tables: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables::msg {

inline const rt::Symbol& GETDISCTYPE() { return "GETDISCTYPE"_sym; }
inline const rt::Symbol& GETLOTDISC() { return "GETLOTDISC"_sym; }
inline const rt::Symbol& GETSCHDISC() { return "GETSCHDISC"_sym; }
inline const rt::Symbol& GETSDISCTYPE() { return "GETSDISCTYPE"_sym; }

}  // namespace names::tables::msg
