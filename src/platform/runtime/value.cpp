#include "platform/runtime/value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <unordered_map>

#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/text.h"

namespace rt {

namespace {

// Blocks of short strings are kept for reuse in a small cache per thread,
// in classes of 16 bytes. Index builds, filters and field reads make and
// drop millions of short strings; taking a block from the cache costs a few
// instructions where malloc and free cost a hundred. The cache holds plain
// malloc blocks, so a string made on one thread may be dropped on another:
// its block simply joins the cache of the thread that drops it. A thread's
// cache is given back to malloc when the thread ends; strings dropped after
// that (by other thread-local destructors) go straight to free.
constexpr size_t kGranule = 16;
constexpr size_t kClasses = 16;         // blocks of up to 256 bytes
constexpr uint32_t kKeepPerClass = 64;  // at most 64 kB kept per thread
// The longest text whose block comes from the cache.
constexpr size_t kMaxCached = kClasses * kGranule - offsetof(StrRep, data) - 1;

struct FreeBlock {
    FreeBlock* next;
};

enum class CacheState : uint8_t { Unused, Live, Ended };

// Constant-initialised and trivially destructible, so reaching it costs no
// guard; the owner below starts it on the thread's first drop and empties
// it when the thread ends. `room` is 0 for every class before and after.
struct StrCache {
    FreeBlock* head[kClasses];
    uint32_t room[kClasses];  // blocks each class still takes
    CacheState state;
};
thread_local StrCache t_cache{};

}  // namespace

constinit thread_local budget::State budget::t_state{};

namespace {

struct StrCacheOwner {
    StrCacheOwner() {
        StrCache& c = t_cache;
        for (uint32_t& r : c.room) r = kKeepPerClass;
        c.state = CacheState::Live;
    }
    ~StrCacheOwner() {
        StrCache& c = t_cache;
        c.state = CacheState::Ended;
        for (size_t i = 0; i < kClasses; ++i) {
            c.room[i] = 0;
            while (FreeBlock* b = c.head[i]) {
                c.head[i] = b->next;
                std::free(b);
            }
        }
    }
    StrCacheOwner(const StrCacheOwner&) = delete;
    StrCacheOwner& operator=(const StrCacheOwner&) = delete;
};

// The class of the block for n bytes of text and the terminating zero.
inline size_t block_class(size_t n) { return (offsetof(StrRep, data) + n) / kGranule; }

// The bytes of the block that holds a text of n bytes.
inline size_t block_bytes(size_t n) {
    return n <= kMaxCached ? (block_class(n) + 1) * kGranule : offsetof(StrRep, data) + n + 1;
}

// A block of malloc's for a text of n bytes. When none is had, what a
// run was charged for it under `mark` is given back before the error.
[[gnu::noinline]] void* alloc_block(size_t n, uint8_t mark) {
    void* mem = n > 0x7fffffffu ? nullptr : std::malloc(block_bytes(n));
    if (mem) return mem;
    budget::credit(mark, block_bytes(n));
    if (n > 0x7fffffffu) throw Error::make(EG_STROVERFLOW, "string", "String too long");
    throw Error::make(EG_MEM, "string", "Not enough memory for a text of " + std::to_string(n) + " bytes");
}

inline void* take_block(size_t n, uint8_t mark) {
    StrCache& c = t_cache;
    size_t cls = block_class(n);
    if (n <= kMaxCached && c.head[cls]) {
        FreeBlock* b = c.head[cls];
        c.head[cls] = b->next;
        ++c.room[cls];
        return b;
    }
    return alloc_block(n, mark);
}

inline StrRep* start_str(void* mem, size_t n, uint8_t mark) noexcept {
    StrRep* r = static_cast<StrRep*>(mem);
    new (&r->refs) std::atomic<int32_t>(1);
    r->size = static_cast<uint32_t>(n);
    r->mark = mark;
    r->data[n] = '\0';
    return r;
}

// A text made while a stored run is charged: the run is charged for its
// block before the block is taken (out of line, so that the program's own
// texts pay one test for it).
[[gnu::noinline]] StrRep* alloc_charged_str(size_t n) {
    const uint8_t mark = budget::charge_charging(block_bytes(n));
    return start_str(take_block(n, mark), n, mark);
}

inline StrRep* alloc_str(size_t n) {
    if (budget::charging()) [[unlikely]]
        return alloc_charged_str(n);
    return start_str(take_block(n, 0), n, 0);
}

inline void keep_block(StrCache& c, StrRep* r, size_t cls) noexcept {
    c.head[cls] = new (r) FreeBlock{c.head[cls]};
    --c.room[cls];
}

[[gnu::noinline]] void free_block(StrRep* r) noexcept {
    StrCache& c = t_cache;
    if (r->size <= kMaxCached && c.state == CacheState::Unused) {
        thread_local StrCacheOwner owner;
        keep_block(c, r, block_class(r->size));
        return;
    }
    std::free(r);
}

inline void free_str(StrRep* r) noexcept {
    StrCache& c = t_cache;
    size_t cls = block_class(r->size);
    if (r->size <= kMaxCached && c.room[cls]) keep_block(c, r, cls);
    else free_block(r);
}

// Shared reps of the empty string and every one-byte string, never freed.
struct SmallStrings {
    StrRep* reps[257];
    SmallStrings() {
        for (int i = 0; i < 257; ++i) {
            size_t n = i == 256 ? 0 : 1;
            // Nobody's: made outside any run's budget.
            StrRep* r = start_str(take_block(n, 0), n, StrRep::kImmortal);
            if (n) r->data[0] = static_cast<char>(i);
            reps[i] = r;
        }
    }
};

StrRep* small_string(size_t n, unsigned char c) {
    static SmallStrings* s = new SmallStrings;
    return s->reps[n == 0 ? 256 : c];
}

}  // namespace

const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Nil: return "NIL";
        case Kind::Long: return "LONGINT";
        case Kind::Date: return "DATE";
        case Kind::Float: return "FLOAT";
        case Kind::Array: return "ARRAY";
        case Kind::Object: return "OBJECT";
        case Kind::String: return "STRING";
        case Kind::Logical: return "LOGIC";
        case Kind::Block: return "CODEBLOCK";
        case Kind::Symbol: return "SYMBOL";
        case Kind::Pointer: return "PTR";
    }
    return "UNKNOWN";
}

