#include "core/undolog.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/quietsharing.h"
#include "core/turn.h"
#include "core/ui.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "util/context.h"

using rt::Value;

namespace core {

namespace undolog_cpp {

std::string undo_folder() {
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder;
}

// A number as it is logged ("N" and its digits) in buf (48 bytes); its length.
size_t encode_number(double d, char* buf) {
    constexpr size_t kRoom = 48;
    buf[0] = 'N';
    // A whole number is written as "%.17g" writes it, without the
    // formatter's cost (most logged numbers are whole).
    if (d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d)))
        return static_cast<size_t>(std::to_chars(buf + 1, buf + kRoom, static_cast<int64_t>(d)).ptr - buf);
    // Any other number as "%.17g" writes it (to_chars with a precision
    // writes what printf does), also without the formatter.
    return static_cast<size_t>(std::to_chars(buf + 1, buf + kRoom, d, std::chars_format::general, 17).ptr - buf);
}

std::string encode_value(const Value& v) {
    if (v.is_string()) return "C" + rt::string_or_empty(v);
    if (v.is_number()) {
        char buf[48];
        return std::string(buf, encode_number(v.number_value(), buf));
    }
    if (v.is_date()) return "D" + (v.date_value() != 0 ? rt::dtos(v.date_value()) : std::string());
    if (v.is_logical()) return v.logical_value() ? "LT" : "LF";
    return "U";
}

Value decode_value(const std::string& s) {
    if (s.empty()) return Value();
    const std::string body = s.substr(1);
    switch (s[0]) {
        case 'C':
            return Value(body);
        case 'N':
            return Value(std::strtod(body.c_str(), nullptr));
        case 'D':
            return body.empty() ? Value::empty_date() : Value::date(rt::stod(body));
        case 'L':
            return Value(body == "T");
        default:
            return Value();
    }
}

// A blank number or logical field (spaces, as APPEND leaves it) reads as 0
// or FALSE, which written back would be "0" or "F": such a field is logged
// as the type letter alone ("N", "L"), which a log reader before this one
// also reads as 0 or FALSE. Other fields are logged by their value.
bool blank_field(DBFSERVER& t, rt::Symbol field) {
    dbf::WorkArea* a = t.area();
    const size_t pos = a ? t.field_pos(Value(field)) : 0;
    if (!pos) return false;
    const char type = a->table().fields()[pos - 1].type;
    if (type != 'N' && type != 'F' && type != 'L') return false;
    const std::string_view bytes = a->field_bytes(pos);
    return bytes.find_first_not_of(' ') == std::string_view::npos;
}

std::string encode_field(DBFSERVER& t, rt::Symbol field) {
    const Value v = t.get(field);
    // Only a 0 or FALSE can have been read from a blank field.
    const bool maybe_blank = v.is_number() ? v.number_value() == 0 : v.is_logical() && !v.logical_value();
    if (maybe_blank && blank_field(t, field)) return v.is_number() ? "N" : "L";
    return encode_value(v);
}

bool logged_blank(const std::string& encoded) { return encoded == "N" || encoded == "L"; }

// A staged change that leaves the field reading as it does (0 or FALSE
// into a blank field): the row is not rewritten for it.
bool reads_unchanged(const UndoLog::Entry& e) {
    return e.after == e.before || (logged_blank(e.before) && e.after == encode_value(decode_value(e.before)));
}

// A part of a log entry is its length, a colon and its bytes: the size of
// one of n bytes.
size_t part_size(size_t n) {
    char len[24];
    return static_cast<size_t>(std::to_chars(len, len + sizeof len, n).ptr - len) + 1 + n;
}

// An entry at the end of `out`: its parts as one part, then a new line.
void append_entry(std::string& out, char kind, std::string_view cls, long recno_value, std::string_view field,
                  std::string_view before, std::string_view after) {
    char number[24];
    const std::string_view recno(
        number, static_cast<size_t>(std::to_chars(number, number + sizeof number, recno_value).ptr - number));
    const std::string_view parts[] = {std::string_view(&kind, 1), cls, recno, field, before, after};
    size_t body = 0;
    for (std::string_view part : parts) body += part_size(part.size());
    char len[24];
    const size_t head = static_cast<size_t>(std::to_chars(len, len + sizeof len, body).ptr - len);
    // Written in one go into room made for it: the length, the parts, the
    // new line.
    const size_t start = out.size();
    out.resize(start + head + 1 + body + 1);
    char* w = out.data() + start;
    std::memcpy(w, len, head);
    w += head;
    *w++ = ':';
    for (std::string_view part : parts) {
        w = std::to_chars(w, w + sizeof len, part.size()).ptr;
        *w++ = ':';
        // An empty part may be a view of nothing (a null pointer), which
        // memcpy must not be given even for no bytes.
        if (!part.empty()) std::memcpy(w, part.data(), part.size());
        w += part.size();
    }
    *w = '\n';
}

void append_entry(std::string& out, const UndoLog::Entry& e) {
    append_entry(out, e.kind, e.cls, e.recno, e.field, e.before, e.after);
}

std::string encode_entry(const UndoLog::Entry& e) {
    std::string out;
    out.reserve(e.cls.size() + e.field.size() + e.before.size() + e.after.size() + 72);
    append_entry(out, e);
    return out;
}

// Reads length-prefixed parts; FALSE at the end or at a part cut short.
bool next_part(const std::string& t, size_t& at, std::string& out) {
    const size_t colon = t.find(':', at);
    if (colon == std::string::npos || colon == at) return false;
    size_t len = 0;
    for (size_t i = at; i < colon; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        len = len * 10 + static_cast<size_t>(t[i] - '0');
    }
    if (colon + 1 + len > t.size()) return false;
    out = t.substr(colon + 1, len);
    at = colon + 1 + len;
    return true;
}

// The entries of a log, up to the first one cut short (its change had not
// been made: the entry is written before the change).
// The name a table is logged under: its class, with "@" and its principal
// when it is a principal's own table.
std::string logged_class(DBFSERVER& t) {
    const std::string& p = t.prefix();
    const std::string cls(t.class_name().name());
    return p.empty() ? cls : cls + "@" + p;
}

std::vector<UndoLog::Entry> decode_entries(const std::string& text, size_t* used = nullptr) {
    std::vector<UndoLog::Entry> out;
    size_t at = 0;
    if (used) *used = 0;
    std::string body;
    while (next_part(text, at, body)) {
        if (at >= text.size() || text[at] != '\n') break;
        ++at;
        size_t b = 0;
        std::string kind, cls, recno;
        UndoLog::Entry e;
        if (!next_part(body, b, kind) || kind.size() != 1 || !next_part(body, b, cls) || !next_part(body, b, recno) ||
            !next_part(body, b, e.field) || !next_part(body, b, e.before) || !next_part(body, b, e.after))
            break;
        e.kind = kind[0];
        e.cls = cls;
        e.recno = std::strtol(recno.c_str(), nullptr, 10);
        out.push_back(std::move(e));
        if (used) *used = at;
    }
    return out;
}

std::string read_all(int fd) {
    std::string out;
    char buf[8192];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
}

bool write_all(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fdatasync(fd) == 0;
}

std::string own_log_name() {
    static unsigned count = 0;
    const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    char buf[80];
    std::snprintf(buf, sizeof buf, "UNDO%d-%llx-%u.UJN", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(t) & 0xffffffffull, ++count);
    return buf;
}

// Enough staged rows for a few flushes over a large company, little memory.
constexpr size_t kStagedText = 4u << 20;

bool log_name(const std::string& name) {
    const std::string up = rt::upper(name);
    return up.size() > 8 && up.compare(0, 4, "UNDO") == 0 && up.compare(up.size() - 4, 4, ".UJN") == 0;
}

long last_record(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    return a ? static_cast<long>(a->lastrec()) : 0;
}

bool row_is_blank(DBFSERVER& t) {
    for (const Value& row : t.fielddesc()) {
        if (!row.is_array()) continue;
        const Value name = row.array_value().get(1);
        const Value sym = name.is_symbol() ? name : Value(rt::Symbol(rt::string_or_empty(name)));
        if (!t.get(sym.symbol_value()).is_empty()) return false;
    }
    return true;
}

// The places of fields of one table by name, each asked of the table once.
class undolog_FieldPlaces {
public:
    size_t of(DBFSERVER& t, rt::Symbol field) {
        for (const auto& [name, pos] : places_)
            if (name == field) return pos;
        const size_t pos = t.field_pos(Value(field));
        places_.emplace_back(field, pos);
        return pos;
    }

private:
    std::vector<std::pair<rt::Symbol, size_t>> places_;
};

// The values a staged append gives its row, as its entry holds them: the
// field's name and its encoded value, in turn, each as a part (its length,
// a colon, its bytes), written at the end of `out` in one go into room made
// for the longest such text.
void append_row(std::string& out, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
    // A part's length has at most 20 digits; a number, a date, a logical
    // or nothing encodes in under 48 bytes.
    constexpr size_t kLength = 21, kShort = 48;
    size_t room = 0;
    for (const auto& [field, v] : fields)
        room += 2 * kLength + field.name().size() + (v.is_string() ? v.string_value().size() + 1 : kShort);
    const size_t start = out.size();
    out.resize(start + room);
    char* w = out.data() + start;
    auto part = [&w](char type, std::string_view bytes) {
        const size_t n = bytes.size() + (type ? 1 : 0);
        w = std::to_chars(w, w + kLength, n).ptr;
        *w++ = ':';
        if (type) *w++ = type;
        if (!bytes.empty()) std::memcpy(w, bytes.data(), bytes.size());
        w += bytes.size();
    };
    char buf[kShort];
    for (const auto& [field, v] : fields) {
        part(0, field.name());
        if (v.is_number()) {
            part(0, std::string_view(buf, encode_number(v.number_value(), buf)));
        } else if (v.is_string()) {
            part('C', v.string_value());
        } else if (v.is_date()) {
            // As encode_value writes it: no digits for no day.
            const int32_t day = v.date_value();
            part('D', std::string_view(buf, day != 0 ? rt::dtos(day, buf) : 0));
        } else if (v.is_logical()) {
            part('L', v.logical_value() ? "T" : "F");
        } else {
            part('U', {});
        }
    }
    out.resize(static_cast<size_t>(w - out.data()));
}

