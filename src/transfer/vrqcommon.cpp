// The helpers of the VRQ extractions: month lengths, file names, the
// month's empty files, source tables, the run guard, shared numbers and the
// product and customer pass of the sales files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/ordercheck.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "transfer/exportrun.h"
#include "transfer/monthpack.h"
#include "transfer/names.cls.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace vrq {

namespace {

// One kind of file in a month's set. The letter begins the file's name, the class makes the table,
// and the code field is what the row counts test to leave the closing row out.
struct FileKind {
    const char* letter;
    rt::Symbol cls;
    rt::Symbol code_field;  // the stockist code, "9999" in the closing row
};

// The order of the entries is relied on elsewhere: the first one decides whether the clerk is
// asked before a month is replaced, and the counts passed to RunGuard::finish follow it by
// position (S, P, C for sales). The tables are static, so the span stays valid after the return.
std::span<const FileKind> files_of(bool sales) {
    static const FileKind sales_files[] = {{"S", ::names::transfer::cls::VRQSST(), names::VRQSST::Fld::STK_CODE()},
                                           {"P", ::names::transfer::cls::VRQSPD(), names::VRQSPD::Fld::STK_CODE()},
                                           {"C", ::names::transfer::cls::VRQSCU(), names::VRQSCU::Fld::STK_CODE()}};
    static const FileKind purchase_files[] = {{"T", ::names::transfer::cls::VRQPST(), names::VRQPST::Fld::STKCODE()},
                                              {"D", ::names::transfer::cls::VRQPPD(), names::VRQPPD::Fld::STKCODE()}};
    if (sales) return sales_files;
    return purchase_files;
}

// Cuts at the first dot, so it takes a bare name: a dot in a folder's name would cut the path
// short. "S1.DBF" gives "S1", and a name without a dot comes back whole.
std::string stem(const std::string& name) { return name.substr(0, name.find('.')); }

std::string two_digits(int n) { return rt::padl(std::to_string(n), 2, '0'); }

// A table file's name without its folder, as messages name it.
std::string table_name(const std::string& file) { return file.substr(file.find_last_of("\\/") + 1); }

}  // namespace

// Takes loose values. A month that is not a number counts as 0 and falls to the default of 30
// days, so no input raises an error here.
int NOOFDAYS(const Value& month, const Value& year) {
    const int m = month.is_number() ? static_cast<int>(month.as_int()) : 0;
    switch (m) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        // February alone needs the year, which may come as a number or as text with blanks around
        // it. A year of some other type gives 30, the same answer as an unknown month.
        case 2: {
            long y = 0;
            if (year.is_number())
                y = static_cast<long>(year.as_int());
            else if (year.is_string())
                y = std::atol(rt::alltrim(year.string_value()).c_str());
            else
                return 30;
            // 2024 divides by 4 and not by 100, so it has 29 days; 1900 divides by 100 but not by
            // 400 and has 28; 2000 divides by 400 and has 29.
            const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
            return leap ? 29 : 28;
        }
        // April, June, September and November come here, and so does a number outside 1 to 12.
        default:
            return 30;
    }
}

// Keeps the year and month of the given day and swaps in the month's length: 15 February 2024
// becomes 29 February 2024.
int32_t month_end(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    return rt::ymd_to_day(d.year, d.month, NOOFDAYS(Value(d.month), Value(d.year)));
}

// Splits a list that starts with a separator: "/A/B/" gives A and B. The first character is
// dropped whatever it is, so a list without the leading slash loses the first letter of its first
// code. A slash at the end adds no entry, but two slashes in a row add an empty code, which
// same_group matches to a blank group.
std::vector<std::string> group_codes(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::string rest = list.substr(1);
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        out.push_back(rest.substr(0, slash));
        // The last code has no slash after it. The rest must then be emptied by hand: npos + 1
        // wraps round to 0, and substr(0) would hand back the same text without end.
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    return out;
}

// The mark goes in front of a bare file name, so the folder has to be joined on afterwards.
// install_files and remove_files build the working names through this function too, which keeps
// them in step.
std::string aside_name(const std::string& name) { return "~" + name; }

