// Written by cmake/declared_classes.py from src/mail: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::setting {

inline const rt::Symbol& COMDATAKNQX() { return "COMDATAKNQX"_sym; }
inline const rt::Symbol& MAILPASSWORDKEY() { return "MAILPASSWORDKEY"_sym; }
inline const rt::Symbol& MAILSERVER() { return "MAILSERVER"_sym; }
inline const rt::Symbol& MAILURADD() { return "MAILURADD"_sym; }
inline const rt::Symbol& MAILURPASS() { return "MAILURPASS"_sym; }
inline const rt::Symbol& MSRPRMPT() { return "MSRPRMPT"_sym; }
inline const rt::Symbol& SMSMESSAGEKEY() { return "SMSMESSAGEKEY"_sym; }
inline const rt::Symbol& SMSMETHOD() { return "SMSMETHOD"_sym; }
inline const rt::Symbol& SMSPASSWORD() { return "SMSPASSWORD"_sym; }
inline const rt::Symbol& SMSRECEIPTIDKEY() { return "SMSRECEIPTIDKEY"_sym; }
inline const rt::Symbol& SMSSENDERIDINFO() { return "SMSSENDERIDINFO"_sym; }
inline const rt::Symbol& SMSSENDMSG() { return "SMSSENDMSG"_sym; }
inline const rt::Symbol& SMSSENDORIDKEY() { return "SMSSENDORIDKEY"_sym; }
inline const rt::Symbol& SMSUSERIDINFO() { return "SMSUSERIDINFO"_sym; }
inline const rt::Symbol& SMSUSERIDKEY() { return "SMSUSERIDKEY"_sym; }

}  // namespace names::mail::setting