// The current row reads as the values logged for it: a number as the
// field's decimals keep it, a text as far as the field holds it. A field
// given twice holds the later value, as the row was written.
bool row_holds(DBFSERVER& t, const std::string& row) {
    dbf::WorkArea* a = t.area();
    if (!a) return false;
    size_t at = 0;
    std::string name, encoded;
    std::vector<std::pair<std::string, std::string>> values;
    while (next_part(row, at, name) && next_part(row, at, encoded)) {
        auto same = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
        if (same != values.end())
            same->second = encoded;
        else
            values.emplace_back(name, encoded);
    }
    for (const auto& [name, encoded] : values) {
        const rt::Symbol f(name);
        const size_t pos = t.field_pos(Value(f));
        if (!pos) continue;
        const dbf::Field& d = a->table().fields()[pos - 1];
        const Value want = decode_value(encoded), now = t.get(f);
        if (want.is_nil()) continue;
        if (want.is_number()) {
            if (!now.is_number() ||
                std::fabs(now.number_value() - want.number_value()) > 0.5 * std::pow(10.0, -d.dec) + 1e-9)
                return false;
        } else if (want.is_string()) {
            const std::string w = rt::string_or_empty(want);
            if (rt::rtrim(rt::string_or_empty(now)) != rt::rtrim(w.substr(0, std::min<size_t>(w.size(), d.len))))
                return false;
        } else if (want.is_date()) {
            if (!now.is_date() || now.date_value() != want.date_value()) return false;
        } else if (want.is_logical()) {
            if (!now.is_logical() || now.logical_value() != want.logical_value()) return false;
        }
    }
    return true;
}

// The totals of other rows (UndoLog::count_from): class, field, and the
// maker of what works one out.
struct CountedTotal {
    std::string cls, field;
    std::function<UndoLog::Total()> make;
};

std::vector<CountedTotal>& counted_totals() {
    static std::vector<CountedTotal> all;
    return all;
}

// The total registered for a logged class ("BATCH@2": the principal aside)
// and field; null when the field is none.
const CountedTotal* counted_total(const std::string& logged, const std::string& field) {
    const std::string cls = logged.substr(0, logged.find('@'));
    for (const CountedTotal& c : counted_totals())
        if (c.cls == cls && c.field == field) return &c;
    return nullptr;
}

// The rollback of one log, a dead writer's (`dead`) or a live one's: the
// totals of other rows worked out in it, by logged class and field (each
// made once for it); the log, open and locked, which notes each change of
// such a total it gives back by difference, before the row is written ('B'
// and the entry's index) and after ('U'), so that a later try over a log
// kept (a row held, a full disk, a rollback killed half-way) never gives
// one back twice; the entries so noted. A change begun and not noted given
// back (the rollback killed while it wrote the row) is given back by what
// the rows it totals came to since, as a dead writer's unwritten change is.
// `taken`: a row the writer added was found taken out already (another
// station's removal, which gave back what it counted): the writer's
// totals are then worked out from the rows they count, not by their move.
struct OtherLogs;
struct Recovery {
    // `counted`: the log changed totals of other rows.
    bool dead = true, taken = false, counted = false;
    // `held`: a row the writer added was held by another station, which may
    // be taking it out and giving back what it counted: the totals are left
    // for a later try, which finds the row taken or takes it itself.
    bool held = false;
    std::map<std::string, UndoLog::Total> totals;
    int fd = -1;
    std::set<long> undone, begun;
    // The other logs of the log's folder, as read for this rollback (none
    // for a log without a file), and the log's own name there.
    OtherLogs* others = nullptr;
    std::string name;
};

// Another log of the folder holds a change of the total of `row` that is to
// be given back before this log's (waits_for_another): one worked out from
// the rows it counts that came after this log's change given back by its
// move (`rebuilt` FALSE), whose value before holds it; or one that came
// after this log's change worked out from the rows (`rebuilt`), which the
// rows never held.
bool worked_out_over(OtherLogs& others, const std::string& own, const std::vector<UndoLog::Entry>& all,
                     const std::string& row, bool rebuilt);
std::string total_row(const UndoLog::Entry& e);

// A note of the rollback's in its log: `kind` ('B', 'U') of entry `index`.
bool note(Recovery& r, char kind, size_t index) {
    UndoLog::Entry u;
    u.kind = kind;
    u.recno = static_cast<long>(index);
    return r.fd >= 0 && ::lseek(r.fd, 0, SEEK_END) >= 0 && write_all(r.fd, encode_entry(u));
}

// Whether the change `index` of a total of other rows reached its row: the
// writer notes it ('W') once the row is written, before its next entry.
bool written_later(const std::vector<UndoLog::Entry>& all, size_t index) {
    const UndoLog::Entry& e = all[index];
    for (size_t j = index + 1; j < all.size(); ++j) {
        const UndoLog::Entry& w = all[j];
        if (w.cls != e.cls || w.recno != e.recno || w.field != e.field) continue;
        if (w.kind == 'W') return true;
        if (w.kind == 'F') return false;
    }
    return false;
}

// A change of a total of other rows that reached its row, given back under
// the row's lock by what it moved the total: what other stations moved it
// by before or since stays, whatever their own changes were based on.
// Noted in the log as begun before the row is written and as given back
// once it is (a log without a file notes nothing). FALSE when the lock was
// not had, the note not written or the write failed.
bool give_back_moved(DBFSERVER& t, const std::vector<UndoLog::Entry>& all, size_t index, Recovery& r) {
    const UndoLog::Entry& e = all[index];
    dbf::WorkArea* a = t.area();
    if (!a) return false;
    t.go_to(e.recno);
    if (a->deleted()) return true;
    if (!t.RECLOCK(Value())) return false;
    if (!a->deleted()) {
        if (r.others && worked_out_over(*r.others, r.name, all, total_row(e), false)) {
            t.COMMITANDUNLOCK();
            return false;
        }
        if (r.fd >= 0 && !note(r, 'B', index)) {
            t.COMMITANDUNLOCK();
            return false;
        }
        const rt::Symbol f(e.field);
        const Value before = decode_value(e.before), after = decode_value(e.after), now = t.get(f);
        const double moved =
            (after.is_number() ? after.number_value() : 0) - (before.is_number() ? before.number_value() : 0);
        const double left = (now.is_number() ? now.number_value() : 0) - moved;
        if (logged_blank(e.before) && std::fabs(left) <= 1e-9)
            a->put_blank(t.field_pos(Value(f)));
        else
            t.put(f, Value(left));
        if (!t.commit()) {
            t.COMMITANDUNLOCK();
            return false;
        }
        rt::stop_point("total given back");
        if (note(r, 'U', index)) r.undone.insert(static_cast<long>(index));
    }
    return t.COMMITANDUNLOCK();
}

// A dead writer's change of a total of other rows, given back under the
// row's lock once its later entries are: the value the row held before
// the change, moved by what the rows it totals came to since the writer
// logged them with it. Its later changes of those rows are given back
// already and its earlier ones not yet, as when it logged them; what other
// stations wrote since stays counted. FALSE when the lock was not had, the
// rows could not be read or the write failed.
bool give_back_total(DBFSERVER& t, const UndoLog::Entry& e, const UndoLog::Entry& sum, Recovery& r) {
    const CountedTotal* c = counted_total(e.cls, e.field);
    dbf::WorkArea* a = t.area();
    if (!c || !c->make || !a) return false;
    UndoLog::Total& total = r.totals[e.cls + "\x1f" + e.field];
    if (!total) total = c->make();
    t.go_to(e.recno);
    if (a->deleted()) return true;
    if (!t.RECLOCK(Value())) return false;
    const std::optional<double> now = !a->deleted() && total ? total(t) : std::nullopt;
    if (now) {
        const Value before = decode_value(e.before);
        const double was = before.is_number() ? before.number_value() : 0;
        t.put(rt::Symbol(e.field), Value(was + (now.value() - decode_value(sum.before).number_value())));
    }
    return t.COMMITANDUNLOCK() && (now || a->deleted());
}