namespace {

// Makes the set one file at a time and gives up at the first that fails, taking the earlier ones
// away. With `opened` the tables are handed back open, in the order of files_of; without it each
// is closed again once its index has been checked.
bool make_files(bool sales, const std::string& suffix, bool aside, std::vector<rt::Ref<DBFSERVER>>* opened) {
    for (const FileKind& f : files_of(sales)) {
        const std::string name = aside ? aside_name(f.letter + suffix) : f.letter + suffix;
        // The object is made closed because its file is only created further down; until then it
        // serves to tell the folder.
        rt::Ref<DBFSERVER> t = core::make_table(f.cls, {.file = name, .open = core::Opening::Closed});
        const std::string folder = t->DBFPATH();
        const std::string file = os::join_path(folder, name);
        const std::string cdx = os::join_path(folder, stem(name) + ".CDX");
        // What an earlier run left under these names goes first, the index as well as the table:
        // an old index would describe rows the new table does not have.
        if (core::file_exists(file)) core::erase_file(file);
        if (core::file_exists(cdx)) core::erase_file(cdx);
        // A file that cannot be made takes the files made before it along:
        // no empty month file is left to pass for an extracted one. What
        // kept it from being made is said with it.
        rt::FileErrorWatch why;
        // The index is tried only when the table itself was created. Both answers count, since a
        // table without its index is treated as not made.
        bool made = rt::is_true(t->DBFCREATE({Value(file)})) && rt::is_true(t->CREATEALLINDEX({Value("")}));
        // Every tag made: the index maker only says of one it could not make.
        // A file handed to the run is held by it alone (its claim keeps
        // other stations from the files).
        if (made && opened)
            t->DBFSERVER::OPEN({Value(), Value(false)});
        else if (made)
            t->DBFSERVER::OPEN({});
        // The table was opened again just above so that its orders can be looked up. On failure
        // this table and those already handed over are closed before their files are erased,
        // because Windows does not as a rule delete a file that is held open.
        if (!made || !transfer::has_all_orders(*t)) {
            t->CLOSE();
            if (opened) {
                for (const rt::Ref<DBFSERVER>& o : *opened) o->CLOSE();
                opened->clear();
            }
            remove_files(sales, suffix, aside);
            // The message carries the month's final name even when the working file was the one
            // that failed, since that is the name the clerk knows.
            util::ui().error_box(GOMAINWINDOW,
                                 transfer::with_reason("Can not Create " + os::join_path(folder, f.letter + suffix),
                                                       transfer::failure_reason_of_errno(why.oscode())));
            return false;
        }
        if (opened)
            opened->push_back(std::move(t));
        else
            t->CLOSE();
    }
    return true;
}

}  // namespace

bool create_files(bool sales, const std::string& suffix, bool aside) { return make_files(sales, suffix, aside, nullptr); }

// Always uses the working names. On TRUE `opened` holds one open table per file of the set; on
// FALSE it is empty and the files are gone, so a caller has nothing to close.
bool create_open_files(bool sales, const std::string& suffix, std::vector<rt::Ref<DBFSERVER>>& opened) {
    opened.clear();
    return make_files(sales, suffix, true, &opened);
}

// Files that do not exist are passed over, so this can clear a set that was made only in part.
// `aside` chooses between the working files and the month's real ones: a wrong value here deletes
// a finished month.
void remove_files(bool sales, const std::string& suffix, bool aside) {
    const std::string& folder = rt::settings().default_dir;
    for (const FileKind& f : files_of(sales)) {
        const std::string name = aside ? aside_name(f.letter + suffix) : f.letter + suffix;
        for (const std::string& file : {os::join_path(folder, name), os::join_path(folder, stem(name) + ".CDX")})
            if (core::file_exists(file)) core::erase_file(file);
    }
}

// Works in three passes: the final names are checked, then the presence of the working files, and
// only then is anything moved. A FALSE leaves the working files to the RunGuard, whose destructor
// removes them.
bool install_files(bool sales, const std::string& suffix) {
    const std::string& folder = rt::settings().default_dir;
    // A name held by what a file cannot replace (a folder) is found before
    // any file takes its name: the month is replaced whole or not at all.
    for (const FileKind& f : files_of(sales)) {
        const std::string name = f.letter + suffix;
        // The index name is checked along with the table's, although only the tables are listed in
        // `set` below.
        for (const std::string& n : {name, stem(name) + ".CDX"})
            if (os::is_dir(os::join_path(folder, n))) {
                util::ui().error_box(GOMAINWINDOW, "Can not Create " + os::join_path(folder, n));
                return false;
            }
    }
    std::vector<std::pair<std::string, std::string>> set;
    for (const FileKind& f : files_of(sales)) {
        const std::string name = os::join_path(folder, f.letter + suffix);
        const std::string work = os::join_path(folder, aside_name(f.letter + suffix));
        // One missing working file stops the whole set while the month's earlier files are still
        // untouched.
        if (!os::is_file(work)) {
            util::ui().error_box(GOMAINWINDOW, "Can not Create " + name);
            return false;
        }
        set.push_back({work, name});
    }
    // The month's files all in place or none.
    std::string failed;
    if (const os::Status s = transfer::install_tables(set, &failed); !s.ok()) {
        util::ui().error_box(GOMAINWINDOW, transfer::with_reason("Can not Create " + transfer::clerks_name(failed),
                                                                 transfer::failure_reason(s.code)));
        return false;
    }
    return true;
}

