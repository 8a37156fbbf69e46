// Written by cmake/declared_classes.py from src/mail: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::mail::var {

inline const rt::Symbol& CCOMPANY() { return "CCOMPANY"_sym; }
inline const rt::Symbol& GCONST() { return "GCONST"_sym; }
inline const rt::Symbol& _AMOUNT() { return "_AMOUNT"_sym; }
inline const rt::Symbol& _AMTWORDS() { return "_AMTWORDS"_sym; }
inline const rt::Symbol& _CASES() { return "_CASES"_sym; }
inline const rt::Symbol& _COMPANY() { return "_COMPANY"_sym; }
inline const rt::Symbol& _CUNAME() { return "_CUNAME"_sym; }
inline const rt::Symbol& _DUEDATE() { return "_DUEDATE"_sym; }
inline const rt::Symbol& _INVAMT() { return "_INVAMT"_sym; }
inline const rt::Symbol& _INVDATE() { return "_INVDATE"_sym; }
inline const rt::Symbol& _INVNO() { return "_INVNO"_sym; }
inline const rt::Symbol& _LRDATE() { return "_LRDATE"_sym; }
inline const rt::Symbol& _LRNO() { return "_LRNO"_sym; }
inline const rt::Symbol& _NOOFCASES() { return "_NOOFCASES"_sym; }
inline const rt::Symbol& _PARTYNAME() { return "_PARTYNAME"_sym; }
inline const rt::Symbol& _REP_NAME() { return "_REP_NAME"_sym; }
inline const rt::Symbol& _SIGNAUTH() { return "_SIGNAUTH"_sym; }
inline const rt::Symbol& _TRANSPORT() { return "_TRANSPORT"_sym; }

}  // namespace names::mail::var