char kind_letter(Kind k) {
    switch (k) {
        case Kind::Nil: return 'U';
        case Kind::Long:
        case Kind::Float: return 'N';
        case Kind::Date: return 'D';
        case Kind::String: return 'C';
        case Kind::Logical: return 'L';
        case Kind::Array: return 'A';
        case Kind::Object: return 'O';
        case Kind::Block: return 'B';
        case Kind::Symbol: return 'S';
        case Kind::Pointer: return 'P';
    }
    return 'U';
}

Value::Value(std::string_view s) : head_(head_of(Kind::String)) {
    if (s.size() <= 1) {
        u_.s = small_string(s.size(), s.empty() ? 0 : static_cast<unsigned char>(s[0]));
        return;
    }
    u_.s = alloc_str(s.size());
    copy_bytes(u_.s->data, s.data(), s.size());
}

Value::Value(char c) : head_(head_of(Kind::String)) { u_.s = small_string(1, static_cast<unsigned char>(c)); }

Value::Value(const Array& a) noexcept : head_(head_of(Kind::Array)) {
    u_.a = a.rep();
    u_.a->add_ref();
}

Value::Value(const Ref<Object>& o) noexcept : Value(o.get()) {}

Value::Value(Object* o) noexcept {
    if (!o) {
        u_.p = nullptr;
        return;
    }
    head_ = head_of(Kind::Object);
    u_.o = o;
    o->add_ref();
}