// Undoes one entry on the table under the row's own lock. A field is
// read for its change only under that lock, so that what another station
// wrote meanwhile is kept. A row to take out (one the writer added, or a
// blank one past the count it noted) is locked with one attempt, without
// waiting, and taken out only when it still is what the entry names: a
// row another station holds is that station's and stays (the log is kept
// for the next try). FALSE when what was to be given back could not be
// written or a row to take out was held.
// With `recovery`, a total of other rows whose sum the writer logged with
// it is given back by what it moved the total when the writer noted the
// row written and no row it added was taken out by another station, and
// else (in a dead writer's log, or after such a removal) by what those
// rows came to since.
bool undo_entry(DBFSERVER& t, const UndoLog::Entry& e, const std::vector<UndoLog::Entry>& all, size_t index,
                Recovery* recovery = nullptr) {
    dbf::WorkArea* a = t.area();
    if (!a) return false;
    using Removal = DBFSERVER::Removal;
    switch (e.kind) {
        case 'F': {
            if (e.recno < 1 || e.recno > last_record(t)) return true;
            if (recovery && index > 0 && all[index - 1].kind == 'S' && all[index - 1].cls == e.cls &&
                all[index - 1].recno == e.recno && all[index - 1].field == e.field && counted_total(e.cls, e.field)) {
                if (recovery->held) return false;
                const bool begun = recovery->begun.count(static_cast<long>(index)) != 0;
                if (written_later(all, index) && !recovery->taken && !begun)
                    return give_back_moved(t, all, index, *recovery);
                if (recovery->dead || recovery->taken || begun) {
                    // Worked out from the rows: it waits for another log's
                    // later change of the total (waits_for_another), also in
                    // a dead writer's log rolled back in part while other
                    // logs wait on it (recover_cut_short).
                    if (recovery->others &&
                        worked_out_over(*recovery->others, recovery->name, all, total_row(e), true))
                        return false;
                    return give_back_total(t, e, all[index - 1], *recovery);
                }
            }
            t.go_to(e.recno);
            const rt::Symbol f(e.field);
            const Value before = decode_value(e.before), after = decode_value(e.after);
            const bool was_blank = logged_blank(e.before);
            // What the row needs, from what it holds now.
            struct Change {
                bool change = false, blank = false;
                Value restore;
            };
            auto work_out = [&] {
                Change c;
                const Value now = t.get(f);
                const std::string now_logged = encode_field(t, f);
                if (was_blank && now_logged == e.before) {
                    // Blank still: the change never reached the row.
                } else if (before.is_number() && after.is_number() && now.is_number()) {
                    const double moved = after.number_value() - before.number_value();
                    const bool still_before = std::fabs(now.number_value() - before.number_value()) <= 1e-9;
                    if (was_blank && still_before && std::fabs(moved) <= 1e-9) {
                        // Blank made 0: blank again.
                        c.change = c.blank = true;
                    } else if (!still_before && std::fabs(moved) > 1e-9) {
                        // Not moved yet when it still holds its value before.
                        c.restore = Value(now.number_value() - moved);
                        c.change = true;
                        c.blank = was_blank && std::fabs(c.restore.number_value()) <= 1e-9;
                    }
                } else if (rt::rtrim(now_logged) == rt::rtrim(e.after) && e.after != e.before) {
                    c.restore = before;
                    c.change = true;
                    c.blank = was_blank;
                }
                return c;
            };
            if (!work_out().change) return true;
            // Worked out again under the lock, which reads the row afresh.
            if (!t.RECLOCK(Value())) return false;
            const Change c = work_out();
            if (c.change) {
                if (c.blank)
                    t.area()->put_blank(t.field_pos(Value(f)));
                else
                    t.put(f, c.restore);
            }
            return t.COMMITANDUNLOCK();
        }
        case 'A': {
            if (e.recno < 1 || e.recno > last_record(t)) return true;
            // In a log that changed totals of other rows its row's removal
            // is noted begun and done, under the row's lock, so that a later
            // try over the log (this rollback killed or kept) tells the rows
            // it took out itself from those another station's removal took.
            // A row found taken out, before its lock or under it, is not
            // noted: a later try finds it so again.
            const bool noting = recovery && recovery->counted && recovery->fd >= 0;
            bool noted = false, unnoted = false;
            rt::stop_point("row to take out");
            const Removal removal = t.delete_unheld(e.recno, [&] {
                if (!noting) return true;
                noted = note(*recovery, 'B', index);
                unnoted = !noted;
                return noted;
            });
            if (unnoted) return false;
            if (recovery && removal == Removal::Held) recovery->held = true;
            if (recovery && removal == Removal::Stays && !recovery->begun.count(static_cast<long>(index))) {
                t.go_to(e.recno);
                if (a->deleted()) recovery->taken = true;
            }
            rt::stop_point("row taken out");
            if (removal == Removal::Deleted && noted && note(*recovery, 'U', index))
                recovery->undone.insert(static_cast<long>(index));
            return removal != Removal::Held;
        }
        case 'P': {
            // An append whose row number was not logged: the blank rows past
            // the count noted before it are that append's.
            for (size_t j = index + 1; j < all.size(); ++j)
                if (all[j].kind == 'A' && all[j].cls == e.cls) return true;
            bool whole = true;
            for (long r = e.recno + 1, n = last_record(t); r <= n; ++r) {
                t.go_to(r);
                if (a->deleted() || !row_is_blank(t)) continue;
                if (t.delete_unheld(r, [&] { return row_is_blank(t); }) == Removal::Held) whole = false;
            }
            return whole;
        }
        case 'N': {
            // A staged append: its row unless another station's row took
            // that number after this writer stopped before adding it.
            if (e.recno < 1 || e.recno > last_record(t)) return true;
            const Removal removal =
                t.delete_unheld(e.recno, [&] { return row_is_blank(t) || row_holds(t, e.after); });
            rt::stop_point("staged row taken out");
            return removal != Removal::Held;
        }
        case 'X': {
            if (e.recno < 1 || e.recno > last_record(t)) return true;
            t.go_to(e.recno);
            if (!a->deleted()) return true;
            if (!t.RECLOCK(Value())) return false;
            if (a->deleted()) a->recall();
            return t.COMMITANDUNLOCK();
        }
        default:
            return true;
    }
}

// The change of a field of the table's current row.
UndoLog::Entry field_entry(DBFSERVER& t, rt::Symbol field, const Value& v) {
    UndoLog::Entry e;
    e.kind = 'F';
    e.cls = logged_class(t);
    e.recno = t.recno();
    e.field = field.name();
    e.before = encode_field(t, field);
    e.after = encode_value(v);
    return e;
}

// A table of a principal other than the main one is named with its
// principal ("BATCH@2"), so that a log left behind is undone on that
// principal's files whichever principal is current at the next start.
rt::Ref<DBFSERVER> open_for_undo(const std::string& logged) {
    const size_t at = logged.find('@');
    const std::string cls = logged.substr(0, at);
    const std::string principal = at == std::string::npos ? std::string() : logged.substr(at + 1);
    // The class is named by the log's text: only a plain name is looked for.
    if (!rt::is_plain_name(cls) || !rt::is_class(rt::Symbol(cls))) return {};
    if (principal.empty()) return core::make_table(rt::Symbol(cls));
    // The principal-bound tables take their principal while it is current.
    const bool switch_principal = GOKNCONST.is_object();
    const Value was = switch_principal ? rt::access(GOKNCONST, names::DBFSERVER::Msg::PCOMP()) : Value();
    if (switch_principal) rt::assign(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), Value(principal));
    rt::Ref<DBFSERVER> t;
    try {
        t = core::make_table(rt::Symbol(cls), {.principal = Value(principal)});
    } catch (...) {
        if (switch_principal) rt::assign(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), was);
        throw;
    }
    if (switch_principal) rt::assign(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), was);
    return t;
}

// A record of the table locked beside the handle's other locks, retried as
// a record lock is (its tries a second apart, then the question whether to
// keep trying); FALSE when it was not had.
bool lock_row(DBFSERVER& t, uint32_t recno) {
    dbf::WorkArea* a = t.area();
    if (!a) return false;
    const unsigned long given_up = dbf::lock_waits_given_up();
    if (a->rlock(recno)) return true;
    const int tries = std::max(1, rt::settings().lock_tries);
    while (dbf::lock_waits_given_up() == given_up) {
        core::ui().status_text("Waiting to Lock record");
        for (int i = 0; i < tries && dbf::lock_waits_given_up() == given_up; ++i) {
            if (a->rlock(recno)) {
                core::ui().status_text("");
                return true;
            }
            core::ui().sleep_ms(1000);
        }
        if (dbf::lock_waits_given_up() != given_up) break;
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock record ?")) break;
    }
    core::ui().status_text("");
    return false;
}

// A total of other rows as a log names its row: class, record and field.
std::string total_row(const UndoLog::Entry& e) { return e.cls + '\x1f' + std::to_string(e.recno) + '\x1f' + e.field; }

// Entry `i` of the log changes a total of other rows (its sum logged before).
bool total_change(const std::vector<UndoLog::Entry>& all, size_t i) {
    const UndoLog::Entry& e = all[i];
    if (e.kind != 'F' || i == 0) return false;
    const UndoLog::Entry& s = all[i - 1];
    return s.kind == 'S' && s.cls == e.cls && s.recno == e.recno && s.field == e.field && counted_total(e.cls, e.field);
}

// What a log still holds to give back of one total of other rows: a
// change its rollback works out from the rows they count (`rebuilt`: not
// noted written, or its give-back begun), with whether the total then held
// more or less than its rows (`apart`: another station's change before it,
// its rows not written yet); a change noted written, given back by its
// move (`moved`). A change logged while the total stood apart names the
// other logs that held a change of it not given back yet (`listed`, with
// those names in `before`): theirs came before it. A log written before
// such names were kept names none.
struct PendingTotal {
    bool rebuilt = false, apart = false, moved = false, listed = false;
    std::set<std::string> before;
};

// The logs a change of a total logged apart from its rows names, as its
// sum's entry keeps them ("L" and the names, each after a "/").
std::string encode_before(const std::vector<std::string>& names) {
    std::string out = "L";
    for (const std::string& n : names) out += "/" + n;
    return out;
}

void decode_before(const std::string& text, PendingTotal& p) {
    if (text.empty() || text[0] != 'L') return;
    p.listed = true;
    for (size_t at = 1; at < text.size();) {
        const size_t from = at + 1, to = std::min(text.find('/', from), text.size());
        if (to > from) p.before.insert(text.substr(from, to - from));
        at = to;
    }
}

// Whether a row a log's writer added (its 'A' entry) was taken out by
// another station, as the log's rollback would find it.
using RowTaken = std::function<bool(const UndoLog::Entry&)>;

