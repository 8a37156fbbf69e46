// Written by cmake/declared_classes.py from src/formats/windows: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_windows::msg {

inline const rt::Symbol& EXPORTFORMAT() { return "EXPORTFORMAT"_sym; }
inline const rt::Symbol& EXPORTUPDATEPARAM() { return "EXPORTUPDATEPARAM"_sym; }
inline const rt::Symbol& EXPORTSTART() { return "EXPORTSTART"_sym; }
inline const rt::Symbol& GETBLOCKID() { return "GETBLOCKID"_sym; }
inline const rt::Symbol& GETONEBLOCK() { return "GETONEBLOCK"_sym; }

}  // namespace names::formats_windows::msg
