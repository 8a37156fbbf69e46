// Written by cmake/declared_classes.py from src/admin: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::fn {

inline const rt::Symbol& CREATTXTYPES() { return "CREATTXTYPES"_sym; }
inline const rt::Symbol& UPDATEQUERYDATA() { return "UPDATEQUERYDATA"_sym; }

}  // namespace names::admin::fn
