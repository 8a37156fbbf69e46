#include "accounts/ledgerpost.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "accounts/journal.h"
#include "accounts/linktables.h"
#include "accounts/rewrite.h"
#include "accounts/voucherheader.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accounts/links.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/postdue.names.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;
using tables::accounts::same;

namespace accounts {

namespace ledgerpost_cpp {

constexpr unsigned char kAttached = 254;

bool attached(const std::string& serial) {
    return !serial.empty() && static_cast<unsigned char>(serial[0]) == kAttached;
}

// The voucher number as keys hold it: a number by its digits, then padded
// on the left with "0" to six characters.
std::string six(const Value& no) {
    std::string t = no.is_number() ? tables::number_text(no) : rt::alltrim(rt::string_or_empty(no));
    return rt::padl(t, 6, '0');
}

rt::Ref<DBFSERVER> open_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

bool is_voucher_row(DBFSERVER& l, const std::string& series, const std::string& number) {
    return !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field_text(l, names::GRLEDGER::Fld::GLVHNO()) == number;
}

std::string balance_refused(const std::string& code, const std::string& voucher, const char* what) {
    return "The balance of account " + rt::alltrim(code) + " could not be updated: voucher " + voucher + " was not " +
           what + ".";
}

// The refusal of a write once its journal is written: when the journal
// stays (an error was answered since it was written), the next opening
// writes the voucher whole and the message says so; otherwise the tables
// are as they were and `undone` says the voucher was not written.
std::string refusal_after_journal(const Journal& journal, const std::string& voucher, const std::string& cause,
                                  const std::string& undone, bool removal) {
    return journal.stays() ? completed_at_opening(voucher, cause, removal) : undone;
}

// The voucher keys this process holds, on its own descriptor of the
// company folder's lock file (a child made by fork shares its parent's
// open file and so its locks: it opens the file again).
struct KeyLocks {
    pid_t owner = 0;
    std::string path;
    int fd = -1;
    std::map<unsigned long long, int> held;
    bool busy() const { return !held.empty(); }
};

KeyLocks& key_locks() {
    static KeyLocks k;
    return k;
}

std::string lock_file() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder + core::locks::lock(core::locks::Id::VoucherKey).file;
}

// This process's descriptor of the company folder's lock file, opened
// again for another folder when nothing is held on the one it has.
KeyLocks& lock_file_here() {
    KeyLocks& k = key_locks();
    const std::string path = lock_file();
    if (k.owner != ::getpid() || (k.path != path && !k.busy())) {
        // A copy of the parent's descriptor holds none of this process's
        // locks; one of this process is closed only with nothing held.
        if (k.fd >= 0) ::close(k.fd);
        k = KeyLocks{};
        k.owner = ::getpid();
        k.path = path;
        k.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
    }
    return k;
}

// The key's byte: FNV-1a of series and number, below the balances' door
// (core/locktable.h), 2^31 - 1. Two keys on one byte only take turns.
unsigned long long key_byte(const std::string& series, const std::string& number) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : series + number) h = (h ^ c) * 1099511628211ull;
    return h % core::locks::lock(core::locks::Id::BalanceTurn).byte;
}

// Whether a key is a day's posting turn's (PostingDay below), under a
// series no voucher has.
bool day_key(const std::string& series) { return !series.empty() && series[0] == '\x01'; }

std::string voucher_busy(const std::string& name, const char* what) {
    return "Voucher " + name + " is being written at another station: it was not " + what + ".";
}

// The voucher's earlier write, cut short, could not be completed before
// this one (a write of it failed): nothing of this one was done.
std::string finish_failed(const std::string& name, const char* what) {
    return "A write failed (the disk may be full): voucher " + name + " was not " + what + ".";
}

#ifdef VRQ_CHECKED
// The checked build's watch over one voucher write or removal: when it
// ends (refused or not) the voucher's lines sum to zero and every account
// the voucher had or has lines in kept its balance in step with its lines.
class LedgerWatch {
public:
    LedgerWatch(const LedgerSession& session, GRLEDGER& l, ACCOUNT& a, const std::string& series,
                const std::string& number, const std::vector<PostLine>& lines)
        : session_(session),
          refused_(session.refused()),
          l_(l),
          a_(a),
          series_(series),
          number_(number),
          exceptions_(std::uncaught_exceptions()),
          errors_(rt::errors_handled()) {
        std::set<std::string> codes;
        for (const PostLine& p : lines) codes.insert(p.account);
        {
            tables::accounts::KeepOrder keep(l, true);
            l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
            l.seek(Value(series + number), true);
            for (; is_voucher_row(l, series, number); l.skip(1))
                codes.insert(field_text(l, names::GRLEDGER::Fld::GLACISNO()));
        }
        before_ = tables::accounts::account_drift(l, a, codes);
    }
    ~LedgerWatch() {
        // A write broken off by an error, or one that went on after an
        // answered error, is left to its journal; a refused one (its own
        // journal could not be written, say) found the voucher as a write
        // cut short left it and leaves it so, to that write's journal.
        VRQ_CHECKED_ONLY(if (std::uncaught_exceptions() == exceptions_ && rt::errors_handled() == errors_ &&
                             session_.refused() == refused_ && !rt::checked::other_writers()))
        VRQ_INVARIANT("ledger", tables::accounts::voucher_write_faults(l_, a_, series_, number_, before_));
    }
    LedgerWatch(const LedgerWatch&) = delete;
    LedgerWatch& operator=(const LedgerWatch&) = delete;

private:
    const LedgerSession& session_;
    long refused_;
    GRLEDGER& l_;
    ACCOUNT& a_;
    std::string series_, number_;
    std::map<std::string, long long> before_;
    int exceptions_;
    unsigned long errors_;
};
#endif

}  // namespace ledgerpost_cpp

