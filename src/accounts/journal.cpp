#include "accounts/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

#include "accounts/linktables.h"
#include "accounts/voucherheader.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/quietsharing.h"
#include "core/ui.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace journal_cpp {

// Version 2 adds the voucher's header row; journals of version 1 (no
// header) are still read.
constexpr const char* kHead = "VRQ-POSTING-JOURNAL 2";
constexpr const char* kHeadFirst = "VRQ-POSTING-JOURNAL 1";
constexpr const char* kEnd = "END";
constexpr const char* kLinks = "LINKS";

std::string company_folder() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder;
}

// Fields are written as <length>:<bytes> so that any byte of a narration
// survives.
void put(std::string& out, const std::string& field) { out += std::to_string(field.size()) + ":" + field + "\n"; }
void put(std::string& out, double amount) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    put(out, std::string(buf));
}
void put_date(std::string& out, const Value& d) {
    put(out, d.is_date() && d.date_value() != 0 ? rt::dtos(d.date_value()) : std::string());
}

class Reader {
public:
    explicit Reader(std::string text) : t_(std::move(text)) {}
    bool next(std::string& out) {
        const size_t colon = t_.find(':', at_);
        if (colon == std::string::npos || colon == at_) return false;
        size_t len = 0;
        for (size_t i = at_; i < colon; ++i) {
            if (t_[i] < '0' || t_[i] > '9') return false;
            len = len * 10 + static_cast<size_t>(t_[i] - '0');
        }
        if (colon + 1 + len + 1 > t_.size() || t_[colon + 1 + len] != '\n') return false;
        out = t_.substr(colon + 1, len);
        at_ = colon + 2 + len;
        return true;
    }
    bool number(double& out) {
        std::string s;
        if (!next(s)) return false;
        out = std::strtod(s.c_str(), nullptr);
        return true;
    }
    bool date(Value& out) {
        std::string s;
        if (!next(s)) return false;
        out = Value::date(s.empty() ? 0 : rt::stod(s));
        return true;
    }

private:
    std::string t_;
    size_t at_ = 0;
};

std::string encode(const PostVoucher& v, const std::vector<KeptLine>& kept,
                   const std::vector<std::string>& old_accounts) {
    std::string out;
    put(out, std::string(kHead));
    put(out, v.series);
    put(out, v.number);
    put_date(out, v.date);
    put(out, v.narration);
    put(out, std::string(v.serials_given ? "1" : "0"));
    put(out, std::string(v.removal ? "1" : "0"));
    put(out, std::to_string(v.lines.size()));
    for (const PostLine& l : v.lines) {
        put(out, l.serial);
        put(out, l.account);
        put(out, l.amount);
        put(out, l.narration);
        put(out, l.ref);
        put_date(out, l.due);
        put(out, std::string(l.set_due ? "1" : "0"));
    }
    put(out, std::to_string(kept.size()));
    for (const KeptLine& k : kept) {
        put(out, k.serial);
        put(out, k.account);
        put(out, k.link);
        put(out, k.linked);
        put(out, k.exported);
        put_date(out, k.due);
    }
    put(out, std::to_string(old_accounts.size()));
    for (const std::string& a : old_accounts) put(out, a);
    put(out, std::string(v.with_header ? "1" : "0"));
    if (v.with_header) {
        put(out, v.header.ref_no);
        put_date(out, v.header.ref_date);
        put(out, v.header.amount);
        put(out, v.header.master);
    }
    // What the kept lines' links made of their totals when they were read.
    put(out, std::string(kLinks));
    for (const KeptLine& k : kept) {
        put(out, std::string(k.counted ? "1" : "0"));
        put(out, k.made);
        put(out, k.reserved);
    }
    put(out, std::string(kEnd));
    return out;
}

