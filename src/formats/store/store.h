// The format store's entries in the runtime: the writer, the loader and
// the splitting helpers as functions that stored text calls by name
// (UPDATEFORMAT, UPDATEFMTFILE, LOADONEFORMAT, MYAT, MYFUNNAME,
// MYLOADONEEXP; their by-reference arguments are given back), and the
// format table's methods GETFMTSR, GETFMTBLOCKS, POSTCHANGE and
// POSTCHANGENEWDBF.
#pragma once

namespace formats {

void register_store();

}  // namespace formats
