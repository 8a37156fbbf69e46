/*
 * Lets the rows of an array be walked, filtered, sorted, searched and edited like the records of a
 * table. Movement goes through view(), a cached list of record numbers built from the filter and
 * the current order; a change to rows, orders or filter calls invalidate(), and the next view()
 * rebuilds the list. Filter and key blocks read fields through recno_, so evaluating one moves
 * recno_ to the tested record for a moment and then puts it back. Methods that change rows,
 * position, orders or filter call keep_for_stored_run() first, while the old state is still there
 * to copy. The C++ movement and order methods send no notice themselves; append_row, field_put and
 * handlers in static_class call notify() after the change.
 */
#include "platform/gui/arrayserver.h"

#include <algorithm>
#include <memory>

#include "platform/gui/grid.names.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/registry.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/text.h"

namespace gui {

namespace {

// The rank is just the numeric value of the kind, enough to give mixed kinds one fixed sequence.
int kind_rank(const rt::Value& v) { return static_cast<int>(v.kind()); }

// Orders values of one kind as the runtime does; values of different kinds
// by kind, so that a key that changes kind cannot break the order.
int order_compare(const rt::Value& a, const rt::Value& b) {
    // Two numbers of different kinds still compare by value, so an integer 2 sorts before a float
    // 2.5. Other mixed kinds never reach rt::compare.
    if (a.kind() != b.kind() && !(a.is_number() && b.is_number())) return kind_rank(a) < kind_rank(b) ? -1 : 1;
    if (a.is_nil()) return 0;
    if (a.is_string()) return rt::compare_text(a.string_value(), b.string_value(), true);
    try {
        return rt::compare(a, b);
    } catch (const rt::Error&) {
        // A comparison the runtime refuses counts as a tie, so the error does not escape from the
        // middle of a sort or a seek.
        return 0;
    }
}

// The value a field shows when there is no current record, and the filling of an appended blank
// row. An N field gives 0 with its length and decimals, a type without its own case gives spaces.
rt::Value blank_of(const FieldInfo& f) {
    switch (f.type) {
        case 'N': return rt::Value::number(0, f.decimals, f.length);
        case 'D': return rt::Value::empty_date();
        case 'L': return rt::Value(false);
        // A negative length is raised to 0 first; cast straight to size_t it would become an
        // enormous count.
        default: return rt::Value::filled(static_cast<size_t>(std::max(0, f.length)), ' ');
    }
}

}  // namespace

// The structure comes before the rows, because use() positions at the top and builds the view.
// Without a rows array the server starts empty, which is end of file at record 1.
rt::Value BARRAYSERVER::INIT(rt::Args a) {
    if (a[0].is_array()) set_structure(a[0].array_value());
    if (a[1].is_array()) use(a[1].array_value());
    else use(rt::Array());
    return rt::Value();
}

// Replaces the field list. Field positions count only the entries that are arrays: with {"A"...},
// 5, {"B"...} the field B gets position 2, not 3.
void BARRAYSERVER::set_structure(const rt::Array& s) {
    fields_.clear();
    for (const rt::Value& row : s) {
        if (!row.is_array()) continue;
        rt::Array r = row.array_value();
        FieldInfo f;
        f.name = r.get(1).is_nil() ? rt::Symbol() : r.get(1).as_symbol("BARRAYSERVER");
        // Only the first character of the type text counts. When it is missing or empty, the type
        // FieldInfo starts with stays.
        if (r.get(2).is_string() && !r.get(2).string_value().empty()) f.type = r.get(2).string_value()[0];
        // Lower-case ASCII letters become capitals, 'n' (110) - 32 = 'N' (78), because blank_of()
        // tests for capitals.
        if (f.type >= 'a' && f.type <= 'z') f.type = static_cast<char>(f.type - 32);
        f.length = r.get(3).is_number() ? static_cast<int>(r.get(3).as_long()) : 0;
        f.decimals = r.get(4).is_number() ? static_cast<int>(r.get(4).as_long()) : 0;
        fields_.push_back(f);
    }
}

// Orders and filter stay in force and apply to the new rows. The view must be invalidated before
// go_top(), which would otherwise position by record numbers of the old rows.
void BARRAYSERVER::use(const rt::Array& rows) {
    keep_for_stored_run();
    rows_ = rows;
    invalidate();
    go_top();
}

// Positions start at 1, so 0 can mean "no such field" and callers can test the result directly.
// With duplicate names the first one wins.
int BARRAYSERVER::field_index(rt::Symbol name) {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name) return static_cast<int>(i + 1);
    return 0;
}