// The totals' rows of a log's changes of totals of other rows that are not
// given back yet, each with what is left of it to give back. With `taken`,
// a change noted written is worked out from the rows when a row the writer
// added after it was taken out by another station's removal (not by the
// log's own rollback, which notes its removals begun): its rollback, going
// back from the end, meets that row first and then works the total out.
std::map<std::string, PendingTotal> pending_totals(const std::vector<UndoLog::Entry>& all,
                                                   const RowTaken& taken = {}) {
    std::map<std::string, PendingTotal> out;
    std::set<long> undone, begun;
    for (const UndoLog::Entry& e : all) {
        if (e.kind == 'U') undone.insert(e.recno);
        if (e.kind == 'B') begun.insert(e.recno);
    }
    // From the end: whether a row added at or after each entry was taken
    // (only the rows added after the log's first change of a total count).
    std::vector<bool> taken_after(all.size() + 1, false);
    size_t first = 0;
    while (first < all.size() && !total_change(all, first)) ++first;
    if (taken)
        for (size_t i = all.size(); i-- > first + 1;)
            taken_after[i] = taken_after[i + 1] ||
                             (all[i].kind == 'A' && !begun.count(static_cast<long>(i)) && taken(all[i]));
    for (size_t i = 0; i < all.size(); ++i) {
        if (!total_change(all, i) || undone.count(static_cast<long>(i))) continue;
        PendingTotal& p = out[total_row(all[i])];
        decode_before(all[i - 1].after, p);
        if (begun.count(static_cast<long>(i)) || !written_later(all, i) || taken_after[i + 1]) {
            const Value was = decode_value(all[i].before), rows = decode_value(all[i - 1].before);
            const double apart =
                (was.is_number() ? was.number_value() : 0) - (rows.is_number() ? rows.number_value() : 0);
            p.rebuilt = true;
            p.apart |= std::fabs(apart) > 0.004;
        } else {
            p.moved = true;
        }
    }
    return out;
}

// The change logs of the folder by name.
// The change logs of a folder; with `makings`, the logs being made there
// too ("UNDO*.UJN.NEW").
std::vector<std::string> log_names(const std::string& folder, std::vector<std::string>* makings = nullptr) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (log_name(name))
                names.push_back(name);
            else if (makings && rt::upper(name).ends_with(".NEW") && log_name(name.substr(0, name.size() - 4)))
                makings->push_back(name);
        }
        ::closedir(d);
    }
    return names;
}

// What the change logs of a folder (alive or dead) hold to give back of
// totals of other rows, each log read once for a rollback or a recovery:
// read again only when its file changed since (another file under its
// name, longer or shorter, or written to), as the logs of live stations and
// those a recovery rolls back do.
// A change of a total noted written is given back by its move unless a row
// its writer added afterwards was taken out by another station: what a log
// holds is then told by the tables as they stand, looked at afresh each
// time (`rows_taken`; a look under the total's row lock sees them as the
// removal, which holds that lock from its link's change to its total's,
// left them).
struct OtherLogs {
    struct Read {
        struct stat file {};
        std::map<std::string, PendingTotal> pending;  // as if no row were taken
        // The entries, kept when a row added after a change noted written
        // may have been taken out.
        std::vector<UndoLog::Entry> entries;
    };
    std::string folder;
    std::map<std::string, Read> read;
    bool rows_taken = true;
    std::map<std::string, rt::Ref<DBFSERVER>> tables;  // by logged class, opened to look at added rows

    OtherLogs() = default;
    OtherLogs(const OtherLogs&) = delete;
    OtherLogs& operator=(const OtherLogs&) = delete;
    ~OtherLogs() {
        for (auto& [cls, t] : tables)
            if (t && t->used()) t->CLOSE();
    }

    // Whether the row of the 'A' entry is there no more.
    bool taken(const UndoLog::Entry& a) {
        rt::Ref<DBFSERVER>& t = tables[a.cls];
        if (!t) t = open_for_undo(a.cls);
        dbf::WorkArea* area = t && t->used() ? t->area() : nullptr;
        if (!area || a.recno < 1 || a.recno > last_record(*t)) return false;
        t->go_to(a.recno);
        return area->deleted();
    }

    // What a log holds to give back, its added rows looked at when asked.
    std::map<std::string, PendingTotal> pending_of(const Read& r) {
        if (!rows_taken || r.entries.empty()) return r.pending;
        return pending_totals(r.entries, [this](const UndoLog::Entry& a) { return taken(a); });
    }

    // What each log of the folder but `own` holds, in turn, until `stop` is
    // TRUE of one (its name and what it holds): whether it was.
    template <class Stop>
    bool any(const std::string& own, Stop stop) {
        for (const std::string& other : log_names(folder)) {
            if (other == own) continue;
            const Read* r = current(other);
            if (!r || r->pending.empty()) continue;
            if (stop(other, pending_of(*r))) return true;
        }
        return false;
    }

    static bool same(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    // The log `name` as its file now holds it; null when it is gone.
    const Read* current(const std::string& name) {
        const std::string path = folder + name;
        struct stat now {};
        const auto kept = read.find(name);
        if (kept != read.end() && ::stat(path.c_str(), &now) == 0 && same(now, kept->second.file))
            return &kept->second;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (kept != read.end()) read.erase(kept);
            return nullptr;
        }
        struct stat file {};
        if (::fstat(fd, &file) != 0) file.st_size = -1;
        const Read* r = take(name, file, decode_entries(read_all(fd)));
        ::close(fd);
        return r;
    }

    // Keeps what the log `name` held as `entries`, with its file as it was
    // before they were read (a change made meanwhile shows at the next look).
    const Read* take(const std::string& name, const struct stat& file, const std::vector<UndoLog::Entry>& entries) {
        Read r;
        r.file = file;
        r.pending = pending_totals(entries);
        bool moved = false;
        for (size_t i = 0; i < entries.size() && r.entries.empty(); ++i) {
            moved |= total_change(entries, i);
            if (moved && entries[i].kind == 'A') r.entries = entries;
        }
        return &(read[name] = std::move(r));
    }
};

// A total worked out from the rows it counts is right only when every
// change of it still to be given back by another log was made before the
// writer's (the total held it then, and keeps it) and is given back after
// it: the log whose change is worked out waits for another log's later
// change, and a change given back by its move waits for a later one worked
// out. Which of two changes came first: the later one, logged while the
// total stood apart from its rows, names the other; one logged while the
// total held its rows' sum names none, and the other came after it unless
// it is worked out too. (Of a log that names none for a total that stood
// apart, as written before the names were kept, the changes given back by
// their move came before it.) TRUE when the log `own`, holding `mine` of
// the total, waits for the log `other`, which holds `theirs` of it.
bool waits_on(const std::string& own, const PendingTotal& mine, const std::string& other,
              const PendingTotal& theirs) {
    const bool theirs_later = theirs.before.count(own) != 0;
    const bool theirs_first = mine.before.count(other) != 0;
    if (mine.rebuilt) {
        if (theirs_later) return true;
        if (!theirs_first && (mine.listed || (!mine.apart && theirs.moved))) return true;
    }
    if (mine.moved && theirs.rebuilt && !theirs_first) return theirs_later || (theirs.apart && !theirs.listed);
    return false;
}

bool worked_out_over(OtherLogs& others, const std::string& own, const std::vector<UndoLog::Entry>& all,
                     const std::string& row, bool rebuilt) {
    PendingTotal mine;
    const std::map<std::string, PendingTotal> pending =
        pending_totals(all, [&others](const UndoLog::Entry& a) { return others.taken(a); });
    if (const auto p = pending.find(row); p != pending.end()) mine = p->second;
    mine.rebuilt = rebuilt;
    mine.moved = !rebuilt;
    return others.any(own, [&](const std::string& other, const std::map<std::string, PendingTotal>& theirs) {
        const auto t = theirs.find(row);
        return t != theirs.end() && waits_on(own, mine, other, t->second);
    });
}

// TRUE when the log `name`, holding `mine` of totals of other rows, waits
// for another log of the folder.
bool waits_for_another(OtherLogs& others, const std::string& name, const std::map<std::string, PendingTotal>& mine) {
    if (mine.empty()) return false;
    return others.any(name, [&](const std::string& other, const std::map<std::string, PendingTotal>& theirs) {
        for (const auto& [row, p] : mine) {
            const auto t = theirs.find(row);
            if (t != theirs.end() && waits_on(name, p, other, t->second)) return true;
        }
        return false;
    });
}

// Rolls back the log `name` of the folder, its writer dead (`fd` open and
// locked; its entries read, `used` bytes of them whole): TRUE when it was
// given back whole and removed. `tables`: the tables to give it back on,
// by class, kept open (a kept log's, which hold its rows); else they are
// opened for it and closed after.
bool roll_back_dead(OtherLogs& others, const std::string& name, int fd,
                    const std::vector<UndoLog::Entry>& entries, size_t used,
                    std::map<std::string, rt::Ref<DBFSERVER>>* tables = nullptr);

// A log whose live rollback could not be written whole, kept by its
// station (core/undolog.h): its descriptor holds the log's lock and the
// kept mark; its tables hold the rows it names; `turns` the writer's turns.
struct Kept {
    pid_t owner = 0;
    std::string folder, name;
    int fd = -1;
    std::map<std::string, rt::Ref<DBFSERVER>> tables;
    std::shared_ptr<void> turns;
};

// This process's kept logs; never destroyed (a station that ends leaves
// them to the recovery of dead writers' logs, its locks gone with it).
std::vector<Kept>& kept_logs() {
    static auto* all = new std::vector<Kept>;
    // A child made by fork shares its parent's descriptors and locks: the
    // logs are its parent's. Its copies of their descriptors go; their
    // tables are left as they are (a table closed here would let go of
    // its parent's row locks).
    for (auto it = all->begin(); it != all->end();)
        if (it->owner != ::getpid()) {
            ::close(it->fd);
            static auto* parents = new std::vector<std::map<std::string, rt::Ref<DBFSERVER>>>;
            parents->push_back(std::move(it->tables));
            it = all->erase(it);
        } else {
            ++it;
        }
    return *all;
}

// The byte of a log its keeper holds (a lock of its own open file
// description, gone with the process): past any entry of the log.
constexpr off_t kKeptMark = 0x7FFFFFFF;

