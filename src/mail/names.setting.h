// Written by cmake/declared_classes.py from src/mail: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::setting {

inline const rt::Symbol& MAILPASSWORDKEY() { return "MAILPASSWORDKEY"_sym; }

}  // namespace names::mail::setting
