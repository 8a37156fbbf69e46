// Written by cmake/declared_classes.py from src/admin/closing: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing::setting {

inline const rt::Symbol& SPOUTSTANDING() { return "SPOUTSTANDING"_sym; }
inline const rt::Symbol& USENEGATIVEACTQTY() { return "USENEGATIVEACTQTY"_sym; }
inline const rt::Symbol& USERCODEASMACHINEID() { return "USERCODEASMACHINEID"_sym; }
inline const rt::Symbol& SESSIONID() { return "SESSIONID"_sym; }

}  // namespace names::admin_closing::setting