namespace {

// The records of the table in file order, as a walk of the table reads them
// (the deleted ones left out when they are hidden), a block at a time; with
// a code field, the closing stockist's row left out. None without that field.
long rows_in(const dbf::Table& table, const rt::Symbol& code_field) {
    // Field positions count from 1, with 0 for a field the table lacks, while raw() counts from 0;
    // hence the code - 1 below. Without a code field `code` stays 0 and no row is taken for a
    // closing one.
    const size_t code = code_field ? table.field_pos(code_field) : 0;
    if (code_field && code == 0) return 0;
    const size_t length = table.record_length();
    const bool hide_deleted = rt::settings().deleted_hidden;
    const uint32_t count = table.count();
    long rows = 0;
    std::vector<char> block(length * 256);
    for (uint32_t first = 1; first <= count;) {
        // Records count from 1. A table of 600 is read as 256 from record 1, 256 from 257 and the
        // last 88 from 513 (600 - 513 + 1).
        const uint32_t n = table.read_records(first, std::min<uint32_t>(256, count - first + 1), block.data());
        // A read that brings nothing ends the count with the rows seen so far; `first` would
        // otherwise stand still and the loop never end.
        if (n == 0) break;
        for (uint32_t i = 0; i < n; ++i) {
            const char* rec = block.data() + i * length;
            // The first byte of a DBF record is its deletion mark, ahead of the first field.
            if (hide_deleted && rec[0] == dbf::Table::kDeleted) continue;
            if (!code || !transfer::is_closing_stockist(table.raw(rec, code - 1))) ++rows;
        }
        first += n;
    }
    return rows;
}

// The rows counted through the table file alone (no index, no server), or
// -1 when that cannot be done quietly: the server's road then says why.
// With `written` (not -1) and a header that counts exactly those rows and,
// with a code field, the closing row after them, the rows are not read.
long rows_of_table_file(const std::string& file, const rt::Symbol& code_field, long written = -1) {
    // An error can show itself in two ways: the handler below is called, notes it and lets the
    // work go on, or an rt::Error is thrown and caught. Both have to end in -1, so the flag is
    // looked at as well as the exception.
    bool refused = false;
    rt::ErrorHandlerScope quiet([&refused](rt::Error&) {
        refused = true;
        return Value(false);
    });
    try {
        const std::string path = os::resolve(file);
        if (path.empty()) return -1;
        std::unique_ptr<dbf::Table> t = dbf::Table::open(path, true, true);
        // With 40 rows written and a code field the header must say 41, the closing row being the
        // extra one. Any other number, for instance because a row was added since, sends the count
        // to reading the records.
        const bool counted =
            written >= 0 && !refused && t->count() == static_cast<uint64_t>(written) + (code_field ? 1 : 0);
        const long rows = refused ? -1 : counted ? written : rows_in(*t, code_field);
        t->close();
        // The flag is looked at once more because closing the table can raise an error too.
        return refused ? -1 : rows;
    } catch (const rt::Error&) {
        return -1;
    }
}

}  // namespace

// A missing file counts as 0 rows. The quiet count of the table file is tried first; on -1 the
// table is opened through its server, shared and read-only, with the normal error handling in
// force.
long rows_of_file(const std::string& file, const rt::Symbol& code_field) {
    if (!core::file_exists(file)) return 0;
    if (const long rows = rows_of_table_file(file, code_field); rows >= 0) return rows;
    auto t = core::make_table(::names::core::cls::DBFSERVER(), {.file = file, .shared = true, .readonly = true});
    if (!t || !t->used()) return 0;
    // The field is looked for first, so a table of another layout under this name counts as 0
    // rows.
    const long rows = !code_field || t->ISFIELDEXIST(Value(code_field)) ? rows_in(t->area()->table(), code_field) : 0;
    t->CLOSE();
    return rows;
}

// Gives for example "No sales found for 02/2024 in the chosen groups". It ends without a full stop
// because the boxes of PeriodFiles add their own and go on from there.
std::string no_sales_text(const SalesRequest& r) {
    const rt::Ymd m = rt::day_to_ymd(r.month_day);
    return "No sales found for " + two_digits(m.month) + "/" + std::to_string(m.year) +
           (r.every_group ? "" : " in the chosen groups");
}

std::string no_purchases_text(const PurchaseRequest& r) {
    return "No purchases or returns to suppliers found from " + rt::dtoc(r.from, "DD/MM/YYYY") + " to " +
           rt::dtoc(r.upto, "DD/MM/YYYY");
}

std::string no_purchase_lines_text(int32_t from, int32_t upto) {
    return "No purchases found from " + rt::dtoc(from, "DD/MM/YYYY") + " to " + rt::dtoc(upto, "DD/MM/YYYY");
}

// An empty answer means the order is usable, and `t` is then left set to it, which use_order and
// checked_source rely on. The order must exist first; only then is the index compared with the
// table.
std::string order_problem(DBFSERVER& t, const std::string& name, const core::Order& order) {
    if (!t.used() || !t.lib_setorder(order))
        return "Index of " + name + " is damaged: order " + rt::string_or_empty(order.value()) +
               " is missing\r\nRun Indexing";
    std::string fault;
    // An error thrown during the comparison becomes the fault text, so callers have one kind of
    // answer to deal with.
    try {
        fault = dbf::order_fault(*t.area());
    } catch (rt::Error& e) {
        fault = e.text();
    }
    if (fault.empty()) return {};
    return "Index of " + name + " does not match the table (" + fault + ")\r\nRun Indexing";
}

