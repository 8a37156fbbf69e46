// The changes of one record of a repair, written together under the
// record's lock through the run's undo log, and only where a value differs;
// or staged in the log, for a pass over many rows.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/undolog.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"

namespace trade::validation {

class RecordWrite {
public:
    RecordWrite(core::UndoLog& log, DBFSERVER& t) : log_(log), t_(t) {}
    // A number, kept when it differs from the field's by less than 0.00005.
    void number(rt::Symbol f, double v) {
        if (std::fabs(tables::num(t_.get(f)) - v) >= 0.00005) changes_.push_back({f, rt::Value(v)});
    }
    // A text, date or logical, kept when it is not the field's value
    // (texts compared without their trailing blanks).
    void value(rt::Symbol f, const rt::Value& v) {
        if (differs(t_.get(f), v)) changes_.push_back({f, v});
    }
    // The same, the field's value `now` read by the caller (a walk that
    // found the field once).
    void value(rt::Symbol f, const rt::Value& now, const rt::Value& v) {
        if (differs(now, v)) changes_.push_back({f, v});
    }
    // Any value, written whatever the field holds.
    void always(rt::Symbol f, const rt::Value& v) { changes_.push_back({f, v}); }
    bool empty() const { return changes_.empty(); }
    // FALSE when the record could not be locked (it is left as it was).
    bool write() {
        if (changes_.empty()) return true;
        if (!t_.RECLOCK(rt::Value())) return false;
        log_.put_all(t_, changes_);
        t_.COMMITANDUNLOCK();
        changes_.clear();
        return true;
    }

    // Staged in the run's log instead (core::UndoLog::stage): written with
    // the other staged rows of the pass, after one flush of the log for
    // them all. For a pass that does not read the row back meanwhile.
    void stage() {
        if (changes_.empty()) return;
        log_.stage(t_, changes_);
        changes_.clear();
    }

    static bool differs(const rt::Value& a, const rt::Value& b) {
        if (a.is_string() && b.is_string()) return rt::rtrim(a.string_value()) != rt::rtrim(b.string_value());
        if (a.is_date() && b.is_date()) return a.date_value() != b.date_value();
        return !rt::exact_equal(a, b);
    }

private:
    core::UndoLog& log_;
    DBFSERVER& t_;
    std::vector<std::pair<rt::Symbol, rt::Value>> changes_;
};

}  // namespace trade::validation