bool decode(const std::string& text, PostVoucher& v, std::vector<KeptLine>& kept, std::vector<std::string>& accounts) {
    Reader r(text);
    std::string s;
    if (!r.next(s) || (s != kHead && s != kHeadFirst)) return false;
    const bool with_headers = s == kHead;
    if (!r.next(v.series) || !r.next(v.number) || !r.date(v.date) || !r.next(v.narration) || !r.next(s)) return false;
    v.serials_given = s == "1";
    if (!r.next(s)) return false;
    v.removal = s == "1";
    if (!r.next(s)) return false;
    for (long n = std::atol(s.c_str()); n > 0; --n) {
        PostLine l;
        if (!r.next(l.serial) || !r.next(l.account) || !r.number(l.amount) || !r.next(l.narration) || !r.next(l.ref) ||
            !r.date(l.due) || !r.next(s))
            return false;
        l.set_due = s == "1";
        v.lines.push_back(std::move(l));
    }
    if (!r.next(s)) return false;
    for (long n = std::atol(s.c_str()); n > 0; --n) {
        KeptLine k;
        if (!r.next(k.serial) || !r.next(k.account) || !r.number(k.link) || !r.number(k.linked) ||
            !r.next(k.exported) || !r.date(k.due))
            return false;
        kept.push_back(std::move(k));
    }
    if (!r.next(s)) return false;
    for (long n = std::atol(s.c_str()); n > 0; --n) {
        if (!r.next(s)) return false;
        accounts.push_back(s);
    }
    if (with_headers) {
        if (!r.next(s)) return false;
        v.with_header = s == "1";
        if (v.with_header &&
            (!r.next(v.header.ref_no) || !r.date(v.header.ref_date) || !r.number(v.header.amount) ||
             !r.next(v.header.master)))
            return false;
    }
    if (!r.next(s)) return false;
    // A journal of an earlier release ends here: its kept lines' totals
    // are put back as they were read.
    if (s == kLinks) {
        for (KeptLine& k : kept) {
            if (!r.next(s) || !r.number(k.made) || !r.number(k.reserved)) return false;
            k.counted = s == "1";
        }
        if (!r.next(s)) return false;
    }
    return s == kEnd;
}

// The series and number a journal names (its first fields), whole or not.
bool names_voucher(const std::string& text, const std::string& series, const std::string& number) {
    Reader r(text);
    std::string head, s, n;
    return r.next(head) && (head == kHead || head == kHeadFirst) && r.next(s) && r.next(n) && s == series &&
           n == number;
}

bool write_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string read_all(int fd) {
    std::string out;
    char buf[8192];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
}

// The date of the voucher a journal names (0 when it names none).
int32_t journal_day(const std::string& text) {
    Reader r(text);
    std::string head, s, n;
    Value d;
    if (!r.next(head) || (head != kHead && head != kHeadFirst) || !r.next(s) || !r.next(n) || !r.date(d)) return 0;
    return d.is_date() ? d.date_value() : 0;
}

// The posting turn of the day of a journal's voucher, for its finish: held
// when that day is free now or this process holds it (see PostingDay).
std::unique_ptr<PostingDay> day_turn_of(int fd) {
    const int32_t day = journal_day(read_all(fd));
    return day ? std::make_unique<PostingDay>(day, PostingDay::ForFinish{}) : nullptr;
}

// This process's journal name: its id and the time it first posted, so
// that a later process with the same id never takes an old journal for its
// own (a child made by fork names its own).
std::string own_name() {
    static pid_t owner = 0;
    static std::string name;
    if (owner != ::getpid()) {
        owner = ::getpid();
        const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
        char buf[64];
        std::snprintf(buf, sizeof buf, "POST%d-%llx.JNL", static_cast<int>(owner),
                      static_cast<unsigned long long>(t) & 0xffffffffull);
        name = buf;
    }
    return name;
}

bool journal_name(const std::string& name) {
    const std::string up = rt::upper(name);
    return up.size() > 8 && up.compare(0, 4, "POST") == 0 && up.compare(up.size() - 4, 4, ".JNL") == 0;
}

