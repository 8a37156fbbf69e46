#include "accounts/rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/tabletools.h"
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

// The journal as the user knows the company folder.
std::string journal_shown() { return os::join_path(rt::settings().default_dir, kName); }

// One planned step of the run.
struct Entry {
    char kind = 'F';  // F field, R removal, A appending, V voucher posted
    std::string cls;  // the table's class
    long recno = 0;   // the row (F, R); the last row before appending (A)
    std::string field, series, number;
    Value before, after;
    long step = -1;  // index into the steps
    DBFSERVER* table = nullptr;
};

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

// Writes one entry forward (after) or back (before); FALSE when its row
// could not be locked.
bool write_entry(DBFSERVER& t, const Entry& e, bool forward) {
    if (e.kind == 'F') {
        t.go_to(e.recno);
        if (t.eof()) return true;
        const Value& want = forward ? e.after : e.before;
        if (same_value(t.get(rt::Symbol(e.field)), want)) return true;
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
bool undo_entries(std::vector<Entry>& entries) {
    std::map<std::string, rt::Ref<DBFSERVER>> opened;
    bool whole = true;
    // A write refused on the way (a disk still full) leaves the journal for
    // the next opening to finish.
    const unsigned long errors = rt::errors_handled();
    // A voucher posted is removed first (its ledger journal finished), so
    // that the rows appended around it go after it.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Entry& e = *it;
        if (e.kind == 'V') {
            finish_cut_short_on_opening(false);
            whole = DELETEGLVOUCHER(Value(e.series), Value(e.number)) && whole;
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
            continue;
        }
        t->lib_setorder(Value(0));
        whole = write_entry(*t, e, false) && whole;
        if (e.kind == 'R') rt::stop_point("rewrite row recalled");
    }
    for (auto& [cls, t] : opened) tables::close_table(t);
    return whole && rt::errors_handled() == errors;
}

// The undo of a run whose writer died: it puts back values it noted
// before other stations wrote, so it runs with the balances' turn held
// alone (accounts/ledgerpost.h), no writer of balances, links or lines
// half way beside it. FALSE, the journal kept for the next try, when the
// turn cannot be had or a row stays.
bool undo_dead(std::vector<Entry>& entries) {
    const BalanceTurn turn(BalanceTurn::Kind::Recount);
    if (!turn.held()) return false;
    return undo_entries(entries);
}

}  // namespace rewrite_cpp

using namespace rewrite_cpp;

struct Rewrite::Plan {
    std::vector<Entry> entries;
    std::vector<std::pair<long, long>> step_counts;  // {done, total} of each step
    std::vector<std::string> step_texts;
    std::string path;
    int fd = -1;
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

void Rewrite::change(DBFSERVER& table, rt::Symbol field, const Value& value) {
    const Value now = table.get(field);
    if (same_value(now, value)) return;
    Entry e;
    e.kind = 'F';
    e.cls = table.class_name().name();
    e.recno = table.recno();
    e.field = field.name();
    e.before = now;
    e.after = value;
    e.step = current_step(plan_->step_texts);
    e.table = &table;
    plan_->entries.push_back(std::move(e));
}

void Rewrite::remove(DBFSERVER& table) {
    Entry e;
    e.kind = 'R';
    e.cls = table.class_name().name();
    e.recno = table.recno();
    e.step = current_step(plan_->step_texts);
    e.table = &table;
    plan_->entries.push_back(std::move(e));
}

void Rewrite::appending(DBFSERVER& table) {
    Entry e;
    e.kind = 'A';
    e.cls = table.class_name().name();
    e.recno = last_row(table);
    e.step = current_step(plan_->step_texts);
    e.table = &table;
    plan_->entries.push_back(std::move(e));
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
    const int fd = ::open(p.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        util::ui().error_box(progress ? progress->window() : Value(), "Could not write the journal " + journal_shown());
        return false;
    }
    // A journal left by a writer that died is undone before a new one
    // takes its place, inside the balances' turn held alone.
    std::vector<Entry> left;
    if (decode(read_all(fd), left) && !undo_dead(left)) {
        // Kept for the next opening: the changes it tells of are not all back.
        ::close(fd);
        util::ui().error_box(progress ? progress->window() : Value(),
                             "A run cut short earlier could not be given back; nothing was changed");
        return false;
    }
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !write_all(fd, encode(p.entries))) {
        ::unlink(p.path.c_str());
        ::close(fd);
        util::ui().error_box(progress ? progress->window() : Value(), "Could not write the journal " + journal_shown());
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
        if (!e.table || e.kind == 'A' || e.kind == 'V') continue;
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

int undo_cut_short_rewrites() {
    const std::string path = journal_path();
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    // A live writer holds its lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
        ::close(fd);
        return 0;
    }
    std::vector<Entry> entries;
    int undone = 0;
    bool whole = true;
    if (decode(read_all(fd), entries)) {
        const BalanceTurn turn(BalanceTurn::Kind::Recount);
        if (!turn.held()) {
            // Left for the next opening while writers stand half way.
            ::close(fd);
            return 0;
        }
        whole = undo_entries(entries);
        undone = 1;
    }
    if (whole) ::unlink(path.c_str());
    ::close(fd);
    return undone;
}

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
