#include "trade/stocktransfer/stocktransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/turn.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace trade::stocktransfer {

namespace transfer_detail {

namespace fs = std::filesystem;

constexpr const char* kHead = "STOCK-TRANSFER 1";
constexpr const char* kEnd = "END";
constexpr const char* kExt = ".tfr";

std::string trim(const std::string& s) { return rt::alltrim(s); }
double number(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }
bool same(double a, double b) { return std::fabs(a - b) < 5e-4; }

// The name of a stock location; "" for a code not in LOCATION.
std::string location_name(core::TableOf<LOCATION>* locations, const std::string& code) {
    if (!locations || !locations->seek(Value(code), false)) return "";
    return rt::string_or_empty(locations->get(names::LOCATION::Fld::LOCNAME()));
}

struct Open {
    rt::Ref<DBFSERVER> t;
    ~Open() { tables::close_table(t); }
    DBFSERVER* operator->() const { return t.get(); }
    explicit operator bool() const { return t && t->used(); }
};

rt::Ref<DBFSERVER> open_for(const rt::Symbol& cls, const core::Order& order, const Value& principal) {
    return core::open_table(cls, {.shared = true, .order = order, .principal = principal});
}

// ---- the journal ----------------------------------------------------------------------------

// A STKLOC row the run changes: its quantity before and after.
struct Change {
    uint32_t recno = 0;
    double before = 0, after = 0;
};

// A STKLOC row the run adds at the target: its STK_LC key and quantity.
struct Added {
    std::string key;
    double qty = 0;
    bool qty_known = true;  // a journal of an older release names the key alone
};

// What a run will change, written before its first write. The rows it adds
// follow the rows it found: its header right after the headers, its lines
// after the lines and its new stock rows after the stock rows, in this
// order, since no other station adds to these tables while it holds them.
struct Journal {
    long stkloc_rows = 0, header_rows = 0, line_rows = 0;
    long lines = -1;  // the lines it appends (-1: a journal of an older release)
    std::string series;
    long number = 0;
    std::vector<Change> changes;
    std::vector<Added> added;
};

std::string hex(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

std::string unhex(const std::string& s) {
    auto v = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    std::string out;
    for (size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(v(s[i]) << 4 | v(s[i + 1]));
    return out;
}

std::string path_of(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    if (!a) throw std::runtime_error("the stock table is not open");
    return a->path();
}

long rows_of(DBFSERVER& t) { return t.area() ? static_cast<long>(t.area()->lastrec()) : 0; }

std::vector<fs::path> journals_of(const std::string& table) {
    std::vector<fs::path> out;
    const fs::path p(table);
    const std::string stem = p.filename().string() + ".";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(p.parent_path(), ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() > stem.size() && n.compare(0, stem.size(), stem) == 0 && n.ends_with(kExt))
            out.push_back(e.path());
    }
    return out;
}

std::string own_journal(const std::string& table) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    std::string h;
    for (const char* c = host; *c; ++c) h += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return table + "." + h + "-" + std::to_string(::getpid()) + kExt;
}

void write_journal(const fs::path& file, const Journal& j) {
    std::ostringstream out;
    char b[80];
    out << kHead << '\n' << "ROWS " << j.stkloc_rows << ' ' << j.header_rows << ' ' << j.line_rows << '\n';
    out << "DOC " << hex(j.series) << ' ' << j.number << '\n';
    out << "LINES " << j.lines << '\n';
    for (const Change& c : j.changes) {
        std::snprintf(b, sizeof b, "QTY %u %.17g %.17g\n", c.recno, c.before, c.after);
        out << b;
    }
    for (const Added& a : j.added) {
        std::snprintf(b, sizeof b, " %.17g\n", a.qty);
        out << "NEW " << hex(a.key) << b;
    }
    out << kEnd << '\n';
    const std::string body = out.str();
    if (!os::write_file_synced(file.string(), body))
        throw std::runtime_error("the transfer journal " + os::to_windows(file.string()) + " could not be written");
}

// A journal cut off while it was written is incomplete: the tables were
// not touched yet.
bool read_journal(const fs::path& file, Journal& j) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != kHead) return false;
    while (std::getline(in, line)) {
        if (line == kEnd) return true;
        std::istringstream p(line);
        std::string kind;
        p >> kind;
        if (kind == "ROWS") {
            p >> j.stkloc_rows >> j.header_rows >> j.line_rows;
        } else if (kind == "DOC") {
            std::string s;
            p >> s >> j.number;
            j.series = unhex(s);
        } else if (kind == "LINES") {
            p >> j.lines;
        } else if (kind == "QTY") {
            Change c;
            p >> c.recno >> c.before >> c.after;
            j.changes.push_back(c);
        } else if (kind == "NEW") {
            std::string k;
            Added a;
            p >> k;
            a.key = unhex(k);
            a.qty_known = static_cast<bool>(p >> a.qty);
            j.added.push_back(a);
        }
    }
    return false;
}

