// Written by cmake/declared_classes.py from src/admin/masters/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_masters_windows::msg {

inline const rt::Symbol& IMPORTSTART() { return "IMPORTSTART"_sym; }
inline const rt::Symbol& RUN() { return "RUN"_sym; }

}  // namespace names::admin_masters_windows::msg
