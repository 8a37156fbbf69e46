// What the note and packing-slip repairs share: a table opened by class
// with the structure check and closed at the end of its scope, fields of the
// current record, document numbers as keys write them, and one record
// rewritten under its lock through the undo log.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/order.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"

namespace corruption::repairkit {

// A table of the class opened shared with the structure check, in the order
// given; null when it did not open.
struct Table {
    rt::Ref<DBFSERVER> t;
    Table(const rt::Symbol& cls, const core::Order& order) : t(tables::open_checked(cls, order)) {
        if (t && !t->used()) t = {};
    }
    ~Table() { tables::close_table(t); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
};

inline int number(DBFSERVER& t, rt::Symbol f) {
    const rt::Value v = t.get(f);
    return v.is_number() ? static_cast<int>(v.as_int()) : 0;
}
// A document number as the keys write it: left-padded with "0" to six.
inline std::string six(int n) { return tables::six_digits(rt::Value(n)); }

using Fields = std::vector<std::pair<rt::Symbol, rt::Value>>;

// Record rec of the table rewritten under its lock through the log, then a
// fault-trial step of the name; FALSE when another station holds the record
// (nothing written).
inline bool rewrite(core::UndoLog& log, DBFSERVER& t, long rec, const Fields& fields, const char* step) {
    t.go_to(rec);
    if (!t.RECLOCK(rt::Value())) return false;
    log.put_all(t, fields);
    t.COMMITANDUNLOCK();
    rt::fault_step(step);
    return true;
}

}  // namespace corruption::repairkit