// Compiled texts read their fields here, and field() goes by recno_; this is why key_of() and
// passes() move recno_ before they evaluate.
rt::Value BARRAYSERVER::get_field(int index) { return field(index); }

// Writes without telling the clients; field_put() is the variant that adds the notice.
void BARRAYSERVER::put_field(int index, const rt::Value& v) { set_field(index, v); }

// At end of file the structure decides the result, so a known field still yields a value of its
// type: 0 for N, five spaces for a text field of length 5. On a real record the row itself is
// read, and a row that is not an array gives nil.
rt::Value BARRAYSERVER::field(int pos) const {
    if (pos < 1) return rt::Value();
    if (eof()) return pos <= static_cast<int>(fields_.size()) ? blank_of(fields_[static_cast<size_t>(pos - 1)]) : rt::Value();
    const rt::Value& row = rows_.get(static_cast<size_t>(recno_));
    return row.is_array() ? row.array_value().get(static_cast<size_t>(pos)) : rt::Value();
}

// Order numbers start at 1. Number 0, the rows' own sequence, and numbers out of range give an
// empty text.
std::string BARRAYSERVER::order_text(int n) const {
    return n >= 1 && n <= order_count() ? orders_[static_cast<size_t>(n - 1)].text : std::string();
}

bool BARRAYSERVER::order_descending(int n) const {
    return n >= 1 && n <= order_count() && orders_[static_cast<size_t>(n - 1)].descending;
}

// Checks in turn for a current record, an array row and a position of at least 1, and throws
// before anything is written. The record number stays the same even if the new value moves the
// record within the order or hides it.
void BARRAYSERVER::set_field(int pos, const rt::Value& v) {
    keep_for_stored_run();
    if (eof()) throw rt::Error::make(rt::EG_WRITE, "FIELDPUT", "No current record");
    rt::Value row = rows_.get(static_cast<size_t>(recno_));
    if (!row.is_array()) throw rt::Error::make(rt::EG_WRITE, "FIELDPUT", "Row is not an array");
    // r is not put back into rows_ afterwards: the write relies on r referring to the same
    // elements as the stored row.
    rt::Array r = row.array_value();
    if (pos < 1) throw rt::Error::arg("FIELDPUT", {rt::Value(pos)}, "Argument error: no such field");
    // A row may be shorter than the structure; writing position 5 of a three-element row first
    // lengthens it to 5.
    if (static_cast<size_t>(pos) > r.size()) r.resize(static_cast<size_t>(pos));
    r.at(static_cast<size_t>(pos)) = v;
    // The changed field may feed the filter or an order key, so the cached view can no longer be
    // used.
    invalidate();
}

// Must run before the change it protects, since it copies the members as they are at the call. The
// field list and the clients are not part of the copy.
void BARRAYSERVER::keep_for_stored_run() {
    if (!rt::stored_keeps(*this) || !rt::stored_keeping(this)) return;
    struct Kept {
        rt::Array rows;
        std::vector<Order> orders;
        int order;
        rt::Value filter;
        rt::Ref<rt::Block> filter_block;
        int recno;
        bool bof;
        int suspended;
    };
    auto kept = std::make_shared<const Kept>(
        Kept{rows_, orders_, order_, filter_, filter_block_, recno_, bof_, suspended});
    // The callback holds a counted reference to the server, which keeps it alive until the state
    // is set back.
    rt::stored_keep(this, [self = rt::Ref<BARRAYSERVER>(this), kept] {
        BARRAYSERVER& s = *self;
        s.rows_ = kept->rows;
        s.orders_ = kept->orders;
        s.order_ = kept->order;
        s.filter_ = kept->filter;
        s.filter_block_ = kept->filter_block;
        s.recno_ = kept->recno;
        s.bof_ = kept->bof;
        s.suspended = kept->suspended;
        // The view is not among the kept members; it belongs to the state being dropped and has to
        // be built again.
        s.invalidate();
        // Comes after the suspension count is restored, so that count decides whether the clients
        // hear it.
        s.notify(10);
    });
}

void BARRAYSERVER::notify(int kind) {
    if (suspended > 0 || clients.empty()) return;
    // Works on a copy, because a client may register or unregister while handling the message,
    // which would invalidate iterators into the member list.
    std::vector<rt::Value> now = clients;
    for (const rt::Value& c : now) rt::try_send(c, names::gui::BBROWSER::Msg::NOTIFY(), {rt::Value(kind)});
}

