// An output table of a VRQ export, written whole or not at all. The table
// is created and filled under a working name beside its final name ("~"
// in front) and takes its final name only when the export has finished;
// an export that stops early (an error, a table that cannot be read, a
// full disk) leaves the earlier file of that name as it was and no
// half-written file behind.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/dbf/claim.h"
#include "platform/os/status.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

namespace transfer {

// The output files of a run held for this station from before they are
// erased until the run ends, between processes and stations on a shared
// folder (a claim file beside each: its name + ".LCK"). A second station
// that exports the same files meanwhile waits, or is told and stops, so
// that no file is written by two stations at once.
class OutputClaim {
public:
    OutputClaim() = default;
    ~OutputClaim() { release(); }
    OutputClaim(const OutputClaim&) = delete;
    OutputClaim& operator=(const OutputClaim&) = delete;

    // Claims the files (full names, Windows or Linux form); a file this
    // program holds already (an enclosing run's claim) is shared with it.
    // While another station holds one: "Waiting for " + name on the status
    // bar, a try each second as many times as the lock tries, then the
    // question "Keep Trying ?" in a Yes/No box "Network Error"; No shows
    // the error box "Can not Create " + name (unless `tell` is FALSE: the
    // caller says it) and answers FALSE holding nothing.
    bool take(const std::vector<std::string>& files, bool tell = true);
    void release();
    bool held() const { return !held_.empty(); }
    // Whether the last take() was refused because another station kept a file.
    bool kept_elsewhere() const { return kept_elsewhere_; }

private:
    std::vector<std::shared_ptr<dbf::FileClaim>> held_;
    bool kept_elsewhere_ = false;
};

class OutputTable {
public:
    // The table of class `cls` named `name` in the folder given, or in the
    // default folder (the company's data folder) when none is; with or
    // without the class's indexes.
    OutputTable(rt::Symbol cls, std::string name, std::string folder = {}, bool indexes = true);
    ~OutputTable();
    OutputTable(const OutputTable&) = delete;
    OutputTable& operator=(const OutputTable&) = delete;

    // Claims the table for this station until the object goes (OutputClaim:
    // FALSE when another station keeps it), then creates the empty table
    // with its indexes, left open for this run alone; on failure shows "Can
    // not Create " + folder + name, with its cause (a full disk) on a line of
    // its own, and answers FALSE.
    bool create();
    // The new table opened as its class (null when it cannot be opened):
    // shared, or held by this run alone (`exclusive`: its claim keeps other
    // stations from the file; the table create() left open).
    rt::Ref<DBFSERVER> open(bool exclusive = false);
    // Commits and closes the table opened by open(); FALSE, with a message
    // ("Can not Write " + folder + name and the cause) and the working file
    // removed, when a write of the table failed.
    bool written();
    // Closes the table (written()) and gives it (and its index) the final
    // name, replacing an earlier file of that name. FALSE, with a message,
    // when a write or the rename failed.
    bool finish();
    // The same of the tables of one run together: every one written whole
    // before any takes its name, and then all or none (install_tables); on
    // failure every working table is removed and the earlier files stand.
    static bool finish_together(const std::vector<OutputTable*>& tables);

    const std::string& folder() const { return folder_; }
    const std::string& name() const { return name_; }
    // The first write the system refused since open(), to this table or
    // any other file of the run: the file as the clerk knows it (drive form)
    // and why ("The disk is full."); both empty when none was.
    struct Refusal {
        std::string file, reason;
    };
    Refusal refused_write() const;

private:
    void discard();
    void close_made();

