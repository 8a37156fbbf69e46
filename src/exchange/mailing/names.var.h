// Written by cmake/declared_classes.py from src/exchange/mailing: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_mailing::var {

inline const rt::Symbol& MSENDBY() { return "MSENDBY"_sym; }
inline const rt::Symbol& MLMREFNO() { return "MLMREFNO"_sym; }
inline const rt::Symbol& DATAFILE() { return "DATAFILE"_sym; }
inline const rt::Symbol& OLETMAST() { return "OLETMAST"_sym; }

}  // namespace names::exchange_mailing::var