Value::Value(const Ref<Block>& b) noexcept {
    if (!b) {
        u_.p = nullptr;
        return;
    }
    head_ = head_of(Kind::Block);
    u_.cb = b.get();
    b->add_ref();
}

Value Value::number(double d, int decimals, int width) noexcept {
    Value v(d);
    v.head_ = head_of(Kind::Float, static_cast<unsigned>(width < 0 ? 0 : width > 255 ? 255 : width),
                      static_cast<unsigned>(decimals < 0 ? 0 : decimals > 255 ? 255 : decimals));
    return v;
}

Value Value::date(int32_t day_number) noexcept {
    Value v;
    v.head_ = head_of(Kind::Date);
    v.set_low32(day_number < 0 ? 0 : day_number);
    return v;
}

Value Value::pointer(void* p) noexcept {
    Value v;
    v.head_ = head_of(Kind::Pointer);
    v.u_.p = p;
    return v;
}

Value Value::filled(size_t n, char fill) {
    char* out;
    Value v = uninitialized(n, &out);
    std::memset(out, fill, n);
    return v;
}

Value Value::uninitialized(size_t n, char** out) {
    // The storage first: a value is a string only once its bytes exist, so
    // a failed allocation leaves nothing to release.
    StrRep* r = alloc_str(n);
    Value v;
    v.head_ = head_of(Kind::String);
    v.u_.s = r;
    *out = r->data;
    return v;
}

bool Value::try_append(std::string_view tail) noexcept {
    if (kind() != Kind::String) return false;
    StrRep* r = u_.s;
    if (r->immortal() || r->size > kMaxCached || r->refs.load(std::memory_order_acquire) != 1) return false;
    // Room up to the end of the block's class, so that the block still
    // returns to the class it came from.
    size_t n = r->size + tail.size();
    if (tail.size() > kMaxCached || block_class(n) != block_class(r->size)) return false;
    copy_bytes(r->data + r->size, tail.data(), tail.size());
    r->data[n] = '\0';
    r->size = static_cast<uint32_t>(n);
    return true;
}

void Value::set_whole(long double v) noexcept {
    if (v >= INT32_MIN && v <= INT32_MAX) {
        head_ = head_of(Kind::Long);
        set_low32(static_cast<int32_t>(v));
    } else {
        head_ = head_of(Kind::Float);
        u_.f = static_cast<double>(v);
    }
}

void Value::retain() const noexcept {
    switch (kind()) {
        case Kind::String:
            if (!u_.s->immortal()) u_.s->refs.fetch_add(1, std::memory_order_relaxed);
            break;
        case Kind::Array: u_.a->add_ref(); break;
        case Kind::Object: u_.o->add_ref(); break;
        case Kind::Block: u_.cb->add_ref(); break;
        default: break;
    }
}

uint8_t Value::text_mark() const noexcept {
    if (kind() != Kind::String) return 0;
    const StrRep* r = u_.s;
    return r->mark && !r->immortal() ? r->mark : 0;
}

size_t Value::text_charge() const noexcept {
    if (kind() != Kind::String) return 0;
    const StrRep* r = u_.s;
    return r->mark && !r->immortal() ? block_bytes(r->size) : 0;
}

void Value::release() noexcept {
    switch (kind()) {
        case Kind::String: {
            StrRep* r = u_.s;
            // The only holder needs no atomic update: nobody else can copy
            // the string meanwhile.
            const auto last = [r] {
                return r->refs.load(std::memory_order_acquire) == 1 ||
                       r->refs.fetch_sub(1, std::memory_order_acq_rel) == 1;
            };
            if (r->mark) [[unlikely]] {
                // Immortal, or made by a stored run: given back to it.
                if (r->immortal() || !last()) break;
                budget::credit(r->mark, block_bytes(r->size));
            } else if (!last()) {
                break;
            }
            free_str(r);
            break;
        }
        case Kind::Array: u_.a->release(); break;
        case Kind::Object: u_.o->release(); break;
        case Kind::Block: u_.cb->release(); break;
        default: break;
    }
}

