// Written by cmake/declared_classes.py from src/mail: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::cls {

inline const rt::Symbol& CEMAIL() { return "CEMAIL"_sym; }
inline const rt::Symbol& MAILLINK() { return "MAILLINK"_sym; }
inline const rt::Symbol& MAILSCH() { return "MAILSCH"_sym; }
inline const rt::Symbol& MRWLMAIL() { return "MRWLMAIL"_sym; }
inline const rt::Symbol& MRWLSMS() { return "MRWLSMS"_sym; }
inline const rt::Symbol& MYSMTP() { return "MYSMTP"_sym; }

}  // namespace names::mail::cls
