// Written by cmake/declared_classes.py from src/admin/corruption: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::msg {

inline const rt::Symbol& CHKCHLNINTEGRITY() { return "CHKCHLNINTEGRITY"_sym; }
inline const rt::Symbol& CHKPKINTEGRITY() { return "CHKPKINTEGRITY"_sym; }
inline const rt::Symbol& UPDATECUSTLOCALITY() { return "UPDATECUSTLOCALITY"_sym; }
inline const rt::Symbol& UPDPACKINGSLIP() { return "UPDPACKINGSLIP"_sym; }
inline const rt::Symbol& CHECKCORRUPTION() { return "CHECKCORRUPTION"_sym; }
inline const rt::Symbol& REMOVECORRUPTION() { return "REMOVECORRUPTION"_sym; }
inline const rt::Symbol& CONVZUDFROMDOSTOWIN() { return "CONVZUDFROMDOSTOWIN"_sym; }
inline const rt::Symbol& CHECKDUPCRNOTE() { return "CHECKDUPCRNOTE"_sym; }
inline const rt::Symbol& CHECKDUPRETTOSUP() { return "CHECKDUPRETTOSUP"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }

}  // namespace names::admin_corruption::msg