using namespace ledgerpost_cpp;

std::string first_serial() { return std::string{static_cast<char>(128), static_cast<char>(129)}; }

int drop_unkeyed_rows(DBFSERVER& t, const core::Order& order, const std::string& blank_key,
                      const std::vector<rt::Symbol>& key_fields) {
    if (!t.used()) return 0;
    tables::accounts::KeepOrder keep(t, true);
    t.lib_setorder(order.value());
    auto blank = [&] {
        std::string key;
        for (const rt::Symbol& f : key_fields) key += field_text(t, f);
        return rt::alltrim(key).empty();
    };
    std::vector<long> rows;
    for (t.seek(Value(blank_key), true); !t.eof() && blank(); t.skip(1)) rows.push_back(t.recno());
    // Each under its own lock, tried once: a row a live writer holds is
    // its own and stays, and one keyed since it was found stays too.
    int dropped = 0;
    for (long rec : rows) dropped += t.delete_unheld(rec, blank) == DBFSERVER::Removal::Deleted;
    return dropped;
}

int drop_unkeyed_rows_on_opening() {
    struct Keyed {
        rt::Symbol cls;
        const char* file;
        core::Order order;
        size_t length;
        std::vector<rt::Symbol> fields;
    };
    static const Keyed tables[] = {
        {names::tables_accounts::cls::LINK(),
         "LINK.DBF",
         names::LINK::Tag::LINK_SR(),
         11,
         {names::LINK::Fld::LINKGLSR(), names::LINK::Fld::LINKGLVN(), names::LINK::Fld::LINKGLIS()}},
        {names::tables_accounts::cls::VHEADER(),
         "VHEADER.DBF",
         names::VHEADER::Tag::VH_SR(),
         9,
         {names::VHEADER::Fld::VHVTSERIES(), names::VHEADER::Fld::VHNO()}},
        {names::tables_common::cls::POSTDUE(),
         "POSTDUE.DBF",
         names::POSTDUE::Tag::Pp_sr(),
         9,
         {names::POSTDUE::Fld::PPSR(), names::POSTDUE::Fld::PPDATE()}}};
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    int dropped = 0;
    for (const Keyed& k : tables) {
        if (!dbf::file_exists(folder + k.file)) continue;
        auto t = open_table(k.cls, k.order);
        if (!t || !t->used()) continue;
        dropped += drop_unkeyed_rows(*t, k.order, std::string(k.length, ' '), k.fields);
        t->CLOSE();
    }
    return dropped;
}

PostVoucher voucher_of(rt::Args a) {
    PostVoucher v;
    v.series = rt::padr(rt::string_or_empty(a[0]), 3).substr(0, 3);
    v.number = six(a[1]);
    v.date = a[2].is_date() ? a[2] : Value::empty_date();
    v.narration = rt::string_or_empty(a[5]);
    const std::string ref = rt::string_or_empty(a[6]);
    const Value due = a[7].is_date() ? a[7] : Value::empty_date();
    const rt::Array codes = a[3].is_array() ? a[3].array_value() : rt::Array();
    const rt::Array amounts = a[4].is_array() ? a[4].array_value() : rt::Array();
    const rt::Array narr_arr = a[8].is_array() ? a[8].array_value() : rt::Array();
    const rt::Array ref_arr = a[9].is_array() ? a[9].array_value() : rt::Array();
    const rt::Array due_arr = a[10].is_array() ? a[10].array_value() : rt::Array();
    const rt::Array serial_arr = a[11].is_array() ? a[11].array_value() : rt::Array();
    const rt::Array* narrations = a[8].is_array() ? &narr_arr : nullptr;
    const rt::Array* refs = a[9].is_array() ? &ref_arr : nullptr;
    const rt::Array* dues = a[10].is_array() ? &due_arr : nullptr;
    const rt::Array* serials = a[11].is_array() ? &serial_arr : nullptr;
    v.serials_given = serials != nullptr;
    const double eps = tables::accounts::epsilon();
    const std::string voucher_text = rt::upper(rt::alltrim(v.narration));
    std::string counter{static_cast<char>(128), static_cast<char>(128)};
    for (size_t n = 1; n <= codes.size(); ++n) {
        const double amount = tables::num(amounts.get(n));
        if (std::fabs(amount) < eps) continue;
        PostLine l;
        l.account = rt::padr(rt::string_or_empty(codes.get(n)), 7);
        l.amount = round2(amount);
        if (serials) {
            l.serial = rt::padr(rt::string_or_empty(serials->get(n)), 2).substr(0, 2);
        } else {
            counter = NEXTISNO(Value(counter));
            l.serial = counter;
        }
        if (narrations) {
            const std::string t = rt::string_or_empty(narrations->get(n));
            if (!rt::alltrim(t).empty() && rt::upper(rt::alltrim(t)) != voucher_text) l.narration = t;
        }
        const std::string own_ref = refs ? rt::string_or_empty(refs->get(n)) : std::string();
        l.ref = rt::alltrim(own_ref).empty() ? ref : own_ref;
        if (l.serial == first_serial() || dues) {
            const Value own_due = dues ? dues->get(n) : Value();
            l.due = own_due.is_date() && own_due.date_value() != 0 ? own_due : due;
            l.set_due = true;
        }
        v.lines.push_back(std::move(l));
    }
    return v;
}

