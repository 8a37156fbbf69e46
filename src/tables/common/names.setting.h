// Written by cmake/declared_classes.py from src/tables/common: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_common::setting {

inline const rt::Symbol& REPUSERRATECB() { return "REPUSERRATECB"_sym; }

}  // namespace names::tables_common::setting
