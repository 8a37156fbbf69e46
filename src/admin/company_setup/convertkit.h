// What the converters of older second-edition tables share: the journal
// that makes a conversion whole or absent, the old table read row by row,
// the report of what was converted, left out and not written, and the
// putting aside of the old tables.
//
// A conversion runs once. Before it writes anything its journal keeps a
// copy of every file it will change (the targets, and the old tables it
// deletes rows from) in the company folder (CONVJRNL\<routine>\). When the
// conversion is whole, the journal is marked done, the old tables are put
// aside (renamed to ".OLD", their index files deleted) and the journal is
// removed. A conversion stopped half-way (the program killed, the machine
// down) leaves its journal: at the next open the files are put back as
// they were before it started and the conversion runs again whole. A
// journal marked done finishes putting the old tables aside. A conversion
// that could not write one of its rows is undone the same way when it ends,
// so that no row is left behind in a table put aside.
//
// A conversion holds the maintenance lock of the company folder for its
// whole run: a second station that opens the company meanwhile waits for
// it (in a window naming the station that converts, with Quit) and then
// finds nothing left to convert. A journal found while the lock is held
// was left by a run that died. An old table cut short (its file ends
// before its last row) is refused with a box naming the rows that are
// missing and stays where it is.
//
// A target that holds rows of its own before the conversion is never
// emptied or replaced: its rows stay, the old rows whose code it holds
// already are left out and named in the report. Every conversion appends
// its report to "Convert.txt" in the company folder; one that left rows
// out or could not write some says so in a box.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/companyfile.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "platform/runtime/error.h"

namespace company_setup {

// The writing of one row: an error that the program's handler let pass
// while it was written (a field or the commit refused) means part of the
// row is missing. Taken once the row's record is appended.
class RowWrite {
public:
    RowWrite() noexcept : errors_(rt::errors_handled()) {}
    bool clean() const noexcept { return rt::errors_handled() == errors_; }

private:
    unsigned long errors_;
};

// What one conversion came to.
struct ConversionReport {
    std::string routine;  // "UPDATEDATAINNEWGROUP"
    std::string what;     // "C_GROUP.DBF into GROUP"
    long read = 0, converted = 0, left_out = 0, failed = 0;
    std::vector<std::string> lines;  // the rows left out or not written, and notes
    std::string stopped;             // why nothing was converted ("" when it ran)
    std::string broken;              // a walk over an old table that ended at a failed move

    void leave_out(long record, const std::string& why);
    void fail(long record, const std::string& why);
    // The row written from `record` into `target`: converted when no error
    // was raised while it was written, else not written. TRUE when
    // converted.
    bool written(long record, const RowWrite& row, const std::string& target);
    void note(const std::string& text) { lines.push_back(text); }
    // "C_GROUP.DBF into GROUP: 12 rows read, 11 converted, 1 left out, 0 not
    // written", or what stopped it.
    std::string summary() const;
};

// The files of a table class in the company folder: its table, index and
// memo file (Windows names).
std::vector<std::string> class_files(rt::Symbol cls);
// The same of a table file named in the company folder.
std::vector<std::string> table_files(const core::CompanyFile& file);

// The maintenance lock of the company folder as a conversion (or the
// company-open check over all of its conversions) holds it. Taken when
// made; when another station holds it (or has documents open for entry),
// a window says so and waits until it is free, or until the user quits.
class ConversionLock {
public:
    ConversionLock();
    bool held() const { return lock_ && lock_->held(); }
    // Why it is not held, in the words of the box ("" when held).
    const std::string& refusal() const { return refusal_; }

private:
    std::optional<core::MaintenanceLock> lock_;
    std::string refusal_;
};

// The name the lock is held under, which the refusals of other stations
// give.
inline constexpr const char* kConversionTask = "Data Conversion";

// Deals with every journal of the company folder that a dead run left (the
// caller holds the lock): a journal marked done has its old tables put
// aside, any other has its files put back, so that its conversion runs
// again whole at its next call. The journals dealt with.
int recover_conversions();

// What keeps an old table from being converted whole: "" when its file
// holds every row its header counts, else the rows missing named
// ("C_GROUP.DBF is cut short: row 3 of 3 is missing").
std::string cut_short(const core::CompanyFile& file);

class ConversionJournal {
public:
    // `old_tables`: the old tables put aside at the end (files of the company
    // folder); `changed`: every file the conversion may change (paths).
    ConversionJournal(std::string routine, std::vector<core::CompanyFile> old_tables,
                      std::vector<std::string> changed);
    // A journal a dead run left (the caller holds the lock): one marked
    // done is finished (its old tables put aside), any other put back.
    enum class Left { None, PutBack, Finished, Failed };
    Left recover();
    // Saves the files before the conversion writes: FALSE when they could
    // not be saved (`failure` tells why).
    bool save();
    // Whether one of the old tables is in the company folder.
    bool due() const;
    // The conversion is whole: the journal is marked done, then the old
    // tables are put aside (the names they got go to the report) and the
    // journal is removed. FALSE when the mark could not be written: nothing
    // is put aside, and the caller undoes the conversion.
    bool commit(ConversionReport& report);
    // Nothing was written: the journal goes, the old tables stay for the
    // next open.
    void abandon();
    // Puts every file back as it was before the conversion and removes the
    // journal; the old tables stay for the next open. FALSE when a file could
    // not be put back (`failure` tells which; the journal stays, so the
    // next open puts the files back).
    bool undo();
    const std::string& failure() const { return failure_; }
    const std::vector<core::CompanyFile>& old_tables() const { return old_; }

private:
    bool put_back(const std::vector<std::vector<std::string>>& rows);
    std::string routine_, folder_, failure_;
    std::vector<core::CompanyFile> old_;
    std::vector<std::string> changed_;
};

// Puts an old table aside: X.DBF becomes X.OLD (X.O01 ... when that name
// is taken), its index file X.CDX is deleted. The new name, "" when the
// rename failed.
std::string put_aside(const core::CompanyFile& file);

// Writes the report to "Convert.txt" of the company folder and, when rows
// were left out or not written, says so in a box.
void publish(const ConversionReport& report);

// An old table read row by row as a plain table, by its stored field names.
class OldTable {
public:
    // The file in the company folder, or a table class's object (exclusive
    // when asked); not open when the file is missing or does not open.
    explicit OldTable(const core::CompanyFile& file, bool exclusive = false);
    explicit OldTable(rt::Ref<DBFSERVER> by_class);
    ~OldTable();
    OldTable(const OldTable&) = delete;
    OldTable& operator=(const OldTable&) = delete;

