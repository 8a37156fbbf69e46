// Written by cmake/declared_classes.py from src/mail: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::field {

inline const rt::Symbol& ACPNAME() { return "ACPNAME"_sym; }
inline const rt::Symbol& CUCCMAIL() { return "CUCCMAIL"_sym; }
inline const rt::Symbol& CUCODE() { return "CUCODE"_sym; }
inline const rt::Symbol& CUEMAIL() { return "CUEMAIL"_sym; }
inline const rt::Symbol& CUMOBILE() { return "CUMOBILE"_sym; }
inline const rt::Symbol& CUNAME() { return "CUNAME"_sym; }
inline const rt::Symbol& MRCCMAIL() { return "MRCCMAIL"_sym; }
inline const rt::Symbol& MRCODE() { return "MRCODE"_sym; }
inline const rt::Symbol& MRGPCODE() { return "MRGPCODE"_sym; }
inline const rt::Symbol& MREMAIL() { return "MREMAIL"_sym; }
inline const rt::Symbol& MRMOBILE() { return "MRMOBILE"_sym; }
inline const rt::Symbol& MRNAME() { return "MRNAME"_sym; }
inline const rt::Symbol& SUCODE() { return "SUCODE"_sym; }
inline const rt::Symbol& SUNAME() { return "SUNAME"_sym; }
inline const rt::Symbol& DMCODE() { return "DMCODE"_sym; }
inline const rt::Symbol& DMNAME() { return "DMNAME"_sym; }
inline const rt::Symbol& PTCD() { return "PTCD"_sym; }
inline const rt::Symbol& PTNAME() { return "PTNAME"_sym; }
inline const rt::Symbol& DTCD() { return "DTCD"_sym; }
inline const rt::Symbol& DTNAME() { return "DTNAME"_sym; }

}  // namespace names::mail::field
