// Written by cmake/declared_classes.py from src/admin: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::setting {

inline const rt::Symbol& TXDIFAC() { return "TXDIFAC"_sym; }

}  // namespace names::admin::setting