    bool is_open() const { return t_ != nullptr; }
    DBFSERVER& table() { return *t_; }
    // Whether the old layout has the field.
    bool has(const rt::Symbol& field) const;
    // A field of the current row; NIL when the layout lacks it (named once
    // in the report).
    rt::Value get(const rt::Symbol& field, ConversionReport* report = nullptr);
    // The rows from the first in record order, the body on each; the
    // table keeps its order for the look-ups after it. A move that failed
    // ends the walk: FALSE, and the report's `broken` says where (the
    // conversion is then undone at its end).
    bool each(const std::function<void()>& body, ConversionReport& report);
    long recno() { return t_->recno(); }
    void close();

private:
    rt::Ref<DBFSERVER> t_;
    std::string name_;  // the file's name, for the report
    std::set<std::string> fields_, missing_;
};

// The codes a table holds in a field (trimmed), from its visible rows; a
// table that cannot be read to its end is named by its server.
std::set<std::string> codes_of(DBFSERVER& t, rt::Symbol field);

// A new table file in the company folder with the layout {name, type,
// length, decimals}, replacing any table of that name with its index and
// memo files, opened exclusively as a plain table without an index; null
// when it could not be made.
struct Column {
    const char* name;
    char type;
    int length;
    int decimals;
};
rt::Ref<DBFSERVER> create_table(const core::CompanyFile& file, const std::vector<Column>& layout);

// One conversion: its lock, its journal and its report. start() takes the
// lock (waiting for another station), deals with a journal a dead run
// left, refuses an old table cut short and begins the journal (FALSE:
// nothing to do, or it could not begin, which is reported); stop()
// abandons it with the reason; finish() commits and publishes, or, when a
// row could not be written or a walk ended at a failed move, undoes the
// conversion so that it runs again whole at the next open, and says so.
// The lock goes with stop(), finish() or the object.
class Conversion {
public:
    Conversion(std::string routine, std::string what, std::vector<core::CompanyFile> old_tables,
               std::vector<std::string> changed);
    bool start();
    void stop(const std::string& why);
    void finish();
    ConversionReport report;

private:
    ConversionJournal journal_;
    std::unique_ptr<ConversionLock> lock_;
};

// The fields an old stock line (C_STOCK) gives every current stock line it
// becomes: its document number and dates, product, batch, rate, tax,
// discounts, lot and the default location.
void copy_stock_fields(DBFSERVER& old, DBFSERVER& stock);

// The main window's commands run by name (nothing without them).
void main_window(const rt::Symbol& command, std::vector<rt::Value> args = {});

}  // namespace company_setup
