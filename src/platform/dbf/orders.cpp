// Orders of a work area over CDX compound index files: attaching files,
// keys computed from key expressions, navigation and seeks in the
// controlling order with the deleted switch, filter and scopes, key
// maintenance on every record write, tag creation and removal, rebuilds.
#include "platform/dbf/orders.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/dbf/cdx.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/ordercheck.h"
#include "platform/dbf/table.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"

namespace dbf {

namespace {

rt::Error order_error(int gencode, const std::string& operation, const std::string& what, const std::string& file = {}) {
    rt::Error e = rt::Error::make(gencode, operation, what);
    e.filename = message_name(file);
    e.subsystem = "DBFCDX";
    return e;
}

bool same_path(const std::string& a, const std::string& b) { return a == b; }

// The subcode that marks an index refused for its key.
constexpr int kRefusedIndexSubcode = 1701;

// Unsigned byte comparison of the first n bytes (n = b's length).
int prefix_cmp(std::string_view key, std::string_view bound) {
    size_t n = std::min(key.size(), bound.size());
    int c = std::memcmp(key.data(), bound.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
    return key.size() < bound.size() ? -1 : 0;
}


}  // namespace

// One attached index file.
struct Bag {
    std::string path;
    std::unique_ptr<CdxFile> file;
    bool production = false;
    bool local = false;  // on a local disk: may be read without the lock when unchanged
};

// One field of a key that joins fields: a character field's bytes, a date
// field as DTOS() gives it, or a character field's text without its outer
// blanks padded to a width on the left or the right (PADL(ALLTRIM(f),n),
// PADR(ALLTRIM(f),n)).
struct KeyPart {
    size_t pos = 0;
    bool date = false;
    bool upper = false;  // the text in capitals (UPPER of the field)
    char pad = 0;        // 'L', 'R' or none
    size_t width = 0;
};

// One test of a FOR condition read from the record's bytes: the record's
// deletion mark or a logical field (either maybe negated), or a numeric or
// character field compared with a constant as the runtime's operators
// compare them.
struct CondTest {
    enum class Kind : uint8_t { Deleted, Logical, Number, Text };
    Kind kind = Kind::Deleted;
    bool negate = false;
    // The comparison: '=', 'E' (==), '#' (!=, <>, #), '<', 'L' (<=), '>', 'G' (>=).
    char op = 0;
    size_t pos = 0;  // the field
    double number = 0;
    std::string text;
};

// A FOR condition of such tests: true when every test of one of the groups
// holds (the groups joined by .OR., the tests of each by .AND.).
using ByteCondition = std::vector<std::vector<CondTest>>;

// One tag as an order of the area.
struct Order {
    Bag* bag = nullptr;
    CdxTag* tag = nullptr;      // null once its file object was replaced
    std::string name;           // the tag's name, kept for finding it again
    rt::Value key;       // key block (compiled or given)
    rt::Value cond;      // FOR block or NIL
    std::string compile_fault;  // why the key could not be compiled
    std::string refused;        // the key or condition asks what a key may not do: the refusal
    CdxKeyType type = CdxKeyType::Character;
    bool text = false;  // the key gives text (not a logical value coded as text)
    uint16_t key_len = 0;
    size_t field = 0;           // key text that is one field: its position (keys taken from the bytes)
    std::vector<KeyPart> joined;  // key text that joins fields ("DTOS(DT)+CODE"): keys made from the bytes
    // A FOR text compiled here whose tests the record's bytes answer
    // ("QTY >= 500", "!DELETED() .AND. STATUS <> 'D'"): tested without the
    // evaluator.
    bool cond_by_bytes = false;
    ByteCondition byte_cond;
    rt::Value top, bottom;      // scopes
};

// Index changes stay in the file's cache until the update section ends
// (shared) or the table is committed (exclusive).
void hold_writes(Bag& b) {
    if (b.file->writable()) b.file->hold_writes(true);
    const DiskKind disk = disk_kind(b.path);
    b.local = disk.local;
    b.file->set_mapped_writes(disk.in_place);
}

struct OrderSet::Impl {
    std::vector<std::unique_ptr<Bag>> bags;
    std::vector<Order> orders;
    std::unique_ptr<CdxCursor> cursor;
    CdxTag* cursor_tag = nullptr;
    bool cursor_stale = true;
    // Room for the cursor as it stood before a read served by the caches
    // alone (put back when the read missed a page), kept from one read to
    // the next: its key's room is made once, not at every read. A read
    // takes it while it runs, so a read within it makes its own.
    std::unique_ptr<CdxCursor> cursor_before;
    // Where the last look at the records of one key (records_of_key) ended,
    // when it ended on the first entry past them: a look at a later key
    // whose records begin there goes on from there without a seek. Dropped
    // with the cursor, whenever the orders may have changed.
    std::unique_ptr<CdxCursor> key_cursor;
    std::string key_last;
    bool key_ended = false;
    // Reads served by the caches alone are tried unless the last two tries
    // were both stopped by a change another station made while they ran
    // (the lock is then taken at once until a read under it needs no page
    // from the files). A page missing from a cache stops nothing: the read
    // takes the locks there and goes on from the files.
    bool lock_free_ok = false;
    int lock_free_misses = 0;
    // A file was found with its update cut short (or a change of this
    // handle's was abandoned): the next update section rebuilds.
    bool needs_rebuild = false;
    // A write inside an update section was not clean: the section's end
    // leaves the marks.
    bool section_unclean = false;
    int read_depth = 0;  // nested read sections
    // The keys held for a run of appends (hold_keys): each tag's keys side
    // by side, where each ends, and their records.
    struct Held {
        CdxTag* tag = nullptr;
        std::string bytes;
        std::vector<uint32_t> ends, recnos;
    };
    bool holding = false;
    std::vector<Held> held;
    bool keys_held() const noexcept {
        for (const Held& h : held)
            if (!h.recnos.empty()) return true;
        return false;
    }
    // The walk of the controlling order's cursor since the area was last
    // placed: entries passed in one direction while the tree stayed as it
    // was. A sound order passes each entry once, and holds no more entries
    // than the table has records; a walk that passes more runs in a loop.
    struct Walk {
        const CdxTag* tag = nullptr;
        uint64_t version = 0;
        int dir = 0;
        uint64_t steps = 0;
        uint64_t records = 0;  // the table's records when last looked up
    } walk;
    void restart_walk() noexcept { walk.tag = nullptr; }
    void count_step(WorkArea& a, const Order& o, int dir) {
        if (walk.tag != o.tag || walk.version != o.tag->version() || walk.dir != dir) {
            walk.tag = o.tag;
            walk.version = o.tag->version();
            walk.dir = dir;
            walk.steps = 0;
        }
        if (++walk.steps <= walk.records) return;
        walk.records = a.lastrec();
        if (walk.steps > walk.records)
            cdx_corrupt(o.bag->path, "a walk passes more keys than the table has records", " in tag " + o.name);
    }

    // The index locks of every attached file, in attach order.
    void lock(bool exclusive) {
        size_t done = 0;
        try {
            for (; done < bags.size(); ++done) bags[done]->file->lock_index(exclusive);
        } catch (...) {
            while (done > 0) bags[--done]->file->unlock_index();
            throw;
        }
    }
    void unlock() noexcept {
        for (size_t i = bags.size(); i > 0; --i) bags[i - 1]->file->unlock_index();
    }
};

OrderSet::OrderSet() : impl(std::make_unique<Impl>()) {}
OrderSet::~OrderSet() = default;

bool OrderSet::has_tags() const noexcept { return !impl->orders.empty(); }
bool OrderSet::needs_recovery() const noexcept { return impl->needs_rebuild; }
size_t OrderSet::count() const noexcept { return impl->orders.size(); }

// ---- Keys -------------------------------------------------------------------------

namespace {

// The fields of tag keys compiled for any area of one table layout
// (CompiledTexts): bound by number when compiled, against the area that
// compiles them, and read from the area a key is computed for (eval_on).
class AreaFields final : public rt::FieldSource {
public:
    static AreaFields& instance() {
        static AreaFields* fields = new AreaFields;
        return *fields;
    }
    int field_index(rt::Symbol name) override { return compiling ? compiling->field_index(name) : 0; }
    rt::Value get_field(int index) override { return area().get_field(index); }
    void put_field(int index, const rt::Value& v) override { area().put_field(index, v); }

