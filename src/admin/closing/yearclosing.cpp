#include "admin/closing/yearclosing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "admin/closing/filelists.h"
#include "admin/closing/qxclosing.h"
#include "admin/closing/rows.h"
#include "admin/company.h"
#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/knparam.names.h"
#include "settings/names.cls.h"
#include "settings/paramtext.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/orderform.names.h"
#include "tables/kn-masters/series.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockcheck.h"
#include "trade/validation/itemchecks.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using closing::rows::file_in;
using closing::rows::table_in;
using rt::Value;

namespace {

// The header tables whose documents move by date, in the order they move:
// each table's class and its date field.
struct HeaderTable {
    rt::Symbol table;
    rt::Symbol date;
};
const std::vector<HeaderTable>& header_tables() {
    namespace stock = names::tables_kn_stock::cls;
    namespace documents = names::tables_kn_documents::cls;
    static const std::vector<HeaderTable> rows{
        {stock::STOCK(), names::STOCK::Fld::STDATE()},
        {stock::PACKING(), names::PACKING::Fld::PKDATE()},
        {stock::PKHDR(), names::PKHDR::Fld::PHDATE()},
        {documents::CMHDR(), names::CMHDR::Fld::CMDATE()},
        {documents::SIHDR(), names::INVHDRSERVER::Fld::SIDATE()},
        {documents::TOHDR(), names::INVHDRSERVER::Fld::SIDATE()},
        {documents::SI2HDR(), names::INVHDRSERVER::Fld::SIDATE()},
        {documents::ADJHDR(), names::ADJHDR::Fld::ADDATE()},
        {documents::PIHDR(), names::PINVHDRSERVER::Fld::PIDATE()},
        {documents::TIHDR(), names::PINVHDRSERVER::Fld::PIDATE()},
        {stock::CRDRHDR(), names::CRDRHDR::Fld::CHDATE()},
        {stock::CR2HDR(), names::CR2HDR::Fld::CHDATE()},
        {documents::FRFMHDR(), names::FRFMHDR::Fld::FHDATE()},
        {stock::CHLNHDR(), names::CHLNHDR::Fld::LHDATE()},
    };
    return rows;
}

// The line tables that follow their headers: the header's number key and
// the line's fields of the same key.
struct LineTable {
    rt::Symbol header;
    rt::Symbol lines;
    std::vector<rt::Symbol> header_key;
    rt::Symbol header_date;
    std::vector<rt::Symbol> line_key;
};
const std::vector<LineTable>& line_tables() {
    namespace stock = names::tables_kn_stock::cls;
    namespace documents = names::tables_kn_documents::cls;
    static const std::vector<LineTable> rows{
        {stock::CRDRHDR(),
         stock::CRDRDTL(),
         {names::CRDRHDR::Fld::CHSERIES(), names::CRDRHDR::Fld::CHSSR(), names::CRDRHDR::Fld::CHSEQNO()},
         names::CRDRHDR::Fld::CHDATE(),
         {names::CRDRDTL::Fld::CDSERIES(), names::CRDRDTL::Fld::CDSSR(), names::CRDRDTL::Fld::CDSEQNO()}},
        {stock::CR2HDR(),
         stock::CR2DTL(),
         {names::CR2HDR::Fld::CHSERIES(), names::CR2HDR::Fld::CHSSR(), names::CR2HDR::Fld::CHSEQNO()},
         names::CR2HDR::Fld::CHDATE(),
         {names::CR2DTL::Fld::CDSERIES(), names::CR2DTL::Fld::CDSSR(), names::CR2DTL::Fld::CDSEQNO()}},
        {documents::FRFMHDR(),
         documents::FRFMDTL(),
         {names::FRFMHDR::Fld::FHSR(), names::FRFMHDR::Fld::FHSERIES(), names::FRFMHDR::Fld::FHSEQNO()},
         names::FRFMHDR::Fld::FHDATE(),
         {names::FRFMDTL::Fld::FDSR(), names::FRFMDTL::Fld::FDSERIES(), names::FRFMDTL::Fld::FDSEQNO()}},
        {stock::CHLNHDR(),
         stock::CHLNDTL(),
         {names::CHLNHDR::Fld::LHSERIES(), names::CHLNHDR::Fld::LHSEQNO()},
         names::CHLNHDR::Fld::LHDATE(),
         {names::CHLNDTL::Fld::LDSERIES(), names::CHLNDTL::Fld::LDSEQNO()}},
    };
    return rows;
}

const char* phase_name(closing::Phase p) {
    switch (p) {
        case closing::Phase::Building: return "BUILDING";
        case closing::Phase::Built: return "BUILT";
        case closing::Phase::Deleted: return "DELETED";
        case closing::Phase::Validated: return "VALIDATED";
        case closing::Phase::Renamed: return "RENAMED";
        default: return "";
    }
}

// Writes a small file whole or not at all: a copy beside it, flushed to the
// disk, renamed over it.
bool write_whole(const std::string& path, const std::string& text) {
    const std::string tmp = path + "$";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    ::unlink(tmp.c_str());
    return false;
}

std::string two_digits(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", ((n % 100) + 100) % 100);
    return b;
}

// A piece of a document key: texts without trailing blanks, numbers as six
// digits (the entry number's width), others as shown.
std::string key_piece(const Value& v) {
    if (v.is_string()) return rt::rtrim(v.string_value());
    if (v.is_number()) {
        char b[32];
        std::snprintf(b, sizeof b, "%06lld", static_cast<long long>(v.as_int()));
        return b;
    }
    if (v.is_date()) return std::to_string(v.date_value());
    return "";
}

std::string key_of(const dbf::Table& t, const char* rec, const std::vector<size_t>& fields) {
    std::string key;
    for (size_t f : fields) {
        key += key_piece(t.get(rec, f));
        key += '\x01';
    }
    return key;
}

bool remove_folder(const std::string& folder) {
    if (!os::is_dir(folder)) return true;
    if (auto files = os::list_dir(os::join_path(folder, "*.*"), false, true))
        for (const os::FileInfo& f : files.value) os::erase_file(os::join_path(folder, f.name));
    return os::remove_dir(folder).ok();
}

bool folder_has_files(const std::string& folder) {
    auto files = os::list_dir(os::join_path(folder, "*.*"), false, true);
    return files && !files.value.empty();
}

rt::Ref<DBFSERVER> company_table() {
    if (!rt::is_class(::names::core::upper::COMPANY())) return {};
    auto t = rt::ref_cast<DBFSERVER>(rt::create(::names::core::upper::COMPANY()));
    if (!t || !t->used()) return {};
    t->lib_setorder(names::COMPANY::Tag::CO_SR());
    return t;
}

bool has_row(DBFSERVER& companies, const std::string& code) {
    return companies.seek(Value(rt::padr(code, 5)), false);
}

// Drops the rows of a table of the new year's folder that a test picks
// out, and packs it: nothing when the table is absent or nothing is picked
// out.
void drop_rows(const std::string& folder, const core::CompanyFile& file, const rt::Symbol& field,
               const std::function<bool(const Value&)>& drops) {
    const std::string path = os::join_path(folder, file.name());
    if (!os::is_file(path)) return;
    auto t = dbf::Table::open(os::resolve(path), false, false);
    const size_t pos = t->field_pos(field.name());
    if (pos == 0) return;
    std::vector<char> rec(t->record_length());
    bool any = false;
    for (uint32_t r = 1; r <= t->count(); ++r) {
        t->read_record(r, rec.data());
        if (rec[0] == dbf::Table::kDeleted || !drops(t->get(rec.data(), pos - 1))) continue;
        rec[0] = dbf::Table::kDeleted;
        t->write_record(r, rec.data());
        any = true;
    }
    if (any) t->pack();
    t->close();
}

// The first edition's current principal set to a pass's prefix while tables
// of that principal are opened by their classes (they take their files'
// prefix from it), put back after; nothing without several principals.
class PrincipalScope {
public:
    explicit PrincipalScope(const std::string& prefix)
        : set_(tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP()) && GOKNCONST.is_object()) {
        if (!set_) return;
        keep_ = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(prefix.empty() ? std::string("1") : prefix));
    }
    ~PrincipalScope() {
        if (set_) rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), keep_);
    }
    PrincipalScope(const PrincipalScope&) = delete;
    PrincipalScope& operator=(const PrincipalScope&) = delete;

private:
    bool set_;
    Value keep_;
};

