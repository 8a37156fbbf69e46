// Written by cmake/declared_classes.py from src/admin/dbutil/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::msg {

inline const rt::Symbol& DBUSHOW() { return "DBUSHOW"_sym; }

}  // namespace names::admin_dbutil_windows::msg