// A journal being made (written under its name with ".NEW" until it is
// locked and whole).
bool making_name(const std::string& name) {
    const std::string up = rt::upper(name);
    return up.size() > 12 && up.compare(0, 4, "POST") == 0 && up.compare(up.size() - 8, 8, ".JNL.NEW") == 0;
}

// The journals being made whose writer died before it named them (killed
// between making the file and naming it): nothing of their voucher was
// written, and no one else will ever take them, so they go. A live writer
// holds its file from its making on, and makes it again should it be taken
// between its making and its lock (os::make_held_file).
void drop_dead_makings(const std::string& folder) {
    std::vector<std::string> makings;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (making_name(e->d_name)) makings.push_back(e->d_name);
        ::closedir(d);
    }
    for (const std::string& name : makings) os::remove_unheld_file(folder + name);
}

// The journals in the company folder, whoever wrote them.
std::vector<std::string> journal_names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (journal_name(e->d_name)) names.push_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

// The account's current balance made its opening balance plus its lines
// (opening bills aside: they make up the opening balance), summed while
// the caller holds the balances' turn alone; FALSE when its row could not
// be locked.
bool rebuild_balance(ACCOUNT& accounts, GRLEDGER& ledger, const std::string& code) {
    const std::string key = rt::padr(code, 7);
    tables::accounts::KeepOrder keep_accounts(accounts);
    tables::accounts::KeepOrder keep_ledger(ledger);
    accounts.lib_setorder(names::ACCOUNT::Tag::AC_SR());
    if (!accounts.seek(Value(key), false)) return true;
    double balance = tables::num(accounts.get(names::ACCOUNT::Fld::ACOPBAL()));
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    for (ledger.seek(Value(key), true); !ledger.eof() && field_text(ledger, names::GRLEDGER::Fld::GLACISNO()) == key;
         ledger.skip(1))
        if (!tables::accounts::is_opening_bill(field_text(ledger, names::GRLEDGER::Fld::GLVTSERIES()),
                                               field_text(ledger, names::GRLEDGER::Fld::GLVHNO())))
            balance += tables::num(ledger.get(names::GRLEDGER::Fld::GLAMOUNT()));
    if (!accounts.RECLOCK(Value())) return false;
    accounts.put(names::ACCOUNT::Fld::ACCURBAL(), Value(round2(balance)));
    accounts.COMMITANDUNLOCK();
    return true;
}

// The narration rows a writer appended but was killed before keying (a
// row a live writer holds is locked and stays).
void drop_blank_narrations() {
    rt::Ref<DBFSERVER> p =
        core::open_table(::names::tables_accounts::cls::GLPART(), {.order = names::GLPART::Tag::GP_SR()});
    if (!p || !p->used()) return;
    const std::string blank(14, ' ');
    auto unkeyed = [&] {
        return field_text(*p, names::GLPART::Fld::GPVTSERIES()) + field_text(*p, names::GLPART::Fld::GPVHNO()) +
                   field_text(*p, names::GLPART::Fld::GPISNO()) + field_text(*p, names::GLPART::Fld::GPSEQNO()) ==
               blank;
    };
    std::vector<long> rows;
    for (p->seek(Value(blank), true); !p->eof() && unkeyed(); p->skip(1)) rows.push_back(p->recno());
    for (long rec : rows) p->delete_unheld(rec, unkeyed);
    p->CLOSE();
}

