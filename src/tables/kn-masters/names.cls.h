// Written by cmake/declared_classes.py from src/tables/kn-masters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_masters::cls {

// Gives the class names of this folder as functions returning symbols, so that code which opens a
// table or forms a file name by class refers to a checked identifier and a misspelt one fails to
// compile. The address book's code, for example, passes LETHDR both to `table_by_name` and to
// `CompanyFile::dbf`.
inline const rt::Symbol& ATLIST() { return "ATLIST"_sym; }
inline const rt::Symbol& ATTRIBS() { return "ATTRIBS"_sym; }
inline const rt::Symbol& BANKLET() { return "BANKLET"_sym; }
inline const rt::Symbol& BANKMAS() { return "BANKMAS"_sym; }
inline const rt::Symbol& CUDISCMAS() { return "CUDISCMAS"_sym; }
inline const rt::Symbol& CURATES() { return "CURATES"_sym; }
inline const rt::Symbol& DISCMAS() { return "DISCMAS"_sym; }
inline const rt::Symbol& DISCSUP() { return "DISCSUP"_sym; }
inline const rt::Symbol& DM() { return "DM"_sym; }
inline const rt::Symbol& FREE() { return "FREE"_sym; }
inline const rt::Symbol& HISTORY() { return "HISTORY"_sym; }
inline const rt::Symbol& ITEMRT() { return "ITEMRT"_sym; }
inline const rt::Symbol& LETDTL() { return "LETDTL"_sym; }
// Not to be confused with the struct `names::LETHDR`, which holds field and tag names; this
// function names the class itself. Code that uses both has to qualify them.
inline const rt::Symbol& LETHDR() { return "LETHDR"_sym; }
inline const rt::Symbol& LETMAST() { return "LETMAST"_sym; }
inline const rt::Symbol& LOCKDTL() { return "LOCKDTL"_sym; }
inline const rt::Symbol& LOG() { return "LOG"_sym; }
inline const rt::Symbol& MP() { return "MP"_sym; }
inline const rt::Symbol& MS() { return "MS"_sym; }
inline const rt::Symbol& MSGINFO() { return "MSGINFO"_sym; }
inline const rt::Symbol& MSGROUP() { return "MSGROUP"_sym; }
inline const rt::Symbol& MSR() { return "MSR"_sym; }
inline const rt::Symbol& NAME() { return "NAME"_sym; }
inline const rt::Symbol& NAMEEXT() { return "NAMEEXT"_sym; }
inline const rt::Symbol& NOTE() { return "NOTE"_sym; }
// A parent class for the address book's tables, built without fields or tags of its own.
inline const rt::Symbol& PADBFSERVER() { return "PADBFSERVER"_sym; }
// The class name does not lead to the file here: this view sets its file name to NAME.DBF when it
// starts.
inline const rt::Symbol& PAMAILINGLIST() { return "PAMAILINGLIST"_sym; }
// Here too class and file differ, as PDMP works on MP.DBF.
inline const rt::Symbol& PDMP() { return "PDMP"_sym; }
inline const rt::Symbol& PDSCHMAS() { return "PDSCHMAS"_sym; }
inline const rt::Symbol& PLACE() { return "PLACE"_sym; }
inline const rt::Symbol& PRODDTL() { return "PRODDTL"_sym; }
inline const rt::Symbol& PRODMAS() { return "PRODMAS"_sym; }
inline const rt::Symbol& PROF() { return "PROF"_sym; }
inline const rt::Symbol& SCHMAS() { return "SCHMAS"_sym; }
inline const rt::Symbol& SERIES() { return "SERIES"_sym; }
inline const rt::Symbol& STPART() { return "STPART"_sym; }
inline const rt::Symbol& SUDISCMAS() { return "SUDISCMAS"_sym; }
inline const rt::Symbol& TCSINFO() { return "TCSINFO"_sym; }
inline const rt::Symbol& TGOOD() { return "TGOOD"_sym; }
inline const rt::Symbol& TRANMAS() { return "TRANMAS"_sym; }
inline const rt::Symbol& ZVSPMAS() { return "ZVSPMAS"_sym; }

}  // namespace names::tables_kn_masters::cls
