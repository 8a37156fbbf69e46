// The end of a walk over a source table of an export.
#pragma once

#include <utility>

#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"

namespace transfer {

// The error of a walk that ended at a move it could not make; its text
// names the table and Indexing. An rt::Error, told where the export tells
// its other errors.
struct UnfitIndexError : rt::Error {
    explicit UnfitIndexError(rt::Error e) : rt::Error(std::move(e)) {}
};

// After a walk: when it ended at a move it could not make (a table cut
// short, its index naming rows the file no longer holds), an UnfitIndexError
// ("STOCK.DBF: the index does not fit the table; run Indexing") that stops
// the export before anything it read in part is written.
inline void walk_ended(const core::Walk& w, DBFSERVER& t) {
    if (w.failed()) throw UnfitIndexError(rt::Error::file(0, "", core::unfit_index_text(t)));
}

}  // namespace transfer