// The three tables of one run, locked as a whole.
struct Tables {
    Open stkloc, batches, products, headers, lines;
    bool open() const { return stkloc && batches && products && headers && lines; }
    bool lock() {
        // A transfer on another station holds them for a moment only.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (stkloc->flock()) {
                if (headers->flock()) {
                    if (lines->flock()) return true;
                    headers->unlock();
                }
                stkloc->unlock();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100 + 37 * attempt));
        }
        return false;
    }
    void unlock() {
        lines->unlock();
        headers->unlock();
        stkloc->unlock();
    }
};

void open_tables(Tables& t) {
    t.stkloc.t = tables::open_checked(::names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_LC());
    t.batches.t = tables::open_checked(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), true);
    t.products.t = tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    t.headers.t = tables::open_checked(::names::tables_kn_stock::cls::STTFHDR(), Value());
    t.lines.t = tables::open_checked(::names::tables_kn_stock::cls::STTFDTL(), Value());
    if (t.headers) t.headers->lib_setorder(Value(0));
    if (t.lines) t.lines->lib_setorder(Value(0));
}

// The STK_LC key of the current STKLOC row.
std::string stock_key(DBFSERVER& s) {
    return tables::field_text(s, names::STKLOC::Fld::LCLOCCODE()) +
           tables::batch_key(rt::padr(tables::field_text(s, names::STKLOC::Fld::LCPDCODE()), 12),
                             s.get(names::STKLOC::Fld::LCBHNO()));
}

// Whether the current row is as an append leaves it before its fields are
// written: a stock row without location and product, a header or line
// without series and number.
bool blank_stock_row(DBFSERVER& s) {
    return trim(tables::field_text(s, names::STKLOC::Fld::LCLOCCODE())).empty() &&
           trim(tables::field_text(s, names::STKLOC::Fld::LCPDCODE())).empty();
}
bool blank_document_row(DBFSERVER& d, rt::Symbol series, rt::Symbol seqno) {
    return trim(tables::field_text(d, series)).empty() && number(d, seqno) == 0;
}

// Puts the tables back as the journal's run found them, taking out only
// what the journal names as the run's own. The tables are locked by the
// caller.
void put_back(Tables& t, const Journal& j) {
    DBFSERVER& s = *t.stkloc.t;
    s.lib_setorder(Value(0));
    for (const Change& c : j.changes) {
        if (c.recno < 1 || static_cast<long>(c.recno) > rows_of(s)) continue;
        s.go_to(static_cast<long>(c.recno));
        // Each row is written once, straight to its new quantity: a row at
        // neither quantity was changed by another station since, and stays.
        if (same(number(s, names::STKLOC::Fld::CURQTY()), c.after))
            s.put(names::STKLOC::Fld::CURQTY(), Value(c.before));
    }
    // The run's new rows, in its order; the first row that is not the next
    // of them ends them (the run was cut off before it added that one, and
    // what follows is another station's).
    long r = j.stkloc_rows;
    for (const Added& a : j.added) {
        if (++r > rows_of(s)) break;
        s.go_to(r);
        if (s.area()->deleted()) break;
        if (blank_stock_row(s)) {
            s.delete_record();  // cut off between its append and its fields
            break;
        }
        if (stock_key(s) != a.key) break;
        const double now = number(s, names::STKLOC::Fld::CURQTY());
        if (!a.qty_known || same(now, a.qty)) {
            s.put(names::STKLOC::Fld::CURQTY(), Value(0));
            s.delete_record();
        } else {
            // Another station has moved stock of it since: only the run's
            // quantity goes.
            s.put(names::STKLOC::Fld::CURQTY(), Value(now - a.qty));
        }
    }
    s.commit();
    s.lib_setorder(names::STKLOC::Tag::STK_LC());
    rt::stop_point("transfer stock put back");
    // The run's header and lines: the rows after those it found that carry
    // its number or are still blank, at most as many as it appends.
    auto drop = [&](DBFSERVER& d, long from, long count, rt::Symbol series, rt::Symbol seqno) {
        for (long row = from + 1, n = rows_of(d); row <= n && (count < 0 || row <= from + count); ++row) {
            d.go_to(row);
            const bool blank = blank_document_row(d, series, seqno);
            if (!blank &&
                (tables::field_text(d, series) != j.series || static_cast<long>(number(d, seqno)) != j.number))
                break;
            d.delete_record();
            if (blank) break;  // the row being written when the run was cut off
        }
        d.commit();
    };
    drop(*t.headers.t, j.header_rows, 1, names::STTFHDR::Fld::TOSERIES(), names::STTFHDR::Fld::TOSEQNO());
    drop(*t.lines.t, j.line_rows, j.lines, names::STTFDTL::Fld::STKSERIES(), names::STTFDTL::Fld::STKSEQNO());
}

