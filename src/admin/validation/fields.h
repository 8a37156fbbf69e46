// What the validation tools share to read a row: a field as a number and as
// six digits, and a table's record count; a table open for one run, the
// moves of a walk that end the run at a table cut short, and the row
// another station holds.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"

namespace validation::fields {

inline double number(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }
inline std::string six(DBFSERVER& t, rt::Symbol f) { return tables::six_digits(t.get(f)); }
inline long count_of(DBFSERVER& t) { return static_cast<long>(t.reccount()); }

// A table of the company opened shared as it stands for one run, and
// closed with it; null when the company lacks it (file names the table).
struct Open {
    std::string file;  // before the table: it is filled when the table is made
    rt::Ref<DBFSERVER> t;
    // An empty order is the natural one (no tag leads the walk, so rows
    // whose key changes are not met twice or passed over).
    Open(const rt::Symbol& cls, const core::Order& order) : t(tables::open_as_it_stands(cls, order, file)) {
        if (t && order.natural()) t->lib_setorder(rt::Value(0));
    }
    ~Open() { tables::close_table(t); }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    explicit operator bool() const { return bool(t); }
    DBFSERVER* operator->() const { return t.get(); }
};

// A move of a walk that cannot be made (a table cut short, its index
// naming rows the file no longer holds) ends the run, whose log then gives
// every row back, instead of leaving the walk on one row.
using Unreadable = core::UnfitIndex;  // "STOCK.DBF: the index does not fit the table; run Indexing"
using core::first_row;
using core::next_row;

// A row another station holds: the run is undone.
struct Held {
    std::string file;
};

// The writes of a run since it began: one that failed on the way (the
// error handler told of it and answered, as on a full disk) makes the run
// give its changes back rather than commit a part.
struct WriteFailures {
    unsigned long at = rt::write_errors_handled();
    bool failed() const { return rt::write_errors_handled() != at; }
};

}  // namespace validation::fields
