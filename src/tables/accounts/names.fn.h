// Written by cmake/declared_classes.py from src/tables/accounts: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_accounts::fn {

inline const rt::Symbol& ACCOUNTNAME() { return "ACCOUNTNAME"_sym; }

}  // namespace names::tables_accounts::fn