#ifdef VRQ_CHECKED
// The checked build's watch over the old year's stock books from the
// commit through the old year's validation: each principal's batches and
// products are read before the moved rows leave the old year and again
// once its validation (when the closing runs one) is done. A batch or
// product the two leave out of step where it was in step, or further out
// of step, stops the program. A span that ends in a failed step, an
// exception or an answered error is not checked, nor one shared with other
// writers or with the second edition's books.
class YearclosingStockWatch {
public:
    YearclosingStockWatch(const std::string& folder, const std::vector<std::string>& passes)
        : folder_(folder), exceptions_(std::uncaught_exceptions()), errors_(rt::errors_handled()) {
        if (rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX())) ||
            rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ISQXRUNNING())))
            return;
        for (const std::string& prefix : passes) {
            Pass p{prefix, {}, {}};
            if (read(p, p.before)) passes_.push_back(std::move(p));
        }
    }
    // The span has ended well: the books are read again and compared.
    void check() {
        if (std::uncaught_exceptions() != exceptions_ || rt::errors_handled() != errors_ ||
            rt::checked::other_writers())
            return;
        for (Pass& p : passes_) {
            kn_stock::StockDrift after;
            if (read(p, after)) VRQ_INVARIANT("stock", kn_stock::stock_post_faults(p.before, after));
        }
    }

private:
    struct Pass {
        std::string prefix;
        std::set<kn_stock::BatchRef> batches;
        kn_stock::StockDrift before;
    };
    // The drift of every batch the pass's batch table holds now or held at
    // the first reading; FALSE when the books cannot be read.
    bool read(Pass& p, kn_stock::StockDrift& out) {
        const std::string keep = rt::settings().default_dir;
        rt::settings().default_dir = folder_;
        struct Back {
            std::string dir;
            ~Back() { rt::settings().default_dir = dir; }
        } back{keep};
        PrincipalScope principal(p.prefix);
        std::string missing;
        rt::Ref<DBFSERVER> products, batches, stock;
        bool read = false;
        try {
            products = tables::open_as_it_stands(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(),
                                                 missing);
            if (products)
                batches = tables::open_as_it_stands(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(),
                                                    missing);
            if (batches)
                stock = tables::open_as_it_stands(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_dt(),
                                                  missing);
            if (stock) {
                for (batches->go_top(); !batches->eof(); batches->skip(1))
                    p.batches.emplace(tables::trimmed(*batches, names::BATCH::Fld::BHPDCODE()),
                                      tables::trimmed(*batches, names::BATCH::Fld::BHNO()));
                out = kn_stock::stock_drift(*stock, *batches, *products, p.batches);
                read = true;
            }
        } catch (const rt::Error&) {
            read = false;
        }
        for (auto* t : {&products, &batches, &stock}) tables::close_table(*t);
        return read;
    }

    std::string folder_;
    std::vector<Pass> passes_;
    int exceptions_;
    unsigned long errors_;
};
#endif

}  // namespace

namespace closing {

// The old year's tables as they stand: every table, index and memo file
// of the folder (but the number table, which each opening touches) by
// name, size and last change to the nanosecond. A build is only committed
// over the old year it was built from.
std::string old_year_fingerprint(const std::string& folder) {
    std::vector<std::string> parts;
    if (auto files = os::list_dir(os::join_path(folder, "*.*"), false, true))
        for (const os::FileInfo& f : files.value) {
            const size_t dot = f.name.rfind('.');
            const std::string ext = dot == std::string::npos ? "" : rt::upper(f.name.substr(dot));
            if (ext != ".DBF" && ext != ".CDX" && ext != ".FPT" && ext != ".DBT") continue;
            if (rt::upper(f.name).rfind("GLOBAL.", 0) == 0) continue;
            struct stat st {};
            if (::stat(os::resolve(os::join_path(folder, f.name)).c_str(), &st) != 0) continue;
            char b[160];
            std::snprintf(b, sizeof b, "%llu.%lld.%ld.%lld.%ld", static_cast<unsigned long long>(st.st_size),
                          static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec,
                          static_cast<long long>(st.st_ctim.tv_sec), st.st_ctim.tv_nsec);
            parts.push_back(rt::upper(f.name) + "=" + b);
        }
    std::sort(parts.begin(), parts.end());
    uint64_t h = 1469598103934665603ull;
    for (const std::string& p : parts)
        for (unsigned char c : p + ";") h = (h ^ c) * 1099511628211ull;
    char out[32];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

namespace {

// The years of a company's books as a company row gives them ("2010-2011").
std::string years_of(const Value& start, const Value& end) {
    auto year = [](const Value& d) {
        return d.is_date() && d.date_value() ? std::to_string(rt::day_to_ymd(d.date_value()).year) : std::string("?");
    };
    return year(start) + "-" + year(end);
}

std::string refusal(const std::string& code, const std::string& years) {
    return "This year has been closed already: its new year is the company " + code +
           (years.empty() ? std::string() : " (" + years + ")") +
           ". A year is closed only once; open the new year's company to work in it.";
}

// The value of a shared row of a folder's parameter table ("" when none),
// read without opening the table for use: another company's folder is only
// looked at.
std::string param_in(const std::string& folder, const rt::Symbol& name) {
    const std::string path =
        os::resolve(os::join_path(folder, core::CompanyFile::dbf(names::settings::cls::KNPARAM()).name()));
    if (!os::is_file(path)) return "";
    try {
        auto t = dbf::Table::open(path, true, true);
        using field = names::KNPARAM::Fld;
        const size_t pname = t->field_pos(field::PNAME().name()), ppcode = t->field_pos(field::PPCODE().name()),
                     pvalue = t->field_pos(field::PVALUE().name());
        if (!pname || !ppcode || !pvalue) return "";
        std::vector<char> rec(t->record_length());
        for (uint32_t r = 1; r <= t->count(); ++r) {
            t->read_record(r, rec.data());
            if (rec[0] == dbf::Table::kDeleted) continue;
            if (rt::alltrim(rt::string_or_empty(t->get(rec.data(), pname - 1))) != name.name() ||
                !rt::alltrim(rt::string_or_empty(t->get(rec.data(), ppcode - 1))).empty())
                continue;
            return rt::alltrim(settings::stored_param_text(rt::string_or_empty(t->get(rec.data(), pvalue - 1))));
        }
    } catch (const rt::Error&) {
    }
    return "";
}

// The change logs of the build folder.
std::vector<std::string> commit_logs(const std::string& folder) {
    std::vector<std::string> out;
    if (auto files = os::list_dir(os::join_path(folder, "UNDO*.UJN"), false, true))
        for (const os::FileInfo& f : files.value) out.push_back(f.name);
    return out;
}

}  // namespace

std::string closed_year(const std::string& folder) {
    // The mark of a closing that finished.
    if (auto mark = os::read_file(os::join_path(folder, kClosedMark)); mark.ok()) {
        std::string code, years;
        std::istringstream in(mark.value);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("CODE=", 0) == 0) code = line.substr(5);
            if (line.rfind("YEARS=", 0) == 0) years = line.substr(6);
        }
        return refusal(code.empty() ? "?" : code, years);
    }
    // A company whose last year is this one (closed before the mark was
    // kept, or the mark lost with a copy of the folder).
    const std::string own =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO(), Value(""))));
    const Value own_start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT());
    rt::Ref<DBFSERVER> companies = company_table();
    if (own.empty() || !companies) {
        if (companies) companies->CLOSE();
        return "";
    }
    std::string found;
    const std::string program = admin::program_folder();
    for (companies->go_top(); !companies->eof() && found.empty(); companies->skip(1)) {
        const std::string code = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::COISNO())));
        const Value start = companies->get(names::COMPANY::Fld::COSTARTDT());
        if (code.empty() || code == own) continue;
        if (own_start.is_date() && start.is_date() && start.date_value() <= own_start.date_value()) continue;
        const std::string dir = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
        if (dir.empty() || dir.find_first_of("/\\:") != std::string::npos || dir.find("..") != std::string::npos)
            continue;
        if (param_in(os::join_path(program, dir), names::SYSCONSTCLASS::Msg::LASTYEARCOIS()) == own)
            found = refusal(code, years_of(start, companies->get(names::COMPANY::Fld::COENDDT())));
    }
    companies->CLOSE();
    return found;
}

