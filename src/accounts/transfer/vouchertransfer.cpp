/*
 * Carries the vouchers of one series and date range between companies through three table files:
 * headers, narration parts and ledger lines. The export walks the live tables and copies the
 * chosen rows field by field. The import reads the files whole, plans voucher by voucher, and only
 * then writes: a Rewrite takes out the old rows and balances, and a LedgerSession posts the new
 * lines. The order of locks, plan, apply, posting and commit must stay, because a failure after
 * the plan is answered by undoing the Rewrite, which is possible only until its commit.
 */
#include "accounts/transfer/vouchertransfer.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace accounts::transfer {

const char* const kHeaderFile = "VHEADER.Trn";
const char* const kPartFile = "GLPART.Trn";
const char* const kLedgerFile = "GRLEDGER.Trn";

}  // namespace accounts::transfer

namespace vouchertransfer_cpp {

using accounts::transfer::TransferChoice;

// The hook lives in a function-local static, made on first use and kept for the life of the
// process, so one that is set stays for later imports until it is replaced.
std::function<void(long)>& post_hook() {
    static std::function<void(long)> hook;
    return hook;
}

// The folder as the status line shows it, with its closing separator, and
// the Linux path of a file in it.
std::string shown_folder(const std::string& folder) {
    // D:\OUT gains a closing backslash, while D:/OUT/ already ends in a separator and stays as it
    // is.
    std::string f = rt::alltrim(folder);
    if (f.empty() || (f.back() != '\\' && f.back() != '/')) f += '\\';
    return f;
}
std::string file_in(const std::string& folder, const char* name) { return os::resolve(shown_folder(folder) + name); }

// A plain file of that name does not count as a folder, hence the S_ISDIR test after stat.
bool folder_exists(const std::string& folder) {
    const std::string p = os::resolve(rt::alltrim(folder).empty() ? "." : rt::alltrim(folder));
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string txt(DBFSERVER& t, const rt::Symbol& f) { return tables::field_text(t, f); }
// A value that is not a date becomes day 0, which the range tests drop whenever the range starts
// above 0.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

void say(const TransferChoice& c, const std::string& text) {
    if (c.status) c.status(text);
}

// ---- Export

// One transfer file being written: the live table's structure, rows copied
// field by field by name.
// A move of a walk that cannot be made (a table cut short, its index
// naming rows the file no longer holds) ends the transfer naming the table,
// instead of leaving the walk on one row (writing its row for ever).
using Unreadable = core::UnfitIndex;
using core::next_row;

// Holds a reference to the live table, which must outlive it. The caller moves that table; copy()
// takes whatever row it stands on.
class OutFile {
public:
    OutFile(DBFSERVER& live, const std::string& path) : live_(live) {
        std::vector<dbf::FieldDef> defs;
        for (const dbf::Field& f : live.area()->table().fields())
            defs.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
        dbf::Table::create(path, defs);
        table_ = dbf::Table::open(path, false, false);
        // One buffer of a record's length serves every row.
        buf_.resize(table_->record_length());
    }
    void copy() {
        // The buffer still holds the previous row, so it is blanked before the fields are put.
        table_->blank_record(buf_.data());
        const auto& fields = table_->fields();
        for (size_t i = 0; i < fields.size(); ++i) table_->put(buf_.data(), i, live_.get(rt::Symbol(fields[i].name)));
        table_->append_record(buf_.data());
        ++rows;
    }
    void close() { table_->close(); }
    long rows = 0;

private:
    DBFSERVER& live_;
    std::unique_ptr<dbf::Table> table_;
    std::vector<char> buf_;
};

// ---- Import: the files read whole, in the orders of their keys.

struct Row {
    // Field name to value, as read from one record of a transfer file.
    std::map<std::string, Value> f;
    // A field the file does not have reads as nil from a shared static value, so the returned
    // reference is valid either way. Callers use that nil to tell that there is nothing to put.
    const Value& get(const std::string& name) const {
        static const Value none;
        auto it = f.find(name);
        return it == f.end() ? none : it->second;
    }
    // Text comes back with its padding, which the voucher keys built from it rely on. A value that
    // is not a string gives an empty text.
    std::string text(const std::string& name) const {
        const Value& v = get(name);
        return v.is_string() ? std::string(v.string_value()) : std::string();
    }
};

// Returns false only when the file is not there; a file that cannot be opened or read throws, and
// the import words the two cases differently.
bool read_file(const std::string& path, std::vector<Row>& rows) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    auto t = dbf::Table::open(path, true, true);
    std::vector<char> buf(t->record_length());
    // The count is taken once, before the loop; record numbers run from 1 to n inclusive.
    const uint32_t n = t->refresh_count();
    for (uint32_t r = 1; r <= n; ++r) {
        if (t->deleted(r)) continue;
        t->read_record(r, buf.data());
        Row row;
        for (size_t i = 0; i < t->field_count(); ++i) row.f[t->fields()[i].name] = t->get(buf.data(), i);
        rows.push_back(std::move(row));
    }
    t->close();
    return true;
}

// Fields are compared as text in the order given, the first difference deciding. The sort is
// stable, so rows with equal keys, or whose key fields hold no text, keep the order of the file.
void sort_by(std::vector<Row>& rows, std::initializer_list<const char*> key) {
    std::vector<std::string> k(key.begin(), key.end());
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        for (const std::string& f : k) {
            const std::string x = a.text(f), y = b.text(f);
            if (x != y) return x < y;
        }
        return false;
    });
}

