// Written by cmake/declared_classes.py from src/formats: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats::msg {

inline const rt::Symbol& GETFMTTYPE() { return "GETFMTTYPE"_sym; }
inline const rt::Symbol& GETFMTBLOCKS() { return "GETFMTBLOCKS"_sym; }
inline const rt::Symbol& TRANSFERFORMATS() { return "TRANSFERFORMATS"_sym; }
inline const rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
inline const rt::Symbol& SHORTITEMS() { return "SHORTITEMS"_sym; }
inline const rt::Symbol& GETFMTSR() { return "GETFMTSR"_sym; }

}  // namespace names::formats::msg