    static inline thread_local WorkArea* compiling = nullptr;
    static inline thread_local WorkArea* evaluating = nullptr;
    // Names are bound against this area while it lives.
    struct Compiling {
        WorkArea* const saved;
        explicit Compiling(WorkArea& a) : saved(compiling) { compiling = &a; }
        ~Compiling() { compiling = saved; }
        Compiling(const Compiling&) = delete;
        Compiling& operator=(const Compiling&) = delete;
    };

private:
    static WorkArea& area() {
        if (!evaluating) throw rt::Error::make(rt::EG_NOTABLE, "", "A key's field was read with no table to read it from");
        return *evaluating;
    }
};

// Evaluates a block of the area on a record image (fields are read from it).
rt::Value eval_on(WorkArea& a, const rt::Value& block, const char* image, const char*& slot) {
    const char* saved = slot;
    WorkArea* const saved_area = AreaFields::evaluating;
    slot = image;
    AreaFields::evaluating = &a;
    try {
        rt::Value v = a.eval_here(block);
        slot = saved;
        AreaFields::evaluating = saved_area;
        return v;
    } catch (...) {
        slot = saved;
        AreaFields::evaluating = saved_area;
        throw;
    }
}

// Tags' key and FOR texts compiled once in the process (compiled trees are
// never changed, and their fields are read from the area evaluating them),
// for every later open of an index whose tag has the same texts, under the same name and file
// name (the refusal texts name them), over a table of the same layout
// (fields' names, types, widths, decimals and aliases), with no function
// registered since. Only texts that compiled are kept; the rest compile
// again at each open, and say why.
class CompiledTexts {
public:
    // A table's layout: field by field, then the aliases; and its hash.
    struct Layout {
        std::string text;
        size_t hash = 0;
    };
    struct Entry {
        std::string layout;
        rt::Value key, cond;
        bool cond_by_bytes = false;
        ByteCondition byte_cond;
    };
    static CompiledTexts& here() {
        static CompiledTexts* texts = new CompiledTexts;
        return *texts;
    }
    // What the tag's texts are kept under: the functions registered, the
    // layout by its hash (the entry holds the whole layout to compare), the
    // tag's name, its file's name (both are named where the texts are
    // refused) and the texts.
    static std::string key_of(std::string_view tag, std::string_view file, const CdxTag& t, const Layout& layout) {
        std::string k;
        k.reserve(16 + tag.size() + file.size() + t.key_expr().size() + t.for_expr().size() + 4);
        const uint64_t numbers[2] = {rt::functions_registered(), uint64_t(layout.hash)};
        k.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        for (std::string_view part : {tag, file, std::string_view(t.key_expr()), std::string_view(t.for_expr())}) {
            k += part;
            k += '\x1d';
        }
        return k;
    }
    // Copies the entry kept under the key for the layout into out; false
    // when there is none.
    bool find(const std::string& key, const Layout& layout, Entry& out) {
        std::lock_guard<std::mutex> held(lock_);
        auto it = entries_.find(key);
        if (it == entries_.end() || it->second.layout != layout.text) return false;
        out.key = it->second.key;
        out.cond = it->second.cond;
        out.cond_by_bytes = it->second.cond_by_bytes;
        out.byte_cond = it->second.byte_cond;
        return true;
    }
    void keep(std::string key, Entry e) {
        std::lock_guard<std::mutex> held(lock_);
        if (entries_.size() >= kMost) entries_.clear();
        entries_.insert_or_assign(std::move(key), std::move(e));
    }

private:
    static constexpr size_t kMost = 512;
    std::mutex lock_;
    std::unordered_map<std::string, Entry> entries_;
};

std::string encode_value(const Order& o, const rt::Value& v, const std::string& file) {
    switch (o.type) {
        case CdxKeyType::Character:
            if (v.is_string()) return cdx_char_key(v.string_value(), o.key_len);
            if (v.is_logical()) return cdx_char_key(v.logical_value() ? "T" : "F", o.key_len);
            break;
        case CdxKeyType::Numeric:
            if (v.is_number()) {
                double d = v.number_value();
                return cdx_num_key(d == 0.0 ? 0.0 : d);
            }
            break;
        case CdxKeyType::Date:
            if (v.is_date()) return cdx_date_key(v.date_value());
            break;
    }
    throw order_error(rt::EG_DATATYPE, "INDEX", "Key of tag " + o.name + " gives a value of another type", file);
}

CdxKeyType key_type_of(const rt::Value& v) {
    if (v.is_number()) return CdxKeyType::Numeric;
    if (v.is_date()) return CdxKeyType::Date;
    return CdxKeyType::Character;
}

}  // namespace

struct OrderOps {
    // The key block must exist before keys are computed.
    static void need_key(WorkArea& a, const Order& o) {
        if (!o.key.is_block())
            throw order_error(rt::EG_SYNTAX, "INDEX",
                              "Key of tag " + o.name + " cannot be computed: " + o.compile_fault, a.path());
    }
    static bool passes(WorkArea& a, const Order& o, const char* image) {
        if (!o.cond.is_block()) return true;
        if (o.cond_by_bytes) return passes_bytes(*a.table_, o, image, rt::settings().exact);
        rt::Value v = eval_on(a, o.cond, image, a.eval_buf_);
        return !v.is_logical() || v.logical_value();
    }
    // Whether a record passes an order's condition read from its bytes;
    // `exact`: the runtime's exact switch, as its operators read it.
    static bool passes_bytes(const Table& t, const Order& o, const char* rec, bool exact) noexcept {
        for (const std::vector<CondTest>& group : o.byte_cond) {
            bool all = true;
            for (const CondTest& c : group)
                if (!holds(t, c, rec, exact)) {
                    all = false;
                    break;
                }
            if (all) return true;
        }
        return false;
    }
    static bool holds(const Table& t, const CondTest& c, const char* rec, bool exact) noexcept {
        int cmp = 0;
        switch (c.kind) {
            case CondTest::Kind::Deleted:
                return (rec[0] == Table::kDeleted) != c.negate;
            case CondTest::Kind::Logical: {
                const char v = t.raw(rec, c.pos - 1)[0];
                return (v == 'T' || v == 't' || v == 'Y' || v == 'y') != c.negate;
            }
            case CondTest::Kind::Number: {
                const double x = Table::number_of(t.raw(rec, c.pos - 1));
                if (c.op == '=' || c.op == 'E') return x == c.number;
                if (c.op == '#') return x != c.number;
                cmp = x < c.number ? -1 : x > c.number ? 1 : 0;
                break;
            }
            case CondTest::Kind::Text: {
                const std::string_view x = t.raw(rec, c.pos - 1), y = c.text;
                if (c.op == 'E') return x == y;
                if (c.op == '=' || c.op == '#') {
                    const bool eq = exact ? rt::rtrim_view(x) == rt::rtrim_view(y) : rt::compare_text(x, y, false) == 0;
                    return eq == (c.op == '=');
                }
                cmp = exact ? rt::compare_text(rt::rtrim_view(x), rt::rtrim_view(y), true)
                            : rt::compare_text(x, y, false);
                break;
            }
        }
        switch (c.op) {
            case '<':
                return cmp < 0;
            case 'L':
                return cmp <= 0;
            case '>':
                return cmp > 0;
            default:
                return cmp >= 0;
        }
    }
    // The key of a joined-fields order, written to out (kJoinedRoom bytes);
    // gives its length.
    static constexpr size_t kJoinedRoom = kCdxMaxKeyLen + rt::kDtosMax;
    static size_t joined_key(const Table& t, const Order& o, const char* image, char* out) {
        size_t n = 0;
        for (const KeyPart& p : o.joined) {
            std::string_view raw = t.raw(image, p.pos - 1);
            if (p.date) {
                n += rt::dtos(rt::stod(raw), out + n);
            } else if (p.pad) {
                // As PADL and PADR lay it out: cut to the width, or blanks
                // added on one side.
                const std::string_view text = rt::trim_view(raw);
                const size_t copy = std::min(text.size(), p.width), fill = p.width - copy;
                char* at = out + n;
                if (p.pad == 'L') {
                    std::memset(at, ' ', fill);
                    at += fill;
                }
                std::memcpy(at, text.data(), copy);
                if (p.pad == 'R') std::memset(at + copy, ' ', fill);
                n += p.width;
            } else if (p.upper) {
                // As UPPER makes it: the letters a to z in capitals.
                char* at = out + n;
                for (size_t i = 0; i < raw.size(); ++i) {
                    const char c = raw[i];
                    at[i] = c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
                }
                n += raw.size();
            } else {
                std::memcpy(out + n, raw.data(), raw.size());
                n += raw.size();
            }
        }
        return n;
    }
    static std::string key(WorkArea& a, const Order& o, const char* image) {
        if (!o.joined.empty()) {
            char buf[kJoinedRoom];
            return std::string(buf, joined_key(*a.table_, o, image, buf));
        }
        if (o.field) {
            // A key that is one field: the record's bytes (text) or value.
            const Table& t = *a.table_;
            const Field& f = t.fields()[o.field - 1];
            if (o.type == CdxKeyType::Character && f.type == 'C') return cdx_char_key(t.raw(image, o.field - 1), o.key_len);
            return encode_value(o, t.get(image, o.field - 1), a.path());
        }
        need_key(a, o);
        return encode_value(o, eval_on(a, o.key, image, a.eval_buf_), a.path());
    }
    // Whether an order's key is the record's bytes alone (a text field,
    // text and date fields joined, a numeric field), taken without the
    // evaluator.
    static bool keyed_by_bytes(const Table& t, const Order& o) {
        if (o.type == CdxKeyType::Character)
            return !o.joined.empty() || (o.field && t.fields()[o.field - 1].type == 'C');
        if (o.type != CdxKeyType::Numeric || !o.field) return false;
        const char ft = t.fields()[o.field - 1].type;
        return ft == 'N' || ft == 'F';
    }
    // The key of such an order (a text key not yet padded or cut: the
    // collection does that); buf holds kJoinedRoom bytes.
    static std::string_view bytes_key(const Table& t, const Order& o, const char* image, char* buf) noexcept {
        if (o.type == CdxKeyType::Numeric) {
            const double d = Table::number_of(t.raw(image, o.field - 1));
            cdx_num_key_to(d == 0.0 ? 0.0 : d, buf);
            return std::string_view(buf, 8);
        }
        if (!o.joined.empty()) return std::string_view(buf, joined_key(t, o, image, buf));
        return t.raw(image, o.field - 1);
    }
    // The key straight into a bulk build's collection.
    static void add_key(WorkArea& a, const Order& o, const char* image, CdxKeys& keys, uint32_t recno) {
        const Table& t = *a.table_;
        if (keyed_by_bytes(t, o)) {
            char buf[kJoinedRoom];
            keys.add(bytes_key(t, o, image, buf), recno);
            return;
        }
        if (o.type == CdxKeyType::Character && !o.field) {
            need_key(a, o);
            rt::Value v = eval_on(a, o.key, image, a.eval_buf_);
            if (v.is_string()) keys.add(v.string_value(), recno);
            else keys.add(encode_value(o, v, a.path()), recno);
            return;
        }
        keys.add(key(a, o, image), recno);
    }
    // The field a key text names alone ("CODE", "code  "), 0 otherwise.
    static size_t single_field(WorkArea& a, std::string_view text) {
        std::string_view t = rt::trim_view(text);
        if (t.empty() || t.size() > 10) return 0;
        for (char c : t)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return 0;
        size_t pos = a.table_->field_pos(t);
        if (!pos) return 0;
        char type = a.table_->fields()[pos - 1].type;
        return type == 'C' || type == 'N' || type == 'F' || type == 'D' ? pos : 0;
    }

    // The text inside NAME( ... ) when the piece is that call (the name in
    // any case, blanks around the parentheses); empty otherwise.
    static std::string_view call_of(std::string_view piece, std::string_view name) {
        if (piece.size() <= name.size()) return {};
        for (size_t i = 0; i < name.size(); ++i)
            if (piece[i] != name[i] && piece[i] != name[i] + ('a' - 'A')) return {};
        std::string_view inner = rt::trim_view(piece.substr(name.size()));
        if (inner.size() < 2 || inner.front() != '(' || inner.back() != ')') return {};
        return rt::trim_view(inner.substr(1, inner.size() - 2));
    }
    // A key text that joins character fields, UPPER() of character fields,
    // DTOS() of date fields and PADL(ALLTRIM(f),n) or PADR(ALLTRIM(f),n) of
    // character fields with a plain width ("DTOS(DT)+CODE", "code+dtos( dt )",
    // "UPPER(NAME)", "CODE+PADL(ALLTRIM(NO),10)"), each field named alone:
    // its parts when
    // their widths make the key's length, none otherwise (the key is then
    // computed by its compiled text).
    static std::vector<KeyPart> joined_fields(WorkArea& a, std::string_view text, CdxKeyType type, size_t key_len) {
        if (type != CdxKeyType::Character) return {};
        std::vector<KeyPart> parts;
        size_t width = 0;
        for (size_t from = 0;;) {
            const size_t plus = text.find('+', from);
            std::string_view piece =
                rt::trim_view(text.substr(from, plus == std::string_view::npos ? std::string_view::npos : plus - from));
            KeyPart part;
            if (std::string_view inner = call_of(piece, "DTOS"); !inner.empty()) {
                piece = inner;
                part.date = true;
            } else if (std::string_view text = call_of(piece, "UPPER"); !text.empty()) {
                piece = text;
                part.upper = true;
            } else if (piece.size() > 4 && piece[0] != '(') {
                const std::string_view left = call_of(piece, "PADL"),
                                       right = left.empty() ? call_of(piece, "PADR") : left;
                const std::string_view args = left.empty() ? right : left;
                if (!args.empty()) {
                    const size_t comma = args.rfind(',');
                    if (comma == std::string_view::npos) return {};
                    const std::string_view n = rt::trim_view(args.substr(comma + 1));
                    if (n.empty() || n.size() > 3) return {};
                    for (char c : n)
                        if (c < '0' || c > '9') return {};
                    part.width = static_cast<size_t>(std::stoul(std::string(n)));
                    if (part.width == 0 || part.width > kCdxMaxKeyLen) return {};
                    piece = call_of(rt::trim_view(args.substr(0, comma)), "ALLTRIM");
                    if (piece.empty()) return {};
                    part.pad = left.empty() ? 'R' : 'L';
                }
            }
            if (piece.empty() || (piece[0] >= '0' && piece[0] <= '9')) return {};
            part.pos = single_field(a, piece);
            if (!part.pos) return {};
            const Field& f = a.table_->fields()[part.pos - 1];
            if (f.type != (part.date ? 'D' : 'C')) return {};
            width += part.date ? 8 : part.pad ? part.width : f.len;
            parts.push_back(part);
            if (plus == std::string_view::npos) break;
            from = plus + 1;
        }
        if (width != key_len || (parts.size() < 2 && !parts[0].date && !parts[0].upper && !parts[0].pad)) return {};
        return parts;
    }