// Puts back every run whose journal lies beside STKLOC. The caller holds
// the tables' lock, so each such run is dead: a run writes its journal
// after it has taken the lock and removes it before it lets the lock go.
void recover_locked(Tables& t) {
    for (const fs::path& file : journals_of(path_of(*t.stkloc.t))) {
        t.stkloc->refresh();
        t.headers->refresh();
        t.lines->refresh();
        Journal j;
        if (read_journal(file, j)) put_back(t, j);
        std::error_code ec;
        fs::remove(file, ec);
        os::sync_folder(file.parent_path().string());
    }
}

// The number of the last header that has one: a blank row an append left
// is passed over.
long last_number(DBFSERVER& h) {
    for (long r = rows_of(h); r >= 1; --r) {
        h.go_to(r);
        const long n = static_cast<long>(number(h, names::STTFHDR::Fld::TOSEQNO()));
        if (n > 0) return n;
    }
    return 0;
}

// Lets the tables go when the run ends, however it ends.
struct Unlock {
    Tables& t;
    ~Unlock() {
        try {
            t.unlock();
        } catch (...) {
            // The tables close with their locks in any case.
        }
    }
};

}  // namespace transfer_detail

using namespace transfer_detail;

rt::Array GETSTOCKARRAY(const std::string& code, const rt::Value& batch_no, const std::string& target) {
    const std::string batch = trim(rt::string_or_empty(batch_no));
    const bool one_batch = !batch.empty();
    const bool auto_batches = tables::sys_flag(names::SYSCONSTCLASS::Msg::AUTOBATCHSEL());
    const std::string wanted = trim(code);
    rt::Array out;
    rt::Ref<DBFSERVER> locations =
        core::open_table(::names::tables_kn_stock::cls::LOCATION(), {.shared = true, .readonly = true});
    if (locations && locations->used()) locations->lib_setorder(names::LOCATION::Tag::LC_CD());
    struct CloseLocations {
        rt::Ref<DBFSERVER>& t;
        ~CloseLocations() { tables::close_table(t); }
    } close_locations{locations};
    DBFSERVER* names = locations && locations->used() ? locations.get() : nullptr;
    const rt::Array every = util::principal_rows();  // held for the loop: items() is a view of it
    for (const Value& p : every.items()) {
        const Value principal = p.is_array() && p.array_value().size() > 0 ? p.array_value().get(1) : Value("1");
        Open rows{open_for(::names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_PD(), principal)};
        Open batches{open_for(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), principal)};
        if (rows) {
            std::string key = code;
            if (one_batch) key = tables::batch_key(rt::padr(code, 12), Value(batch));
            rows->seek(Value(key), true);
            while (!rows->eof() && trim(tables::field_text(*rows.t, names::STKLOC::Fld::LCPDCODE())) == wanted) {
                const std::string row_batch = tables::field_text(*rows.t, names::STKLOC::Fld::LCBHNO());
                if (one_batch && !auto_batches && trim(row_batch) != batch) break;
                const std::string location = tables::field_text(*rows.t, names::STKLOC::Fld::LCLOCCODE());
                const double qty = number(*rows.t, names::STKLOC::Fld::CURQTY());
                if ((!trim(target).empty() && location == rt::padr(target, location.size())) || qty == 0) {
                    rows->skip(1);
                    continue;
                }
                double mrp = 0, box = 0;
                if (batches &&
                    batches->seek(Value(tables::batch_key(
                                      rt::padr(tables::field_text(*rows.t, names::STKLOC::Fld::LCPDCODE()), 12),
                                      Value(row_batch))),
                                  false)) {
                    mrp = number(*batches.t, names::BATCH::Fld::BHMRP());
                    box = number(*batches.t, names::BATCH::Fld::BHBOXSIZE());
                }
                out.add(Value(rt::Array{
                    Value(location_name(names, location)), Value(row_batch), Value(box > 1 ? qty / box : qty), Value(0),
                    rows->get(names::STKLOC::Fld::LCPDCODE()), Value(mrp), Value(location), Value(box)}));
                rows->skip(1);
            }
        }
        // All rows gathered so far in the order of location name and batch.
        std::vector<Value> sorted(out.begin(), out.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
            auto k = [](const Value& r) {
                return rt::string_or_empty(r.array_value().get(1)) + rt::string_or_empty(r.array_value().get(2));
            };
            return k(a) < k(b);
        });
        out = rt::Array();
        for (const Value& v : sorted) out.add(v);
    }
    return out;
}

