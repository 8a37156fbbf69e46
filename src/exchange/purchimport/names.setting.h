// Written by cmake/declared_classes.py from src/exchange/purchimport: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_purchimport::setting {

inline const rt::Symbol& PDCDGENBLK() { return "PDCDGENBLK"_sym; }

}  // namespace names::exchange_purchimport::setting
