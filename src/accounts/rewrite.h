// A rewrite of many rows across the company's tables that is all or
// nothing, also when the process is killed part way: the code and number
// changes (account codes, voucher numbers, schedule numbers) and the
// resequencing of a series.
//
// The run is planned first: each field a row is to take, each row to be
// removed, each table rows are to be appended to and each voucher to be
// posted. apply() then writes the whole plan, with every old value, into a
// journal in the company folder ("REWRITE.JNL", held under a lock while
// the writer lives) and only then changes the tables, row by row under
// record locks. commit() removes the journal. A run that fails (a row that
// cannot be locked), an object destroyed without commit(), or a journal
// whose writer died puts every planned row back as it was, removes the
// rows appended and the vouchers posted, so the tables are as before the
// run. A journal cut short before its end mark was written before any
// table changed and is dropped.
//
// The undo touches only what the run wrote: a field goes back only while
// it holds the value the run gave it, and of the rows past a table's end
// only those holding the key of a row the run was to append go. A run
// whose writer died is undone before anyone writes beside what it left:
// the balances' turn (accounts/ledgerpost.h), which the rewrites of
// balances, lines and links hold alone while they run, looks for it at
// every first entry of a process, and a writer or recount coming in has it
// undone in the turn held alone first (or is kept out while it cannot be);
// the next opening and the next rewrite undo it too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;
namespace util {
class Progress;
}

namespace accounts {

class Rewrite {
public:
    Rewrite();
    // Without commit(): what was written is undone.
    ~Rewrite();
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    // The progress step the following plans belong to: apply() shows
    // done / total and the text before writing them.
    void step(long done, long total, const std::string& text);
    // The current row of the table is to take the value in the field
    // (nothing is planned when it holds it already).
    void change(DBFSERVER& table, rt::Symbol field, const rt::Value& value);
    // The current row is to be removed.
    void remove(DBFSERVER& table);
    // A row holding these values (its key) will be appended to the table
    // after apply(): undone by removing each row beyond the table's present
    // last one that holds them, so that rows other stations append stay.
    void appending(DBFSERVER& table, const std::vector<std::pair<rt::Symbol, rt::Value>>& row);
    // The voucher will be posted (LEDGERPOST) after apply(): undone by
    // removing it (DELETEGLVOUCHER).
    void posting(const std::string& series, const std::string& number);
    // Whether a change or removal of this row is planned already.
    bool planned(DBFSERVER& table, long recno) const;
    size_t changes() const;

    // Writes the journal, then every planned change. FALSE, with the
    // message shown, when the journal could not be written (nothing
    // changed) or a row could not be locked (what was written is undone).
    bool apply(util::Progress* progress);
    // The run is complete: the journal goes, the changes stay.
    void commit();
    // Puts everything back; the journal goes. Safe to call twice.
    void undo();

private:
    struct Plan;
    std::unique_ptr<Plan> plan_;
};

// Plans the code change of one field (a text compared without its
// trailing blanks, a number by value): without an order every row of the
// table in natural order whose field holds the old value; with an order
// the rows found from a soft seek of `key` (the old value when NIL) while
// the field holds it. The rows planned.
long plan_code_change(Rewrite& run, DBFSERVER& table, rt::Symbol field, const rt::Value& old_value,
                      const rt::Value& new_value, const rt::Value& order = {}, const rt::Value& key = {});

// Undoes the runs of the company folder whose writer died (see the top):
// the number undone. Called when a company is made current.
int undo_cut_short_rewrites();
// The balances' turn's look and give-back (core/turn.h, TurnPlace): whether
// the company folder (with its trailing '/') holds the journal of a run
// whose writer died; that run undone, FALSE when it is left for the next
// try (a row or voucher held at another station, a write refused). While
// the turn alone cannot be had (another station undoing it), nothing is
// done and the answer is TRUE: a writer then waits at the door.
bool cut_short_rewrite_left(const std::string& folder);
bool give_back_cut_short_rewrite();

// Tests only: called after each row apply() writes, with the count so far.
void set_rewrite_write_hook(std::function<void(long written)> hook);

}  // namespace accounts