    OutputClaim claim_;
    rt::Symbol cls_;
    std::string name_;
    std::string folder_;
    rt::Ref<DBFSERVER> made_;  // the new table as create() left it, open
    rt::Ref<DBFSERVER> table_;
    // The first failed write of the table from open() on: its cause.
    std::unique_ptr<rt::FileErrorWatch> writes_;
    bool indexes_ = true;
    bool created_ = false;
};

// Gives tables written under working names (work, final name; full names,
// Windows or Linux form) their final names, each with its index (the
// name's stem + ".CDX") when it has one, all or none (os::replace_files):
// each table's earlier index goes first (a table without an index, never
// one with another table's), then the table and its new index each replace
// the earlier file in one step. A rename that fails midway gives the names
// replaced so far their earlier files back; `failed` (when given) names the
// file that could not take its name. The working files not in place are
// left to the caller.
os::Status install_tables(const std::vector<std::pair<std::string, std::string>>& tables,
                          std::string* failed = nullptr);
os::Status install_table(const std::string& work, const std::string& name, std::string* failed = nullptr);

// Whether the table, open, has every tag its class declares: the index
// maker only says of a tag it could not make (a full disk) and goes on.
bool has_all_orders(DBFSERVER& t);

// The number of `order` among the orders of the open table (as order_pos
// finds its tag) when that order fits the table (dbf::order_fault); 0 when
// the table lacks it, it does not fit or it cannot be read.
size_t number_order_on(DBFSERVER& t, const core::Order& order);
// Of the records whose keys in order `n` of the open table begin with
// `key` (as a seek of `key` in that order finds them): 0 when there is none,
// 1 when there is only the record the table stands on, 2 otherwise (two or
// more, another record, or keys that cannot be read so). The table stays
// where it stood.
int keys_in_order(DBFSERVER& t, size_t n, const std::string& key);

// The dates of the live documents of each document key (series and
// number). Two documents of one key (numbering begun again, a copied
// document) share their stock lines' key; the dates tell their lines apart.
class DocumentTwins {
public:
    void add(const std::string& key, int32_t day) { dates_[key].push_back(day); }
    // Whether a stock line of the key dated `line_day` belongs to the
    // document of that key dated `header_day`: always when the key has one
    // document; else the document of the line's date, and a line dated on
    // none of the documents' dates (a challan's date) belongs to the
    // earliest of them.
    bool belongs(const std::string& key, int32_t header_day, int32_t line_day) const;
    // The same, the key's dates found once for a document's lines.
    const std::vector<int32_t>* dates(const std::string& key) const;
    static bool belongs(const std::vector<int32_t>* dates, int32_t header_day, int32_t line_day);

private:
    std::unordered_map<std::string, std::vector<int32_t>> dates_;
};

// The dates of the live documents of a key, found for each document as the
// run meets it through the headers' order by key (series and number) on a
// handle of its own, so that a run holds nothing for the documents of the
// table it does not write. Where that order is missing or cannot be trusted,
// or answers a key without the run's own document, the dates of every
// header are gathered once instead (DocumentTwins).
class TwinDates {
public:
    using KeyOf = std::function<std::string(DBFSERVER&)>;
    using DayOf = std::function<int32_t(DBFSERVER&)>;
    // The headers are opened once more beside the run's own (`headers`) as
    // a table of `cls` (on `file` when one is given) in `order`, the order
    // by key; when that handle cannot be opened, `headers` is walked whole
    // at once (and left where it stood when that comes in the middle of
    // the run). Where `headers` holds that order and it fits the table, the
    // other handle is opened only for the first key that another document
    // may share. `key_of` and `day_of` read a header's key and date.
    TwinDates(rt::Symbol cls, const rt::Value& file, const core::Order& order, DBFSERVER& headers, KeyOf key_of,
              DayOf day_of);
    ~TwinDates();
    TwinDates(const TwinDates&) = delete;
    TwinDates& operator=(const TwinDates&) = delete;
    // The dates of the key's documents, for DocumentTwins::belongs; `day` is
    // the date of the run's own document of the key.
    const std::vector<int32_t>* dates(const std::string& key, int32_t day);

private:
    void open_by_key();  // the handle in the order by key, or every header gathered
    void gather(DBFSERVER& t);
    void gather_unordered();  // the other handle walked in the table's own order

    DBFSERVER& headers_;
    rt::Symbol cls_;
    rt::Value file_;
    core::Order order_;
    // The order by key on the run's own handle (number_order_on): a key
    // that only the run's current document carries there is told from the
    // keys alone, and the other handle is opened when a key is not.
    size_t order_n_ = 0;
    rt::Ref<DBFSERVER> by_key_;
    KeyOf key_of_;
    DayOf day_of_;
    std::vector<int32_t> days_;
    std::unique_ptr<DocumentTwins> all_;  // the fallback: every header's date
};

// The stock lines a run has written of the documents of one key, against a
// line met under two headers of one key and date: only those keys' lines
// are held, and only while the run is at that key (such headers come one
// after the other in the order by date and key).
class TakenLines {
public:
    // Whether the line, of a document of the key whose documents' dates are
    // `dates`, is met for the first time (and now taken).
    bool first(const std::string& key, const std::vector<int32_t>* dates, long recno);

private:
    std::string key_;
    std::unordered_set<long> taken_;
};

// The progress window of an export ("Please Wait" and its numbered steps),
// owned by the main window and closed when it goes. The window is made by
// the maker the transfer windows install when they are registered
// (set_progress_window); without one a run shows no progress.
class ProgressSteps {
public:
    explicit ProgressSteps(int steps = 5);
    ~ProgressSteps();
    ProgressSteps(const ProgressSteps&) = delete;
    ProgressSteps& operator=(const ProgressSteps&) = delete;
    void step(int n, const char* title, const char* message);
    void close();

private:
    rt::Ref<rt::Object> win_;
    int steps_ = 5;
};

// The maker of the progress window (a SCROLLBARPROCESS owned by the owner
// given), or none.
using ProgressWindowMaker = rt::Ref<rt::Object> (*)(const rt::Value& owner);
void set_progress_window(ProgressWindowMaker make);

}  // namespace transfer
