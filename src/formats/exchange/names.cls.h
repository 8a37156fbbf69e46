// Written by cmake/declared_classes.py from src/formats/exchange: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_exchange::cls {

inline const rt::Symbol& CTRANSFERFORMATDESC() { return "CTRANSFERFORMATDESC"_sym; }
inline const rt::Symbol& TRANSFERFORMATDESC() { return "TRANSFERFORMATDESC"_sym; }

}  // namespace names::formats_exchange::cls
