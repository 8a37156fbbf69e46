/*
 * Copies masters, opening balances, outstanding bills, VAT entries, bank lines and post-dated
 * cheques from another company's folder into the current company's tables. run_import turns the
 * request's kind into a question and a call; carry_outstanding asks its own questions and stands
 * apart from that dispatch. A typical import takes the maintenance lock, opens its tables through
 * OpenTables and hands a walk to logged(), which holds the balances' turn and lends the walk a
 * Writer. The Writer puts its rows through one undo log, so a refused row or an unreadable table
 * takes back that whole logged() run. Bills brought from last year get a voucher number that
 * starts with a blank, and later runs recognise them by it.
 */
#include "accounts/transfer/importdata.h"

#include <functional>

#include "accounts/bank/balvalid.h"
#include "accounts/bank/undolog.h"
#include "accounts/ledgerpost.h"
#include "accounts/names.msg.h"
#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/silentrepairs.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/card.names.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;

namespace accounts::transfer {
// Writer::done calls this hook with the running number of rows its operation has finished. An
// empty function is allowed and is simply not called.
std::function<void(long)>& import_row_hook();
}

namespace importdata_cpp {

// A move of a walk that cannot be made (a table of either company cut
// short, its index naming rows the file no longer holds) ends the
// operation naming the table, instead of leaving the walk on one row.
using Unreadable = core::UnfitIndex;
using core::first_row;
using core::next_row;
// The text promises that nothing was changed, so this is called only after a roll back or, in
// import_opening_balances, before the first write.
void unreadable_said(const Unreadable& u) {
    core::ui().error_box(GOMAINWINDOW, u.text + ": the import was undone, nothing was changed.");
}

const std::string kWait = "P l e a s e   W a i t . . . ";

std::string im_text(DBFSERVER& t, const rt::Symbol& f) { return tables::field_text(t, f); }
double im_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
// A value that is no date counts as day 0. Callers either test for 0 themselves, as GETGLISNO and
// import_bank_lines do, or let it fall on the early side of a closing day.
int32_t im_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
bool im_blank(const std::string& s) { return rt::alltrim(s).empty(); }

// The item number a bill brought from last year is kept under: a blank one
// is taken as the two characters of code 127 first, then renumbered as
// every imported line is. The pending bills and the post-dated cheques
// both key their bills so, and a bill that both bring is one line.
std::string imported_item(const Value& date, std::string item) {
    // Code 127 lies just below the 128 from which GETGLISNO starts to renumber, so a blank item
    // comes out as the two 127 characters whatever the date. The third repair pass of
    // import_pending_bills writes the same pair.
    if (im_blank(item)) item = std::string(2, static_cast<char>(127));
    return GETGLISNO(date, Value(item));
}

std::string with_backslash(std::string f) {
    // An empty folder stays empty, because a lone backslash would name the root of a drive. A
    // folder that already ends in either kind of slash is left alone.
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

// The tables of one operation, closed when it ends.
struct OpenTables {
    // Holds what make_table returned, failed opens included, which is why the destructor tests
    // each entry. The imports declare this object after the maintenance lock and before calling
    // logged(): the tables are therefore still open when the log commits or rolls back, and are
    // closed before the lock is let go.
    std::vector<rt::Ref<DBFSERVER>> all;
    bool missing = false;
    // A failed open gives a null pointer and sets missing, which stays set. An import can so open
    // its whole list of tables and test missing once, but it must do that before it uses any of
    // the pointers.
    DBFSERVER* keep(rt::Ref<DBFSERVER> t) {
        all.push_back(t);
        if (!t || !t->used()) {
            missing = true;
            return nullptr;
        }
        return t.get();
    }
    // A table of the current company, shared.
    DBFSERVER* current(const rt::Symbol& cls, const core::Order& order) {
        return keep(core::make_table(cls, {.order = order}));
    }
    // A table of the current company held for this station alone.
    DBFSERVER* exclusive(const rt::Symbol& cls, const core::Order& order) {
        return keep(core::make_table(cls, {.shared = false, .order = order}));
    }
    // A table of the source company: shared and read-only, in its folder,
    // so that stations working in that company go on undisturbed.
    DBFSERVER* source(const Value& folder, const rt::Symbol& cls, const core::Order& order) {
        return keep(core::make_table(
            cls,
            {.shared = true, .readonly = true, .order = order, .folder = with_backslash(rt::string_or_empty(folder))}));
    }
    ~OpenTables() {
        for (auto& t : all)
            if (t && t->used()) t->CLOSE();
    }
};

// A row that could not be written: the whole operation is undone.
struct Refused {
    // The class name of the table, which logged() puts into its message after the roll back.
    std::string table;
};

// The writes of one operation, each logged before it is made.
class Writer {
public:
    bool ok() const { return log_.ok(); }
    // The log's word when it is not ok() (core::UndoLog::refused).
    std::string refused(const std::string& not_done) const { return log_.refused(not_done); }
    void append(DBFSERVER& t) {
        // Throwing here leaves the whole walk at once, so the callers need no test of their own
        // after an append. They go straight on to put() without a lock call; done() then commits
        // the new row and unlocks it.
        if (!log_.append(t)) throw Refused{t.class_name().name()};
    }
    void lock(DBFSERVER& t) {
        // A row that already exists must pass through here before put() or remove() touches it. A
        // lock that is not granted ends the operation just as a failed append does.
        if (!t.RECLOCK(Value())) throw Refused{t.class_name().name()};
    }
    void put(DBFSERVER& t, const rt::Symbol& field, const Value& v) { log_.put(t, field, v); }
    void remove(DBFSERVER& t) { log_.remove(t); }
    // The row is written: committed and unlocked.
    void done(DBFSERVER& t) {
        t.COMMITANDUNLOCK();
        // Counts finished rows of every table and kind, removals and changes included, not only
        // new ones. A day book brought with three columns counts 4. The hook runs after the row is
        // committed and unlocked, so it sees the row as other stations do.
        ++rows_;
        if (auto& hook = accounts::transfer::import_row_hook()) hook(rows_);
    }
    void commit() { log_.commit(); }
    void roll_back() { log_.roll_back(); }

private:
    // One log per Writer, and logged() makes one Writer per call. An import that calls logged()
    // twice therefore has two separate units: taking back the second leaves the first in place.
    accounts::bank::UndoLog log_;
    long rows_ = 0;
};

// A field named by a value: its symbol, or its name as text when that is a
// plain name (a layout row or a caller may give either); the null symbol for
// any other text.
rt::Symbol field_named(const Value& name) {
    if (name.is_symbol()) return name.symbol_value();
    const std::string text = rt::string_or_empty(name);
    return rt::is_plain_name(text) ? rt::Symbol(text) : rt::Symbol();
}

// Copies the fields from the source row into the current row (appended and
// locked by the caller).
void copy_fields(Writer& w, DBFSERVER& to, DBFSERVER& from, std::initializer_list<rt::Symbol> fields) {
    // Unlike copy_row, this does not ask whether the source has the field. List here only fields
    // that both companies' layouts hold; one that an older layout may lack needs its own test, as
    // VTTALLYID gets in import_voucher_types.
    for (const rt::Symbol& f : fields) w.put(to, f, from.get(f));
}

// Appends a copy of the source row with every field of the current layout
// the source has.
void copy_row(Writer& w, DBFSERVER& to, DBFSERVER& from) {
    w.append(to);
    // The current table's layout leads the copy. A field known only to the source is dropped, and
    // a field the source lacks keeps what the append gave it, so companies with different layouts
    // can still be copied.
    for (const Value& row : to.FIELDCOPYARRAY()) {
        const Value name = row.array_value().get(1);
        const rt::Symbol f = field_named(name);
        if (f && from.ISFIELDEXIST(Value(f))) w.put(to, f, from.get(f));
    }
}

// Whether the current row holds other values than the source row in any
// of the fields (texts compared without trailing blanks).
bool differs(DBFSERVER& a, DBFSERVER& b, std::initializer_list<rt::Symbol> fields) {
    // The kind of comparison follows from either side, so a text against an empty value is still
    // compared as text. "CASH" and "CASH  " are equal, while "Cash" and "CASH" differ. Values that
    // are neither text, number nor logical on both sides, such as dates, are passed over and do
    // not count as a difference.
    for (const rt::Symbol& f : fields) {
        const Value x = a.get(f), y = b.get(f);
        if (x.is_string() || y.is_string()) {
            if (rt::rtrim(rt::string_or_empty(x)) != rt::rtrim(rt::string_or_empty(y))) return true;
        } else if (x.is_number() || y.is_number()) {
            if (tables::num(x) != tables::num(y)) return true;
        } else if (x.is_logical() || y.is_logical()) {
            if (rt::is_true(x) != rt::is_true(y)) return true;
        }
    }
    return false;
}

// Appends the narration of a line under its key, in pieces of 40.
void put_narration(Writer& w, DBFSERVER& parts, const Value& series, const Value& number, const Value& item,
                   std::string text) {
    // Trailing blanks go first, so a blank narration writes no row at all. A text of 95 characters
    // becomes pieces "001" and "002" of 40 characters and "003" of 15. The zeros keep the pieces
    // in order when the sequence is compared as text.
    text = rt::rtrim(text);
    for (int piece = 1; !text.empty(); ++piece) {
        w.append(parts);
        w.put(parts, names::GLPART::Fld::GPVTSERIES(), series);
        w.put(parts, names::GLPART::Fld::GPVHNO(), number);
        w.put(parts, names::GLPART::Fld::GPISNO(), item);
        w.put(parts, names::GLPART::Fld::GPSEQNO(), Value(rt::padl(std::to_string(piece), 3, '0')));
        w.put(parts, names::GLPART::Fld::GPPART(), Value(text.substr(0, 40)));
        w.done(parts);
        // The cut is limited to what is left. Once the last short piece has been written the text
        // is empty, and that ends the loop.
        text.erase(0, std::min<size_t>(40, text.size()));
    }
}

// The narration stored under a key of a GLPART table.
std::string narration_of(DBFSERVER& parts, const std::string& key) {
    std::string out;
    // The soft seek stops on the first row at or after the key. When the key has no rows, the walk
    // lands on a later key, the comparison breaks out at once and the result is empty. The table
    // must be in order GP_SR, as the callers open it.
    for (parts.seek(Value(key), true); !parts.eof(); next_row(parts)) {
        const std::string k = im_text(parts, names::GLPART::Fld::GPVTSERIES()) +
                              im_text(parts, names::GLPART::Fld::GPVHNO()) +
                              im_text(parts, names::GLPART::Fld::GPISNO());
        if (k != key) break;
        // Each piece is filled up to 40 again before it is joined. A piece whose 40th character
        // was the blank between two words would otherwise run into the next word if its trailing
        // blanks were lost.
        out += rt::padr(im_text(parts, names::GLPART::Fld::GPPART()), 40);
    }
    return rt::rtrim(out);
}

Value setting(const rt::Symbol& name) { return util::setting_of(GOGLOBALCONST, name, Value()); }
// Without a current company this is an empty value, which im_day turns into day 0.
// carry_outstanding tests for that 0 before it takes the day before the start.
Value company(const rt::Symbol& name) { return GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, name) : Value(); }

}  // namespace importdata_cpp