// Key and filter texts are evaluated with the server as their one argument,
// named Server ("Server:FieldGet('NAME')"); bare names are its fields.
// They compile through the restricted set of stored texts, as the
// table's filters do (a filter is typed data more often than not).
rt::Ref<rt::Block> BARRAYSERVER::compile_text(const std::string& text) {
    static const rt::Ref<rt::StoredOrigin> condition = rt::stored_origin("a filter condition");
    rt::CompileOptions options;
    // Bare names in the text are resolved through field_index() of this server, so NAME can stand
    // for Server:FieldGet('NAME').
    options.fields = this;
    // The origin is set only when no stored text is running at the moment of compiling.
    if (!rt::stored_text_running()) options.stored = condition;
    // A text starting with a brace is taken as a complete code block. Anything else is wrapped:
    // AGE > 30 becomes {|Server| AGE > 30}.
    if (rt::trim_view(text).starts_with("{")) return rt::compile(text, options);
    return rt::compile("{|Server| " + text + "}", options);
}

// Computes an order's key for a record by making that record current for the length of the
// evaluation.
rt::Value BARRAYSERVER::key_of(const Order& o, int rec) {
    int saved = recno_;
    recno_ = rec;
    // The destructor puts the position back on return and also when the block throws; otherwise a
    // failing key would leave the server on another record.
    struct Restore {
        int& r;
        int v;
        ~Restore() { r = v; }
    } restore{recno_, saved};
    return o.key->eval({rt::Value(this)});
}

// Tests one record against the filter, moving recno_ and restoring it as key_of() does. Without a
// filter block every record passes.
bool BARRAYSERVER::passes(int rec) {
    if (!filter_block_) return true;
    int saved = recno_;
    recno_ = rec;
    struct Restore {
        int& r;
        int v;
        ~Restore() { r = v; }
    } restore{recno_, saved};
    return reg::truthy(filter_block_->eval({rt::Value(this)}));
}

// Collects the passing records in row order, then sorts them if an order is set. The returned
// reference is to the cache itself, so its contents change at the next rebuild. An exception from
// a filter or key leaves the cache marked invalid, and the next call starts over.
const std::vector<int>& BARRAYSERVER::view() {
    if (view_valid_) return view_;
    view_.clear();
    for (int r = 1; r <= last_rec(); ++r)
        if (passes(r)) view_.push_back(r);
    if (order_ > 0) {
        const Order& o = orders_[static_cast<size_t>(order_ - 1)];
        std::vector<std::pair<rt::Value, int>> keyed;
        keyed.reserve(view_.size());
        // Keys are evaluated once per record up front; doing it inside the comparison would run
        // the block again for each comparison of the sort.
        for (int r : view_) keyed.emplace_back(key_of(o, r), r);
        // The sort is stable, so equal keys keep their row order in both directions. Keys B, A, B
        // give records 2, 1, 3 ascending and 1, 3, 2 descending.
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            int c = order_compare(a.first, b.first);
            return o.descending ? c > 0 : c < 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i) view_[i] = keyed[i].second;
    }
    view_valid_ = true;
    return view_;
}

int BARRAYSERVER::visible_count() { return static_cast<int>(view().size()); }

// The first record of the view need not be record 1. If the filter hides everything or there are
// no rows, the position is LASTREC + 1 and both BOF and EOF hold.
void BARRAYSERVER::go_top() {
    keep_for_stored_run();
    const std::vector<int>& v = view();
    recno_ = v.empty() ? last_rec() + 1 : v.front();
    bof_ = v.empty();
}

void BARRAYSERVER::go_bottom() {
    keep_for_stored_run();
    const std::vector<int>& v = view();
    recno_ = v.empty() ? last_rec() + 1 : v.back();
    bof_ = v.empty();
}

