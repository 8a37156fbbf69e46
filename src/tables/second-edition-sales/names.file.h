// Written by cmake/declared_classes.py from src/tables/second-edition-sales: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_second_edition_sales::file {

namespace OLDNCDTL {
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
}  // namespace OLDNCDTL

}  // namespace names::tables_second_edition_sales::file
