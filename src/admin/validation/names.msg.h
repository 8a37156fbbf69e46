// Written by cmake/declared_classes.py from src/admin/validation: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_validation::msg {

inline const rt::Symbol& UPDATEGLLINK() { return "UPDATEGLLINK"_sym; }
inline const rt::Symbol& UPDATELINK() { return "UPDATELINK"_sym; }
inline const rt::Symbol& UPDATERCDTL2() { return "UPDATERCDTL2"_sym; }
inline const rt::Symbol& UPDATEPDC() { return "UPDATEPDC"_sym; }
inline const rt::Symbol& DELETEDUPLICATEPRODUCT() { return "DELETEDUPLICATEPRODUCT"_sym; }
inline const rt::Symbol& PHPOSTCHECK() { return "PHPOSTCHECK"_sym; }
inline const rt::Symbol& UPDATEACSUMHO() { return "UPDATEACSUMHO"_sym; }
inline const rt::Symbol& BAL_VALIDUPDLINK() { return "BAL_VALIDUPDLINK"_sym; }
inline const rt::Symbol& BAL_VALID() { return "BAL_VALID"_sym; }
inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }

}  // namespace names::admin_validation::msg
