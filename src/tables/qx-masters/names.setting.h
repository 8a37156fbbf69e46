// Written by cmake/declared_classes.py from src/tables/qx-masters: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_qx_masters::setting {

inline const rt::Symbol& DATEFOREXP() { return "DATEFOREXP"_sym; }

}  // namespace names::tables_qx_masters::setting
