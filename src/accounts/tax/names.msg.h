// Written by cmake/declared_classes.py from src/accounts/tax: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_tax::msg {

inline const rt::Symbol& GETCUTIN() { return "GETCUTIN"_sym; }
inline const rt::Symbol& GETSUTIN() { return "GETSUTIN"_sym; }
inline const rt::Symbol& GETTXRATE() { return "GETTXRATE"_sym; }
inline const rt::Symbol& GETTXSCH() { return "GETTXSCH"_sym; }
inline const rt::Symbol& GETTXSCHSRNO() { return "GETTXSCHSRNO"_sym; }
inline const rt::Symbol& GETSCRATE() { return "GETSCRATE"_sym; }
inline const rt::Symbol& CODETOPRINT() { return "CODETOPRINT"_sym; }
inline const rt::Symbol& GETTAXAC() { return "GETTAXAC"_sym; }
inline const rt::Symbol& TAXELEARRAY() { return "TAXELEARRAY"_sym; }
inline const rt::Symbol& GETTOTINVQTY() { return "GETTOTINVQTY"_sym; }
inline const rt::Symbol& GETTAXTYPEARRVAT() { return "GETTAXTYPEARRVAT"_sym; }

}  // namespace names::accounts_tax::msg
