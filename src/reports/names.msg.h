// Written by cmake/declared_classes.py from src/reports: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::msg {

inline const rt::Symbol& SHIFTALLROWS() { return "SHIFTALLROWS"_sym; }
inline const rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
inline const rt::Symbol& PUSHEXITBUTTON() { return "PUSHEXITBUTTON"_sym; }
inline const rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
inline const rt::Symbol& KNTRNDATATOVATHDR() { return "KNTRNDATATOVATHDR"_sym; }

}  // namespace names::reports::msg
