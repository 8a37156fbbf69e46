// Written by cmake/declared_classes.py from src/platform/dbf: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::platform_dbf::msg {

inline const rt::Symbol& FULLPATH() { return "FULLPATH"_sym; }

}  // namespace names::platform_dbf::msg