bool recover_transfers() {
    Tables t;
    open_tables(t);
    if (!t.open()) return true;
    if (journals_of(path_of(*t.stkloc.t)).empty()) return true;
    // A put-back moves the stock of locations a recount sums (core/turn.h):
    // left for later while one runs.
    const core::StockTurn turn(core::Turn::Kind::GiveBack);
    if (!turn.held()) return false;
    if (!t.lock()) return false;
    Unlock unlock{t};
    recover_locked(t);
    return true;
}

bool recover_transfers_on_opening() {
    // Only a journal beside a stock table opens the tables.
    const auto journals = os::list_dir(os::join_path(rt::settings().default_dir, "*STKLOC.DBF.*.TFR"));
    return !journals || journals.value.empty() || recover_transfers();
}

TransferResult write_transfer(const std::string& target, const std::vector<TransferLine>& lines,
                              const std::string& remark, const std::function<void(size_t, size_t)>& progress) {
    TransferResult result;
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) {
        result.error = "Stock is not kept per location.";
        return result;
    }
    Tables t;
    open_tables(t);
    if (!t.open()) {
        result.error = "The stock location tables could not be opened.";
        return result;
    }
    // The stock's turn, shared with the other writers of stock, for the
    // whole run, its put-back included (core/turn.h).
    const core::StockTurn turn(core::Turn::Kind::Writer);
    if (!turn.held()) {
        result.error = core::stock_recounted("nothing was moved");
        return result;
    }
    // A transfer on another station, or one a dead station left, is
    // waited for as the lock waits; a dead one is put back under the lock
    // before anything is read for this one.
    if (!t.lock()) {
        result.error =
            "The stock of the locations is being changed on another computer. Nothing was moved; please "
            "try again.";
        return result;
    }
    Unlock unlock{t};
    recover_locked(t);
    t.stkloc->refresh();
    t.headers->refresh();
    t.lines->refresh();
    DBFSERVER& s = *t.stkloc.t;
    const std::string to = rt::padr(target, 2);

    // Every quantity the run will change, worked out before anything is written.
    Journal j;
    j.stkloc_rows = rows_of(s);
    j.header_rows = rows_of(*t.headers.t);
    j.line_rows = rows_of(*t.lines.t);
    j.series = rt::padr(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR()), 1).substr(0, 1);
    j.number = last_number(*t.headers.t) + 1;
    std::map<uint32_t, size_t> changed;  // recno -> place in j.changes
    // The rows stock leaves, with the first line that takes from each.
    std::map<uint32_t, const TransferLine*> sources;
    // The rows the run adds at the target, by key: what they are made from.
    struct NewRow {
        const TransferLine* line;
        size_t place = 0;  // in j.added
    };
    std::map<std::string, NewRow> added;
    std::vector<const TransferLine*> todo;
    for (const TransferLine& l : lines) {
        if (!l.move || l.qty == 0) continue;
        const std::string product = rt::padr(l.code, 12);
        const std::string from = rt::padr(l.from, 2);
        const std::string from_key = from + tables::batch_key(product, l.batch_no);
        const std::string to_key = to + tables::batch_key(product, l.batch_no);
        if (trim(l.from).empty() || from == to || !s.seek(Value(from_key), false)) {
            result.error = "The stock of " + trim(l.code) + " batch " + trim(rt::string_or_empty(l.batch_no)) +
                           " at location " + trim(l.from) + " is no longer there. Nothing was moved.";
            return result;
        }
        auto change = [&](double delta) {
            const auto recno = static_cast<uint32_t>(s.recno());
            auto it = changed.find(recno);
            if (it == changed.end()) {
                const double now = number(s, names::STKLOC::Fld::CURQTY());
                it = changed.emplace(recno, j.changes.size()).first;
                j.changes.push_back({recno, now, now});
            }
            j.changes[it->second].after += delta;
        };
        sources.emplace(static_cast<uint32_t>(s.recno()), &l);
        change(-l.qty);
        if (s.seek(Value(to_key), false)) {
            change(l.qty);
        } else {
            auto it = added.find(to_key);
            if (it == added.end()) {
                it = added.emplace(to_key, NewRow{&l, j.added.size()}).first;
                j.added.push_back({to_key, 0});
            }
            j.added[it->second.place].qty += l.qty;
        }
        todo.push_back(&l);
    }
    // The list the clerk chose from was read earlier: another station may
    // have moved the stock since. No location gives more than it holds now.
    for (const auto& [recno, line] : sources) {
        const Change& c = j.changes[changed.at(recno)];
        if (c.after >= c.before || c.after >= 0 || same(c.after, 0)) continue;
        // Told in the list's units: boxes for a batch packed in boxes.
        const double unit = line->box > 1 ? line->box : 1;
        result.error = "Only " + tables::number_text(Value(c.before / unit)) + " of " + trim(line->code) + " batch " +
                       trim(rt::string_or_empty(line->batch_no)) + " lie at location " + trim(line->from) +
                       " now, not the " + tables::number_text(Value((c.before - c.after) / unit)) +
                       " to move: the stock was changed at another station. Nothing was moved.";
        return result;
    }
    j.lines = static_cast<long>(todo.size());
    const fs::path journal = own_journal(path_of(s));
    try {
        write_journal(journal, j);
    } catch (const std::exception& e) {
        result.error = std::string("Nothing was moved: ") + e.what() + ".";
        return result;
    }
    auto give_up = [&](const std::string& why) {
        put_back(t, j);
        std::error_code ec;
        fs::remove(journal, ec);
        os::sync_folder(journal.parent_path().string());
        result.error = why;
        return result;
    };
    try {
        DBFSERVER& h = *t.headers.t;
        if (!h.APPEND(Value())) return give_up("The transfer could not be recorded. Nothing was moved.");
        h.put(names::STTFHDR::Fld::TOLOCCODE(), Value(to));
        h.put(names::STTFHDR::Fld::TOSERIES(), Value(j.series));
        h.put(names::STTFHDR::Fld::TOSEQNO(), Value(static_cast<double>(j.number)));
        h.put(names::STTFHDR::Fld::TODATE(), Value::date(util::current_date()));
        h.put(names::STTFHDR::Fld::TOREMARK(), Value("Generating From Transaction"));
        h.commit();
        // Each row of the stock is written once, straight to its new
        // quantity, so that a row is either as the run found it or as it
        // leaves it.
        for (const Change& c : j.changes) {
            s.go_to(static_cast<long>(c.recno));
            s.put(names::STKLOC::Fld::CURQTY(), Value(c.after));
        }
        for (const Added& a : j.added) {
            const NewRow& n = added.at(a.key);
            DBFSERVER& p = *t.products.t;
            const bool known = p.seek(Value(n.line->code), false);
            const std::string product = rt::padr(n.line->code, 12);
            auto* batch_table = t.batches.t.get();
            const bool batch_found = batch_table->seek(Value(tables::batch_key(product, n.line->batch_no)), false);
            if (!s.APPEND(Value())) return give_up("The stock could not be changed. Nothing was moved.");
            s.put(names::STKLOC::Fld::LCLOCCODE(), Value(to));
            s.put(names::STKLOC::Fld::LCPDCODE(), Value(n.line->code));
            s.put(names::STKLOC::Fld::LCBHNO(), n.line->batch_no);
            if (batch_found) {
                const double box = number(*batch_table, names::BATCH::Fld::BHBOXSIZE());
                s.put(names::STKLOC::Fld::LCBBOXSIZE(), Value(box));
                s.put(names::STKLOC::Fld::LCBHMRP(),
                      Value(box == 0 ? 0.0 : number(*batch_table, names::BATCH::Fld::BHMRP()) / box));
                s.put(names::STKLOC::Fld::LCBHEXPIRY(), batch_table->get(names::BATCH::Fld::BHEXPIRY()));
            }
            s.put(names::STKLOC::Fld::CURQTY(), Value(a.qty));
            s.put(names::STKLOC::Fld::CURQTY2(), Value(0));
            s.put(names::STKLOC::Fld::OPFRQTY(), known ? p.get(names::PRODUCT::Fld::PDOPFRQTY()) : Value(0));
            s.put(names::STKLOC::Fld::CURFRQTY(), known ? p.get(names::PRODUCT::Fld::PDCURFRQTY()) : Value(0));
        }
        s.commit();
        rt::stop_point("transfer stock moved");
        size_t done = 0;
        for (const TransferLine* l : todo) {
            DBFSERVER& p = *t.products.t;
            const bool known = p.seek(Value(l->code), false);
            DBFSERVER& d = *t.lines.t;
            if (!d.APPEND(Value())) return give_up("The transfer could not be recorded. Nothing was moved.");
            d.put(names::STTFDTL::Fld::STKLOCCODE(), Value(to));
            d.put(names::STTFDTL::Fld::STKFRLOCCD(), Value(rt::padr(l->from, 2)));
            d.put(names::STTFDTL::Fld::STKSERIES(), Value(j.series));
            d.put(names::STTFDTL::Fld::STKSEQNO(), Value(static_cast<double>(j.number)));
            d.put(names::STTFDTL::Fld::STKDATE(), Value::date(util::current_date()));
            d.put(names::STTFDTL::Fld::STKPDCODE(), Value(l->code));
            d.put(names::STTFDTL::Fld::STKBHNO(), l->batch_no);
            d.put(names::STTFDTL::Fld::STKBHMRP(), Value(l->mrp));
            d.put(names::STTFDTL::Fld::STKBOXSIZE(), known ? p.get(names::PRODUCT::Fld::PDBOXSIZE()) : Value(0));
            d.put(names::STTFDTL::Fld::STKTRNQTY(), Value(l->qty));
            d.put(names::STTFDTL::Fld::STKTRNQTY2(), Value(0));
            d.put(names::STTFDTL::Fld::CONVFACTOR(), known ? p.get(names::PRODUCT::Fld::PDLOWUNIT()) : Value(0));
            d.put(names::STTFDTL::Fld::STKREMARK(), Value(remark));
            d.commit();
            if (progress) progress(++done, todo.size());
        }
        s.commit();
    } catch (...) {
        put_back(t, j);
        std::error_code ec;
        fs::remove(journal, ec);
        throw;
    }
    std::error_code ec;
    fs::remove(journal, ec);
    os::sync_folder(journal.parent_path().string());
    result.written = true;
    result.number = j.number;
    return result;
}