using namespace importdata_cpp;

namespace accounts::transfer {

std::function<void(long)>& import_row_hook() {
    // One hook for the whole process, made at the first call and empty until someone assigns it
    // through the returned reference.
    static std::function<void(long)> hook;
    return hook;
}

// Looks a company up in the COMPANY table of the program's own folder and returns its data folder.
// A code that is not found, or a table that does not open, gives an empty string and leaves
// found_code as the caller had it.
std::string company_folder(const std::string& code, std::string* found_code) {
    Value app = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID(), Value());
    std::string program;
    if (core::has_executable_dir(app)) program = core::executable_dir(app);
    std::string kept = rt::settings().default_dir;
    // The default folder is a setting of the whole process, and what opens next depends on it.
    // Restoring it in a destructor puts it back on each way out, an exception from the table
    // included.
    struct Restore {
        std::string folder;
        ~Restore() { rt::settings().default_dir = folder; }
    } restore{kept};
    // Must come before the COMPANY object is made, since that object opens its table through the
    // default folder.
    rt::settings().default_dir = with_backslash(program);
    rt::Ref<rt::Object> made = rt::try_create(names::admin::cls::COMPANY());
    core::TableOf<COMPANY>* table = dynamic_cast<DBFSERVER*>(made.get());
    std::string folder;
    if (table && table->used()) {
        table->lib_setorder(names::COMPANY::Tag::CO_SR());
        if (table->seek(Value(rt::alltrim(code)), false)) {
            const std::string dir = rt::alltrim(im_text(*table, names::COMPANY::Fld::CODIR()));
            folder = app.is_object() ? core::add_exec_path(app, dir) : dir;
            // Hands back the code as the table holds it, not trimmed, while the search above used
            // the trimmed one.
            if (found_code) *found_code = im_text(*table, names::COMPANY::Fld::COISNO());
        }
        table->CLOSE();
    }
    return folder;
}

}  // namespace accounts::transfer

// ---- Renumbering of imported lines -------------------------------------------------------------

std::string NEWVHNOTOIMPORT(const Value& number) { return " " + rt::right(rt::string_or_empty(number), 5); }

// Gives an item number with a first character of 128 or more a lower one that depends on the book
// year, and keeps its last character. First code 128 dated 10 May 2023 gives 128 - 100 - 3 = 25;
// dated 10 March 2023 it belongs to the year begun in 2022 and gives 26; without a date it gives
// 28. An empty item, or one starting below 128, comes back unchanged.
std::string GETGLISNO(const Value& date, const Value& item) {
    std::string s = rt::string_or_empty(item);
    if (s.empty() || static_cast<unsigned char>(s[0]) < 128) return s;
    int year_digit = 0;
    if (const int32_t d = im_day(date)) {
        const rt::Ymd ymd = rt::day_to_ymd(d);
        // The book year begins on 1 April, so January to March count with the year before. Only
        // the last digit of that year is used.
        year_digit = (ymd.month >= 4 ? ymd.year : ymd.year - 1) % 10;
    }
    const int code = static_cast<unsigned char>(s[0]) - 100 - year_digit;
    return std::string(1, static_cast<char>(code)) + s.substr(s.size() - 1);
}

// ---- Progress and the end of an operation ------------------------------------------------------

namespace importdata_cpp {

using accounts::transfer::ImportRequest;

void say(ImportRequest& r, const std::string& text) {
    // The request's own status callback is optional, while the application's status line is set in
    // either case. An empty text clears both.
    if (r.status) r.status(text);
    core::ui().status_text(text);
}

void report_clashes(ImportRequest& r) {
    if (r.clashes.empty()) return;
    std::string text = "These codes are present in both companies with other contents and were not imported:";
    size_t shown = 0;
    for (const std::string& c : r.clashes) {
        // The count goes up before the test, so 20 codes are listed in full and the 21st brings
        // the closing line instead. With 25 clashes the box shows 20 codes and "... and 5 more".
        if (++shown > 20) {
            text += "\r\n... and " + std::to_string(r.clashes.size() - 20) + " more";
            break;
        }
        text += "\r\n" + c;
    }
    core::ui().info_box(GOMAINWINDOW, "Information", text);
}

// The end of an import: "Completed..." and the codes left out when it was
// written; an import undone or refused (which said why) leaves the line
// empty.
void completed(ImportRequest& r, bool done) {
    say(r, done ? "Completed..." : "");
    if (done) report_clashes(r);
    // Comes last, so the box with the clashes is answered while the dialog is still there, and
    // nothing here uses the request after its dialog has been told to close.
    if (r.close) r.close();
}

}  // namespace importdata_cpp

namespace accounts::transfer {

// Asks for confirmation and starts the import of the request's kind. FALSE means the user said no,
// or that the import of accounts or schedules returned FALSE. For the kinds in the table the
// result of the import itself is not passed on, so TRUE says only that it was started. A kind
// found nowhere also gives TRUE, without any question.
bool run_import(ImportRequest& r) {
    struct Kind {
        const char* code;
        const char* title;
        const char* line;
    };
    // The codes are the values of ImportRequest::kind. A new kind needs a row here for its
    // question and a matching call in the chain below, since a row alone would ask and then do
    // nothing.
    static const Kind kinds[] = {
        {"V", "Import Voucher Types", "All voucher types will be added from source Co. except duplicate ones."},
        {"B", "Import Day Books", "All book types will be added from source Co. except duplicate ones."},
        {"N", "Import Narrations", "Narration will be added from source Co. except duplicate ones."},
        {"D", "Import Addresses", "All Addresses will be added from source Co. except duplicate ones."},
        {"E", "Import Area", "All Areas will be added from source Co. except duplicate ones."},
        {"T", "Import Station", "All Stations will be added from source Co. except duplicate ones."},
        {"R", "Import Region", "All Regions will be added from source Co. except duplicate ones."},
        {"L", "Import Locality", "All Localities will be added from source Co. except duplicate ones."},
        {"O", "Import Opening Balances", "All opening balances will be replaced by source Co.'s current balances"},
        {"I", "Import INPUT VAT CREDIT", "All Data will be added from source Co."},
        {"K", "Import Bank Reconcilation", "All Data will be added from source Co."},
        {"P", "Import Op.Bal.(Pending Bills)",
         "Due Bills will be added from source co. for Accounts with Current Cr.Days>0"},
        {"C", "Import ", "All Pending PDC will be added from source Co. except duplicate ones."},
        {"X", "Check Opening Balance Diffreces", "All Data will be added from source Co."},
    };
    // A copy of its own: the comparisons below go on after an import has run and perhaps closed
    // the dialog through the request.
    const std::string kind = r.kind;
    // Accounts and schedules skip the question box and pass their own result on.
    if (kind == "A") return import_accounts(r);
    if (kind == "S") return import_schedules(r);
    for (const Kind& k : kinds) {
        if (kind != k.code) continue;
        std::string title = k.title;
        if (kind == "C") title += r.cheques_title;
        const std::string second =
            kind == "P" ? "Do you want to Continue" : "This is irreversible operation.Do you want to Continue?";
        // A refusal leaves here before a lock is taken or a table is opened.
        if (!core::ui().yes_no_box(Value(), title, std::string(k.line) + "\r\n" + second, false)) return false;
        if (kind == "V") import_voucher_types(r);
        if (kind == "N") import_narrations(r);
        if (kind == "B") import_day_books(r);
        if (kind == "I") import_vat_credit(r);
        if (kind == "K") import_bank_lines(r);
        // Addresses are matched by the account's number. The four lists after them are matched by
        // name, which import_named_rows recognises from the order it is given.
        if (kind == "D")
            import_named_rows(r, Value(names::tables_accounts::cls::ACADDRES()), names::ACADDRES::Tag::ACADD_SR(),
                              Value(names::ACADDRES::Fld::ACISNO()));
        if (kind == "E")
            import_named_rows(r, Value(names::tables_accounts::cls::AREA()), names::AREA::Tag::AR_nm(),
                              Value(names::AREA::Fld::ARNAME()));
        if (kind == "T")
            import_named_rows(r, Value(names::tables_accounts::cls::STATION()), names::STATION::Tag::Sn_nm(),
                              Value(names::STATION::Fld::SNNAME()));
        if (kind == "R")
            import_named_rows(r, Value(names::tables_accounts::cls::REGION()), names::REGION::Tag::Rg_nm(),
                              Value(names::REGION::Fld::RGNAME()));
        if (kind == "L")
            import_named_rows(r, Value(names::tables_accounts::cls::LOCALITY()), names::LOCALITY::Tag::LOC_NM(),
                              Value(names::LOCALITY::Fld::LOCNAME()));
        if (kind == "O") import_opening_balances(r);
        if (kind == "P") import_pending_bills(r);
        if (kind == "C") import_cheques(r);
        if (kind == "X") check_opening_differences(r);
        return true;
    }
    return true;
}

}  // namespace accounts::transfer

