// An undo log for an operation that changes rows of several shared tables
// (the post-dated cheques' save, deletion, cancellation and reposting, the
// balance validations, the stock repairs and the bulk updates): before a
// row is changed, added or deleted, the change is written to a file in the
// company folder ("UNDO<pid>-<n>.UJN") and flushed, under a lock that lives as long as the process. An
// operation that ends without commit() is rolled back from it; a log left
// by a process that died half way (its lock can be had) is rolled back by
// the next operation that starts (recover_cut_short), so the tables are
// either changed whole or left as they were.
//
// A rollback that cannot be written whole (a full disk) keeps its log: the
// log stays open and locked by its station, marked kept, with the rows it
// names locked and the turns the writer held (core/turn.h) held on, past
// the writer's own end. Its station gives it back before its next change
// log, its next recovery, its next writer's or recount's turn and before
// another company is made current (give_back_kept); until then every other
// station's change log is refused (a half change is never written on), and
// a change log of this station too.
// A station that dies leaves it to the recovery of dead writers' logs.
//
// Numbers are given back by the change they underwent (another station may
// have moved the same total since), texts, dates and logicals by their
// value before; a number or logical field that was blank is blank again
// (not "0" or "F"); rows added are deleted again and rows deleted recalled.
// A total of other rows (count_from) is given back, when a dead writer's log
// is rolled back, by what the writer moved it, or, when the writer died
// while it wrote the row, by what those rows came to since it changed it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

