// Written by cmake/declared_classes.py from src/admin/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::msg {

inline const rt::Symbol& CHANGECOMPANYCANCLED() { return "CHANGECOMPANYCANCLED"_sym; }
inline const rt::Symbol& CHECKUSERSECURITY() { return "CHECKUSERSECURITY"_sym; }
inline const rt::Symbol& CHANGEUSERPASSWORD() { return "CHANGEUSERPASSWORD"_sym; }
inline const rt::Symbol& USEROPTIONSELECTION() { return "USEROPTIONSELECTION"_sym; }
inline const rt::Symbol& CHECKLOGTBL() { return "CHECKLOGTBL"_sym; }
inline const rt::Symbol& VIEWLOG() { return "VIEWLOG"_sym; }
inline const rt::Symbol& KNLOGFILEDESCARR() { return "KNLOGFILEDESCARR"_sym; }
inline const rt::Symbol& VIEWLOGKN() { return "VIEWLOGKN"_sym; }
inline const rt::Symbol& GETLOGDTLTABLE() { return "GETLOGDTLTABLE"_sym; }
inline const rt::Symbol& GETLOGHISTABLE() { return "GETLOGHISTABLE"_sym; }
inline const rt::Symbol& GETGLBMSGTABLE() { return "GETGLBMSGTABLE"_sym; }

}  // namespace names::admin_windows::msg