// Moves n places within the view, not n record numbers. With the view 2, 1, 3 and record 1 current
// (index 1), skip(1) reaches record 3, while skip(-2) gives index -1 and stops on record 2 with
// BOF set. Returns whether the full step was possible.
bool BARRAYSERVER::skip(int n) {
    keep_for_stored_run();
    const std::vector<int>& v = view();
    if (v.empty()) {
        recno_ = last_rec() + 1;
        bof_ = true;
        return false;
    }
    long idx;
    if (eof()) {
        // End of file counts as the place just after the last visible record, so skip(-1) from
        // there lands on the last one.
        idx = static_cast<long>(v.size());
    } else {
        auto it = std::find(v.begin(), v.end(), recno_);
        if (it == v.end()) {
            // The current record left the view (filter, deletion): from the top.
            go_top();
            idx = 0;
            // Going to the top already uses up one forward step: skip(1) from a hidden record ends
            // on the first visible record, not the second.
            if (n > 0) --n;
        } else {
            idx = it - v.begin();
        }
    }
    long to = idx + n;
    bof_ = false;
    if (to < 0) {
        // Running off the top leaves the first visible record current; bof_ is the only sign in
        // the position that the move fell short.
        recno_ = v.front();
        bof_ = true;
        return false;
    }
    if (to >= static_cast<long>(v.size())) {
        recno_ = last_rec() + 1;
        return false;
    }
    recno_ = v[static_cast<size_t>(to)];
    return true;
}

// Takes a record number directly without asking the filter, so a hidden record can become current.
// Numbers below 1 or above LASTREC lead to end of file.
void BARRAYSERVER::go_to(int recno) {
    keep_for_stored_run();
    recno_ = recno >= 1 && recno <= last_rec() ? recno : last_rec() + 1;
    bof_ = false;
}

// An empty row is filled with one blank per field; a row with elements is stored without being
// padded to the structure. The new record becomes current even if the filter hides it.
void BARRAYSERVER::append(const rt::Array& row) {
    keep_for_stored_run();
    rt::Array r = row;
    if (r.empty())
        for (const FieldInfo& f : fields_) r.add(blank_of(f));
    rows_.add(rt::Value(r));
    invalidate();
    // last_rec() is derived from the size of rows_, so this has to follow the add: with three rows
    // before, the position becomes 4.
    recno_ = last_rec();
    bof_ = false;
}

// The record that takes over the deleted one's place in the view becomes current, or end of file
// if it was last. Nothing happens at end of file.
void BARRAYSERVER::remove_current() {
    keep_for_stored_run();
    if (eof()) return;
    const std::vector<int>& v = view();
    auto it = std::find(v.begin(), v.end(), recno_);
    // The place is saved as a number because v refers to the cache, which the second view() call
    // overwrites. A record the filter hides counts as place 0, so the position goes to the top.
    long idx = it == v.end() ? 0 : it - v.begin();
    // Rows behind the erased one move down by one, so their record numbers change. With the view
    // 2, 1, 3 and record 2 deleted, the old record 3 is now 2, and place 0 holds record 1.
    rows_.erase(static_cast<size_t>(recno_));
    invalidate();
    const std::vector<int>& w = view();
    recno_ = idx < static_cast<long>(w.size()) ? w[static_cast<size_t>(idx)] : last_rec() + 1;
}

// Accepts a code block or a key text, makes the new order current at once and returns its number.
// The current record stays where it is.
int BARRAYSERVER::create_order(const rt::Value& key, bool descending, std::string text) {
    keep_for_stored_run();
    Order o;
    o.descending = descending;
    if (key.is_block()) {
        o.key = key.as_block();
        // A caller's text takes precedence over the block's own text as what order_text() reports.
        o.text = text.empty() ? key.block_value()->text() : text;
    } else {
        o.text = std::string(key.as_string("CREATEORDER"));
        o.key = compile_text(o.text);
    }
    // The key is compiled before this point, so a text that fails to compile adds no order.
    orders_.push_back(std::move(o));
    order_ = static_cast<int>(orders_.size());
    invalidate();
    return order_;
}

// Number 0 returns to the rows' own sequence without discarding any order. A number out of range
// changes nothing.
void BARRAYSERVER::set_order(int n) {
    keep_for_stored_run();
    if (n < 0 || n > static_cast<int>(orders_.size())) return;
    order_ = n;
    invalidate();
}

