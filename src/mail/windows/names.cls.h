// Written by cmake/declared_classes.py from src/mail/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail_windows::cls {

inline const rt::Symbol& EMAILCONFIG() { return "EMAILCONFIG"_sym; }
inline const rt::Symbol& EMAILWINDOW() { return "EMAILWINDOW"_sym; }
inline const rt::Symbol& MAILMESSAGEWIN() { return "MAILMESSAGEWIN"_sym; }
inline const rt::Symbol& MAILSCHEDULAR() { return "MAILSCHEDULAR"_sym; }
inline const rt::Symbol& MAILSCHEDULARBROWSER() { return "MAILSCHEDULARBROWSER"_sym; }
inline const rt::Symbol& MAILSETUP() { return "MAILSETUP"_sym; }
inline const rt::Symbol& SENDMAILSERVER() { return "SENDMAILSERVER"_sym; }
inline const rt::Symbol& SENDMAILSMSWIN() { return "SENDMAILSMSWIN"_sym; }
inline const rt::Symbol& SENDSMSSERVER() { return "SENDSMSSERVER"_sym; }
inline const rt::Symbol& SMSSETUP() { return "SMSSETUP"_sym; }

}  // namespace names::mail_windows::cls
