// Written by cmake/declared_classes.py from src/mail: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::setting {

inline const rt::Symbol& MAILPASSWORDKEY() { return "MAILPASSWORDKEY"_sym; }
inline const rt::Symbol& MAILURPASS() { return "MAILURPASS"_sym; }
inline const rt::Symbol& WSALEPRMPT() { return "WSALEPRMPT"_sym; }
inline const rt::Symbol& DISTPRMPT() { return "DISTPRMPT"_sym; }
inline const rt::Symbol& PKINVNAME() { return "PKINVNAME"_sym; }
inline const rt::Symbol& TOINVNAME() { return "TOINVNAME"_sym; }
inline const rt::Symbol& PURPRMPT() { return "PURPRMPT"_sym; }
inline const rt::Symbol& TRNINPRMPT() { return "TRNINPRMPT"_sym; }
inline const rt::Symbol& TROSR() { return "TROSR"_sym; }
inline const rt::Symbol& TROPRMPT() { return "TROPRMPT"_sym; }
inline const rt::Symbol& TROSREXP() { return "TROSREXP"_sym; }
inline const rt::Symbol& TROPRMPTEXP() { return "TROPRMPTEXP"_sym; }
inline const rt::Symbol& TRISR() { return "TRISR"_sym; }
inline const rt::Symbol& TRIPRMPT() { return "TRIPRMPT"_sym; }
inline const rt::Symbol& TRISREXP() { return "TRISREXP"_sym; }
inline const rt::Symbol& TRIPRMPTEXP() { return "TRIPRMPTEXP"_sym; }

}  // namespace names::mail::setting