// Scans the view in its order, so hidden records are not found. Without an order the first element
// of each row serves as the key. With soft, a miss stops on the first record past the value: for
// keys 10, 20, 30, seeking 15 lands on 20 and still returns false. Without soft, a miss goes to
// end of file.
bool BARRAYSERVER::seek(const rt::Value& v, bool soft, bool last) {
    keep_for_stored_run();
    const std::vector<int>& view_now = view();
    std::vector<int> recs = view_now;  // keys are evaluated below; keep a copy
    auto key = [&](int rec) -> rt::Value {
        if (order_ > 0) return key_of(orders_[static_cast<size_t>(order_ - 1)], rec);
        rt::Value row = rows_.get(static_cast<size_t>(rec));
        return row.is_array() ? row.array_value().get(1) : rt::Value();
    };
    bool desc = order_ > 0 && orders_[static_cast<size_t>(order_ - 1)].descending;
    auto cmp = [&](const rt::Value& k) {
        // A text key matches a shorter sought text that begins it.
        if (k.is_string() && v.is_string()) {
            // The key is cut to the length of the sought text, so SMITH matches SM.
            std::string_view ks = k.string_value().substr(0, std::min(k.string_value().size(), v.string_value().size()));
            int c = rt::compare_text(ks, v.string_value(), true);
            // A key shorter than the sought text is no match even if its characters agree; it
            // counts as lying before it.
            if (ks.size() < v.string_value().size() && c == 0) c = -1;
            return c;
        }
        return order_compare(k, v);
    };
    // Record numbers start at 1, so 0 stands for "none yet" in both.
    int found = 0, after = 0;
    for (int rec : recs) {
        int c = cmp(key(rec));
        // Turned round for a descending order, so that c > 0 means "past the sought value" in
        // either direction.
        if (desc) c = -c;
        if (c == 0) {
            found = rec;
            // With last the scan goes on and later matches replace earlier ones: for keys 10, 20,
            // 20, 30, seeking 20 ends on the second 20.
            if (!last) break;
        } else if (c > 0 && !after) {
            after = rec;
            if (!found) break;
        }
    }
    bof_ = false;
    if (found) {
        recno_ = found;
        return true;
    }
    recno_ = soft && after ? after : last_rec() + 1;
    return false;
}

// The value is kept as given for FILTER, while the block is what passes() uses. A blank text, or a
// value that is neither block nor text, removes the filter. The position is not moved, so the
// current record may now be hidden; skip() copes with that.
void BARRAYSERVER::set_filter(const rt::Value& f) {
    keep_for_stored_run();
    filter_ = f;
    if (f.is_block()) filter_block_ = f.as_block();
    else if (f.is_string() && !rt::trim_view(f.string_value()).empty()) filter_block_ = compile_text(std::string(f.string_value()));
    else filter_block_.reset();
    invalidate();
}

// Gives 0 both at end of file and for a record the filter hides, since neither has a place in the
// view.
int BARRAYSERVER::key_no() {
    if (eof()) return 0;
    const std::vector<int>& v = view();
    auto it = std::find(v.begin(), v.end(), recno_);
    return it == v.end() ? 0 : static_cast<int>(it - v.begin()) + 1;
}

// Field names are looked up first; a name that is no field goes on to the base class.
rt::Value BARRAYSERVER::NOIVARGET(rt::Symbol name) {
    if (int i = field_index(name)) return field(i);
    return rt::Object::NOIVARGET(name);
}

rt::Value BARRAYSERVER::NOIVARPUT(rt::Symbol name, const rt::Value& v) {
    if (int i = field_index(name)) {
        set_field(i, v);
        return v;
    }
    return rt::Object::NOIVARPUT(name, v);
}

namespace {

// Turns a field name or number into a position. A number passes unchecked, so field() and
// set_field() do the range checks; an unknown name or another kind of value gives 0.
int field_arg(BARRAYSERVER& s, const rt::Value& v) {
    if (v.is_number()) return static_cast<int>(v.as_long("FIELDGET"));
    if (v.is_symbol() || v.is_string()) return s.field_index(v.as_symbol("FIELDGET"));
    return 0;
}

}  // namespace

// The notice follows the append, so clients that ask for the position find the new record current.
bool BARRAYSERVER::append_row(const rt::Array& row) {
    append(row);
    notify(9);
    return true;
}

// Position 0 is refused here, so the error carries the field as the caller gave it instead of a
// bare 0.
rt::Value BARRAYSERVER::field_put(const rt::Value& field, const rt::Value& v) {
    int pos = field_arg(*this, field);
    if (!pos) throw rt::Error::arg("FIELDPUT", {field}, "Argument error: no such field");
    set_field(pos, v);
    notify(1);
    return v;
}

