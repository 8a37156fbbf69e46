// Written by cmake/declared_classes.py from src/settings: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::msg {

inline const rt::Symbol& INITIALIZECOLORARRAYS() { return "INITIALIZECOLORARRAYS"_sym; }
inline const rt::Symbol& SETAPPCOLOR() { return "SETAPPCOLOR"_sym; }
inline const rt::Symbol& SAVEKNCOMFASTVAR() { return "SAVEKNCOMFASTVAR"_sym; }
inline const rt::Symbol& SAVEQXCOMFASTVAR() { return "SAVEQXCOMFASTVAR"_sym; }
inline const rt::Symbol& INITKNCOMFASTVAR() { return "INITKNCOMFASTVAR"_sym; }
inline const rt::Symbol& INITQXCOMFASTVAR() { return "INITQXCOMFASTVAR"_sym; }

}  // namespace names::settings::msg