// ---- VoucherLock ---------------------------------------------------------------------------

VoucherLock::VoucherLock(const std::string& series, const std::string& number, bool wait)
    : byte_(key_byte(series, number)) {
    KeyLocks& k = lock_file_here();
    if (k.fd < 0) return;
    int& count = k.held[byte_];
    if (count == 0) {
        bool had = true;
        try {
            if (wait)
                dbf::wait_lock(k.fd, k.path, byte_, 1, true);
            else
                had = dbf::try_lock(k.fd, byte_, 1, true);
        } catch (const rt::Error&) {
            had = false;
        }
        if (!had) {
            k.held.erase(byte_);
            return;
        }
        // Taken only if free at once, it waits on no one.
        core::locks::taken(day_key(series) ? core::locks::Id::PostingDay : core::locks::Id::VoucherKey, false, !wait);
    }
    ++count;
    held_ = true;
    day_ = day_key(series);
}

VoucherLock::~VoucherLock() {
    if (!held_) return;
    KeyLocks& k = key_locks();
    auto it = k.held.find(byte_);
    if (it == k.held.end() || --it->second > 0) return;
    k.held.erase(it);
    dbf::unlock(k.fd, byte_, 1);
    core::locks::let_go(day_ ? core::locks::Id::PostingDay : core::locks::Id::VoucherKey);
}

// ---- PostingDay ----------------------------------------------------------------------------

// Under a key no voucher has: a series of three characters never begins
// with a control character.
namespace ledgerpost_cpp {
extern LedgerSession* running;
}

PostingDay::PostingDay(int32_t day, ForFinish) : key_(std::string("\x01PD"), rt::dtos(day), false) {}

PostingDay::PostingDay(int32_t day) : key_(std::string("\x01PD"), rt::dtos(day)) {
    // A writer that died holding the day (while this one waited for it) may
    // have left a voucher of the day in its journal: it is finished now,
    // before the day is read and written again, so that no later opening
    // brings it back over what this run writes.
    // A run whose writes are being refused (a full disk) leaves them, its
    // own cut short among them, for the next time, as its own finishes do.
    if (!key_.held()) return;
    if (ledgerpost_cpp::running) {
        if (ledgerpost_cpp::running->refused() == 0) finish_cut_short(*ledgerpost_cpp::running);
    } else {
        finish_cut_short_on_opening(false);
    }
}

// ---- BalanceTurn ---------------------------------------------------------------------------

namespace ledgerpost_cpp {

const core::TurnPlace& balances_place() {
    static const core::TurnPlace place{core::locks::Id::BalanceTurn,
                                       "Waiting for the balances being set at another station",
                                       "Balances",
                                       "The balances are being set at another station.\r\nKeep waiting?",
                                       "balances recounted",
                                       "balances awaited",
                                       cut_short_rewrite_left,
                                       give_back_cut_short_rewrite};
    return place;
}

}  // namespace ledgerpost_cpp

BalanceTurn::BalanceTurn(Kind kind) : core::Turn(ledgerpost_cpp::balances_place(), kind) {}

std::unique_ptr<BalanceTurn> recount_turn() {
    auto turn = std::make_unique<BalanceTurn>(core::Turn::Kind::Recount);
    if (!turn->held()) return nullptr;
    // A rewrite whose writer died is undone before the recount reads what
    // it left half written (rewrite.h); while it cannot be, the recount is
    // refused.
    if (!give_back_cut_short_rewrite()) return nullptr;
    // Every give-back holds the turn shared: none is under way now, and
    // the logs of dead writers left are this recount's to give back.
    core::UndoLog::recover_cut_short();
    rt::stop_point("recount under way");
    return turn;
}

