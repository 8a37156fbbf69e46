/*
 * Implements a work area, which is one open table with its record buffer, position, orders, filter
 * and relations, and the numbered list of areas a thread has open. A move flushes the changed
 * buffer, loads a record or the blank phantom past the end, then brings the related child areas
 * along. Field writes change the buffer; flush() later sends the record and its index keys out
 * between begin_write and end_write of the order set. Flags such as dirty_, pending_append_,
 * loaded_ and eof_ are shared by many methods and must agree; state_faults() spells out how.
 */
#include "platform/dbf/workarea.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/dbf/files.h"
#include "platform/dbf/orders.h"
#include "platform/dbf/table.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"

namespace dbf {

namespace {

// Builds the error and leaves the throw to the caller, which can still change it first, as
// Areas::add does with the file name.
rt::Error area_error(int gencode, const std::string& operation, const std::string& what, const std::string& file = {}) {
    rt::Error e = rt::Error::make(gencode, operation, what);
    e.filename = message_name(file);
    e.subsystem = "DBFCDX";
    return e;
}

bool has_extension(std::string_view name) {
    // A dot counts only after the last separator: data.old/cust has no extension,
    // data.old/cust.dbf has one.
    size_t slash = name.find_last_of("/\\");
    size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    return name.find('.', start) != std::string_view::npos;
}

bool has_folder(std::string_view name) {
    // A drive prefix such as C:cust counts as a folder, so the default folder is not put in front
    // of it.
    return name.find_first_of("/\\") != std::string_view::npos || (name.size() >= 2 && name[1] == ':');
}

#ifdef VRQ_CHECKED
// The checked build: the area's state is checked when the call that holds
// one of these returns (not when it ends by an exception).
class StateCheck {
public:
    explicit StateCheck(const WorkArea& w) : w_(w), exceptions_(std::uncaught_exceptions()) {}
    ~StateCheck() {
        // The count of exceptions in flight is compared with the one at entry, not with zero, so a
        // method called while another exception unwinds is still checked. An area that the method
        // closed has no state left to check.
        if (std::uncaught_exceptions() == exceptions_ && w_.is_open()) VRQ_INVARIANT("work area", w_.state_faults());
    }
    StateCheck(const StateCheck&) = delete;
    StateCheck& operator=(const StateCheck&) = delete;

private:
    const WorkArea& w_;
    int exceptions_;
};
#endif

}  // namespace

// Expands to a local object that refers to *this, so it belongs at the top of a member function's
// body, where it is destroyed after the method's other locals.
#define VRQ_AREA_CHECK VRQ_CHECKED_ONLY(const StateCheck check_on_return(*this);)

// ---- Names --------------------------------------------------------------------

std::string table_path(std::string_view file, std::string_view default_ext) {
    // With the default folder /data and the extension .DBF, " cust " becomes cust.DBF and then
    // /data/cust.DBF. A name that brings its own folder skips the default one.
    std::string name(rt::trim_view(file));
    if (!has_extension(name)) name += default_ext;
    if (!has_folder(name)) {
        const std::string& dir = rt::settings().default_dir;
        if (!dir.empty()) {
            std::string d = dir;
            if (d.back() != '/' && d.back() != '\\') d += '/';
            name = d + name;
        }
    }
    return resolve_path(name);
}

// ---- Opening and closing ------------------------------------------------------

WorkArea::WorkArea() : orders_(std::make_unique<OrderSet>()) {}

// An exception that left the destructor would end the process, so a failed last write is dropped
// here. Code that has to know about it calls close() itself.
WorkArea::~WorkArea() {
    try {
        close();
    } catch (...) {
    }
}

std::shared_ptr<WorkArea> WorkArea::open(std::string_view file, const OpenOptions& o) {
    std::shared_ptr<WorkArea> a(new WorkArea);
    a->path_ = o.resolved ? std::string(file) : table_path(file, ".DBF");
    a->table_ = Table::open(a->path_, o.shared, o.readonly);
    // Without a given alias the file name serves, cut at its first dot: /data/cust.old.dbf gives
    // CUST.
    if (o.alias.empty()) {
        std::string stem = a->path_;
        size_t slash = stem.find_last_of('/');
        if (slash != std::string::npos) stem = stem.substr(slash + 1);
        stem = stem.substr(0, stem.find('.'));
        a->alias_ = rt::upper_ascii(stem);
    } else {
        a->alias_ = rt::upper_ascii(rt::trim_view(o.alias));
    }
    a->alias_sym_ = rt::Symbol(a->alias_);
    // read_record() and blank_record() write straight into this buffer, so it needs its full
    // length before the first move.
    a->rec_.assign(a->table_->record_length(), ' ');
    a->orig_ = a->rec_;
    if (o.production_index) a->orders_->attach_production(*a);
    // A writer that died in the middle of a change left its mark (in an
    // index file, or in the header from an earlier version of this engine):
    // the indexes are rebuilt before anyone reads them.
    if (a->table_->header_marked() || a->orders_->needs_recovery()) a->recover();
    // Comes last: the move needs the sized buffer and, for indexed tables, indexes that are
    // already attached and recovered.
    a->go_top();
    return a;
}

void WorkArea::recover() { orders_->recover(*this); }

void WorkArea::close() {
    // Makes a second call harmless; the destructor makes one after an explicit close.
    if (!table_) return;
    // A failing step does not stop the later ones, so the table is let go in any case. The first
    // failure is the one thrown at the end.
    std::exception_ptr failure;
    try {
        flush();
    } catch (...) {
        failure = std::current_exception();
    }
    // Index changes held back are written before the table's header says
    // that the indexes agree with it (a failure keeps the mark).
    try {
        orders_->close(*this);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    relations_.clear();
    try {
        table_->close();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    table_.reset();
    phantom_unnumbered_ = false;  // no count to ask any more
    forget_names();
    // The owner may hold the last reference to this area, and remove() drops it. No member may be
    // touched after this line; failure is a local, so it can still be thrown.
    if (auto owner = owner_.lock()) owner->remove(this);
    if (failure) std::rethrow_exception(failure);
}

// The check that the area is open. Methods that call it without using the result want just the
// throw for a closed area.
Table& WorkArea::table() const {
    if (!table_) throw area_error(rt::EG_NOTABLE, "", "Work area not in use");
    return *table_;
}

bool WorkArea::shared() const noexcept { return table_ && table_->shared(); }
bool WorkArea::readonly() const noexcept { return table_ && table_->readonly(); }

// ---- Records in the buffer ------------------------------------------------------

void WorkArea::load(uint32_t recno) {
    // Puts the area on a record that exists. Any change in the buffer is forgotten here, so
    // callers flush first or make sure that dirty_ is off. bof_ and found_ are left to the
    // callers.
    recno_ = recno;
    phantom_unnumbered_ = false;
    eof_ = false;
    dirty_ = false;
    // A record that comes from the table is taken to have its keys in the indexes already;
    // append_image() sets this to false for a new one.
    keys_in_index_ = true;
    // A handle of its own reads a record when something needs it: a walk
    // that uses keys alone never copies one. A shared handle shows the
    // record as it was when it got there (RLOCK reads it again).
    loaded_ = false;
    if (table_->shared()) read_record();
    else
        table_->prefetch_record(recno);
}

void WorkArea::read_record() {
    table_->read_record(recno_, rec_.data());
    loaded_ = true;
}

void WorkArea::load_phantom() {
    // A shared table's count is looked up again when the number is asked
    // (number_phantom): other stations' appends up to that moment count.
    recno_ = table_->count() + (pending_append_ ? 1 : 0) + 1;
    phantom_unnumbered_ = table_->shared();
    // The buffer holds blanks at end of file, so field_record() and record_bytes() can read it
    // there like a record.
    table_->blank_record(rec_.data());
    loaded_ = true;
    eof_ = true;
    dirty_ = false;
}

void WorkArea::number_phantom() {
    recno_ = lastrec() + 1;
    phantom_unnumbered_ = false;
}

// Writes the changed buffer and its index keys. Moves, unlocking and commit call it first, because
// load() would overwrite the buffer and a lock given up would no longer cover the write. The steps
// run in a fixed order: begin_write, plan the keys, write the record, apply the keys, end_write.
void WorkArea::flush() {
    if (!dirty_ || !table_) return;
    bool indexed = orders_->has_tags();
    // A writer that died in the middle of a change is recovered from first:
    // the indexes are rebuilt from what is on disk (this record as it was).
    if (indexed) orders_->begin_write(*this);
    KeyPlan plan;
    // Divides failures in two: before the record went out the change can be taken back, after that
    // the indexes have to catch up with the table.
    bool written = false;
    try {
        // Keys first: a key that cannot be computed stops the write here.
        if (indexed) plan = orders_->plan_keys(*this, keys_in_index_);
        if (pending_append_) {
            // The table gives the new record its number, which apply_keys() then puts with the
            // keys.
            recno_ = table_->append_record(rec_.data());
            pending_append_ = false;
        } else {
            table_->write_record(recno_, rec_.data());
        }
        written = true;
        if (indexed) orders_->apply_keys(*this, plan, recno_);
        // Reached only when the keys are in place as well. If apply_keys() throws, keys_in_index_
        // and dirty_ keep their values.
        keys_in_index_ = true;
        dirty_ = false;
    } catch (...) {
        // After the record went out, the indexes may lack its change: the
        // mark stays so that the next writer rebuilds them. Before it, the
        // change is dropped and the record stays as it was.
        if (indexed) orders_->end_write(*this, !written);
        if (!written) {
            dirty_ = false;
            if (pending_append_) {
                // Cleared before load_phantom(), which would count the dropped record otherwise:
                // with 10 records the phantom is 11, not 12.
                pending_append_ = false;
                load_phantom();
            } else {
                rec_ = orig_;
            }
        }
        throw;
    }
    if (indexed) orders_->end_write(*this);
}

// ---- Position -------------------------------------------------------------------

uint32_t WorkArea::lastrec() {
    if (!table_) return 0;
    // An unwritten append counts as a record although the file does not have it yet: 10 on disk
    // and one pending give 11.
    return table_->refresh_count() + (pending_append_ ? 1 : 0);
}

// Tells whether a walk passes over the current record: it is deleted while deleted records are
// hidden, or the filter says no. It looks at the record load() has just set, so it is not meant
// for the phantom.
bool WorkArea::hidden() {
    if (rt::settings().deleted_hidden) {
        // The deletion flag alone when the record is not in the buffer.
        if (loaded_ ? rec_[0] == Table::kDeleted : table_->deleted(recno_)) return true;
    }
    if (filter_.is_block()) {
        rt::Value v = eval_here(filter_);
        // Only a logical false hides the record. A filter block that returns some other type lets
        // it through.
        if (v.is_logical() && !v.logical_value()) return true;
    }
    return false;
}

bool WorkArea::visible() { return table_ && !eof_ && !hidden(); }

// Hands body the records whose keys lie in the ranges, in record order instead of key order,
// reading into a buffer of its own. It returns 1 when the pass is complete. A result of 0 or less
// means that it is not: 0 for a closed area or one with a filter block, -1 for a short read, or
// what mark_key_ranges() gave.
int WorkArea::records_in_key_ranges(const std::vector<std::pair<std::string, std::string>>& ranges,
                                    const std::function<void(uint32_t recno, const char* record)>& body) {
    if (!table_ || filter_.is_block()) return 0;
    std::vector<uint64_t> marked;
    const int known = orders_->mark_key_ranges(*this, ranges, marked);
    if (known <= 0) return known;
    // The marked records a stretch of the file at a time, each stretch read
    // from its first marked record to its last.
    const uint32_t reclen = static_cast<uint32_t>(table_->record_length());
    // A stretch is as many records as fit in 256 KB: 262144 / 100 gives 2621 records of 100 bytes.
    // A record longer than that still gets a stretch of one.
    const uint32_t stretch = std::max<uint32_t>(1, (256u << 10) / reclen);
    const bool hide_deleted = rt::settings().deleted_hidden;
    std::vector<char> buf;
    // Record r is bit r % 64 of word r / 64, so record 130 is bit 2 of word 2.
    auto is_marked = [&](uint64_t r) { return r / 64 < marked.size() && (marked[r / 64] >> (r % 64) & 1); };
    for (size_t w = 0; w < marked.size(); ++w) {
        while (marked[w]) {
            // The lowest bit set in the word is the next record to read: bit 2 of word 2 gives 2 *
            // 64 + 2 = 130.
            const uint32_t first = static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(marked[w])));
            uint32_t last = first;
            for (uint64_t r = first + 1; r < uint64_t(first) + stretch && r / 64 < marked.size(); ++r)
                if (is_marked(r)) last = static_cast<uint32_t>(r);
            // Unmarked records between first and last are read along with the others, since one
            // longer read replaces many short ones; the loop below passes over them.
            const uint32_t n = last - first + 1;
            buf.resize(size_t(n) * reclen);
            const uint32_t got = table_->read_records(first, n, buf.data());
            for (uint32_t i = 0; i < got; ++i) {
                const uint64_t r = uint64_t(first) + i;
                if (!is_marked(r)) continue;
                const char* rec = buf.data() + size_t(i) * reclen;
                // rec points into buf, which the next stretch overwrites, so body has to copy what
                // it wants to keep.
                if (!(hide_deleted && rec[0] == Table::kDeleted)) body(static_cast<uint32_t>(r), rec);
            }
            // By now body has been given the marked records that were read, so a caller that gets
            // -1 may already have seen part of the result.
            if (got < n) return -1;
            // Clearing the marks is what moves the loop on. A stretch may reach into later words,
            // whose handled bits are cleared here too, so that no record is handed out twice.
            for (uint64_t r = first; r <= last; ++r) marked[r / 64] &= ~(uint64_t(1) << (r % 64));
        }
    }
    return 1;
}

int WorkArea::records_of_key(size_t n, std::string_view key, size_t most, std::vector<uint32_t>& out) {
    // Cleared before the open check, so a closed area does not leave the caller with an earlier
    // result.
    out.clear();
    if (!table_) return 0;
    return orders_->records_of_key(*this, n, key, most, out);
}

// Stands on the first visible record from the given one on, in steps of dir (1 or -1). On false
// the area may be left on a hidden record, so callers go on to load the phantom or another record.
// Starting from 0 finds nothing.
bool WorkArea::next_visible(uint32_t from, int dir) {
    // A shared table's count only grows: the file's size is asked again only
    // for a record past the count already known, so a walk in record order
    // pays no system call a step and still finds what other stations added
    // once it reaches the end.
    uint32_t n = table_ ? table_->count() + (pending_append_ ? 1 : 0) : 0;
    // The 64-bit counter lets a backward walk step from record 1 to 0 and stop there, where an
    // unsigned number would wrap around.
    for (int64_t r = from; r >= 1; r += dir) {
        if (r > n) {
            n = lastrec();
            if (r > n) break;
        }
        load(static_cast<uint32_t>(r));
        if (!hidden()) return true;
    }
    return false;
}

void WorkArea::natural_edge(bool top) {
    // When no record is visible, both eof_ and bof_ end up true, as in an empty table.
    if (top ? next_visible(1, 1) : next_visible(lastrec(), -1)) {
        bof_ = false;
    } else {
        load_phantom();
        bof_ = true;
    }
}

void WorkArea::go_top() {
    VRQ_AREA_CHECK
    table();
    if (rt::stored_text_running()) keep_for_stored_run();
    flush();
    // A plain move ends the result of the last seek; seek() and sync_relation() set found_ again
    // where they find something.
    found_ = false;
    // The order may vanish when another station removed its tag.
    if (!order_ || !orders_->go_edge(*this, true)) natural_edge(true);
    // Child areas follow last, because their keys are computed from the record that is now
    // current.
    after_move();
}

void WorkArea::go_bottom() {
    VRQ_AREA_CHECK
    table();
    if (rt::stored_text_running()) keep_for_stored_run();
    flush();
    found_ = false;
    if (!order_ || !orders_->go_edge(*this, false)) natural_edge(false);
    after_move();
}

// Goes to a record by number and does not ask hidden(): a deleted or filtered record can be made
// current this way. A number out of range, 0 included, gives the phantom.
void WorkArea::go_to(uint32_t recno) {
    VRQ_AREA_CHECK
    table();
    if (rt::stored_text_running()) keep_for_stored_run();
    flush();
    found_ = false;
    // The table's size is looked up again only for a number past the known count, as another
    // station may have added that record.
    uint32_t n = recno > table_->count() ? lastrec() : table_->count();
    if (recno >= 1 && recno <= n) {
        load(recno);
        bof_ = false;
    } else {
        load_phantom();
        bof_ = n == 0;
    }
    // The end of the file is a place too: a walk from it starts afresh.
    if (order_) orders_->sync_cursor(*this);
    after_move();
}

void WorkArea::skip(int64_t n) {
    VRQ_AREA_CHECK
    table();
    if (rt::stored_text_running()) keep_for_stored_run();
    flush();
    // A skip of 0 stays in place but loads the record again, which on a shared table shows what
    // other stations wrote, and the children are synced again. found_ keeps its value.
    if (n == 0) {
        if (!eof_) load(recno_);
        after_move();
        return;
    }
    if (!order_ || !orders_->skip(*this, n)) natural_skip(n);
    after_move();
}

// Leaves the area at both beginning and end of file. Unlike the moves it neither flushes nor syncs
// the children, and load_phantom() drops a change still in the buffer.
void WorkArea::stand_outside() {
    if (!table_) return;
    found_ = false;
    load_phantom();
    bof_ = true;
}

// Counts visible records, not record numbers: from record 2 with record 3 hidden, a skip of 2 goes
// to 4 and then to 5. Going forward, the walk stops at the phantom however many steps are left.
void WorkArea::natural_skip(int64_t n) {
    if (n > 0) {
        bof_ = false;
        for (int64_t i = 0; i < n && !eof_; ++i) {
            if (!next_visible(recno_ + 1, 1)) load_phantom();
        }
    } else {
        for (int64_t i = 0; i < -n; ++i) {
            // From the phantom, one step back leads to the last visible record. From record 1 the
            // start is 0, and next_visible() returns false at once.
            uint32_t from = eof_ ? lastrec() : recno_ - 1;
            if (next_visible(from, -1)) {
                bof_ = false;
                continue;
            }
            // Before the first visible record: BOF, standing on the first.
            if (next_visible(1, 1)) {
                bof_ = true;
            } else {
                load_phantom();
                bof_ = true;
            }
            // The steps still left are dropped, since there is nothing further back to reach.
            break;
        }
    }
}

bool WorkArea::seek(const rt::Value& key, bool soft, bool last) {
    VRQ_AREA_CHECK
    table();
    if (rt::stored_text_running()) keep_for_stored_run();
    flush();
    // Seeking needs an index, so unlike go_top() and skip() there is no falling back to record
    // order, neither here nor when the order turns out to be gone.
    if (!order_) throw area_error(rt::EG_NOORDER, "DBSEEK", "No controlling order", path_);
    int r = orders_->seek(*this, key, soft, last);
    if (r < 0) throw area_error(rt::EG_NOORDER, "DBSEEK", "The controlling order was removed", path_);
    // A positive result means found, 0 not found, and a negative one that the order is no longer
    // there.
    found_ = r > 0;
    after_move();
    return found_;
}

void WorkArea::after_move() {
    // in_relation_ ends a chain of relations that leads back to this area: when A moves B and B
    // moves A, the second call for A returns here instead of going round forever.
    if (relations_.empty() || in_relation_) return;
    in_relation_ = true;
    try {
        for (auto& r : relations_) sync_relation(*r);
    } catch (...) {
        // Left on, the flag would keep the children from ever following this area again.
        in_relation_ = false;
        throw;
    }
    in_relation_ = false;
}

// ---- Fields -----------------------------------------------------------------------

size_t WorkArea::field_count() const noexcept { return table_ ? table_->field_count() : 0; }

// Positions count from 1, and 0 means that there is no such field. The table's own names win over
// aliases.
size_t WorkArea::field_pos(std::string_view name) const noexcept {
    if (!table_) return 0;
    if (size_t p = table_->field_pos(name)) return p;
    if (field_aliases_.empty()) return 0;
    // Aliases are kept as symbols, so a name for which no symbol is found cannot be one of them.
    rt::Symbol s = rt::find_symbol(rt::upper_ascii(rt::trim_view(name)));
    return s ? field_pos_sym(s) : 0;
}

// Has to run whenever an answer of field_pos_sym() could change: when an alias is set and when the
// table is closed.
void WorkArea::forget_names() const noexcept {
    for (NamedField& n : named_) n = {};
}

size_t WorkArea::field_pos_sym(rt::Symbol name) const noexcept {
    if (!table_ || !name) return 0;
    // The symbol's place: its address spread over the places.
    const auto key = reinterpret_cast<uintptr_t>(name.rep());
    // The multiplication mixes the address bits and the shift keeps the top 7 of 64, so the place
    // is 0 to 127. Symbols that share a place replace each other, and the comparison with
    // known.sym keeps one from getting the other's position.
    NamedField& known = named_[(key * 0x9E3779B97F4A7C15ull) >> 57];
    static_assert(kNamedPlaces == 128, "the place takes the top 7 bits");
    if (known.sym == name.rep()) return known.pos;
    size_t p = table_->field_pos(name.view());
    if (!p)
        for (const auto& [sym, pos] : field_aliases_)
            if (sym == name) {
                p = pos;
                break;
            }
    // Misses are remembered as well, with position 0, so repeated questions about a name that is
    // no field stay cheap.
    known = {name.rep(), static_cast<uint32_t>(p)};
    return p;
}

std::string WorkArea::field_name(size_t pos) const {
    if (!table_ || pos < 1 || pos > table_->field_count()) return {};
    return table_->fields()[pos - 1].name;
}

void WorkArea::set_field_alias(size_t pos, rt::Symbol alias) {
    if (!table_ || pos < 1 || pos > table_->field_count() || !alias) return;
    // The new alias may already be remembered as a miss, or the old one as a hit.
    forget_names();
    // A field has at most one alias: a second call for the same position replaces the first.
    for (auto& [sym, p] : field_aliases_)
        if (p == pos) {
            sym = alias;
            return;
        }
    field_aliases_.emplace_back(alias, pos);
}

rt::Symbol WorkArea::field_alias(size_t pos) const {
    for (const auto& [sym, p] : field_aliases_)
        if (p == pos) return sym;
    // Without an alias the field's own name is given.
    return rt::Symbol(field_name(pos));
}

// Chooses where the value comes from, in this order: the record image being evaluated, the empty
// value at end of file, then the buffer. The image comes first because a key computed during an
// index build concerns that record, wherever the area stands.
rt::Value WorkArea::get(size_t pos) {
    Table& t = table();
    if (pos < 1 || pos > t.field_count())
        throw area_error(rt::EG_ARG, "FIELDGET", "Argument error: no field " + std::to_string(pos), path_);
    if (eval_buf_) return t.get(eval_buf_, pos - 1);
    if (eof_) return t.empty_value(pos - 1);
    need_record();
    return t.get(rec_.data(), pos - 1);
}

// The position check and choice of buffer behind the raw readers. The pointer leads into the live
// buffer or image, so it serves until the next move or change. operation is the name shown in the
// error.
const char* WorkArea::field_record(size_t pos, const char* operation) {
    Table& t = table();
    if (pos < 1 || pos > t.field_count())
        throw area_error(rt::EG_ARG, operation, "Argument error: no field " + std::to_string(pos), path_);
    if (eval_buf_) return eval_buf_;
    // At end of file the buffer holds the blank phantom record.
    need_record();
    return rec_.data();
}

std::string_view WorkArea::field_bytes(size_t pos) {
    const char* rec = field_record(pos, "FIELDGET");
    return table_->raw(rec, pos - 1);
}

// A view of the whole record, deletion flag included, without a copy; the next move or put changes
// what it shows.
std::string_view WorkArea::record_bytes() {
    Table& t = table();
    if (eval_buf_) return {eval_buf_, t.record_length()};
    need_record();
    return {rec_.data(), t.record_length()};
}

double WorkArea::field_number(size_t pos) {
    const char* rec = field_record(pos, "FIELDGET");
    double n = 0;
    // A false result means that the field has no number to give, which is reported as a type error
    // instead of a silent 0.
    if (!table_->number_in(rec, pos - 1, n))
        throw area_error(rt::EG_DATATYPE, "FIELDGET", "Data type error: field " + field_name(pos) + " is not a number",
                         path_);
    return n;
}

int32_t WorkArea::field_day(size_t pos) {
    const char* rec = field_record(pos, "FIELDGET");
    int32_t day = 0;
    if (!table_->day_in(rec, pos - 1, day))
        throw area_error(rt::EG_DATATYPE, "FIELDGET", "Data type error: field " + field_name(pos) + " is not a date",
                         path_);
    return day;
}

// The conditions for changing the current record: a writable table and, when it is shared, a lock
// on the record. delete_record() and recall() pass 0 because they change no field; the lower bound
// is checked in put() and put_blank().
void WorkArea::check_put(size_t pos) {
    Table& t = table();
    if (pos > t.field_count())
        throw area_error(rt::EG_ARG, "FIELDPUT", "Argument error: no field " + std::to_string(pos), path_);
    t.check_writable();
    if (t.shared() && !t.record_locked(recno_) && !pending_append_) {
        rt::Error e = area_error(rt::EG_UNLOCKED, "FIELDPUT", "Lock required", path_);
        throw e;
    }
}

void WorkArea::put(size_t pos, const rt::Value& v) {
    VRQ_AREA_CHECK
    if (pos < 1 || pos > table().field_count())
        throw area_error(rt::EG_ARG, "FIELDPUT", "Argument error: no field " + std::to_string(pos), path_);
    // At end of file there is no record: nothing is written.
    if (eof_) return;
    check_put(pos);
    need_record();
    // Saved with the first change only, so orig_ stays the record as it was before all changes not
    // yet written; flush() goes back to it when the write fails early.
    if (!dirty_) orig_ = rec_;
    try {
        table_->put(rec_.data(), pos - 1, v);
    } catch (...) {
        // On a record without earlier changes, a failed put gives back the old bytes, so nothing
        // half written stays in the buffer.
        if (!dirty_) rec_ = orig_;
        throw;
    }
    dirty_ = true;
}

void WorkArea::put_blank(size_t pos) {
    VRQ_AREA_CHECK
    if (pos < 1 || pos > table().field_count())
        throw area_error(rt::EG_ARG, "FIELDPUT", "Argument error: no field " + std::to_string(pos), path_);
    const Field& f = table_->fields()[pos - 1];
    // These types are refused before the end-of-file test, so the error comes even where nothing
    // would be written.
    if (f.type == 'M' || f.type == 'G' || f.type == 'P')
        throw area_error(rt::EG_DATATYPE, "FIELDPUT", "Data type error: field " + field_name(pos) + " is a memo",
                         path_);
    if (eof_) return;
    check_put(pos);
    need_record();
    if (!dirty_) orig_ = rec_;
    // The table makes a whole blank record and the field's own bytes are copied out of it: offset
    // 5 and length 4 replace bytes 5 to 8 and leave the rest alone.
    std::vector<char> blank(table_->record_length());
    table_->blank_record(blank.data());
    std::memcpy(rec_.data() + f.offset, blank.data() + f.offset, f.len);
    dirty_ = true;
}

bool WorkArea::deleted() {
    // A key or condition computed for a record image (an index build)
    // asks of that record.
    if (table_ && eval_buf_) return eval_buf_[0] == Table::kDeleted;
    // The phantom is no record and so is never deleted.
    if (!table_ || eof_) return false;
    return loaded_ ? rec_[0] == Table::kDeleted : table_->deleted(recno_);
}

void WorkArea::delete_record() {
    VRQ_AREA_CHECK
    table();
    if (eof_) return;
    check_put(0);
    need_record();
    // A record already marked is left alone, so no needless write follows. The lock has been
    // checked by then, so a missing one is an error even here.
    if (rec_[0] == Table::kDeleted) return;
    if (!dirty_) orig_ = rec_;
    rec_[0] = Table::kDeleted;
    dirty_ = true;
}

void WorkArea::recall() {
    VRQ_AREA_CHECK
    table();
    if (eof_) return;
    check_put(0);
    need_record();
    if (rec_[0] != Table::kDeleted) return;
    if (!dirty_) orig_ = rec_;
    rec_[0] = Table::kLive;
    dirty_ = true;
}

rt::Array WorkArea::structure() const { return table_ ? structure_array(table_->fields()) : rt::Array(); }

// ---- Appending and locks --------------------------------------------------------------

bool WorkArea::append() {
    VRQ_AREA_CHECK
    Table& t = table();
    // The previous record's change has to go out first, because append_image() replaces the
    // buffer.
    flush();
    t.check_writable();
    std::vector<char> blank(t.record_length());
    t.blank_record(blank.data());
    return append_image(std::move(blank), false);
}

bool WorkArea::append_values(const std::vector<std::pair<size_t, rt::Value>>& values, bool deleted) {
    VRQ_AREA_CHECK
    Table& t = table();
    flush();
    t.check_writable();
    // The record is made before anything is locked; memo texts go to the
    // memo file now, before the record that points at them exists.
    std::vector<char> image(t.record_length());
    t.blank_record(image.data());
    for (const auto& [pos, v] : values) {
        if (pos < 1 || pos > t.field_count())
            throw area_error(rt::EG_ARG, "FIELDPUT", "Argument error: no field " + std::to_string(pos), path_);
        // A value that does not fit its field throws here, while the table still has its old
        // number of records.
        t.put(image.data(), pos - 1, v);
    }
    if (deleted) image[0] = Table::kDeleted;
    return append_image(std::move(image), true);
}

// Adds the prepared record and stands on it. An exclusive table keeps it in the buffer until
// flush(); a shared one writes it at once, so that other stations see a complete record under a
// lock. False means that a lock could not be had.
bool WorkArea::append_image(std::vector<char> image, bool filled) {
    Table& t = table();
    found_ = false;
    if (!t.shared()) {
        // An exclusive append is written with the record's first flush.
        orig_ = image;
        // orig_ is the blank record in both cases, whether or not the image came with values.
        if (filled) t.blank_record(orig_.data());
        rec_ = std::move(image);
        loaded_ = true;
        recno_ = t.count() + 1;
        phantom_unnumbered_ = false;
        pending_append_ = true;
        // Tells plan_keys() at the first flush that the indexes hold no keys for this record yet.
        keys_in_index_ = false;
        dirty_ = true;
        eof_ = bof_ = false;
        after_move();
        return true;
    }
    const int tries = rt::settings().lock_tries;
    // Held until the record and its keys are written, so that two stations do not take the same
    // record number.
    if (!t.lock_append(tries)) return false;
    // The new record is locked before anything is written: an append that
    // cannot lock it (another handle's file lock, or a lock on that number)
    // adds nothing and fails.
    const uint32_t next = t.count() + 1;
    bool locked = false;
    try {
        locked = t.lock_record(next, tries);
    } catch (...) {
        t.unlock_append();
        throw;
    }
    if (!locked) {
        t.unlock_append();
        return false;
    }
    try {
        // The new record's lock replaces the handle's other record locks.
        if (!t.file_locked()) {
            // The list is copied first because unlock_record() may change it during the loop.
            for (uint32_t r : std::vector<uint32_t>(t.locked_records()))
                if (r != next) t.unlock_record(r);
        }
        bool indexed = orders_->has_tags();
        if (indexed) orders_->begin_write(*this);
        bool written = false;
        try {
            // The record as it is written, in one write: blank, or with the
            // values it was given (the keys are those of what is written).
            rec_ = std::move(image);
            orig_ = rec_;
            loaded_ = true;
            keys_in_index_ = false;
            // The record is written below in this same call, so nothing is left for flush() to do.
            dirty_ = false;
            KeyPlan plan;
            if (indexed) plan = orders_->plan_keys(*this, false);
            recno_ = t.append_record(rec_.data());
            phantom_unnumbered_ = false;
            written = true;
            if (indexed) orders_->apply_keys(*this, plan, recno_);
            keys_in_index_ = true;
        } catch (...) {
            // As in flush(), a failure after the record went out keeps the mark for a rebuild,
            // while an earlier one left the indexes untouched.
            if (indexed) orders_->end_write(*this, !written);
            throw;
        }
        if (indexed) orders_->end_write(*this);
    } catch (...) {
        // When the table did not grow, no record stands behind the lock and it is given up. A
        // record that was added keeps its lock.
        if (t.count() < next) t.unlock_record(next);
        t.unlock_append();
        throw;
    }
    t.unlock_append();
    eof_ = bof_ = false;
    after_move();
    VRQ_INVARIANT("work area", t.record_locked(recno_) || t.file_locked()
                                   ? std::string()
                                   : "the appended record " + std::to_string(recno_) + " of " + path_ + " is not locked");
    return true;
}

// A recno of 0 means the current record and gives up the other record locks; a given number adds
// to the locks held. Exclusive tables need no locks, so the answer there is true at once.
bool WorkArea::rlock(uint32_t recno, bool wait) {
    VRQ_AREA_CHECK
    Table& t = table();
    if (!t.shared()) return true;
    bool current = recno == 0 || recno == this->recno();
    if (recno == 0) {
        // A lock of the current record replaces the handle's other locks.
        flush();
        recno = this->recno();
        if (!t.file_locked())
            for (uint32_t r : std::vector<uint32_t>(t.locked_records()))
                if (r != recno) t.unlock_record(r);
    }
    // The phantom is one past the last record, so it cannot be locked.
    if (recno < 1 || recno > lastrec()) return false;
    if (t.record_locked(recno)) return true;
    // Waiting means at least one try, even with a setting of 0; without waiting the count passed
    // is 0.
    if (!t.lock_record(recno, wait ? std::max(1, rt::settings().lock_tries) : 0)) return false;
    // Another station may have changed the record: read it again.
    if (current && !eof_ && !dirty_) {
        load(recno_);
        orders_->sync_cursor(*this);
    }
    return true;
}

bool WorkArea::flock() {
    VRQ_AREA_CHECK
    Table& t = table();
    if (!t.shared()) return true;
    // The change goes out under the record lock it was made with, before the file lock is asked
    // for.
    flush();
    if (!t.lock_file(rt::settings().lock_tries)) return false;
    // Other stations may have written the record before the lock was held, so it is read again,
    // unless that would wipe out a change of our own.
    if (!eof_ && !dirty_) {
        load(recno_);
        orders_->sync_cursor(*this);
    }
    return true;
}

void WorkArea::unlock(uint32_t recno) {
    VRQ_AREA_CHECK
    Table& t = table();
    // Writes the change while the lock still protects it; afterwards another station could lock
    // and change the record.
    flush();
    if (recno == 0) t.unlock_all();
    else t.unlock_record(recno);
}

std::vector<uint32_t> WorkArea::locked_records() const {
    return table_ ? table_->locked_records() : std::vector<uint32_t>();
}

bool WorkArea::file_locked() const { return table_ && table_->file_locked(); }

void WorkArea::begin_update_section() {
    VRQ_AREA_CHECK
    Table& t = table();
    t.check_writable();
    // A change made earlier is written before the section opens and is not part of it.
    flush();
    orders_->begin_write(*this);
}

void WorkArea::end_update_section(bool clean) {
    // Without an open section there is nothing to end, so the call can be made in any case.
    if (!table_ || !table_->in_update()) return;
    // A change still in the buffer belongs to the section.
    if (clean) {
        try {
            flush();
        } catch (...) {
            // The section is closed even when its last write fails. False keeps the mark, so the
            // indexes are rebuilt later.
            orders_->end_write(*this, false);
            throw;
        }
    }
    // When clean is false the buffer was not flushed, and end_write() keeps the mark as it does
    // after a failed write.
    orders_->end_write(*this, clean);
}

void WorkArea::begin_append_run() {
    VRQ_AREA_CHECK
    if (table().in_update() && orders_->has_tags()) orders_->hold_keys(true);
}

void WorkArea::end_append_run() {
    VRQ_AREA_CHECK
    if (!table().in_update()) return;
    // This pair runs inside the one that the update section has open, as the pairs in flush() do.
    orders_->begin_write(*this);
    try {
        orders_->put_held_keys(*this);
    } catch (...) {
        // Holding is switched off on both ways out; otherwise keys of later appends would still be
        // held back with no run to put them.
        orders_->hold_keys(false);
        orders_->end_write(*this, false);
        throw;
    }
    orders_->hold_keys(false);
    orders_->end_write(*this);
}

void WorkArea::commit() {
    VRQ_AREA_CHECK
    Table& t = table();
    // From the inside out: the buffer first, then the indexes, then the table, in the same order
    // as close().
    flush();
    orders_->commit(*this);
    t.commit();
}

// The rules the area's fields keep among themselves, checked without changing anything. An empty
// text means that all of them hold; otherwise there is one line for each rule broken.
std::string WorkArea::state_faults() const {
    if (!table_) return {};
    const Table& t = *table_;
    // Called after every move in the checked build: no text is made unless
    // something is wrong.
    std::string faults;
    auto fault = [&](const std::string& what) {
        faults += what + " (record " + std::to_string(recno_) + " of " + path_ + ")\n";
    };
    if (dirty_ && eof_) fault("a changed record buffer at end of file");
    if (dirty_ && !loaded_) fault("a changed record buffer whose record was never read");
    if (!eof_ && recno_ == 0) fault("standing on record 0");
    if (pending_append_) {
        if (t.shared()) fault("an unwritten append on a shared table");
        if (!dirty_) fault("an unwritten append not marked changed");
        // With 10 records on disk, an unwritten append has to stand on 11, the number flush() will
        // be given for it.
        if (recno_ != t.count() + 1) fault("an unwritten append is not the record after the last");
    }
    if (t.shared() && dirty_ && !pending_append_ && !t.file_locked() && !t.record_locked(recno_))
        fault("a changed record buffer without the record's lock");
    const std::vector<uint32_t>& locks = t.locked_records();
    if (!t.shared() && (!locks.empty() || t.file_locked())) fault("locks held on a table used exclusively");
    for (size_t i = 0; i < locks.size(); ++i) {
        if (locks[i] == 0 || locks[i] > t.count())
            fault("a lock on record " + std::to_string(locks[i]) + " outside the table's " +
                  std::to_string(t.count()) + " records");
        for (size_t k = i + 1; k < locks.size(); ++k)
            if (locks[k] == locks[i]) fault("record " + std::to_string(locks[i]) + " twice in the lock list");
    }
    return faults;
}

void WorkArea::zap() {
    VRQ_AREA_CHECK
    Table& t = table();
    t.check_writable();
    if (t.shared()) throw area_error(rt::EG_SHARED, "ZAP", "Exclusive use required", path_);
    // All records are about to go, so a change in the buffer is dropped instead of written.
    dirty_ = false;
    pending_append_ = false;
    // As for a pack: the indexes say on disk that they are to be rebuilt
    // from before the emptied table takes the name until they are.
    orders_->hold_marks(true);
    t.zap();
    rt::fault_step("dbf zapped");
    orders_->rebuild_all(*this);
    // Reached only after a complete rebuild. An exception before it leaves the indexes marked as
    // out of date.
    orders_->hold_marks(false);
    go_top();
}

void WorkArea::pack() {
    VRQ_AREA_CHECK
    Table& t = table();
    t.check_writable();
    if (t.shared()) throw area_error(rt::EG_SHARED, "PACK", "Exclusive use required", path_);
    // The records live on here, so unlike in zap() a pending change is written first.
    flush();
    // The packed table takes the old one's name before its indexes are
    // built again: until they are, they say so on disk, and a process
    // killed in between leaves them to be rebuilt, never naming records
    // the table no longer has.
    orders_->hold_marks(true);
    t.pack();
    rt::fault_step("dbf packed");
    orders_->rebuild_all(*this);
    orders_->hold_marks(false);
    // Records behind a removed one have new numbers, so the old position means nothing any more.
    go_top();
}

// ---- Filter ------------------------------------------------------------------------

void WorkArea::set_filter(const rt::Value& block, std::string text) {
    table();
    keep_for_stored_run();
    rt::Value b = block;
    // A block wins over the text, which is compiled only when there is no block. Nil with a blank
    // text sets no filter.
    if (!b.is_block() && !rt::trim_view(text).empty()) b = compile_condition(text, this);
    if (!b.is_block() && !b.is_nil())
        throw area_error(rt::EG_ARG, "DBSETFILTER", "Argument error: filter is not a code block", path_);
    // Stored after the checks, so a bad filter leaves the old one in force. The area does not
    // move: a record the new filter hides stays current until the next move.
    filter_ = b;
    filter_text_ = std::move(text);
}

void WorkArea::clear_filter() {
    keep_for_stored_run();
    filter_ = rt::Value();
    filter_text_.clear();
}

// ---- Bulk passes ---------------------------------------------------------------------

rt::Value WorkArea::eval_here(const rt::Value& v) {
    if (!v.is_block()) return v;
    std::shared_ptr<Areas> owner = owner_.lock();
    // A block names fields of the selected area, so this one is selected while it runs. That works
    // only for an area numbered in the current thread's list; for others the block runs with the
    // selection as it is.
    if (number_ > 0 && owner && owner.get() == &Areas::current()) {
        SelectScope here(number_);
        return rt::eval(v);
    }
    return rt::eval(v);
}

// Calls body on the records of a scope and returns how many it was called on. The while condition
// ends the pass, the for condition just leaves a record out.
uint64_t WorkArea::each_impl(const Scope& given, const std::function<bool()>& body) {
    table();
    const Scope s = compiled_scope(given, *this);
    auto passes = [&](const rt::Value& cond) {
        if (!cond.is_block()) return true;
        rt::Value v = eval_here(cond);
        // As with a filter, only a logical false fails; a missing condition or another type
        // passes.
        return !v.is_logical() || v.logical_value();
    };
    uint64_t done = 0;
    if (s.record) {
        go_to(s.record);
        if (!eof_ && passes(s.while_cond) && passes(s.for_cond)) {
            ++done;
            body();
        }
        return done;
    }
    // The pass starts at the top only when nothing ties it to the current record: rest, a next
    // count and a while condition all start from where the area stands.
    if (!s.rest && s.next <= 0 && !s.while_cond.is_block()) go_top();
    int64_t seen = 0;
    while (!eof_) {
        if (!passes(s.while_cond)) break;
        if (passes(s.for_cond)) {
            ++done;
            // A body that returns false ends the pass, and its record is still counted in the
            // result.
            if (!body()) break;
        }
        // The count is of records looked at, not of those that pass: next 3 with one match calls
        // body once. The test comes before the skip, so the area stays on the third record.
        if (s.next > 0 && ++seen >= s.next) break;
        skip(1);
    }
    return done;
}

// ---- Relations -----------------------------------------------------------------------

void WorkArea::set_relation(const std::shared_ptr<WorkArea>& child, const rt::Value& key_block, std::string text,
                            bool selective) {
    table();
    if (!child || child.get() == this) throw area_error(rt::EG_ARG, "DBSETRELATION", "Argument error: bad child area");
    rt::Value key = key_block;
    if (!key.is_block() && !rt::trim_view(text).empty()) key = compile_condition(text, this);
    if (!key.is_block()) throw area_error(rt::EG_ARG, "DBSETRELATION", "Argument error: relation key is not a code block");
    keep_for_stored_run();
    auto r = std::make_unique<Relation>();
    r->child = child;
    r->key = key;
    r->text = std::move(text);
    r->selective = selective;
    relations_.push_back(std::move(r));
    // The child is brought into place at once, without waiting for the parent's next move.
    sync_relation(*relations_.back());
}

void WorkArea::clear_relations() {
    keep_for_stored_run();
    relations_.clear();
}

std::vector<std::shared_ptr<WorkArea>> WorkArea::relation_children() const {
    std::vector<std::shared_ptr<WorkArea>> out;
    for (const auto& r : relations_)
        if (auto c = r->child.lock()) out.push_back(c);
    return out;
}

void WorkArea::sync_relation(Relation& r) {
    std::shared_ptr<WorkArea> child = r.child.lock();
    // A child that is gone or closed is passed over without an error, so the parent can still
    // move.
    if (!child || !child->is_open()) return;
    rt::Value key = eof_ ? rt::Value() : eval_here(r.key);
    if (eof_) {
        // The parent has no record and so no key. The child goes to its own phantom, and what it
        // had changed is written before the buffer is blanked.
        child->flush();
        child->load_phantom();
        child->found_ = false;
        child->after_move();
        return;
    }
    if (child->order_ == 0) {
        // Without an order the key is a record number: 5 goes to record 5, while a negative number
        // or another type becomes 0 and so the phantom.
        uint32_t n = key.is_number() ? static_cast<uint32_t>(std::max(0.0, key.number_value())) : 0;
        child->go_to(n);
        // Set after the move, because go_to() clears it.
        child->found_ = !child->eof_;
        return;
    }
    if (r.selective) {
        // Both ends of the scope get the key, which limits the child to the records of that key.
        // This comes before the seek so that the seek already works within it.
        child->set_scope(0, key);
        child->set_scope(1, key);
    }
    child->seek(key, false, false);
}

// ---- Work areas of a thread -----------------------------------------------------------

namespace {
// A thread gets its own list at first use, so area numbers, aliases and the selection are not
// shared between threads.
thread_local std::shared_ptr<Areas> t_areas;
}

std::shared_ptr<Areas> Areas::current_shared() {
    if (!t_areas) t_areas = std::make_shared<Areas>();
    return t_areas;
}

Areas& Areas::current() { return *current_shared(); }

int Areas::select(int n) {
    int prev = selected_;
    // The area a stored text selects is selected until its run ends.
    if (rt::stored_keeping(this))
        rt::stored_keep(this, [areas = weak_from_this(), prev] {
            // The weak pointer lets the list go away before the stored run ends; then there is no
            // selection to put back.
            if (auto a = areas.lock()) a->selected_ = prev;
        });
    if (n == 0) n = free_number();
    // A number out of range changes nothing, and the result is the earlier selection either way.
    if (n >= 1 && n <= kMaxAreas) selected_ = n;
    return prev;
}

WorkArea* Areas::get(int n) const noexcept {
    if (n < 1 || static_cast<size_t>(n) > areas_.size()) return nullptr;
    return areas_[static_cast<size_t>(n) - 1].get();
}

std::shared_ptr<WorkArea> Areas::get_shared(int n) const noexcept {
    if (n < 1 || static_cast<size_t>(n) > areas_.size()) return nullptr;
    return areas_[static_cast<size_t>(n) - 1];
}

int Areas::find_number(rt::Symbol alias) const noexcept {
    if (!alias) return 0;
    for (size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i] && areas_[i]->alias_sym_ == alias) return static_cast<int>(i + 1);
    return 0;
}