void mark_closed(const std::string& folder, const std::string& code, const Value& closing_date) {
    const int32_t day = closing_date.is_date() ? closing_date.date_value() : 0;
    const rt::Ymd c = rt::day_to_ymd(day);
    const std::string text = "CODE=" + code + "\nYEARS=" + std::to_string(c.year) + "-" + std::to_string(c.year + 1) +
                             "\nDATE=" + std::to_string(day) + "\n";
    if (!write_whole(os::resolve(os::join_path(folder, kClosedMark)), text))
        throw rt::Error::file(0, kClosedMark, "The mark of the finished closing could not be written");
}

CommitLog::CommitLog(const std::string& build_folder) : folder_(build_folder) {
    // The log takes its folder from the default folder when it is made;
    // the tables it changes are the default folder's (the old year's).
    const std::string keep = rt::settings().default_dir;
    rt::settings().default_dir = build_folder;
    struct Back {
        std::string dir;
        ~Back() { rt::settings().default_dir = dir; }
    } back{keep};
    log_ = std::make_unique<core::UndoLog>();
}

CommitLog::~CommitLog() = default;
bool CommitLog::ok() const { return log_ && log_->ok(); }
std::string CommitLog::refused(const std::string& not_done) const { return log_->refused(not_done); }
void CommitLog::done() { log_->commit(); }

bool CommitLog::give_back() {
    try {
        log_->roll_back();
    } catch (const rt::Error&) {
        // What could not be given back stays in the log.
    }
    return commit_logs(folder_).empty();
}

void drop_stopped_commits(const std::string& build_folder) {
    for (const std::string& name : commit_logs(build_folder)) os::erase_file(os::join_path(build_folder, name));
}

bool undo_stopped_commits(const std::string& build_folder, const std::string& old_folder, std::string& why) {
    const std::vector<std::string> logs = commit_logs(build_folder);
    if (logs.empty()) return true;
    // Put among the old year's own logs, they are rolled back as every
    // change cut short is.
    for (const std::string& name : logs)
        if (!os::rename_file(os::join_path(build_folder, name), os::join_path(old_folder, name)).ok()) {
            why = "The changes of a stopped closing could not be given back in the old year (" + name + ")";
            return false;
        }
    const std::string keep = rt::settings().default_dir;
    rt::settings().default_dir = old_folder;
    core::UndoLog::recover_cut_short();
    rt::settings().default_dir = keep;
    for (const std::string& name : logs)
        if (os::exists(os::join_path(old_folder, name))) {
            why = "The changes of a stopped closing could not all be given back in the old year: " + name +
                  " stays for the next run";
            return false;
        }
    return true;
}

FirstEditionClosing::FirstEditionClosing(const Value& closing_date)
    : MCLOSINGDATE(closing_date), OLDDIR(rt::settings().default_dir) {}

bool FirstEditionClosing::built_here(const std::string& folder) const {
    auto owner = os::read_file(os::join_path(folder, kBuildOwner));
    auto plain = [](std::string path) {
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r' || path.back() == ' ' || path.back() == '/'))
            path.pop_back();
        return path;
    };
    return owner.ok() && plain(owner.value) == plain(os::resolve(OLDDIR));
}

void FirstEditionClosing::abandon() {
    if (!build_dir_.empty()) remove_folder(build_dir_);
    if (!NEWDIR.empty()) remove_folder(NEWDIR + kBalanceSuffix);
    for (const char* f : {kMovedList, kJournal}) {
        os::erase_file(os::join_path(OLDDIR, f));
        os::erase_file(os::join_path(OLDDIR, std::string(f) + "$"));
    }
}

void FirstEditionClosing::step(const std::string& name) {
    if (on_step) on_step(name);
    if (progress_) progress_->update(++steps_, 0, name, true);
}

bool FirstEditionClosing::cancelled() {
    if (committed_ || !progress_ || progress_->ok()) return false;
    return !fail("The year closing was cancelled: the old year is as it was");
}

bool FirstEditionClosing::fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

std::string FirstEditionClosing::ADDNEWCOMPANY() {
    const std::string name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME(), Value(""))));
    std::string letter;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c))) {
            letter = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            break;
        }
    if (letter.empty()) {
        const std::string isno = rt::alltrim(
            rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO(), Value(""))));
        letter = rt::upper(isno.substr(0, 1));
    }
    const int year = rt::day_to_ymd(MCLOSINGDATE.date_value()).year;
    rt::Ref<DBFSERVER> companies = company_table();
    const std::string program = admin::program_folder();
    for (int i = 1; i <= 99; ++i) {
        const std::string code = rt::upper(letter + two_digits(i) + two_digits(year));
        const std::string path = os::join_path(program, code);
        const bool row = companies && has_row(*companies, code);
        // A folder still being built under this name belongs to a closing
        // of another company: passed over. One a stopped closing of this
        // company left is taken up.
        if (os::exists(path + kBuildSuffix) && code != code_ && !built_here(path + kBuildSuffix)) continue;
        if ((!row && !os::exists(path)) || (row && os::is_dir(path) && !folder_has_files(path))) {
            if (companies) companies->CLOSE();
            code_ = code;
            reused_row_ = row;
            NEWDIR = path;
            build_dir_ = path + kBuildSuffix;
            return path;
        }
    }
    if (companies) companies->CLOSE();
    fail(std::string("Unable to Create New Company") + "\r\n" + " Please Check Subdirectories or Company Information");
    return "";
}

bool FirstEditionClosing::CHECKNEWYEARDATA() {
    step("Checking New Year Data ");
    const std::string file =
        os::resolve(file_in(OLDDIR, core::CompanyFile::dbf(names::tables_kn_stock::cls::STOCK()).prefixed(PCOMP)));
    if (!os::is_file(file)) return false;
    auto t = dbf::Table::open(file, true, true);
    const size_t pos = t->field_pos(::names::STOCK::Fld::STDATE());
    if (pos == 0) return false;
    const int32_t closing = MCLOSINGDATE.date_value();
    std::vector<char> rec(t->record_length());
    for (uint32_t r = 1; r <= t->count(); ++r) {
        t->read_record(r, rec.data());
        if (rec[0] == dbf::Table::kDeleted) continue;
        const Value d = t->get(rec.data(), pos - 1);
        if (d.is_date() && d.date_value() > closing) return true;
    }
    return false;
}

bool FirstEditionClosing::CHECKEXIST(rt::Array& list) const {
    bool clean = true;
    for (const Value& row : list) {
        if (!row.is_array()) continue;
        rt::Array r = row.array_value();
        std::string name = rt::alltrim(rt::string_or_empty(r.get(1)));
        if (name.empty()) continue;
        if (name.find('.') == std::string::npos) name += ".DBF";
        const bool missing = !os::is_file(os::join_path(OLDDIR, name));
        const bool present = !NEWDIR.empty() && os::exists(os::join_path(NEWDIR, name));
        // The rows are the list's own (an array is shared): marked in place.
        if (missing && r.size() >= 2) r.at(2) = Value(true);
        if (present && r.size() >= 3) r.at(3) = Value(true);
        if (missing || present) clean = false;
    }
    return clean;
}

bool FirstEditionClosing::DISPERRORLIST(const rt::Array& list) {
    auto marked = [&](size_t flag) {
        std::string out;
        for (const Value& row : list)
            if (row.is_array() && rt::is_true(row.array_value().get(flag)))
                out += rt::alltrim(rt::string_or_empty(row.array_value().get(1))) + "\r\n";
        return out;
    };
    const std::string missing = marked(2), present = marked(3);
    if (!missing.empty()) boxes_.push_back({"Some Files Does not exist in Source Directory.", missing});
    if (!present.empty()) boxes_.push_back({"Some Files already exist in Target Directory.", present});
    boxes_.push_back({"Information", "Please rectify the above problem and repeat the Process."});
    return fail(boxes_.back().text);
}

// Every principal's data list (and the second edition's tables with the
// first) looked for before anything is made.
bool FirstEditionClosing::check_files() {
    boxes_.clear();
    for (size_t i = 0; i < passes_.size(); ++i) {
        PCOMP = passes_[i];
        if (i == 0) {
            rt::Array second = GETDATAFILESQX(rt::Array());
            if (!CHECKEXIST(second)) return DISPERRORLIST(second);
        }
        rt::Array data = GETDATAFILESKN(Value(PCOMP));
        step("Checking Files Existence");
        if (!CHECKEXIST(data)) return DISPERRORLIST(data);
    }
    PCOMP = passes_.front();
    return true;
}

