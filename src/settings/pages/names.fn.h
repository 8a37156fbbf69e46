// Written by cmake/declared_classes.py from src/settings/pages: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::fn {

// Wraps the names of functions that are reached through the runtime's function lookup and not
// through the linker. The compiler therefore checks the spelling of the symbol but not that a
// function of that name exists or what arguments it takes. A caller that can run without the
// function asks find_function first.
inline const rt::Symbol& GETMAINMENU() { return "GETMAINMENU"_sym; }
inline const rt::Symbol& GETPCODE() { return "GETPCODE"_sym; }
inline const rt::Symbol& MYWINDOWSIZE() { return "MYWINDOWSIZE"_sym; }
// The online page looks this name up before calling it, and does nothing when no such function is
// registered.
inline const rt::Symbol& RUNDLLS() { return "RUNDLLS"_sym; }
inline const rt::Symbol& SETOBRIXEMAILPARAMETERS() { return "SETOBRIXEMAILPARAMETERS"_sym; }
inline const rt::Symbol& STKLOCBALVALID() { return "STKLOCBALVALID"_sym; }
inline const rt::Symbol& UPDALLVIHTBL() { return "UPDALLVIHTBL"_sym; }
inline const rt::Symbol& DEFAULTKNTABARRAY() { return "DEFAULTKNTABARRAY"_sym; }
inline const rt::Symbol& EDITKNTABARRAY() { return "EDITKNTABARRAY"_sym; }
// The Others page fetches its rows under this symbol, while its binding table repeats the same
// text as a string, so the two must stay equal.
inline const rt::Symbol& OTHERSKNTABARRAY() { return "OTHERSKNTABARRAY"_sym; }
inline const rt::Symbol& POSTINGKNTABARRAY() { return "POSTINGKNTABARRAY"_sym; }
inline const rt::Symbol& PROMPTKNTABARRAY() { return "PROMPTKNTABARRAY"_sym; }
inline const rt::Symbol& SYSTEMKNTABARRAY() { return "SYSTEMKNTABARRAY"_sym; }
inline const rt::Symbol& FILLSERIESLOCATION() { return "FILLSERIESLOCATION"_sym; }
inline const rt::Symbol& GETLOCNAME() { return "GETLOCNAME"_sym; }
inline const rt::Symbol& UPDATESERIESLOCATION() { return "UPDATESERIESLOCATION"_sym; }
inline const rt::Symbol& CHECKACCODE() { return "CHECKACCODE"_sym; }
inline const rt::Symbol& SEEKCOL() { return "SEEKCOL"_sym; }
inline const rt::Symbol& UPDATEQUERYDATA() { return "UPDATEQUERYDATA"_sym; }
inline const rt::Symbol& GETCDTXMETHOD() { return "GETCDTXMETHOD"_sym; }
inline const rt::Symbol& CHECKPOSTACCODE() { return "CHECKPOSTACCODE"_sym; }

}  // namespace names::settings_pages::fn