WorkArea* Areas::find(rt::Symbol alias) const noexcept { return get(find_number(alias)); }

// The lowest gap, or one past the end: with 1, 2 and 4 in use it gives 3. The result may exceed
// kMaxAreas, which add() and select() check.
int Areas::free_number() const noexcept {
    for (size_t i = 0; i < areas_.size(); ++i)
        if (!areas_[i]) return static_cast<int>(i + 1);
    return static_cast<int>(areas_.size() + 1);
}

int Areas::add(const std::shared_ptr<WorkArea>& area, int n) {
    if (n == 0) n = free_number();
    if (n < 1 || n > kMaxAreas) throw area_error(rt::EG_LIMIT, "DBUSEAREA", "No free work area");
    // Closing the old area takes it out of the list, which may become shorter; so the list is
    // resized after this. It also frees the old alias, so the new area may have the same one.
    if (WorkArea* old = get(n)) old->close();
    int same = find_number(area->alias_sym_);
    if (same && same != n) {
        rt::Error e = area_error(rt::EG_DUPALIAS, "DBUSEAREA", "Alias already in use: " + area->alias_);
        e.filename = message_name(area->path_);
        throw e;
    }
    if (static_cast<size_t>(n) > areas_.size()) areas_.resize(static_cast<size_t>(n));
    areas_[static_cast<size_t>(n) - 1] = area;
    area->number_ = n;
    // The list owns its areas. A strong pointer back to the list would keep both alive forever.
    area->owner_ = weak_from_this();
    return n;
}

void Areas::remove(WorkArea* area) noexcept {
    for (auto& a : areas_)
        if (a.get() == area) {
            area->number_ = 0;
            area->owner_.reset();
            // The last reference may be this one, and dropping it runs the area's destructor.
            // Holding it until the function returns means that happens when the list is in order
            // again.
            std::shared_ptr<WorkArea> keep = std::move(a);
            a.reset();
            while (!areas_.empty() && !areas_.back()) areas_.pop_back();
            return;
        }
}

void Areas::close_all() {
    // close() calls remove(), which changes areas_, so the loop walks a copy. The copy also keeps
    // the areas alive until the end.
    std::vector<std::shared_ptr<WorkArea>> all = areas_;
    std::exception_ptr failure;
    for (auto& a : all) {
        if (!a) continue;
        try {
            a->close();
        } catch (...) {
            // The other areas are still closed after a failure; the first one is thrown when all
            // have been tried.
            if (!failure) failure = std::current_exception();
        }
    }
    areas_.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace dbf
