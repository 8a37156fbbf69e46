// Written by cmake/declared_classes.py from src/admin/closing/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing_windows::cls {

inline const rt::Symbol& CCLOSEDATA() { return "CCLOSEDATA"_sym; }
inline const rt::Symbol& CIMPPDBAL() { return "CIMPPDBAL"_sym; }
inline const rt::Symbol& CLOSEDATA() { return "CLOSEDATA"_sym; }
inline const rt::Symbol& IMPPTBAL() { return "IMPPTBAL"_sym; }

}  // namespace names::admin_closing_windows::cls
