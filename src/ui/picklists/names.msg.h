// Written by cmake/declared_classes.py from src/ui/picklists: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::msg {

inline const rt::Symbol& INFOSAVE() { return "INFOSAVE"_sym; }
inline const rt::Symbol& CHECKDBFFORVARIFY() { return "CHECKDBFFORVARIFY"_sym; }
inline const rt::Symbol& CREATENTX() { return "CREATENTX"_sym; }
inline const rt::Symbol& SENDNOMETHODEVENT() { return "SENDNOMETHODEVENT"_sym; }
inline const rt::Symbol& STFORMATWIN_PRICELIST() { return "STFORMATWIN_PRICELIST"_sym; }

}  // namespace names::ui_picklists::msg
