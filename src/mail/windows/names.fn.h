// Written by cmake/declared_classes.py from src/mail/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail_windows::fn {

inline const rt::Symbol& CHECKNETCONNECTION() { return "CHECKNETCONNECTION"_sym; }
inline const rt::Symbol& INSERTINTOMRWLMAIL() { return "INSERTINTOMRWLMAIL"_sym; }
inline const rt::Symbol& UPDATEFASTPARAMETERS() { return "UPDATEFASTPARAMETERS"_sym; }
inline const rt::Symbol& CONV2ARRAY() { return "CONV2ARRAY"_sym; }

}  // namespace names::mail_windows::fn