// Gives the numbers of the records dated from `from` to `upto`, both days included, sorted by
// date. `by_date` is a promise that the table's current order runs by date: the walk then begins
// at the first day wanted and stops early. Without it the walk goes from the top through the whole
// table.
std::vector<long> records_by_date(DBFSERVER& t, rt::Symbol date_field, int32_t from, int32_t upto, bool by_date) {
    std::vector<std::pair<int32_t, long>> dated;
    if (by_date)
        t.seek(Value(rt::dtos(from)), true);
    else
        t.go_top();
    core::Walk w(t, false);
    for (; w.on(); w.next()) {
        // A blank date or a value that is no date becomes day 0 and is left out below, even when
        // `from` is 0 or less.
        const Value v = t.get(date_field);
        const int32_t day = v.is_date() ? v.date_value() : 0;
        // Stopping here is right only in date order; in another order a day within the range may
        // still follow a later one.
        if (by_date && day > upto) break;
        if (day != 0 && day >= from && day <= upto) dated.push_back({day, t.recno()});
    }
    transfer::walk_ended(w, t);
    // Pairs compare by day and then by record number, so rows of one day keep their file order:
    // (5, rec 9), (5, rec 2), (4, rec 7) come out as 7, 2, 9.
    std::sort(dated.begin(), dated.end());
    std::vector<long> records;
    records.reserve(dated.size());
    for (const auto& d : dated) records.push_back(d.second);
    return records;
}

// FALSE for a number past the end and for a record the table does not show at present. The table
// has been moved either way, so a caller that needs its old place must note it first.
bool go_to_record(DBFSERVER& t, long record) {
    t.go_to(record);
    return !t.eof() && t.area()->visible();
}

// Turns the answer of order_problem into an error that stops the run; checked_source shows the
// same text in a box instead.
void use_order(DBFSERVER& t, const std::string& name, const core::Order& order) {
    const std::string problem = order_problem(t, name, order);
    if (!problem.empty()) throw rt::Error::make(rt::EG_OPEN, name, problem);
}

// Never returns null: a table that does not open or lacks the order is thrown as an error, so
// callers use the result without a test. They still have to close the table.
rt::Ref<DBFSERVER> source(const rt::Symbol& cls, const core::Order& order) {
    // Opened in its natural order, then put in the order asked: a missing
    // order is said once, by the run.
    rt::Ref<DBFSERVER> t = core::open_table(cls);
    if (!t || !t->used()) throw rt::Error::make(rt::EG_OPEN, cls.name(), "Can not Open " + cls.name());
    use_order(*t, cls.name(), order);
    return t;
}

rt::Ref<DBFSERVER> source_file(const std::string& file, const core::Order& order) {
    rt::Ref<DBFSERVER> t = core::make_table(::names::core::cls::DBFSERVER(), {.file = file});
    if (!t || !t->used()) throw rt::Error::make(rt::EG_OPEN, file, "Can not Open " + file);
    // A natural order needs no index, so the index check is skipped for it.
    if (!order.natural()) use_order(*t, table_name(file), order);
    return t;
}

// The counterpart of source() for callers that go on without an exception: null means stop. The
// message names the file when one was given as text, and the class otherwise.
rt::Ref<DBFSERVER> checked_source(rt::Symbol cls, const core::Order& order, const Value& file) {
    rt::Ref<DBFSERVER> t = core::open_table(cls, {.file = rt::string_or_empty(file)});
    if (!t) return nullptr;
    const std::string problem =
        order_problem(*t, file.is_string() ? table_name(rt::string_or_empty(file)) : cls.name(), order);
    if (problem.empty()) return t;
    // Closed before the box comes up, so the table is not held while the message waits for an
    // answer.
    t->CLOSE();
    util::ui().error_box(GOMAINWINDOW, problem);
    return nullptr;
}

// Without `exclusive` the sharing is left unset, not asked for as shared, so the usual setting of
// the table decides. Like source(), it throws instead of returning null.
rt::Ref<DBFSERVER> output(const rt::Symbol& cls, const std::string& name, bool exclusive) {
    rt::Ref<DBFSERVER> t =
        core::make_table(cls, {.file = name, .shared = exclusive ? std::optional(false) : std::nullopt});
    if (!t || !t->used()) throw rt::Error::make(rt::EG_OPEN, name, "Can not Open " + name);
    return t;
}

// Runs on every way out, an exception included. The claim is tested because without it the working
// files under these names may belong to another station's run, and must not be deleted from here.
RunGuard::~RunGuard() {
    if (!done_ && claim_.held()) remove_files(sales_, suffix_, true);
}

