// Written by cmake/declared_classes.py from src/tables/accounts: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_accounts::file {

namespace OLDLEDGER {
inline const rt::Symbol& GLPART() { return "GLPART"_sym; }
}  // namespace OLDLEDGER

namespace OLDVHEADER {
inline const rt::Symbol& VHPART() { return "VHPART"_sym; }
}  // namespace OLDVHEADER

namespace OLDPDCDTL {
inline const rt::Symbol& PD2IREBATE() { return "PD2IREBATE"_sym; }
inline const rt::Symbol& PD2NTR() { return "PD2NTR"_sym; }
}  // namespace OLDPDCDTL

}  // namespace names::tables_accounts::file
