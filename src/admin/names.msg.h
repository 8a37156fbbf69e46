// Written by cmake/declared_classes.py from src/admin: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::msg {

inline const rt::Symbol& CHECKKNDATASECURITY() { return "CHECKKNDATASECURITY"_sym; }
inline const rt::Symbol& CREATEUNITMASTER() { return "CREATEUNITMASTER"_sym; }
inline const rt::Symbol& GETUSERID() { return "GETUSERID"_sym; }
inline const rt::Symbol& RESKNCONST() { return "RESKNCONST"_sym; }

}  // namespace names::admin::msg
