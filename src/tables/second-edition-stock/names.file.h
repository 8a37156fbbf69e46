// Written by cmake/declared_classes.py from src/tables/second-edition-stock: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_stock::file {

namespace OLDLINE {
inline const rt::Symbol& QTY1() { return "QTY1"_sym; }
inline const rt::Symbol& QTY2() { return "QTY2"_sym; }
inline const rt::Symbol& PENDQTY() { return "PENDQTY"_sym; }
}  // namespace OLDLINE

namespace SEQWORK {
inline const rt::Symbol& INVNO() { return "INVNO"_sym; }
inline const rt::Symbol& INVNO1() { return "INVNO1"_sym; }
inline const rt::Symbol& INVNO2() { return "INVNO2"_sym; }
}  // namespace SEQWORK

}  // namespace names::tables_second_edition_stock::file