std::string recount_refused(const std::string& task) {
    // The turn held for a change a station keeps because it could not give
    // it back (core/undolog.h) is held by no writer at work.
    const std::string kept = core::UndoLog::kept_refusal(task);
    if (!kept.empty()) return kept;
    return "Vouchers, cheques or bill links are being written at another station: " + task +
           " can run once they are written. Nothing was changed.";
}

std::string balances_recounted(const std::string& what, bool part_written) {
    // A writer of this station refused while its own kept change cannot be
    // given back (core/turn.h).
    const std::string kept = core::UndoLog::kept_cause(true);
    if (!kept.empty()) return kept + ": " + what + (part_written ? "." : ". Nothing was changed.");
    return "The balances are being set at another station: " + what + ".";
}

std::string balances_recount_cause() {
    std::string kept = core::UndoLog::kept_cause(true);
    if (kept.empty()) return "the balances are being set at another station";
    kept[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kept[0])));
    return kept;
}

// ---- LedgerSession -------------------------------------------------------------------------

LedgerSession::LedgerSession() {
    auto accounts = open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    auto ledger = open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    accounts_value_ = Value(accounts.get());
    ledger_value_ = Value(ledger.get());
    accounts_ = dynamic_cast<ACCOUNT*>(accounts.get());
    ledger_ = dynamic_cast<GRLEDGER*>(ledger.get());
}

LedgerSession::~LedgerSession() {
    // A table that cannot write what it still holds (a full disk) has said
    // so: the others are closed all the same, and nothing leaves here.
    DBFSERVER* const tables[] = {headers_, ledger_, accounts_};
    for (DBFSERVER* t : tables) {
        try {
            if (t && t->used()) t->CLOSE();
        } catch (...) {
        }
    }
}

bool LedgerSession::usable() const { return ledger_ && accounts_ && ledger_->used() && accounts_->used(); }

DBFSERVER* LedgerSession::headers() {
    if (headers_ && headers_->used()) return headers_;
    auto h = open_table(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    headers_value_ = Value(h.get());
    headers_ = h && h->used() ? h.get() : nullptr;
    return headers_;
}

tables::accounts::LineLinks& LedgerSession::line_links() {
    if (!line_links_) line_links_ = std::make_unique<tables::accounts::LineLinks>();
    return *line_links_;
}

// A voucher's write or removal keeps no row past its end: one left locked by
// a write refused half way (a full disk) would be held into the next
// voucher's key or turn, where another station holding that may wait for the
// row.
struct LedgerSession::Outermost {
    LedgerSession& s;
    explicit Outermost(LedgerSession& session) : s(session) { ++s.writing_; }
    ~Outermost() {
        if (--s.writing_ == 0) s.let_rows_go();
    }
    Outermost(const Outermost&) = delete;
    Outermost& operator=(const Outermost&) = delete;
};

void LedgerSession::let_rows_go() {
    for (DBFSERVER* t : {static_cast<DBFSERVER*>(ledger_), static_cast<DBFSERVER*>(accounts_), headers_}) {
        dbf::WorkArea* a = t ? t->area() : nullptr;
        if (!a || !a->is_open()) continue;
        try {
            for (uint32_t rec : a->locked_records()) a->unlock(rec);
        } catch (...) {
            // A change that cannot be written was told by its write.
        }
    }
}

bool LedgerSession::post(const PostVoucher& v, std::string* error) { return write(v, error, nullptr); }

bool LedgerSession::post_restoring(const PostVoucher& v, const std::vector<KeptLine>& kept) {
    return write(v, nullptr, &kept);
}

namespace {

// Whether the stored voucher is the one the change read: its header (when
// the change writes one) and its lines other than the attached ones, by
// serial, account and amount.
bool still_as_read(const PostVoucher& v, std::vector<std::pair<std::string, std::pair<std::string, double>>> stored,
                   DBFSERVER* h) {
    auto paise = [](double a) { return std::llround(a * 100); };
    auto same = [&](auto a, auto b) {
        auto attached_line = [](const auto& l) { return attached(l.first); };
        a.erase(std::remove_if(a.begin(), a.end(), attached_line), a.end());
        b.erase(std::remove_if(b.begin(), b.end(), attached_line), b.end());
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].first != b[k].first || rt::padr(a[k].second.first, 7) != rt::padr(b[k].second.first, 7) ||
                paise(a[k].second.second) != paise(b[k].second.second))
                return false;
        return true;
    };
    if (!same(stored, v.read->lines)) return false;
    if (!v.with_header || !h) return true;
    tables::accounts::KeepOrder keep(*h, true);
    h->refresh();
    h->lib_setorder(names::VHEADER::Tag::VH_SR());
    if (!h->seek(Value(v.series + v.number), false)) return false;
    // Another writer's voucher given the number has its header in another row.
    if (v.read->header_row > 0 && h->recno() != v.read->header_row) return false;
    auto day = [](const Value& d) { return d.is_date() ? d.date_value() : 0; };
    const PostHeader& r = v.read->header;
    return day(h->get(names::VHEADER::Fld::VHDATE())) == day(v.read->date) &&
           rt::rtrim(field_text(*h, names::VHEADER::Fld::VHREFVNO())) == rt::rtrim(r.ref_no) &&
           day(h->get(names::VHEADER::Fld::VHREFDATE())) == day(r.ref_date) &&
           paise(tables::num(h->get(names::VHEADER::Fld::VHAMOUNT()))) == paise(r.amount) &&
           rt::padr(field_text(*h, names::VHEADER::Fld::VHACISNO()), 7) == rt::padr(r.master, 7);
}

}  // namespace

