// Written by cmake/declared_classes.py from src/mail/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail_windows::control {

inline const rt::Symbol& AUTHENTICATION() { return "AUTHENTICATION"_sym; }
inline const rt::Symbol& MREPORT() { return "MREPORT"_sym; }
inline const rt::Symbol& MTRANSACTION() { return "MTRANSACTION"_sym; }
inline const rt::Symbol& SLESMTPUSERNAME() { return "SLESMTPUSERNAME"_sym; }
inline const rt::Symbol& OPTALL() { return "OPTALL"_sym; }
inline const rt::Symbol& OPTANNIVERSARY() { return "OPTANNIVERSARY"_sym; }
inline const rt::Symbol& OPTBIRTHDAY() { return "OPTBIRTHDAY"_sym; }
inline const rt::Symbol& OPTEVERYDAY() { return "OPTEVERYDAY"_sym; }
inline const rt::Symbol& OPTONTHISDATE() { return "OPTONTHISDATE"_sym; }
inline const rt::Symbol& OPTONTHISDAY() { return "OPTONTHISDAY"_sym; }
inline const rt::Symbol& OPTREPORTS() { return "OPTREPORTS"_sym; }
inline const rt::Symbol& OPTSELECTED() { return "OPTSELECTED"_sym; }
inline const rt::Symbol& OPTTRANSACTIONS() { return "OPTTRANSACTIONS"_sym; }

}  // namespace names::mail_windows::control
