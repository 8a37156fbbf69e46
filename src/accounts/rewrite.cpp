#include "accounts/rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "util/ui.h"

using rt::Value;

namespace accounts {

namespace rewrite_cpp {

constexpr const char* kHead = "VRQ-REWRITE-JOURNAL 1";
constexpr const char* kEnd = "END";
constexpr const char* kName = "REWRITE.JNL";

std::function<void(long)>& write_hook() {
    static std::function<void(long)> hook;
    return hook;
}

std::string journal_path() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder + kName;
}

// The journal's lock tried for a moment: another station's look at the
// journal holds it shared for no longer. FALSE when it stays held (a live
// run's) or cannot be had.
bool lock_journal(int fd, int how) {
    for (int round = 0;; ++round) {
        if (::flock(fd, how | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK || round == 50) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The journal as the user knows the company folder.
std::string journal_shown() { return os::join_path(rt::settings().default_dir, kName); }

// One planned step of the run.
struct Entry {
    // F field, R removal, K a field of a row to be appended, V voucher
    // posted; A the table's last row before the run appended to it (a
    // journal of an earlier build, without K entries, has every row past it
    // go; this build follows a table's K entries instead).
    char kind = 'F';
    std::string cls;  // the table's class
    long recno = 0;   // the row (F, R); the last row before appending (K, A)
    // The field (F, K); the voucher (V: series, number); the row to be
    // appended whose fields the K entries of one number give.
    std::string field, series, number;
    Value before, after;  // the field's values (F); the appended row's (K: after)
    long step = -1;  // index into the steps
    DBFSERVER* table = nullptr;
};

// The journal opened and locked for a new run: the file its name gives
// now (a journal given back and removed by another station between the
// open and the lock is opened again). -1 when it cannot be had.
int open_new_journal(const std::string& path) {
    for (int round = 0; round < 5; ++round) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        if (!lock_journal(fd, LOCK_EX)) {
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Values as text: a type letter, then the value.
std::string encode_value(const Value& v) {
    if (v.is_string()) return "C" + std::string(v.string_value());
    if (v.is_number()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", v.number_value());
        return std::string("N") + buf;
    }
    if (v.is_date()) return "D" + (v.date_value() ? rt::dtos(v.date_value()) : std::string());
    if (v.is_logical()) return v.logical_value() ? "LT" : "LF";
    return "U";
}

Value decode_value(const std::string& s) {
    if (s.empty()) return Value();
    const std::string rest = s.substr(1);
    switch (s[0]) {
        case 'C':
            return Value(rest);
        case 'N':
            return Value(std::strtod(rest.c_str(), nullptr));
        case 'D':
            return Value::date(rest.empty() ? 0 : rt::stod(rest));
        case 'L':
            return Value(rest == "T");
        default:
            return Value();
    }
}

void put(std::string& out, const std::string& field) { out += std::to_string(field.size()) + ":" + field + "\n"; }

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

private:
    std::string t_;
    size_t at_ = 0;
};

std::string encode(const std::vector<Entry>& entries) {
    std::string out;
    put(out, kHead);
    put(out, std::to_string(entries.size()));
    for (const Entry& e : entries) {
        put(out, std::string(1, e.kind));
        put(out, e.cls);
        put(out, std::to_string(e.recno));
        put(out, e.field);
        put(out, e.series);
        put(out, e.number);
        put(out, encode_value(e.before));
        put(out, encode_value(e.after));
    }
    put(out, kEnd);
    return out;
}

bool decode(const std::string& text, std::vector<Entry>& entries) {
    Reader r(text);
    std::string s;
    if (!r.next(s) || s != kHead || !r.next(s)) return false;
    for (long n = std::atol(s.c_str()); n > 0; --n) {
        Entry e;
        std::string kind, recno, before, after;
        if (!r.next(kind) || kind.size() != 1 || !r.next(e.cls) || !r.next(recno) || !r.next(e.field) ||
            !r.next(e.series) || !r.next(e.number) || !r.next(before) || !r.next(after))
            return false;
        // The journal is a file: a class or field it names that is no plain
        // name was not written here, and the whole journal is not trusted.
        if ((!e.cls.empty() && !rt::is_plain_name(e.cls)) || (!e.field.empty() && !rt::is_plain_name(e.field)))
            return false;
        e.kind = kind[0];
        e.recno = std::atol(recno.c_str());
        e.before = decode_value(before);
        e.after = decode_value(after);
        entries.push_back(std::move(e));
    }
    return r.next(s) && s == kEnd;
}

bool write_all(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

std::string read_all(int fd) {
    std::string out;
    char buf[8192];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
}

bool same_value(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return a.number_value() == b.number_value();
    return rt::exact_equal(a, b);
}

long last_row(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    return a ? static_cast<long>(a->lastrec()) : 0;
}

bool is_deleted(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    return a && a->deleted();
}

const dbf::Field* field_of(DBFSERVER& t, const rt::Symbol& name) {
    dbf::WorkArea* a = t.area();
    const size_t pos = a ? a->field_pos(name) : 0;
    return pos ? &a->table().fields()[pos - 1] : nullptr;
}

// Whether the field holds the value as the table stores it: a text
// without its trailing blanks and cut to the field's width, a number
// rounded to the field's decimals.
bool holds(DBFSERVER& t, const rt::Symbol& name, const Value& stored, const Value& value) {
    const dbf::Field* f = field_of(t, name);
    if (stored.is_string() && value.is_string()) {
        std::string want(value.string_value());
        if (f && f->type == 'C' && want.size() > f->len) want.resize(f->len);
        return rt::rtrim(std::string(stored.string_value())) == rt::rtrim(want);
    }
    if (stored.is_number() && value.is_number()) {
        const double scale = std::pow(10.0, f ? f->dec : 0);
        return std::llround(stored.number_value() * scale) == std::llround(value.number_value() * scale);
    }
    return same_value(stored, value);
}

// A value as a row to be appended is known by: texts without their
// trailing blanks, numbers to four places.
std::string key_text(const Value& v) {
    if (v.is_string()) return "C" + rt::rtrim(std::string(v.string_value()));
    if (v.is_number()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", v.number_value());
        return std::string("N") + buf;
    }
    return encode_value(v);
}

// The rows past the table's end at the plan that hold the fields of one
// of the rows the run was to append (the K entries of the table, a row
// to each number) go; rows other stations appended stay. FALSE when one
// could not be locked.
bool remove_appended(DBFSERVER& t, const std::vector<Entry>& entries, const std::string& cls) {
    struct Row {
        std::vector<rt::Symbol> fields;
        std::string names, values;
    };
    std::map<std::string, Row> rows;  // by number
    long end = LONG_MAX;
    for (const Entry& e : entries) {
        if (e.kind != 'K' || e.cls != cls) continue;
        Row& row = rows[e.number];
        row.fields.emplace_back(e.field);
        row.names += e.field + ',';
        row.values += key_text(e.after) + '\x1f';
        end = std::min(end, e.recno);
    }
    // By the fields they name: the fields, and the rows' values.
    std::map<std::string, std::pair<std::vector<rt::Symbol>, std::set<std::string>>> wanted;
    for (const auto& [number, row] : rows) {
        auto& [fields, values] = wanted[row.names];
        fields = row.fields;
        values.insert(row.values);
    }
    for (long r = end + 1, n = last_row(t); r <= n; ++r) {
        t.go_to(r);
        if (is_deleted(t)) continue;
        bool planned = false;
        for (auto it = wanted.begin(); it != wanted.end() && !planned; ++it) {
            std::string values;
            for (const rt::Symbol& f : it->second.first) values += key_text(t.get(f)) + '\x1f';
            planned = it->second.second.count(values) > 0;
        }
        if (!planned) continue;
        if (!t.RECLOCK(Value())) return false;
        t.delete_record();
        t.COMMITANDUNLOCK();
    }
    return true;
}

// Writes one entry forward (after) or back (before); FALSE when its row
// could not be locked. A field goes back only while it holds what the run
// wrote: a value another station wrote since stands.
bool write_entry(DBFSERVER& t, const Entry& e, bool forward) {
    if (e.kind == 'F') {
        t.go_to(e.recno);
        if (t.eof()) return true;
        const rt::Symbol field(e.field);
        const Value now = t.get(field);
        const Value& want = forward ? e.after : e.before;
        if (same_value(now, want)) return true;
        if (!forward && (holds(t, field, now, e.before) || !holds(t, field, now, e.after))) return true;
        if (!t.RECLOCK(Value())) return false;
        t.put(rt::Symbol(e.field), want);
        t.COMMITANDUNLOCK();
        return true;
    }
    if (e.kind == 'R') {
        t.go_to(e.recno);
        if (t.eof() || is_deleted(t) == forward) return true;
        if (!t.RECLOCK(Value())) return false;
        if (forward)
            t.delete_record();
        else
            t.area()->recall();
        t.COMMITANDUNLOCK();
        return true;
    }
    if (e.kind == 'A' && !forward) {
        for (long r = e.recno + 1, n = last_row(t); r <= n; ++r) {
            t.go_to(r);
            if (is_deleted(t)) continue;
            if (!t.RECLOCK(Value())) return false;
            t.delete_record();
            t.COMMITANDUNLOCK();
        }
    }
    return true;
}

// Undoes the entries, last first, on the tables given or opened by class.
// It stops at the first that cannot be undone now (a row or a voucher held
// at another station, a table that cannot be opened, a write refused on a
// full disk): what was undone so far is the later part of the run, and the
// journal is kept for the next try, which starts again from the end and
// finds those done.
bool undo_entries(std::vector<Entry>& entries) {
    std::map<std::string, rt::Ref<DBFSERVER>> opened;
    std::set<std::string> appended;         // the tables whose appended rows went
    std::unique_ptr<LedgerSession> ledger;  // the vouchers posted removed through it
    bool whole = true;
    const unsigned long errors = rt::errors_handled();
    // A voucher posted is removed first (its ledger journal finished), so
    // that the rows appended around it go after it.
    for (auto it = entries.rbegin(); it != entries.rend() && whole && rt::errors_handled() == errors; ++it) {
        Entry& e = *it;
        if (e.kind == 'V') {
            const std::string series = rt::padr(e.series, 3).substr(0, 3),
                              number = rt::padl(rt::alltrim(e.number), 6, '0');
            // Its key had at once or left for later: a station holding it
            // waits at the turn's door this undo holds shut.
            const VoucherLock key(series, number, false);
            if (!key.held()) {
                whole = false;
                break;
            }
            finish_cut_short_on_opening(false);
            // A ledger of its own: the undo may run inside a posting run's
            // write, whose session stands half way.
            if (!ledger) ledger = std::make_unique<LedgerSession>();
            whole = ledger->remove(series, number);
            continue;
        }
        DBFSERVER* t = e.table;
        if (!t) {
            auto& slot = opened[e.cls];
            if (!slot) slot = tables::table_by_name(rt::Symbol(e.cls));
            t = slot && slot->used() ? slot.get() : nullptr;
        }
        if (!t) {
            whole = false;
            break;
        }
        t->lib_setorder(Value(0));
        if (e.kind == 'K') {
            if (appended.insert(e.cls).second) whole = remove_appended(*t, entries, e.cls);
            continue;
        }
        if (e.kind == 'A' && std::any_of(entries.begin(), entries.end(),
                                         [&](const Entry& k) { return k.kind == 'K' && k.cls == e.cls; }))
            continue;
        whole = write_entry(*t, e, false);
        if (e.kind == 'R') rt::stop_point("rewrite row recalled");
    }
    for (auto& [cls, t] : opened) tables::close_table(t);
    return whole && rt::errors_handled() == errors;
}

// The undo of a run whose writer died: it runs with the balances' turn
// held alone (accounts/ledgerpost.h), no writer of balances, links or
// lines half way beside it. FALSE, the journal kept for the next try, when
// the turn cannot be had or a row stays.
bool undo_dead(std::vector<Entry>& entries) {
    const BalanceTurn turn(BalanceTurn::Kind::Recount);
    if (!turn.held()) return false;
    return undo_entries(entries);
}

// The run of the company folder whose writer died, undone in the
// balances' turn held alone: 1 when it was; 0 when there is none, a live
// writer holds it, or the turn could not be had (another station is
// undoing it, or writers stand inside: a writer then waits at the door
// for the undo as for any recount); -1 when it is left for the next try (a
// row or voucher held at another station, a write refused).
int give_back_dead_run() {
    const std::string path = journal_path();
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 0;
    struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    // A live writer holds its lock: the run is its own. The turn comes
    // before the journal's lock, so that a writer looking at the journal
    // from inside the turn never takes this undo for a live run.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) return 0;
    ::flock(fd, LOCK_UN);
    const BalanceTurn turn(BalanceTurn::Kind::Recount);
    if (!turn.held()) return 0;
    struct stat held {};
    if (!lock_journal(fd, LOCK_EX) || ::fstat(fd, &held) != 0 || held.st_nlink == 0) return 0;
    std::vector<Entry> entries;
    // A journal cut short before its end mark was written before any
    // table changed: it goes.
    const bool whole = decode(read_all(fd), entries);
    if (whole && !undo_entries(entries)) return -1;
    ::unlink(path.c_str());
    return whole ? 1 : 0;
}

}  // namespace rewrite_cpp

using namespace rewrite_cpp;

struct Rewrite::Plan {
    std::vector<Entry> entries;
    std::vector<std::pair<long, long>> step_counts;  // {done, total} of each step
    std::vector<std::string> step_texts;
    std::string path;
    int fd = -1;
    long appended = 0;  // the rows planned to be appended
    bool applied = false, done = false;
};

Rewrite::Rewrite() : plan_(std::make_unique<Plan>()) {}

Rewrite::~Rewrite() {
    try {
        undo();
    } catch (...) {
        // A destructor must not throw; the journal stays for the next opening.
    }
}

void Rewrite::step(long done, long total, const std::string& text) {
    plan_->step_counts.emplace_back(done, total);
    plan_->step_texts.push_back(text);
}

static long current_step(const std::vector<std::string>& texts) { return static_cast<long>(texts.size()) - 1; }

// A planned step on a row of the table (or, appending, past its end).
static Entry row_entry(char kind, DBFSERVER& table, long recno, const std::vector<std::string>& steps) {
    Entry e;
    e.kind = kind;
    e.cls = table.class_name().name();
    e.recno = recno;
    e.step = current_step(steps);
    e.table = &table;
    return e;
}

void Rewrite::change(DBFSERVER& table, rt::Symbol field, const Value& value) {
    const Value now = table.get(field);
    if (same_value(now, value)) return;
    Entry e = row_entry('F', table, table.recno(), plan_->step_texts);
    e.field = field.name();
    e.before = now;
    e.after = value;
    plan_->entries.push_back(std::move(e));
}

void Rewrite::remove(DBFSERVER& table) {
    plan_->entries.push_back(row_entry('R', table, table.recno(), plan_->step_texts));
}

void Rewrite::appending(DBFSERVER& table, const std::vector<std::pair<rt::Symbol, Value>>& row) {
    const std::string number = std::to_string(plan_->appended++);
    // The table's end as an earlier build reads the journal, which knows
    // no K entry: a station of that build undoing the run still takes its
    // rows away.
    const std::string cls = table.class_name().name();
    if (std::none_of(plan_->entries.begin(), plan_->entries.end(),
                     [&](const Entry& e) { return e.kind == 'A' && e.cls == cls; }))
        plan_->entries.push_back(row_entry('A', table, last_row(table), plan_->step_texts));
    for (const auto& [field, value] : row) {
        Entry e = row_entry('K', table, last_row(table), plan_->step_texts);
        e.field = field.name();
        e.number = number;
        e.after = value;
        plan_->entries.push_back(std::move(e));
    }
}

void Rewrite::posting(const std::string& series, const std::string& number) {
    Entry e;
    e.kind = 'V';
    e.series = series;
    e.number = number;
    e.step = current_step(plan_->step_texts);
    plan_->entries.push_back(std::move(e));
}

bool Rewrite::planned(DBFSERVER& table, long recno) const {
    for (const Entry& e : plan_->entries)
        if (e.table == &table && e.recno == recno && (e.kind == 'F' || e.kind == 'R')) return true;
    return false;
}

size_t Rewrite::changes() const {
    size_t n = 0;
    for (const Entry& e : plan_->entries) n += e.kind == 'F' || e.kind == 'R';
    return n;
}

bool Rewrite::apply(util::Progress* progress) {
    Plan& p = *plan_;
    p.path = journal_path();
    const Value owner = progress ? progress->window() : Value();
    // A journal left by a writer that died is undone before a new one
    // takes its place, inside the balances' turn held alone.
    if (give_back_dead_run() < 0) {
        util::ui().error_box(owner, "A run cut short earlier could not be given back; nothing was changed");
        return false;
    }
    const int fd = open_new_journal(p.path);
    if (fd < 0) {
        util::ui().error_box(owner, "Could not write the journal " + journal_shown());
        return false;
    }
    // One whose writer died just now.
    std::vector<Entry> left;
    if (decode(read_all(fd), left) && !undo_dead(left)) {
        // Kept for the next opening: the changes it tells of are not all back.
        ::close(fd);
        util::ui().error_box(owner, "A run cut short earlier could not be given back; nothing was changed");
        return false;
    }
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !write_all(fd, encode(p.entries))) {
        ::unlink(p.path.c_str());
        ::close(fd);
        util::ui().error_box(owner, "Could not write the journal " + journal_shown());
        return false;
    }
    p.fd = fd;
    p.applied = true;
    long shown = -2, written = 0;
    auto show_step = [&](long s) {
        if (!progress || s == shown) return;
        for (long k = shown + 1; k <= s; ++k)
            if (k >= 0 && k < static_cast<long>(p.step_texts.size()))
                progress->update(p.step_counts[k].first, p.step_counts[k].second, p.step_texts[k], false);
        shown = s;
    };
    shown = -1;
    const unsigned long errors = rt::errors_handled(), write_errors = rt::write_errors_handled();
    DBFSERVER* failed_in = nullptr;  // the table of the first write that went to the error handler
    for (const Entry& e : p.entries) {
        show_step(e.step);
        if (!e.table || e.kind == 'A' || e.kind == 'K' || e.kind == 'V') continue;
        e.table->lib_setorder(Value(0));
        if (!write_entry(*e.table, e, true)) {
            undo();
            util::ui().error_box(progress ? progress->window() : Value(),
                                 "Could not lock a record of " + e.cls + "; nothing was changed");
            return false;
        }
        if (!failed_in && rt::errors_handled() != errors) failed_in = e.table;
        ++written;
        if (write_hook()) write_hook()(written);
    }
    show_step(static_cast<long>(p.step_texts.size()) - 1);
    // A write that failed on the way (the error handler told of it and
    // answering, as on a full disk) puts everything back too. Without a
    // write refused, the table could not be read as its index says (cut
    // short behind its index's back).
    if (rt::errors_handled() != errors) {
        const bool refused = rt::write_errors_handled() != write_errors || !failed_in;
        undo();
        util::ui().error_box(progress ? progress->window() : Value(),
                             refused ? "A record could not be written (the disk may be full); nothing was changed"
                                     : core::unfit_index_text(*failed_in) + "; nothing was changed");
        return false;
    }
    return true;
}

void Rewrite::commit() {
    Plan& p = *plan_;
    if (p.done) return;
    p.done = true;
    if (p.fd >= 0) {
        ::unlink(p.path.c_str());
        ::close(p.fd);
        p.fd = -1;
    }
}

void Rewrite::undo() {
    Plan& p = *plan_;
    if (p.done) return;
    p.done = true;
    if (!p.applied) return;
    const bool whole = undo_entries(p.entries);
    if (p.fd >= 0) {
        if (whole) ::unlink(p.path.c_str());
        ::close(p.fd);
        p.fd = -1;
    }
}

int undo_cut_short_rewrites() { return give_back_dead_run() > 0 ? 1 : 0; }

bool cut_short_rewrite_left(const std::string& folder) {
    const int fd = ::open((folder + kName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A live writer holds its lock; the look holds it shared for a moment.
    const bool left = ::flock(fd, LOCK_SH | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0;
    ::close(fd);
    return left;
}

bool give_back_cut_short_rewrite() { return give_back_dead_run() >= 0; }

long plan_code_change(Rewrite& run, DBFSERVER& table, rt::Symbol field, const Value& old_value, const Value& new_value,
                      const Value& order, const Value& key) {
    auto holds_old = [&] {
        const Value v = table.get(field);
        if (v.is_string() && old_value.is_string())
            return rt::rtrim(std::string(v.string_value())) == rt::rtrim(std::string(old_value.string_value()));
        return same_value(v, old_value);
    };
    long planned = 0;
    if (order.is_nil()) {
        table.lib_setorder(Value(0));
        for (table.go_top(); !table.eof(); table.skip(1))
            if (holds_old()) run.change(table, field, new_value), ++planned;
        return planned;
    }
    table.lib_setorder(order);
    for (table.seek(key.is_nil() ? old_value : key, true); !table.eof() && holds_old(); table.skip(1))
        run.change(table, field, new_value), ++planned;
    return planned;
}

void set_rewrite_write_hook(std::function<void(long)> hook) { write_hook() = std::move(hook); }

}  // namespace accounts