bool LedgerSession::write(const PostVoucher& v, std::string* error, const std::vector<KeptLine>* restore) {
    const Outermost outermost(*this);
    const std::string name = rt::alltrim(v.series) + "-" + rt::alltrim(v.number);
    taken_ = false;
    // A refusal tells what the tables hold now. A voucher written again
    // from the journal of a writer cut short keeps that journal when it is
    // refused, so the next opening completes it: the message gives the
    // cause and says so.
    auto refuse = [&](const std::string& text, const std::string& cause = "") {
        const std::string told = restore && !cause.empty() ? completed_at_opening(name, cause) : text;
        cause_ = cause.empty() ? told : cause;
        ++refused_;
        if (error) *error = told;
        if (!quiet_) core::ui().error_box(GOMAINWINDOW, told);
        return false;
    };
    if (!usable())
        return refuse("The general ledger cannot be opened: voucher " + name + " was not saved.",
                      "the general ledger cannot be opened");
    // From the reading of the earlier lines to the last line written.
    // A new voucher whose number another writer is writing has lost it.
    VoucherLock key(v.series, v.number);
    if (!key.held()) {
        taken_ = v.fresh;
        return refuse(voucher_busy(name, "saved"), "it is being written at another station");
    }
    // A write of the voucher whose writer died is finished before this one
    // (never after it, over it); one another station is finishing now
    // refuses this write.
    bool write_failed = false;
    if (!restore && !finish_journals_of(*this, v.series, v.number, &write_failed)) {
        taken_ = v.fresh && !write_failed;
        return write_failed ? refuse(finish_failed(name, "saved"), "a write failed (the disk may be full)")
                            : refuse(voucher_busy(name, "saved"), "it is being written at another station");
    }
    BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!turn.held())
        return refuse(balances_recounted("voucher " + name + " was not saved"), balances_recount_cause());
    GRLEDGER& l = *ledger_;
    ACCOUNT& a = *accounts_;
    VRQ_CHECKED_ONLY(LedgerWatch watch(*this, l, a, v.series, v.number, v.lines);)

    // The voucher as the table layer writes it, checked before anything
    // moves: a refused voucher leaves the earlier posting as it was.
    tables::accounts::Voucher whole{v.series, v.number, v.date, {}};
    for (const PostLine& p : v.lines) whole.lines.push_back({p.account, p.amount, "", p.ref, p.due});
    if (!v.lines.empty()) {
        const std::string fault = tables::accounts::voucher_fault(whole, a);
        if (!fault.empty()) return refuse(fault, "it no longer fits the chart of accounts");
        std::set<std::string> serials;
        for (const PostLine& p : v.lines)
            if (!serials.insert(p.serial).second)
                return refuse("Voucher " + name + " gives one line number to two lines: nothing was saved.",
                              "it gives one line number to two lines");
    }
    // A new voucher claims its number under the lock of the whole header
    // table, before anything is written: a number that a header, ledger
    // lines or a voucher being written hold is refused. The lock is held
    // until the header is written.
    DBFSERVER* h = v.with_header ? headers() : nullptr;
    if (v.with_header && !h)
        return refuse("The voucher headers cannot be opened: voucher " + name + " was not saved.",
                      "the voucher headers cannot be opened");
    bool claimed = false;
    struct Claim {
        DBFSERVER* h;
        bool& held;
        ~Claim() {
            if (held) headers::unlock(*h);
        }
    } claim{h, claimed};
    if (v.with_header && v.fresh) {
        if (!headers::lock(*h))
            return refuse("The voucher headers are being written at another station: voucher " + name +
                          " was not saved.");
        claimed = true;
        if (headers::taken(*h, l, v.series, v.number)) {
            taken_ = true;
            return refuse("Voucher " + name + " exists already: please give the voucher another number.");
        }
    }

    std::set<std::string> new_serials;
    for (const PostLine& p : v.lines) new_serials.insert(p.serial);

    // The earlier lines: those the voucher replaces (what they carried is
    // kept for the line that takes their serial), and the attached ones.
    std::vector<KeptLine> kept;
    std::vector<long> replaced, attached_rows;
    std::vector<double> replaced_amounts;
    std::vector<std::string> old_accounts;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(v.series + v.number), true);
    for (; is_voucher_row(l, v.series, v.number); l.skip(1)) {
        const std::string serial = field_text(l, names::GRLEDGER::Fld::GLISNO());
        if (attached(serial) && !new_serials.count(serial)) {
            attached_rows.push_back(l.recno());
            continue;
        }
        kept.push_back({serial, field_text(l, names::GRLEDGER::Fld::GLACISNO()),
                        tables::num(l.get(names::GRLEDGER::Fld::GLLINK())),
                        tables::num(l.get(names::GRLEDGER::Fld::GLLINKED())),
                        field_text(l, names::GRLEDGER::Fld::GLEXPORTED()), l.get(names::GRLEDGER::Fld::GLDUEDATE())});
        const std::string line = v.series + v.number + serial;
        const std::optional<double> made = line_links().made(line), reserved = line_links().reserved(line);
        if (made && reserved) {
            kept.back().counted = true;
            kept.back().made = *made;
            kept.back().reserved = *reserved;
        }
        old_accounts.push_back(kept.back().account);
        replaced.push_back(l.recno());
        replaced_amounts.push_back(tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT())));
    }

    // A change names the voucher it read: the voucher under the number is
    // still that one, or nothing is written.
    if (v.read) {
        std::vector<std::pair<std::string, std::pair<std::string, double>>> stored;
        for (size_t k = 0; k < replaced.size(); ++k)
            stored.push_back({kept[k].serial, {kept[k].account, replaced_amounts[k]}});
        if (!still_as_read(v, stored, h))
            return refuse("Voucher " + name + " was changed or removed at another station: it was not saved.",
                          "it was changed or removed at another station");
    }

    if (restore)
        for (const KeptLine& r : *restore) {
            bool found = false;
            for (const KeptLine& k : kept) found = found || k.serial == r.serial;
            if (!found) kept.push_back(r);
        }

    Journal journal(v, kept, old_accounts);
    if (!journal.ok())
        return refuse("The posting journal cannot be written: voucher " + name + " was not saved.",
                      "the posting journal cannot be written");
    tables::accounts::step_done("journal");

    // The balances before any line goes: the earlier lines' amounts come
    // off and every account the new lines name is tried under its lock. An
    // account row another station holds refuses the voucher with the
    // balances put back, so ledger and balances stay in step.
    size_t moved = 0;
    auto put_back = [&] {
        for (size_t k = 0; k < moved; ++k)
            a.UPDATECURBAL(Value(kept[k].account), Value(replaced_amounts[k]), Value(false));
        journal.drop();
    };
    // Once the journal is written, a refusal says what the next opening
    // will do with it.
    auto refuse_written = [&](const std::string& cause, const std::string& undone) {
        return refuse(refusal_after_journal(journal, name, cause, undone, false), cause);
    };
    auto balance_failed = [&](const std::string& code) {
        put_back();
        return refuse_written("the balance of account " + rt::alltrim(code) + " could not be updated",
                              balance_refused(code, name, "saved"));
    };
    for (; moved < replaced.size(); ++moved) {
        if (!a.UPDATECURBAL(Value(kept[moved].account), Value(-replaced_amounts[moved]), Value(false)))
            return balance_failed(kept[moved].account);
        tables::accounts::step_done("balance off");
    }
    for (const PostLine& p : v.lines)
        if (!a.UPDATECURBAL(Value(p.account), Value(0.0), Value(false))) return balance_failed(p.account);
    // Then the header: a write that is broken off from here on is finished
    // from the journal, header and lines alike.
    if (v.with_header) {
        const bool put = headers::put(*h, v, claimed);
        if (claimed) headers::unlock(*h);
        claimed = false;
        if (!put) {
            put_back();
            return refuse_written("its header could not be written",
                                  "The voucher header cannot be written: voucher " + name + " was not saved.");
        }
        tables::accounts::step_done("header");
    }
    for (size_t k = 0; k < replaced.size(); ++k) {
        l.go_to(replaced[k]);
        l.DELETEWITHPART(Value(false));
        tables::accounts::step_done("line out");
    }
    if (!v.lines.empty()) {
        // Lines or balances that cannot be had: the table layer has taken
        // its part back; the earlier lines and the header are written, so
        // the journal stays and the next opening (or posting) writes the
        // voucher whole, which is what the user is told.
        std::string cause;
        if (!tables::accounts::post_voucher(l, a, whole, nullptr, &cause)) {
            journal.keep();
            return refuse_written(cause, completed_at_opening(name, cause));
        }
    }
    tables::accounts::step_done("written");

    // The lines just written carry the table layer's numbers: each gets its
    // serial, its narration and what the earlier line of that serial held.
    std::vector<long> fresh;
    std::set<long> kept_attached(attached_rows.begin(), attached_rows.end());
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(v.series + v.number), true);
    for (; is_voucher_row(l, v.series, v.number); l.skip(1))
        if (!kept_attached.count(l.recno())) fresh.push_back(l.recno());
    for (size_t k = 0; k < fresh.size() && k < v.lines.size(); ++k) {
        const PostLine& p = v.lines[k];
        l.go_to(fresh[k]);
        const KeptLine* before = nullptr;
        for (const KeptLine& kl : kept)
            if (kl.serial == p.serial) before = &kl;
        const bool renamed = field_text(l, names::GRLEDGER::Fld::GLISNO()) != p.serial;
        if (!renamed && p.narration.empty() && !before && p.set_due) continue;
        if (!l.RECLOCK(Value())) continue;
        if (renamed) l.put(names::GRLEDGER::Fld::GLISNO(), Value(p.serial));
        if (!p.narration.empty()) l.SET_GLNARRATION(Value(p.narration));
        if (before) {
            // What the earlier line carried, moved by what the links
            // against it and made by it came to since it was read: a
            // cheque or link another station wrote meanwhile (under the
            // line's lock, which is held here) is kept.
            double link = before->link, linked = before->linked;
            if (before->counted) {
                const std::string line = v.series + v.number + p.serial;
                const std::optional<double> made = line_links().made(line), reserved = line_links().reserved(line);
                if (made && reserved) {
                    link = round2(link + *made - before->made);
                    linked = round2(linked + *reserved - before->reserved);
                }
            }
            l.put(names::GRLEDGER::Fld::GLLINK(), Value(link));
            l.put(names::GRLEDGER::Fld::GLLINKED(), Value(linked));
            l.put(names::GRLEDGER::Fld::GLEXPORTED(), Value(before->exported));
            if (!p.set_due) l.put(names::GRLEDGER::Fld::GLDUEDATE(), before->due);
        }
        l.COMMITANDUNLOCK();
    }

    l.PUTNARRATION({Value(v.series), Value(v.number), Value("  "), Value(v.narration)});
    tables::accounts::step_done("narration");

    // Attached lines follow the voucher's date; their amounts come out of
    // the first line.
    double attached_total = 0;
    for (long rec : attached_rows) {
        l.go_to(rec);
        const Value date = l.get(names::GRLEDGER::Fld::GLDATE());
        if (!(date.is_date() && v.date.is_date() && date.date_value() == v.date.date_value()) && l.RECLOCK(Value())) {
            l.put(names::GRLEDGER::Fld::GLDATE(), v.date);
            l.COMMITANDUNLOCK();
        }
        attached_total += tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
    }
    attached_total = round2(attached_total);
    if (attached_total != 0) {
        l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
        // The first line and its account's balance move together or not at all.
        if (l.seek(Value(v.series + v.number + first_serial()), false) && l.RECLOCK(Value())) {
            if (a.UPDATECURBAL(l.get(names::GRLEDGER::Fld::GLACISNO()), Value(-attached_total), Value(false))) {
                l.put(names::GRLEDGER::Fld::GLAMOUNT(),
                      Value(round2(tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT())) - attached_total)));
            }
            l.COMMITANDUNLOCK();
        }
    }
    journal.drop();
    return true;
}