// The voucher of a dead writer written again: its rows out (attached ones
// stay), the balances of its accounts rebuilt, then the voucher whole.
// FALSE when a balance or the voucher could not be written (an account row
// held by another station): the journal is kept and the next opening or
// posting does it all again.
bool finish(LedgerSession& session, PostVoucher v, const std::vector<KeptLine>& kept,
            const std::vector<std::string>& old_accounts) {
    // A station writing the same voucher now finishes first.
    VoucherLock key(v.series, v.number);
    if (!key.held()) return false;
    // The balances are set from the ledger while no live writer stands
    // between a line and its balance.
    BalanceTurn recount(BalanceTurn::Kind::Recount);
    if (!recount.held()) return false;
    GRLEDGER& l = session.ledger();
    std::set<std::string> serials, touched(old_accounts.begin(), old_accounts.end());
    for (const PostLine& p : v.lines) serials.insert(p.serial), touched.insert(p.account);
    std::vector<long> rows;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(v.series + v.number), true);
    for (; !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == v.series &&
           field_text(l, names::GRLEDGER::Fld::GLVHNO()) == v.number;
         l.skip(1)) {
        const std::string serial = field_text(l, names::GRLEDGER::Fld::GLISNO());
        const bool attached = !serial.empty() && static_cast<unsigned char>(serial[0]) == 254;
        if (attached && !serials.count(serial) && !v.removal) {
            touched.insert(field_text(l, names::GRLEDGER::Fld::GLACISNO()));
            continue;
        }
        touched.insert(field_text(l, names::GRLEDGER::Fld::GLACISNO()));
        rows.push_back(l.recno());
    }
    // A row a writer appended but was killed before keying: blank key, no
    // account, nothing in it. Such a row is no one's to name: it goes only
    // when no station holds it (a live writer keys the row it appended
    // under its lock, and that row stays) and it is still blank then.
    const std::string blank(9, ' ');
    auto empty_row = [&] {
        return field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) + field_text(l, names::GRLEDGER::Fld::GLVHNO()) ==
                   blank &&
               rt::alltrim(field_text(l, names::GRLEDGER::Fld::GLACISNO())).empty() &&
               tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT())) == 0;
    };
    std::vector<long> blank_rows;
    for (l.seek(Value(blank), true);
         !l.eof() &&
         field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) + field_text(l, names::GRLEDGER::Fld::GLVHNO()) == blank;
         l.skip(1))
        if (empty_row()) blank_rows.push_back(l.recno());
    for (long rec : blank_rows) l.delete_unheld(rec, empty_row);
    drop_blank_narrations();
    // A removal takes each line's bill links and narrations with it, as
    // its writer did for the lines it had removed.
    LinkTables link_tables;
    for (size_t k = 0; k < rows.size(); ++k) {
        const bool removed_whole = v.removal;
        l.go_to(rows[k]);
        if (removed_whole) {
            DELETEGLLINKS(Value(v.series), Value(v.number), l.get(names::GRLEDGER::Fld::GLISNO()), Value(&l),
                          link_tables);
            l.go_to(rows[k]);
        }
        l.DELETEWITHPART(Value(removed_whole));
    }
    bool done = true;
    for (const std::string& code : touched) done = rebuild_balance(session.accounts(), l, code) && done;
    // The earlier lines' links and due dates come from the journal: the
    // lines are gone now.
    for (PostLine& p : v.lines)
        for (const KeptLine& k : kept)
            if (k.serial == p.serial && !p.set_due) p.due = k.due;
    // The header goes with the lines, or is written again with them (its
    // number was claimed when the journal was written: no claim now).
    v.fresh = false;
    DBFSERVER* h = v.with_header ? session.headers() : nullptr;
    if (v.with_header && !h) done = false;
    if (h) headers::drop_blank(*h);
    if (v.removal && h) done = headers::drop(*h, v.series, v.number) && done;
    if (!v.removal) done = session.post_restoring(v, kept) && done;
    return done;
}

std::string voucher_name(const PostVoucher& v) { return rt::alltrim(v.series) + "-" + rt::alltrim(v.number); }

// The journals this process writes now or is finishing now: its own, which
// no write of this process waits for.
std::set<std::string>& own_journals() {
    static pid_t owner = 0;
    static std::set<std::string> paths;
    if (owner != ::getpid()) owner = ::getpid(), paths.clear();
    return paths;
}