bool mark_kept(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kKeptMark;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool marked_kept(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kKeptMark;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// The rows the log names, locked on the kept log's own tables, so that no
// writer of another station takes one until the log is given back (a row
// another station holds just now is passed over). Those given back
// already are left free. A row the writer's own table (of `writers`) still
// holds is handed over from it: let go there and taken here at once.
void hold_rows(Kept& k, const std::vector<DBFSERVER*>& writers = {}) {
    std::set<long> undone;
    const std::vector<UndoLog::Entry> entries = decode_entries(read_all(k.fd));
    for (const UndoLog::Entry& e : entries)
        if (e.kind == 'U') undone.insert(e.recno);
    const QuietWritesScope quiet;
    for (size_t i = 0; i < entries.size(); ++i) {
        const UndoLog::Entry& e = entries[i];
        if (!std::strchr("FANX", e.kind) || e.recno < 1 || undone.count(static_cast<long>(i))) continue;
        rt::Ref<DBFSERVER>& t = k.tables[e.cls];
        try {
            if (!t) t = open_for_undo(e.cls);
        } catch (...) {
        }
        dbf::WorkArea* a = t && t->used() ? t->area() : nullptr;
        if (!a || e.recno > last_record(*t)) continue;
        const auto recno = static_cast<uint32_t>(e.recno);
        if (a->rlock(recno, false)) continue;
        for (DBFSERVER* w : writers) {
            dbf::WorkArea* wa = w && w->used() ? w->area() : nullptr;
            if (!wa || wa->file_locked() || logged_class(*w) != e.cls) continue;
            const std::vector<uint32_t> held = wa->locked_records();
            if (std::find(held.begin(), held.end(), recno) == held.end()) continue;
            wa->unlock(recno);
            a->rlock(recno, false);
            break;
        }
    }
}

// The log of `path`, open on `fd` and locked, kept by this station; the
// rows it names taken over from the writer's tables (`writers`).
void keep_log(int fd, const std::string& path, const std::vector<DBFSERVER*>& writers) {
    Kept k;
    k.owner = ::getpid();
    k.folder = path.substr(0, path.rfind('/') + 1);
    k.name = path.substr(path.rfind('/') + 1);
    k.fd = fd;
    mark_kept(fd);
    k.turns = keep_writer_turns();
    hold_rows(k, writers);
    kept_logs().push_back(std::move(k));
}

// Whether another live station keeps a log in the folder.
bool kept_elsewhere(const std::string& folder) {
    std::set<std::string> own;
    for (const Kept& k : kept_logs())
        if (k.folder == folder) own.insert(k.name);
    for (const std::string& name : log_names(folder)) {
        if (own.count(name)) continue;
        const int fd = ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        const bool kept = marked_kept(fd);
        ::close(fd);
        if (kept) return true;
    }
    return false;
}

// What a writer held back by a kept log is told.
constexpr const char* kOwnKept =
    "A change this station could not finish is not given back yet (the disk may be full)";
constexpr const char* kOtherKept =
    "A change another station could not finish is not given back yet (the disk may be full)";

}  // namespace undolog_cpp

namespace undolog_cpp {

LogRefused log_not_written(const std::string& path) {
    return LogRefused(rt::Error::file(rt::EG_WRITE, os::to_windows(path),
                                      "The change log of the company folder could not be written"));
}

}  // namespace undolog_cpp

using namespace undolog_cpp;

std::string refusal_text(const std::string& not_done) {
    return "A write failed (the disk may be full): " + not_done + ". Nothing was changed.";
}

std::string LogRefused::refusal(const std::string& not_done) const {
    return cause.empty() ? refusal_text(not_done) : cause + ": " + not_done + ". Nothing was changed.";
}

std::string UndoLog::refused(const std::string& not_done) const {
    std::string said = not_done;
    if (said.size() > 1 && std::isupper(static_cast<unsigned char>(said[0])) &&
        std::islower(static_cast<unsigned char>(said[1])))
        said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
    if (held_back()) return held_back_ + ": " + said + ". Nothing was changed.";
    return "The company folder takes no change log: " + said + ".";
}

std::string UndoLog::why_not(bool sentence) const {
    std::string said = held_back() ? held_back_ : "The company folder takes no change log";
    if (!sentence) said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
    return said;
}

void UndoLog::refuse_held_back() const {
    if (held_back()) throw LogRefused(rt::Error::make(rt::EG_WRITE, "", held_back_), held_back_);
}

UndoLog::UndoLog() {
    // A change this station could not give back is given back before its
    // next one; while it cannot be, this one is refused.
    if (!give_back_kept()) {
        held_back_ = kOwnKept;
        return;
    }
    {
        // The logs of dead writers rolled back before this operation are
        // not its own: a write of theirs refused (a full disk) keeps their
        // log for the next time without a word to the user, who hears of
        // his own operation only.
        const QuietWritesScope theirs;
        recover_cut_short();
    }
    // What the recoveries met is theirs: the operation's own writes count
    // from here.
    write_errors_at_ = rt::write_errors_handled();
    // Nothing is written over another station's change that stands half
    // given back.
    if (kept_elsewhere(undo_folder())) {
        held_back_ = kOtherKept;
        return;
    }
    // The log is made under a name the recoveries pass over and takes its
    // name only once its lock is held: another station recovering the
    // folder meanwhile never finds it unlocked, as one left by a dead
    // writer, to roll back and remove.
    path_ = undo_folder() + own_log_name();
    const std::string making = path_ + ".NEW";
    const int fd = os::make_held_file(making);
    if (fd < 0) return;
    rt::stop_point("change log made");
    if (::rename(making.c_str(), path_.c_str()) != 0) {
        ::unlink(making.c_str());
        ::close(fd);
        return;
    }
    fd_ = fd;
}

UndoLog::~UndoLog() {
    try {
        roll_back();
    } catch (...) {
        // What could be given back has been; the log stays, kept by this
        // station, which gives it back before its next change.
        if (fd_ >= 0) keep_log(fd_, path_, tables_);
        fd_ = -1;
        return;
    }
}

int UndoLog::table_id(DBFSERVER& t) {
    for (size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i] == &t) return static_cast<int>(i);
    tables_.push_back(&t);
    if (t.ref_count() > 0) held_.emplace_back(&t);
    return static_cast<int>(tables_.size() - 1);
}

void UndoLog::write(const Entry& e) {
    if (fd_ >= 0 && !write_all(fd_, encode_entry(e))) throw log_not_written(path_);
}

std::optional<UndoLog::Entry> UndoLog::sum_entry(DBFSERVER& t, const Entry& e) {
    const CountedTotal* c = counted_total(e.cls, e.field);
    if (!c || !c->make) return std::nullopt;
    Total& total = totals_[e.cls + "\x1f" + e.field];
    if (!total) total = c->make();
    const std::optional<double> sum = total ? total(t) : std::nullopt;
    if (!sum) return std::nullopt;
    Entry s;
    s.kind = 'S';
    s.cls = e.cls;
    s.recno = e.recno;
    s.field = e.field;
    s.before = encode_value(Value(sum.value()));
    return s;
}

void UndoLog::put(DBFSERVER& t, rt::Symbol field, const Value& v) { put_all(t, {{field, v}}); }

void UndoLog::put_all(DBFSERVER& t, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
    refuse_held_back();
    if (staged(t)) write_staged();
    std::string batch;
    std::vector<Entry> entries, written;
    for (const auto& [field, v] : fields) {
        Entry e = field_entry(t, field, v);
        if (e.after == e.before) continue;
        // A total of other rows: what they come to now, just before; and,
        // once the row is written, that it is.
        if (std::optional<Entry> sum = sum_entry(t, e)) {
            // Held apart from its rows (another station's change of it not
            // given back yet): the logs that hold such changes are named,
            // as theirs came first.
            const Value was = decode_value(e.before);
            if (fd_ >= 0 &&
                std::fabs((was.is_number() ? was.number_value() : 0) - decode_value(sum->before).number_value()) > 0.004) {
                const size_t slash = path_.rfind('/');
                const std::string own = path_.substr(slash + 1);
                std::vector<std::string> before;
                OtherLogs others;
                others.folder = path_.substr(0, slash + 1);
                others.rows_taken = false;  // only which logs hold a change of it
                others.any(own, [&](const std::string& other, const std::map<std::string, PendingTotal>& pending) {
                    if (pending.count(total_row(e))) before.push_back(other);
                    return false;
                });
                sum->after = encode_before(before);
            }
            batch += encode_entry(*sum);
            entries.push_back(std::move(*sum));
            Entry w;
            w.kind = 'W';
            w.cls = e.cls;
            w.recno = e.recno;
            w.field = e.field;
            written.push_back(std::move(w));
        }
        batch += encode_entry(e);
        entries.push_back(std::move(e));
    }
    if (!batch.empty()) {
        // Flushed to the log before the row is written.
        if (fd_ >= 0 && !write_all(fd_, batch)) throw log_not_written(path_);
        const int id = table_id(t);
        for (Entry& e : entries) logged(std::move(e), id);
    }
    for (const auto& [field, v] : fields) t.put(field, v);
    if (written.empty() || !t.commit()) return;
    rt::stop_point("total written");
    std::string marks;
    for (const Entry& w : written) marks += encode_entry(w);
    if (fd_ >= 0 && !write_all(fd_, marks)) throw log_not_written(path_);
    const int id = table_id(t);
    for (Entry& w : written) logged(std::move(w), id);
}

void UndoLog::logged(Entry&& e, int table) {
    // The log file holds the entries for a rollback; only without one are
    // they kept here.
    if (fd_ < 0) entries_.push_back(std::move(e));
    if (table_runs_.empty() || table_runs_.back().first != table) table_runs_.emplace_back(table, 0);
    ++table_runs_.back().second;
    ++logged_;
}

bool UndoLog::staged(DBFSERVER& t) {
    if (staged_keys_.empty()) return false;
    for (size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i] == &t) return staged_keys_.count(row_key(static_cast<int>(i), t.recno())) != 0;
    return false;
}

