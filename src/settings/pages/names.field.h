// Written by cmake/declared_classes.py from src/settings/pages: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::field {

inline const rt::Symbol& QRY() { return "QRY"_sym; }
inline const rt::Symbol& QRYCODE() { return "QRYCODE"_sym; }
inline const rt::Symbol& QRYFORMAT() { return "QRYFORMAT"_sym; }
inline const rt::Symbol& QRYMENUID() { return "QRYMENUID"_sym; }
inline const rt::Symbol& QRYNAME() { return "QRYNAME"_sym; }
inline const rt::Symbol& QRYSUB() { return "QRYSUB"_sym; }
inline const rt::Symbol& QRYTYPE() { return "QRYTYPE"_sym; }
inline const rt::Symbol& COENDDT() { return "COENDDT"_sym; }
inline const rt::Symbol& COSTARTDT() { return "COSTARTDT"_sym; }
inline const rt::Symbol& DTCD() { return "DTCD"_sym; }
inline const rt::Symbol& SCISNO() { return "SCISNO"_sym; }
inline const rt::Symbol& SCNAME() { return "SCNAME"_sym; }
inline const rt::Symbol& TXSEQNO() { return "TXSEQNO"_sym; }
inline const rt::Symbol& LINKEDGLSR() { return "LINKEDGLSR"_sym; }
inline const rt::Symbol& DTNAME() { return "DTNAME"_sym; }
inline const rt::Symbol& SPCODE() { return "SPCODE"_sym; }
inline const rt::Symbol& SPNAME() { return "SPNAME"_sym; }

}  // namespace names::settings_pages::field