namespace {

// Keeps the order of files_of, since PeriodFiles pairs its files with the written counts by index.
PeriodFiles month_files(bool sales, const std::string& suffix) {
    std::vector<PeriodFile> files;
    for (const FileKind& f : files_of(sales)) files.push_back({f.letter + suffix, f.code_field});
    return PeriodFiles(rt::settings().default_dir, std::move(files));
}

std::string rows_text(long n) { return std::to_string(n) + (n == 1 ? " row" : " rows"); }

// The lines of a text file on disk (0 when there is none).
long lines_of_file(const std::string& file) {
    std::ifstream in(os::resolve(file), std::ios::binary);
    long lines = 0;
    // A last line without a line end still counts, and a line end at the very end adds no empty
    // line: "a\nb" and "a\nb\n" both give 2.
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

long rows_on_disk(const std::string& folder, const PeriodFile& f) {
    const std::string file = os::join_path(folder, f.name);
    return f.text ? lines_of_file(file) : rows_of_file(file, f.code_field);
}

// The same for a file of which the run knows the rows it added (-1: not
// known): a table whose header agrees is not read (PeriodFiles::written_text).
long rows_written(const std::string& folder, const PeriodFile& f, long written) {
    // Text files and unknown counts are counted in full; the shortcut through the header is for
    // tables alone.
    if (f.text || written < 0) return rows_on_disk(folder, f);
    const std::string file = os::join_path(folder, f.name);
    if (!core::file_exists(file)) return 0;
    if (const long rows = rows_of_table_file(file, f.code_field, written); rows >= 0) return rows;
    return rows_of_file(file, f.code_field);
}

}  // namespace

PeriodFiles::PeriodFiles(std::string folder, std::vector<PeriodFile> files)
    : folder_(std::move(folder)), files_(std::move(files)) {}

// Asks only when the run found nothing and the first file on disk still holds rows, so that an
// empty result does not wipe out a good extraction unnoticed. The other files of the period are
// not counted. It has to run before the new files are put in place, or it would count those.
bool PeriodFiles::may_replace(long found, const std::string& nothing) {
    if (found > 0 || files_.empty()) return true;
    const PeriodFile& first = files_.front();
    const long on_disk = rows_on_disk(folder_, first);
    if (on_disk == 0) return true;
    // Set whatever the answer is: the question already said that nothing was found, and tell()
    // then does not say it again.
    asked_ = true;
    const bool replace =
        util::ui().yes_no_box(GOMAINWINDOW, "No Rows",
                              nothing + ".\r\n" + first.name + " on disk holds " + rows_text(on_disk) +
                                  " of that period.\r\n" +
                                  (files_.size() > 1 ? "Replace the period's files with files that hold no rows?"
                                                     : "Replace it with a file that holds no rows?"));
    if (!replace) transfer::ExportRun::note_declined();
    return replace;
}

// Three cases: rows found gives the list of files with their counts; nothing found and no question
// asked gives the plain notice; nothing found after a question stays silent.
void PeriodFiles::tell(long found, const std::string& nothing, const std::vector<long>& written) const {
    if (found > 0)
        util::ui().info_box(GOMAINWINDOW, "Information", written_text(written));
    else if (!asked_)
        util::ui().info_box(GOMAINWINDOW, "Information",
                            nothing + (!files_.empty() && files_.front().text    ? ".\r\n" + files_.front().name + " holds no lines."
                                       : files_.size() > 1 ? ".\r\nThe files hold only their closing rows."
                                                           : ".\r\nThe file holds no rows."));
}

// Separators at the end of the folder are cut off for the message, but a lone "/" is kept, since
// the place would otherwise be blank.
std::string written_text(const std::string& where, const std::vector<std::pair<std::string, long>>& files) {
    std::string place = where;
    while (place.size() > 1 && (place.back() == '\\' || place.back() == '/')) place.pop_back();
    std::string text = "Written in " + place + ":";
    for (const auto& [name, rows] : files) text += "\r\n" + name + ": " + rows_text(rows);
    return text;
}

// A file without an entry in `written` gets -1 and is counted on disk, so a caller may pass a
// short list or none.
std::string PeriodFiles::written_text(const std::vector<long>& written) const {
    std::vector<std::pair<std::string, long>> rows;
    for (size_t i = 0; i < files_.size(); ++i)
        rows.push_back({files_[i].name, rows_written(folder_, files_[i], i < written.size() ? written[i] : -1)});
    return vrq::written_text(folder_, rows);
}

// The order matters. The question comes while the old month is still on disk, the files move next,
// and the counts are told last because they are read under the final names. A FALSE from the first
// two steps leaves done_ unset, and the destructor clears the working files.
bool RunGuard::finish(long found, const std::string& nothing, const std::vector<long>& written) {
    PeriodFiles files = month_files(sales_, suffix_);
    if (!files.may_replace(found, nothing)) return false;
    if (!install_files(sales_, suffix_)) return false;
    done_ = true;
    files.tell(found, nothing, written);
    return true;
}

// Sets up a month before its rows are read: for a month_day of 15 February 2024 month.from is the
// 1st and `upto` the 29th. The stockist code is tested first, so a bad one stops the run before
// anything on disk is touched.
bool begin_sales_run(const SalesRequest& r, int last, const Steps& steps, SalesMonth& month, int32_t& upto) {
    if (!stockist_code_serves(r.stockist)) return false;
    if (steps) steps(1, last, "Please Wait", "Creating Files...");
    upto = month_end(r.month_day);
    const rt::Ymd m = rt::day_to_ymd(r.month_day);
    month.from = rt::ymd_to_day(m.year, m.month, 1);
    month.suffix = transfer::vrq_name(r.stockist, r.month_day);
    // The guard lives inside `month`, so the working files are cleared when the caller lets go of
    // the month without finishing it.
    month.guard.emplace(true, month.suffix);
    // The claim has to come first: create_files erases whatever stands under the working names,
    // which could be another station's run in progress.
    return month.guard->claim() && create_files(true, month.suffix, true);
}

bool finish_sales_run(RunGuard& guard, const SalesRequest& r, long rows, long unfit, const Steps& steps, int last,
                      std::pair<long, long> listed) {
    auto step = [&](const std::string& text) {
        if (steps) steps(last, last, "Sales Export Transaction Detail", text);
    };
    const std::string nothing = no_sales_text(r);
    // Rows of the closing stockist's own code count as closing rows on disk.
    std::vector<long> written;
    // The counts stand in the order S, P, C. Left empty, the list makes the message count the rows
    // from the files themselves.
    if (!transfer::is_closing_stockist(r.stockist)) written = {rows, listed.first, listed.second};
    if (!guard.finish(rows, nothing, written)) return false;
    // A month without sales is still a success: its files, holding just their closing rows, are in
    // place by now.
    if (rows == 0) {
        step(nothing);
        return true;
    }
    step(unfit ? "Completed, but not whole !" : "Completed !");
    report_unfit_discounts("Sales Export Transaction Detail", unfit);
    return true;
}

// Claims the final names, not the working ones, and the whole set in one call.
bool RunGuard::claim() {
    const std::string& folder = rt::settings().default_dir;
    std::vector<std::string> files;
    for (const FileKind& f : files_of(sales_)) files.push_back(os::join_path(folder, f.letter + suffix_));
    return claim_.take(files);
}

// The earlier handler must be fetched before scope_ installs this one; taken afterwards, previous_
// would be this handler and call itself without end.
WriteWatch::WriteWatch()
    : previous_(rt::error_handler()), scope_([this](rt::Error& e) -> Value {
          const bool write = e.gencode == rt::EG_WRITE || e.gencode == rt::EG_CREATE || e.gencode == rt::EG_CORRUPTION;
          // A write the system refused names the file and why (a full
          // disk); another the table layer's own words.
          const std::string reason = transfer::failure_reason_of_errno(e.oscode);
          // Only the first failure is kept, as later ones are often just its consequences. Errors
          // of other kinds are passed on without being noted.
          if (write && first_.empty())
              first_ = reason.empty() || e.filename.empty()
                           ? e.text()
                           : transfer::with_reason("Can not Write " + transfer::clerks_name(e.filename), reason);
          // An earlier handler may answer the error and let the work continue, so a failed write
          // need not stop anything by itself. That is why the writers call check() after their
          // rows.
          if (previous_) return previous_(e);
          throw e;
      }) {}

// Turns a noted failure into an error that ends the run. first_ is not cleared, so later calls
// throw again.
void WriteWatch::check() const {
    if (failed()) throw rt::Error::make(rt::EG_WRITE, "", first_);
}

bool stockist_code_serves(const std::string& code) {
    const std::string problem = transfer::stockist_code_problem(code);
    if (problem.empty()) return true;
    util::ui().error_box(GOMAINWINDOW, problem + "\nNo transfer file was written.");
    return false;
}

void report_stopped(const std::string& what) {
    util::ui().error_box(GOMAINWINDOW, what + "\nThe transfer files of the period were not written.");
}

SharedNumbers::SharedNumbers(DBFSERVER& walked, const rt::Symbol& cls, const std::string& file,
                             const core::Order& order)
    : walked_(walked), cls_(cls), file_(file), order_(order), order_n_(transfer::number_order_on(walked, order)) {
    // Without the order on the run's own handle the second server is
    // opened now: a table that lacks the order stops the run before it reads.
    if (!order_n_) numbers();
}

// Opened at the first call and kept for the later ones. A class given to the constructor goes
// before the file name, which is used only without one.
DBFSERVER& SharedNumbers::numbers() {
    if (!headers_) headers_ = cls_ ? source(cls_, order_) : source_file(file_, order_);
    return *headers_;
}

// Can be called when the second server was never opened, or twice. The walked table is left open,
// as it came from the caller.
void SharedNumbers::close() {
    if (headers_ && headers_->used()) headers_->CLOSE();
}

// Month and four-digit year, so 1 March 2025 gives "032025". No date gives six blanks, which keeps
// the width the same.
std::string expiry_text(const Value& expiry) {
    if (!expiry.is_date() || expiry.date_value() == 0) return "      ";
    const rt::Ymd d = rt::day_to_ymd(expiry.date_value());
    return two_digits(d.month) + rt::padl(std::to_string(d.year), 4, '0');
}

// Reads the row the table stands on, so the caller has to find the tax type first. Rates of 9 and
// 9 give 18.
double sales_tax_of(DBFSERVER& taxtype) {
    return tables::num(rt::access(taxtype, names::TAXTYPE::Msg::CSTRATE())) +
           tables::num(rt::access(taxtype, names::TAXTYPE::Msg::RSTRATE()));
}

// The fields are looked up by name once, here, and append() then works with the results, which
// spares the lookup for every row of the month.
SalesRows::SalesRows(DBFSERVER& trans, const SalesRequest& r, const std::string& suffix, const WriteWatch& writes)
    : trans_(trans),
      r_(r),
      suffix_(suffix),
      writes_(writes),
      out_(trans),
      stk_(out_.field(names::VRQPRICE::Fld::STK_CODE())),
      cust_(out_.field(names::VRQSCU::Fld::CUST_CODE())),
      prod_(out_.field(names::VRQPRICE::Fld::PROD_CODE())),
      date_(out_.field(names::VRQSST::Fld::TRAN_DATE())),
      inv_(out_.field(names::VRQSST::Fld::INV_NUM())),
      batch_(out_.field(names::VRQRMRP::Fld::BATCH_NUM())),
      exp_(out_.field(names::VRQRMRP::Fld::EXP_DATE())),
      qty_(out_.field(names::VRQSST::Fld::QTY())),
      free_(out_.field(names::VRQSST::Fld::FREE_UNITS())),
      disc_(out_.field(names::VRQSST::Fld::DISCOUNTS())),
      price_(out_.field(names::VRQSST::Fld::SALE_PRICE())),
      tax_(out_.field(names::VRQSST::Fld::SALE_TAX())),
      type_(out_.field(names::VRQSST::Fld::TRAN_TYPE())),
      stockist_(r.stockist),
      sold_("SO") {}

// Adds one transaction row and notes its product and customer for write_products_customers. FALSE
// does not mean the row is missing: it is in the file, but its discount did not fit. A row that
// cannot be added throws.
bool SalesRows::append(const SalesRow& row) {
    out_.set(stk_, stockist_);
    out_.set(cust_, *row.customer);
    out_.set(prod_, *row.product);
    out_.set(date_, row.date);
    out_.set(inv_, *row.invoice);
    out_.set(batch_, *row.batch);
    out_.set(exp_, *row.expiry);
    out_.set(qty_, row.qty);
    if (r_.free_qty) out_.set(free_, row.free_qty);
    // A discount its field cannot hold is left out (its field spec refuses
    // it, and says so).
    if (r_.discount) out_.set(disc_, row.discount);
    out_.set(price_, row.price);
    out_.set(tax_, Value(row.tax));
    out_.set(type_, sold_);
    if (!out_.append()) {
        // Goes first because it throws the noted cause, such as a full disk, when there is one;
        // the general message below is for a failure nobody noted.
        writes_.check();
        throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to S" + suffix_);
    }
    // Needed after a successful append as well: a handler may have answered a write error without
    // append() reporting it.
    writes_.check();
    bool fits = true;
    if (r_.discount && row.discount.is_number()) {
        // As the field reads back.
        fits = disc_.ref.pos &&
               dbf::Table::number_of(out_.stored(disc_)) == rt::round_half_away(row.discount.number_value(), 0);
    }
    // The caller may lend a flag that belongs to one product; once set, later rows of that product
    // skip the lookup. A flag shared between two products would lose the second one from the P
    // file. With no flag the lookup is done for each row.
    if (!row.product_named || !*row.product_named) {
        std::string code(out_.stored(prod_));
        // The set keeps a code from being listed twice, and the vector keeps the order of first
        // appearance, in which the P file is written.
        if (seen_products_.insert(code).second) products_.push_back(std::move(code));
        if (row.product_named) *row.product_named = true;
    }
    const std::string_view cust = out_.stored(cust_);
    // Rows of one customer often follow each other, so a repeat of the last code skips the set.
    // any_row_ lets the first row through even if its code equals the still empty last_customer_.
    if (!any_row_ || cust != last_customer_) {
        last_customer_.assign(cust);
        if (seen_customers_.insert(last_customer_).second) customers_.push_back(last_customer_);
    }
    any_row_ = true;
    return fits;
}

bool same_group(const std::string& stored, const std::string& chosen) {
    // Equal when the shorter one padded with blanks is the longer one.
    const std::string_view a = stored, b = chosen;
    const size_t n = std::min(a.size(), b.size());
    if (a.substr(0, n) != b.substr(0, n)) return false;
    // "A1" and "A1  " are the same group, while "A10" against "A1" leaves a "0" after the common
    // part and is not. With equal lengths nothing is left to search, and the answer is TRUE.
    return (a.size() > n ? a : b).find_first_not_of(' ', n) == std::string_view::npos;
}

// An empty list matches nothing; a run over all groups is told by every_group and must not come
// through here.
bool in_groups(const std::vector<std::string>& groups, const std::string& stored) {
    for (const std::string& g : groups)
        if (same_group(stored, g)) return true;
    return false;
}

// The closing row counts itself: after 120 rows the count is made from 121. It has to be the last
// row added, and the stockist code in it is what the row counts go by when they leave it out.
void close_sales_file(transfer::TableRows& t, rt::Symbol count_field, long rows) {
    t.set(t.field(names::VRQPRICE::Fld::STK_CODE()), Value(transfer::CLOSING_STOCKIST));
    t.set(t.field(count_field), Value(sales_count_text(rows + 1)));
    if (!t.append()) throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not write the closing row");
    // The append alone is not taken as proof: finish() has to succeed too before the file counts
    // as closed.
    if (!t.finish()) throw rt::Error::make(rt::EG_WRITE, "COMMIT", "Can not write the closing row");
}

void SalesRows::close(long rows) { close_sales_file(out_, names::VRQSST::Fld::CUST_CODE(), rows); }

// Has to run after the last SalesRows::append, since the P and C files are made from the codes
// gathered there. The two counts returned leave out the closing rows; finish_sales_run takes such
// a pair as `listed`.
std::pair<long, long> write_products_customers(const SalesRequest& r, const std::string& suffix,
                                               const std::vector<std::string>& groups, DBFSERVER& product,
                                               DBFSERVER& group, const SalesRows& rows, const WriteWatch& writes) {
    using SPD = names::VRQSPD::Fld;
    using SCU = names::VRQSCU::Fld;
    using CU = names::CUSTOMER::Fld;
    rt::Ref<DBFSERVER> products = output(::names::transfer::cls::VRQSPD(), aside_name("P" + suffix), true);
    rt::Ref<DBFSERVER> customers = output(::names::transfer::cls::VRQSCU(), aside_name("C" + suffix), true);
    rt::Ref<DBFSERVER> customer = source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    // Not every customer table has the third address line, so its presence is found out once,
    // before the loop.
    const bool third_line = customer->ISFIELDEXIST(Value(CU::CUADDRESS3()));
    // The state comes from the current company's settings, not from the customer's record, and is
    // the same in all rows of the C file.
    const Value state = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STATE(), Value(""));
    const Value stockist(r.stockist);
    long product_rows = 0, customer_rows = 0;
    transfer::TableRows pr(*products), cr(*customers);
    const transfer::TableRows::Field p_stk = pr.field(SPD::STK_CODE()), p_comp = pr.field(SPD::COMP_CODE()),
                                     p_name = pr.field(SPD::COMP_NAME()), p_code = pr.field(SPD::PROD_CODE()),
                                     p_pname = pr.field(SPD::PROD_NAME()), p_pack = pr.field(SPD::PACK_NAME()),
                                     p_price = pr.field(SPD::PRICE());
    const transfer::TableRows::Field c_stk = cr.field(SCU::STK_CODE()), c_code = cr.field(SCU::CUST_CODE()),
                                     c_state = cr.field(SCU::STATE()), c_name = cr.field(SCU::CUST_NAME()),
                                     c_add = cr.field(SCU::CUST_ADD()), c_add1 = cr.field(SCU::CUST_ADD1()),
                                     c_add2 = cr.field(SCU::CUST_ADD2()), c_tel = cr.field(SCU::TEL()),
                                     c_city = cr.field(SCU::CITY()), c_zip = cr.field(SCU::ZIP());
    // One row for each product of a chosen group (or of every one read),
    // in the order the transaction rows first named them.
    for (const std::string& code_text : rows.products()) {
        const Value code(code_text);
        const bool found = product.seek(code, false);
        // With chosen groups, a product missing from the master is left out, since its group is
        // unknown. With every group it still gets a row, with blank names.
        if (!r.every_group &&
            !(found && in_groups(groups, tables::field_text(product, names::PRODUCT::Fld::PDGPCODE()))))
            continue;
        const Value gp = found ? product.get(names::PRODUCT::Fld::PDGPCODE()) : Value("");
        const Value gpname = !rt::rtrim(rt::string_or_empty(gp)).empty() && group.seek(gp, false)
                                 ? group.get(names::GROUP::Fld::GPNAME())
                                 : Value("");
        pr.set(p_stk, stockist);
        pr.set(p_comp, gp);
        pr.set(p_name, gpname);
        pr.set(p_code, code);
        pr.set(p_pname, found ? product.get(names::PRODUCT::Fld::PDNAME()) : Value(""));
        pr.set(p_pack, found ? product.get(names::PRODUCT::Fld::PDPACKING()) : Value(""));
        pr.set(p_price, Value(0));
        if (!pr.append()) {
            writes.check();
            throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to P" + suffix);
        }
        ++product_rows;
        writes.check();
    }
    // One row for each customer of the rows, whatever its products' groups.
    for (const std::string& cust_text : rows.customers()) {
        const Value cust(cust_text);
        // A blank code is looked up like any other: the master may hold a
        // row for it (counter sales), and blank keys sort first.
        const std::string wanted = rt::rtrim(cust_text);
        // A seek for a shorter key can stop at a longer one that begins the same, "A1" at "A10"
        // for instance, so the code found is compared in full.
        const bool found = customer->seek(Value(wanted), false) &&
                           rt::rtrim(tables::field_text(*customer, CU::CUCODE())) == wanted;
        cr.set(c_stk, stockist);
        cr.set(c_code, cust);
        cr.set(c_state, state);
        // A customer the master lacks still gets a row with code and state, so the codes in the S
        // file have their match. The address lines and telephone depend on the request; city and
        // zip are filled in either way.
        if (found) {
            cr.set(c_name, customer->get(CU::CUNAME()));
            if (r.address) {
                cr.set(c_add, customer->get(CU::CUADDRESS1()));
                cr.set(c_add1, customer->get(CU::CUADDRESS2()));
                if (third_line) cr.set(c_add2, customer->get(CU::CUADDRESS3()));
                cr.set(c_tel, customer->get(CU::CUPHONE()));
            }
            cr.set(c_city, customer->get(CU::CUSTATION()));
            cr.set(c_zip, customer->get(CU::CUPINCODE()));
        }
        if (!cr.append()) {
            writes.check();
            throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to C" + suffix);
        }
        ++customer_rows;
        writes.check();
    }
    // The count stands in each file's own code column: the product code in P, the customer code in
    // C.
    close_sales_file(pr, SPD::PROD_CODE(), product_rows);
    close_sales_file(cr, SCU::CUST_CODE(), customer_rows);
    // Both files are closed here because RunGuard::finish later renames them over the month's
    // names.
    products->CLOSE();
    customers->CLOSE();
    customer->CLOSE();
    return {product_rows, customer_rows};
}

}  // namespace vrq
