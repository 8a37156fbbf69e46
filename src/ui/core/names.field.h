// Written by cmake/declared_classes.py from src/ui/core: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::field {

inline const rt::Symbol& FLAG() { return "FLAG"_sym; }
inline const rt::Symbol& NO() { return "NO"_sym; }
inline const rt::Symbol& TLCHKAMT() { return "TLCHKAMT"_sym; }
inline const rt::Symbol& TLDATE() { return "TLDATE"_sym; }
inline const rt::Symbol& TLFLAG() { return "TLFLAG"_sym; }
inline const rt::Symbol& TLSEQNO() { return "TLSEQNO"_sym; }
inline const rt::Symbol& TLTIME() { return "TLTIME"_sym; }
inline const rt::Symbol& TLTOTITEM() { return "TLTOTITEM"_sym; }
inline const rt::Symbol& TLTOTQTY() { return "TLTOTQTY"_sym; }
inline const rt::Symbol& TLURCODE() { return "TLURCODE"_sym; }
inline const rt::Symbol& TLVERIFIED() { return "TLVERIFIED"_sym; }
inline const rt::Symbol& TRNIDDESC() { return "TRNIDDESC"_sym; }
inline const rt::Symbol& USERIDDESC() { return "USERIDDESC"_sym; }
inline const rt::Symbol& SR() { return "SR"_sym; }

}  // namespace names::ui_core::field
