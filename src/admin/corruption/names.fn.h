// Written by cmake/declared_classes.py from src/admin/corruption: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::fn {

// Each accessor hands back the runtime symbol spelled exactly like the accessor itself, so calling
// one only yields a name and runs nothing. Code that wants the function passes the symbol to the
// runtime, as convert_packing_notes does with CHKVERUPD: it first asks rt::is_function whether the
// name is registered, then runs it through rt::call_function with the principal's code. A misspelt
// accessor stops the build, where a misspelt text would show only when the call is made. The
// accessors hold no state of their own and need no order of calls.
inline const rt::Symbol& CHKVERUPD() { return "CHKVERUPD"_sym; }
inline const rt::Symbol& PCHALLANREPOST() { return "PCHALLANREPOST"_sym; }
inline const rt::Symbol& PACKINGREPOST() { return "PACKINGREPOST"_sym; }
// The same name is registered as text by register_note_conversion_functions, so the two spellings
// must stay equal. This accessor takes no arguments and gives the symbol, while
// corruption::GENSEQNONEW is the C++ function that works out the number; the namespaces keep them
// apart.
inline const rt::Symbol& GENSEQNONEW() { return "GENSEQNONEW"_sym; }
inline const rt::Symbol& CHECKSTRCURR() { return "CHECKSTRCURR"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINPRODUCT() { return "CHECKCORRUPTIONINPRODUCT"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINBATCH() { return "CHECKCORRUPTIONINBATCH"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCUSTOMER() { return "CHECKCORRUPTIONINCUSTOMER"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINSUPPLIER() { return "CHECKCORRUPTIONINSUPPLIER"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINSTOCK() { return "CHECKCORRUPTIONINSTOCK"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCRDRDTL() { return "CHECKCORRUPTIONINCRDRDTL"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCRDRHDR() { return "CHECKCORRUPTIONINCRDRHDR"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINSALES() { return "CHECKCORRUPTIONINSALES"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINPURCHASE() { return "CHECKCORRUPTIONINPURCHASE"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINPACKINGHDR() { return "CHECKCORRUPTIONINPACKINGHDR"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINPACKINGDTL() { return "CHECKCORRUPTIONINPACKINGDTL"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCHLNHDR() { return "CHECKCORRUPTIONINCHLNHDR"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINACCOUNT() { return "CHECKCORRUPTIONINACCOUNT"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINGRLEDGER() { return "CHECKCORRUPTIONINGRLEDGER"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINVHEADER() { return "CHECKCORRUPTIONINVHEADER"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINGLPART() { return "CHECKCORRUPTIONINGLPART"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINLINK() { return "CHECKCORRUPTIONINLINK"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCSTOCK() { return "CHECKCORRUPTIONINCSTOCK"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCSALES() { return "CHECKCORRUPTIONINCSALES"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCPURCHASE() { return "CHECKCORRUPTIONINCPURCHASE"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCCRDRHDR() { return "CHECKCORRUPTIONINCCRDRHDR"_sym; }
inline const rt::Symbol& CHECKCORRUPTIONINCCRDRDTL() { return "CHECKCORRUPTIONINCCRDRDTL"_sym; }
inline const rt::Symbol& GETLASTNO() { return "GETLASTNO"_sym; }
inline const rt::Symbol& LUPDOTHTBL() { return "LUPDOTHTBL"_sym; }

}  // namespace names::admin_corruption::fn
