// Written by cmake/declared_classes.py from src/accounts/windows/transfer: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_transfer::msg {

inline const rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
inline const rt::Symbol& ACIMPORT() { return "ACIMPORT"_sym; }
inline const rt::Symbol& SCIMPORT() { return "SCIMPORT"_sym; }
inline const rt::Symbol& VTIMPORT() { return "VTIMPORT"_sym; }
inline const rt::Symbol& BKIMPORT() { return "BKIMPORT"_sym; }
inline const rt::Symbol& SPIMPORT() { return "SPIMPORT"_sym; }
inline const rt::Symbol& ADIMPORT() { return "ADIMPORT"_sym; }
inline const rt::Symbol& ARIMPORT() { return "ARIMPORT"_sym; }
inline const rt::Symbol& STIMPORT() { return "STIMPORT"_sym; }
inline const rt::Symbol& RGIMPORT() { return "RGIMPORT"_sym; }
inline const rt::Symbol& LOIMPORT() { return "LOIMPORT"_sym; }
inline const rt::Symbol& OBIMPORT() { return "OBIMPORT"_sym; }
inline const rt::Symbol& IVCIMPORT() { return "IVCIMPORT"_sym; }
inline const rt::Symbol& BRIMPORT() { return "BRIMPORT"_sym; }
inline const rt::Symbol& PVIMPORT() { return "PVIMPORT"_sym; }
inline const rt::Symbol& PDCIMPORT() { return "PDCIMPORT"_sym; }
inline const rt::Symbol& OPDIFFIMPORT() { return "OPDIFFIMPORT"_sym; }

}  // namespace names::accounts_windows_transfer::msg