// The journal of a dead writer, locked by `fd`, finished: its voucher
// written again (or dropped when the journal was cut short itself) and the
// journal removed. FALSE when it stays for the next time.
// Without `tell` (a finish before a write of this station's own) the
// finish is silent: what another station's voucher met is not the
// clerk's result, and the clerk hears only of his own write. Its writes
// refused (a full disk) are answered here, its refusals kept to the
// session, and the voucher stays with its journal for the next time.
bool finish_locked(LedgerSession& session, const std::string& path, int fd, bool& whole, bool tell) {
    PostVoucher v;
    std::vector<KeptLine> kept;
    std::vector<std::string> old_accounts;
    whole = decode(read_all(fd), v, kept, old_accounts);
    own_journals().insert(path);
    bool finished_now = true;
    std::optional<core::QuietWritesScope> silent;
    if (!tell) silent.emplace();
    const bool was_quiet = session.refusals_to_caller(!tell || session.leaves_refusals_to_caller());
    const long refused_before = session.refused();
    // A write refused on the way (a full disk) and answered so that the
    // finish went on leaves the voucher as unsure as before: the journal
    // stays for the next time, as a writer's own journal does.
    const unsigned long errors_at = rt::errors_handled();
    try {
        finished_now = (!whole || finish(session, v, kept, old_accounts)) && rt::errors_handled() == errors_at;
    } catch (const rt::Error& e) {
        // The voucher stays with its journal until a write goes through.
        finished_now = false;
        if (!session.leaves_refusals_to_caller())
            core::ui().error_box(GOMAINWINDOW, completed_at_opening(voucher_name(v), e.text(), v.removal));
    }
    session.refusals_to_caller(was_quiet);
    // Not a voucher of the caller's: its refusal is not counted as one.
    if (!tell) session.forget_refusals_since(refused_before);
    own_journals().erase(path);
    if (finished_now) ::unlink(path.c_str());
    return finished_now;
}

}  // namespace journal_cpp

using namespace journal_cpp;

Journal::Journal(const PostVoucher& v, const std::vector<KeptLine>& kept,
                 const std::vector<std::string>& old_accounts) {
    path_ = company_folder() + own_name();
    // Written under a name the openings pass over, and named only once it
    // is locked and whole: a station opening the company meanwhile never
    // takes it for the journal of a writer that died. A station clearing
    // the makings of dead writers may take the file between its making and
    // its lock (it is unlocked then): it is made again.
    const std::string making = path_ + ".NEW";
    const std::string text = encode(v, kept, old_accounts);
    const int fd = os::make_held_file(making);
    if (fd < 0) return;
    // A write refused (a full disk) leaves no file behind.
    if (!write_all(fd, text) || ::rename(making.c_str(), path_.c_str()) != 0) {
        ::unlink(making.c_str());
        ::close(fd);
        return;
    }
    fd_ = fd;
    if (fd_ < 0) return;
    errors_at_ = rt::errors_handled();
    own_journals().insert(path_);
}

void Journal::drop() { drop_ = rt::errors_handled() == errors_at_; }

void Journal::keep() {
    keep_ = true;
    if (fd_ < 0) return;
    // The process's own name with a count: no other process uses it.
    static unsigned kept = 0;
    const std::string name = path_.substr(0, path_.size() - 4) + "-" + std::to_string(++kept) + ".JNL";
    if (::rename(path_.c_str(), name.c_str()) == 0) {
        own_journals().erase(path_);
        path_ = name;
        own_journals().insert(path_);
    }
}

Journal::~Journal() {
    if (fd_ < 0) return;
    // A writer broken off (an error thrown, a refusal after the tables
    // changed) leaves its voucher to the journal.
    if (!drop_ && !keep_) keep();
    if (drop_) ::unlink(path_.c_str());
    // Closed, a kept journal is a dead writer's for every process.
    own_journals().erase(path_);
    ::close(fd_);
}

