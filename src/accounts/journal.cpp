#include "accounts/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <vector>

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

// A journal being made by an earlier release (written under its name with
// ".NEW" until it was locked and whole): one left in the folder is a dead
// writer's, killed before it named it, and nothing of its voucher was
// written.
bool making_name(const std::string& name) {
    const std::string up = rt::upper(name);
    return up.size() > 12 && up.compare(0, 4, "POST") == 0 && up.compare(up.size() - 8, 8, ".JNL.NEW") == 0;
}

// ---- The journals of the folder ---------------------------------------------------------------
//
// Every new journal name in the company folder (a station's journal made,
// a journal kept under a name of its own) is told to every station by one
// byte more in the count file, written once the name stands. A station
// lists the folder again only when the count file is not as it was when
// it last listed it; until then the names it found then are all there are
// (a name that goes is found gone when it is opened). A station killed
// between making its journal and telling it leaves it empty: nothing to
// finish, and the next listing (the company's opening at the latest)
// takes it away.

constexpr const char* kCount = "POSTJNL.CNT";

// The count file as it stands: its file, its length, the time of its
// last change (a file copied in over it, even with the same number and
// length, is another).
struct CountMark {
    bool present = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long changed_s = 0, changed_ns = 0;
    bool operator==(const CountMark&) const = default;
};

CountMark count_mark(const std::string& folder) {
    struct stat st {};
    CountMark m;
    if (::stat((folder + kCount).c_str(), &st) != 0) return m;
    m.present = true;
    m.dev = st.st_dev;
    m.ino = st.st_ino;
    m.size = st.st_size;
    m.changed_s = st.st_ctim.tv_sec;
    m.changed_ns = st.st_ctim.tv_nsec;
    return m;
}

// A new journal name told; FALSE when the count file could not take it (the
// name must not be used then: a station that listed the folder before it
// stood would never see it).
bool tell_new_journal(const std::string& folder) {
    const int fd = ::open((folder + kCount).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool told = ::write(fd, "+", 1) == 1;
    ::close(fd);
    return told;
}

struct Listing {
    bool valid = false;
    std::string folder;
    CountMark mark;
    std::vector<std::string> names;
};

Listing& listing() {
    static Listing l;
    return l;
}

// The journals in the company folder, whoever wrote them: the names of the
// last listing while the count file stands as it stood then, else (and
// always `afresh`) the folder listed again. The listing also removes the
// makings of an earlier release whose writers died (a live writer holds
// its file).
std::vector<std::string> journal_names(const std::string& folder, bool afresh = false) {
    Listing& l = listing();
    // Read before the listing: a name made after it moves the count on.
    const CountMark mark = count_mark(folder);
    if (!afresh && l.valid && l.folder == folder && l.mark == mark) return l.names;
    l.valid = false;
    l.names.clear();
    std::vector<std::string> makings;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return {};
    while (const dirent* e = ::readdir(d)) {
        if (journal_name(e->d_name))
            l.names.push_back(e->d_name);
        else if (making_name(e->d_name))
            makings.push_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : makings) os::remove_unheld_file(folder + name);
    l.valid = true;
    l.folder = folder;
    l.mark = mark;
    return l.names;
}

// A journal found gone (finished and removed by its finisher or its
// writer): left out of the names until the next listing.
void journal_gone(const std::string& folder, const std::string& name) {
    Listing& l = listing();
    if (l.folder != folder) return;
    l.names.erase(std::remove(l.names.begin(), l.names.end(), name), l.names.end());
}

// The journal opened; -1 when it cannot be (one gone is left out of the
// names from then on).
int open_journal(const std::string& folder, const std::string& name, int flags) {
    const int fd = ::open((folder + name).c_str(), flags | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) journal_gone(folder, name);
    return fd;
}

// Whether the descriptor's file still stands under the path.
bool still_named(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
           named.st_ino == held.st_ino && named.st_dev == held.st_dev;
}

// ---- This station's journals ------------------------------------------------------------------
//
// A station's journal is one file of the company folder, made and locked
// (flock) when it first writes a voucher and held until the process ends:
// each voucher is written into it from its start, and it is emptied once
// the voucher is whole (or nothing of it was changed). An empty journal is
// nothing to finish; one a station holds is never finished by another, so
// only a station that died leaves one to finish (or, empty, to remove). A
// voucher written while another of the same process is being written (a
// dead writer's voucher finished inside a write) takes a second file.

struct Slot {
    std::string folder, path;
    int fd = -1;
    bool busy = false;
};

class Station {
public:
    ~Station() {
        // A normal end: the emptied journals go (those of a voucher under
        // way stay for the next opening).
        if (owner_ != ::getpid()) return;
        for (const auto& s : slots_) {
            if (!s->busy && still_named(s->fd, s->path)) ::unlink(s->path.c_str());
            ::close(s->fd);
        }
    }

    // A journal of the folder free for a voucher, made when none is;
    // nullptr when none can be had (errno says why).
    Slot* take(const std::string& folder) {
        mine();
        // The emptied journals of a company left go with it.
        for (auto it = slots_.begin(); it != slots_.end();) {
            Slot& s = **it;
            const bool stale = !s.busy && (s.folder != folder || !still_named(s.fd, s.path));
            if (stale && s.folder != folder && still_named(s.fd, s.path)) ::unlink(s.path.c_str());
            if (stale) ::close(s.fd);
            it = stale ? slots_.erase(it) : it + 1;
        }
        for (const auto& s : slots_)
            if (!s->busy && s->folder == folder) {
                s->busy = true;
                return s.get();
            }
        // Under this process's name, a count after the first: no other
        // process makes it, and a name this process let go is never made
        // again.
        std::string path = folder + own_name();
        if (made_ > 0) path = path.substr(0, path.size() - 4) + "-S" + std::to_string(made_) + ".JNL";
        // Made under its own name and held from its making on: a station
        // that takes it between its making and its lock finds it empty and
        // removes it, and it is made again (os::make_held_file).
        const int fd = os::make_held_file(path);
        if (fd < 0) return nullptr;
        if (!tell_new_journal(folder)) {
            const int err = errno;
            ::unlink(path.c_str());
            ::close(fd);
            errno = err;
            return nullptr;
        }
        ++made_;
        auto s = std::make_unique<Slot>();
        s->folder = folder;
        s->path = path;
        s->fd = fd;
        s->busy = true;
        slots_.push_back(std::move(s));
        return slots_.back().get();
    }

    // The voucher of the slot whole, or nothing of it changed: emptied for
    // the next voucher. A journal that cannot be emptied goes.
    void empty(Slot* s) {
        if (::ftruncate(s->fd, 0) == 0) {
            s->busy = false;
            return;
        }
        if (still_named(s->fd, s->path)) ::unlink(s->path.c_str());
        drop(s);
    }

    // Let go of without a word to its file: left to the next opening (its
    // lock ends with it), or already removed or renamed.
    void drop(Slot* s) {
        ::close(s->fd);
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [&](const auto& p) { return p.get() == s; }),
                     slots_.end());
    }