Array Value::array_value() const noexcept { return Array(u_.a); }

namespace {
[[noreturn]] void wrong_kind(const Value& v, Kind wanted, const char* what) {
    Error e = Error::make(EG_ARG, what ? what : "", "Argument error");
    e.args = Array{v};
    e.argtype = v.kind();
    e.argtypereq = wanted;
    e.description = std::string("Argument error: ") + kind_name(wanted) + " expected, " +
                    kind_name(v.kind()) + " given";
    throw e;
}
}  // namespace

int32_t Value::as_long(const char* what) const {
    if (kind() == Kind::Long) return u_.l;
    if (kind() == Kind::Float) {
        double t = std::trunc(u_.f);
        if (!(t >= INT32_MIN && t <= INT32_MAX)) {
            Error e = Error::make(EG_NUMOVERFLOW, what ? what : "", "Numeric overflow");
            e.args = Array{*this};
            throw e;
        }
        return static_cast<int32_t>(t);
    }
    wrong_kind(*this, Kind::Long, what);
}

int64_t Value::as_int(const char* what) const {
    if (kind() == Kind::Long) return u_.l;
    if (kind() == Kind::Float) {
        double t = std::trunc(u_.f);
        if (!(t >= -9.2e18 && t <= 9.2e18)) {
            Error e = Error::make(EG_NUMOVERFLOW, what ? what : "", "Numeric overflow");
            e.args = Array{*this};
            throw e;
        }
        return static_cast<int64_t>(t);
    }
    wrong_kind(*this, Kind::Long, what);
}

double Value::as_number(const char* what) const {
    if (kind() == Kind::Long) return u_.l;
    if (kind() == Kind::Float) return u_.f;
    wrong_kind(*this, Kind::Float, what);
}

int32_t Value::as_date(const char* what) const {
    if (kind() == Kind::Date) return u_.l;
    wrong_kind(*this, Kind::Date, what);
}

bool Value::as_logical(const char* what) const {
    if (kind() == Kind::Logical) return u_.b;
    wrong_kind(*this, Kind::Logical, what);
}

std::string_view Value::as_string(const char* what) const {
    if (kind() == Kind::String) return string_value();
    wrong_kind(*this, Kind::String, what);
}

Symbol Value::as_symbol(const char* what) const {
    if (kind() == Kind::Symbol) return symbol_value();
    if (kind() == Kind::String) return Symbol(trim_view(string_value()));
    wrong_kind(*this, Kind::Symbol, what);
}

Array Value::as_array(const char* what) const {
    if (kind() == Kind::Array) return array_value();
    wrong_kind(*this, Kind::Array, what);
}

Ref<Object> Value::as_object(const char* what) const {
    if (kind() == Kind::Object) return Ref<Object>(u_.o);
    wrong_kind(*this, Kind::Object, what);
}

Ref<Block> Value::as_block(const char* what) const {
    if (kind() == Kind::Block) return Ref<Block>(u_.cb);
    wrong_kind(*this, Kind::Block, what);
}

Value Value::with_format(int width, int decimals) const noexcept {
    if (kind() == Kind::Long && decimals <= 0) {
        Value v(*this);
        v.head_ = head_of(Kind::Long, static_cast<unsigned>(width < 0 ? 0 : width > 255 ? 255 : width));
        return v;
    }
    if (kind() != Kind::Long && kind() != Kind::Float) return *this;
    return number(number_value(), decimals, width);
}

bool Value::is_empty() const noexcept {
    switch (kind()) {
        case Kind::Nil: return true;
        case Kind::Long: return u_.l == 0;
        case Kind::Float: return u_.f == 0.0;
        case Kind::Date: return u_.l == 0;
        case Kind::Logical: return !u_.b;
        case Kind::String: {
            for (char c : string_value())
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
            return true;
        }
        case Kind::Array: return u_.a->items.empty();
        case Kind::Symbol: return u_.sym == nullptr;
        case Kind::Pointer: return u_.p == nullptr;
        case Kind::Object:
        case Kind::Block: return false;
    }
    return false;
}