bool FirstEditionClosing::TRANSRECORDSFROMPCOMPFILE(const rt::Symbol& table, const rt::Symbol& date_field) {
    const std::string file = PCOMP + table.name() + ".DBF";
    const std::string from = os::resolve(os::join_path(OLDDIR, file));
    if (!os::is_file(from)) return true;
    const int32_t closing = MCLOSINGDATE.date_value();
    try {
        auto old = dbf::Table::open(from, true, true);
        const size_t pos = old->field_pos(date_field.name());
        std::vector<uint32_t> moved;
        const std::string to = os::resolve(os::join_path(build_dir_, file));
        if (!os::is_file(to)) {
            std::vector<dbf::FieldDef> fields;
            for (const dbf::Field& f : old->fields()) fields.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
            dbf::Table::create(to, fields);
        }
        if (pos == 0) return true;
        auto out = dbf::Table::open(to, false, false);
        const uint32_t len = old->record_length();
        const uint32_t chunk = std::max<uint32_t>(1, (1u << 20) / len);
        std::vector<char> buf(size_t(chunk) * len);
        const uint32_t count = old->count();
        for (uint32_t r = 1; r <= count; r += chunk) {
            const uint32_t n = old->read_records(r, std::min(chunk, count - r + 1), buf.data());
            for (uint32_t k = 0; k < n; ++k) {
                const char* rec = buf.data() + size_t(k) * len;
                if (rec[0] == dbf::Table::kDeleted) continue;
                Value d = old->get(rec, pos - 1);
                if (!d.is_date() || d.date_value() == 0 || d.date_value() <= closing) continue;
                out->append_record(rec);
                moved.push_back(r + k);
            }
        }
        out->close();
        documents_ += static_cast<long>(moved.size());
        moved_.emplace_back(keyed(table), std::move(moved));
    } catch (const rt::Error& e) {
        return fail(file + " could not be carried into the new year: " + e.text());
    }
    return true;
}

bool FirstEditionClosing::TRANSPCOMPDETAILRECORDS(const rt::Symbol& header, const rt::Symbol& lines,
                                                  const std::vector<rt::Symbol>& header_key,
                                                  const rt::Symbol& header_date,
                                                  const std::vector<rt::Symbol>& line_key) {
    const std::string hfile = os::resolve(os::join_path(OLDDIR, PCOMP + header.name() + ".DBF"));
    const std::string file = PCOMP + lines.name() + ".DBF";
    const std::string from = os::resolve(os::join_path(OLDDIR, file));
    if (!os::is_file(from)) return true;
    const int32_t closing = MCLOSINGDATE.date_value();
    try {
        // Every header of the old year by its number: whether it moves.
        std::unordered_map<std::string, bool> headers;
        if (os::is_file(hfile)) {
            auto h = dbf::Table::open(hfile, true, true);
            std::vector<size_t> key;
            for (const rt::Symbol& f : header_key)
                if (size_t p = h->field_pos(f.name())) key.push_back(p - 1);
            const size_t date = h->field_pos(header_date.name());
            std::vector<char> rec(h->record_length());
            for (uint32_t r = 1; r <= h->count(); ++r) {
                h->read_record(r, rec.data());
                if (rec[0] == dbf::Table::kDeleted) continue;
                Value d = date ? h->get(rec.data(), date - 1) : Value();
                const bool moves = d.is_date() && d.date_value() != 0 && d.date_value() > closing;
                headers[key_of(*h, rec.data(), key)] = moves;
            }
        }
        auto old = dbf::Table::open(from, true, true);
        std::vector<size_t> key;
        for (const rt::Symbol& f : line_key)
            if (size_t p = old->field_pos(f.name())) key.push_back(p - 1);
        const std::string to = os::resolve(os::join_path(build_dir_, file));
        if (!os::is_file(to)) {
            std::vector<dbf::FieldDef> fields;
            for (const dbf::Field& f : old->fields()) fields.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
            dbf::Table::create(to, fields);
        }
        auto out = dbf::Table::open(to, false, false);
        std::vector<uint32_t> moved;
        std::vector<char> rec(old->record_length());
        for (uint32_t r = 1; r <= old->count(); ++r) {
            old->read_record(r, rec.data());
            if (rec[0] == dbf::Table::kDeleted) continue;
            auto it = headers.find(key_of(*old, rec.data(), key));
            if (it != headers.end() && !it->second) continue;  // its header stays in the old year
            out->append_record(rec.data());
            moved.push_back(r);
        }
        out->close();
        documents_ += static_cast<long>(moved.size());
        moved_.emplace_back(keyed(lines), std::move(moved));
    } catch (const rt::Error& e) {
        return fail(file + " could not be carried into the new year: " + e.text());
    }
    return true;
}

bool FirstEditionClosing::TRANSFERRECORDS() {
    for (const HeaderTable& h : header_tables()) {
        step("Deleting Record From File " + h.table.name());
        if (cancelled() || !TRANSRECORDSFROMPCOMPFILE(h.table, h.date)) return false;
    }
    for (const LineTable& l : line_tables()) {
        step("Deleting Record From File " + l.lines.name());
        if (cancelled() || !TRANSPCOMPDETAILRECORDS(l.header, l.lines, l.header_key, l.header_date, l.line_key))
            return false;
    }
    return true;
}

bool FirstEditionClosing::build() {
    if (!remove_folder(build_dir_)) return fail("The folder " + build_dir_ + " of a stopped closing could not be removed");
    if (!os::make_dir(build_dir_).ok() || !os::is_dir(build_dir_))
        return fail("Unable to Create New DATA DIR: " + build_dir_);
    if (!write_whole(os::resolve(os::join_path(build_dir_, kBuildOwner)), os::resolve(OLDDIR) + "\n"))
        return fail("The folder " + build_dir_ + " could not be written");
    step("Copying the files of the new year");
    // Every principal's lists, the common ones with the first: all copied
    // before any carry writes into the new year (a later principal's list
    // would else copy a shared table over what an earlier pass wrote).
    for (size_t i = 0; i < passes_.size(); ++i) {
        const bool first = i == 0;
        rt::Array lists = first ? GETMASTERFILESQX(GETCOMMANFILES(GETACCOUNTSFILES(GETMASTERFILESKN()))) : rt::Array();
        for (const Value& r : GETDATAFILESKN(Value(passes_[i]))) lists.add(r);
        if (first)
            for (const Value& r : GETDATAFILESQX(rt::Array())) lists.add(r);
        for (const Value& r : GETOTHERFILESKN(Value(first), Value(passes_[i]), Value(OLDDIR))) lists.add(r);
        const std::string copied = transfer_files(lists, OLDDIR, build_dir_, &notices_);
        if (!copied.empty()) return fail(copied);
    }
    // The online service's document lines and bills go on into the new
    // year but for the lines verified and the bills paid (the lists leave
    // the lines an empty table, which would lose the lines not yet verified).
    if (cancelled()) return false;
    step("Carrying the online service's tables");
    const core::CompanyFile invoice_lines = core::CompanyFile::dbf(names::tables_exchange::cls::INV_DTL());
    const std::string lines = os::join_path(OLDDIR, invoice_lines.name());
    if (os::is_file(lines) && !os::copy_file(lines, os::join_path(build_dir_, invoice_lines.name())).ok())
        return fail(invoice_lines.name() + " could not be copied into the new year");
    try {
        drop_rows(build_dir_, invoice_lines, names::INV_DTL::Fld::VERIFY(),
                  [](const Value& v) { return v.is_logical() && v.logical_value(); });
        drop_rows(build_dir_, core::CompanyFile::dbf(names::tables_exchange::cls::PAYINFO()),
                  names::PAYINFO::Fld::PAYMENTID(),
                  [](const Value& v) { return !rt::alltrim(rt::string_or_empty(v)).empty(); });
    } catch (const rt::Error& e) {
        return fail("The online service's tables could not be carried into the new year: " + e.text());
    }
    if (auto files = os::list_dir(os::join_path(build_dir_, "*.*"))) files_ = static_cast<long>(files.value.size());
    if (cancelled()) return false;
    for (const std::string& p : passes_) {
        PCOMP = p;
        step("Moving the documents after the closing date");
        if (!TRANSFERRECORDS() || !carry_pass()) return false;
    }
    PCOMP = passes_.front();
    if (!carry_once()) return false;
    // The new year's tables indexed in their own folder.
    if (cancelled() || !index_new_year()) return false;
    return !cancelled();
}