void UndoLog::stage(DBFSERVER& t, const std::vector<std::pair<rt::Symbol, Value>>& fields, bool zero_blanks) {
    refuse_held_back();
    if (staged(t)) write_staged();
    const int id = table_id(t);
    StagedRow row;
    row.table = id;
    row.recno = t.recno();
    for (const auto& [field, v] : fields) {
        Entry e = field_entry(t, field, v);
        if (zero_blanks ? e.after == e.before : reads_unchanged(e)) continue;
        staged_text_ += encode_entry(e);
        staged_entries_.push_back(std::move(e));
        staged_entry_table_.push_back(id);
        row.fields.emplace_back(field, v);
    }
    if (row.fields.empty()) return;
    staged_keys_.insert(row_key(id, row.recno));
    staged_.push_back(std::move(row));
    if (staged_text_.size() + staged_append_text_ >= kStagedText) write_staged();
}

void UndoLog::stage_change(DBFSERVER& t, Change change) {
    refuse_held_back();
    const int id = table_id(t);
    const long recno = t.recno();
    const uint64_t key = row_key(id, recno);
    // A row staged with values worked out before is written first: this
    // change adds to what it holds then.
    if (!change_at_.count(key) && staged_keys_.count(key)) write_staged();
    auto it = change_at_.find(key);
    if (it == change_at_.end()) {
        it = change_at_.emplace(key, changes_.size()).first;
        changes_.push_back({id, recno, {}});
        staged_keys_.insert(key);
    }
    changes_[it->second].changes.push_back(std::move(change));
}

std::vector<UndoLog::ChangedRow> UndoLog::work_out_changes(std::vector<ChangeLocks>& locks, std::string& text,
                                                           std::vector<Entry>& entries,
                                                           std::vector<int>& entry_table) {
    std::vector<StagedChange> changes = std::move(changes_);
    changes_.clear();
    change_at_.clear();
    std::vector<ChangedRow> out;
    if (changes.empty()) return out;
    // Table by table, each row in record order, so that two writers that
    // lock rows one by one take them in the same order.
    std::vector<size_t> order(changes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return changes[a].table != changes[b].table ? changes[a].table < changes[b].table
                                                    : changes[a].recno < changes[b].recno;
    });
    try {
        for (size_t from = 0; from < order.size();) {
            const int table = changes[order[from]].table;
            size_t to = from;
            while (to < order.size() && changes[order[to]].table == table) ++to;
            DBFSERVER& t = *tables_[static_cast<size_t>(table)];
            dbf::WorkArea* area = t.area();
            if (!area) throw rt::Error::file(rt::EG_NOTABLE, t.class_name().name(), "The table is not open");
            ChangeLocks l;
            l.table = table;
            l.stood = t.recno();
            l.had = area->file_locked();
            l.whole = l.had || t.flock();
            locks.push_back(l);
            if (!locks.back().whole)
                for (size_t i = from; i < to; ++i) {
                    const auto recno = static_cast<uint32_t>(changes[order[i]].recno);
                    if (!lock_row(t, recno))
                        throw rt::Error::file(rt::EG_LOCK, t.class_name().name(),
                                              "Record " + std::to_string(recno) +
                                                  " is in use on another station: nothing of this change was written");
                    locks.back().rows.push_back(recno);
                }
            from = to;
        }
        // Each row read again now that it is locked, its changes worked out
        // in the order they were staged.
        for (StagedChange& c : changes) {
            DBFSERVER& t = *tables_[static_cast<size_t>(c.table)];
            t.go_to(c.recno);
            std::vector<std::pair<rt::Symbol, Value>> now;
            const RowValues get = [&](rt::Symbol f) {
                for (const auto& [name, v] : now)
                    if (name == f) return v;
                return t.get(f);
            };
            for (const Change& change : c.changes)
                for (auto& [f, v] : change(get)) {
                    auto same =
                        std::find_if(now.begin(), now.end(), [&](const auto& n) { return n.first == f; });
                    if (same != now.end())
                        same->second = std::move(v);
                    else
                        now.emplace_back(f, std::move(v));
                }
            for (const auto& [f, v] : now) {
                Entry e = field_entry(t, f, v);
                if (e.after == e.before) continue;
                append_entry(text, e);
                entries.push_back(std::move(e));
                entry_table.push_back(c.table);
            }
            out.push_back({c.table, c.recno, std::move(now)});
        }
    } catch (...) {
        release(locks);
        throw;
    }
    return out;
}

void UndoLog::write_changes(std::vector<ChangedRow>& rows, std::vector<ChangeLocks>& locks) {
    for (const ChangeLocks& l : locks) {
        DBFSERVER& t = *tables_[static_cast<size_t>(l.table)];
        {
            // Under the whole table's lock in one update section, as the
            // staged rows are written.
            std::optional<dbf::UpdateSection> section;
            if (l.whole && t.area()) section.emplace(*t.area());
            bool first = true;
            for (const ChangedRow& r : rows) {
                if (r.table != l.table) continue;
                t.go_to(r.recno);
                // The rows before this one have reached the table.
                if (!first) rt::fault_step("changed row");
                first = false;
                for (const auto& [f, v] : r.fields) t.put(f, v);
            }
            if (section) section->end();
        }
        t.commit();
        t.go_to(l.stood);
    }
    release(locks);
}

void UndoLog::release(std::vector<ChangeLocks>& locks) {
    for (const ChangeLocks& l : locks) {
        DBFSERVER& t = *tables_[static_cast<size_t>(l.table)];
        if (l.whole) {
            if (!l.had) t.unlock();
            continue;
        }
        if (dbf::WorkArea* a = t.area())
            for (uint32_t r : l.rows) a->unlock(r);
    }
    locks.clear();
}

void UndoLog::stage_append(DBFSERVER& t, std::vector<std::pair<rt::Symbol, Value>> fields) {
    refuse_held_back();
    StagedAppend row;
    row.table = table_id(t);
    for (const auto& [field, v] : fields) staged_append_text_ += field.name().size() + 24;
    staged_append_text_ += 48;
    row.fields = std::move(fields);
    staged_appends_.push_back(std::move(row));
    if (staged_text_.size() + staged_append_text_ >= kStagedText) write_staged();
}

long UndoLog::write_staged() {
    if (staged_.empty() && staged_appends_.empty() && changes_.empty()) return 0;
    std::vector<StagedAppend> adds = std::move(staged_appends_);
    staged_appends_.clear();
    staged_append_text_ = 0;
    std::stable_sort(adds.begin(), adds.end(),
                     [](const StagedAppend& a, const StagedAppend& b) { return a.table < b.table; });
    // The tables that take rows, each locked whole before anything is
    // logged, so that the numbers their rows will take are those logged.
    struct AddRun {
        size_t from = 0, to = 0;
        bool locked = false, had = false;
        long first = 0;
    };
    std::vector<AddRun> runs;
    std::string text = std::move(staged_text_);
    staged_text_.clear();
    std::vector<Entry> entries = std::move(staged_entries_);
    std::vector<int> entry_table = std::move(staged_entry_table_);
    staged_entries_.clear();
    staged_entry_table_.clear();
    auto unlock_runs = [&] {
        for (const AddRun& r : runs)
            if (r.locked && !r.had) tables_[static_cast<size_t>(adds[r.from].table)]->unlock();
    };
    // The rows whose changes are worked out under their locks.
    std::vector<ChangeLocks> change_locks;
    std::vector<ChangedRow> changed;
    try {
        for (size_t from = 0; from < adds.size();) {
            AddRun run;
            run.from = from;
            run.to = from;
            while (run.to < adds.size() && adds[run.to].table == adds[from].table) ++run.to;
            DBFSERVER& t = *tables_[static_cast<size_t>(adds[from].table)];
            dbf::WorkArea* area = t.area();
            run.had = area && area->file_locked();
            run.locked = area && (run.had || t.flock());
            if (run.locked) {
                run.first = last_record(t) + 1;
                const std::string cls = logged_class(t);
                std::string row;
                for (size_t i = run.from; i < run.to; ++i) {
                    const long recno = run.first + static_cast<long>(i - run.from);
                    row.clear();
                    append_row(row, adds[i].fields);
                    append_entry(text, 'N', cls, recno, {}, {}, row);
                    // Without a log file the entries are kept here; with
                    // one they are only counted.
                    Entry e;
                    e.kind = 'N';
                    if (fd_ < 0) {
                        e.cls = cls;
                        e.recno = recno;
                        e.after = row;
                    }
                    entries.push_back(std::move(e));
                    entry_table.push_back(adds[i].table);
                }
            }
            runs.push_back(run);
            from = run.to;
        }
        changed = work_out_changes(change_locks, text, entries, entry_table);
        // Logged and flushed before any of the rows is written or added.
        if (fd_ >= 0 && !text.empty() && !write_all(fd_, text)) throw log_not_written(path_);
    } catch (...) {
        release(change_locks);
        unlock_runs();
        throw;
    }
    for (size_t i = 0; i < entries.size(); ++i) logged(std::move(entries[i]), entry_table[i]);
    long left = 0;
    try {
        // The changed rows first: their locks are given up before the
        // staged rows' tables are locked and let go.
        write_changes(changed, change_locks);
        left = write_rows();
        for (const AddRun& run : runs) {
            DBFSERVER& t = *tables_[static_cast<size_t>(adds[run.from].table)];
            const bool at_end = t.eof();
            const long was = t.recno();
            // The run's rows under the whole table's lock are added in one
            // update section: their keys reach the index files once, at its
            // end (a kill before leaves the files to be rebuilt).
            // The header byte is taken once for the run's rows (the table
            // is locked whole) and given up after the count is written.
            struct HeldAppend {
                dbf::Table* table = nullptr;
                ~HeldAppend() {
                    if (table) table->release_append();
                }
            } held;
            if (run.locked && t.area() && t.area()->table().hold_append(rt::settings().lock_tries))
                held.table = &t.area()->table();
            std::optional<dbf::UpdateSection> section;
            if (run.locked && t.area()) {
                section.emplace(*t.area());
                // Their keys go into each tag sorted, after the last row.
                t.area()->begin_append_run();
            }
            // The rows of a run name mostly the same fields: each found by
            // name once for the run.
            undolog_FieldPlaces positions;
            std::vector<std::pair<size_t, Value>> values;
            for (size_t i = run.from; i < run.to; ++i) {
                // The rows before this one have been added.
                if (i > run.from) rt::fault_step("staged append");
                if (!run.locked) {
                    // Logged and flushed on its own.
                    if (!append(t)) throw rt::Error::file(0, t.class_name().name(), "A row could not be added");
                    for (const auto& [field, v] : adds[i].fields) t.put(field, v);
                    t.COMMITANDUNLOCK();
                    continue;
                }
                // Written whole in one write, its keys those of what is
                // written (the record's numbers rounded to their fields).
                dbf::WorkArea* area = t.area();
                values.clear();
                for (const auto& [field, v] : adds[i].fields)
                    if (const size_t pos = positions.of(t, field)) values.emplace_back(pos, v);
                if (!area->append_values(values) || t.recno() != run.first + static_cast<long>(i - run.from))
                    throw rt::Error::file(0, t.class_name().name(), "A row could not be added where it was logged");
            }
            if (section) {
                t.area()->end_append_run();
                section->end();
            }
            t.commit();
            t.go_to(at_end ? last_record(t) + 1 : was);
        }
    } catch (...) {
        release(change_locks);
        unlock_runs();
        throw;
    }
    unlock_runs();
    staged_left_ += left;
    return left;
}