    // The field a name denotes alone (any type), 0 otherwise.
    static size_t named_field(WorkArea& a, std::string_view text) {
        const std::string_view t = rt::trim_view(text);
        if (t.empty() || t.size() > 10 || (t[0] >= '0' && t[0] <= '9')) return 0;
        for (char c : t)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return 0;
        return a.table_->field_pos(t);
    }
    static bool starts_with_word(std::string_view s, std::string_view word) {
        if (s.size() < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = s[i] >= 'a' && s[i] <= 'z' ? char(s[i] - ('a' - 'A')) : s[i];
            if (c != word[i]) return false;
        }
        return true;
    }
    // The pieces of a text between the operator words given (".OR.",
    // ".AND."), outside quotes; none when a bracket or a quote is left open.
    static std::vector<std::string_view> split_at(std::string_view text, std::string_view word) {
        std::vector<std::string_view> out;
        char quote = 0;
        size_t from = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '.' && starts_with_word(text.substr(i), word)) {
                out.push_back(text.substr(from, i - from));
                from = i + word.size();
                i = from - 1;
            }
        }
        if (quote) return {};
        out.push_back(text.substr(from));
        return out;
    }
    // A constant written as a number ("500", "-2.5") or a quoted text.
    static bool plain_constant(std::string_view t) {
        if (t.size() >= 2 && (t[0] == '"' || t[0] == '\'') && t.back() == t[0])
            return t.substr(1, t.size() - 2).find(t[0]) == std::string_view::npos;
        size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0, digits = 0, dots = 0;
        for (; i < t.size(); ++i) {
            if (t[i] >= '0' && t[i] <= '9')
                ++digits;
            else if (t[i] == '.' && dots++ == 0)
                continue;
            else
                return false;
        }
        return digits > 0;
    }
    // One test of a condition: [!|.NOT.] DELETED(), [!|.NOT.] a logical
    // field, or a numeric or character field compared with a constant of its
    // kind; false when the piece is none of these.
    static bool cond_test(WorkArea& a, std::string_view piece, const rt::CompileOptions& opt, CondTest& c) {
        std::string_view t = rt::trim_view(piece);
        if (t.empty()) return false;
        if (t[0] == '!' && (t.size() < 2 || t[1] != '=')) {
            c.negate = true;
            t = rt::trim_view(t.substr(1));
        } else if (starts_with_word(t, ".NOT.")) {
            c.negate = true;
            t = rt::trim_view(t.substr(5));
        }
        if (starts_with_word(t, "DELETED")) {
            const std::string_view rest = rt::trim_view(t.substr(7));
            if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')' &&
                rt::trim_view(rest.substr(1, rest.size() - 2)).empty()) {
                c.kind = CondTest::Kind::Deleted;
                return true;
            }
            // A field of that name is read below.
        }
        const Table& tb = *a.table_;
        if (const size_t pos = named_field(a, t)) {
            if (tb.fields()[pos - 1].type != 'L') return false;
            c.kind = CondTest::Kind::Logical;
            c.pos = pos;
            return true;
        }
        if (c.negate) return false;
        // FIELD op constant.
        static constexpr struct {
            std::string_view text;
            char op;
        } kOps[] = {{"==", 'E'}, {"!=", '#'}, {"<>", '#'}, {"<=", 'L'}, {">=", 'G'},
                    {"=", '='},  {"#", '#'},  {"<", '<'},  {">", '>'}};
        size_t at = std::string_view::npos, len = 0;
        for (size_t i = 0; i < t.size() && at == std::string_view::npos; ++i) {
            if (t[i] == '"' || t[i] == '\'') break;
            for (const auto& o : kOps)
                if (t.substr(i, o.text.size()) == o.text) {
                    at = i;
                    len = o.text.size();
                    c.op = o.op;
                    break;
                }
        }
        if (at == std::string_view::npos) return false;
        const size_t pos = named_field(a, t.substr(0, at));
        const std::string_view right = rt::trim_view(t.substr(at + len));
        if (!pos || right.empty() || !plain_constant(right)) return false;
        rt::Ref<rt::Block> b = rt::try_compile(right, opt, nullptr);
        if (!b) return false;
        rt::Value v;
        try {
            v = b->eval({});
        } catch (const rt::Error&) {
            return false;
        }
        const char ft = tb.fields()[pos - 1].type;
        c.pos = pos;
        if ((ft == 'N' || ft == 'F') && v.is_number()) {
            c.kind = CondTest::Kind::Number;
            c.number = v.number_value();
            return true;
        }
        if (ft == 'C' && v.is_string()) {
            c.kind = CondTest::Kind::Text;
            c.text = std::string(v.string_value());
            return true;
        }
        return false;
    }
    // A FOR text made of such tests joined by .AND. and .OR. (no brackets),
    // as tests of the record's bytes; false when it is not of that form.
    static bool byte_condition(WorkArea& a, std::string_view text, const rt::CompileOptions& opt, ByteCondition& out) {
        out.clear();
        for (std::string_view alternative : split_at(text, ".OR.")) {
            std::vector<CondTest> group;
            for (std::string_view piece : split_at(alternative, ".AND.")) {
                CondTest c;
                if (!cond_test(a, piece, opt, c)) return false;
                group.push_back(std::move(c));
            }
            if (group.empty()) return false;
            out.push_back(std::move(group));
        }
        return !out.empty();
    }

    // Compiles a tag's key and condition for the area and learns the key type
    // from the blank record.
    // The area's table layout (CompiledTexts): each field's name, type,
    // width and decimals, then the aliases.
    static CompiledTexts::Layout layout_of(const WorkArea& a) {
        const Table& t = *a.table_;
        CompiledTexts::Layout out;
        std::string& s = out.text;
        s.reserve(t.fields().size() * 18);
        auto number = [&s](uint32_t n) { s.append(reinterpret_cast<const char*>(&n), sizeof n); };
        for (const Field& f : t.fields()) {
            s += f.name;
            s += '\0';
            s += f.type;
            number(f.len);
            s += char(f.dec);
        }
        for (const auto& [alias, pos] : a.field_aliases_) {
            number(uint32_t(pos));
            s += alias.name();
            s += '\0';
        }
        out.hash = std::hash<std::string>()(s);
        return out;
    }
    // With `layout` (layout_of the area), texts compiled for an earlier
    // open of the same layout serve again; `blank`, when given, is the
    // table's blank record.
    static void prepare(WorkArea& a, Order& o, const rt::Value& key_block, const rt::Value& cond_block,
                        const CompiledTexts::Layout* layout = nullptr, const char* blank = nullptr) {
        o.key = key_block;
        o.cond = cond_block;
        o.key_len = o.tag->key_len();
        o.name = o.tag->name();
        o.field = key_block.is_block() ? 0 : single_field(a, o.tag->key_expr());
        // What the key or its condition asks that no key may do (write,
        // lock, move, assign, open, or more memory or time than a key
        // takes) makes the whole index one this program does not use.
        auto refusal = [&o](const rt::Error& e) {
            if (o.refused.empty() && (rt::is_stored_refusal(e) || e.gencode == rt::EG_MEM || e.gencode == rt::EG_LIMIT))
                o.refused = e.text();
        };
        o.cond_by_bytes = false;
        o.byte_cond.clear();
        // Texts of the file compiled for an earlier open of the layout serve
        // again; texts compiled now for one serve the next.
        std::string known_as;
        bool keep = false;
        bool shared_fields = false;
        if (layout && !key_block.is_block() && !cond_block.is_block()) {
            known_as = CompiledTexts::key_of(o.name, file_name_of(o), *o.tag, *layout);
            CompiledTexts::Entry e;
            if (CompiledTexts::here().find(known_as, *layout, e)) {
                o.key = std::move(e.key);
                o.cond = std::move(e.cond);
                o.cond_by_bytes = e.cond_by_bytes;
                o.byte_cond = std::move(e.byte_cond);
            } else {
                shared_fields = keep = true;
            }
        }
        const bool compiles = !o.key.is_block() || (!o.cond.is_block() && !rt::trim_view(o.tag->for_expr()).empty());
        rt::CompileOptions options;
        if (compiles) {
            options = compile_options(a, o);
            if (shared_fields) options.fields = &AreaFields::instance();
        }
        const AreaFields::Compiling bind(a);
        if (!o.key.is_block()) {
            rt::Error err;
            rt::Ref<rt::Block> b = rt::try_compile(o.tag->key_expr(), options, &err);
            if (b) {
                o.key = rt::Value(b);
            } else {
                keep = false;
                o.compile_fault = err.text();
                refusal(err);
            }
        }
        if (!o.cond.is_block() && !rt::trim_view(o.tag->for_expr()).empty()) {
            rt::Error err;
            rt::Ref<rt::Block> b = rt::try_compile(o.tag->for_expr(), options, &err);
            if (b) {
                o.cond = rt::Value(b);
                o.cond_by_bytes = byte_condition(a, o.tag->for_expr(), options, o.byte_cond);
            } else {
                keep = false;
                if (o.compile_fault.empty()) o.compile_fault = err.text();
                refusal(err);
            }
        }
        if (keep)
            CompiledTexts::here().keep(std::move(known_as), {layout->text, o.key, o.cond, o.cond_by_bytes, o.byte_cond});
        if (o.key.is_block()) {
            std::vector<char> own;
            if (!blank) {
                own.resize(a.table_->record_length());
                a.table_->blank_record(own.data());
                blank = own.data();
            }
            try {
                rt::Value sample = eval_on(a, o.key, blank, a.eval_buf_);
                o.type = key_type_of(sample);
                o.text = sample.is_string();
            } catch (const rt::Error& e) {
                o.compile_fault = e.text();
                o.key = rt::Value();
                refusal(e);
            }
        }
        o.tag->set_type(o.type);
        o.joined = key_block.is_block() || !o.key.is_block() ? std::vector<KeyPart>{}
                                                               : joined_fields(a, o.tag->key_expr(), o.type, o.key_len);
    }
    // A tag's key and FOR condition are texts read from the index file:
    // they compile as keys of the restricted set of stored texts (fields
    // and functions that compute, nothing else).
    static rt::CompileOptions compile_options(WorkArea& a, const Order& o) {
        rt::CompileOptions opt;
        opt.fields = &a;
        opt.stored = rt::stored_origin(origin_of(o), rt::StoredUse::Key);
        return opt;
    }
    // What the texts of the order are called where they are refused.
    static std::string origin_of(const Order& o) { return "index " + o.name + " of " + std::string(file_name_of(o)); }
    static std::string_view file_name_of(const Order& o) {
        if (!o.bag) return {};
        std::string_view path = o.bag->path;
        const size_t slash = path.find_last_of("/\\");
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    // Runs a move or seek in the controlling order (see the definition).
    template <class F>
    static auto read(WorkArea& a, OrderSet& set, F body) -> decltype(body());
    // Compares an order with its table (ordercheck.h).
    static std::string check(WorkArea& a, size_t n);
};

// ---- Attaching files ------------------------------------------------------------------

namespace {

std::unique_ptr<CdxFile> open_cdx(const std::string& path, bool want_write, CdxShare share) {
    const int tries = rt::settings().lock_tries;
    if (want_write) {
        try {
            return CdxFile::open(path, true, share, tries);
        } catch (const rt::Error& e) {
            if (e.gencode != rt::EG_OPEN || e.oscode == 32) throw;
        }
    }
    return CdxFile::open(path, false, share, tries);
}

CdxShare share_of(const Table& t) { return t.shared() ? CdxShare::Shared : CdxShare::Exclusive; }

}  // namespace

