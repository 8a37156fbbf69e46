// Written by cmake/declared_classes.py from src/core: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::var {

// Each function here is spelt exactly as its text, so a misspelt name fails to compile instead of
// naming some other variable at run time.
inline const rt::Symbol& MADDRESS() { return "MADDRESS"_sym; }
// The digit is part of the name, not an index: MADDRESS, MADDRESS1 and MADDRESS2 are three
// separate symbols.
inline const rt::Symbol& MADDRESS1() { return "MADDRESS1"_sym; }
inline const rt::Symbol& MADDRESS2() { return "MADDRESS2"_sym; }
inline const rt::Symbol& MCIN() { return "MCIN"_sym; }
inline const rt::Symbol& MCOUNTRY() { return "MCOUNTRY"_sym; }
inline const rt::Symbol& MCSTNO() { return "MCSTNO"_sym; }
inline const rt::Symbol& MDIR() { return "MDIR"_sym; }
inline const rt::Symbol& MEMAIL() { return "MEMAIL"_sym; }
inline const rt::Symbol& MFAX() { return "MFAX"_sym; }
// Separate from MLICNO2; using one does not reach the other.
inline const rt::Symbol& MLICNO() { return "MLICNO"_sym; }
inline const rt::Symbol& MLICNO2() { return "MLICNO2"_sym; }
inline const rt::Symbol& MMOBILE() { return "MMOBILE"_sym; }
inline const rt::Symbol& MNAME() { return "MNAME"_sym; }
inline const rt::Symbol& MPANNO() { return "MPANNO"_sym; }
// Numbered from 1, with no plain MPHONE beside it, unlike MADDRESS.
inline const rt::Symbol& MPHONE1() { return "MPHONE1"_sym; }
inline const rt::Symbol& MPHONE2() { return "MPHONE2"_sym; }
inline const rt::Symbol& MPIN() { return "MPIN"_sym; }
inline const rt::Symbol& MRESPHONE() { return "MRESPHONE"_sym; }
// Close in spelling to MCSTNO and MSTREGNO; taking one for another still compiles and names a
// different variable.
inline const rt::Symbol& MRSTNO() { return "MRSTNO"_sym; }
inline const rt::Symbol& MSIGNAUTH() { return "MSIGNAUTH"_sym; }
inline const rt::Symbol& MSTATE() { return "MSTATE"_sym; }
inline const rt::Symbol& MSTATION() { return "MSTATION"_sym; }
inline const rt::Symbol& MSTREGNO() { return "MSTREGNO"_sym; }
inline const rt::Symbol& MTDSACNO() { return "MTDSACNO"_sym; }
inline const rt::Symbol& MTELEX() { return "MTELEX"_sym; }

}  // namespace names::core::var
