// A bulk rewrite of one shared table that is all or nothing: the table is
// locked as a whole for the run, the fields the run may change are noted
// for every row before the first write, and a run that fails half way puts
// them back and removes the rows it added, so other stations never see a
// half-rewritten table and a failed run leaves it as it was.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace tables {

class RowJournal {
public:
    // Locks the whole table (one attempt per lock try of the runtime) and
    // notes `fields` of every row. FALSE from locked() when the lock was
    // refused: nothing has been written then.
    RowJournal(DBFSERVER& table, std::vector<rt::Symbol> fields);
    // Without commit(): rolls back, then releases the lock.
    ~RowJournal();
    RowJournal(const RowJournal&) = delete;
    RowJournal& operator=(const RowJournal&) = delete;

    bool locked() const { return locked_; }
    // The run is complete: its writes stay; the lock is released.
    void commit();
    // Puts the noted fields of every row back (and its deletion mark) and
    // deletes the rows added since the journal began; the lock is released.
    // Safe to call twice.
    void roll_back();

private:
    DBFSERVER& table_;
    std::vector<rt::Symbol> fields_;
    std::vector<std::vector<rt::Value>> saved_;  // by record number - 1
    std::vector<bool> deleted_;                  // the same
    long rows_at_start_ = 0;
    bool locked_ = false;
    bool done_ = false;
};

}  // namespace tables