void OrderSet::resync(WorkArea& a) {
    // The tag lists of the files, in attach order; blocks of tags that are
    // still there are kept.
    std::vector<Order> next;
    std::optional<CompiledTexts::Layout> layout;
    std::vector<char> blank;
    for (auto& bag : impl->bags) {
        for (size_t i = 0; i < bag->file->tag_count(); ++i) {
            CdxTag* t = bag->file->tag(i);
            auto old = std::find_if(impl->orders.begin(), impl->orders.end(), [&](const Order& o) { return o.tag && o.tag == t; });
            if (old != impl->orders.end()) {
                next.push_back(std::move(*old));
                continue;
            }
            Order o;
            o.bag = bag.get();
            o.tag = t;
            o.name = t->name();
            if (!layout) {
                layout = OrderOps::layout_of(a);
                blank.resize(a.table().record_length());
                a.table().blank_record(blank.data());
            }
            OrderOps::prepare(a, o, rt::Value(), rt::Value(), &*layout, blank.data());
            next.push_back(std::move(o));
        }
    }
    const Order* cur = a.order_ && a.order_ <= impl->orders.size() ? &impl->orders[a.order_ - 1] : nullptr;
    CdxTag* current = cur ? cur->tag : nullptr;
    std::string current_name = cur ? cur->name : std::string();
    Bag* current_bag = cur ? cur->bag : nullptr;
    rt::Value top = cur ? cur->top : rt::Value(), bottom = cur ? cur->bottom : rt::Value();
    impl->orders = std::move(next);
    a.order_ = 0;
    for (size_t i = 0; i < impl->orders.size(); ++i)
        if (current && impl->orders[i].tag == current) a.order_ = i + 1;
    // A file rebuilt by another handle (or opened again for a rebuild) has
    // new tag objects: the controlling order is found again by its name and
    // keeps its scopes.
    if (!a.order_ && cur)
        for (size_t i = 0; i < impl->orders.size(); ++i)
            if (impl->orders[i].bag == current_bag && impl->orders[i].tag->name() == current_name) {
                a.order_ = i + 1;
                impl->orders[i].top = top;
                impl->orders[i].bottom = bottom;
                break;
            }
    if (impl->cursor_tag && (!a.order_ || impl->orders[a.order_ - 1].tag != impl->cursor_tag)) {
        impl->cursor.reset();
        impl->cursor_tag = nullptr;
    }
    impl->key_cursor.reset();
    impl->cursor_stale = true;
}

void OrderSet::refresh(WorkArea& a) {
    bool changed = false;
    for (auto& bag : impl->bags)
        if (bag->file->refresh()) changed = true;
    if (changed) resync(a);
}

void OrderSet::attach(WorkArea& a, const std::string& name) {
    const std::string path = table_path(name, ".CDX");
    attach_resolved(a, path, same_path(path, companion_path(a.path_, ".CDX")));
}

void OrderSet::attach_resolved(WorkArea& a, const std::string& path, bool production) {
    // A file attached already stays as it is.
    for (auto& b : impl->bags)
        if (same_path(b->path, path)) return;
    auto bag = std::make_unique<Bag>();
    bag->path = path;
    // Writable when the file allows it, whatever the table handle may do:
    // recovering from a writer that died needs it. A shared opener reads
    // the tag list under the index lock, so a change under way elsewhere is
    // waited out.
    const CdxShare share = share_of(*a.table_);
    try {
        bag->file = open_cdx(path, true, share);
    } catch (const rt::Error& e) {
        // An index whose update was cut short by a writer that died is
        // opened for its rebuild, which the recovery of the table does next.
        if (e.gencode != rt::EG_CORRUPTION || !CdxFile::interrupted(path)) throw;
        bag->file = CdxFile::open_interrupted(path, share);
        impl->needs_rebuild = true;
    }
    bag->production = production;
    hold_writes(*bag);
    Bag* attached = bag.get();
    impl->bags.push_back(std::move(bag));
    resync(a);
    // An index whose key or condition does more than compute is not used.
    for (const Order& o : impl->orders) {
        if (o.bag != attached || o.refused.empty()) continue;
        const std::string refusal = o.refused;
        impl->bags.pop_back();
        resync(a);
        const size_t slash = path.find_last_of("/\\");
        rt::Error e = order_error(rt::EG_CORRUPTION, "ORDLISTADD",
                                  "the index " + (slash == std::string::npos ? path : path.substr(slash + 1)) +
                                      " holds a key this program will not compute: " + refusal,
                                  path);
        e.subcode = kRefusedIndexSubcode;
        throw e;
    }
}

void OrderSet::attach_production(WorkArea& a) {
    if (!auto_open()) return;
    const std::string path = companion_path(a.path_, ".CDX");
    if (!is_file_at(path)) return;
    try {
        attach_resolved(a, path, true);
    } catch (rt::Error& e) {
        // A damaged production index is reported; when the handler lets it
        // pass, the table opens in natural order until the index is rebuilt.
        if (e.gencode != rt::EG_CORRUPTION && e.gencode != rt::EG_READ) throw;
        e.candefault = true;
        rt::handle_error(e);
    }
    if (!impl->orders.empty()) a.order_ = 1;
}

void OrderSet::detach_all() {
    impl->holding = false;
    impl->held.clear();
    impl->cursor.reset();
    impl->cursor_tag = nullptr;
    impl->key_cursor.reset();
    impl->orders.clear();
    impl->bags.clear();
}

void OrderSet::commit(WorkArea&) {
    // A flush that fails leaves its file marked "update in progress": the
    // next opener rebuilds it.
    for (auto& bag : impl->bags) bag->file->flush();
}

void OrderSet::close(WorkArea& a) {
    try {
        commit(a);
    } catch (...) {
        detach_all();
        throw;
    }
    detach_all();
}

void OrderSet::end_write(WorkArea& a, bool clean) {
    Table& t = *a.table_;
    if (t.update_depth() != 1) {
        if (!clean) impl->section_unclean = true;
        t.end_update();
        return;
    }
    // Keys held for a run of appends that was not ended belong to records
    // the indexes lack.
    clean = clean && !impl->section_unclean && !impl->keys_held();
    impl->section_unclean = false;
    impl->holding = false;
    impl->held.clear();
    try {
        if (!clean) {
            // The records may be ahead of the indexes: the files keep their
            // marks (every flush keeps them), and the next update section
            // rebuilds them. A shared handle drops what it held back.
            impl->needs_rebuild = true;
            if (t.shared())
                for (auto& bag : impl->bags) bag->file->discard();
        } else {
            for (auto& bag : impl->bags) bag->file->end_changes();
            if (t.shared())
                for (auto& bag : impl->bags) bag->file->flush();
        }
    } catch (...) {
        for (auto& bag : impl->bags) bag->file->discard();
        impl->needs_rebuild = true;
        t.end_update();
        impl->unlock();
        throw;
    }
    try {
        t.end_update();
    } catch (...) {
        impl->unlock();
        throw;
    }
    impl->unlock();
}

// ---- Sections under the index locks ----------------------------------------------------

namespace {

// Reading the index files of a shared table: their index locks shared and
// the files refreshed; a writer that died in the middle is recovered first.
struct ReadSection {
    WorkArea& a;
    OrderSet& set;
    bool held = false;
    ReadSection(WorkArea& area, OrderSet& s);
    ~ReadSection() {
        if (held && --set.impl->read_depth == 0) set.impl->unlock();
    }
    ReadSection(const ReadSection&) = delete;
    ReadSection& operator=(const ReadSection&) = delete;
};

// Reads of a handle's index files from their caches alone. A page missing
// from a cache takes the index locks of every file, as a read section
// would; when the files are still as the caches show them, the read goes
// on from the files under the locks (what it read so far is what it would
// have read under them), and they are held to its end. A file changed
// meanwhile stops the read (CdxCacheMiss) to start again under the locks.
struct CacheOnly final : CdxMissAnswer {
    OrderSet::Impl& im;
    bool locked = false;  // a page was missing: the rest was read under the locks
    explicit CacheOnly(OrderSet::Impl& i) : im(i) {
        for (auto& bag : im.bags) bag->file->set_cache_only(true, this);
    }
    ~CacheOnly() {
        all_off();
        if (locked && --im.read_depth == 0) im.unlock();
    }
    CacheOnly(const CacheOnly&) = delete;
    CacheOnly& operator=(const CacheOnly&) = delete;
    void all_off() {
        for (auto& bag : im.bags) bag->file->set_cache_only(false);
    }
    bool go_to_file() override {
        const bool held = im.read_depth > 0;
        if (!held) {
            try {
                im.lock(false);
            } catch (const rt::Error&) {
                return false;  // the read starts again under the locks, which report it
            }
        }
        bool same = true;
        for (auto& bag : im.bags) same = same && bag->file->unchanged();
        if (!same) {
            if (!held) im.unlock();
            return false;
        }
        ++im.read_depth;
        locked = true;
        all_off();
        return true;
    }
};

uint64_t pages_read(const OrderSet::Impl& im) {
    uint64_t n = 0;
    for (auto& bag : im.bags) n += bag->file->pages_read();
    return n;
}

}  // namespace

// A shared table's index files are read under their index locks, after
// checking that no writer died in the middle and refreshing the caches.
// When the files lie on a local disk and their headers show that nothing
// changed since this handle last looked, a read served by the caches alone
// needs neither: it is what a read under the lock would give at this
// moment (a change under way elsewhere is not complete yet, and pages it
// writes are never read). Should a page be missing from a cache, the read
// takes the locks there and goes on from the files when their headers
// still show no change (CacheOnly). Only a change made elsewhere while the
// read ran stops it; it then starts again from the area's position under
// the lock, and a second such stop in a row sends the reads to the lock
// until one of them needs no page from the files.
template <class F>
auto OrderOps::read(WorkArea& a, OrderSet& set, F body) -> decltype(body()) {
    OrderSet::Impl& im = *set.impl;
    Table& t = a.table();
    // Keys held for a run of appends go in before a read of the orders
    // (the section's writes are under way: the files may be written).
    if (im.holding && im.keys_held()) set.put_held_keys(a);
    // A handle of its own takes no index lock and keeps no count of misses.
    if (!t.shared()) return body();
    if (!t.in_update() && im.lock_free_ok && !im.bags.empty()) {
        bool usable = true;
        for (auto& bag : im.bags) usable = usable && bag->local && bag->file->unchanged();
        if (usable) {
            const uint32_t recno = a.recno_;
            const bool eof = a.eof_, bof = a.bof_, unnumbered = a.phantom_unnumbered_;
            // The cursor goes back to its place too: sought again from the
            // record's fields, it would land elsewhere when the order does
            // not describe the record (changed by a program that did not
            // keep the index), and a walk would pass rows twice.
            // The walk's count as well: the moves made again are not new.
            std::unique_ptr<CdxCursor> cursor = std::move(im.cursor_before);
            const bool had_cursor = im.cursor != nullptr;
            const CdxTag* cursor_tag = im.cursor_tag;
            const bool cursor_stale = im.cursor_stale;
            const OrderSet::Impl::Walk walk = im.walk;
            if (had_cursor) {
                if (cursor)
                    *cursor = *im.cursor;
                else
                    cursor = std::make_unique<CdxCursor>(*im.cursor);
            }
            {
                CacheOnly only(im);
                try {
                    auto result = body();
                    im.lock_free_misses = 0;
                    im.cursor_before = std::move(cursor);
                    return result;
                } catch (const CdxCacheMiss&) {
                }
            }
            // Back to where the area stood. A buffer still on that record
            // holds it (as it was, or read again meanwhile): no read needed.
            if (a.recno_ != recno || a.eof_ != eof || a.phantom_unnumbered_ != unnumbered) {
                if (eof) {
                    // The end of file it stood at, numbered or not yet.
                    a.load_phantom();
                    a.recno_ = recno;
                    a.phantom_unnumbered_ = unnumbered;
                } else {
                    a.load(recno);
                }
            }
            a.bof_ = bof;
            im.walk = walk;
            if (had_cursor && im.cursor && im.cursor_tag == cursor_tag) {
                *im.cursor = *cursor;
                im.cursor_stale = cursor_stale;
            } else {
                im.cursor_stale = true;
            }
            im.cursor_before = std::move(cursor);
            ++im.lock_free_misses;
        }
    }
    const uint64_t before = pages_read(im);
    ReadSection rs(a, set);
    auto result = body();
    if (pages_read(im) == before) im.lock_free_misses = 0;
    im.lock_free_ok = im.lock_free_misses < 2;
    return result;
}

