// Written by cmake/declared_classes.py from src/tables/exchange: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_exchange::file {

namespace SEQNUMBERS {
inline const rt::Symbol& INVNO() { return "INVNO"_sym; }
}  // namespace SEQNUMBERS

}  // namespace names::tables_exchange::file
