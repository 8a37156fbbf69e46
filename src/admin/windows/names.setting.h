// Written by cmake/declared_classes.py from src/admin/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::setting {

inline const rt::Symbol& USERLOGID() { return "USERLOGID"_sym; }
inline const rt::Symbol& USERSHOWEXP() { return "USERSHOWEXP"_sym; }
inline const rt::Symbol& USERSOFTCODE() { return "USERSOFTCODE"_sym; }
inline const rt::Symbol& SESSIONID() { return "SESSIONID"_sym; }
inline const rt::Symbol& COMDATAKNQX() { return "COMDATAKNQX"_sym; }

}  // namespace names::admin_windows::setting