// ---- Moving in the controlling order ------------------------------------------------

struct Nav {
    WorkArea& a;
    OrderSet& set;
    Order& o;
    CdxCursor& c;

    bool descending() const { return o.tag->descending(); }
    std::string bound(const rt::Value& v) const {
        if (v.is_nil()) return {};
        if (o.type == CdxKeyType::Character && v.is_string()) {
            std::string_view s = v.string_value();
            return std::string(s.substr(0, std::min<size_t>(s.size(), o.key_len)));
        }
        try {
            return encode_value(o, v, a.path());
        } catch (const rt::Error&) {
            return {};
        }
    }
    // Walking-order comparison of the key's prefix with a bound.
    int wcmp(std::string_view key, const std::string& b) const {
        int c = prefix_cmp(key.substr(0, std::min(key.size(), b.size())), b);
        return descending() ? -c : c;
    }
    bool before_top(std::string_view key) const {
        if (o.top.is_nil()) return false;
        std::string t = bound(o.top);
        return !t.empty() && wcmp(key, t) < 0;
    }
    bool after_bottom(std::string_view key) const {
        if (o.bottom.is_nil()) return false;
        std::string b = bound(o.bottom);
        return !b.empty() && wcmp(key, b) > 0;
    }
    bool visible_here() {
        const uint32_t r = c.recno();
        // A key of a record the table does not have: the table was cut or
        // put back from a copy behind the index's back.
        if (r == 0 || (r > a.table().count() && r > a.table().refresh_count()))
            cdx_corrupt(o.bag->path,
                        "a key names record " + std::to_string(r) + ", the table has " +
                            std::to_string(a.table().count()),
                        " in tag " + o.name);
        a.load(r);
        return !a.hidden();
    }
    // The cursor one entry on in the direction given.
    void step(int dir) {
        if (dir > 0)
            c.next();
        else
            c.prev();
        if (c.on_entry()) set.impl->count_step(a, o, dir);
    }
    // From the cursor's entry, the first visible one within the scopes in
    // the direction given; false (cursor off the range) when none.
    bool settle(int dir) {
        while (c.on_entry()) {
            if (dir > 0 ? after_bottom(c.key()) : before_top(c.key())) return false;
            if (!(dir > 0 ? before_top(c.key()) : after_bottom(c.key())) && visible_here()) return true;
            step(dir);
        }
        return false;
    }
    bool to_top() {
        std::string t = bound(o.top);
        if (t.empty()) c.first();
        else c.seek(t, CdxCursor::Seek::Soft);
        return settle(1);
    }
    bool to_bottom() {
        std::string b = bound(o.bottom);
        if (b.empty()) c.last();
        else if (!c.seek(b, CdxCursor::Seek::Last)) c.seek(b, CdxCursor::Seek::SoftLast);
        return settle(-1);
    }
};

namespace {
ReadSection::ReadSection(WorkArea& area, OrderSet& s) : a(area), set(s) {
    Table& t = a.table();
    // Within an update section the files are held exclusively already.
    if (!t.shared() || t.in_update()) return;
    if (set.impl->read_depth > 0) {
        ++set.impl->read_depth;
        held = true;
        return;
    }
    for (int attempt = 0;; ++attempt) {
        set.impl->lock(false);
        set.impl->read_depth = 1;
        held = true;
        try {
            set.refresh(a);
            return;
        } catch (const rt::Error& e) {
            set.impl->read_depth = 0;
            set.impl->unlock();
            held = false;
            // A writer that died in the middle of an update: recovered
            // under the exclusive locks, then read.
            bool cut_short = false;
            for (auto& bag : set.impl->bags) cut_short = cut_short || CdxFile::interrupted(bag->path);
            if (e.gencode != rt::EG_CORRUPTION || !cut_short || attempt > 0) throw;
        }
        set.recover(a);
    }
}
}  // namespace

int OrderSet::mark_key_ranges(WorkArea& a, const std::vector<std::pair<std::string, std::string>>& ranges,
                              std::vector<uint64_t>& marked) {
    // A read that starts again under the lock marks what it marked again.
    return OrderOps::read(a, *this, [&]() -> int {
        if (!a.order_) return 0;
        Order& o = impl->orders.at(a.order_ - 1);
        if (!o.tag || o.type != CdxKeyType::Character || o.tag->descending()) return 0;
        CdxCursor c(*o.tag);
        for (const auto& [from, to] : ranges) {
            const std::string_view f(from.data(), std::min<size_t>(from.size(), o.key_len));
            const std::string_view t(to.data(), std::min<size_t>(to.size(), o.key_len));
            for (c.seek(f, CdxCursor::Seek::Soft); c.on_entry() && prefix_cmp(c.key().substr(0, t.size()), t) < 0;
                 c.next()) {
                const uint32_t r = c.recno();
                if (r == 0 || (r > a.table().count() && r > a.table().refresh_count())) return -1;
                if (marked.size() <= r / 64) marked.resize(r / 64 + 1, 0);
                marked[r / 64] |= uint64_t(1) << (r % 64);
            }
        }
        return 1;
    });
}

int OrderSet::records_of_key(WorkArea& a, size_t n, std::string_view key, size_t most, std::vector<uint32_t>& out) {
    // A read that starts again under the lock gathers them again.
    return OrderOps::read(a, *this, [&]() -> int {
        out.clear();
        if (n == 0 || n > impl->orders.size()) return 0;
        Order& o = impl->orders[n - 1];
        if (!o.tag || !o.tag->alive() || o.type != CdxKeyType::Character || o.tag->descending()) return 0;
        if (key.empty() || key.size() > o.key_len) return 0;
        Impl& im = *impl;
        bool ended = im.key_ended;
        im.key_ended = false;
        if (!im.key_cursor || &im.key_cursor->tag() != o.tag) {
            im.key_cursor = std::make_unique<CdxCursor>(*o.tag);
            ended = false;
        }
        CdxCursor& c = *im.key_cursor;
        // A key above the last one that does not begin with it lies above
        // every entry before where that look ended: when the entry there
        // begins with it, a seek would find that same entry.
        const bool from_last = ended && key > std::string_view(im.key_last) && !key.starts_with(im.key_last) &&
                               c.unmoved() && c.key().substr(0, key.size()) == key;
        if (!from_last) c.seek(key, CdxCursor::Seek::Soft);
        for (; out.size() < most && c.on_entry() && c.key().substr(0, key.size()) == key; c.next()) {
            const uint32_t r = c.recno();
            if (r == 0 || (r > a.table().count() && r > a.table().refresh_count())) return -1;
            out.push_back(r);
        }
        if (out.size() < most) {
            im.key_last.assign(key);
            im.key_ended = true;
        }
        return 1;
    });
}

Nav OrderSet::nav(WorkArea& a) {
    Order& o = impl->orders.at(a.order_ - 1);
    if (!impl->cursor || impl->cursor_tag != o.tag) {
        impl->cursor = std::make_unique<CdxCursor>(*o.tag);
        impl->cursor_tag = o.tag;
        impl->cursor_stale = true;
    }
    return Nav{a, *this, o, *impl->cursor};
}

void OrderSet::place_cursor(WorkArea& a, Nav& n) {
    if (!impl->cursor_stale && n.c.on_entry() && n.c.recno() == a.recno_) return;
    impl->cursor_stale = false;
    if (a.eof_) {
        n.c.last();
        n.c.next();  // past the last: eof
        return;
    }
    OrderOps::need_key(a, n.o);
    a.need_record();
    n.c.seek_record(OrderOps::key(a, n.o, a.rec_.data()), a.recno_);
}

bool OrderSet::go_edge(WorkArea& a, bool top) {
    return OrderOps::read(a, *this, [&]() -> bool {
        if (!a.order_) return false;
        Nav n = nav(a);
        impl->cursor_stale = false;
        impl->restart_walk();
        bool ok = top ? n.to_top() : n.to_bottom();
        if (ok) {
            a.bof_ = false;
        } else {
            a.load_phantom();
            a.bof_ = true;
        }
        return true;
    });
}

void OrderSet::sync_cursor(WorkArea& a) {
    impl->cursor_stale = true;
    // Going to the record the cursor stands on goes on with the same walk.
    if (!impl->cursor || !impl->cursor->on_entry() || impl->cursor->recno() != a.recno_) impl->restart_walk();
}

bool OrderSet::skip(WorkArea& a, int64_t count) {
    return OrderOps::read(a, *this, [&]() -> bool {
        if (!a.order_) return false;
        Nav n = nav(a);
        if (count > 0) {
            a.bof_ = false;
            if (a.eof_) return true;
            place_cursor(a, n);
            for (int64_t i = 0; i < count; ++i) {
                // A cursor that does not stand on the record (a record outside
                // the order) already stands on the one after it.
                bool on_self = n.c.on_entry() && n.c.recno() == a.recno_;
                if (on_self) n.step(1);
                if (!n.settle(1)) {
                    a.load_phantom();
                    impl->cursor_stale = true;
                    return true;
                }
            }
            return true;
        }
        for (int64_t i = 0; i < -count; ++i) {
            bool ok;
            if (a.eof_) {
                ok = n.to_bottom();
            } else {
                place_cursor(a, n);
                n.step(-1);
                ok = n.settle(-1);
            }
            if (ok) {
                a.bof_ = false;
                continue;
            }
            // Before the first: BOF, standing on the first record of the range.
            if (n.to_top()) {
                a.bof_ = true;
            } else {
                a.load_phantom();
                a.bof_ = true;
                impl->cursor_stale = true;
            }
            return true;
        }
        return true;
    });
}

int OrderSet::seek(WorkArea& a, const rt::Value& key, bool soft, bool last) {
    return OrderOps::read(a, *this, [&]() -> int {
        if (!a.order_) return -1;
        Nav n = nav(a);
        impl->cursor_stale = false;
        impl->restart_walk();
        a.bof_ = false;
        std::string k;
        bool typed = true;
        if (n.o.type == CdxKeyType::Character) {
            if (key.is_string()) {
                std::string_view s = key.string_value();
                k = std::string(s.substr(0, std::min<size_t>(s.size(), n.o.key_len)));
            } else {
                typed = false;
            }
        } else {
            try {
                k = encode_value(n.o, key, a.path());
            } catch (const rt::Error&) {
                typed = false;
            }
        }
        auto to_eof = [&] {
            a.load_phantom();
            impl->cursor_stale = true;
            return false;
        };
        // A key of another type than the order's finds nothing.
        if (!typed) return to_eof();
        auto matches = [&] { return n.c.on_entry() && prefix_cmp(n.c.key().substr(0, k.size()), k) == 0; };
        if (!last) {
            if (n.c.seek(k, CdxCursor::Seek::First)) {
                // Hidden or out-of-range matches are passed over.
                while (matches()) {
                    if (!n.before_top(n.c.key()) && !n.after_bottom(n.c.key()) && n.visible_here()) return true;
                    n.step(1);
                }
                if (soft && n.settle(1)) return false;
                return to_eof();
            }
            if (soft) {
                n.c.seek(k, CdxCursor::Seek::Soft);
                if (n.settle(1)) return false;
            }
            return to_eof();
        }
        if (n.c.seek(k, CdxCursor::Seek::Last)) {
            while (matches()) {
                if (!n.before_top(n.c.key()) && !n.after_bottom(n.c.key()) && n.visible_here()) return true;
                n.step(-1);
            }
            if (soft && n.settle(-1)) return false;
            return to_eof();
        }
        if (soft) {
            n.c.seek(k, CdxCursor::Seek::SoftLast);
            if (n.settle(-1)) return false;
        }
        return to_eof();
    });
}

// ---- Key maintenance -------------------------------------------------------------