namespace importdata_cpp {

// Runs the writes of one operation through one undo log: all of them stay,
// or none when a row could not be written.
bool logged(const std::function<void(Writer&)>& writes) {
    // Balances, lines and links are written in the balances' turn, as
    // every writer of them writes (accounts/ledgerpost.h): never beside a
    // recount, and only once a rewrite whose writer died is undone. Taken
    // before the log; let go before the validation some imports run after.
    const accounts::BalanceTurn turn(accounts::BalanceTurn::Kind::Writer);
    // The turn is tested before the Writer exists, so a refusal leaves no log behind. Being
    // declared first, the turn also outlives the Writer, and the log is finished with before
    // another writer of balances can start.
    if (!turn.held()) {
        core::ui().error_box(GOMAINWINDOW, accounts::balances_recounted("nothing was imported"));
        return false;
    }
    Writer w;
    if (!w.ok()) {
        core::ui().error_box(GOMAINWINDOW, w.refused("nothing was imported"));
        return false;
    }
    try {
        writes(w);
        // Inside the try on purpose: a refusal raised by the commit itself is rolled back like one
        // raised by a row.
        w.commit();
    } catch (const Unreadable& u) {
        // In each of the three handlers the roll back comes before the message, so the words "was
        // undone" are already true when the user reads them. Exceptions of other types are not
        // handled here and go on to the caller.
        w.roll_back();
        unreadable_said(u);
        return false;
    } catch (const Refused& r) {
        w.roll_back();
        core::ui().error_box(
            GOMAINWINDOW, "A row of " + r.table + " could not be written: the import was undone, nothing was changed.");
        return false;
    } catch (const core::LogRefused&) {
        w.roll_back();
        core::ui().error_box(GOMAINWINDOW, core::refusal_text("the import was undone"));
        return false;
    }
    return true;
}

// The tool a list's import names in the maintenance lock.
std::string named_rows_task(const std::string& kind) {
    // These names equal the titles run_import shows for the same kinds, so the lock and the
    // question box speak of the same operation.
    if (kind == "D") return "Import Addresses";
    if (kind == "E") return "Import Area";
    if (kind == "T") return "Import Station";
    if (kind == "R") return "Import Region";
    if (kind == "L") return "Import Locality";
    return "Import Data";
}

void tables_missing() {
    // Called before logged(), so at this point no row has been written.
    core::ui().error_box(GOMAINWINDOW,
                         "The tables of the source or the current company could not be opened: nothing was imported.");
}

}  // namespace importdata_cpp

namespace accounts::transfer {

// ---- Masters ------------------------------------------------------------------------------------

bool import_accounts(ImportRequest& r) {
    // The request may be used for more than one import, so clashes of an earlier run must not turn
    // up in this one's report.
    r.clashes.clear();
    const core::MaintenanceLock lock("Import Accounts");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* sc = t.current(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    // Tested before the first use of src, cur or sc, any of which may be null. After the box the
    // import returns TRUE without calling completed(), so the status line and the dialog stay as
    // they are.
    if (t.missing) {
        tables_missing();
        return true;
    }
    // Schedule 0 stands for no restriction. With 12, only accounts whose own ACSCISNO is 12 are
    // looked at.
    const long schedule = static_cast<long>(tables::num(r.schedule));
    const bool done = logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            if (schedule != 0 && static_cast<long>(im_num(*src, names::ACCOUNT::Fld::ACSCISNO())) != schedule) continue;
            // A code already present is never overwritten. The seek leaves cur on that row, which
            // differs() then compares: another name or schedule puts the code on the list of
            // clashes, and an equal one is passed over in silence.
            if (cur->seek(src->get(names::ACCOUNT::Fld::ACISNO()), false)) {
                if (differs(*cur, *src, {names::ACCOUNT::Fld::ACNAME(), names::ACCOUNT::Fld::ACSCISNO()}))
                    r.clashes.push_back(rt::rtrim(im_text(*src, names::ACCOUNT::Fld::ACISNO())) + " " +
                                        rt::rtrim(im_text(*src, names::ACCOUNT::Fld::ACNAME())));
                continue;
            }
            // An account whose schedule is not in the current company is passed over without a
            // word in the clash list. Schedules therefore have to be imported before the accounts
            // that hang on them.
            if (!sc->seek(src->get(names::ACCOUNT::Fld::ACSCISNO()), false)) continue;
            say(r, kWait + " Importing " + im_text(*src, names::ACCOUNT::Fld::ACNAME()));
            w.append(*cur);
            // The balances are left out of the list, because the source's figures belong to its
            // own year. import_opening_balances is the import that carries them over.
            copy_fields(
                w, *cur, *src,
                {names::ACCOUNT::Fld::ACISNO(), names::ACCOUNT::Fld::ACNAME(), names::ACCOUNT::Fld::ACPNAME(),
                 names::ACCOUNT::Fld::ACSTATION(), names::ACCOUNT::Fld::ACCREDITDY(), names::ACCOUNT::Fld::ACSCISNO()});
            w.done(*cur);
        }
    });
    completed(r, done);
    return true;
}

bool import_schedules(ImportRequest& r) {
    r.clashes.clear();
    const core::MaintenanceLock lock("Import Schedules");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    if (t.missing) {
        tables_missing();
        return true;
    }
    const long master = static_cast<long>(tables::num(r.schedule));
    const bool done = logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            const long parent = static_cast<long>(im_num(*src, names::SCHEDULE::Fld::SCMISNO()));
            // The filter looks at the parent only. With master 12, the rows directly under 12 are
            // taken; schedule 12 itself and the rows further down are not.
            if (master != 0 && parent != master) continue;
            if (cur->seek(src->get(names::SCHEDULE::Fld::SCISNO()), false)) {
                if (differs(*cur, *src,
                            {names::SCHEDULE::Fld::SCNAME(), names::SCHEDULE::Fld::SCCODE(),
                             names::SCHEDULE::Fld::SCMISNO()}))
                    r.clashes.push_back(rt::alltrim(rt::str(src->get(names::SCHEDULE::Fld::SCISNO()))) + " " +
                                        rt::rtrim(im_text(*src, names::SCHEDULE::Fld::SCNAME())));
                continue;
            }
            // A schedule without a parent, SCMISNO 0, needs no check. A parent brought earlier in
            // this same walk counts as present, since its row is already written. The seek moves
            // cur away from where it stood, which does no harm because the append that follows
            // starts a new row.
            if (parent != 0 && !cur->seek(src->get(names::SCHEDULE::Fld::SCMISNO()), false)) continue;
            say(r, kWait + " Importing " + im_text(*src, names::SCHEDULE::Fld::SCNAME()));
            w.append(*cur);
            copy_fields(
                w, *cur, *src,
                {names::SCHEDULE::Fld::SCISNO(), names::SCHEDULE::Fld::SCNAME(), names::SCHEDULE::Fld::SCCODE(),
                 names::SCHEDULE::Fld::SCGLFLAG(), names::SCHEDULE::Fld::SCSDFLAG(), names::SCHEDULE::Fld::SCMISNO()});
            w.done(*cur);
        }
    });
    completed(r, done);
    return true;
}

bool import_voucher_types(ImportRequest& r) {
    r.clashes.clear();
    const core::MaintenanceLock lock("Import Voucher Types");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    DBFSERVER* ac = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    if (t.missing) {
        tables_missing();
        return true;
    }
    // The source's layout may lack this field or hold it as something other than text. That is
    // settled once before the walk, and the field is copied apart from the others because
    // copy_fields would read it without asking.
    const bool tally = src->ISFIELDEXIST(Value(names::VNTYPE::Fld::VTTALLYID())) &&
                       src->get(names::VNTYPE::Fld::VTTALLYID()).is_string();
    const bool done = logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            if (cur->seek(src->get(names::VNTYPE::Fld::VTSERIES()), false)) {
                if (differs(*cur, *src, {names::VNTYPE::Fld::VTNAME(), names::VNTYPE::Fld::VTACISNO()}))
                    r.clashes.push_back(im_text(*src, names::VNTYPE::Fld::VTSERIES()) + " " +
                                        rt::rtrim(im_text(*src, names::VNTYPE::Fld::VTNAME())));
                continue;
            }
            // A type without a fixed account is always acceptable here. One that names an account
            // is brought only if that account exists in the current company, as it would otherwise
            // refer to nothing.
            if (!im_blank(im_text(*src, names::VNTYPE::Fld::VTACISNO())) &&
                !ac->seek(src->get(names::VNTYPE::Fld::VTACISNO()), false))
                continue;
            say(r, kWait + " Importing " + im_text(*src, names::VNTYPE::Fld::VTNAME()));
            w.append(*cur);
            // Both standard narrations are carried, each into its own field.
            copy_fields(
                w, *cur, *src,
                {names::VNTYPE::Fld::VTSERIES(), names::VNTYPE::Fld::VTNAME(), names::VNTYPE::Fld::VTSTDPART(),
                 names::VNTYPE::Fld::VTSTDEPART(), names::VNTYPE::Fld::VTACISNO(), names::VNTYPE::Fld::VTACDRCRFL(),
                 names::VNTYPE::Fld::VTACEDITFL(), names::VNTYPE::Fld::VTPARTCONT(), names::VNTYPE::Fld::VTPRNPART(),
                 names::VNTYPE::Fld::VTPRNEPART(), names::VNTYPE::Fld::VTCREDITDY(), names::VNTYPE::Fld::VTWBLOCK()});
            if (tally) w.put(*cur, names::VNTYPE::Fld::VTTALLYID(), src->get(names::VNTYPE::Fld::VTTALLYID()));
            w.done(*cur);
        }
    });
    completed(r, done);
    return true;
}

