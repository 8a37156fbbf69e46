// Written by cmake/declared_classes.py from src/designer/query: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::designer_query::cls {

inline const rt::Symbol& QRYDTL() { return "QRYDTL"_sym; }
inline const rt::Symbol& QRYFILES() { return "QRYFILES"_sym; }
inline const rt::Symbol& QRYMAST() { return "QRYMAST"_sym; }
inline const rt::Symbol& QRYNOTE() { return "QRYNOTE"_sym; }
inline const rt::Symbol& QRYPARAM() { return "QRYPARAM"_sym; }

}  // namespace names::designer_query::cls
