// What the VRQ extractions share inside this folder: source tables opened
// by class, the guard that removes a run's files unless it completed, the
// test for documents that share a number, and the product and customer
// pass of the sales files.
#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/runtime/error.h"
#include "transfer/fieldrows.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqrun.h"
#include "transfer/walkend.h"

namespace vrq {

// A source table of the class in the order; an rt::Error naming the table
// when it cannot be opened (missing, damaged or held exclusively) or the
// order cannot be trusted (use_order).
rt::Ref<DBFSERVER> source(const rt::Symbol& cls, const core::Order& order);
// A plain table on a file of the default folder, in the order (none: the
// natural order),
// stopping the run as source() does.
rt::Ref<DBFSERVER> source_file(const std::string& file, const core::Order& order);
// Puts an open source table (`name` for messages) in the order, which must
// be one the run can trust: "" when it is, else what to tell the user (the
// order is missing, or the index no longer matches the table because
// another program changed the table without it: run the indexing).
std::string order_problem(DBFSERVER& t, const std::string& name, const core::Order& order);
// The same as an rt::Error that stops the run.
void use_order(DBFSERVER& t, const std::string& name, const core::Order& order);
// A source table of the class (a plain table on `file` when one is given)
// in the order, for the runs that say themselves that a table could not be
// read: null when it cannot be opened, or after an error box telling why
// its order cannot be trusted.
rt::Ref<DBFSERVER> checked_source(rt::Symbol cls, const core::Order& order, const rt::Value& file = {});
// An output file of the class opened by name (an rt::Error when it cannot
// be): shared, or held by this run alone (`exclusive`; the run's claim keeps
// other stations from its files), its rows then added without a lock each
// and committed when it closes.
rt::Ref<DBFSERVER> output(const rt::Symbol& cls, const std::string& name, bool exclusive = false);

// create_files with `aside` for a run that fills the files at once: each
// file left open for the run, held by it alone (the run's claim keeps other
// stations from its files), in the mode's order (purchase: T, D), so that
// the run opens none of them again. On failure none is left open.
bool create_open_files(bool sales, const std::string& suffix, std::vector<rt::Ref<DBFSERVER>>& opened);

// A file of a period that a run writes: its name, and the field of its
// stockist code, "9999" in its closing row (none: a file without a closing
// row, every row counts); a text file (text) counts its lines.
struct PeriodFile {
    std::string name;
    rt::Symbol code_field{};
    bool text = false;
};

// The files of a period in their folder as a run that wrote them aside asks
// and tells the user of them, the first the one whose rows count. Every
// export of VRQ files ends through them.
class PeriodFiles {
public:
    PeriodFiles(std::string folder, std::vector<PeriodFile> files);
    // Before the files take their names, for a run that found `found`
    // rows (`nothing` says that it found none): TRUE when it found rows or
    // the first file on disk holds none; otherwise the user is asked
    // ("No Rows") whether the file's rows of that period are to be
    // replaced by files that hold none, and FALSE on No.
    bool may_replace(long found, const std::string& nothing);
    // Once the files have their names: with rows found, the folder and each
    // file's rows as read back from disk (written_text); with none,
    // `nothing` and that the files hold no rows (a text file: that the
    // first holds no lines), unless the user was asked before replacing rows.
    // `written` gives, file by file, the rows the run added to it (-1 or
    // none given: not known), see written_text.
    void tell(long found, const std::string& nothing, const std::vector<long>& written = {}) const;
    // The folder, then each file with its rows on disk, the closing row
    // not counted ("Written in C:\KN\DATA:", "S0123044.Dbf: 12 rows"). A
    // table file of which `written` gives the rows the run added (its
    // closing row not among them) is counted by its header alone when the
    // header's record count is those rows and its closing row (and the file
    // holds them); any other file is read row by row, so that a row the run
    // could not write shows.
    std::string written_text(const std::vector<long>& written = {}) const;

private:
    std::string folder_;
    std::vector<PeriodFile> files_;
    bool asked_ = false;
};

// What a run that wrote files tells the user: where they are ("Written in "
// + the folder or archive + ":"), then each file with its rows
// ("S0123044.Dbf: 12 rows"). Every export that tells its rows says it so.
std::string written_text(const std::string& where, const std::vector<std::pair<std::string, long>>& files);

// Holds the run's files for this station (transfer::OutputClaim) from
// claim() until the run ends, and removes the files it wrote aside when the
// run leaves before they were given their names (finish) or complete() was
// called.
class RunGuard {
public:
    RunGuard(bool sales, std::string suffix) : sales_(sales), suffix_(std::move(suffix)) {}
    ~RunGuard();
    // FALSE (the user told) when another station keeps the files; nothing
    // is removed then.
    bool claim();
    void complete() { done_ = true; }
    // Gives the files written aside their names (install_files) once the
    // run has written them whole, `found` being the rows it found, and says
    // so (PeriodFiles): with none, when the period's transaction file on
    // disk holds rows, the files are replaced only when the user answers
    // Yes (FALSE on No, the files on disk left as they were). FALSE when
    // the files did not take their names. `written`: the rows the run added
    // to each file (PeriodFiles::tell).
    bool finish(long found, const std::string& nothing, const std::vector<long>& written = {});
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool sales_;
    std::string suffix_;
    bool done_ = false;
    transfer::OutputClaim claim_;
};

// The end of a sales export whose last step is `last`: the guard finishes
// with the rows written (RunGuard::finish), and the last step says the
// month had no sales or that the export is complete, and whether whole
// (`unfit` rows whose discount did not fit their field, which are told
// too). FALSE when the guard did not finish. `listed`: the rows added to
// the product and customer files (write_products_customers), -1 when not
// known.
bool finish_sales_run(RunGuard& guard, const SalesRequest& r, long rows, long unfit, const Steps& steps, int last,
                      std::pair<long, long> listed = {-1, -1});
// The month of a sales export as begin_sales_run sets it up.
struct SalesMonth {
    int32_t from = 0;               // its first day
    std::string suffix;             // the name of its files (transfer::vrq_name)
    std::optional<RunGuard> guard;  // holds the files made aside for the run
};
// The beginning of a sales export whose steps run to `last`: FALSE when the
// stockist's code serves no export (the user told); else step 1 says the
// files are being made, `upto` is the month's last day, and FALSE when
// another station keeps the month's files or they could not be made aside.
bool begin_sales_run(const SalesRequest& r, int last, const Steps& steps, SalesMonth& month, int32_t& upto);
// Watches a run for failed writes (a full or failing disk): the table layer
// reports them to the error handler and goes on, so a run that had one must
// not be taken for complete. The previous handler still sees each error.
class WriteWatch {
public:
    WriteWatch();
    bool failed() const { return !first_.empty(); }
    // Stops the run (an rt::Error) once a write has failed.
    void check() const;
    const std::string& first_error() const { return first_; }

private:
    std::string first_;
    rt::ErrorHandler previous_;
    rt::ErrorHandlerScope scope_;
};

// Whether the run's stockist code can be written as it is
// (transfer::stockist_code_problem); FALSE after an error box naming the
// rule, before anything is written.
bool stockist_code_serves(const std::string& code);

// The error box of a run that stopped on an error.
void report_stopped(const std::string& what);

// Runs the body of an extraction under its write watch: an error the body
// throws, or a write that failed, is told (report_stopped) and gives FALSE,
// the run's guard then removing the files it wrote aside; otherwise TRUE,
// the files still aside until the guard's finish().
template <class Body>
bool run_watched(const WriteWatch& writes, Body&& body) {
    // A write that failed on the way is what stopped the run: it names the
    // file and why, where the step it stopped says only what it was doing.
    try {
        body();
    } catch (rt::Error& e) {
        report_stopped(writes.failed() ? writes.first_error() : e.text());
        return false;
    } catch (std::exception& e) {
        report_stopped(writes.failed() ? writes.first_error() : e.what());
        return false;
    }
    if (writes.failed()) {
        report_stopped(writes.first_error());
        return false;
    }
    return true;
}

// A sales export under way: its month (begin_sales_run), the watch on its
// writes, the rows it wrote and those whose discount did not fit its field,
// and its steps, out of `last`.
struct SalesRun {
    SalesRun(const Steps& s, int l) : steps(s), last(l) {}
    void step(int n, const std::string& title, const std::string& text) const {
        if (steps) steps(n, last, title, text);
    }
    const Steps& steps;
    const int last;
    SalesMonth month;
    std::optional<WriteWatch> writes;  // watching from the month's beginning on
    long rows = 0;
    long unfit = 0;
    std::pair<long, long> listed{-1, -1};  // rows added to the product and customer files
};

// A sales export of `last` steps: the month begun, then the body, which
// writes the month's rows, run watched (run_watched) once step 2 says the
// transaction file is being filled, and the run finished with the rows it
// counted (finish_sales_run). FALSE where any of them is.
template <class Body>
bool run_sales_export(const SalesRequest& r, int32_t& upto, const Steps& steps, int last, Body&& body) {
    SalesRun run(steps, last);
    if (!begin_sales_run(r, last, steps, run.month, upto)) return false;
    run.writes.emplace();
    const bool ran = run_watched(*run.writes, [&] {
        run.step(2, "Please Wait", "Adding Data in Transaction File...");
        body(run);
    });
    if (!ran) return false;
    return finish_sales_run(*run.month.guard, r, run.rows, run.unfit, steps, last, run.listed);
}

// The records of a table dated from `from` to `upto` in the order of a tag
// on the date alone: by date, the records of one date in the order they
// were entered (an index keeps equal keys in record order). With `by_date`
// the table stands in a trusted order whose key starts with the date as
// DTOS, and only the period is read; otherwise every record is read. No tag
// is added to the table's shared index.
std::vector<long> records_by_date(DBFSERVER& t, rt::Symbol date_field, int32_t from, int32_t upto, bool by_date);
// Goes to one of those records: FALSE when it is no longer there to read
// (deleted since it was gathered).
bool go_to_record(DBFSERVER& t, long record);

// Documents of one kind that share series and number: their lines lie under
// one key of the line table. When more than one live header has the number,
// a header takes the lines dated on its own date, the earliest header also
// takes the lines whose date is none of the headers' dates, and a number and
// date met twice is read once: each line is written once.
class SharedNumbers {
public:
    // The headers of a number, found in the header table's number order.
    // `walked` is the run's own handle on that table, in whatever order:
    // where it holds that order as the table's index gives it and the order
    // fits the table, a number that no other header carries is told from
    // its keys there (transfer::keys_in_order). Only a number
    // two headers may share is looked up through a second server on the
    // table in that order (a plain table on `file` when `cls` is the null
    // symbol), opened when first needed, or at once when `walked` cannot
    // tell. A table that cannot be opened in that order stops the run
    // (source()): without it documents that share a number could not be
    // told apart.
    SharedNumbers(DBFSERVER& walked, const rt::Symbol& cls, const std::string& file, const core::Order& order);
    // Enters the header of `key` (as the number order writes it) dated
    // `day`: FALSE when a header of that number and date was read already
    // (skip it). `same` tells whether the current row of the number order is
    // a header of that number, `date_field` holds a header's date.
    template <class Same>
    bool enter(const std::string& key, Same same, rt::Symbol date_field, int32_t day) {
        day_ = day;
        dates_.clear();
        if (order_n_ && transfer::keys_in_order(walked_, order_n_, key) < 2) return true;
        DBFSERVER& headers = numbers();
        if (headers.seek(rt::Value(key), false)) {
            core::Walk w(headers, false);
            for (; w.on() && same(headers); w.next()) {
                const rt::Value d = headers.get(date_field);
                dates_.push_back(d.is_date() ? d.date_value() : 0);
            }
            transfer::walk_ended(w, headers);
        }
        if (dates_.size() < 2) return true;
        return seen_.insert(key + "|" + std::to_string(day)).second;
    }
    // Whether the header entered last takes a line dated `line_date`.
    bool takes(const rt::Value& line_date) const {
        if (dates_.size() < 2) return true;
        const int32_t day = line_date.is_date() ? line_date.date_value() : 0;
        if (day == day_) return true;
        if (std::find(dates_.begin(), dates_.end(), day) != dates_.end()) return false;
        return day_ == *std::min_element(dates_.begin(), dates_.end());
    }
    void close();

private:
    DBFSERVER& numbers();

