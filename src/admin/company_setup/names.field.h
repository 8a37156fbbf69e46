// Written by cmake/declared_classes.py from src/admin/company_setup: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::field {

inline const rt::Symbol& REPLBALMAT() { return "REPLBALMAT"_sym; }
inline const rt::Symbol& WSALRT() { return "WSALRT"_sym; }
inline const rt::Symbol& TXINCLINRT() { return "TXINCLINRT"_sym; }

}  // namespace names::admin_company_setup::field
