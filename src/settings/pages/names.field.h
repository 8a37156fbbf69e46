// Written by cmake/declared_classes.py from src/settings/pages: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::field {

inline const rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
inline const rt::Symbol& BHEXPIRY() { return "BHEXPIRY"_sym; }
inline const rt::Symbol& BHMRP() { return "BHMRP"_sym; }
inline const rt::Symbol& BHOPQTY() { return "BHOPQTY"_sym; }
inline const rt::Symbol& BHOPQTY2() { return "BHOPQTY2"_sym; }
inline const rt::Symbol& CURQTY() { return "CURQTY"_sym; }
inline const rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }
inline const rt::Symbol& OPQTY() { return "OPQTY"_sym; }
inline const rt::Symbol& OPQTY2() { return "OPQTY2"_sym; }
inline const rt::Symbol& LCBBOXSIZE() { return "LCBBOXSIZE"_sym; }
inline const rt::Symbol& LCBHEXPIRY() { return "LCBHEXPIRY"_sym; }
inline const rt::Symbol& LCBHMRP() { return "LCBHMRP"_sym; }
inline const rt::Symbol& LCBHNO() { return "LCBHNO"_sym; }
inline const rt::Symbol& LCLOCCODE() { return "LCLOCCODE"_sym; }
inline const rt::Symbol& LCPDCODE() { return "LCPDCODE"_sym; }
inline const rt::Symbol& LOCCODE() { return "LOCCODE"_sym; }
inline const rt::Symbol& LOCNAME() { return "LOCNAME"_sym; }
inline const rt::Symbol& LOCREMARK() { return "LOCREMARK"_sym; }
inline const rt::Symbol& SRLOCCODE() { return "SRLOCCODE"_sym; }
inline const rt::Symbol& SRSERIES() { return "SRSERIES"_sym; }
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
