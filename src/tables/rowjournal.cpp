/*
 * Notes chosen fields and the deletion mark of every row under a whole-table lock, so that a bulk
 * rewrite can be undone. The constructor fills two lists indexed by record number minus one;
 * commit() or roll_back() then ends the run, and done_ lets only the first of them act. Leaving
 * scope without commit() rolls back.
 */
#include "tables/rowjournal.h"

#include <utility>

#include "core/dbfserver.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/ops.h"

namespace tables {

namespace {

long row_count(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    return a ? static_cast<long>(a->lastrec()) : 0;
}

// Numbers compare by value, so a whole 5 matches a decimal 5.0 and roll_back() makes no needless
// write.
bool same_value(const rt::Value& a, const rt::Value& b) {
    if (a.is_number() && b.is_number()) return a.number_value() == b.number_value();
    return rt::exact_equal(a, b);
}

}  // namespace

RowJournal::RowJournal(DBFSERVER& table, std::vector<rt::Symbol> fields) : table_(table), fields_(std::move(fields)) {
    // A table that is not open or not locked leaves locked_ false, and commit() and roll_back()
    // then leave it untouched.
    if (!table_.used() || !table_.flock()) return;
    locked_ = true;
    rows_at_start_ = row_count(table_);
    saved_.reserve(static_cast<size_t>(rows_at_start_));
    for (long r = 1; r <= rows_at_start_; ++r) {
        table_.go_to(r);
        std::vector<rt::Value> row;
        row.reserve(fields_.size());
        for (rt::Symbol f : fields_) row.push_back(table_.get(f));
        saved_.push_back(std::move(row));
        deleted_.push_back(table_.area()->deleted());
    }
    table_.go_top();
}

RowJournal::~RowJournal() {
    try {
        roll_back();
    } catch (...) {
        // A destructor must not throw; what could be put back has been.
    }
}

void RowJournal::commit() {
    if (done_) return;
    done_ = true;
    if (!locked_) return;
    table_.commit();
    table_.unlock();
}

void RowJournal::roll_back() {
    if (done_) return;
    done_ = true;
    if (!locked_) return;
    for (long r = 1; r <= rows_at_start_; ++r) {
        table_.go_to(r);
        const std::vector<rt::Value>& row = saved_[static_cast<size_t>(r - 1)];
        for (size_t i = 0; i < fields_.size(); ++i)
            if (!same_value(table_.get(fields_[i]), row[i])) table_.put(fields_[i], row[i]);
        dbf::WorkArea* a = table_.area();
        if (a && a->deleted() != deleted_[static_cast<size_t>(r - 1)]) {
            if (deleted_[static_cast<size_t>(r - 1)])
                table_.delete_record();
            else
                a->recall();
        }
    }
    // Added rows are those numbered above rows_at_start_: with 10 at the start and 12 now, rows 11
    // and 12 are deleted.
    for (long r = rows_at_start_ + 1, n = row_count(table_); r <= n; ++r) {
        table_.go_to(r);
        table_.delete_record();
    }
    table_.commit();
    table_.unlock();
}

}  // namespace tables