KeyPlan OrderSet::plan_keys(WorkArea& a, bool old_in_index) {
    KeyPlan plan;
    plan.changes.reserve(impl->orders.size());
    a.need_record();
    const char* oldimg = a.orig_.data();
    const char* newimg = a.rec_.data();
    for (Order& o : impl->orders) {
        if (!o.tag->alive()) continue;
        bool new_in = OrderOps::passes(a, o, newimg);
        std::string nk = new_in ? OrderOps::key(a, o, newimg) : std::string();
        bool old_in = false;
        std::string ok;
        if (old_in_index) {
            old_in = OrderOps::passes(a, o, oldimg);
            if (old_in) ok = OrderOps::key(a, o, oldimg);
        }
        if (old_in && new_in && ok == nk) continue;
        if (!old_in && !new_in) continue;
        plan.changes.push_back({o.tag, old_in, std::move(ok), new_in, std::move(nk)});
    }
    return plan;
}

void OrderSet::apply_keys(WorkArea& a, const KeyPlan& plan, uint32_t recno) {
    if (impl->holding) {
        bool adds_only = true;
        for (const KeyPlan::Change& c : plan.changes) adds_only = adds_only && !c.remove_old;
        if (adds_only) {
            for (const KeyPlan::Change& c : plan.changes) {
                auto h = std::find_if(impl->held.begin(), impl->held.end(),
                                      [&](const Impl::Held& x) { return x.tag == c.tag; });
                if (h == impl->held.end()) {
                    impl->held.emplace_back();
                    h = impl->held.end() - 1;
                    h->tag = c.tag;
                }
                h->bytes += c.new_key;
                h->ends.push_back(static_cast<uint32_t>(h->bytes.size()));
                h->recnos.push_back(recno);
            }
            impl->cursor_stale = true;
            return;
        }
        // A key to take out may be one held: those go in first.
        put_held_keys(a);
    }
    for (const KeyPlan::Change& c : plan.changes) {
        if (c.remove_old) c.tag->remove(c.old_key, recno);
        if (c.insert_new) c.tag->insert(c.new_key, recno);
    }
    impl->cursor_stale = true;
}

void OrderSet::hold_keys(bool on) { impl->holding = on; }

void OrderSet::put_held_keys(WorkArea&) {
    std::vector<Impl::Held> held = std::move(impl->held);
    impl->held.clear();
    std::vector<std::string_view> keys;
    for (Impl::Held& h : held) {
        if (h.recnos.empty() || !h.tag->alive()) continue;
        keys.clear();
        for (size_t i = 0, from = 0; i < h.recnos.size(); from = h.ends[i++])
            keys.emplace_back(h.bytes.data() + from, h.ends[i] - from);
        h.tag->insert_many(keys, h.recnos);
    }
    impl->cursor_stale = true;
}

// ---- Building tags ---------------------------------------------------------------