bool LedgerSession::remove(const std::string& series, const std::string& number, std::string* error,
                           bool with_header) {
    const Outermost outermost(*this);
    if (!usable()) {
        // Nothing of the voucher can be read, so nothing of it is removed:
        // the voucher stands, and the caller is told so.
        const std::string text = "The general ledger cannot be opened: voucher " + rt::alltrim(series) + "-" +
                                 rt::alltrim(number) + " was not removed.";
        if (error) *error = text;
        if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
        return ++refused_, false;
    }
    VoucherLock key(series, number);
    // As for a write: a removal of the voucher whose writer died is
    // finished first, and then the balances' turn is taken.
    bool write_failed = false;
    const bool first = key.held() && finish_journals_of(*this, series, number, &write_failed);
    std::optional<BalanceTurn> turn;
    if (first) turn.emplace(BalanceTurn::Kind::Writer);
    if (!first || !turn->held()) {
        const std::string name = rt::alltrim(series) + "-" + rt::alltrim(number);
        const std::string text =
            first          ? balances_recounted("voucher " + name + " was not removed")
            : write_failed ? finish_failed(name, "removed")
                           : voucher_busy(name, "removed");
        if (error) *error = text;
        if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
        return ++refused_, false;
    }
    GRLEDGER& l = *ledger_;
    VRQ_CHECKED_ONLY(LedgerWatch watch(*this, l, *accounts_, series, number, {});)
    std::vector<long> rows;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(series + number), true);
    std::vector<std::string> touched;
    for (; is_voucher_row(l, series, number); l.skip(1)) {
        rows.push_back(l.recno());
        touched.push_back(field_text(l, names::GRLEDGER::Fld::GLACISNO()));
    }
    DBFSERVER* h = with_header ? headers() : nullptr;
    if (rows.empty()) {
        // A header left without lines goes all the same.
        if (h && !headers::drop(*h, series, number)) {
            const std::string text = "The voucher headers are being written at another station: voucher " +
                                     rt::alltrim(series) + "-" + rt::alltrim(number) + " was not removed.";
            if (error) *error = text;
            if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
            return ++refused_, false;
        }
        return true;
    }
    PostVoucher gone;
    gone.series = series, gone.number = number, gone.removal = true, gone.with_header = h != nullptr;
    Journal journal(gone, {}, touched);
    if (!journal.ok()) {
        const std::string text = "The posting journal cannot be written: voucher " + rt::alltrim(series) + "-" +
                                 rt::alltrim(number) + " was not removed.";
        if (error) *error = text;
        if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
        return ++refused_, false;
    }
    tables::accounts::step_done("journal");
    // A write refused on the way (a full disk) has been told, and the row
    // it left changed stays held by its handle: the removal stops there,
    // as a killed one would, and its journal takes the rest out when the
    // company is next opened. Going on would only wait on that row.
    const unsigned long errors_at = rt::errors_handled();
    const auto stopped = [&] {
        if (rt::errors_handled() == errors_at) return false;
        const std::string text = completed_at_opening(rt::alltrim(series) + "-" + rt::alltrim(number), "", true);
        if (error) *error = text;
        if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
        return true;
    };
    // Every amount off its balance before any line goes; an account row
    // held elsewhere refuses the removal with the balances put back.
    std::vector<double> amounts;
    for (long rec : rows) {
        l.go_to(rec);
        amounts.push_back(tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT())));
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!accounts_->UPDATECURBAL(Value(touched[k]), Value(-amounts[k]), Value(false))) {
            for (size_t j = 0; j < k; ++j) accounts_->UPDATECURBAL(Value(touched[j]), Value(amounts[j]), Value(false));
            journal.drop();
            const std::string name = rt::alltrim(series) + "-" + rt::alltrim(number);
            const std::string text = refusal_after_journal(
                journal, name, "the balance of account " + rt::alltrim(touched[k]) + " could not be updated",
                balance_refused(touched[k], name, "removed"), true);
            if (error) *error = text;
            if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
            return ++refused_, false;
        }
        tables::accounts::step_done("balance off");
    }
    LinkTables link_tables;
    for (long rec : rows) {
        if (stopped()) return ++refused_, false;
        l.go_to(rec);
        DELETEGLLINKS(Value(series), Value(number), l.get(names::GRLEDGER::Fld::GLISNO()), Value(ledger_), link_tables);
        l.go_to(rec);
        l.DELETEWITHPART(Value(true));
        tables::accounts::step_done("line out");
    }
    if (stopped()) return ++refused_, false;
    // The header last; when its table cannot be locked now, the journal
    // removes it at the next posting or opening, and the removal is not
    // whole until then.
    if (h) {
        if (!headers::drop(*h, series, number)) {
            const std::string text =
                completed_at_opening(rt::alltrim(series) + "-" + rt::alltrim(number),
                                     "the voucher headers are being written at another station", true);
            if (error) *error = text;
            if (!quiet_) core::ui().error_box(GOMAINWINDOW, text);
            return ++refused_, false;
        }
        tables::accounts::step_done("header out");
    }
    journal.drop();
    return true;
}

namespace ledgerpost_cpp {
LedgerSession* running = nullptr;
}

RunScope::RunScope() : outer_(running) {
    finish_cut_short(session_);
    running = &session_;
}

RunScope::~RunScope() { running = outer_; }

}  // namespace accounts

// ---- The routines by name ------------------------------------------------------------------

using namespace accounts;

bool LEDGERPOST(rt::Args a) {
    if (running) return running->post(voucher_of(a));
    LedgerSession session;
    finish_cut_short(session);
    return session.post(voucher_of(a));
}

bool HISTLOCK(const Value& date, const Value& show) {
    const Value lock = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::HISTORYDT(), Value());
    if (!lock.is_date() || lock.date_value() == 0 || !date.is_date()) return true;
    if (date.date_value() > lock.date_value()) return true;
    if (rt::is_true(show))
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "Data Is Locked Till " + rt::dtoc(lock.date_value(), rt::settings().date_format));
    return false;
}

bool DELETEGLVOUCHER(const Value& series, const Value& number) {
    const std::string s = rt::padr(rt::string_or_empty(series), 3).substr(0, 3);
    if (running) return running->remove(s, six(number));
    LedgerSession session;
    return session.remove(s, six(number));
}