// Indexes the new year's tables in their own folder: only the tables the
// new year holds (the rest are made by the file maintenance when the new
// company is first opened).
bool FirstEditionClosing::index_new_year() {
    step("Indexing the new year's tables");
    const std::string keep = rt::settings().default_dir;
    rt::settings().default_dir = build_dir_;
    std::vector<std::string> seen;
    try {
        rt::Ref<rt::Object> runner = rt::create(::names::core::cls::TBFILESYSTEM());
        auto* fs = dynamic_cast<TBFILESYSTEM*>(runner.get());
        rt::Array present;
        for (const std::string& p : passes_) {
            if (!fs) break;
            PrincipalScope principal(p);
            for (const Value& r : fs->FILELIST(Value(p), Value(rt::Array())).array_value()) {
                rt::Array row = r.array_value();
                const std::string file =
                    rt::string_or_empty(row.get(2)) + rt::string_or_empty(row.get(1)) + ".DBF";
                if (!os::is_file(os::join_path(build_dir_, file)) ||
                    std::find(seen.begin(), seen.end(), rt::upper(file)) != seen.end())
                    continue;
                seen.push_back(rt::upper(file));
                present.add(r);
            }
        }
        if (fs && !present.empty()) fs->RUN({Value("I"), Value(present), Value(""), Value()});
    } catch (const rt::Error& e) {
        rt::settings().default_dir = keep;
        return fail("The new year's tables could not be indexed: " + e.text());
    }
    rt::settings().default_dir = keep;
    // The maintenance says what it could not index in its boxes and goes
    // on: each table indexed in the old year has its index in the new one,
    // whole, or the closing stops.
    for (const std::string& file : seen) {
        const std::string stem = file.substr(0, file.size() - 4);
        if (!os::is_file(os::join_path(OLDDIR, stem + ".CDX"))) continue;
        const std::string table = os::resolve(os::join_path(build_dir_, file));
        bool whole = os::is_file(os::join_path(build_dir_, stem + ".CDX"));
        try {
            if (whole) {
                auto a = dbf::WorkArea::open(table, dbf::OpenOptions{true, true, true, "CLOSINGCHECK"});
                whole = a->order_count() > 0;
                a->close();
            }
        } catch (const rt::Error&) {
            whole = false;
        }
        if (!whole) return fail("The index of " + file + " could not be made in the new year");
    }
    return true;
}

// The item balance validation the closing runs in a year's folder: batch
// numbers, duplicate batches, product and batch balances and the expired
// and breakage balances, no question asked; its texts go to the balance
// line. The folder is the default folder for the run.
bool FirstEditionClosing::validate_here(const std::string& folder, const char* what) {
    const std::string keep = rt::settings().default_dir;
    rt::settings().default_dir = folder;
    struct Back {
        std::string dir;
        ~Back() { rt::settings().default_dir = dir; }
    } back{keep};
    PrincipalScope principal(PCOMP);
    trade::ItemChecks checks;
    checks.batch_numbers = checks.balances = checks.duplicates = checks.expired = true;
    auto show = [&](const std::string& text) {
        if (on_balance_message) on_balance_message(text);
    };
    bool done = false;
    try {
        done = trade::validate_items(checks, show);
    } catch (const rt::Error& e) {
        show("");
        return fail(std::string("The balances of the ") + what + " year could not be validated: " + e.text());
    }
    show("");
    if (!done) return fail(std::string("The balances of the ") + what + " year could not be validated");
    return true;
}

// The old year's stock tables copied as the commit will leave them (the
// moved rows deleted, the carried fields written) and validated there: the
// openings read that copy, and the commit validates the old year itself the
// same way.
bool FirstEditionClosing::validate_old_year() {
    step("Updating Balance in Old Company");
    const std::string copy = NEWDIR + kBalanceSuffix;
    if (!remove_folder(copy) || !os::make_dir(copy).ok() || !os::is_dir(copy))
        return fail("The folder " + copy + " could not be made to validate the old year's balances");
    static const char* const kTables[] = {"PRODUCT", "BATCH",   "EXBATCH", "STOCK", "C_STOCK",
                                          "STKLOC",  "CRDRDTL", "CR2DTL",  "CRDRHDR", "CR2HDR"};
    auto stem = [](const std::string& name) { return rt::upper(name.substr(0, name.find('.'))); };
    auto files = os::list_dir(os::join_path(OLDDIR, "*.*"), false, true);
    if (files)
        for (const os::FileInfo& f : files.value)
            for (const char* t : kTables)
                if (stem(f.name) == rt::upper(PCOMP + t) &&
                    !os::copy_file(os::join_path(OLDDIR, f.name), os::join_path(copy, f.name)).ok())
                    return fail(f.name + " could not be copied to validate the old year's balances");
    try {
        for (const auto& [key, recnos] : moved_) {
            const auto [prefix, table] = split_key(key);
            const std::string path = os::resolve(os::join_path(copy, PCOMP + table + ".DBF"));
            if (prefix != PCOMP || recnos.empty() || !os::is_file(path)) continue;
            auto t = dbf::Table::open(path, false, false);
            std::vector<char> rec(t->record_length());
            for (uint32_t r : recnos) {
                if (r > t->count()) continue;
                t->read_record(r, rec.data());
                rec[0] = dbf::Table::kDeleted;
                t->write_record(r, rec.data());
            }
            t->close();
        }
        for (const OldChange& c : changes_) {
            const auto [prefix, table] = split_key(c.table);
            const std::string path = os::resolve(os::join_path(copy, PCOMP + table + ".DBF"));
            if (prefix != PCOMP || !os::is_file(path)) continue;
            auto t = dbf::Table::open(path, false, false);
            const size_t pos = t->field_pos(c.field);
            if (pos && c.recno <= t->count()) {
                std::vector<char> rec(t->record_length());
                t->read_record(c.recno, rec.data());
                t->put(rec.data(), pos - 1, c.value);
                t->write_record(c.recno, rec.data());
            }
            t->close();
        }
    } catch (const rt::Error& e) {
        return fail("The old year's balances could not be validated: " + e.text());
    }
    if (!validate_here(copy, "old")) return false;
    old_balances_ = copy;
    return true;
}

// The new year's balances validated in its own folder over its own year.
bool FirstEditionClosing::validate_new_year() {
    if (!index_new_year()) return false;
    step("Updating Balance in New Company");
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
                end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    const rt::Ymd c = rt::day_to_ymd(MCLOSINGDATE.date_value());
    int32_t last = rt::ymd_to_day(c.year + 1, c.month, c.day);
    if (last == 0) last = rt::ymd_to_day(c.year + 1, c.month, c.day - 1);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value::date(MCLOSINGDATE.date_value() + 1));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), Value::date(last));
    struct Back {
        Value start, end;
        ~Back() {
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), start);
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), end);
        }
    } back{start, end};
    return validate_here(build_dir_, "new");
}

bool FirstEditionClosing::UPDATEBALANCE(bool transferred) {
    if ((LRECALCPRODBAL || transferred) && !validate_old_year()) return false;
    validate_old_ = validate_old_ || LRECALCPRODBAL || transferred;
    step("Updating Balance in Current Company");
    // The new year opens from the balances just recalculated: its masters
    // as the validation left them, not as the lists copied them before it.
    namespace common = names::tables_common::cls;
    for (const rt::Symbol& table :
         {common::PRODUCT(), common::BATCH(), common::EXBATCH(), names::tables_kn_stock::cls::STKLOC()})
        if (!take_recalculated(table)) return false;
    return UPDATEBATCH(transferred) && UPDATEEXBATCH(transferred) && UPDATEPRODUCT() && UPDATESTOCKLOCATION(transferred);
}

void FirstEditionClosing::write_journal(Phase p) {
    std::ostringstream s;
    s << "PHASE=" << phase_name(p) << "\nCODE=" << code_ << "\nREUSED=" << (reused_row_ ? 1 : 0)
      << "\nDATE=" << MCLOSINGDATE.date_value() << "\nDOCUMENTS=" << documents_ << "\nFILES=" << files_
      << "\nCARRIED=" << carried_ << "\nBALANCES=" << balances_ << "\nVALIDATE=" << (validate_old_ ? 1 : 0)
      << "\nPRINT=" << print_ << "\nPASSES=";
    for (size_t i = 0; i < passes_.size(); ++i) s << (i ? "," : "") << passes_[i];
    s << "\n";
    if (!write_whole(os::resolve(os::join_path(OLDDIR, kJournal)), s.str()))
        throw rt::Error::file(0, kJournal, "The year closing's journal could not be written");
}