// Builds the class description on the first call and returns the same one afterwards. Handlers
// check or default their arguments, call the C++ method, and where clients are to be told, notify
// last.
const rt::Class& BARRAYSERVER::static_class() {
    using S = BARRAYSERVER;
    using M = reg::Method<S>;
    static const rt::Class& c =
        rt::ClassDef<S>("BARRAYSERVER")
            .creatable()
            .declared()
            .method("USE", M([](S& s, rt::Args a) {
                        s.use(a[0].is_array() ? a[0].array_value() : rt::Array());
                        return rt::Value(true);
                    }))
            .access("DATA", reg::Getter<S>([](S& s) { return rt::Value(s.rows()); }))
            .method("GOTOP", M([](S& s, rt::Args) {
                        s.go_top();
                        s.notify(7);
                        return rt::Value(true);
                    }))
            .method("GOBOTTOM", M([](S& s, rt::Args) {
                        s.go_bottom();
                        s.notify(6);
                        return rt::Value(true);
                    }))
            .method("SKIP", M([](S& s, rt::Args a) {
                        // Moves one record forward when no number is given. The result is false
                        // when the move ran past either end.
                        bool moved = s.skip(a[0].is_number() ? static_cast<int>(a[0].as_long()) : 1);
                        s.notify(5);
                        return rt::Value(moved);
                    }))
            .method("GOTO", M([](S& s, rt::Args a) {
                        s.go_to(static_cast<int>(a[0].as_long("GOTO")));
                        s.notify(5);
                        return rt::Value(!s.eof());
                    }))
            .access("RECNO", reg::Getter<S>([](S& s) { return rt::Value(s.recno()); }))
            .access("LASTREC", reg::Getter<S>([](S& s) { return rt::Value(s.last_rec()); }))
            .access("RECCOUNT", reg::Getter<S>([](S& s) { return rt::Value(s.last_rec()); }))
            .access("EOF", reg::Getter<S>([](S& s) { return rt::Value(s.eof()); }))
            .access("BOF", reg::Getter<S>([](S& s) { return rt::Value(s.bof()); }))
            .access("FCOUNT", reg::Getter<S>([](S& s) { return rt::Value(static_cast<int>(s.structure().size())); }))
            .method("FIELDGET", M([](S& s, rt::Args a) { return s.field(field_arg(s, a[0])); }))
            .method("FIELDPUT", M([](S& s, rt::Args a) { return s.field_put(a[0], a[1]); }))
            .method("FIELDPOS", M([](S& s, rt::Args a) { return rt::Value(field_arg(s, a[0])); }))
            .method("FIELDNAME", M([](S& s, rt::Args a) {
                        int i = static_cast<int>(a[0].as_long("FIELDNAME"));
                        if (i < 1 || i > static_cast<int>(s.structure().size())) return rt::Value("");
                        return rt::Value(s.structure()[static_cast<size_t>(i - 1)].name.name());
                    }))
            .method("FIELDSYM", M([](S& s, rt::Args a) {
                        int i = static_cast<int>(a[0].as_long("FIELDSYM"));
                        if (i < 1 || i > static_cast<int>(s.structure().size())) return rt::Value();
                        return rt::Value(s.structure()[static_cast<size_t>(i - 1)].name);
                    }))
            .access("DBSTRUCT", reg::Getter<S>([](S& s) {
                        // Builds new arrays on each access, with the columns in the order
                        // set_structure() reads them, so the result can describe another server.
                        rt::Array out;
                        for (const FieldInfo& f : s.structure())
                            out.add(rt::Value(rt::Array{rt::Value(f.name.name()), rt::Value(std::string(1, f.type)),
                                                        rt::Value(f.length), rt::Value(f.decimals)}));
                        return rt::Value(out);
                    }))
            .access("FIELDDESC", reg::Getter<S>([](S& s) {
                        rt::Array out;
                        for (const FieldInfo& f : s.structure())
                            out.add(rt::Value(rt::Array{rt::Value(f.name), rt::Value(f.name.name()), rt::Value(),
                                                        rt::Value(f.name.name())}));
                        return rt::Value(out);
                    }))
            .method("APPEND", M([](S& s, rt::Args a) {
                        return rt::Value(s.append_row(a[0].is_array() ? a[0].array_value() : rt::Array()));
                    }))
            .method("DELETE", M([](S& s, rt::Args) {
                        // Has to be read before the removal, which may itself move the server to
                        // end of file.
                        bool had = !s.eof();
                        s.remove_current();
                        s.notify(8);
                        return rt::Value(had);
                    }))
            .method("COMMIT", M([](S& s, rt::Args) { return rt::Value(s.commit()); }))
            .method("CREATEORDER", M([](S& s, rt::Args a) {
                        return rt::Value(s.create_order(a[0], reg::flag_arg(a[1], false), std::string()));
                    }))
            .method("SETORDER", M([](S& s, rt::Args a) {
                        int before = s.order();
                        s.set_order(a[0].is_number() ? static_cast<int>(a[0].as_long()) : 0);
                        s.notify(10);
                        return rt::Value(before);
                    }))
            .method("CLEARORDER", M([](S& s, rt::Args) {
                        s.set_order(0);
                        return rt::Value(true);
                    }))
            // ORDERINFO(what, order): 22 whether it descends, 2 its key text.
            .method("ORDERINFO", M([](S& s, rt::Args a) -> rt::Value {
                        int what = a[0].is_number() ? static_cast<int>(a[0].as_long()) : 0;
                        // Without an order number the current order is meant.
                        int n = a[1].is_number() ? static_cast<int>(a[1].as_long()) : s.order();
                        if (what == 22) return rt::Value(s.order_descending(n));
                        if (what == 2) return rt::Value(s.order_text(n));
                        return rt::Value();
                    }))
            .access("ORDERCOUNT", reg::Getter<S>([](S& s) { return rt::Value(s.order_count()); }))
            .access("ORDERKEYNO", reg::Getter<S>([](S& s) { return rt::Value(s.key_no()); }))
            .method("SEEK", M([](S& s, rt::Args a) {
                        return rt::Value(s.seek(a[0], reg::flag_arg(a[1], false), reg::flag_arg(a[2], false)));
                    }))
            .access("FILTER", reg::Getter<S>([](S& s) { return s.filter(); }))
            .assign("FILTER", reg::Setter<S>([](S& s, const rt::Value& v) {
                        s.set_filter(v);
                        s.notify(10);
                        return v;
                    }))
            .method("SETFILTER", M([](S& s, rt::Args a) {
                        s.set_filter(a[0]);
                        // Clients are told after the move to the top, so they find a position the
                        // new filter allows.
                        s.go_top();
                        s.notify(10);
                        return rt::Value(true);
                    }))
            .method("CLEARFILTER", M([](S& s, rt::Args) {
                        s.set_filter(rt::Value());
                        s.notify(10);
                        return rt::Value(true);
                    }))
            .method("SUSPENDNOTIFICATION", M([](S& s, rt::Args) {
                        s.keep_for_stored_run();
                        // Suspensions nest: after two of them, only the second RESETNOTIFICATION
                        // lets notices through again.
                        ++s.suspended;
                        return rt::Value(true);
                    }))
            .method("RESETNOTIFICATION", M([](S& s, rt::Args) {
                        s.keep_for_stored_run();
                        // The count does not go below 0, so a surplus reset neither notifies nor
                        // cancels a later suspension.
                        if (s.suspended > 0 && --s.suspended == 0) s.notify(10);
                        return rt::Value(true);
                    }))
            .method("CLOSE", M([](S& s, rt::Args) {
                        // Closing just empties the rows; fields, orders and filter stay, and a
                        // later USE works with them.
                        s.use(rt::Array());
                        s.notify(2);
                        return rt::Value(true);
                    }))
            .method("REGISTERCLIENT", M([](S& s, rt::Args a) {
                        // Refusing anything but objects lets the comparisons here and in
                        // UNREGISTERCLIENT call object_value() on the list. Registering the same
                        // object again succeeds without a second entry, so it gets each notice
                        // once.
                        if (!a[0].is_object()) return rt::Value(false);
                        for (const rt::Value& c : s.clients)
                            if (c.object_value() == a[0].object_value()) return rt::Value(true);
                        s.clients.push_back(a[0]);
                        return rt::Value(true);
                    }))
            .method("UNREGISTERCLIENT", M([](S& s, rt::Args a) {
                        for (auto it = s.clients.begin(); it != s.clients.end(); ++it)
                            if (a[0].is_object() && it->object_value() == a[0].object_value()) {
                                // Erasing invalidates the iterator, so the loop must be left at
                                // once.
                                s.clients.erase(it);
                                return rt::Value(true);
                            }
                        return rt::Value(false);
                    }))
            .access("CLIENTS", reg::Getter<S>([](S& s) { return rt::Value(rt::Array(s.clients)); }))
            .build();
    return c;
}

}  // namespace gui
