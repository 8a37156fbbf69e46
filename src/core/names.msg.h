// Written by cmake/declared_classes.py from src/core: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::msg {

inline const rt::Symbol& ADDPARAM() { return "ADDPARAM"_sym; }
inline const rt::Symbol& DRAWPARAM() { return "DRAWPARAM"_sym; }
inline const rt::Symbol& INVALIDATE() { return "INVALIDATE"_sym; }
inline const rt::Symbol& ISOK() { return "ISOK"_sym; }
inline const rt::Symbol& TBQUIT() { return "TBQUIT"_sym; }
inline const rt::Symbol& TBVIEW() { return "TBVIEW"_sym; }
inline const rt::Symbol& UPDATESTATUSBAR() { return "UPDATESTATUSBAR"_sym; }
inline const rt::Symbol& UPDATEVALUE() { return "UPDATEVALUE"_sym; }

}  // namespace names::core::msg
