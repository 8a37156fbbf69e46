// Written by cmake/declared_classes.py from src/accounts/vouchers: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_vouchers::file {

namespace VT {
inline const rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
inline const rt::Symbol& GLDATE() { return "GLDATE"_sym; }
inline const rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
inline const rt::Symbol& GLNEWVHNO() { return "GLNEWVHNO"_sym; }
}  // namespace VT

}  // namespace names::accounts_vouchers::file
