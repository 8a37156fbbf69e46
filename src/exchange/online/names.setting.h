// Written by cmake/declared_classes.py from src/exchange/online: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_online::setting {

inline const rt::Symbol& PILAST3HIST() { return "PILAST3HIST"_sym; }

}  // namespace names::exchange_online::setting
