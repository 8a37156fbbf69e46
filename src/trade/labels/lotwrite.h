// A bulk rewrite of bar codes (LOTNO) across the batch, product and stock
// tables that finishes or leaves them as they were. Every row to change is
// locked first (a row held by a lock elsewhere is left out and named); the
// old numbers of the locked rows go to a journal in the company folder,
// flushed to disk before the first write; the journal is dropped when every
// row is written and committed. A run cut off half way, even by the process
// being killed, is put back by the next run on any station: the journal's
// file lock is held for as long as its run lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace labels {

struct LotWriteResult {
    bool written = false;             // every lockable row holds its new number
    std::vector<std::string> locked;  // rows held by a lock elsewhere: unchanged
    std::string error;                // why nothing was written
};

class LotWrite {
public:
    // A row of `table` (by record number) to get `lot` in its LOTNO;
    // `what` names it for the user ("Product 0001", "Batch 0001 B1", "Stock
    // line of 0001 B1"). Answers the row's place, for rows that follow it.
    size_t add(DBFSERVER& table, long recno, double lot, std::string what);
    // The same for a number kept in `field`, written only when the row at
    // `leader` (a place add answered) was locked: a stock line keeps the
    // number of its batch when that batch row keeps its own. A follower
    // left out that way is not named.
    size_t add_following(size_t leader, DBFSERVER& table, long recno, double lot, rt::Symbol field);
    size_t size() const { return rows_.size(); }
    // A table that an earlier run cut off may have written: put back with
    // the others before this run begins, though no row of it changes now.
    void also_recover(DBFSERVER& table) { extra_.push_back(&table); }
    // `progress` is told the row's name after every row written.
    LotWriteResult run(const std::function<void(const std::string&)>& progress = {});

private:
    struct Row {
        DBFSERVER* table;
        long recno;
        double lot;
        std::string what;
        rt::Symbol field;
        long leader = -1;  // the row this one follows, or -1
        bool locked = false;
        double old = 0;
    };
    std::vector<Row> rows_;
    std::vector<DBFSERVER*> extra_;
};

// Puts back what a run cut off half way left in the given tables. FALSE
// when a journal is there that cannot be applied now (its run is alive, or
// it names a table that is not among them).
bool recover_lot_writes(const std::vector<DBFSERVER*>& tables);

// The text that names the rows a run left unchanged; empty when none.
std::string lot_write_report(const LotWriteResult& r);

}  // namespace labels
