// Written by cmake/declared_classes.py from src/admin/corruption/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption_windows::msg {

inline const rt::Symbol& NETUSECOMMAND() { return "NETUSECOMMAND"_sym; }
inline const rt::Symbol& CORRUPTIONHANDLERUTILITY() { return "CORRUPTIONHANDLERUTILITY"_sym; }
inline const rt::Symbol& CHANGEPRODUCTCODEBYLINK() { return "CHANGEPRODUCTCODEBYLINK"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }

}  // namespace names::admin_corruption_windows::msg
