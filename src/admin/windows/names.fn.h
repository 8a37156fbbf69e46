// Written by cmake/declared_classes.py from src/admin/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::fn {

inline const rt::Symbol& UPDURLOGOUT() { return "UPDURLOGOUT"_sym; }
inline const rt::Symbol& SOFTQUIT() { return "SOFTQUIT"_sym; }
inline const rt::Symbol& CHKEXISTINGLOG() { return "CHKEXISTINGLOG"_sym; }
inline const rt::Symbol& ADDRECURLOG() { return "ADDRECURLOG"_sym; }
inline const rt::Symbol& GENLOGID() { return "GENLOGID"_sym; }
inline const rt::Symbol& UPDFLOGSTATUS() { return "UPDFLOGSTATUS"_sym; }
inline const rt::Symbol& CHECKALREADYLOG() { return "CHECKALREADYLOG"_sym; }
inline const rt::Symbol& URLOGCOUNT() { return "URLOGCOUNT"_sym; }

}  // namespace names::admin_windows::fn