bool import_narrations(ImportRequest& r) {
    const core::MaintenanceLock lock("Import Narrations");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::STDPART(), names::STDPART::Tag::SP_VAP());
    DBFSERVER* vt = t.current(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    DBFSERVER* ac = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::STDPART(), names::STDPART::Tag::SP_VAP());
    if (t.missing) {
        tables_missing();
        return true;
    }
    const bool done = logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            if (cur->seek(src->get(names::STDPART::Fld::SPPART()), false)) continue;
            // A blank account or series means the narration is tied to none, and it passes. A
            // filled one must exist in the current company; if either is missing, the narration is
            // left out.
            if (!im_blank(im_text(*src, names::STDPART::Fld::SPACISNO())) &&
                !ac->seek(src->get(names::STDPART::Fld::SPACISNO()), false))
                continue;
            if (!im_blank(im_text(*src, names::STDPART::Fld::SPVTSERIES())) &&
                !vt->seek(src->get(names::STDPART::Fld::SPVTSERIES()), false))
                continue;
            say(r, kWait + " Importing " + im_text(*src, names::STDPART::Fld::SPPART()));
            w.append(*cur);
            copy_fields(
                w, *cur, *src,
                {names::STDPART::Fld::SPVTSERIES(), names::STDPART::Fld::SPACISNO(), names::STDPART::Fld::SPPART()});
            w.done(*cur);
        }
    });
    completed(r, done);
    return true;
}

// Copies the rows of a plain list whose key the current company does not hold yet, with all the
// fields both layouts share. The caller chooses the table, the order to search by and the field
// that supplies the key, which must fit that order.
bool import_named_rows(ImportRequest& r, const Value& cls, const core::Order& tag, const Value& key_field) {
    say(r, kWait);
    // The table comes by message, as its symbol or its name: a name that is
    // no plain name is no table's, and is never made a symbol.
    const std::string name = cls.is_symbol() ? cls.symbol_value().name() : rt::string_or_empty(cls);
    if (!rt::is_plain_name(name)) {
        tables_missing();
        return true;
    }
    const rt::Symbol table = cls.is_symbol() ? cls.symbol_value() : rt::Symbol(name);
    const std::string order_text = rt::string_or_empty(tag.value());
    const Value order(order_text);
    const rt::Symbol key = field_named(key_field);
    const core::MaintenanceLock lock(named_rows_task(r.kind));
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, table, order);
    DBFSERVER* cur = t.current(table, order);
    if (t.missing) {
        tables_missing();
        return true;
    }
    // The order tells the kind of key. The addresses' order takes the field's value as it stands;
    // for the others the name is searched in upper case, so "Delhi" in the source is sought as
    // "DELHI" and counts as present however its letters were typed.
    const bool by_name = order_text != rt::string_or_empty(names::ACADDRES::Tag::ACADD_SR());
    logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            const Value v = src->get(key);
            const Value sought = by_name ? Value(rt::upper(rt::string_or_empty(v))) : v;
            // Rows appended earlier in this walk are found as well. Two source rows with the same
            // key therefore bring only the first.
            if (cur->seek(sought, false)) continue;
            copy_row(w, *cur, *src);
            w.done(*cur);
        }
    });
    return true;
}

bool import_day_books(ImportRequest& r) {
    r.clashes.clear();
    const core::MaintenanceLock lock("Import Day Books");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::BKTYPE(), names::BKTYPE::Tag::BK_SR());
    DBFSERVER* src_cols = t.source(r.folder, names::tables_accounts::cls::BKDETAIL(), names::BKDETAIL::Tag::BD_SR());
    DBFSERVER* vt = t.current(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    DBFSERVER* ac = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* sc = t.current(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::BKTYPE(), names::BKTYPE::Tag::BK_SR());
    DBFSERVER* cols = t.current(names::tables_accounts::cls::BKDETAIL(), names::BKDETAIL::Tag::BD_SR());
    if (t.missing) {
        tables_missing();
        return true;
    }
    const bool done = logged([&](Writer& w) {
        for (first_row(*src); !src->eof(); next_row(*src)) {
            const std::string code = im_text(*src, names::BKTYPE::Fld::BKISNO()),
                              type = rt::alltrim(im_text(*src, names::BKTYPE::Fld::BKTYPE()));
            if (cur->seek(Value(code), false)) {
                // The class symbol BKTYPE stands for the field of the same name here and in the
                // copy list below. A book whose name or type differs from the one here is a clash.
                if (differs(*cur, *src, {names::BKTYPE::Fld::BKNAME(), names::tables_accounts::cls::BKTYPE()}))
                    r.clashes.push_back(code + " " + rt::rtrim(im_text(*src, names::BKTYPE::Fld::BKNAME())));
                continue;
            }
            // What a book needs depends on its type: an "A" book needs its account, any other
            // needs its voucher series when it names one. The series is searched without trailing
            // blanks. A book that fails is skipped together with its columns.
            if (type == "A") {
                if (!ac->seek(src->get(names::BKTYPE::Fld::BKACISNO()), false)) continue;
            } else if (!im_blank(im_text(*src, names::BKTYPE::Fld::BKVTSERIES())) &&
                       !vt->seek(Value(rt::rtrim(im_text(*src, names::BKTYPE::Fld::BKVTSERIES()))), false)) {
                continue;
            }
            say(r, kWait + " Importing " + im_text(*src, names::BKTYPE::Fld::BKNAME()));
            w.append(*cur);
            copy_fields(
                w, *cur, *src,
                {names::BKTYPE::Fld::BKISNO(), names::BKTYPE::Fld::BKNAME(), names::tables_accounts::cls::BKTYPE(),
                 names::BKTYPE::Fld::BKACISNO(), names::BKTYPE::Fld::BKVTSERIES(), names::BKTYPE::Fld::BKDRAMT(),
                 names::BKTYPE::Fld::BKCRAMT(), names::BKTYPE::Fld::BKPAGESKIP(), names::BKTYPE::Fld::BKWBLOCK(),
                 names::BKTYPE::Fld::BKPRNDATE(), names::BKTYPE::Fld::BKPRNVNO(), names::BKTYPE::Fld::BKPRNREFNO(),
                 names::BKTYPE::Fld::BKPRNACNM(), names::BKTYPE::Fld::BKPRNACST(), names::BKTYPE::Fld::BKPRNPART(),
                 names::BKTYPE::Fld::BKPRNNET(), names::BKTYPE::Fld::BKPRNNETFL(), names::BKTYPE::Fld::BKPRNNETCW(),
                 names::BKTYPE::Fld::BKNETCD()});
            w.done(*cur);
            // Only books of type "M" have their columns copied. The book's row is complete and
            // unlocked by now, so no lock on it is held while the columns are written.
            if (type != "M") continue;
            // BD_SR orders the columns by book code and then by column number. The soft seek on
            // the code alone finds the first column, and the walk ends at the first row of another
            // book.
            for (src_cols->seek(Value(code), true);
                 !src_cols->eof() && im_text(*src_cols, names::BKDETAIL::Fld::BDBKISNO()) == code;
                 next_row(*src_cols)) {
                // A column may already be here although its book was not. It is kept as it is, and
                // the walk goes on with the next one.
                if (cols->seek(Value(code + im_text(*src_cols, names::BKDETAIL::Fld::BDISNO())), false)) continue;
                const bool by_account = rt::alltrim(im_text(*src_cols, names::BKDETAIL::Fld::BDTYPE())) == "A";
                // A column of type "A" shows an account and any other a schedule, so only the
                // matching reference is checked. A column whose reference is missing is left out,
                // but its book and the remaining columns stay.
                if (by_account ? !ac->seek(src_cols->get(names::BKDETAIL::Fld::BDACISNO()), false)
                               : !sc->seek(src_cols->get(names::BKDETAIL::Fld::BDSCISNO()), false))
                    continue;
                w.append(*cols);
                copy_fields(
                    w, *cols, *src_cols,
                    {names::BKDETAIL::Fld::BDBKISNO(), names::BKDETAIL::Fld::BDISNO(), names::BKDETAIL::Fld::BDTYPE(),
                     names::BKDETAIL::Fld::BDACISNO(), names::BKDETAIL::Fld::BDSCISNO(),
                     names::BKDETAIL::Fld::BDDRFLAG(), names::BKDETAIL::Fld::BDCRFLAG(),
                     names::BKDETAIL::Fld::BDCOLDESC(), names::BKDETAIL::Fld::BDCOLWIDTH()});
                w.done(*cols);
            }
        }
    });
    completed(r, done);
    return true;
}

// ---- VAT credit entries and the bank ledger ------------------------------------------------------

bool import_vat_credit(ImportRequest& r) {
    const core::MaintenanceLock lock("Import INPUT VAT CREDIT");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* cur = t.exclusive(names::tables_accounts::cls::VATSUM(), {});
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::VATSUM(), {});
    if (t.missing) {
        tables_missing();
        return true;
    }
    // Order 0 is plain record order. Both walks then visit the rows as they lie in the files,
    // whatever is removed on the way.
    cur->lib_setorder(Value(0));
    src->lib_setorder(Value(0));
    const int32_t closing = im_day(r.upto);
    logged([&](Writer& w) {
        for (first_row(*cur); !cur->eof(); next_row(*cur)) {
            // Clears the current rows up to and including the closing day. With a closing day of
            // 31 March, a row of that day goes and one of 1 April stays. A row without a date
            // counts as day 0 and goes too.
            if (im_day(cur->get(names::VATSUM::Fld::VSDATE())) > closing) continue;
            w.lock(*cur);
            w.remove(*cur);
            w.done(*cur);
        }
        for (first_row(*src); !src->eof(); next_row(*src)) {
            // A source row is passed over only when both of its dates are on or before the closing
            // day. One dated 10 March with VSDATEUPTO 30 June is brought for a closing day of 31
            // March, because its second date reaches into the new year.
            if (im_day(src->get(names::VATSUM::Fld::VSDATEUPTO())) <= closing &&
                im_day(src->get(names::VATSUM::Fld::VSDATE())) <= closing)
                continue;
            copy_row(w, *cur, *src);
            w.done(*cur);
        }
    });
    return true;
}