long UndoLog::write_rows() {
    if (staged_.empty()) return 0;
    std::vector<StagedRow> rows = std::move(staged_);
    staged_.clear();
    staged_keys_.clear();
    // Where each table stands, to stand there again.
    std::vector<long> at(tables_.size(), -1);
    for (const StagedRow& r : rows)
        if (at[static_cast<size_t>(r.table)] < 0) at[static_cast<size_t>(r.table)] = tables_[static_cast<size_t>(r.table)]->recno();
    // Table by table in record order; a table's rows under one file lock
    // when it can be had (no other station holds a row of it), else each
    // under its own lock.
    std::stable_sort(rows.begin(), rows.end(), [](const StagedRow& a, const StagedRow& b) {
        return a.table != b.table ? a.table < b.table : a.recno < b.recno;
    });
    long left = 0;
    for (size_t from = 0; from < rows.size();) {
        DBFSERVER& t = *tables_[static_cast<size_t>(rows[from].table)];
        size_t to = from;
        while (to < rows.size() && rows[to].table == rows[from].table) ++to;
        dbf::WorkArea* area = t.area();
        const bool had = area && area->file_locked();
        const bool whole = had || t.flock();
        try {
            // Under the whole table's lock the rows' index changes are made
            // in one update section: the index files are locked and read
            // once for the rows, not again at every row. A kill before its
            // end leaves the files marked, and the next writer rebuilds them.
            std::optional<dbf::UpdateSection> section;
            if (whole && area) section.emplace(*area);
            for (size_t i = from; i < to; ++i) {
                t.go_to(rows[i].recno);
                // The rows before this one have reached the table.
                if (i > from) rt::fault_step("staged row");
                if (!whole && !t.RECLOCK(Value())) {
                    ++left;
                    continue;
                }
                for (const auto& [field, v] : rows[i].fields) t.put(field, v);
                if (!whole) t.COMMITANDUNLOCK();
            }
            if (section) section->end();
            if (whole) t.commit();
        } catch (...) {
            if (whole && !had) t.unlock();
            throw;
        }
        if (whole && !had) t.unlock();
        from = to;
    }
    for (size_t i = 0; i < at.size(); ++i)
        if (at[i] >= 0) tables_[i]->go_to(at[i]);
    return left;
}

bool UndoLog::append(DBFSERVER& t) {
    refuse_held_back();
    Entry p;
    p.kind = 'P';
    p.cls = logged_class(t);
    p.recno = last_record(t);
    write(p);
    logged(Entry(p), table_id(t));
    if (!t.APPEND(Value())) return false;
    Entry a;
    a.kind = 'A';
    a.cls = p.cls;
    a.recno = t.recno();
    write(a);
    logged(std::move(a), table_id(t));
    return true;
}

void UndoLog::appended(DBFSERVER& t) {
    refuse_held_back();
    Entry a;
    a.kind = 'A';
    a.cls = logged_class(t);
    a.recno = t.recno();
    write(a);
    logged(std::move(a), table_id(t));
}

void UndoLog::remove(DBFSERVER& t) {
    refuse_held_back();
    Entry e;
    e.kind = 'X';
    e.cls = logged_class(t);
    e.recno = t.recno();
    write(e);
    logged(std::move(e), table_id(t));
    t.delete_record();
}

long UndoLog::remove_rows(DBFSERVER& t, const std::vector<uint32_t>& recnos) {
    refuse_held_back();
    if (staged(t)) write_staged();
    dbf::WorkArea* a = t.area();
    if (!a) return 0;
    const int id = table_id(t);
    const std::string cls = logged_class(t);
    const long last = last_record(t);
    constexpr size_t kChunk = 4096;
    long removed = 0;
    std::vector<uint32_t> rows;
    for (size_t from = 0; from < recnos.size(); from += kChunk) {
        const size_t to = std::min(recnos.size(), from + kChunk);
        // Only the rows still there are logged: a rollback recalls every
        // row it names.
        rows.clear();
        for (size_t i = from; i < to; ++i) {
            if (recnos[i] < 1 || static_cast<long>(recnos[i]) > last) continue;
            t.go_to(static_cast<long>(recnos[i]));
            if (!a->deleted()) rows.push_back(recnos[i]);
        }
        if (rows.empty()) continue;
        std::string batch;
        std::vector<Entry> entries;
        entries.reserve(rows.size());
        for (uint32_t r : rows) {
            Entry e;
            e.kind = 'X';
            e.cls = cls;
            e.recno = static_cast<long>(r);
            batch += encode_entry(e);
            entries.push_back(std::move(e));
        }
        if (fd_ >= 0 && !write_all(fd_, batch)) throw log_not_written(path_);
        for (Entry& e : entries) logged(std::move(e), id);
        for (size_t i = 0; i < rows.size(); ++i) {
            t.go_to(static_cast<long>(rows[i]));
            t.delete_record();
            ++removed;
            // The rows before this one are deleted.
            if (i > 0) rt::fault_step("removed row");
        }
    }
    return removed;
}

