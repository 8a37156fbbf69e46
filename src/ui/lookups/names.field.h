// Written by cmake/declared_classes.py from src/ui/lookups: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::field {

inline const rt::Symbol& ACISNO() { return "ACISNO"_sym; }
inline const rt::Symbol& BHCURQTY() { return "BHCURQTY"_sym; }
inline const rt::Symbol& BHCURQTY2() { return "BHCURQTY2"_sym; }
inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
inline const rt::Symbol& BHPDCODE() { return "BHPDCODE"_sym; }
inline const rt::Symbol& DMFIELD() { return "DMFIELD"_sym; }
inline const rt::Symbol& LOTNO() { return "LOTNO"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
inline const rt::Symbol& GPCODE() { return "GPCODE"_sym; }
inline const rt::Symbol& GPNAME() { return "GPNAME"_sym; }
inline const rt::Symbol& MGCODE() { return "MGCODE"_sym; }
inline const rt::Symbol& MGNAME() { return "MGNAME"_sym; }
inline const rt::Symbol& PCCODE() { return "PCCODE"_sym; }
inline const rt::Symbol& PCNAME() { return "PCNAME"_sym; }
inline const rt::Symbol& DTCD() { return "DTCD"_sym; }
inline const rt::Symbol& DTNAME() { return "DTNAME"_sym; }
inline const rt::Symbol& PTCD() { return "PTCD"_sym; }
inline const rt::Symbol& PTNAME() { return "PTNAME"_sym; }
inline const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
inline const rt::Symbol& SUCODE() { return "SUCODE"_sym; }
inline const rt::Symbol& SUNAME() { return "SUNAME"_sym; }
inline const rt::Symbol& CUCODE() { return "CUCODE"_sym; }
inline const rt::Symbol& CUNAME() { return "CUNAME"_sym; }

}  // namespace names::ui_lookups::field