namespace {

// Writes out the keys each collection holds, the collections side by side;
// the first failure is raised once all are done.
void spill_all(std::vector<CdxKeys>& keys, bool last = false) {
    if (keys.size() == 1) {
        if (!last || keys[0].runs()) keys[0].spill(last);
        return;
    }
    std::vector<std::exception_ptr> failed(keys.size());
    cdx_side_by_side(keys.size(), [&](size_t i) {
        try {
            if (!last || keys[i].runs()) keys[i].spill(last);
        } catch (...) {
            failed[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& f : failed)
        if (f) std::rethrow_exception(f);
}

// The folder a table lies in, where a build's sorted runs go.
std::string folder_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Collects the keys of n records for some orders, reading the table in
// large blocks; run: the keys each collection may hold (0: no bound).
void collect_runs(WorkArea& a, Table& t, std::vector<Order*>& orders, std::vector<CdxKeys>& keys, uint32_t n,
                  size_t run) {
    if (run)
        for (CdxKeys& k : keys) k.spill_past(run, folder_of(t.path()));
    // Keys that are the records' bytes alone, with no condition or one the
    // bytes answer, are taken on several threads straight from the mapping
    // of a table held exclusively, each record's into its own place. A
    // table too small for threads is read from its mapping too: no block
    // is cleared and copied for it.
    const unsigned ways = cdx_build_ways(n);
    bool by_bytes = ways > 1 || n < (uint32_t(1) << 16);
    for (const Order* o : orders)
        by_bytes = by_bytes && (!o->cond.is_block() || o->cond_by_bytes) && OrderOps::keyed_by_bytes(t, *o);
    const char* all = by_bytes ? t.mapped_records(1, n) : nullptr;
    const bool exact = rt::settings().exact;
    // Whether order i takes the record's key.
    auto takes = [&](size_t i, const char* rec) {
        return !orders[i]->cond.is_block() || OrderOps::passes_bytes(t, *orders[i], rec, exact);
    };
    if (all && run) {
        // Each thread takes a stretch of the records of its own and writes
        // their keys out in runs as they come, with no wait for the others;
        // a run lies at the place of its first record's key, so that where a
        // condition leaves records out the runs only leave room unused.
        const size_t len = t.record_length();
        const size_t per = std::max<size_t>(1, run / ways);
        for (CdxKeys& k : keys) k.slice_room(ways, per);
        std::vector<std::exception_ptr> failed(ways);
        std::vector<std::vector<size_t>> taken(ways, std::vector<size_t>(orders.size(), 0));
        cdx_side_by_side(ways, [&](size_t w) {
            try {
                char buf[OrderOps::kJoinedRoom];
                std::vector<size_t> held(orders.size());
                const uint32_t from = uint32_t(uint64_t(n) * w / ways);
                const uint32_t to = uint32_t(uint64_t(n) * (w + 1) / ways);
                for (uint32_t first = from; first < to; first += uint32_t(per)) {
                    const uint32_t count = uint32_t(std::min<size_t>(per, to - first));
                    std::fill(held.begin(), held.end(), 0);
                    for (uint32_t r = first; r < first + count; ++r) {
                        const char* rec = all + size_t(r) * len;
                        for (size_t i = 0; i < orders.size(); ++i)
                            if (takes(i, rec))
                                keys[i].put(w * per + held[i]++, OrderOps::bytes_key(t, *orders[i], rec, buf), r + 1);
                    }
                    for (size_t i = 0; i < orders.size(); ++i) {
                        keys[i].spill_slice(w, per, held[i], first);
                        taken[w][i] += held[i];
                    }
                }
            } catch (...) {
                failed[w] = std::current_exception();
            }
        });
        for (const std::exception_ptr& f : failed)
            if (f) std::rethrow_exception(f);
        for (size_t i = 0; i < orders.size(); ++i) {
            size_t total = 0;
            for (size_t w = 0; w < ways; ++w) total += taken[w][i];
            keys[i].slices_done(n, total);
        }
        return;
    }
    if (all) {
        // Every thread's records' keys in a stretch of their own, closed up
        // where a condition left records out.
        const size_t len = t.record_length();
        for (CdxKeys& k : keys) k.size_for(n);
        std::vector<std::vector<std::pair<size_t, size_t>>> filled(orders.size(),
                                                                   std::vector<std::pair<size_t, size_t>>(ways));
        cdx_side_by_side(ways, [&](size_t w) {
            char buf[OrderOps::kJoinedRoom];
            const uint32_t from = uint32_t(uint64_t(n) * w / ways);
            const uint32_t to = uint32_t(uint64_t(n) * (w + 1) / ways);
            std::vector<size_t> held(orders.size(), 0);
            for (uint32_t r = from; r < to; ++r) {
                const char* rec = all + size_t(r) * len;
                for (size_t i = 0; i < orders.size(); ++i)
                    if (takes(i, rec))
                        keys[i].put(from + held[i]++, OrderOps::bytes_key(t, *orders[i], rec, buf), r + 1);
            }
            for (size_t i = 0; i < orders.size(); ++i) filled[i][w] = {from, held[i]};
        });
        for (size_t i = 0; i < orders.size(); ++i)
            if (orders[i]->cond.is_block()) keys[i].close_gaps(filled[i]);
        return;
    }
    for (size_t i = 0; i < keys.size(); ++i) keys[i].reserve(n);
    uint32_t chunk = std::max<uint32_t>(1, (1u << 20) / t.record_length());
    if (run) chunk = std::min(chunk, uint32_t(run));
    // No larger than the table: the tags of an empty or small table are
    // built without clearing a block of a megabyte first.
    chunk = std::min(chunk, std::max<uint32_t>(n, 1));
    std::vector<char> buf(size_t(chunk) * t.record_length());
    for (uint32_t first = 1; first <= n;) {
        const uint32_t want = std::min(chunk, n - first + 1);
        // A block that would not fit beside the keys held has them written
        // out first.
        if (run)
            for (const CdxKeys& k : keys)
                if (k.held() + want > run) {
                    spill_all(keys);
                    break;
                }
        uint32_t got = t.read_records(first, want, buf.data());
        if (got == 0) throw order_error(rt::EG_READ, "INDEX", "The table is shorter than its record count", t.path());
        for (uint32_t k = 0; k < got; ++k) {
            const char* rec = buf.data() + size_t(k) * t.record_length();
            for (size_t i = 0; i < orders.size(); ++i) {
                if (!OrderOps::passes(a, *orders[i], rec)) continue;
                OrderOps::add_key(a, *orders[i], rec, keys[i], first + k);
            }
        }
        first += got;
    }
}

// Collects the keys of every record for some orders. Past the build memory
// (cdx_build_memory) the collections write their keys in sorted runs to a
// temporary file beside the table, all at once; at the end those that
// wrote runs write the last one, so that the tags are built one after the
// other from the runs alone.
void collect(WorkArea& a, Table& t, std::vector<Order*>& orders, std::vector<CdxKeys>& keys) {
    const uint32_t n = t.refresh_count();
    const size_t run = cdx_run_keys(keys, n);
    collect_runs(a, t, orders, keys, n, run);
    if (run) spill_all(keys, true);
}

CdxTagSpec spec_of(const Order& o) {
    CdxTagSpec s;
    s.name = o.tag->name();
    s.key_expr = o.tag->key_expr();
    s.for_expr = o.tag->for_expr();
    s.type = o.type;
    s.key_len = o.tag->key_len();
    s.unique = o.tag->unique();
    s.descending = o.tag->descending();
    return s;
}

}  // namespace

void OrderSet::rebuild_all(WorkArea& a) {
    Table& t = *a.table_;
    for (auto& bag : impl->bags) {
        std::vector<Order*> orders;
        for (Order& o : impl->orders)
            if (o.bag == bag.get()) {
                OrderOps::need_key(a, o);
                orders.push_back(&o);
            }
        std::vector<CdxTagSpec> specs;
        std::vector<CdxKeys> keys;
        for (Order* o : orders) {
            specs.push_back(spec_of(*o));
            keys.emplace_back(specs.back());
        }
        collect(a, t, orders, keys);
        // The whole file is written again. On a shared table the caller
        // holds the index locks, so no other station reads meanwhile; they
        // find the new tags at their next refresh.
        bag->file->reindex(specs, keys);
    }
    resync(a);
}

void OrderSet::hold_marks(bool on) {
    for (auto& bag : impl->bags) {
        if (on) {
            bag->file->begin_changes();
        } else {
            bag->file->end_changes();
            bag->file->flush();
        }
    }
}

bool OrderSet::refresh_for_rebuild(WorkArea& a) {
    bool changed = false, cut_short = false;
    for (auto& bag : impl->bags) {
        try {
            if (bag->file->refresh()) changed = true;
        } catch (const rt::Error& e) {
            // An update of this file was cut short: it is read as it stands
            // for the rebuild that follows. Other damage is reported.
            if (e.gencode != rt::EG_CORRUPTION || !CdxFile::interrupted(bag->path)) throw;
            impl->cursor.reset();
            impl->cursor_tag = nullptr;
            impl->key_cursor.reset();
            bag->file->reload_interrupted();
            changed = cut_short = true;
        }
    }
    if (changed) resync(a);
    return cut_short;
}

void OrderSet::begin_write(WorkArea& a) {
    Table& t = *a.table_;
    if (t.update_depth() > 0) {
        t.begin_update();
        return;
    }
    if (t.shared()) impl->lock(true);
    try {
        t.begin_update();
    } catch (...) {
        impl->unlock();
        throw;
    }
    try {
        // A writer that died in the middle of a change (found in the table's
        // header or in an index file) is recovered from first: the indexes
        // are rebuilt from the records on disk.
        bool rebuild = t.header_marked() || impl->needs_rebuild;
        if (t.shared() || rebuild) rebuild = refresh_for_rebuild(a) || rebuild;
        if (rebuild) {
            rebuild_all(a);
            t.finish_recovery();
            impl->needs_rebuild = false;
        }
        // From here on the records may run ahead of the indexes.
        for (auto& bag : impl->bags) bag->file->begin_changes();
    } catch (...) {
        for (auto& bag : impl->bags) bag->file->end_changes();
        t.end_update();
        impl->unlock();
        throw;
    }
}

void OrderSet::recover(WorkArea& a) {
    // The indexes a writer that died left marked are rebuilt from the
    // records also when a stored text's routine opens the table: the
    // engine's own repair, which makes nothing the text chose.
    rt::StoredProgramWrite engines_own;
    begin_write(a);
    end_write(a);
}

void OrderSet::create(WorkArea& a, std::string_view tag, std::string_view index_file, std::string_view key_text,
                      const rt::Value& key_block, bool unique) {
    Table& t = *a.table_;
    t.check_writable();
    std::string name = rt::upper_ascii(rt::trim_view(tag));
    // Tag names longer than the file allows keep their first ten characters.
    if (name.size() > kCdxMaxTagName) name.resize(kCdxMaxTagName);
    if (name.empty()) throw order_error(rt::EG_ARG, "ORDCREATE", "Argument error: no tag name", a.path());
    std::string path = rt::trim_view(index_file).empty() ? companion_path(a.path_, ".CDX")
                                                          : table_path(index_file, ".CDX");
    WorkArea::OrderCondition cond = std::move(a.cond_);
    a.cond_ = {};

    // Key and condition blocks, the key type and length from the blank
    // record. Texts compile as keys: what the index file will hold is
    // refused now if its next open would refuse it.
    auto as_key = [&](std::string_view text) {
        rt::CompileOptions options;
        options.fields = &a;
        options.stored = rt::stored_origin("the key of tag " + name, rt::StoredUse::Key);
        return rt::Value(rt::compile(text, options));
    };
    rt::Value key = key_block;
    if (!key.is_block()) key = as_key(key_text);
    rt::Value fcond = cond.for_block;
    bool cond_from_text = false;
    if (!fcond.is_block() && !rt::trim_view(cond.for_text).empty()) {
        fcond = as_key(cond.for_text);
        cond_from_text = true;
    }
    std::vector<char> blank(t.record_length());
    t.blank_record(blank.data());
    rt::Value sample = eval_on(a, key, blank.data(), a.eval_buf_);
    CdxTagSpec spec;
    spec.name = name;
    spec.key_expr = std::string(key_text.empty() && key.is_block() ? std::string_view(key.block_value()->text()) : key_text);
    spec.for_expr = cond.for_text;
    spec.type = key_type_of(sample);
    if (spec.type == CdxKeyType::Character) {
        if (!sample.is_string() && !sample.is_logical())
            throw order_error(rt::EG_DATATYPE, "ORDCREATE", "Key of tag " + name + " gives no text, number or date", a.path());
        size_t len = sample.is_string() ? sample.string_value().size() : 1;
        if (len == 0 || len > kCdxMaxKeyLen)
            throw order_error(rt::EG_DATAWIDTH, "ORDCREATE",
                              "Key of tag " + name + " is " + std::to_string(len) + " bytes long (1 to 240 allowed)", a.path());
        spec.key_len = static_cast<uint16_t>(len);
    } else {
        spec.key_len = 8;
    }
    spec.unique = unique;
    spec.descending = cond.descending;

    begin_write(a);
    try {
        Bag* bag = nullptr;
        for (auto& b : impl->bags)
            if (same_path(b->path, path)) bag = b.get();
        if (!bag) {
            auto nb = std::make_unique<Bag>();
            nb->path = path;
            nb->file = is_file_at(path) ? open_cdx(path, true, share_of(t)) : CdxFile::create(path, share_of(t));
            nb->production = same_path(path, companion_path(a.path_, ".CDX"));
            hold_writes(*nb);
            bag = nb.get();
            impl->bags.push_back(std::move(nb));
        }
        // A stand-in order computes the keys before the tag exists.
        Order tmp;
        tmp.key = key;
        tmp.cond = fcond;
        tmp.type = spec.type;
        tmp.key_len = spec.key_len;
        tmp.name = name;
        tmp.field = key_block.is_block() ? 0 : OrderOps::single_field(a, key_text);
        if (!key_block.is_block()) tmp.joined = OrderOps::joined_fields(a, key_text, spec.type, spec.key_len);
        if (cond_from_text) {
            rt::CompileOptions options;
            options.fields = &a;
            options.stored = rt::stored_origin("the condition of tag " + name, rt::StoredUse::Key);
            tmp.cond_by_bytes = OrderOps::byte_condition(a, cond.for_text, options, tmp.byte_cond);
        }
        std::vector<Order*> one{&tmp};
        std::vector<CdxKeys> keys;
        keys.emplace_back(spec);
        collect(a, t, one, keys);
        CdxTag* made = bag->file->add_tag(spec, keys[0]);
        if (bag->production) t.mark_production_index();
        resync(a);
        for (size_t i = 0; i < impl->orders.size(); ++i) {
            if (impl->orders[i].tag != made) continue;
            impl->orders[i].key = key;
            impl->orders[i].name = made->name();
            impl->orders[i].cond = fcond;
            impl->orders[i].compile_fault.clear();
            impl->orders[i].type = spec.type;
            impl->orders[i].text = sample.is_string();
            impl->orders[i].key_len = made->key_len();
            impl->orders[i].field = tmp.field;
            impl->orders[i].joined = tmp.joined;
            impl->orders[i].cond_by_bytes = tmp.cond_by_bytes;
            impl->orders[i].byte_cond = tmp.byte_cond;
            made->set_type(spec.type);
            a.order_ = i + 1;
        }
    } catch (...) {
        end_write(a);
        throw;
    }
    end_write(a);
    impl->cursor.reset();
    impl->cursor_tag = nullptr;
    impl->key_cursor.reset();
}

bool OrderSet::remove(WorkArea& a, std::string_view tag, std::string_view index_file) {
    Table& t = *a.table_;
    t.check_writable();
    size_t pos = a.order_pos(tag, index_file);
    if (!pos) return false;
    Bag* bag = impl->orders[pos - 1].bag;
    std::string name = impl->orders[pos - 1].tag->name();
    begin_write(a);
    bool ok;
    try {
        ok = bag->file->remove_tag(name);
        resync(a);
    } catch (...) {
        end_write(a);
        throw;
    }
    end_write(a);
    return ok;
}

// ---- Order queries of the work area ---------------------------------------------

size_t WorkArea::order_count() const { return orders_->count(); }

bool WorkArea::set_order(const rt::Value& order, std::string_view index_file) {
    if (order.is_nil()) return true;
    table();
    keep_for_stored_run();
    flush();
    size_t n;
    if (order.is_number()) {
        double d = order.number_value();
        if (d < 0 || d > static_cast<double>(orders_->count())) return false;
        n = static_cast<size_t>(d);
    } else {
        std::string name = order.is_symbol() ? order.symbol_value().name()
                                              : order.is_string() ? std::string(order.string_value()) : std::string();
        if (rt::trim_view(name).empty()) return false;
        n = order_pos(name, index_file);
        if (!n) return false;
    }
    order_ = n;
    orders_->sync_cursor(*this);
    return true;
}

void WorkArea::keep_for_stored_run() {
    if (!is_open() || !rt::stored_keeping(this)) return;
    struct Kept {
        std::weak_ptr<WorkArea> area;
        size_t order;
        rt::Value filter;
        std::string filter_text;
        std::vector<std::pair<rt::Value, rt::Value>> scopes;
        std::vector<Relation> relations;
        uint32_t recno;
        bool eof, bof, found;
    };
    auto kept = std::make_shared<Kept>();
    kept->area = weak_from_this();
    kept->order = order_;
    kept->recno = eof_ ? 0 : recno_;
    kept->eof = eof_;
    kept->bof = bof_;
    kept->found = found_;
    kept->filter = filter_;
    kept->filter_text = filter_text_;
    for (const Order& o : orders_->impl->orders) kept->scopes.emplace_back(o.top, o.bottom);
    for (const auto& r : relations_) kept->relations.push_back(*r);
    rt::stored_keep(this, [kept] {
        std::shared_ptr<WorkArea> w = kept->area.lock();
        if (!w || !w->is_open()) return;
        w->flush();
        std::vector<Order>& orders = w->orders_->impl->orders;
        for (size_t i = 0; i < orders.size() && i < kept->scopes.size(); ++i) {
            orders[i].top = kept->scopes[i].first;
            orders[i].bottom = kept->scopes[i].second;
        }
        w->filter_ = kept->filter;
        w->filter_text_ = kept->filter_text;
        w->relations_.clear();
        for (const Relation& r : kept->relations) w->relations_.push_back(std::make_unique<Relation>(r));
        if (w->order_ != kept->order && kept->order <= orders.size()) {
            w->order_ = kept->order;
            w->orders_->sync_cursor(*w);
        }
        // The record it stood on (0: the end of the file), by number, so
        // that the order it is read in does not matter.
        if (w->eof_ != kept->eof || (!kept->eof && w->recno_ != kept->recno)) w->go_to(kept->recno);
        w->bof_ = kept->bof;
        w->found_ = kept->found;
    });
}

size_t WorkArea::order_pos(std::string_view tag, std::string_view index_file) const {
    std::string name = rt::upper_ascii(rt::trim_view(tag));
    if (name.size() > kCdxMaxTagName) name.resize(kCdxMaxTagName);
    std::string bag = rt::trim_view(index_file).empty() ? std::string() : table_path(index_file, ".CDX");
    const auto& orders = orders_->impl->orders;
    for (size_t i = 0; i < orders.size(); ++i) {
        if (!bag.empty() && orders[i].bag->path != bag) continue;
        if (rt::upper_ascii(orders[i].tag->name()) == name) return i + 1;
    }
    return 0;
}

namespace {
const Order* order_at(const OrderSet& s, size_t n) {
    return n >= 1 && n <= s.impl->orders.size() ? &s.impl->orders[n - 1] : nullptr;
}
}  // namespace

std::string WorkArea::order_name(size_t n) const {
    const Order* o = order_at(*orders_, n);
    return o ? o->tag->name() : std::string();
}
std::string WorkArea::order_key(size_t n) const {
    const Order* o = order_at(*orders_, n);
    return o ? o->tag->key_expr() : std::string();
}
std::string WorkArea::order_for(size_t n) const {
    const Order* o = order_at(*orders_, n);
    return o ? o->tag->for_expr() : std::string();
}
bool WorkArea::order_descending(size_t n) const {
    const Order* o = order_at(*orders_, n);
    return o && o->tag->descending();
}
bool WorkArea::order_unique(size_t n) const {
    const Order* o = order_at(*orders_, n);
    return o && o->tag->unique();
}
std::string WorkArea::order_bag(size_t n) const {
    const Order* o = order_at(*orders_, n);
    if (!o) return {};
    size_t slash = o->bag->path.find_last_of('/');
    return slash == std::string::npos ? o->bag->path : o->bag->path.substr(slash + 1);
}

rt::Value WorkArea::order_key_value() {
    if (!order_ || !table_) return rt::Value();
    const Order& o = orders_->impl->orders[order_ - 1];
    if (eof_) return rt::Value();
    // A text key is the index's own when its cursor stands on this record:
    // no record needs reading.
    const OrderSet::Impl& im = *orders_->impl;
    if (o.text && !dirty_ && im.cursor && !im.cursor_stale && im.cursor_tag == o.tag && im.cursor->on_entry() &&
        im.cursor->recno() == recno_)
        return rt::Value(im.cursor->key());
    OrderOps::need_key(*this, o);
    need_record();
    rt::Value v = eval_on(*this, o.key, rec_.data(), eval_buf_);
    if (o.type == CdxKeyType::Character && v.is_string()) return rt::Value(cdx_char_key(v.string_value(), o.key_len));
    return v;
}

uint64_t WorkArea::order_key_no() {
    if (!table_ || eof_) return 0;
    flush();
    uint32_t here = recno_;
    uint64_t n = 0;
    bool found = false;
    // Counted by walking the visible range up to the current record.
    std::vector<char> keep = rec_;
    if (!order_) {
        for (uint32_t r = 1; r <= here; ++r) {
            load(r);
            if (!hidden()) ++n;
        }
        found = true;
    } else {
        ReadSection rs(*this, *orders_);
        Nav nv = orders_->nav(*this);
        // A walk of its own: the area's walk goes on afterwards as it was.
        const OrderSet::Impl::Walk walk = orders_->impl->walk;
        orders_->impl->restart_walk();
        for (bool ok = nv.to_top(); ok; nv.step(1), ok = nv.settle(1)) {
            ++n;
            if (nv.c.recno() == here) {
                found = true;
                break;
            }
        }
        orders_->impl->cursor_stale = true;
        orders_->impl->walk = walk;
    }
    load(here);
    return found ? n : 0;
}

uint64_t WorkArea::order_key_count() {
    if (!table_) return 0;
    flush();
    if (!order_) {
        uint32_t here = recno_;
        bool was_eof = eof_;
        uint64_t n = 0;
        for (uint32_t r = 1, last = lastrec(); r <= last; ++r) {
            load(r);
            if (!hidden()) ++n;
        }
        if (was_eof) load_phantom();
        else load(here);
        return n;
    }
    uint32_t here = recno_;
    bool was_eof = eof_;
    uint64_t n = 0;
    {
        ReadSection rs(*this, *orders_);
        Nav nv = orders_->nav(*this);
        const OrderSet::Impl::Walk walk = orders_->impl->walk;
        orders_->impl->restart_walk();
        for (bool ok = nv.to_top(); ok; nv.step(1), ok = nv.settle(1)) ++n;
        orders_->impl->cursor_stale = true;
        orders_->impl->walk = walk;
    }
    if (was_eof) load_phantom();
    else load(here);
    return n;
}

void WorkArea::set_scope(int which, const rt::Value& bound) {
    if (!order_) return;
    keep_for_stored_run();
    flush();
    Order& o = orders_->impl->orders[order_ - 1];
    (which == 0 ? o.top : o.bottom) = bound;
}

rt::Value WorkArea::scope(int which) const {
    if (!order_) return rt::Value();
    const Order& o = orders_->impl->orders[order_ - 1];
    return which == 0 ? o.top : o.bottom;
}

void WorkArea::set_index(std::string_view file) {
    table();
    flush();
    orders_->attach(*this, std::string(file));
    if (orders_->needs_recovery()) recover();
    if (!order_ && orders_->count()) {
        order_ = 1;
        orders_->sync_cursor(*this);
    }
}

void WorkArea::clear_indexes() {
    flush();
    orders_->close(*this);
    order_ = 0;
}

void WorkArea::create_order(std::string_view tag, std::string_view index_file, std::string_view key_text,
                            const rt::Value& key_block, bool unique) {
    table();
    flush();
    orders_->create(*this, tag, index_file, key_text, key_block, unique);
    go_top();
}

bool WorkArea::delete_order(std::string_view tag, std::string_view index_file) {
    table();
    flush();
    return orders_->remove(*this, tag, index_file);
}

void WorkArea::reindex() {
    Table& t = table();
    t.check_writable();
    flush();
    orders_->begin_write(*this);
    try {
        orders_->rebuild_all(*this);
    } catch (...) {
        orders_->end_write(*this);
        throw;
    }
    orders_->end_write(*this);
    go_top();
}

bool is_refused_index(const rt::Error& e) noexcept {
    return e.gencode == rt::EG_CORRUPTION && e.subcode == kRefusedIndexSubcode && e.subsystem == "DBFCDX";
}

rt::Value compile_condition(std::string_view text, WorkArea* area) {
    // Filters and conditions given as text are typed or stored data more
    // often than not: they compile through the restricted set.
    static const rt::Ref<rt::StoredOrigin> condition = rt::stored_origin("a filter condition");
    rt::CompileOptions options;
    options.fields = area;
    // Set while a stored text runs, it is named after that text.
    if (!rt::stored_text_running()) options.stored = condition;
    return rt::Value(rt::compile(text, options));
}

namespace {

rt::Value pass_condition(const rt::Value& cond, WorkArea& area, const char* which) {
    if (cond.is_block() || cond.is_nil()) return cond;
    if (!cond.is_string())
        throw rt::Error::make(rt::EG_ARG, "DBEVAL", std::string("Argument error: the ") + which +
                                                       " condition is neither a code block nor a text");
    const std::string_view text = cond.string_value();
    if (rt::trim_view(text).empty()) return rt::Value();
    // A condition handed over as text is typed or stored data as often as
    // not: the restricted set, like a filter's.
    static const rt::Ref<rt::StoredOrigin> origin = rt::stored_origin("a For or While condition");
    rt::CompileOptions options;
    options.fields = &area;
    if (!rt::stored_text_running()) options.stored = origin;
    return rt::Value(rt::compile(text, options));
}

}  // namespace

Scope compiled_scope(const Scope& s, WorkArea& area) {
    Scope out = s;
    out.for_cond = pass_condition(s.for_cond, area, "For");
    out.while_cond = pass_condition(s.while_cond, area, "While");
    return out;
}

// ---- Checking an order against its table ----------------------------------------------

namespace {

// The records an order check looks at: every one of a small table; of a
// larger one the first and last few (records are added at the end) and
// some spread evenly between them.
std::vector<uint32_t> sample_records(uint32_t count) {
    constexpr uint32_t kWhole = 64, kEnds = 8, kSpread = 16;
    std::vector<uint32_t> out;
    if (count <= kWhole) {
        for (uint32_t r = 1; r <= count; ++r) out.push_back(r);
        return out;
    }
    for (uint32_t r = 1; r <= kEnds; ++r) out.push_back(r);
    for (uint32_t i = 1; i <= kSpread; ++i)
        out.push_back(kEnds + static_cast<uint32_t>(uint64_t(count - 2 * kEnds) * i / (kSpread + 1)));
    for (uint32_t r = count - kEnds + 1; r <= count; ++r) out.push_back(r);
    return out;
}

// What an order check that found nothing wrong saw: the table's file and
// the index's (device, inode, size, change and write times), the record
// count and the order's keys, by table file and order. A later check of
// the same order that finds both files as they were then has nothing new to
// sample: it reads only the order's ends. Only files left unchanged for a
// while before the check are noted (a change right after it could carry
// the same times on a file system whose clock is coarse), so that any
// change since then shows in the times.
constexpr time_t kSettledSeconds = 2;

std::mutex checked_mutex;
std::map<std::string, std::string>& checked_orders() {
    static std::map<std::string, std::string> m;
    return m;
}

// The state of an open file, or "" when it cannot be looked at or changed
// too lately to be told apart from a change still to come.
std::string settled_state(int fd, time_t now) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return {};
    if (st.st_ctim.tv_sec + kSettledSeconds > now || st.st_mtim.tv_sec + kSettledSeconds > now) return {};
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace

std::string OrderOps::check(WorkArea& a, size_t n) {
    if (!a.table_) return "the table is not open";
    if (n == 0) n = a.order_;
    if (n == 0) return {};
    a.flush();
    OrderSet& set = *a.orders_;
    if (n > set.impl->orders.size()) return "there is no order " + std::to_string(n);
    Table& t = *a.table_;
    // Under the index locks no station is between a record write and its
    // index change: records and keys belong together.
    ReadSection rs(a, set);
    Order& o = set.impl->orders[n - 1];
    if (!o.tag || !o.tag->alive()) return "its order " + o.name + " is gone";
    if (!o.field) need_key(a, o);
    const uint32_t count = t.refresh_count();
    std::vector<char> rec(t.record_length());
    // Each record read with a call of its own (the samples lie far apart:
    // through a view of the file each would cost a page's first read, which
    // costs more than the call), the record read last kept: a sample's
    // entry names it again.
    uint32_t held = 0;
    auto read_record = [&](uint32_t r) {
        if (r == held) return;
        held = 0;
        bool whole = true;
        try {
            whole = t.read_records(r, 1, rec.data()) == 1;
        } catch (const rt::Error&) {
            whole = false;
        }
        if (!whole) throw order_error(rt::EG_READ, "ORDER", "The table is shorter than its record count", t.path());
        held = r;
    };
    auto record_text = [](uint32_t r) { return "record " + std::to_string(r); };
    CdxCursor c(*o.tag);
    // The entry the cursor stands on names a record that gives its key.
    auto entry_fault = [&]() -> std::string {
        if (!c.on_entry()) return {};
        const uint32_t r = c.recno();
        if (r == 0 || r > count)
            return "the order " + o.name + " names " + record_text(r) + ", the table has " + std::to_string(count);
        read_record(r);
        if (!passes(a, o, rec.data()) || key(a, o, rec.data()) != c.key())
            return record_text(r) + " does not give the key the order " + o.name + " holds for it";
        return {};
    };
    // Both files as a check of this order last found them right: their
    // ends are still read (the tag's root and the records they name).
    const time_t now = ::time(nullptr);
    const std::string table_state = settled_state(t.descriptor(), now);
    const std::string index_state = settled_state(o.tag->file().descriptor(), now);
    const std::string noted = table_state.empty() || index_state.empty()
                                  ? std::string()
                                  : table_state + "|" + index_state + "|" + std::to_string(count) + "|" +
                                        o.tag->key_expr() + "|" + o.tag->for_expr();
    const std::string which = t.path() + "|" + o.tag->file().path() + "|" + o.name;
    bool seen = false;
    if (!noted.empty()) {
        std::lock_guard<std::mutex> hold(checked_mutex);
        auto it = checked_orders().find(which);
        seen = it != checked_orders().end() && it->second == noted;
    }
    std::string fault;
    if (c.first()) fault = entry_fault();
    if (fault.empty() && c.last()) fault = entry_fault();
    for (uint32_t r : fault.empty() && !seen ? sample_records(count) : std::vector<uint32_t>()) {
        read_record(r);
        if (!passes(a, o, rec.data())) continue;
        const std::string k = key(a, o, rec.data());
        // A unique order holds the first record of each key only.
        const bool there = o.tag->unique() ? c.seek(k, CdxCursor::Seek::First) : c.seek_record(k, r);
        if (!there && !o.tag->unique()) {
            fault = record_text(r) + " is not in the order " + o.name;
            break;
        }
        if (there) {
            if (!(fault = entry_fault()).empty()) break;
            c.next();
            if (!(fault = entry_fault()).empty()) break;
        }
    }
    set.impl->cursor_stale = true;
    {
        std::lock_guard<std::mutex> hold(checked_mutex);
        if (fault.empty() && !noted.empty())
            checked_orders()[which] = noted;
        else
            checked_orders().erase(which);
    }
    return fault;
}

std::string order_fault(WorkArea& area, size_t n) { return OrderOps::check(area, n); }

}  // namespace dbf