namespace core {

// What an undo log raises when a write of its own fails (a full disk):
// the change it was to log is not written. And what commit() raises when
// a write of the operation failed since the log was opened (an error of a
// table's write or create answered so that the operation went on, as a
// full disk's are): the operation is rolled back then. Either way nothing
// of the operation stands once its log has been rolled back (its
// destructor does it), and a writer over the log answers it as its
// refusal, never lets it out (refusal_text below).
// It is raised too by a change of a log opened while a kept log stands
// (ok() FALSE: see above), `cause` then saying so.
struct LogRefused : rt::Error {
    explicit LogRefused(rt::Error e, std::string why = {}) : rt::Error(std::move(e)), cause(std::move(why)) {}
    std::string cause;
    // The writer's one word (`not_done`: "the cheque was not saved").
    std::string refusal(const std::string& not_done) const;
};

// The one word of a writer over an undo log whose writes failed: "A write
// failed (the disk may be full): <what was not done>. Nothing was
// changed." (`not_done`: "the cheque was not saved").
std::string refusal_text(const std::string& not_done);

class UndoLog {
public:
    // Opens the log; ok() is FALSE when the company folder takes no file,
    // or while a kept log stands (held_back(): a change of this log then
    // raises LogRefused); the caller refuses the operation (refused() is
    // its word): nothing has been changed.
    UndoLog();
    // Without commit(): every change is undone, then the log removed.
    ~UndoLog();
    UndoLog(const UndoLog&) = delete;
    UndoLog& operator=(const UndoLog&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Not opened because a kept log stands: this station's own, which could
    // not be given back yet, or another live station's.
    bool held_back() const { return !held_back_.empty(); }
    // The word of a writer whose log is not ok() (`not_done`: "the cheque
    // was not saved"; a sentence's capital first letter is lowered, as it
    // follows the cause): the kept log's cause while one stands, else that
    // the company folder takes no change log.
    std::string refused(const std::string& not_done) const;
    // The cause alone, for a writer whose refusal puts it after its own
    // words ("The documents were not imported: <why_not>"), or before them
    // (`sentence`: its first letter a capital).
    std::string why_not(bool sentence = false) const;

    // Writes one field of the current row of the table (held locked by the
    // caller) after logging it. The table is named by its class.
    void put(DBFSERVER& t, rt::Symbol field, const rt::Value& v);
    // The same of several fields of the row, logged with one write and one
    // flush.
    void put_all(DBFSERVER& t, const std::vector<std::pair<rt::Symbol, rt::Value>>& fields);
    // The changes of several fields of the current row, for a pass that
    // rewrites many rows: staged, and written with the other staged rows
    // by write_staged(), which logs them all with one write and one flush
    // before it writes a row. Until then the row reads back its values
    // before. Staging a row that is staged already, or writing one with
    // put or put_all, first writes what is staged; so does staging past a
    // few megabytes of log. A 0 or FALSE into a blank number or logical
    // field reads the same and is left out, unless `zero_blanks` asks for
    // it to be written as a put writes it.
    void stage(DBFSERVER& t, const std::vector<std::pair<rt::Symbol, rt::Value>>& fields, bool zero_blanks = false);
    // Writes the staged rows, each under its own lock (a row that cannot
    // be locked is left as it was); the tables stand where they stood.
    // The number of rows left as they were.
    long write_staged();
    // The staged rows left as they were by every write of them so far,
    // also those written because a put or the log's size asked for it.
    long staged_rows_left() const { return staged_left_; }
    // A change of the current row worked out when it is written, from what
    // the row holds then: for totals that other stations move too (the
    // stock of a batch), so that the change adds to what they did rather
    // than putting back a value read earlier. `change` is given the row's
    // fields as they stand (a field another change of the row staged
    // before reads as that change left it) and answers the fields to
    // write. write_staged() locks every such row (its table whole when no
    // other station holds a row of it), works out its fields, logs them
    // with the other staged rows in the one write and flush and writes them
    // under the same lock. A row that cannot be locked raises an error
    // before anything of that write is logged or written, its table's name
    // and the record in its text: the caller's operation then rolls back.
    using RowValues = std::function<rt::Value(rt::Symbol)>;
    using Change = std::function<std::vector<std::pair<rt::Symbol, rt::Value>>(const RowValues&)>;
    void stage_change(DBFSERVER& t, Change change);
    // A row to add to the table, for a pass that adds many: staged with
    // its fields and added by write_staged() after the staged changes. The
    // table is then locked whole (its record locks given up), so that the
    // numbers the rows will take are known: each row's number and values
    // are logged with the other staged rows in the one write and flush,
    // and only then are the rows added, in one update section of the
    // table (their index keys put into each tag sorted after the last row,
    // and written once). A rollback, here or after a kill,
    // takes out each such row that still holds what it was given (or is
    // blank, its values not written yet); a row another station adds
    // after a kill is left. A table locked by another station takes its
    // rows one by one, each logged and flushed before it. Until then the
    // row is in no table.
    void stage_append(DBFSERVER& t, std::vector<std::pair<rt::Symbol, rt::Value>> fields);
    // Appends a row (left locked, as APPEND leaves it): FALSE when the
    // append failed.
    bool append(DBFSERVER& t);
    // The current row was appended by the caller just before: it is taken
    // out again on a rollback.
    void appended(DBFSERVER& t);
    // Deletes the current row (locked by the caller).
    void remove(DBFSERVER& t);
    // Deletes the rows of the table named by their record numbers (the
    // caller holds the table locked), for a pass that takes many rows out:
    // the rows are logged a few thousand at a time with one write and one
    // flush before any of them is deleted. A row already deleted, or past
    // the table's end, is passed over. The number deleted.
    long remove_rows(DBFSERVER& t, const std::vector<uint32_t>& recnos);

    // The operation is whole: the staged rows are written, then the log is
    // removed. A write of the operation that failed since the log was
    // opened (answered so that it went on) rolls it back instead and
    // raises LogRefused.
    void commit();
    // Undoes every change logged so far, in reverse order; staged rows are
    // dropped unwritten. Safe to call twice. A row that cannot be written
    // back (a full disk) keeps the log for the next recovery, and its
    // refused write is not told (the operation's refusal is).
    void roll_back();

    // Rolls back every log of the company folder whose writer died (this
    // station's kept logs given back first); the number rolled back.
    static int recover_cut_short();
    // Gives back this station's kept logs of the company folder (with the
    // rows they hold let go and their turns): TRUE when none is left.
    static bool give_back_kept();
    // How many logs this station keeps.
    static size_t kept_here();
    // What a writer of this station is told while one is kept: "A change
    // this station could not finish is not given back yet (the disk may be
    // full): <not_done>. Nothing was changed."
    static std::string own_kept_refusal(const std::string& not_done);
    // The cause a kept log gives while one stands over the company folder
    // (this station's own first, else another live station's unless
    // `here_only`), empty while none does. A recount refused its turn
    // meanwhile says it: the turn is held by the keeper (its writer's turns
    // kept with the log), not by a writer at work, and the recount's own log
    // would be refused as well. So does a writer of this station refused its
    // turn while its own cannot be given back (core/turn.h).
    static std::string kept_cause(bool here_only = false);
    // A recount's refusal while a kept log stands (`task` the recount's name:
    // "<cause>: <task> can run once it is given back. Nothing was
    // changed."); empty while none does.
    static std::string kept_refusal(const std::string& task);
    // Whether a log whose writer died lies in the folder (given with its
    // trailing '/') naming a table of one of the classes (as a table's
    // class names itself, any principal's): a quick look, which passes
    // over the logs of live writers and those being rolled back.
    static bool cut_short_naming(const std::string& folder, const std::vector<std::string>& classes);

    // What a recovery holds while it gives back dead writers' logs, taken
    // before it locks the first of them and let go once it has let go of
    // the last: the ledger's library installs its balances' turn, so that
    // no recount of balances or link totals sums the rows of a log being
    // given back. A holder, or null when it cannot be had now (the logs
    // then stay for the next recovery). A live operation's own rollback
    // runs under what its operation holds.
    using RecoveryTurn = std::function<std::shared_ptr<void>()>;
    static void set_recovery_turn(RecoveryTurn take);

    // A number field of a table that totals rows of other tables (a bill's
    // reserved amount is what the links against it reserve). A live
    // operation's rollback gives back its change of it by difference, as
    // any number; a dead writer's change cannot be given back so: whether
    // it reached the row before the kill is told only by the row, and other
    // stations may have moved the row since. put() and put_all() therefore
    // log with such a change what the rows it totals come to just then,
    // write the row and then note in the log that it is written. The
    // recovery of a dead writer's log gives a change noted written back by
    // what it moved the total, under the row's own lock (and notes that in
    // the log, so that a later try never gives it back twice): what other
    // stations moved it by stays, even a change based on the dead writer's
    // own. A change not noted written (the writer killed while it wrote the
    // row, which it held) is given back, in its turn, as the value the row
    // held before it moved by what those rows came to since: the writer's
    // later changes of them are given back by then and its earlier ones not
    // yet, as when it logged the change, so what is left is what other
    // stations wrote. That holds while every other writer of the field
    // holds the row's lock from its change of the rows totalled to its
    // change of the total, and while every change of the total by another
    // log still to be given back by its move (a station that reserved the
    // row and died before its link) came before the writer's, which the
    // row then held and keeps: the changes of one total go back latest
    // first. A change logged while the total held more or less than its
    // rows (another log's change of it not given back yet) names in its
    // log the logs that held such changes then, which came before it; one
    // logged while the total held its rows' sum names none, and the other
    // logs' changes given back by their move came after it. A log whose
    // change is worked out from the rows therefore waits while another log,
    // alive or dead, holds a later change of that total, and a change given
    // back by its move waits for a later one worked out (till then the log
    // stays; a recovery tries again the logs that waited once another has
    // gone, and a live rollback that works a total out waits as well; dead
    // logs that all wait, each on another's later change of a total, are
    // rolled back in part, every change that need not wait given back, the
    // latest first, till one can go whole). A
    // change noted written whose writer's rows added after it were taken
    // out by another station (its removal gave back what they counted) is
    // worked out from the rows by its rollback, and the other logs' waits
    // see it so, from the tables as they stand. Each
    // give-back by difference is noted begun before its row is written and
    // done after; one begun and not done (the rollback killed there) is
    // worked out from the rows as well. The removal of a row the writer
    // added is noted begun and done too, in a log that changed such totals,
    // so that a later try tells the rows its own rollback took out from
    // those another station's removal took (which alone make its totals
    // worked out from the rows). (A staged change of such a field is
    // given back by difference.) `total` is made once for each log and each
    // recovery (it may keep tables open for it) and answers what the rows
    // totalled come to for the current row of the table, or nothing when
    // they cannot be read. Registered once, by the library of the table
    // (its class as the log names it).
    using Total = std::function<std::optional<double>(DBFSERVER&)>;
    static void count_from(const rt::Symbol& cls, const rt::Symbol& field, std::function<Total()> total);

    struct Entry {
        char kind = 0;  // 'F' field, 'P' append intended, 'A' appended, 'N' staged append, 'X' deleted,
                        // 'S' what the rows a total counts come to before its change (in `before`),
                        // 'W' that change written to its row, 'B' and 'U' (a rollback's) the give-back of
                        // entry `recno` begun and done
        std::string cls;
        long recno = 0;
        std::string field;
        std::string before, after;  // encoded values
    };

private:
    struct StagedRow {
        int table = 0;
        long recno = 0;
        std::vector<std::pair<rt::Symbol, rt::Value>> fields;
    };

    struct StagedAppend {
        int table = 0;
        std::vector<std::pair<rt::Symbol, rt::Value>> fields;
    };

    struct StagedChange {
        int table = 0;
        long recno = 0;
        std::vector<Change> changes;  // in the order they were staged
    };

    int table_id(DBFSERVER& t);
    // The 'S' entry that goes before the change `e` of a total of other
    // rows (count_from) of the current row; nothing for another field.
    std::optional<Entry> sum_entry(DBFSERVER& t, const Entry& e);
    std::map<std::string, Total> totals_;  // made for this log, by class and field
    // Writes the staged changes of rows (logged already); the rows left.
    long write_rows();
    // The rows of the staged changes locked, their fields worked out and
    // their entries added to the text to log; the changes are then the
    // rows to write (write_changes), whose locks are given up there.
    struct ChangedRow {
        int table = 0;
        long recno = 0;
        std::vector<std::pair<rt::Symbol, rt::Value>> fields;
    };
    struct ChangeLocks {
        int table = 0;
        long stood = 0;  // where the table stood before
        bool had = false, whole = false;
        std::vector<uint32_t> rows;  // locked one by one
    };
    std::vector<ChangedRow> work_out_changes(std::vector<ChangeLocks>& locks, std::string& text,
                                             std::vector<Entry>& entries, std::vector<int>& entry_table);
    void write_changes(std::vector<ChangedRow>& rows, std::vector<ChangeLocks>& locks);
    void release(std::vector<ChangeLocks>& locks);
    void write(const Entry& e);
    void logged(Entry&& e, int table);
    static uint64_t row_key(int table, long recno) { return (uint64_t(uint32_t(table)) << 32) | uint32_t(recno); }
    bool staged(DBFSERVER& t);

    // A change refused while the log is held back.
    void refuse_held_back() const;

    int fd_ = -1;
    std::string path_;
    std::string held_back_;  // the cause a kept log gives
    bool done_ = false;
    // The write errors handled on this thread when the log was opened.
    unsigned long write_errors_at_ = 0;
    // The entries logged: how many, and the table of each in runs (for the
    // rollback in this process, which reads them back from the file); the
    // entries themselves only when there is no file.
    size_t logged_ = 0;
    std::vector<Entry> entries_;
    std::vector<DBFSERVER*> tables_;
    // The tables made by the runtime (counted references) held, so that one
    // the operation lets go of before the log ends is still there for the
    // rollback.
    std::vector<rt::Ref<DBFSERVER>> held_;
    std::vector<std::pair<int, size_t>> table_runs_;
    // The staged rows, their log text and entries, and their keys.
    std::vector<StagedRow> staged_;
    std::string staged_text_;
    std::vector<Entry> staged_entries_;
    std::vector<int> staged_entry_table_;
    std::unordered_set<uint64_t> staged_keys_;
    // The rows whose change is worked out when they are written, in the
    // order first staged, and their keys (also in staged_keys_).
    std::vector<StagedChange> changes_;
    std::unordered_map<uint64_t, size_t> change_at_;
    // The rows staged to be added, and about the size of their log text.
    std::vector<StagedAppend> staged_appends_;
    size_t staged_append_text_ = 0;
    long staged_left_ = 0;
};

}  // namespace core
