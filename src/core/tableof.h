// A plain table handle that states its table. Helpers that are handed an
// open table as a data server (a parameter, or what a document line holds)
// name the table class whose fields they read and write:
//
//   bool note_rows(STOCK& st, core::TableOf<CR2DTL>& lines, ...);
//
// The handle is still a DBFSERVER, so every caller passes what it passed
// before (the table itself, a view over its file, a class derived from it);
// what the statement adds is that each field constant the helper uses on
// the handle is checked against that table's declaration
// (scripts/name-constants --check: a field of another table fails there).
//
// A handle that is one of several tables at run time names them all
// (core::TableOf<SIHDR, SRHDR>& header): each field constant on it must be
// a field of one of them.
#pragma once

#include "core/dbfserverfwd.h"

namespace core {

template <class... Tables>
using TableOf = DBFSERVER;

}  // namespace core