Phase FirstEditionClosing::read_journal() {
    std::ifstream in(os::resolve(os::join_path(OLDDIR, kJournal)));
    if (!in) return Phase::None;
    std::string line, phase;
    int32_t date = 0;
    passes_ = {""};
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = line.substr(0, eq), v = line.substr(eq + 1);
        if (k == "PHASE") phase = v;
        else if (k == "CODE") code_ = v;
        else if (k == "REUSED") reused_row_ = v == "1";
        else if (k == "DATE") date = static_cast<int32_t>(std::atol(v.c_str()));
        else if (k == "DOCUMENTS") documents_ = std::atol(v.c_str());
        else if (k == "FILES") files_ = std::atol(v.c_str());
        else if (k == "CARRIED") carried_ = std::atol(v.c_str());
        else if (k == "BALANCES") balances_ = std::atol(v.c_str());
        else if (k == "VALIDATE") validate_old_ = v == "1";
        else if (k == "PRINT")
            print_ = v;
        else if (k == "PASSES") {
            passes_.clear();
            std::istringstream list(v);
            for (std::string p; std::getline(list, p, ',');) passes_.push_back(p);
            if (passes_.empty() || v.back() == ',') passes_.push_back("");
        }
    }
    if (date) MCLOSINGDATE = Value::date(date);
    NEWDIR = os::join_path(admin::program_folder(), code_);
    build_dir_ = NEWDIR + kBuildSuffix;
    for (Phase p : {Phase::Building, Phase::Built, Phase::Deleted, Phase::Validated, Phase::Renamed})
        if (phase == phase_name(p)) return p;
    return Phase::None;
}

void FirstEditionClosing::write_moved() {
    std::ostringstream s;
    for (const auto& [table, recnos] : moved_) {
        s << table << ':';
        for (uint32_t r : recnos) s << r << ',';
        s << '\n';
    }
    // The old year's fields the commit writes, with their final values.
    for (const OldChange& c : changes_) {
        char num[64];
        std::snprintf(num, sizeof num, "%.17g", c.value.is_number() ? c.value.number_value() : 0.0);
        s << '=' << c.table << '\t' << c.recno << '\t' << c.field << '\t'
          << (c.value.is_number() ? std::string("N") + num : "C" + rt::string_or_empty(c.value)) << '\n';
    }
    if (!write_whole(os::resolve(os::join_path(OLDDIR, kMovedList)), s.str()))
        throw rt::Error::file(0, kMovedList, "The year closing's list of moved documents could not be written");
}

void FirstEditionClosing::read_moved() {
    moved_.clear();
    changes_.clear();
    std::ifstream in(os::resolve(os::join_path(OLDDIR, kMovedList)));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '=') {
            std::vector<std::string> parts;
            std::istringstream fields(line.substr(1));
            for (std::string p; std::getline(fields, p, '\t');) parts.push_back(p);
            if (parts.size() < 4 || parts[3].empty()) continue;
            const Value v = parts[3][0] == 'N' ? Value(std::strtod(parts[3].c_str() + 1, nullptr)) : Value(parts[3].substr(1));
            changes_.push_back({parts[0], static_cast<uint32_t>(std::atol(parts[1].c_str())), parts[2], v});
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::vector<uint32_t> recnos;
        std::istringstream nums(line.substr(colon + 1));
        std::string n;
        while (std::getline(nums, n, ','))
            if (!n.empty()) recnos.push_back(static_cast<uint32_t>(std::atol(n.c_str())));
        moved_.emplace_back(line.substr(0, colon), std::move(recnos));
    }
}

// Takes the moved documents out of the old year and writes the fields the
// closing changes there, all through one change log kept in the build
// folder, and records in the journal that the closing has committed. Until
// the journal says so every change is given back (here when a step fails,
// by the next run after a kill), and the next run builds again from the old
// year as it then stands; once it says so the changes stand and the log
// goes. A row already deleted is passed over, so a run that follows a
// committed deletion changes nothing.
bool FirstEditionClosing::commit_deletions() {
    step("Taking the moved documents out of the old year");
    CommitLog commit(build_dir_);
    if (!commit.ok()) return fail(commit.refused("nothing was taken out of the old year"));
    core::UndoLog& undo = commit.log();
    const unsigned long errors = rt::errors_handled();
    // Left open on a failure: the log gives the changes back through them.
    std::vector<rt::Ref<DBFSERVER>> open;
    std::vector<std::string> names;
    auto server = [&](const std::string& key) -> DBFSERVER* {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == key) return open[i].get();
        const auto [prefix, table] = split_key(key);
        if (!rt::is_plain_name(table)) return nullptr;
        PrincipalScope principal(prefix);
        auto t = core::make_table(rt::Symbol(table), {.principal = Value(prefix)});
        if (!t || !t->used()) return nullptr;
        open.push_back(t);
        names.push_back(key);
        return t.get();
    };
    auto file = [](const std::string& key) {
        const auto [prefix, table] = split_key(key);
        return prefix + table;
    };
    // Fields first (carried lines marked, balances given back), each to
    // its final value, then the rows that leave the old year.
    for (const OldChange& c : changes_) {
        DBFSERVER* t = server(c.table);
        if (!t) return fail(file(c.table) + " of the old year could not be opened");
        t->go_to(static_cast<long>(c.recno));
        if (t->eof()) continue;
        if (!t->rlock_current()) return fail(file(c.table) + " of the old year is held by another user");
        if (!rt::is_plain_name(c.field)) return fail(file(c.table) + " of the old year has no field " + c.field);
        undo.put(*t, rt::Symbol(c.field), c.value);
    }
    for (const auto& [key, recnos] : moved_) {
        if (recnos.empty()) continue;
        DBFSERVER* t = server(key);
        if (!t) return fail(file(key) + " of the old year could not be opened");
        // The table is had whole (the company is the closing's alone), its
        // rows logged in runs before they are deleted.
        step("Deleting Record From File " + file(key));
        if (!t->flock()) return fail(file(key) + " of the old year is held by another user");
        undo.remove_rows(*t, recnos);
        t->commit();
        t->unlock();
    }
    for (auto& t : open) t->commit();
    // A write the error handler was told of and answered is a change not
    // made: the whole commit is given back.
    if (rt::errors_handled() != errors)
        return fail(commit.give_back()
                        ? "The old year could not be written: nothing was taken out of it, the closing can be run again"
                        : "The old year could not be written");
    step("The moved documents are out of the old year");
    write_journal(Phase::Deleted);
    step("The closing has committed");
    commit.done();
    for (auto& t : open) t->CLOSE();
    return true;
}

bool FirstEditionClosing::pack_old_tables() {
    for (const auto& [key, recnos] : moved_) {
        if (recnos.empty()) continue;
        const auto [prefix, table] = split_key(key);
        step("Packing File " + prefix + table);
        if (!rt::is_plain_name(table)) return fail(prefix + table + " of the old year could not be packed");
        PrincipalScope principal(prefix);
        auto t = core::make_table(rt::Symbol(table), {.shared = false, .principal = Value(prefix)});
        if (!t || !t->used()) return fail(prefix + table + " of the old year could not be packed");
        t->pack();
        t->CLOSE();
    }
    return true;
}

// The principals in the order of their codes, each checked for its
// settings before anything is made.
bool FirstEditionClosing::principal_passes() {
    passes_.clear();
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) {
        const std::string path = os::resolve(table_in(OLDDIR, ::names::admin::cls::PCOMPANY()));
        std::vector<std::pair<std::string, std::string>> principals;
        if (os::is_file(path)) {
            auto t = dbf::Table::open(path, true, true);
            const size_t code = t->field_pos(::names::PCOMPANY::Fld::PCCODE()),
                         name = t->field_pos(::names::PCOMPANY::Fld::PCNAME());
            std::vector<char> rec(t->record_length());
            for (uint32_t r = 1; code && r <= t->count(); ++r) {
                t->read_record(r, rec.data());
                if (rec[0] == dbf::Table::kDeleted) continue;
                principals.emplace_back(rt::alltrim(rt::string_or_empty(t->get(rec.data(), code - 1))),
                                        name ? rt::alltrim(rt::string_or_empty(t->get(rec.data(), name - 1))) : "");
            }
        }
        std::stable_sort(principals.begin(), principals.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [code, name] : principals) {
            if (CHKDEFCONST(Value(code))) return fail("File Does not exist of Principle " + code + "-" + name);
            const std::string prefix = GETPCODE(Value(code));
            if (std::find(passes_.begin(), passes_.end(), prefix) == passes_.end()) passes_.push_back(prefix);
        }
    }
    if (passes_.empty()) passes_.push_back("");
    return true;
}

