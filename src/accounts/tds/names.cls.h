// Written by cmake/declared_classes.py from src/accounts/tds: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_tds::cls {

inline const rt::Symbol& FORMTDS16AREPORT() { return "FORMTDS16AREPORT"_sym; }
inline const rt::Symbol& TDSREGISTER() { return "TDSREGISTER"_sym; }

}  // namespace names::accounts_tds::cls
