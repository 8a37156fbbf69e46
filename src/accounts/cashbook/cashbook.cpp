#include "accounts/cashbook/cashbook.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/entry.h"
#include "core/clerkwrite.h"
#include "core/globalconst.names.h"
#include "core/locktable.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;
using tables::accounts::same;

namespace accounts::cashbook {

namespace cashbook_cpp {

rt::Ref<DBFSERVER> open_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

class Closing {
public:
    explicit Closing(rt::Ref<DBFSERVER> t) : t_(std::move(t)) {}
    // A table that cannot write what it still holds (a full disk) has
    // said so; nothing leaves the destructor.
    ~Closing() {
        try {
            if (t_ && t_->used()) t_->CLOSE();
        } catch (...) {
        }
    }
    DBFSERVER* operator->() const { return t_.get(); }
    DBFSERVER& operator*() const { return *t_; }
    bool usable() const { return t_ && t_->used(); }

private:
    rt::Ref<DBFSERVER> t_;
};

// The turn of one station at the cash book of the company: a lock file in
// the company folder, held while a day's voucher is read and written again.
class DayTurn {
public:
    DayTurn() {
        std::string folder = os::resolve(rt::settings().default_dir);
        if (folder.empty()) folder = ".";
        if (folder.back() != '/') folder += '/';
        fd_ = ::open((folder + core::locks::lock(core::locks::Id::CashBookDay).file).c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        if (fd_ < 0) return;
        // Another station's save takes a moment; one that hangs on a lock
        // dialogue is waited for a while, then this save is refused.
        for (int i = 0; i < 300; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                core::locks::taken(core::locks::Id::CashBookDay);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~DayTurn() {
        if (fd_ >= 0) ::close(fd_);
        if (held_) core::locks::let_go(core::locks::Id::CashBookDay);
    }
    DayTurn(const DayTurn&) = delete;
    DayTurn& operator=(const DayTurn&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

bool on_day(DBFSERVER& l, const std::string& number) {
    return !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == kSeries &&
           field_text(l, names::GRLEDGER::Fld::GLVHNO()) == number;
}

// Every line of the day's voucher in item-number order.
std::vector<PostLine> day_lines(GRLEDGER& l, const std::string& number) {
    tables::accounts::KeepOrder keep(l, true);
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    std::vector<PostLine> out;
    l.seek(Value(std::string(kSeries) + number), true);
    for (; on_day(l, number); l.skip(1)) {
        PostLine p;
        p.serial = field_text(l, names::GRLEDGER::Fld::GLISNO());
        p.account = field_text(l, names::GRLEDGER::Fld::GLACISNO());
        p.amount = tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
        p.ref = field_text(l, names::GRLEDGER::Fld::GLREFVNO());
        p.narration = l.GLNARRATIONDTL();
        out.push_back(std::move(p));
    }
    return out;
}

std::string first_party_serial() {
    return NEXTISNO(Value(std::string{static_cast<char>(128), static_cast<char>(129)}));
}

constexpr const char* kChangedElsewhere = "The entry was changed or removed at another station: it was not ";

// Whether the party line under the entry's item number is still the entry
// as the window read it.
bool as_read(const PostLine& p, const Entry& read) {
    return same(p.account, read.account) && std::fabs(round2(p.amount) - round2(read.amount)) < 0.005 &&
           rt::rtrim(p.ref) == rt::rtrim(read.ref) && rt::rtrim(p.narration) == rt::rtrim(read.narration);
}

// Whether the day's voucher ever held a line of that item number. Every
// write of the day deletes its earlier lines and appends the new ones, so
// a line removed since stays in the table as a deleted row with its key
// until the table is packed (which takes the table alone: no window that
// listed it is still open then). An order whose keys cannot be walked so
// (or a key longer than its keys) answers by the lines the day holds.
bool ever_given(GRLEDGER& l, const std::string& number, const std::string& serial) {
    dbf::WorkArea* a = l.used() ? l.area() : nullptr;
    const size_t order = a ? a->order_pos(rt::string_or_name(names::GRLEDGER::Tag::GL_SR())) : 0;
    if (!order) return false;
    std::vector<uint32_t> rows;
    return a->records_of_key(order, std::string(kSeries) + number + serial, 1, rows) != 0 && !rows.empty();
}

// The item number of a new entry of the day: after the highest the day
// holds, and past every number an entry since removed had, so that a
// window still listing a removed entry never meets another entry under
// its number. Empty when the day has no room left.
std::string next_serial(GRLEDGER& l, const std::string& number, const std::vector<PostLine>& lines) {
    std::string highest;
    for (const PostLine& p : lines) highest = std::max(highest, p.serial);
    std::string n = highest.empty() ? first_party_serial() : NEXTISNO(Value(highest));
    for (;;) {
        if (n <= highest) return {};
        const std::string contra = NEXTISNO(Value(n));
        if (contra <= n) return {};
        if (!ever_given(l, number, n) && !ever_given(l, number, contra)) return n;
        highest = contra;
        n = NEXTISNO(Value(contra));
    }
}

bool refuse(std::string* error, const std::string& text) {
    if (error) *error = text;
    core::ui().error_box(GOMAINWINDOW, text);
    return false;
}

// Writes the day's voucher as `lines` (none: the voucher goes), then warns
// when the cash account is left in credit.
bool write_day(LedgerSession& s, const Value& date, const std::string& number, std::vector<PostLine> lines,
               std::string* error) {
    std::sort(lines.begin(), lines.end(), [](const PostLine& a, const PostLine& b) { return a.serial < b.serial; });
    bool ok;
    if (lines.empty()) {
        ok = s.remove(kSeries, number, error);
    } else {
        PostVoucher v;
        v.series = kSeries;
        v.number = number;
        v.date = date;
        v.lines = std::move(lines);
        v.serials_given = true;
        ok = s.post(v, error);
    }
    if (ok)
        s.accounts().UPDATECURBAL(Value(tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH(), "CASH")), Value(0.0),
                                  Value(true));
    return ok;
}

}  // namespace cashbook_cpp

using namespace cashbook_cpp;

std::string day_number(const Value& date) {
    const std::string d = rt::dtos(date.is_date() ? date.date_value() : 0);
    return d.substr(2, 6);
}

std::string cash_account() {
    return rt::padr(tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH(), "CASH"), 7).substr(0, 7);
}

namespace cashbook_cpp {

constexpr const char* kDayBusy =
    "The cash book of this day is being saved at another station: its entries are not shown. Please open the day "
    "again.";

// Under the day's key: a rewrite of the day whose writer died half way
// finished, as the next write of the day would finish it. FALSE when it
// cannot be now; `write_failed` tells whether a write of the finish failed.
bool finished_day(const std::string& number, bool* write_failed = nullptr) {
    if (!voucher_in_journal(kSeries, number)) return true;
    LedgerSession s;
    return s.usable() && finish_journals_of(s, kSeries, number, write_failed);
}

}  // namespace cashbook_cpp

bool day_readable(const Value& date, std::string* why) {
    // The engine's errors met by the finish (a full disk) are told as one
    // refusal in the cash book's words, to the caller alone.
    core::ClerkWrite clerk("the entries of the day", "listed", false);
    std::string said;
    bool ok = false;
    {
        const std::string number = day_number(date);
        VoucherLock key(kSeries, number);
        bool write_failed = false;
        if (!key.held())
            said = kDayBusy;
        else if (!finished_day(number, &write_failed))
            said = write_failed ? "A write failed (the disk may be full): the entries of the day could not be "
                                  "read whole and are not shown."
                                : kDayBusy;
        else
            ok = true;
    }
    const bool answer = clerk.end(ok, &said);
    if (why) *why = answer ? std::string() : said;
    return answer;
}

std::vector<Entry> day_entries(const Value& date) {
    std::vector<Entry> out;
    const std::string cash = cash_account();
    // Read under the day's key, as its writers write it: never half way
    // through another station's rewrite of the day, which would list an
    // entry under an item number it never held. A rewrite whose writer
    // died half way is finished first, as the next write of the day would
    // finish it; a day that cannot be read whole now lists nothing.
    const std::string number = day_number(date);
    VoucherLock key(kSeries, number);
    if (!key.held() || !finished_day(number)) return out;
    Closing l(open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    if (!l.usable()) return out;
    for (const PostLine& p : day_lines(dynamic_cast<GRLEDGER&>(*l), number))
        if (!same(p.account, cash)) out.push_back({p.serial, p.account, p.amount, p.ref, p.narration});
    return out;
}

DayBalances day_balances(const Value& date) {
    DayBalances b;
    const std::string cash = cash_account();
    const int32_t day = date.is_date() ? date.date_value() : 0;
    double sum = 0;
    {
        Closing a(open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
        if (a.usable() && a->seek(Value(cash), false)) {
            sum = tables::num(a->get(names::ACCOUNT::Fld::ACOPBAL()));
            b.current = tables::num(a->get(names::ACCOUNT::Fld::ACCURBAL()));
        }
    }
    Closing l(open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC()));
    if (!l.usable()) return b;
    l->seek(Value(cash), true);
    auto in_cash = [&] { return !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLACISNO()) == cash; };
    auto line_day = [&] {
        const Value d = l->get(names::GRLEDGER::Fld::GLDATE());
        return d.is_date() ? d.date_value() : 0;
    };
    for (; in_cash() && line_day() < day; l->skip(1)) sum += tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
    b.opening = round2(-sum);
    for (; in_cash() && line_day() <= day; l->skip(1)) sum += tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
    b.closing = round2(-sum);
    return b;
}

std::string entry_refusal(const EntryInput& in) {
    if (rt::alltrim(in.account).empty()) return "Empty Account Code";
    if (std::fabs(in.amount) < tables::accounts::epsilon()) return "Nil Amount";
    if (same(rt::padr(in.account, 7), cash_account())) return "Please Change Account";
    return vouchers::amount_refusal(kAmountField, in.amount);
}

namespace cashbook_cpp {

bool saving_entry(const Value& date, const Entry& read, const EntryInput& in, std::string* error,
                  std::string* serial_out) {
    std::string refusal = vouchers::date_refusal(date);
    if (refusal.empty()) refusal = entry_refusal(in);
    if (!refusal.empty()) return refuse(error, refusal);
    DayTurn turn;
    if (!turn.held()) return refuse(error, "The cash book is being saved at another station: please save again.");
    LedgerSession s;
    if (!s.usable()) return refuse(error, "The general ledger cannot be opened: the entry was not saved.");
    finish_cut_short(s);
    const std::string number = day_number(date);
    // The day's voucher is read under its key, once a write of it whose
    // writer died is finished: never as a writer killed half way left it.
    VoucherLock key(kSeries, number);
    bool write_failed = false;
    if (!key.held() || !finish_journals_of(s, kSeries, number, &write_failed))
        return refuse(error, write_failed ? "A write failed (the disk may be full): the entry was not saved."
                                          : "The cash book is being saved at another station: please save again.");
    std::vector<PostLine> lines = day_lines(s.ledger(), number);
    const std::string cash = cash_account();
    std::string n = read.serial;
    if (n.empty()) {
        n = next_serial(s.ledger(), number, lines);
        if (n.empty()) return refuse(error, "The cash book of this day has no room for another entry.");
    } else {
        auto party = std::find_if(lines.begin(), lines.end(), [&](const PostLine& p) { return p.serial == n; });
        if (party == lines.end() || !as_read(*party, read)) return refuse(error, std::string(kChangedElsewhere) + "saved.");
    }
    const std::string contra = NEXTISNO(Value(n));
    std::erase_if(lines, [&](const PostLine& p) { return p.serial == n || p.serial == contra; });
    const double amount = round2(std::fabs(in.amount)) * (in.receipt ? 1 : -1);
    const std::string ref = rt::padr(in.ref, 10).substr(0, 10);
    lines.push_back({n, rt::padr(in.account, 7).substr(0, 7), amount, in.narration, ref, Value(), false});
    lines.push_back({contra, cash, -amount, in.narration, ref, Value(), false});
    if (!write_day(s, date, number, std::move(lines), error)) return false;
    if (serial_out) *serial_out = n;
    return true;
}

bool removing_entry(const Value& date, const Entry& read, std::string* error) {
    DayTurn turn;
    if (!turn.held()) return refuse(error, "The cash book is being saved at another station: please remove again.");
    LedgerSession s;
    if (!s.usable()) return refuse(error, "The general ledger cannot be opened: the entry was not removed.");
    finish_cut_short(s);
    const std::string number = day_number(date);
    VoucherLock key(kSeries, number);
    bool write_failed = false;
    if (!key.held() || !finish_journals_of(s, kSeries, number, &write_failed))
        return refuse(error, write_failed ? "A write failed (the disk may be full): the entry was not removed."
                                          : "The cash book is being saved at another station: please remove again.");
    std::vector<PostLine> lines = day_lines(s.ledger(), number);
    const std::string contra = NEXTISNO(Value(read.serial));
    auto party = std::find_if(lines.begin(), lines.end(), [&](const PostLine& p) { return p.serial == read.serial; });
    if (party == lines.end()) {
        // Gone already (its number is never given again), unless the entry
        // stands under another number: a list read half way through a
        // rewrite of the day whose writer died named it by the number its
        // line had before it took its own back (the narration, kept by item
        // number, was not read with it).
        const bool stands = std::any_of(lines.begin(), lines.end(), [&](const PostLine& p) {
            return same(p.account, read.account) && std::fabs(round2(p.amount) - round2(read.amount)) < 0.005 &&
                   rt::rtrim(p.ref) == rt::rtrim(read.ref);
        });
        if (!stands) return true;
        return refuse(error, std::string(kChangedElsewhere) + "removed.");
    }
    if (!as_read(*party, read)) return refuse(error, std::string(kChangedElsewhere) + "removed.");
    std::erase_if(lines, [&](const PostLine& p) { return p.serial == read.serial || p.serial == contra; });
    return write_day(s, date, number, std::move(lines), error);
}

}  // namespace cashbook_cpp

// A save or removal tells its clerk one box, in the cash book's words,
// whatever the engine met on the way (core/clerkwrite.h).
bool save_entry(const Value& date, const Entry& read, const EntryInput& in, std::string* error,
                std::string* serial_out) {
    core::ClerkWrite clerk("the entry", "saved");
    std::string said;
    const bool done = saving_entry(date, read, in, &said, serial_out);
    const bool answer = clerk.end(done, &said);
    if (error && (!answer || !said.empty())) *error = said;
    return answer;
}

bool remove_entry(const Value& date, const Entry& read, std::string* error) {
    core::ClerkWrite clerk("the entry", "removed");
    std::string said;
    const bool done = removing_entry(date, read, &said);
    const bool answer = clerk.end(done, &said);
    if (error && (!answer || !said.empty())) *error = said;
    return answer;
}

}  // namespace accounts::cashbook