bool import_bank_lines(ImportRequest& r) {
    const core::MaintenanceLock lock("Import Bank Reconcilation");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* cur = t.exclusive(names::tables_accounts::cls::BLEDGER(), names::BLEDGER::Tag::BGL_SR());
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::BLEDGER(), {});
    if (t.missing) {
        tables_missing();
        return true;
    }
    src->lib_setorder(Value(0));
    const int32_t closing = im_day(r.upto);
    // The series made of two characters of code 128. The clearing pass below spares its rows,
    // whatever their date.
    const std::string generated(2, static_cast<char>(128));
    logged([&](Writer& w) {
        cur->lib_setorder(Value(0));
        for (first_row(*cur); !cur->eof(); next_row(*cur)) {
            if (im_day(cur->get(names::BLEDGER::Fld::GLDATE())) > closing) continue;
            if (rt::rtrim(im_text(*cur, names::BLEDGER::Fld::GLVTSERIES())) == generated) continue;
            w.lock(*cur);
            w.remove(*cur);
            w.done(*cur);
        }
        for (first_row(*src); !src->eof(); next_row(*src)) {
            // Keeps what the bank had not cleared by the closing day. For 31 March, a line with
            // GLBDATE 28 March stays behind, while one of 3 April or one without a date is
            // brought.
            const int32_t cleared = im_day(src->get(names::BLEDGER::Fld::GLBDATE()));
            if (cleared != 0 && cleared <= closing) continue;
            copy_row(w, *cur, *src);
            // Replaces the number copy_row has just copied, while the row is still locked:
            // "012345" becomes " 12345". The blank in front sets the line apart from this year's
            // own vouchers.
            w.put(*cur, names::BLEDGER::Fld::GLVHNO(), Value(NEWVHNOTOIMPORT(src->get(names::BLEDGER::Fld::GLVHNO()))));
            w.done(*cur);
        }
    });
    return true;
}

// ---- Opening balances ---------------------------------------------------------------------------

bool import_opening_balances(ImportRequest& r) {
    const core::MaintenanceLock lock("Import Opening Balances");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* sc = t.current(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    if (t.missing) {
        tables_missing();
        return true;
    }
    // Tells whether the source holds any balance at all. If it holds none, the zeroing pass and
    // the final validation are skipped; the replacing pass still runs.
    bool any_balance = false;
    // This walk runs outside logged(), so it has to catch an unreadable source itself. Nothing has
    // been written yet, and there is nothing to roll back.
    try {
        for (first_row(*src); !src->eof() && !any_balance; next_row(*src))
            any_balance = im_num(*src, names::ACCOUNT::Fld::ACCURBAL()) != 0;
    } catch (const Unreadable& u) {
        unreadable_said(u);
        return true;
    }
    const bool done = logged([&](Writer& w) {
        if (any_balance) {
            // Every opening balance zeroed; the current balance loses it.
            cur->lib_setorder(Value(0));
            for (first_row(*cur); !cur->eof(); next_row(*cur)) {
                // Example: opening 500 and current 800 become 0 and 300, so only this year's
                // movement is left in the current balance. Accounts the second pass does not reach
                // keep the opening balance of zero.
                const double opening = im_num(*cur, names::ACCOUNT::Fld::ACOPBAL());
                if (opening == 0) continue;
                w.lock(*cur);
                w.put(*cur, names::ACCOUNT::Fld::ACCURBAL(),
                      Value(tables::accounts::round2(im_num(*cur, names::ACCOUNT::Fld::ACCURBAL()) - opening)));
                w.put(*cur, names::ACCOUNT::Fld::ACOPBAL(), Value(0.0));
                w.done(*cur);
            }
            // The second pass searches accounts by code and needs this order back.
            cur->lib_setorder(names::ACCOUNT::Tag::AC_SR());
        }
        for (first_row(*src); !src->eof(); next_row(*src)) {
            if (!cur->seek(src->get(names::ACCOUNT::Fld::ACISNO()), false)) continue;
            // Only accounts whose schedule has the code "B" take over a balance. The schedule is
            // the one the account has in the current company, not the one in the source.
            if (!sc->seek(cur->get(names::ACCOUNT::Fld::ACSCISNO()), false) ||
                rt::alltrim(im_text(*sc, names::SCHEDULE::Fld::SCCODE())) != "B")
                continue;
            say(r, kWait + " Replacing " + im_text(*cur, names::ACCOUNT::Fld::ACNAME()));
            const double closing = im_num(*src, names::ACCOUNT::Fld::ACCURBAL());
            w.lock(*cur);
            // The new opening balance takes the old one's place inside the current balance:
            // current 300, opening 0 and a source balance of 750 give 1050. This has to be worked
            // out before the next put overwrites ACOPBAL, which the formula still reads.
            w.put(*cur, names::ACCOUNT::Fld::ACCURBAL(),
                  Value(tables::accounts::round2(im_num(*cur, names::ACCOUNT::Fld::ACCURBAL()) + closing -
                                                 im_num(*cur, names::ACCOUNT::Fld::ACOPBAL()))));
            w.put(*cur, names::ACCOUNT::Fld::ACOPBAL(), Value(closing));
            w.done(*cur);
        }
    });
    // The current balances recomputed from the new opening balances and
    // the ledger.
    if (done && any_balance) accounts::bank::balance_validation(true, false);
    completed(r, done);
    return true;
}

}  // namespace accounts::transfer

// ---- Pending bills ------------------------------------------------------------------------------

namespace importdata_cpp {

// The amount of a source line settled by post-dated cheques: received
// ("Rp") less issued ("Ip").
double cheque_linked(DBFSERVER& links, DBFSERVER& line) {
    // The key names the settled bill, so the links must be in order LINKD_SR. Both callers open
    // them that way.
    const std::string key = im_text(line, names::GRLEDGER::Fld::GLVTSERIES()) +
                            im_text(line, names::GRLEDGER::Fld::GLVHNO()) +
                            im_text(line, names::GRLEDGER::Fld::GLISNO());
    double sum = 0;
    for (links.seek(Value(key), true); !links.eof(); next_row(links)) {
        const std::string k = im_text(links, names::LINK::Fld::LINKEDGLSR()) +
                              im_text(links, names::LINK::Fld::LINKEDGLVN()) +
                              im_text(links, names::LINK::Fld::LINKEDGLIS());
        if (k != key) break;
        const std::string by = rt::alltrim(im_text(links, names::LINK::Fld::LINKGLSR()));
        // The amounts are taken without their sign and the series alone decides the direction: 300
        // under "Rp" and 100 under "Ip" give 200. Links from other series add nothing.
        const double a = std::abs(im_num(links, names::LINK::Fld::LINKAMOUNT()));
        if (by == "Rp") sum += a;
        if (by == "Ip") sum -= a;
    }
    return sum;
}

}  // namespace importdata_cpp

