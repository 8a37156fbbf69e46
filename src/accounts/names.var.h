// Written by cmake/declared_classes.py from src/accounts: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::var {

inline const rt::Symbol& TBTABLE() { return "TBTABLE"_sym; }
inline const rt::Symbol& TBSERVER() { return "TBSERVER"_sym; }
inline const rt::Symbol& TBTABLESYM() { return "TBTABLESYM"_sym; }
inline const rt::Symbol& BROWSEROPT() { return "BROWSEROPT"_sym; }
inline const rt::Symbol& LFORONEACCOUNT() { return "LFORONEACCOUNT"_sym; }
inline const rt::Symbol& ATTECHEDSERVER() { return "ATTECHEDSERVER"_sym; }
inline const rt::Symbol& VHTBL() { return "VHTBL"_sym; }
inline const rt::Symbol& ACCTBL() { return "ACCTBL"_sym; }
inline const rt::Symbol& GRTBL() { return "GRTBL"_sym; }
inline const rt::Symbol& CARGO1() { return "CARGO1"_sym; }
inline const rt::Symbol& CARGO2() { return "CARGO2"_sym; }
inline const rt::Symbol& CARGO3() { return "CARGO3"_sym; }
inline const rt::Symbol& CARGO4() { return "CARGO4"_sym; }
inline const rt::Symbol& CARGO5() { return "CARGO5"_sym; }
inline const rt::Symbol& CARGO6() { return "CARGO6"_sym; }
inline const rt::Symbol& CARGO7() { return "CARGO7"_sym; }
inline const rt::Symbol& CARGO8() { return "CARGO8"_sym; }
inline const rt::Symbol& CARGO9() { return "CARGO9"_sym; }
inline const rt::Symbol& CARGO10() { return "CARGO10"_sym; }

}  // namespace names::accounts::var