// ---- Array -----------------------------------------------------------------

namespace {
[[noreturn]] void bound_error(size_t i, size_t n) {
    Error e = Error::make(EG_BOUND, "array access", "Bound error");
    e.description = "Bound error: array index " + std::to_string(i) + " outside 1.." + std::to_string(n);
    e.args = Array{Value(static_cast<int64_t>(i))};
    throw e;
}
}  // namespace

Value& Array::at(size_t i) {
    if (i < 1 || i > size()) bound_error(i, size());
    if (stored_keeps(rep_.get())) [[unlikely]]
        stored_keep_element_of(rep_.get(), i);
    return rep_->items[i - 1];
}

const Value& Array::at(size_t i) const {
    if (i < 1 || i > size()) bound_error(i, size());
    return rep_->items[i - 1];
}

void Array::ins(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    keep_whole();
    v.pop_back();
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(i - 1), Value());
}

void Array::del(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    keep_whole();
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i - 1));
    v.emplace_back();
}

void Array::erase(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    keep_whole();
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

void Array::weigh_new(size_t n) {
    const size_t bytes = n > (SIZE_MAX - sizeof(ArrayRep)) / sizeof(Value) ? SIZE_MAX : sizeof(ArrayRep) + n * sizeof(Value);
    rep_->made_in = budget::t_state.run;
    if (const uint8_t tag = budget::charge(bytes)) {
        rep_->charge_tag = tag;
        rep_->charged = bytes;
    }
}

void Array::grow(size_t n) {
    std::vector<Value>& v = rep_->items;
    const size_t room = v.capacity();
    size_t want = room > v.max_size() / 2 ? v.max_size() : std::max(room * 2, size_t(1));
    if (want < n) want = n;
    if (budget::charging()) {
        const size_t more = want - room > SIZE_MAX / sizeof(Value) ? SIZE_MAX : (want - room) * sizeof(Value);
        if (const uint8_t tag = budget::charge(more)) {
            // A store an earlier run grew was given back with that run.
            if (rep_->charge_tag != tag) {
                rep_->charge_tag = tag;
                rep_->charged = 0;
            }
            rep_->charged += more;
        }
    }
    v.reserve(want);
}

namespace {
// The copies made so far by the array they copy, each found at once (an
// array of a million arrays was sought among all copied before it).
using Copies = std::unordered_map<const ArrayRep*, ArrayRep*>;

// A new copy's store, sized as the original and filled later.
ArrayRep* start_copy(const Array& a, Copies& seen, std::vector<std::pair<Array, Array>>& todo) {
    Array copy(a.size());
    seen.emplace(a.rep(), copy.rep());
    ArrayRep* r = copy.rep();
    todo.emplace_back(a, std::move(copy));
    return r;
}
}  // namespace

Array Array::clone() const {
    // Each array met is copied once, its elements filled from a list of
    // those still to fill, so that a nesting of any depth is copied on a
    // stack of one level. The list holds each copy until it is filled.
    Copies seen;
    std::vector<std::pair<Array, Array>> todo;
    const Array top(start_copy(*this, seen, todo));
    while (!todo.empty()) {
        const auto [from, to] = std::move(todo.back());
        todo.pop_back();
        std::vector<Value>& out = to.rep()->items;
        for (size_t i = 0; i < from.size(); ++i) {
            const Value& v = from.items()[i];
            if (!v.is_array()) {
                out[i] = v;
                continue;
            }
            const Array inner = v.array_value();
            const auto it = seen.find(inner.rep());
            out[i] = Value(Array(it != seen.end() ? it->second : start_copy(inner, seen, todo)));
        }
    }
    return top;
}

}  // namespace rt