namespace accounts::transfer {

// Brings each bill of one series still open in the source as an opening line of what is left on
// it, then runs the link repairs and tidies older opening lines. The bills and the tidying go
// through separate logged() runs, so a failed tidying does not take the imported bills back.
bool import_pending_bills(ImportRequest& r) {
    const core::MaintenanceLock lock("Import Op.Bal.(Pending Bills)");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src = t.source(r.folder, names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    DBFSERVER* links = t.source(r.folder, names::tables_accounts::cls::LINK(), names::LINK::Tag::LINKD_SR());
    DBFSERVER* src_parts = t.source(r.folder, names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    DBFSERVER* ac = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* cur = t.current(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    DBFSERVER* parts = t.current(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    if (t.missing) {
        tables_missing();
        return true;
    }
    // The series is three characters wide in the keys. Unpadded, it would match neither the
    // comparison in the walk nor the composed keys below.
    const std::string series = rt::padr(rt::string_or_empty(r.series), 3);
    const int32_t from = im_day(r.from), upto = im_day(r.upto),
                  start = im_day(setting(names::GLOBALCONSTCLASS::Msg::SDATE()));
    const double eps = tables::accounts::epsilon();
    const std::string blank_item(2, static_cast<char>(127));
    const bool done = logged([&](Writer& w) {
        for (src->seek(Value(series), true); !src->eof() && im_text(*src, names::GRLEDGER::Fld::GLVTSERIES()) == series;
             next_row(*src)) {
            const int32_t day = im_day(src->get(names::GRLEDGER::Fld::GLDATE()));
            // Besides the asked range, a day on or after the current year's start is left out,
            // since such a line is no opening bill. Without a start date only the range counts.
            if (day < from || day > upto || (start && day >= start)) continue;
            const double amount = im_num(*src, names::GRLEDGER::Fld::GLAMOUNT()),
                         linked = im_num(*src, names::GRLEDGER::Fld::GLLINKED());
            if (std::abs(amount + linked) < eps) continue;
            // What settles the bill is netted, but the part settled by post-dated cheques is
            // counted back. With amount 1000, GLLINK 0, GLLINKED -400 and cheque_linked -400, the
            // pending amount is 1000 - 400 + 400 = 1000.
            const double pending = tables::accounts::round2(amount + im_num(*src, names::GRLEDGER::Fld::GLLINK()) +
                                                            linked - cheque_linked(*links, *src));
            if (std::abs(pending) <= eps) continue;
            // Bills are kept only for accounts that exist here and have credit days. This is the
            // current company's setting, not the source's.
            if (!ac->seek(src->get(names::GRLEDGER::Fld::GLACISNO()), false) ||
                im_num(*ac, names::ACCOUNT::Fld::ACCREDITDY()) <= 0)
                continue;
            // Source number "001234" becomes " 01234". The repair passes below and
            // carry_outstanding know an opening line by this leading blank.
            const std::string number = NEWVHNOTOIMPORT(src->get(names::GRLEDGER::Fld::GLVHNO()));
            const std::string item =
                imported_item(src->get(names::GRLEDGER::Fld::GLDATE()), im_text(*src, names::GRLEDGER::Fld::GLISNO()));
            // A bill brought before is left exactly as it is, so repeating the import adds no
            // second line and does not refresh an amount either.
            if (cur->seek(Value(series + number + item), false)) continue;
            say(r, kWait + " Importing " + series);
            // Read under the source's own number and item. The pieces are later written under the
            // new ones, so the two keys must not be mixed up.
            const std::string narration =
                narration_of(*src_parts, series + im_text(*src, names::GRLEDGER::Fld::GLVHNO()) +
                                             im_text(*src, names::GRLEDGER::Fld::GLISNO()));
            w.append(*cur);
            w.put(*cur, names::GRLEDGER::Fld::GLVTSERIES(), Value(series));
            w.put(*cur, names::GRLEDGER::Fld::GLVHNO(), Value(number));
            w.put(*cur, names::GRLEDGER::Fld::GLISNO(), Value(item));
            copy_fields(w, *cur, *src,
                        {names::GRLEDGER::Fld::GLREFVNO(), names::GRLEDGER::Fld::GLDATE(),
                         names::GRLEDGER::Fld::GLDUEDATE(), names::GRLEDGER::Fld::GLACISNO()});
            // The amount is already net of the links, so both link fields start at zero. Copying
            // the source's values would count the same settlements twice.
            w.put(*cur, names::GRLEDGER::Fld::GLAMOUNT(), Value(pending));
            w.put(*cur, names::GRLEDGER::Fld::GLLINK(), Value(0.0));
            w.put(*cur, names::GRLEDGER::Fld::GLLINKED(), Value(0.0));
            w.done(*cur);
            put_narration(w, *parts, Value(series), Value(number), Value(item), narration);
        }
    });
    if (done) {
        {
            // The link repairs run as part of the import: its own closing
            // box speaks for them.
            const core::SilentRepairs silent;
            // Runs between the two logged() calls, when this import does not hold the balances'
            // turn. A repair the main window has no method for is skipped.
            for (const rt::Symbol& repair : {names::accounts::msg::UPDATERCDTL2(), names::accounts::msg::UPDATELINK()})
                if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), repair))
                    rt::send(GOMAINWINDOW, repair);
        }
        // Opening lines of the series left by older imports: those with a
        // generated item number and those without one are removed, a
        // single-blank number without item takes the item of a bill
        // imported without one.
        logged([&](Writer& w) {
            auto key_of = [&](DBFSERVER& l) {
                return im_text(l, names::GRLEDGER::Fld::GLVTSERIES()) + im_text(l, names::GRLEDGER::Fld::GLVHNO()) +
                       im_text(l, names::GRLEDGER::Fld::GLISNO());
            };
            auto drop_narration = [&](const std::string& key) {
                // The loop steps by itself at the end of its body, after the removed row has been
                // committed and unlocked.
                for (parts->seek(Value(key), true); !parts->eof();) {
                    if (im_text(*parts, names::GLPART::Fld::GPVTSERIES()) +
                            im_text(*parts, names::GLPART::Fld::GPVHNO()) +
                            im_text(*parts, names::GLPART::Fld::GPISNO()) !=
                        key)
                        break;
                    w.lock(*parts);
                    w.remove(*parts);
                    w.done(*parts);
                    next_row(*parts);
                }
            };
            // The order of the passes matters. The test of pass 3 also fits numbers with two
            // leading blanks, so pass 2 has to remove those first; otherwise they would be given
            // an item and stay.
            for (int pass = 1; pass <= 3; ++pass) {
                // Record order, because pass 3 changes the item, which is part of the GL_SR key.
                // In key order the changed row would move, and the walk could lose its place.
                cur->lib_setorder(Value(0));
                for (first_row(*cur); !cur->eof(); next_row(*cur)) {
                    if (im_text(*cur, names::GRLEDGER::Fld::GLVTSERIES()) != series) continue;
                    const std::string no = im_text(*cur, names::GRLEDGER::Fld::GLVHNO()),
                                      it = im_text(*cur, names::GRLEDGER::Fld::GLISNO());
                    const bool item_blank = im_blank(it);
                    const bool hit = pass == 1   ? (!no.empty() && no[0] == ' ' && !it.empty() &&
                                                  static_cast<unsigned char>(it[0]) >= 128)
                                     : pass == 2 ? (no.size() >= 2 && no[0] == ' ' && no[1] == ' ' && item_blank)
                                                 : (!no.empty() && no[0] == ' ' && item_blank);
                    if (!hit) continue;
                    const std::string key = key_of(*cur);
                    if (pass < 3) {
                        drop_narration(key);
                        w.lock(*cur);
                        w.remove(*cur);
                        w.done(*cur);
                    } else {
                        // The text must be read before its pieces are dropped, and both must use
                        // the old key. It is written again under the new item once the line itself
                        // carries it.
                        const std::string text = narration_of(*parts, key);
                        drop_narration(key);
                        w.lock(*cur);
                        w.put(*cur, names::GRLEDGER::Fld::GLISNO(), Value(blank_item));
                        w.done(*cur);
                        put_narration(w, *parts, cur->get(names::GRLEDGER::Fld::GLVTSERIES()),
                                      cur->get(names::GRLEDGER::Fld::GLVHNO()), Value(blank_item), text);
                    }
                }
            }
            cur->lib_setorder(names::GRLEDGER::Tag::GL_SR());
        });
    }
    say(r, done ? "Completed..." : "");
    // Here the dialog closes before the last box, unlike in completed(). The box belongs to the
    // main window and does not need it.
    if (r.close) r.close();
    if (done)
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "Please First Run Update Outstanding and Payments Option and Secondly Accounts Balance "
                            "Validation Option.");
    return true;
}

}  // namespace accounts::transfer

// ---- Carry-forward of outstanding bills ---------------------------------------------------------

namespace importdata_cpp {

// The last line of an account in a ledger in order GL_AC; FALSE when it
// has none.
bool last_line_of(DBFSERVER& gl, const std::string& code) {
    // GL_AC orders lines by account and then by date, and "99999999" sorts after any date. The
    // soft seek thus lands on the first line of the next account, and one step back is the last
    // line of this one. At the end of the file there is no next account, so the bottom row is
    // taken. The account is compared at the end because either way may arrive at another account's
    // line.
    gl.seek(Value(code + "99999999"), true);
    if (gl.eof())
        gl.go_bottom();
    else
        gl.skip(-1);
    return !gl.eof() && !gl.bof() && im_text(gl, names::GRLEDGER::Fld::GLACISNO()) == code;
}

bool step_back(DBFSERVER& gl, const std::string& code) {
    // At the top of the file a step back can leave the table on the same row. Comparing the record
    // numbers keeps the callers' loops from going round on that row.
    const long at = gl.recno();
    gl.skip(-1);
    return !gl.bof() && gl.recno() != at && im_text(gl, names::GRLEDGER::Fld::GLACISNO()) == code;
}

}  // namespace importdata_cpp

