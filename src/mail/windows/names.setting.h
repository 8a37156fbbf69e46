// Written by cmake/declared_classes.py from src/mail/windows: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail_windows::setting {

inline const rt::Symbol& SMSBALANCE() { return "SMSBALANCE"_sym; }
inline const rt::Symbol& SMSPWD() { return "SMSPWD"_sym; }

}  // namespace names::mail_windows::setting
