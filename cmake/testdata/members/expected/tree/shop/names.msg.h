// Written by cmake/declared_classes.py from src/shop: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::msg {

inline const rt::Symbol& DRAWEROPENED() { return "DRAWEROPENED"_sym; }
inline const rt::Symbol& KICK() { return "KICK"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }

}  // namespace names::shop::msg