double location_stock(const std::string& location, const std::string& code, const rt::Value& batch_no,
                      bool all_batches) {
    Open rows{open_for(::names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_LC(), Value())};
    if (!rows) return 0;
    const std::string loc = rt::padr(location, 2);
    if (!all_batches) {
        if (!rows->seek(Value(loc + tables::batch_key(rt::padr(code, 12), batch_no)), false)) return 0;
        return number(*rows.t, names::STKLOC::Fld::CURQTY());
    }
    double sum = 0;
    rows->seek(Value(loc + code), true);
    while (!rows->eof() && tables::field_text(*rows.t, names::STKLOC::Fld::LCLOCCODE()) == loc &&
           trim(tables::field_text(*rows.t, names::STKLOC::Fld::LCPDCODE())) == trim(code)) {
        sum += number(*rows.t, names::STKLOC::Fld::CURQTY());
        rows->skip(1);
    }
    return sum;
}

void register_functions() {
    rt::register_function("GETSTOCKARRAY", [](rt::Args a) {
        return Value(GETSTOCKARRAY(rt::string_or_empty(a[0]), a[1], rt::string_or_empty(a[2])));
    });
    // GENAUTOTFR(number, series, date, target, rows, remark): each row
    // {code, move, from, batch, MRP, box size, quantity}.
    rt::register_function("GENAUTOTFR", [](rt::Args a) {
        std::vector<TransferLine> lines;
        if (a[4].is_array())
            for (const Value& r : a[4].array_value()) {
                if (!r.is_array()) continue;
                const rt::Array& row = r.array_value();
                lines.push_back({rt::string_or_empty(row.get(1)), rt::is_true(row.get(2)),
                                 rt::string_or_empty(row.get(3)), row.get(4), tables::num(row.get(5)),
                                 tables::num(row.get(6)), tables::num(row.get(7))});
            }
        return Value(write_transfer(rt::string_or_empty(a[3]), lines, rt::string_or_empty(a[5])).written);
    });
}

}  // namespace trade::stocktransfer