bool FirstEditionClosing::rename_folder() {
    step("Naming the new year's folder");
    if (!os::is_dir(build_dir_) && os::is_dir(NEWDIR) && folder_has_files(NEWDIR)) return true;  // renamed before
    os::erase_file(os::join_path(build_dir_, kBuildOwner));
    if (os::is_dir(NEWDIR) && !folder_has_files(NEWDIR)) os::remove_dir(NEWDIR);
    if (!os::rename_file(build_dir_, NEWDIR).ok()) return fail("The new year's folder could not be named " + NEWDIR);
    return true;
}

bool FirstEditionClosing::add_company_row() {
    step("Adding the new company");
    if (reused_row_) return true;
    rt::Ref<DBFSERVER> companies = company_table();
    if (!companies) return fail("The company table could not be opened: the new year has no company row yet");
    if (has_row(*companies, code_)) {
        companies->CLOSE();
        return true;
    }
    const std::string isno =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO(), Value(""))));
    if (!has_row(*companies, isno)) {
        companies->CLOSE();
        return true;
    }
    static const rt::NameConstant kCarried[] = {
        &names::COMPANY::Fld::COADDRESS,  &names::COMPANY::Fld::COADDRESS1, &names::COMPANY::Fld::COADDRESS2,
        &names::COMPANY::Fld::COSTATION,  &names::COMPANY::Fld::COPHONE1,   &names::COMPANY::Fld::COPHONE2,
        &names::COMPANY::Fld::CORESPHONE, &names::COMPANY::Fld::COSTATE,    &names::COMPANY::Fld::COCOUNTRY,
        &names::COMPANY::Fld::COPIN,      &names::COMPANY::Fld::COTELEX,    &names::COMPANY::Fld::COFAX,
        &names::COMPANY::Fld::COSIGNAUTH, &names::COMPANY::Fld::CORSTNO,    &names::COMPANY::Fld::CORSTDATE,
        &names::COMPANY::Fld::COCSTNO,    &names::COMPANY::Fld::COCSTDATE,  &names::COMPANY::Fld::COLICNO,
        &names::COMPANY::Fld::COLICDATE};
    std::vector<Value> carried;
    for (auto f : kCarried) carried.push_back(companies->get(f()));
    std::string name = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CONAME())));
    Value start = companies->get(names::COMPANY::Fld::COSTARTDT());
    const std::string suffix = " " + two_digits(start.is_date() ? rt::day_to_ymd(start.date_value()).year : 0);
    const bool marked = name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    const std::string plain = marked ? name.substr(0, name.size() - suffix.size()) : name;
    if (!marked && companies->rlock_current()) {
        companies->put(names::COMPANY::Fld::CONAME(), Value(plain + suffix));
        companies->commit();
        companies->unlock();
    }
    const rt::Ymd c = rt::day_to_ymd(MCLOSINGDATE.date_value());
    int32_t end = rt::ymd_to_day(c.year + 1, c.month, c.day);
    if (end == 0) end = rt::ymd_to_day(c.year + 1, c.month, c.day - 1);  // 29 February
    // The row is added whole or not at all: a stop between its append and
    // its last field takes the row out again (the next run adds it anew).
    core::UndoLog undo;
    const unsigned long errors = rt::errors_handled();
    if (!undo.ok()) {
        companies->CLOSE();
        return fail(undo.refused("the new year's company row was not added"));
    }
    if (!undo.append(*companies)) {
        companies->CLOSE();
        return fail("The new year's company row could not be added");
    }
    companies->put(names::COMPANY::Fld::COISNO(), Value(code_));
    companies->put(names::COMPANY::Fld::CONAME(), Value(plain));
    companies->put(names::COMPANY::Fld::CODIR(), Value(code_));
    for (size_t i = 0; i < carried.size(); ++i) companies->put(kCarried[i](), carried[i]);
    companies->put(names::COMPANY::Fld::COSTARTDT(), Value::date(MCLOSINGDATE.date_value() + 1));
    companies->put(names::COMPANY::Fld::COENDDT(), Value::date(end));
    companies->COMMITANDUNLOCK();
    if (rt::errors_handled() != errors) return fail("The new year's company row could not be written");
    undo.commit();
    companies->CLOSE();
    return true;
}

Summary FirstEditionClosing::run(util::Progress* progress) {
    progress_ = progress;
    Summary out;
    auto stop = [&](const std::string& why) {
        out.message = why;
        out.boxes = boxes_;
        return out;
    };
    if (!MCLOSINGDATE.is_date() || MCLOSINGDATE.date_value() == 0) return stop("No closing date");
    // The company is the closing's alone from here to its end: no other
    // station has it open, no document is open for entry, no other tool
    // (nor a second closing) runs.
    if (GLOBALISUSEDBYOTHERNODE(Value(true))) return stop("Sharing By Others: First Close program from all nodes");
    struct Reopen {
        // The number table opened again for this station. On a full disk
        // its error has been said through the handler; nothing leaves the
        // destructor, which may run while that error unwinds the closing.
        ~Reopen() {
            try {
                GLOBALOPEN();
            } catch (...) {
            }
        }
    } reopen;
    core::MaintenanceLock lock("Year closing", OLDDIR);
    if (!lock.held()) return stop(lock.refusal());
    // A change a stopped tool left half-done is undone first.
    core::UndoLog::recover_cut_short();
    Value start = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STARTDT()),
          end = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT());
    // A closing that has committed finishes as its journal says (the date
    // it closes at and whether it validates the old year's balances
    // included).
    Phase phase = read_journal();
    if (phase == Phase::None) {
        // A year already closed is not closed again.
        if (std::string closed = closed_year(OLDDIR); !closed.empty()) return stop(closed);
        if (start.is_date() && end.is_date() &&
            (MCLOSINGDATE.date_value() < start.date_value() || MCLOSINGDATE.date_value() > end.date_value()))
            return stop("The closing date lies outside the company's financial year");
    }
    try {
        if (phase == Phase::Built) {
            // A commit the stopped run began and its journal does not record
            // is given back first; then a build made over an old year that
            // has changed since (given back, or used between a stopped run
            // and this one) is not committed: the old year's edits would be
            // lost or written over. It is made again from the old year as it
            // now stands.
            std::string why;
            if (!undo_stopped_commits(build_dir_, OLDDIR, why)) return stop(why);
            if (old_year_fingerprint(OLDDIR) != print_) phase = Phase::Building;
        } else if (phase != Phase::None && phase != Phase::Building) {
            // The commit stands: what its log kept is no longer wanted.
            drop_stopped_commits(build_dir_);
            drop_stopped_commits(NEWDIR);
        }
    } catch (const rt::Error& e) {
        return stop(e.text());
    }
    if (phase == Phase::None || phase == Phase::Building) {
        // Until the commit nothing of the old year changes; a closing that
        // stops here for any reason throws the half-made year away.
        bool built = false;
        const unsigned long errors = rt::errors_handled();
        try {
            built = build_new_year(phase == Phase::Building);
            if (built && rt::errors_handled() != errors)
                built = fail("A file of the new year could not be written: the old year is as it was");
            if (built) {
                write_moved();
                print_ = old_year_fingerprint(OLDDIR);
                step("Committing the closing");
                write_journal(Phase::Built);
            }
        } catch (const rt::Error& e) {
            built = fail(e.text());
        } catch (const std::exception& e) {
            built = fail(e.what());
        }
        if (!built) {
            abandon();
            return stop(error_);
        }
        phase = Phase::Built;
    } else {
        read_moved();
    }
    committed_ = true;
    // Stopped from here on, the closing has begun to write the old year:
    // the message says what the next opening does with it.
    auto stop_committed = [&](const std::string& why) { return stop(with_what_follows(why, OLDDIR)); };
    try {
        // The checked build watches the old year's books from the commit
        // through its validation.
        VRQ_CHECKED_ONLY(std::optional<YearclosingStockWatch> books;
                         if (phase == Phase::Built || phase == Phase::Deleted) books.emplace(OLDDIR, passes_);)
        if (phase == Phase::Built) {
            if (!commit_deletions()) return stop_committed(error_);
            phase = Phase::Deleted;
        }
        if (phase == Phase::Deleted) {
            // The old year's balances validated as the build found them in
            // its copy (a run cut short is undone by the next, which runs
            // it again).
            if (validate_old_)
                for (const std::string& p : passes_) {
                    PCOMP = p;
                    if (!validate_here(OLDDIR, "old")) return stop_committed(error_);
                }
            write_journal(Phase::Validated);
            phase = Phase::Validated;
            VRQ_CHECKED_ONLY(if (books) books->check();)
        }
        if (phase == Phase::Validated) {
            if (!pack_old_tables() || !rename_folder()) return stop_committed(error_);
            write_journal(Phase::Renamed);
            phase = Phase::Renamed;
        }
        if (!add_company_row()) return stop_committed(error_);
        step("Marking the old year closed");
        mark_closed(OLDDIR, code_, MCLOSINGDATE);
        os::erase_file(os::join_path(OLDDIR, kMovedList));
        os::erase_file(os::join_path(OLDDIR, kJournal));
    } catch (const rt::Error& e) {
        return stop_committed(e.text());
    }
    out.done = true;
    out.code = code_;
    out.folder = NEWDIR;
    out.documents = documents_;
    out.files = files_;
    out.carried = carried_;
    out.balances = balances_;
    out.notices = notices_;
    out.message = "Completed: " + std::to_string(documents_) + " documents moved, " + std::to_string(carried_) +
                  " pending documents and lines carried, " + std::to_string(balances_) + " balances opened, " +
                  std::to_string(files_) + " files copied into " + code_;
    return out;
}