namespace accounts::transfer {

bool carry_outstanding(ImportRequest& r) {
    if (!core::ui().yes_no_box(Value(), "Import Outstanding",
                               "This Process Will Import\r\nOutstanding from Last Year\r\nIt Will take Quiet some "
                               "time.\r\nDo you want to Continue",
                               false))
        return false;
    // The last day of the old year is the day before the current company starts. Without a start
    // date both are 0.
    const int32_t start = im_day(company(names::CURCOMPANYCLASS::Msg::STARTDT())), last = start ? start - 1 : 0;
    std::string chosen;
    rt::Array rows;
    trade::VoucherSeriesPicker picker;
    picker.kind = "B";
    picker.owner = r.owner ? *r.owner : GOMAINWINDOW;
    if (!GETVTSERIES(chosen, rows, picker)) return false;
    std::vector<std::string> series;
    // The picker's text holds series of three characters with one character between them, hence
    // the step of 4. "AB ,CD " has 7 characters and gives "AB " at 0 and "CD " at 4. An incomplete
    // rest is ignored.
    for (size_t at = 0; at + 3 <= chosen.size(); at += 4) series.push_back(chosen.substr(at, 3));
    const core::MaintenanceLock lock("Import Outstanding");
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* sc = t.current(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    DBFSERVER* parts = t.current(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    DBFSERVER* gl = t.current(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    DBFSERVER* ac = t.current(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* src_parts = t.source(r.folder, names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    DBFSERVER* src_gl = t.source(r.folder, names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
    DBFSERVER* src_ac = t.source(r.folder, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    DBFSERVER* src_links = t.source(r.folder, names::tables_accounts::cls::LINK(), names::LINK::Tag::LINKD_SR());
    if (t.missing) {
        tables_missing();
        return false;
    }
    // Carried before: an opening line of a chosen series (or a balancing line).
    auto carried_in = [&](const std::string& sr) {
        gl->seek(Value(sr + " "), true);
        if (gl->eof()) return false;
        const std::string no = im_text(*gl, names::GRLEDGER::Fld::GLVHNO());
        return !no.empty() && no[0] == ' ' && !im_blank(im_text(*gl, names::GRLEDGER::Fld::GLVTSERIES())) &&
               std::atol(rt::alltrim(no).c_str()) > 0;
    };
    bool already = false;
    for (const std::string& sr : series) already = already || carried_in(sr);
    if (!already) already = carried_in("OD ");
    // With "OD" gone from the text, chosen_series refuses that series even if it was picked. Its
    // lines are the balancing entries written at the end of each account, not bills to carry.
    chosen = rt::strtran(chosen, "OD");
    if (already && !core::ui().yes_no_box(Value(), "Import Outstanding",
                                          "Outstanding Already Transferred\r\nDo you want to Re-Import it ?", false))
        return false;
    auto chosen_series = [&](const std::string& sr) {
        return !rt::alltrim(sr).empty() && chosen.find(rt::rtrim(sr)) != std::string::npos &&
               std::find(series.begin(), series.end(), sr) != series.end();
    };
    const double eps = tables::accounts::epsilon();
    logged([&](Writer& w) {
        int balancing = 0;
        for (first_row(*ac); !ac->eof(); next_row(*ac)) {
            // An account takes part only if its schedule has the code "B" and the source company
            // has the account as well.
            if (!sc->seek(ac->get(names::ACCOUNT::Fld::ACSCISNO()), false) ||
                rt::alltrim(im_text(*sc, names::SCHEDULE::Fld::SCCODE())) != "B")
                continue;
            if (!src_ac->seek(ac->get(names::ACCOUNT::Fld::ACISNO()), false)) continue;
            const std::string code = im_text(*ac, names::ACCOUNT::Fld::ACISNO());
            const double closing = im_num(*src_ac, names::ACCOUNT::Fld::ACCURBAL());
            say(r, kWait + " Importing " + im_text(*src_ac, names::ACCOUNT::Fld::ACNAME()));
            w.lock(*ac);
            // Example: current 800, opening 500 and a source balance of 650 give 950, with 650 as
            // the new opening. ACOPBAL must still hold the old figure here, so it is written
            // second.
            w.put(*ac, names::ACCOUNT::Fld::ACCURBAL(),
                  Value(tables::accounts::round2(im_num(*ac, names::ACCOUNT::Fld::ACCURBAL()) -
                                                 im_num(*ac, names::ACCOUNT::Fld::ACOPBAL()) + closing)));
            w.put(*ac, names::ACCOUNT::Fld::ACOPBAL(), Value(closing));
            w.done(*ac);
            if (im_num(*ac, names::ACCOUNT::Fld::ACCREDITDY()) > 0) {
                // The opening bills of an earlier run.
                gl->lib_setorder(names::GRLEDGER::Tag::GL_AC());
                // Goes through the account's lines up to the start day and removes those whose
                // number begins with a blank. This year's own vouchers stay. Without this step a
                // second run would set the same bills beside the first ones.
                for (gl->seek(Value(code), true); !gl->eof() &&
                                                  im_text(*gl, names::GRLEDGER::Fld::GLACISNO()) == code &&
                                                  im_day(gl->get(names::GRLEDGER::Fld::GLDATE())) <= start;) {
                    const std::string no = im_text(*gl, names::GRLEDGER::Fld::GLVHNO());
                    if (!no.empty() && no[0] == ' ') {
                        w.lock(*gl);
                        w.remove(*gl);
                        w.done(*gl);
                    }
                    next_row(*gl);
                }
                gl->lib_setorder(names::GRLEDGER::Tag::GL_SR());
            }
            double balance = closing;
            bool have = last_line_of(*src_gl, code);
            // The source's balance also contains what was entered there after the old year ended.
            // Those lines are taken off again from the newest back: a balance of 650 with a later
            // line of 150 was 500 on the last day.
            while (have && im_day(src_gl->get(names::GRLEDGER::Fld::GLDATE())) > last) {
                balance -= im_num(*src_gl, names::GRLEDGER::Fld::GLAMOUNT());
                have = step_back(*src_gl, code);
            }
            balance = tables::accounts::round2(balance);
            bool carried = false;
            double last_cheque = 0;
            // Goes on from the newest line of the old year to older ones until the balance is
            // explained. The newest bills are thus taken as the open ones.
            while (have && std::abs(balance) > eps) {
                const double cheque = cheque_linked(*src_links, *src_gl);
                const double pending =
                    tables::accounts::round2(im_num(*src_gl, names::GRLEDGER::Fld::GLAMOUNT()) +
                                             im_num(*src_gl, names::GRLEDGER::Fld::GLLINK()) +
                                             im_num(*src_gl, names::GRLEDGER::Fld::GLLINKED()) - cheque);
                // Remembered for each line passed, whether its series was chosen or not. After the
                // loop it is the figure of the last line looked at.
                last_cheque = cheque;
                const std::string sr = im_text(*src_gl, names::GRLEDGER::Fld::GLVTSERIES());
                if (chosen_series(sr) && std::abs(pending) > eps) {
                    // A bill on the balance's side is carried for at most what is left: balance
                    // 500 and pending 800 give 500, balance -500 and pending -200 give -200. One
                    // on the other side is carried whole: balance 500 and pending -100 give -100,
                    // and with no cheque the balance grows to 600, so more bills are needed to
                    // explain it.
                    const double least = std::min(std::abs(balance), std::abs(pending));
                    const double amount = balance < 0 && pending < 0       ? -least
                                          : (balance < 0) != (pending < 0) ? pending
                                                                           : least;
                    balance = tables::accounts::round2(balance - amount - cheque);
                    const std::string no = im_text(*src_gl, names::GRLEDGER::Fld::GLVHNO());
                    // p is the place of the first blank counted from 1, or 0 if there is none.
                    // "001234" becomes " 01234", and " 01234", itself carried the year before,
                    // becomes "  1234". The number stays six characters long and gains one blank
                    // with each year.
                    const long p = rt::at(" ", no);
                    const std::string new_no = rt::space(p + 1) + rt::right(no, 5 - p);
                    const std::string text =
                        narration_of(*src_parts, sr + no + im_text(*src_gl, names::GRLEDGER::Fld::GLISNO()));
                    w.append(*gl);
                    w.put(*gl, names::GRLEDGER::Fld::GLVTSERIES(), Value(sr));
                    w.put(*gl, names::GRLEDGER::Fld::GLVHNO(), Value(new_no));
                    copy_fields(w, *gl, *src_gl,
                                {names::GRLEDGER::Fld::GLISNO(), names::GRLEDGER::Fld::GLDATE(),
                                 names::GRLEDGER::Fld::GLREFVNO(), names::GRLEDGER::Fld::GLDUEDATE(),
                                 names::GRLEDGER::Fld::GLACISNO()});
                    w.put(*gl, names::GRLEDGER::Fld::GLAMOUNT(), Value(amount));
                    // The part settled by post-dated cheques stays visible on the line as linked.
                    // It was also taken off the running balance above.
                    w.put(*gl, names::GRLEDGER::Fld::GLLINKED(), Value(cheque));
                    w.done(*gl);
                    put_narration(w, *parts, Value(sr), Value(new_no), src_gl->get(names::GRLEDGER::Fld::GLISNO()),
                                  text);
                    carried = true;
                }
                have = step_back(*src_gl, code);
            }
            // What the carried bills leave unexplained goes into one line of its own, beyond the
            // last line's cheque amount. A rest of 120 with no cheque writes 120 in series "OD ".
            // An account from which no bill was carried gets no such line.
            if (carried && std::abs(balance) - std::abs(last_cheque) > eps) {
                // Counted through all accounts of the run, so the first balancing line is " 00001"
                // and the next " 00002".
                const std::string no = " " + rt::padl(std::to_string(++balancing), 5, '0');
                const std::string item(2, static_cast<char>(128));
                w.append(*gl);
                w.put(*gl, names::GRLEDGER::Fld::GLVTSERIES(), Value("OD "));
                w.put(*gl, names::GRLEDGER::Fld::GLVHNO(), Value(no));
                w.put(*gl, names::GRLEDGER::Fld::GLISNO(), Value(item));
                w.put(*gl, names::GRLEDGER::Fld::GLDATE(), Value::date(last));
                w.put(*gl, names::GRLEDGER::Fld::GLDUEDATE(), Value::date(last));
                w.put(*gl, names::GRLEDGER::Fld::GLAMOUNT(),
                      Value(tables::accounts::round2(balance + std::abs(last_cheque))));
                w.put(*gl, names::GRLEDGER::Fld::GLACISNO(), Value(code));
                w.done(*gl);
                put_narration(w, *parts, Value("OD "), Value(no), Value(item), "On A/c Opening Balance");
            }
        }
    });
    return true;
}

}  // namespace accounts::transfer

// ---- Post-dated cheques ------------------------------------------------------------------------

namespace importdata_cpp {

// An entry number as the cheque tags hold it: its text padded with "0" on
// the left to six characters.
std::string entry_key(long n) { return rt::padl(std::to_string(n), 6, '0'); }

// Copies every field of the source row into the current row (locked).
void copy_all(Writer& w, DBFSERVER& to, DBFSERVER& from) {
    // Like copy_row but without the append, so it serves new and existing rows alike. It also
    // overwrites the key fields with the source's values; the callers must put the new number and
    // item after it, not before.
    for (const Value& row : to.FIELDCOPYARRAY()) {
        const Value name = row.array_value().get(1);
        const rt::Symbol f = field_named(name);
        if (f && from.ISFIELDEXIST(Value(f))) w.put(to, f, from.get(f));
    }
}

}  // namespace importdata_cpp

namespace accounts::transfer {

bool import_cheques(ImportRequest& r) {
    const core::MaintenanceLock lock("Import " + r.cheques_title);
    if (!lock.held_or_said()) return false;
    OpenTables t;
    DBFSERVER* src_gl = t.source(r.folder, names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    // The source's LINK table is opened twice, here in the order of the cheque and as src_settled
    // in the order of the bill. Each search keeps its own order and position.
    DBFSERVER* src_links = t.source(r.folder, names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    DBFSERVER* src_hdr = t.source(r.folder, names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    DBFSERVER* src_dtl = t.source(r.folder, names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    DBFSERVER* src_settled = t.source(r.folder, names::tables_accounts::cls::LINK(), names::LINK::Tag::LINKD_SR());
    DBFSERVER* gl = t.current(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    DBFSERVER* links = t.current(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    DBFSERVER* hdr = t.current(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_NO());
    DBFSERVER* dtl = t.current(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    if (t.missing) {
        tables_missing();
        return true;
    }
    auto gl_day = [&](const std::string& key) {
        // Moves src_gl to the bill. A bill missing from the source gives an empty date instead of
        // stopping the import.
        return src_gl->seek(Value(key), false) ? src_gl->get(names::GRLEDGER::Fld::GLDATE()) : Value::empty_date();
    };
    const bool done = logged([&](Writer& w) {
        for (first_row(*src_hdr); !src_hdr->eof(); next_row(*src_hdr)) {
            // Cheques already presented and those marked "CANCL" are no longer pending and stay
            // behind.
            if (rt::is_true(src_hdr->get(names::PDCHDR::Fld::PDCPRESENT())) ||
                rt::alltrim(im_text(*src_hdr, names::PDCHDR::Fld::PDCACISNO())) == "CANCL")
                continue;
            const std::string s = im_text(*src_hdr, names::PDCHDR::Fld::PDCSR());
            // An imported cheque keeps its number with the sign turned: 12 becomes -12. It cannot
            // meet this company's own positive numbers, and a repeated import finds the same
            // cheque again.
            const long n = static_cast<long>(im_num(*src_hdr, names::PDCHDR::Fld::PDCSEQNO())), m = -n;
            // The header: an earlier import's bill lines go first.
            if (hdr->seek(Value(s + entry_key(m)), false)) {
                // The bill lines are removed and written anew, since the source may have fewer of
                // them now. The header row is reused, so it is locked instead of appended.
                for (dtl->seek(Value(s + entry_key(m)), true);
                     !dtl->eof() && im_text(*dtl, names::PDCDTL::Fld::PD2SR()) == s &&
                     static_cast<long>(im_num(*dtl, names::PDCDTL::Fld::PD2SEQNO())) == m;) {
                    w.lock(*dtl);
                    w.remove(*dtl);
                    w.done(*dtl);
                    next_row(*dtl);
                }
                w.lock(*hdr);
            } else {
                w.append(*hdr);
            }
            copy_all(w, *hdr, *src_hdr);
            w.put(*hdr, names::PDCHDR::Fld::PDCSR(), Value(s));
            // copy_all has just put the source's positive number here, so the negative one must
            // follow it.
            w.put(*hdr, names::PDCHDR::Fld::PDCSEQNO(), Value(static_cast<double>(m)));
            w.done(*hdr);
            // Its bills, each with its ledger line.
            std::string line_no = NEXTISNO(Value("  "));
            // Looks for the bills under the source's own number n, while they are written under m.
            // They are numbered afresh from the first item, whatever numbers the source gave them.
            for (src_dtl->seek(Value(s + entry_key(n)), true);
                 !src_dtl->eof() && im_text(*src_dtl, names::PDCDTL::Fld::PD2SR()) == s &&
                 static_cast<long>(im_num(*src_dtl, names::PDCDTL::Fld::PD2SEQNO())) == n;
                 next_row(*src_dtl)) {
                const std::string b = im_text(*src_dtl, names::PDCDTL::Fld::PD2BILLSR()),
                                  v = im_text(*src_dtl, names::PDCDTL::Fld::PD2GLVHNO()),
                                  i = im_text(*src_dtl, names::PDCDTL::Fld::PD2GLISNO());
                const std::string v2 = NEWVHNOTOIMPORT(Value(v));
                w.append(*dtl);
                copy_all(w, *dtl, *src_dtl);
                w.put(*dtl, names::PDCDTL::Fld::PD2SEQNO(), Value(static_cast<double>(m)));
                w.put(*dtl, names::PDCDTL::Fld::PD2SR(), Value(s));
                w.put(*dtl, names::PDCDTL::Fld::PD2ISNO(), Value(line_no));
                w.put(*dtl, names::PDCDTL::Fld::PD2GLVHNO(), Value(v2));
                if (src_gl->seek(Value(b + v + i), false)) {
                    // The same renumbering as in import_pending_bills, so a bill that import
                    // brought is found below by its key.
                    const std::string i2 = imported_item(src_gl->get(names::GRLEDGER::Fld::GLDATE()), i);
                    double others = 0;
                    for (src_settled->seek(Value(b + v + i), true); !src_settled->eof(); next_row(*src_settled)) {
                        if (im_text(*src_settled, names::LINK::Fld::LINKEDGLSR()) +
                                im_text(*src_settled, names::LINK::Fld::LINKEDGLVN()) +
                                im_text(*src_settled, names::LINK::Fld::LINKEDGLIS()) !=
                            b + v + i)
                            break;
                        const std::string by = im_text(*src_settled, names::LINK::Fld::LINKGLSR());
                        // Sums what settled the bill other than post-dated cheques. The series is
                        // compared at its full width of three, blank included.
                        if (by != "Rp " && by != "Ip ")
                            others += std::abs(im_num(*src_settled, names::LINK::Fld::LINKAMOUNT()));
                    }
                    // Overwrites the bill's line if it is already here, whether a former run or
                    // the pending bills brought it. Appending in that case would enter the bill
                    // twice.
                    if (gl->seek(Value(b + v2 + i2), false))
                        w.lock(*gl);
                    else
                        w.append(*gl);
                    copy_all(w, *gl, *src_gl);
                    // Settlements by others move from the linked part into the amount, leaving the
                    // sum of both as it was. Amount -1000, GLLINKED 600 and others 200 give -800
                    // and 400, and -400 before and after. Both figures are read from src_gl, so
                    // the order of the two puts does not matter.
                    w.put(*gl, names::GRLEDGER::Fld::GLLINKED(),
                          Value(tables::accounts::round2(im_num(*src_gl, names::GRLEDGER::Fld::GLLINKED()) - others)));
                    w.put(*gl, names::GRLEDGER::Fld::GLAMOUNT(),
                          Value(tables::accounts::round2(im_num(*src_gl, names::GRLEDGER::Fld::GLAMOUNT()) + others)));
                    w.put(*gl, names::GRLEDGER::Fld::GLVHNO(), Value(v2));
                    w.put(*gl, names::GRLEDGER::Fld::GLISNO(), Value(i2));
                    w.done(*gl);
                    // The bill line must name the item its ledger line now has. If the source has
                    // no such ledger line, the item copied from the source stays. The row in dtl
                    // has been locked since its append, and done() follows.
                    w.put(*dtl, names::PDCDTL::Fld::PD2GLISNO(), Value(i2));
                }
                w.done(*dtl);
                line_no = NEXTISNO(Value(line_no));
            }
            // Its settlement links.
            const std::string wno = m < 0 ? "-" + rt::padl(std::to_string(-m), 5, '0') : entry_key(m);
            // The source is searched by the positive number. The copies are written under wno,
            // which puts the sign first: -12 is "-00012" there, whereas entry_key gives "000-12",
            // the form the cheque tables are searched by.
            for (src_links->seek(Value(s + entry_key(n)), true);
                 !src_links->eof() && im_text(*src_links, names::LINK::Fld::LINKGLSR()) == s &&
                 im_text(*src_links, names::LINK::Fld::LINKGLVN()) == entry_key(n);
                 next_row(*src_links)) {
                const std::string b = im_text(*src_links, names::LINK::Fld::LINKEDGLSR()),
                                  v = im_text(*src_links, names::LINK::Fld::LINKEDGLVN()),
                                  i = im_text(*src_links, names::LINK::Fld::LINKEDGLIS()),
                                  own = im_text(*src_links, names::LINK::Fld::LINKGLIS());
                // Number and item go through the same changes as the bill's ledger line above;
                // otherwise the link would point at a key that does not exist here.
                const std::string v2 = NEWVHNOTOIMPORT(Value(v));
                const std::string i2 = imported_item(gl_day(b + v + i), i);
                bool found = false;
                // One cheque line can settle several bills, so the links under its key are walked
                // until the one for this bill turns up. The break leaves the table on that row,
                // and the lock below takes it.
                for (links->seek(Value(s + wno + own), true); !links->eof(); next_row(*links)) {
                    if (im_text(*links, names::LINK::Fld::LINKGLSR()) + im_text(*links, names::LINK::Fld::LINKGLVN()) +
                            im_text(*links, names::LINK::Fld::LINKGLIS()) !=
                        s + wno + own)
                        break;
                    if (im_text(*links, names::LINK::Fld::LINKEDGLSR()) == b &&
                        im_text(*links, names::LINK::Fld::LINKEDGLVN()) == v2 &&
                        im_text(*links, names::LINK::Fld::LINKEDGLIS()) == i2) {
                        found = true;
                        break;
                    }
                }
                if (found)
                    w.lock(*links);
                else
                    w.append(*links);
                copy_all(w, *links, *src_links);
                // Only these three fields differ from the source. The series on both sides and the
                // cheque's own item are taken over by copy_all.
                w.put(*links, names::LINK::Fld::LINKGLVN(), Value(wno));
                w.put(*links, names::LINK::Fld::LINKEDGLVN(), Value(v2));
                w.put(*links, names::LINK::Fld::LINKEDGLIS(), Value(i2));
                w.done(*links);
            }
        }
    });
    // Sent after the commit and outside the balances' turn, and only if the main window has the
    // method. An import that was undone does not reach it.
    if (done && GOMAINWINDOW.is_object() &&
        rt::is_method(*GOMAINWINDOW.object_value(), names::accounts::msg::UPDATEPDC())) {
        const core::SilentRepairs silent;
        rt::send(GOMAINWINDOW, names::accounts::msg::UPDATEPDC());
    }
    say(r, done ? "Completed..." : "");
    if (r.close) r.close();
    return true;
}

bool check_opening_differences(ImportRequest& r) {
    r.clashes.clear();
    completed(r, true);
    return true;
}

}  // namespace accounts::transfer
