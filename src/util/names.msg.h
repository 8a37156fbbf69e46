// Written by cmake/declared_classes.py from src/util: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::msg {

inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
inline const rt::Symbol& SEEK() { return "SEEK"_sym; }
inline const rt::Symbol& SETORDER() { return "SETORDER"_sym; }
inline const rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
inline const rt::Symbol& GETURFILETABLE() { return "GETURFILETABLE"_sym; }
inline const rt::Symbol& SAVEPARAMS() { return "SAVEPARAMS"_sym; }
inline const rt::Symbol& RESTPARAMSOFCLASS() { return "RESTPARAMSOFCLASS"_sym; }

}  // namespace names::util::msg