// A closing that starts afresh (or again over a build not committed): the
// principals and the files checked, the caller asked about documents of
// the new year in the old company, the new year built.
bool FirstEditionClosing::build_new_year(bool again) {
    if (again) {
        remove_folder(build_dir_);
        remove_folder(NEWDIR + kBalanceSuffix);
    }
    documents_ = files_ = carried_ = balances_ = 0;
    validate_old_ = false;
    old_balances_.clear();
    moved_.clear();
    changes_.clear();
    series_.clear();
    notices_.clear();
    boxes_.clear();
    if (!principal_passes()) return false;
    if (ADDNEWCOMPANY().empty()) return false;
    if (!check_files()) return false;
    bool new_year_data = false;
    for (const std::string& p : passes_) {
        PCOMP = p;
        new_year_data = CHECKNEWYEARDATA() || new_year_data;
    }
    PCOMP = passes_.front();
    if (new_year_data && confirm_new_year_data && !confirm_new_year_data())
        return fail(std::string("Please Delete Transactions") + "\r\n" + "For Date > " +
                    rt::dtoc(MCLOSINGDATE.date_value()) + "\r\n" + "From Existing Data" + "\r\n" +
                    "and Run Closing again");
    write_journal(Phase::Building);
    const bool built = build();
    remove_folder(NEWDIR + kBalanceSuffix);
    if (built) balances_ = count_openings();
    return built;
}

namespace {

// What a closing's journal says of it (either edition's journal).
struct JournalSays {
    std::string phase, code;
    int32_t date = 0;
};

JournalSays journal_says(const std::string& path) {
    JournalSays out;
    std::ifstream in(os::resolve(path));
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = line.substr(0, eq), v = line.substr(eq + 1);
        if (k == "PHASE") out.phase = v;
        else if (k == "CODE") out.code = v;
        else if (k == "DATE") out.date = static_cast<int32_t>(std::atol(v.c_str()));
    }
    return out;
}

// What a stopped closing's journal leaves to the next opening of its
// folder: the changes it had begun to write into the old year given back,
// the closing finished, or nothing (it had not written into the old year).
enum class Left { Nothing, GivenBack, Finished };

struct LeftBehind {
    Left left = Left::Nothing;
    bool second = false;  // the second edition's journal
    std::string journal;
    JournalSays says;
};

LeftBehind left_behind(const std::string& folder) {
    LeftBehind out;
    out.second = os::exists(os::join_path(folder, kQxJournal));
    out.journal = os::join_path(folder, out.second ? kQxJournal : kJournal);
    if (!os::exists(out.journal)) return out;
    out.says = journal_says(out.journal);
    // Until its commit a closing only reads the old year; a build cut short
    // is taken up, or thrown away, by the next run.
    const std::string& phase = out.says.phase;
    const bool begun = phase == "BUILT";
    const bool committed = phase == "DELETED" || phase == "VALIDATED" || phase == "RENAMED" || phase == "MARKED";
    if ((!begun && !committed) || out.says.code.empty() || !out.says.date) return out;
    // A commit begun leaves its log in the build folder: without one the
    // old year has not been written yet.
    const std::string build = os::join_path(admin::program_folder(), out.says.code) + kBuildSuffix;
    if (begun && commit_logs(build).empty()) return out;
    out.left = begun ? Left::GivenBack : Left::Finished;
    return out;
}

const char* const kGivenBackLater = "They are given back when the company is next opened, or when the closing is run again.";
const char* const kFinishedLater =
    "It is finished when the company is next opened with no other station in it, or when the closing is run again.";

}  // namespace

std::string with_what_follows(const std::string& why, const std::string& folder) {
    std::string next;
    switch (left_behind(folder).left) {
        case Left::GivenBack:
            next = std::string("The closing had begun to write its changes into this year. ") + kGivenBackLater;
            break;
        case Left::Finished:
            next = std::string("The closing has written its changes into this year. ") + kFinishedLater;
            break;
        case Left::Nothing: return why;
    }
    const bool ended = !why.empty() && (why.back() == '.' || why.back() == '!');
    return why + (ended || why.empty() ? "" : ".") + "\r\n" + next;
}

std::string settle_cut_short_closing() {
    const std::string folder = rt::settings().default_dir;
    const LeftBehind found = left_behind(folder);
    if (found.left == Left::Nothing) return "";
    const bool second = found.second, begun = found.left == Left::GivenBack;
    const std::string& journal = found.journal;
    const JournalSays& says = found.says;
    const std::string new_folder = os::join_path(admin::program_folder(), says.code);
    const std::string build = new_folder + kBuildSuffix;
    const int year = rt::day_to_ymd(says.date).year;
    const std::string name = says.code + " (" + std::to_string(year) + "-" + std::to_string(year + 1) + ")";
    const std::string left_for_later =
        begun ? "The year closing into " + name +
                    " was stopped while it wrote its changes into this year, and they could not be given back now: "
              : "The year closing into " + name +
                    " was stopped after it had written its changes into this year, and it could not be finished now: ";
    const std::string when = std::string("\r\n") + (begun ? kGivenBackLater : kFinishedLater);
    core::MaintenanceLock lock("Year closing", folder);
    if (!lock.held()) return left_for_later + lock.refusal() + when;
    if (begun) {
        std::string why;
        if (!undo_stopped_commits(build, folder, why)) return left_for_later + why + when;
        // The old year stands as the build found it again; the build goes
        // with the journal, and the next closing starts afresh.
        remove_folder(build);
        remove_folder(new_folder + kBalanceSuffix);
        for (const std::string& f : {journal, os::join_path(folder, kMovedList)}) {
            os::erase_file(f);
            os::erase_file(f + "$");
        }
        return "The year closing into " + name +
               " was stopped while it wrote its changes into this year: they have been given back, and this year is "
               "as it was before the closing.\r\nRun the year closing again to close the year.";
    }
    if (GLOBALISUSEDBYOTHERNODE(Value(false))) return left_for_later + "another station has the company open." + when;
    const Summary done =
        second ? CCLOSEDATA(Value::date(says.date)).run() : FirstEditionClosing(Value::date(says.date)).run();
    if (!done.done) return left_for_later + done.message + when;
    return "The year closing into " + name +
           " was stopped after it had written its changes into this year" +
           (second ? std::string() : " (the documents dated after " + rt::dtoc(says.date) + " left it for the new year)") +
           ": it has now been finished, and the new year is the company " + says.code + ".";
}

}  // namespace closing

std::string GETNEWSSR(const Value& series, const Value& date) {
    const std::string s = rt::string_or_empty(series);
    if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) return s;
    const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
    const int first = d.month >= 4 ? d.year : d.year - 1;
    return std::to_string(((first % 10) + 10) % 10);
}

bool CHECKSERIES(core::TableOf<SERIES>& t, const Value& series, const Value& location) {
    const std::string s = rt::string_or_empty(series), loc = rt::string_or_empty(location);
    if (t.seek(Value(rt::padr(s, 1) + loc), false)) return true;
    if (!t.APPEND(Value())) return true;
    t.put(names::SERIES::Fld::SRSERIES(), Value(s));
    t.put(names::SERIES::Fld::SRLOCCODE(), Value(loc));
    t.put(names::SERIES::Fld::SRDESC(), Value("Transfered Series from Last Year"));
    t.COMMITANDUNLOCK();
    return true;
}