// A voucher of the files and what the import does with it.
struct Planned {
    // The header and line pointers below lead into the row vectors of the import, which must be
    // neither sorted nor grown once planning has begun.
    std::string number;
    const Row* header = nullptr;    // the file's header, when the company lacks it
    std::vector<const Row*> lines;  // the file's visible lines
    bool post = false;              // lines posted (old ones out first)
    std::string narration;          // the voucher-level narration it posts with
};

}  // namespace vouchertransfer_cpp

using namespace vouchertransfer_cpp;

namespace accounts::transfer {

// An empty function switches the calls off, since the import tests the hook before calling it.
void set_import_post_hook(std::function<void(long)> hook) { post_hook() = std::move(hook); }

// Selection takes one of two ways. When the series has headers, each header's date chooses the
// voucher; otherwise the dates of the ledger lines do. Problems met here come back as text in the
// result's error.
ExportResult export_vouchers(const TransferChoice& c) {
    ExportResult out;
    if (!folder_exists(c.folder)) {
        out.error = "The folder " + rt::alltrim(c.folder) + " does not exist: nothing was exported.";
        return out;
    }
    // The ledger opens in date order for the way without headers; the way by headers changes the
    // order before its first seek.
    auto ledger = tables::open_checked(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DT(), true);
    auto parts = tables::open_checked(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR(), true);
    auto headers = tables::open_checked(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR(), true);
    if (!ledger || !parts || !headers || !ledger->used() || !parts->used() || !headers->used()) {
        out.error = "The voucher tables cannot be opened: nothing was exported.";
        for (auto* t : {&ledger, &parts, &headers}) tables::close_table(*t);
        return out;
    }
    say(c, "Please Wait... Exporting Data To " + shown_folder(c.folder));
    const std::string S = c.series;
    try {
        // All three files are created before a voucher is chosen, so an export that finds nothing
        // still leaves three files with no rows. The import needs that, as it refuses a folder
        // where one is absent.
        OutFile gl(*ledger, file_in(c.folder, kLedgerFile));
        OutFile gp(*parts, file_in(c.folder, kPartFile));
        OutFile vh(*headers, file_in(c.folder, kHeaderFile));
        // The seek may land past the key, so the loop tests each row itself. It compares the first
        // nine characters, series and number together; the two blanks one caller adds only choose
        // where the walk begins, and the voucher's item narrations follow in the same walk.
        auto copy_parts = [&](const std::string& key) {
            for (parts->seek(Value(key), true); !parts->eof() && txt(*parts, names::GLPART::Fld::GPVTSERIES()) +
                                                                         txt(*parts, names::GLPART::Fld::GPVHNO()) ==
                                                                     key.substr(0, 9);
                 next_row(*parts))
                gp.copy();
        };
        // This seek also places the headers on the first row of the series, where the loop below
        // starts.
        const bool by_headers = headers->seek(Value(S), true) && txt(*headers, names::VHEADER::Fld::VHVTSERIES()) == S;
        if (by_headers) {
            // Lines are now sought by series and number, which the date order cannot answer.
            ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
            for (; !headers->eof() && txt(*headers, names::VHEADER::Fld::VHVTSERIES()) == S; next_row(*headers)) {
                const int32_t d = day_of(headers->get(names::VHEADER::Fld::VHDATE()));
                if (d < c.from || d > c.to) continue;
                const std::string key = S + txt(*headers, names::VHEADER::Fld::VHNO());
                vh.copy();
                copy_parts(key + "  ");
                // The exported flag on the voucher's first line speaks for all its lines. The
                // header and narrations have been copied by now, whatever the flag says.
                if (ledger->seek(Value(key), false) &&
                    (c.include || rt::alltrim(txt(*ledger, names::GRLEDGER::Fld::GLEXPORTED())).empty()))
                    for (; !ledger->eof() && txt(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) +
                                                     txt(*ledger, names::GRLEDGER::Fld::GLVHNO()) ==
                                                 key;
                         next_row(*ledger))
                        gl.copy();
            }
        } else {
            // Without headers the lines' dates choose; a voucher whose lines
            // fall into several groups takes its narrations once.
            std::set<std::string> narrated;
            // The key is the series followed by the date as eight digits, so a range from 1 April
            // 2011 seeks the series plus 20110401 and lands on the first line on or after that
            // day.
            ledger->seek(Value(S + rt::dtos(c.from)), true);
            // Only the end of the range is tested, because the seek has already settled its start
            // and the date order keeps it so.
            auto in_range = [&] {
                return !ledger->eof() && txt(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == S &&
                       day_of(ledger->get(names::GRLEDGER::Fld::GLDATE())) <= c.to;
            };
            while (in_range()) {
                const std::string no = txt(*ledger, names::GRLEDGER::Fld::GLVHNO());
                // Read before the walk below moves on: the flag of the group's first line decides
                // for the whole run of lines with that number.
                const bool take = c.include || rt::alltrim(txt(*ledger, names::GRLEDGER::Fld::GLEXPORTED())).empty();
                for (; in_range() && txt(*ledger, names::GRLEDGER::Fld::GLVHNO()) == no; next_row(*ledger))
                    if (take) gl.copy();
                // The insert succeeds only for a number not met before. With lines of voucher 12
                // on two days and voucher 13 between them, 12 forms two groups but its narrations
                // are copied with the first.
                if (take && narrated.insert(no).second) {
                    const long at = ledger->recno();
                    copy_parts(S + no);
                    ledger->go_to(at);
                }
            }
        }
        out.headers = vh.rows, out.lines = gl.rows, out.parts = gp.rows;
        // Closing inside the try lets an exception raised on closing become the error text.
        gl.close(), gp.close(), vh.close();
    } catch (const Unreadable& u) {
        // The files made so far go: no file holds part of the vouchers.
        out = ExportResult{};
        out.error = "The vouchers were not exported: " + u.text + ".";
        // The OutFile objects were destroyed as the exception left the try block, so the files are
        // no longer held when they are erased.
        for (const char* name : {kLedgerFile, kPartFile, kHeaderFile}) core::erase_file(file_in(c.folder, name));
    } catch (const std::exception& e) {
        out.error = "The transfer files cannot be written in " + shown_folder(c.folder) + ": " + e.what();
    }
    for (auto* t : {&ledger, &parts, &headers}) tables::close_table(*t);
    if (out.error.empty()) say(c, "Completed...");
    return out;
}

// Returns early without undoing anything as long as it is only reading and planning; from apply()
// onward failures go through fail(), which takes the run back. A filled error comes with no counts
// to rely on, while unbalanced, missing and skipped vouchers or accounts are reported in a run
// that otherwise succeeds.
ImportResult import_vouchers(const TransferChoice& c) {
    ImportResult out;
    // The import removes and posts vouchers and moves balances over many
    // rows: it holds the company's maintenance lock for its whole run, as
    // the other such tools do.
    const core::MaintenanceLock lock("Import Transaction");
    if (!lock.held()) {
        out.error = lock.refusal();
        return out;
    }
    const std::string S = c.series;
    // The files, read before anything of the company is touched.
    std::vector<Row> fh, fp, fl;
    for (auto [name, rows] : {std::pair{kHeaderFile, &fh}, {kPartFile, &fp}, {kLedgerFile, &fl}}) {
        try {
            if (!read_file(file_in(c.folder, name), *rows)) {
                out.error = std::string("The transfer file ") + name + " is not in the folder " +
                            shown_folder(c.folder) + ": nothing was imported.";
                return out;
            }
        } catch (const std::exception& e) {
            out.error = std::string("The transfer file ") + name + " cannot be read: " + e.what();
            return out;
        }
    }
    sort_by(fh, {"VHVTSERIES", "VHNO"});
    // GPSEQNO comes last so that the pieces of one narration stand in sequence when they are
    // joined below.
    sort_by(fp, {"GPVTSERIES", "GPVHNO", "GPISNO", "GPSEQNO"});
    std::vector<Row> visible;
    for (Row& r : fl) {
        const int32_t d = day_of(r.get("GLDATE"));
        // Each line is judged by its own date, so a voucher with lines on both sides of the range
        // keeps just part of them and normally fails the balance test later. The row is moved out,
        // leaving fl unfit for further use.
        if (r.text("GLVTSERIES") == S && d >= c.from && d <= c.to) visible.push_back(std::move(r));
    }
    sort_by(visible, {"GLVTSERIES", "GLVHNO", "GLISNO"});
    // Narrations and lines by voucher, looked up once each.
    std::map<std::string, std::string> narrations;  // number + item -> text
    // A narration longer than one row is spread over several parts, joined here under number plus
    // item. The item of two blanks stands for the voucher as a whole.
    for (const Row& p : fp)
        if (p.text("GPVTSERIES") == S) narrations[p.text("GPVHNO") + p.text("GPISNO")] += p.text("GPPART");
    // Trimming waits until the pieces are joined, so blanks at the end of an inner piece still
    // separate its words from the next.
    auto narration_of = [&](const std::string& no, const std::string& item) {
        auto it = narrations.find(no + item);
        return it == narrations.end() ? std::string() : rt::rtrim(it->second);
    };
    // Filled after the sort, so the pointers stay good and each voucher's lines are in GLISNO
    // order.
    std::map<std::string, std::vector<const Row*>> by_voucher;
    for (const Row& r : visible) by_voucher[r.text("GLVHNO")].push_back(&r);
    auto lines_of = [&](const std::string& no) {
        auto it = by_voucher.find(no);
        return it == by_voucher.end() ? std::vector<const Row*>() : it->second;
    };

    // The balances it takes back are read from the accounts and written
    // over them: from the plan to the last voucher posted (or the run
    // undone) the balances' turn is held alone (accounts/ledgerpost.h), so
    // that no posting moves a balance between its read and its write.
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) {
        out.error = accounts::recount_refused("Import Transaction");
        return out;
    }
    // This local shares its name with a namespace. Before :: the language looks only for
    // namespaces, types and templates, so accounts::Rewrite further down still means the
    // namespace.
    auto accounts = tables::open_checked(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    auto schedules = tables::open_checked(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    auto ledger = tables::open_checked(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    auto headers = tables::open_checked(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    auto parts = tables::open_checked(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    auto close_all = [&] {
        for (auto* t : {&accounts, &schedules, &ledger, &headers, &parts}) tables::close_table(*t);
    };
    for (auto* t : {&accounts, &schedules, &ledger, &headers, &parts})
        if (!*t || !(*t)->used()) {
            out.error = "The accounts tables cannot be opened: nothing was imported.";
            close_all();
            return out;
        }
    say(c, "Please Wait... Importing Data from " + shown_folder(c.folder));
    // Tells whether the company has at least one ledger line of the voucher. The soft seek may
    // stop on a later voucher, hence the comparison; it needs the ledger in voucher order.
    auto held = [&](const std::string& no) {
        return ledger->seek(Value(S + no), true) &&
               txt(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) + txt(*ledger, names::GRLEDGER::Fld::GLVHNO()) ==
                   S + no;
    };

    // What the run does, voucher by voucher.
    std::vector<Planned> plan;
    // One header of the series in the file is enough to plan by headers; otherwise the lines
    // themselves name the vouchers.
    bool has_headers = false;
    for (const Row& h : fh) has_headers = has_headers || h.text("VHVTSERIES") == S;
    if (has_headers) {
        for (const Row& h : fh) {
            if (h.text("VHVTSERIES") != S) continue;
            Planned p;
            p.number = h.text("VHNO");
            p.lines = lines_of(p.number);
            if (!headers->seek(Value(S + p.number), false)) {
                // A new header brings its lines; lines of the voucher the
                // company holds already give way to them, never stand twice.
                p.header = &h;
                p.post = !p.lines.empty();
            } else if (!c.include && held(p.number)) {
                ++out.skipped;
                continue;
            } else {
                // The header pointer stays null, which keeps the company's own header row and
                // replaces only what hangs on it.
                p.post = true;
            }
            plan.push_back(std::move(p));
        }
    } else {
        for (size_t k = 0; k < visible.size();) {
            Planned p;
            p.number = visible[k].text("GLVHNO");
            // Equal numbers stand together after the sort. This loop takes at least one line each
            // time, so k has moved past the voucher even when it is then skipped.
            for (; k < visible.size() && visible[k].text("GLVHNO") == p.number; ++k) p.lines.push_back(&visible[k]);
            if (!c.include && held(p.number)) {
                ++out.skipped;
                continue;
            }
            p.post = true;
            plan.push_back(std::move(p));
        }
    }
    // A voucher whose lines do not balance would break the books.
    const double eps = tables::accounts::epsilon();
    std::vector<Planned> sound;
    for (Planned& p : plan) {
        // Lines of 500.00, -300.00 and -200.00 add up to 0 and pass. Sums of binary fractions can
        // miss 0 by a hair, hence the tolerance. A voucher without lines also sums to 0 and stays
        // in the plan.
        double sum = 0;
        for (const Row* r : p.lines) sum += tables::num(r->get("GLAMOUNT"));
        if (std::abs(sum) > eps) {
            out.unbalanced.push_back(rt::alltrim(S) + "-" + rt::alltrim(p.number));
            continue;
        }
        // Moving the plan entry does not disturb its pointers, as the rows they lead to stay where
        // they are.
        sound.push_back(std::move(p));
    }

    // The company's rows that go, the balances they carried, the rows added.
    accounts::Rewrite run;
    // Amounts are summed per account over the whole run, so an account used by several vouchers
    // gets a single change of balance.
    std::map<std::string, double> taken_back;  // account code -> amount taken off
    // Keeps each missing code once, while out.missing holds them in the order they are met.
    std::set<std::string> missing_set;
    try {
        for (Planned& p : sound) {
            const std::string key = S + p.number;
            if (p.post) {
                // The voucher narration stays as the company has it unless a
                // new header brings its own.
                auto h = rt::ref_cast<VHEADER>(headers);
                // Must be read now, while the company's narration parts still stand; apply()
                // removes them later.
                p.narration =
                    p.header ? narration_of(p.number, "  ") : rt::rtrim(h->GETNARRATION(Value(S), Value(p.number)));
                ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
                for (ledger->seek(Value(key), true);
                     !ledger->eof() &&
                     txt(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) + txt(*ledger, names::GRLEDGER::Fld::GLVHNO()) ==
                         key;
                     next_row(*ledger)) {
                    // The amount is noted from the same row that is then handed over for removal,
                    // so the balance gives up exactly what the removed lines carried.
                    taken_back[txt(*ledger, names::GRLEDGER::Fld::GLACISNO())] +=
                        tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT()));
                    run.remove(*ledger);
                }
                // All narrations of the voucher go, those of its items too, since posting supplies
                // the full set again.
                for (parts->seek(Value(key), true);
                     !parts->eof() &&
                     txt(*parts, names::GLPART::Fld::GPVTSERIES()) + txt(*parts, names::GLPART::Fld::GPVHNO()) == key;
                     next_row(*parts))
                    run.remove(*parts);
            } else if (p.header) {
                // A new header without lines replaces only the voucher-level narration. Parts with
                // the blank item come first in key order, so the walk can stop at the first other
                // item.
                for (parts->seek(Value(key + "  "), true);
                     !parts->eof() &&
                     txt(*parts, names::GLPART::Fld::GPVTSERIES()) + txt(*parts, names::GLPART::Fld::GPVHNO()) == key &&
                     txt(*parts, names::GLPART::Fld::GPISNO()) == "  ";
                     next_row(*parts))
                    run.remove(*parts);
            }
            for (const Row* r : p.lines) {
                // Padded to seven characters for the lookup and for the set: "AB" gains five
                // blanks, and the same code met twice is listed once.
                const std::string code = rt::padr(r->text("GLACISNO"), 7);
                if (!accounts->seek(Value(code), false) && missing_set.insert(code).second) out.missing.push_back(code);
            }
        }
    } catch (const Unreadable& u) {
        // Nothing is written before the plan is whole.
        out = ImportResult{};
        out.error = "The vouchers were not imported: " + u.text + ". The company is as it was.";
        close_all();
        return out;
    }
    // With a balance of -1000.00 and old lines of -250.00, the account is set to -750.00 before
    // the new lines are posted. An account that no longer exists is passed over.
    for (const auto& [code, amount] : taken_back)
        if (accounts->seek(Value(code), false))
            run.change(
                *accounts, names::ACCOUNT::Fld::ACCURBAL(),
                Value(tables::accounts::round2(tables::num(accounts->get(names::ACCOUNT::Fld::ACCURBAL())) - amount)));
    // Group 99 is looked for only when accounts are missing, since it serves to hold those.
    const bool need_group = !out.missing.empty() && !schedules->seek(Value(99), false);
    // The rows it appends, each known by its key: an undo leaves the rows
    // other stations append.
    for (const std::string& code : out.missing)
        run.appending(*accounts, {{names::ACCOUNT::Fld::ACISNO(), Value(code)}});
    if (need_group) run.appending(*schedules, {{names::SCHEDULE::Fld::SCISNO(), Value(99)}});
    for (const Planned& p : sound) {
        if (p.header)
            run.appending(*headers, {{names::VHEADER::Fld::VHVTSERIES(), Value(S)},
                                     {names::VHEADER::Fld::VHNO(), Value(p.number)}});
        // Parts are announced in both cases, because a header's narration and a posted voucher
        // each write them.
        if (p.header || p.post)
            run.appending(*parts, {{names::GLPART::Fld::GPVTSERIES(), Value(S)},
                                   {names::GLPART::Fld::GPVHNO(), Value(p.number)}});
    }
    // The same condition as in the posting loop below, so the vouchers announced are the ones that
    // get posted. A change to one test needs the other changed too.
    for (const Planned& p : sound)
        if (p.post && !p.lines.empty()) run.posting(S, p.number);

    // The undo comes before the tables are closed, as the run was built on these very tables. The
    // result is reset so that counts of work taken back are not reported.
    auto fail = [&](const std::string& text) {
        run.undo();
        out = ImportResult{};
        out.error = text;
        close_all();
        return out;
    };
    // The first writing to the company happens here; what precedes it only reads and collects.
    if (!run.apply(nullptr)) return fail("The vouchers could not be imported: the company is as it was.");
    // The group goes in before the accounts that refer to it.
    if (need_group) {
        if (!rt::ref_cast<SCHEDULE>(schedules)->APPENDRECORD(
                {Value(99), Value("To be updated"), Value("B"), Value(true), Value(false), Value(0), Value("B")}))
            return fail("The group 99 could not be added: nothing was imported.");
        schedules->COMMITANDUNLOCK();
    }
    for (const std::string& code : out.missing) {
        if (!accounts->APPEND(Value()))
            return fail("The account " + rt::alltrim(code) + " could not be added: nothing was imported.");
        accounts->put(names::ACCOUNT::Fld::ACISNO(), Value(code));
        // The name starts with byte 255, which in plain byte order puts it after names that begin
        // with a lower byte.
        accounts->put(names::ACCOUNT::Fld::ACNAME(), Value(std::string(1, static_cast<char>(255)) + "To be updated"));
        accounts->put(names::ACCOUNT::Fld::ACSCISNO(), Value(99));
        accounts->put(names::ACCOUNT::Fld::ACCURBAL(), Value(0.0));
        accounts->COMMITANDUNLOCK();
        say(c, code + " not found in A/c Master File");
    }
    long posted = 0;
    {
        // The inner block ends the session before the run is committed.
        accounts::LedgerSession session;
        for (const Planned& p : sound) {
            if (p.header) {
                if (!headers->APPEND(Value()))
                    return fail("A voucher header could not be added: nothing was imported.");
                // The loop follows the company's own header structure and takes the values by
                // name. A field the file lacks is nil and is left as the append made it.
                for (const Value& f : headers->fielddesc()) {
                    const rt::Symbol name = f.array_value().get(1).symbol_value();
                    const Value& v = p.header->get(name.name());
                    if (!v.is_nil()) headers->put(name, v);
                }
                headers->COMMITANDUNLOCK();
                ++out.headers;
                // A voucher that is posted carries this narration in v.narration instead.
                if (!p.post)
                    rt::ref_cast<VHEADER>(headers)->PUTNARRATION(Value(S), Value(p.number),
                                                                 Value(narration_of(p.number, "  ")));
            }
            if (!p.post || p.lines.empty()) continue;
            accounts::PostVoucher v;
            v.series = S;
            v.number = p.number;
            // There is at least one line here, so front() is valid. The writer takes one date per
            // voucher, which is why the lines' own dates are put back afterwards.
            v.date = p.lines.front()->get("GLDATE");
            v.narration = p.narration;
            // The lines keep the item numbers of the file; the narration lookup and the seek after
            // posting both depend on them.
            v.serials_given = true;
            std::vector<accounts::KeptLine> kept;
            for (const Row* r : p.lines) {
                const std::string serial = r->text("GLISNO");
                v.lines.push_back({serial, rt::padr(r->text("GLACISNO"), 7), tables::num(r->get("GLAMOUNT")),
                                   narration_of(p.number, serial), r->text("GLREFVNO"), r->get("GLDUEDATE"), true});
                // Carries along what belongs to the line's history: link amounts, exported flag
                // and due date, under the same item number as the line just added.
                kept.push_back({serial, rt::padr(r->text("GLACISNO"), 7), tables::num(r->get("GLLINK")),
                                tables::num(r->get("GLLINKED")), r->text("GLEXPORTED"), r->get("GLDUEDATE")});
            }
            if (!session.post_restoring(v, kept))
                return fail("The voucher " + rt::alltrim(S) + "-" + rt::alltrim(p.number) +
                            " could not be posted: nothing was imported.");
            // What the writer does not carry: each line's own date and flag.
            GRLEDGER& l = session.ledger();
            l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
            for (const Row* r : p.lines)
                if (l.seek(Value(S + p.number + r->text("GLISNO")), false) && l.RECLOCK(Value())) {
                    // If the first line is dated 1 April and the second 3 April, the voucher is
                    // posted under 1 April and the second line is set back to 3 April here.
                    l.put(names::GRLEDGER::Fld::GLDATE(), r->get("GLDATE"));
                    // Put only when the file has a value, so a file without this field leaves the
                    // posted one alone.
                    if (!r->get("GLPRTOLD").is_nil()) l.put(names::GRLEDGER::Fld::GLPRTOLD(), r->get("GLPRTOLD"));
                    l.COMMITANDUNLOCK();
                }
            ++out.vouchers;
            out.lines += static_cast<long>(p.lines.size());
            // Called once the voucher is complete, with a running count that starts at 1.
            if (post_hook()) post_hook()(++posted);
        }
    }
    // Comes after the last point where fail() may be called, since until then the whole run must
    // remain open to being undone.
    run.commit();
    close_all();
    if (!out.missing.empty())
        say(c, rt::transform(Value(static_cast<double>(out.missing.size())), "99999") +
                   " a/c codes not found in master file.");
    say(c, "Completed...");
    return out;
}

}  // namespace accounts::transfer