    DBFSERVER& walked_;
    rt::Symbol cls_;
    std::string file_;
    core::Order order_;
    size_t order_n_ = 0;
    rt::Ref<DBFSERVER> headers_;
    std::set<std::string> seen_;
    std::vector<int32_t> dates_;
    int32_t day_ = 0;
};

class SalesRows;
// The product and customer files of a sales month from its transaction
// rows (the codes in the order the rows first named them), each ended with
// its closing row. Answers the rows added to each but the closing rows.
std::pair<long, long> write_products_customers(const SalesRequest& r, const std::string& suffix,
                                               const std::vector<std::string>& groups, DBFSERVER& product,
                                               DBFSERVER& group, const SalesRows& rows, const WriteWatch& writes);

// Appends the closing row of a sales file (STK_CODE "9999" and the count,
// rows + 1, in `count_field`) and writes the file whole (TableRows::finish);
// an rt::Error when it cannot.
void close_sales_file(transfer::TableRows& t, rt::Symbol count_field, long rows);

// The expiry as the transaction file writes it: MMYYYY, or six blanks.
std::string expiry_text(const rt::Value& expiry);

// A sold line as a row of the sales transaction file, in the edition's own
// fields. The texts are given by address (the run's masters and the
// invoice's header hold them while the row is added); the expiry is the
// batch's as the file writes it (expiry_text). The free quantity and the
// discount are written when the request asks for them; the tax is the two
// rates of the line's tax type (sales_tax_of), 0 without one.
struct SalesRow {
    const rt::Value* customer = nullptr;
    const rt::Value* product = nullptr;
    const rt::Value* invoice = nullptr;
    const rt::Value* batch = nullptr;
    const rt::Value* expiry = nullptr;
    rt::Value date, qty, free_qty, discount, price;
    double tax = 0;
    // The run's mark of the product: set once a row has named it (none: no
    // mark kept).
    bool* product_named = nullptr;
};
// The sales tax of a tax type the table stands on: its central and local
// rates added.
double sales_tax_of(DBFSERVER& taxtype);
// The transaction file (S<suffix>) of a run, held by the run alone, its
// fields found once.
class SalesRows {
public:
    SalesRows(DBFSERVER& trans, const SalesRequest& r, const std::string& suffix, const WriteWatch& writes);
    // Appends the row; a row that cannot be added or written stops the run.
    // FALSE when the discount did not fit its field.
    bool append(const SalesRow& row);
    // Ends the file with its closing row, the count of the rows added.
    void close(long rows);
    // The product and customer codes the rows hold (as their fields hold
    // them), each once, in the order the rows first named them.
    const std::vector<std::string>& products() const { return products_; }
    const std::vector<std::string>& customers() const { return customers_; }

private:
    DBFSERVER& trans_;
    const SalesRequest& r_;
    const std::string& suffix_;
    const WriteWatch& writes_;
    transfer::TableRows out_;
    transfer::TableRows::Field stk_, cust_, prod_, date_, inv_, batch_, exp_, qty_, free_, disc_, price_, tax_, type_;
    rt::Value stockist_, sold_;
    std::vector<std::string> products_, customers_;
    std::unordered_set<std::string> seen_products_, seen_customers_;
    // The customer of the last row (none before the first): the next row
    // mostly names the same.
    std::string last_customer_;
    bool any_row_ = false;
};
// A map of texts looked up by a field's bytes as they stand in the record,
// without a text made for each look-up.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// Whether a product's group code, as its field holds it (blank-padded to the
// field's width), is the chosen code: the chosen code is brought to the
// field's width with blanks, as the group picker keeps it; blanks before or
// inside a code count.
bool same_group(const std::string& stored, const std::string& chosen);
// Whether the stored group code is one of the chosen codes.
bool in_groups(const std::vector<std::string>& groups, const std::string& stored);

}  // namespace vrq
