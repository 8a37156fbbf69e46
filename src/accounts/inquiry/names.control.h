// Written by cmake/declared_classes.py from src/accounts/inquiry: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_inquiry::control {

inline const rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
inline const rt::Symbol& ODCMOPBAL() { return "ODCMOPBAL"_sym; }
inline const rt::Symbol& ODCMCURBAL() { return "ODCMCURBAL"_sym; }
inline const rt::Symbol& ODCMDATE1() { return "ODCMDATE1"_sym; }
inline const rt::Symbol& ODCMDATE2() { return "ODCMDATE2"_sym; }
inline const rt::Symbol& ODCMVTYPE1() { return "ODCMVTYPE1"_sym; }
inline const rt::Symbol& ODCMVNO1() { return "ODCMVNO1"_sym; }
inline const rt::Symbol& ODCMVTYPE2() { return "ODCMVTYPE2"_sym; }
inline const rt::Symbol& ODCMVNO2() { return "ODCMVNO2"_sym; }
inline const rt::Symbol& ODCMREFVNO1() { return "ODCMREFVNO1"_sym; }
inline const rt::Symbol& ODCMREFVNO2() { return "ODCMREFVNO2"_sym; }
inline const rt::Symbol& ODCMDEBITAMT1() { return "ODCMDEBITAMT1"_sym; }
inline const rt::Symbol& ODCMDEBITAMT2() { return "ODCMDEBITAMT2"_sym; }
inline const rt::Symbol& ODCMCREDITAMT1() { return "ODCMCREDITAMT1"_sym; }
inline const rt::Symbol& ODCMCREDITAMT2() { return "ODCMCREDITAMT2"_sym; }
inline const rt::Symbol& ODCMNARRATION() { return "ODCMNARRATION"_sym; }
inline const rt::Symbol& ODCTRANSACTIONDETAIL() { return "ODCTRANSACTIONDETAIL"_sym; }
inline const rt::Symbol& CURRENTBROWSER() { return "CURRENTBROWSER"_sym; }

}  // namespace names::accounts_inquiry::control