void UndoLog::commit() {
    if (done_) return;
    write_staged();
    if (rt::write_errors_handled() != write_errors_at_) {
        roll_back();
        throw LogRefused(rt::Error::make(rt::EG_WRITE, "", "A write failed (the disk may be full)"));
    }
    done_ = true;
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

void UndoLog::roll_back() {
    if (done_) return;
    done_ = true;
    // An operation given back has been refused, and says so in its own
    // word: a row that cannot be written back now (a full disk) keeps the
    // log for the next operation's recovery without a further box.
    const QuietWritesScope refused;
    staged_.clear();
    staged_text_.clear();
    staged_entries_.clear();
    staged_entry_table_.clear();
    staged_keys_.clear();
    staged_appends_.clear();
    staged_append_text_ = 0;
    changes_.clear();
    change_at_.clear();
    // The entries as the log file holds them (every one was written before
    // it was counted), or as kept here without a file.
    const std::vector<Entry> all = fd_ >= 0 ? decode_entries(read_all(fd_)) : std::move(entries_);
    size_t i = std::min(all.size(), logged_);
    size_t skip = logged_ - i;  // counted but not read back: nothing to undo
    // A table the operation closed before its log ends (a table closed on
    // the way out of a run that failed) is opened again by its class, as
    // the recovery of a log left behind opens it. A change that could not
    // be given back (the table not to be opened, a write refused) keeps the
    // log for the next operation's recovery.
    std::map<std::string, rt::Ref<DBFSERVER>> reopened;
    bool whole = true;
    const unsigned long errors = rt::errors_handled();
    Recovery live;
    live.dead = false;
    live.fd = fd_;
    OtherLogs others;
    if (fd_ >= 0) {
        others.folder = undo_folder();
        live.others = &others;
        live.name = path_.substr(path_.rfind('/') + 1);
        live.counted = std::any_of(all.begin(), all.end(), [](const Entry& e) { return e.kind == 'S'; });
    }
    for (size_t run = table_runs_.size(); run-- > 0;) {
        DBFSERVER* t = tables_[static_cast<size_t>(table_runs_[run].first)];
        for (size_t n = table_runs_[run].second; n > 0; --n) {
            if (skip) {
                --skip;
                continue;
            }
            --i;
            if (t && t->used()) {
                t->commit();
                if (!undo_entry(*t, all[i], all, i, &live)) whole = false;
                continue;
            }
            rt::Ref<DBFSERVER>& again = reopened[all[i].cls];
            if (!again) again = open_for_undo(all[i].cls);
            if (!again || !again->used() || !undo_entry(*again, all[i], all, i, &live)) whole = false;
        }
    }
    for (auto& [cls, t] : reopened)
        if (t && t->used()) t->CLOSE();
    if (rt::errors_handled() != errors) whole = false;
    entries_.clear();
    table_runs_.clear();
    logged_ = 0;
    if (fd_ < 0) return;
    if (whole) {
        ::unlink(path_.c_str());
        ::close(fd_);
    } else {
        // Kept by this station, with the rows it names and its turns, and
        // given back before its next change.
        keep_log(fd_, path_, tables_);
    }
    fd_ = -1;
}

void UndoLog::count_from(const rt::Symbol& cls_name, const rt::Symbol& field_name, std::function<Total()> total) {
    const std::string cls(cls_name.name()), field(field_name.name());
    for (CountedTotal& c : counted_totals())
        if (c.cls == cls && c.field == field) {
            c.make = std::move(total);
            return;
        }
    counted_totals().push_back({cls, field, std::move(total)});
}

namespace undolog_cpp {

UndoLog::RecoveryTurn& recovery_turn() {
    static UndoLog::RecoveryTurn take;
    return take;
}

}  // namespace undolog_cpp

void UndoLog::set_recovery_turn(RecoveryTurn take) { recovery_turn() = std::move(take); }

bool UndoLog::cut_short_naming(const std::string& folder, const std::vector<std::string>& classes) {
    for (const std::string& name : log_names(folder)) {
        const int fd = ::open((folder + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A live writer, or a recovery, holds its lock; the look holds it
        // shared for a moment.
        bool names = false;
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            for (const Entry& e : decode_entries(read_all(fd))) {
                const std::string cls = e.cls.substr(0, e.cls.find('@'));
                if (std::find(classes.begin(), classes.end(), cls) != classes.end()) {
                    names = true;
                    break;
                }
            }
        ::close(fd);
        if (names) return true;
    }
    return false;
}

size_t UndoLog::kept_here() { return kept_logs().size(); }

std::string UndoLog::own_kept_refusal(const std::string& not_done) {
    return std::string(kOwnKept) + ": " + not_done + ". Nothing was changed.";
}

std::string UndoLog::kept_cause(bool here_only) {
    const std::string folder = undo_folder();
    if (std::any_of(kept_logs().begin(), kept_logs().end(), [&](const Kept& k) { return k.folder == folder; }))
        return kOwnKept;
    return !here_only && kept_elsewhere(folder) ? kOtherKept : std::string();
}

std::string UndoLog::kept_refusal(const std::string& task) {
    const std::string cause = kept_cause();
    if (cause.empty()) return cause;
    return cause + ": " + task + " can run once it is given back. Nothing was changed.";
}

bool UndoLog::give_back_kept() {
    static bool giving_back = false;
    if (kept_logs().empty() || giving_back) return kept_logs().empty();
    const std::string folder = undo_folder();
    if (std::none_of(kept_logs().begin(), kept_logs().end(), [&](const Kept& k) { return k.folder == folder; }))
        return true;
    giving_back = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{giving_back};
    // Under the turns a recovery holds (its own writer's are held already).
    std::shared_ptr<void> turn;
    if (recovery_turn()) {
        turn = recovery_turn()();
        if (!turn) return false;
    }
    const StockTurn stock(Turn::Kind::GiveBack);
    if (!stock.held()) return false;
    // Given back as the logs of dead writers are (its writer stopped at its
    // refusal), the latest first, on the tables that hold its rows.
    OtherLogs others;
    others.folder = folder;
    bool all_back = true;
    std::vector<Kept>& all = kept_logs();
    for (size_t n = all.size(); n-- > 0;) {
        Kept& k = all[n];
        if (k.folder != folder) continue;
        size_t used = 0;
        const std::vector<Entry> entries = decode_entries(read_all(k.fd), &used);
        const QuietWritesScope quiet;
        bool whole = false;
        try {
            whole = roll_back_dead(others, k.name, k.fd, entries, used, &k.tables);
        } catch (...) {
        }
        if (!whole) {
            // Its rows held again (a give-back's lock of a row lets go of
            // the table's others).
            hold_rows(k);
            all_back = false;
            continue;
        }
        for (auto& [cls, t] : k.tables)
            if (t && t->used()) t->CLOSE();
        ::close(k.fd);
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return all_back;
}

int UndoLog::recover_cut_short() {
    // This station's own kept logs first (those of the folder).
    give_back_kept();
    const std::string folder = undo_folder();
    // The logs whose writer died making them (killed between making the
    // file and naming it) have nothing logged in them, and go. A live
    // writer holds its file from its making on, and makes it again should
    // it be taken between its making and its lock (os::make_held_file).
    std::vector<std::string> makings;
    const std::vector<std::string> names = log_names(folder, &makings);
    for (const std::string& name : makings) os::remove_unheld_file(folder + name);
    if (names.empty()) return 0;
    // Held until every log this recovery locked is let go (it goes last).
    std::shared_ptr<void> turn;
    if (recovery_turn()) {
        turn = recovery_turn()();
        if (!turn) return 0;
    }
    // A dead writer of stock gives back quantities a stock recount sums.
    const StockTurn stock(Turn::Kind::GiveBack);
    if (!stock.held()) return 0;
    // The logs whose writers died, held: those that work a total out from
    // its rows first or last, as waits_for_another says.
    struct Dead {
        std::string name;
        int fd = -1;
        std::vector<Entry> entries;
        size_t used = 0;
        int rank = 1;
        std::map<std::string, PendingTotal> pending;  // what it holds of totals of other rows
    };
    std::vector<Dead> dead;
    // Every log of the folder, read once for the whole recovery (again only
    // where it changed since).
    OtherLogs others;
    others.folder = folder;
    for (const std::string& name : names) {
        const int fd = ::open((folder + name).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A live operation holds its lock; a log removed by its writer just
        // now has no name left.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        Dead d;
        d.name = name;
        d.fd = fd;
        d.entries = decode_entries(read_all(fd), &d.used);
        d.pending = others.pending_of(*others.take(name, st, d.entries));
        bool apart = false, held_sum = false;
        for (const auto& [row, p] : d.pending) {
            apart |= p.rebuilt && p.apart;
            held_sum |= p.rebuilt && !p.apart;
        }
        d.rank = apart ? 0 : held_sum ? 2 : 1;
        dead.push_back(std::move(d));
    }
    std::stable_sort(dead.begin(), dead.end(), [](const Dead& a, const Dead& b) { return a.rank < b.rank; });
    int undone = 0;
    // A log that waits for another, or whose rollback was not whole (a
    // change in it waited, or a row was held), is tried again once a log
    // has gone since: the changes of one total go back latest first.
    std::vector<Dead*> waiting;
    for (Dead& d : dead) waiting.push_back(&d);
    // Logs that wait on each other (each works out a total from its rows
    // while the other holds a later change of it) are rolled back in part
    // when no log went in a pass: each entry that need not wait is given
    // back, latest first (a change given back by its move is noted so), and
    // the waits are looked at again once a log noted one given back.
    for (bool gone = true, in_part = false; (gone || in_part) && !waiting.empty();) {
        const bool part = in_part;
        gone = in_part = false;
        std::vector<Dead*> still;
        for (Dead* w : waiting) {
            Dead& d = *w;
            if (!part && waits_for_another(others, d.name, d.pending)) {
                still.push_back(w);
                continue;
            }
            auto given_back = [](const std::vector<Entry>& entries) {
                return std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.kind == 'U'; });
            };
            const auto was = given_back(d.entries);
            if (roll_back_dead(others, d.name, d.fd, d.entries, d.used)) {
                ++undone;
                gone = true;
                ::close(d.fd);
                d.fd = -1;
                continue;
            }
            // Read again with what its rollback noted.
            d.entries = decode_entries(read_all(d.fd), &d.used);
            d.pending = pending_totals(d.entries, [&others](const Entry& a) { return others.taken(a); });
            // Something given back in part (a row another station holds
            // notes its removal begun at each try, and is no progress).
            if (part && given_back(d.entries) != was) gone = true;
            still.push_back(w);
        }
        waiting = std::move(still);
        // Every log left waits: once more, each in part.
        if (!gone && !part) in_part = std::any_of(waiting.begin(), waiting.end(), [&](const Dead* w) {
            return waits_for_another(others, w->name, w->pending);
        });
    }
    for (Dead* w : waiting) ::close(w->fd);
    return undone;
}

namespace undolog_cpp {

bool roll_back_dead(OtherLogs& others, const std::string& name, int fd,
                    const std::vector<UndoLog::Entry>& entries, size_t used,
                    std::map<std::string, rt::Ref<DBFSERVER>>* tables) {
    const std::string path = others.folder + name;
    {
        Recovery recovery;
        recovery.fd = fd;
        recovery.others = &others;
        recovery.name = name;
        recovery.counted = std::any_of(entries.begin(), entries.end(),
                                       [](const UndoLog::Entry& e) { return e.kind == 'S'; });
        for (const UndoLog::Entry& e : entries) {
            if (e.kind == 'U') recovery.undone.insert(e.recno);
            if (e.kind == 'B') recovery.begun.insert(e.recno);
        }
        // An entry cut short at the end (its change never made) goes, so
        // that what this recovery notes follows the entries read.
        if (::lseek(fd, 0, SEEK_END) > static_cast<off_t>(used) && ::ftruncate(fd, static_cast<off_t>(used)) != 0)
            recovery.fd = -1;
        std::map<std::string, rt::Ref<DBFSERVER>> opened;
        std::map<std::string, rt::Ref<DBFSERVER>>& open = tables ? *tables : opened;
        // A row that could not be given back (its lock not had, a full
        // disk) keeps the log for the next try.
        bool whole = true;
        const unsigned long errors = rt::errors_handled();
        for (size_t i = entries.size(); i-- > 0;) {
            if (entries[i].kind == 'U' || entries[i].kind == 'B' || recovery.undone.count(static_cast<long>(i)))
                continue;
            auto& t = open[entries[i].cls];
            if (!t) t = open_for_undo(entries[i].cls);
            if (!t || !t->used()) {
                whole = false;
                continue;
            }
            if (!undo_entry(*t, entries[i], entries, i, &recovery)) whole = false;
        }
        recovery.totals.clear();
        for (auto& [cls, t] : opened)
            if (t && t->used()) t->CLOSE();
        if (rt::errors_handled() != errors) whole = false;
        if (whole) ::unlink(path.c_str());
        return whole;
    }
}

}  // namespace undolog_cpp

}  // namespace core
