// Written by cmake/declared_classes.py from src/tables: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables::setting {

inline const rt::Symbol& BHPRMPT() { return "BHPRMPT"_sym; }
inline const rt::Symbol& BILLRT() { return "BILLRT"_sym; }
inline const rt::Symbol& CMNOWIDTH() { return "CMNOWIDTH"_sym; }
inline const rt::Symbol& DEFAULTSSR() { return "DEFAULTSSR"_sym; }
inline const rt::Symbol& DEFLOCATION() { return "DEFLOCATION"_sym; }
inline const rt::Symbol& EDITDISCTYPE() { return "EDITDISCTYPE"_sym; }
inline const rt::Symbol& EDITLOTDISC() { return "EDITLOTDISC"_sym; }
inline const rt::Symbol& EDITSCHDISC() { return "EDITSCHDISC"_sym; }
inline const rt::Symbol& EXPLIMIT() { return "EXPLIMIT"_sym; }
inline const rt::Symbol& MULTIGODOWN() { return "MULTIGODOWN"_sym; }
inline const rt::Symbol& PACKAGE() { return "PACKAGE"_sym; }
inline const rt::Symbol& STFALLOW() { return "STFALLOW"_sym; }
inline const rt::Symbol& STOCKBASIS() { return "STOCKBASIS"_sym; }
inline const rt::Symbol& STOCKCTRL() { return "STOCKCTRL"_sym; }
inline const rt::Symbol& USEEXPIRY() { return "USEEXPIRY"_sym; }
inline const rt::Symbol& WPOSTMETHOD() { return "WPOSTMETHOD"_sym; }

}  // namespace names::tables::setting
