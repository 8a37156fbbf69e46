#include "platform/runtime/value.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/text.h"

namespace rt {

namespace {

StrRep* alloc_str(size_t n) {
    if (n > 0x7fffffffu) throw Error::make(EG_STROVERFLOW, "string", "String too long");
    void* mem = std::malloc(offsetof(StrRep, data) + n + 1);
    if (!mem) throw std::bad_alloc();
    StrRep* r = static_cast<StrRep*>(mem);
    new (&r->refs) std::atomic<int32_t>(1);
    r->size = static_cast<uint32_t>(n);
    r->immortal = false;
    r->data[n] = '\0';
    return r;
}

// Shared reps of the empty string and every one-byte string, never freed.
struct SmallStrings {
    StrRep* reps[257];
    SmallStrings() {
        for (int i = 0; i < 257; ++i) {
            size_t n = i == 256 ? 0 : 1;
            StrRep* r = alloc_str(n);
            r->immortal = true;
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

Value::Value(std::string_view s) : kind_(Kind::String) {
    if (s.size() <= 1) {
        u_.s = small_string(s.size(), s.empty() ? 0 : static_cast<unsigned char>(s[0]));
        return;
    }
    u_.s = alloc_str(s.size());
    std::memcpy(u_.s->data, s.data(), s.size());
}

Value::Value(char c) : kind_(Kind::String) { u_.s = small_string(1, static_cast<unsigned char>(c)); }

Value::Value(const Array& a) noexcept : kind_(Kind::Array) {
    u_.a = a.rep();
    u_.a->add_ref();
}

Value::Value(const Ref<Object>& o) noexcept : Value(o.get()) {}

Value::Value(Object* o) noexcept {
    if (!o) {
        u_.p = nullptr;
        return;
    }
    kind_ = Kind::Object;
    u_.o = o;
    o->add_ref();
}

Value::Value(const Ref<Block>& b) noexcept {
    if (!b) {
        u_.p = nullptr;
        return;
    }
    kind_ = Kind::Block;
    u_.cb = b.get();
    b->add_ref();
}

Value Value::number(double d, int decimals, int width) noexcept {
    Value v(d);
    v.dec_ = static_cast<uint8_t>(decimals < 0 ? 0 : decimals > 255 ? 255 : decimals);
    v.width_ = static_cast<uint8_t>(width < 0 ? 0 : width > 255 ? 255 : width);
    return v;
}

Value Value::date(int32_t day_number) noexcept {
    Value v;
    v.kind_ = Kind::Date;
    v.u_.p = nullptr;
    v.u_.l = day_number < 0 ? 0 : day_number;
    return v;
}

Value Value::pointer(void* p) noexcept {
    Value v;
    v.kind_ = Kind::Pointer;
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
    Value v;
    v.kind_ = Kind::String;
    v.u_.s = alloc_str(n);
    *out = v.u_.s->data;
    return v;
}

void Value::set_whole(long double v) noexcept {
    if (v >= INT32_MIN && v <= INT32_MAX) {
        kind_ = Kind::Long;
        u_.p = nullptr;
        u_.l = static_cast<int32_t>(v);
    } else {
        kind_ = Kind::Float;
        dec_ = 0;
        u_.f = static_cast<double>(v);
    }
}

void Value::retain() const noexcept {
    switch (kind_) {
        case Kind::String:
            if (!u_.s->immortal) u_.s->refs.fetch_add(1, std::memory_order_relaxed);
            break;
        case Kind::Array: u_.a->add_ref(); break;
        case Kind::Object: u_.o->add_ref(); break;
        case Kind::Block: u_.cb->add_ref(); break;
        default: break;
    }
}

void Value::release() noexcept {
    switch (kind_) {
        case Kind::String:
            if (!u_.s->immortal && u_.s->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
                std::free(u_.s);
            break;
        case Kind::Array: u_.a->release(); break;
        case Kind::Object: u_.o->release(); break;
        case Kind::Block: u_.cb->release(); break;
        default: break;
    }
    kind_ = Kind::Nil;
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
    if (kind_ == Kind::Long) return u_.l;
    if (kind_ == Kind::Float) {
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
    if (kind_ == Kind::Long) return u_.l;
    if (kind_ == Kind::Float) {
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
    if (kind_ == Kind::Long) return u_.l;
    if (kind_ == Kind::Float) return u_.f;
    wrong_kind(*this, Kind::Float, what);
}

int32_t Value::as_date(const char* what) const {
    if (kind_ == Kind::Date) return u_.l;
    wrong_kind(*this, Kind::Date, what);
}

bool Value::as_logical(const char* what) const {
    if (kind_ == Kind::Logical) return u_.b;
    wrong_kind(*this, Kind::Logical, what);
}

std::string_view Value::as_string(const char* what) const {
    if (kind_ == Kind::String) return string_value();
    wrong_kind(*this, Kind::String, what);
}

Symbol Value::as_symbol(const char* what) const {
    if (kind_ == Kind::Symbol) return symbol_value();
    if (kind_ == Kind::String) return Symbol(trim_view(string_value()));
    wrong_kind(*this, Kind::Symbol, what);
}

Array Value::as_array(const char* what) const {
    if (kind_ == Kind::Array) return array_value();
    wrong_kind(*this, Kind::Array, what);
}

Ref<Object> Value::as_object(const char* what) const {
    if (kind_ == Kind::Object) return Ref<Object>(u_.o);
    wrong_kind(*this, Kind::Object, what);
}

Ref<Block> Value::as_block(const char* what) const {
    if (kind_ == Kind::Block) return Ref<Block>(u_.cb);
    wrong_kind(*this, Kind::Block, what);
}

Value Value::with_format(int width, int decimals) const noexcept {
    if (kind_ == Kind::Long && decimals <= 0) {
        Value v(*this);
        v.width_ = static_cast<uint8_t>(width < 0 ? 0 : width > 255 ? 255 : width);
        return v;
    }
    if (kind_ != Kind::Long && kind_ != Kind::Float) return *this;
    return number(number_value(), decimals, width);
}

bool Value::is_empty() const noexcept {
    switch (kind_) {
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
    return rep_->items[i - 1];
}

const Value& Array::at(size_t i) const {
    if (i < 1 || i > size()) bound_error(i, size());
    return rep_->items[i - 1];
}

void Array::ins(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    v.pop_back();
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(i - 1), Value());
}

void Array::del(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i - 1));
    v.emplace_back();
}

void Array::erase(size_t i) {
    auto& v = rep_->items;
    if (i < 1 || i > v.size()) bound_error(i, v.size());
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

namespace {
Array clone_rec(const Array& a, std::vector<std::pair<ArrayRep*, ArrayRep*>>& seen) {
    for (auto& [from, to] : seen)
        if (from == a.rep()) return Array(to);
    Array copy(a.size());
    seen.emplace_back(a.rep(), copy.rep());
    for (size_t i = 0; i < a.size(); ++i) {
        const Value& v = a.items()[i];
        copy.items()[i] = v.is_array() ? Value(clone_rec(v.array_value(), seen)) : v;
    }
    return copy;
}
}  // namespace

Array Array::clone() const {
    std::vector<std::pair<ArrayRep*, ArrayRep*>> seen;
    return clone_rec(*this, seen);
}

}  // namespace rt