std::string completed_at_opening(const std::string& name, const std::string& cause, bool removal) {
    return "Voucher " + name + (removal ? " could not be removed whole" : " could not be written whole") +
           (cause.empty() ? std::string() : " (" + cause + ")") +
           (removal ? ": the removal" : ": the voucher") + " will be completed when the company is next opened.";
}

bool left_to_opening(const std::string& series, const std::string& number, unsigned long errors_at,
                     std::string& told) {
    if (rt::errors_handled() == errors_at || !voucher_in_journal(series, number)) return false;
    told = completed_at_opening(rt::alltrim(series) + "-" + rt::alltrim(number), "a write failed", false);
    return true;
}

std::string run_not_whole(const std::string& run, unsigned long errors_at, long refused) {
    const bool failed = rt::errors_handled() != errors_at;
    if (!failed && refused == 0) return "";
    const std::string vouchers = refused == 1 ? "1 voucher was" : std::to_string(refused) + " vouchers were";
    return "The " + run + " was not completed: " +
           (failed ? "a write failed on the way (the disk may be full)" : vouchers + " refused, as each was said") +
           ". The vouchers written stand" +
           (failed ? ", and a voucher cut short is completed when the company is next opened" : "") + "; run the " +
           run + " again over the same documents to finish it.";
}

bool voucher_in_journal(const std::string& series, const std::string& number) {
    const std::string folder = company_folder();
    for (const std::string& name : journal_names(folder)) {
        const int fd = ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        const bool names = names_voucher(read_all(fd), series, number);
        ::close(fd);
        if (names) return true;
    }
    return false;
}

namespace journal_cpp {

int finish_all(LedgerSession& session, bool tell) {
    if (!session.usable()) return 0;
    const std::string folder = company_folder();
    drop_dead_makings(folder);
    int finished = 0;
    for (const std::string& name : journal_names(folder)) {
        const std::string path = folder + name;
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        // The day's turn before the journal's lock: while another station
        // holds the day, its vouchers of dead writers are that station's
        // to finish, and none is finished here.
        const std::unique_ptr<PostingDay> day = day_turn_of(fd);
        struct stat st {};
        // A live writer holds its lock; a journal already removed by its
        // writer (opened here just before) has no name left.
        if ((day && !day->held()) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 ||
            st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        bool whole = false;
        if (finish_locked(session, path, fd, whole, tell) && whole) ++finished;
        ::close(fd);
    }
    return finished;
}

}  // namespace journal_cpp

int finish_cut_short(LedgerSession& session) { return finish_all(session, false); }

bool finish_journals_of(LedgerSession& session, const std::string& series, const std::string& number,
                        bool* write_failed) {
    if (write_failed) *write_failed = false;
    if (!session.usable()) return true;
    const std::string folder = company_folder();
    for (const std::string& name : journal_names(folder)) {
        const std::string path = folder + name;
        if (own_journals().count(path)) continue;
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        if (!names_voucher(read_all(fd), series, number)) {
            ::close(fd);
            continue;
        }
        struct stat st {};
        // Held: another station is finishing it now (a live writer of the
        // voucher would hold the voucher's key, which the caller holds), or
        // another station holds its day.
        const std::unique_ptr<PostingDay> day = day_turn_of(fd);
        if ((day && !day->held()) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        bool whole = false;
        const unsigned long errors_at = rt::errors_handled();
        const bool finished = finish_locked(session, path, fd, whole, false);
        ::close(fd);
        if (!finished) {
            if (write_failed) *write_failed = rt::errors_handled() != errors_at;
            return false;
        }
    }
    return true;
}

int finish_cut_short_on_opening(bool tell) {
    const std::string folder = company_folder();
    const std::vector<std::string> journals = journal_names(folder);
    if (journals.empty()) {
        drop_dead_makings(folder);
        return 0;
    }
    LedgerSession session;
    return finish_all(session, tell);
}

}  // namespace accounts