private:
    // A child made by fork shares its parent's descriptors and so their
    // locks: it closes them (its parent's journals stay its parent's) and
    // makes its own.
    void mine() {
        if (owner_ == ::getpid()) return;
        if (owner_ == 0) ::pthread_atfork(nullptr, nullptr, [] { station().forget(); });
        forget();
    }
    void forget() {
        // A voucher under way when the process forked goes on in the child
        // as in its parent (its slot is the child's to empty); the others
        // are closed.
        for (auto it = slots_.begin(); it != slots_.end();) {
            if ((*it)->busy) {
                ++it;
                continue;
            }
            ::close((*it)->fd);
            it = slots_.erase(it);
        }
        made_ = 0;
        owner_ = ::getpid();
    }

public:
    static Station& station() {
        static Station s;
        return s;
    }

private:
    pid_t owner_ = 0;
    unsigned made_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
};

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
    Slot* s = Station::station().take(company_folder());
    if (!s) return;
    // Written from the start of the empty file: a finisher reading it
    // before it is whole finds it cut short (nothing changed yet). A write
    // refused (a full disk) leaves it empty again.
    const std::string text = encode(v, kept, old_accounts);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(s->fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (done < text.size()) {
        Station::station().empty(s);
        return;
    }
    slot_ = s;
    fd_ = s->fd;
    path_ = s->path;
    errors_at_ = rt::errors_handled();
    own_journals().insert(path_);
}

void Journal::drop() { drop_ = rt::errors_handled() == errors_at_; }

void Journal::keep() { keep_ = true; }

Journal::~Journal() {
    if (fd_ < 0) return;
    // A writer broken off (an error thrown, a refusal after the tables
    // changed) leaves its voucher to the journal.
    if (!drop_) keep_ = true;
    own_journals().erase(path_);
    if (drop_) {
        Station::station().empty(slot_);
        return;
    }
    // Closed, a kept journal is a dead writer's for every process, under
    // the name every station has known since its making; this process's
    // next voucher takes a journal of another name.
    Station::station().drop(slot_);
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
        const int fd = open_journal(folder, name, O_RDONLY);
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
    int finished = 0;
    for (const std::string& name : journal_names(folder)) {
        const std::string path = folder + name;
        const int fd = open_journal(folder, name, O_RDWR);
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
        const int fd = open_journal(folder, name, O_RDWR);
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
    // The opening itself lists the folder afresh, whatever the count file
    // says (a folder copied in, journals of an earlier release).
    if (journal_names(company_folder(), tell).empty()) return 0;
    LedgerSession session;
    return finish_all(session, tell);
}

}  // namespace accounts
