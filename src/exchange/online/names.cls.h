// Written by cmake/declared_classes.py from src/exchange/online: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_online::cls {

inline const rt::Symbol& VOR2_ORDERS() { return "VOR2_ORDERS"_sym; }
inline const rt::Symbol& VOR2_UPCMAPPING() { return "VOR2_UPCMAPPING"_sym; }

}  // namespace names::exchange_online::cls
