// Written by cmake/declared_classes.py from src/admin/company_setup: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::msg {

inline const rt::Symbol& CREATEACDATA() { return "CREATEACDATA"_sym; }
inline const rt::Symbol& CREATEQXDATANEW() { return "CREATEQXDATANEW"_sym; }
inline const rt::Symbol& UNITMASTERUPDATED() { return "UNITMASTERUPDATED"_sym; }
inline const rt::Symbol& ADDDEFAULTCB() { return "ADDDEFAULTCB"_sym; }
inline const rt::Symbol& CREATEHEADERFILES() { return "CREATEHEADERFILES"_sym; }
inline const rt::Symbol& UNZIPMASTERDATA() { return "UNZIPMASTERDATA"_sym; }
inline const rt::Symbol& BRASKVATPARAMS() { return "BRASKVATPARAMS"_sym; }
inline const rt::Symbol& CHECKDBFFORVARIFY() { return "CHECKDBFFORVARIFY"_sym; }
inline const rt::Symbol& CREATENTX() { return "CREATENTX"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }

}  // namespace names::admin_company_setup::msg
