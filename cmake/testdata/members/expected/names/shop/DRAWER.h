// Written by cmake/declared_classes.py from src/shop: the names of the class DRAWER (its members).
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::DRAWER {

inline const rt::Symbol& EOF_() { return "EOF"_sym; }

}  // namespace names::shop::DRAWER
