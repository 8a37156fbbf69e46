// rt::Value, the dynamic value of the runtime: nil, long, float (with display
// width and decimals), date, string, logical, array, object, symbol, code
// block and pointer. Sixteen bytes, cheap to copy: strings, arrays, objects
// and code blocks are shared by reference count.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/budget.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/symbol.h"

namespace rt {

// Kind codes are those the runtime writes into saved files and error objects.
enum class Kind : uint8_t {
    Nil = 0,
    Long = 1,
    Date = 2,
    Float = 3,
    Array = 5,
    Object = 6,
    String = 7,
    Logical = 8,
    Block = 9,
    Symbol = 10,
    Pointer = 18,
};

const char* kind_name(Kind k);
// The type letter of the runtime's VALTYPE: "U", "N", "D", "C", "L", "A", "O", "B", "S", "P".
char kind_letter(Kind k);

class Object;
class Block;
class ArrayRep;
class Array;
class Value;
class Args;

// Byte string storage shared between values.
struct StrRep {
    std::atomic<int32_t> refs;
    uint32_t size;
    // kImmortal for a string never freed; else the tag of the stored run
    // charged for it (budget.h), 0 when none. One byte, so that the text
    // starts at the ninth byte and short texts fill their blocks.
    uint8_t mark;
    char data[1];

    static constexpr uint8_t kImmortal = budget::kNoTag;
    bool immortal() const noexcept { return mark == kImmortal; }
};

// Decimals a float gets when none are given (the runtime's SET DECIMALS).
constexpr uint8_t kDefaultDecimals = 2;

class Value {
public:
    Value() noexcept { u_.p = nullptr; }
    Value(std::nullptr_t) noexcept : Value() {}

    // Whole numbers: a long when they fit in 32 bits, else a float.
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>,
                                        int> = 0>
    Value(T v) noexcept {
        if constexpr (sizeof(T) < sizeof(int64_t) && std::is_signed_v<T>) {
            head_ = head_of(Kind::Long);
            set_low32(static_cast<int32_t>(v));
        } else {
            set_whole(static_cast<long double>(v));
        }
    }
    // A float with the default decimals.
    Value(double d) noexcept : head_(head_of(Kind::Float, 0, kDefaultDecimals)) { u_.f = d; }
    Value(bool b) noexcept : head_(head_of(Kind::Logical)) {
        uint64_t w = 0;
        std::memcpy(&w, &b, sizeof b);
        u_.bits = w;
    }

    Value(const char* s) : Value(std::string_view(s ? s : "")) {}
    Value(std::string_view s);
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(char c);  // a one-byte string

    Value(Symbol s) noexcept : head_(head_of(Kind::Symbol)) { u_.sym = s.rep(); }
    Value(const Array& a) noexcept;
    Value(const Ref<Object>& o) noexcept;
    Value(Object* o) noexcept;
    Value(const Ref<Block>& b) noexcept;
    // Derived classes of Object and Block. The type tests come last so that
    // they are not instantiated for Object and Block themselves, which may
    // still be incomplete here.
    template <class T, std::enable_if_t<std::conjunction_v<std::negation<std::is_same<T, Object>>,
                                                           std::negation<std::is_same<T, Block>>,
                                                           std::is_base_of<Object, T>>,
                                        int> = 0>
    Value(const Ref<T>& o) noexcept : Value(Ref<Object>(o)) {}
    template <class T, std::enable_if_t<std::conjunction_v<std::negation<std::is_same<T, Object>>,
                                                           std::negation<std::is_same<T, Block>>,
                                                           std::is_base_of<Block, T>>,
                                        int> = 0>
    Value(const Ref<T>& b) noexcept : Value(Ref<Block>(b)) {}

    // A float with explicit display decimals and width (0 = not set).
    static Value number(double d, int decimals, int width = 0) noexcept;
    // A date from its day number; 0 is the empty date.
    static Value date(int32_t day_number) noexcept;
    static Value empty_date() noexcept { return date(0); }
    static Value pointer(void* p) noexcept;
    // A string of n bytes, each one fill.
    static Value filled(size_t n, char fill);
    // A string of n bytes left for the caller to write through the returned pointer.
    static Value uninitialized(size_t n, char** out);
    // Appends text to a string that no other value shares, in its own
    // storage when that has room: true when done; false, and nothing
    // changed, when the caller must build a new string.
    bool try_append(std::string_view tail) noexcept;

    Value(const Value& o) noexcept : head_(o.head_), u_(o.u_) {
        if (counted()) retain();
    }
    Value(Value&& o) noexcept : head_(o.head_), u_(o.u_) {
        o.head_ = 0;
        o.u_.p = nullptr;
    }
    Value& operator=(const Value& o) noexcept {
        if (this != &o) {
            Value t(o);
            swap(t);
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        Value t(std::move(o));
        swap(t);
        return *this;
    }
    ~Value() {
        if (counted()) release();
    }
    void swap(Value& o) noexcept {
        std::swap(head_, o.head_);
        std::swap(u_, o.u_);
    }

    Kind kind() const noexcept { return static_cast<Kind>(head_ & 0xff); }
    bool is_nil() const noexcept { return kind() == Kind::Nil; }
    bool is_long() const noexcept { return kind() == Kind::Long; }
    bool is_float() const noexcept { return kind() == Kind::Float; }
    bool is_number() const noexcept { return kind() == Kind::Long || kind() == Kind::Float; }
    bool is_date() const noexcept { return kind() == Kind::Date; }
    bool is_string() const noexcept { return kind() == Kind::String; }
    bool is_logical() const noexcept { return kind() == Kind::Logical; }
    bool is_array() const noexcept { return kind() == Kind::Array; }
    bool is_object() const noexcept { return kind() == Kind::Object; }
    bool is_symbol() const noexcept { return kind() == Kind::Symbol; }
    bool is_block() const noexcept { return kind() == Kind::Block; }
    bool is_pointer() const noexcept { return kind() == Kind::Pointer; }

    // Unchecked reads: the caller has tested the kind.
    int32_t long_value() const noexcept { return u_.l; }
    double float_value() const noexcept { return u_.f; }
    double number_value() const noexcept { return kind() == Kind::Long ? u_.l : u_.f; }
    int32_t date_value() const noexcept { return u_.l; }
    bool logical_value() const noexcept { return u_.b; }
    std::string_view string_value() const noexcept { return {u_.s->data, u_.s->size}; }
    Symbol symbol_value() const noexcept { return Symbol(u_.sym); }
    Object* object_value() const noexcept { return u_.o; }
    Block* block_value() const noexcept { return u_.cb; }
    void* pointer_value() const noexcept { return u_.p; }
    Array array_value() const noexcept;

    // Checked reads: an argument error naming what was expected when the kind
    // is wrong. `what` names the operation for the error text.
    int32_t as_long(const char* what = nullptr) const;    // numbers truncate toward zero
    int64_t as_int(const char* what = nullptr) const;     // numbers truncate toward zero
    double as_number(const char* what = nullptr) const;
    int32_t as_date(const char* what = nullptr) const;
    bool as_logical(const char* what = nullptr) const;
    std::string_view as_string(const char* what = nullptr) const;
    Symbol as_symbol(const char* what = nullptr) const;   // a string becomes a symbol too
    Array as_array(const char* what = nullptr) const;
    Ref<Object> as_object(const char* what = nullptr) const;
    Ref<Block> as_block(const char* what = nullptr) const;

    // Display format of numbers: width 0 means "not set" (the default text
    // is then used); decimals of a long are 0.
    int width() const noexcept { return static_cast<int>(head_ >> 8 & 0xff); }
    int decimals() const noexcept { return kind() == Kind::Float ? static_cast<int>(head_ >> 16 & 0xff) : 0; }
    Value with_format(int width, int decimals) const noexcept;

    // The empty value: NIL, "" (only blanks), 0, empty date, FALSE, empty array.
    bool is_empty() const noexcept;

    // The value as the runtime shows it in messages and plain output.
    std::string to_text() const;

    // What a run of stored texts was charged for a text's store (budget.h):
    // its block when a run made it, else 0 (as for any other kind).
    size_t text_charge() const noexcept;
    // The tag of the run charged for a text's store (budget.h), 0 when none.
    uint8_t text_mark() const noexcept;

private:
    // Kinds that share a store by reference count: only these need work
    // when copied or dropped, so the test stays inline and the rest is cheap.
    static constexpr uint32_t kCounted = 1u << static_cast<unsigned>(Kind::Array) |
                                         1u << static_cast<unsigned>(Kind::Object) |
                                         1u << static_cast<unsigned>(Kind::String) |
                                         1u << static_cast<unsigned>(Kind::Block);
    bool counted() const noexcept { return (kCounted >> static_cast<unsigned>(kind())) & 1u; }
    // The kind, display width and decimals in one word: values are copied
    // and moved as two whole words (parts written apart and read back as
    // one would stall the processor).
    static constexpr uint64_t head_of(Kind k, unsigned width = 0, unsigned decimals = 0) noexcept {
        return static_cast<uint64_t>(k) | static_cast<uint64_t>(width & 0xff) << 8 |
               static_cast<uint64_t>(decimals & 0xff) << 16;
    }
    // Stores a long or day number as the whole word of the union.
    void set_low32(int32_t x) noexcept {
        uint64_t w = 0;
        std::memcpy(&w, &x, sizeof x);
        u_.bits = w;
    }
    void set_whole(long double v) noexcept;
    void retain() const noexcept;
    void release() noexcept;

    uint64_t head_ = 0;  // Kind::Nil
    union U {
        int32_t l;
        double f;
        bool b;
        StrRep* s;
        ArrayRep* a;
        Object* o;
        Block* cb;
        const SymbolRep* sym;
        void* p;
        uint64_t bits;
    } u_;
};

// Arguments of a call, by position. Reading past the end gives NIL, which is
// how the runtime passes arguments that were not written.
class Args {
public:
    Args() noexcept = default;
    Args(const Value* p, size_t n) noexcept : p_(p), n_(n) {}
    // For a call written with its arguments in braces: the list lives until
    // the end of the call's full expression.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
#endif
    Args(std::initializer_list<Value> l) noexcept : p_(l.begin()), n_(l.size()) {}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    Args(const std::vector<Value>& v) noexcept : p_(v.data()), n_(v.size()) {}

    size_t size() const noexcept { return n_; }
    bool empty() const noexcept { return n_ == 0; }
    const Value& operator[](size_t i) const noexcept;
    // True when argument i was passed and is not NIL.
    bool has(size_t i) const noexcept;
    const Value* begin() const noexcept { return p_; }
    const Value* end() const noexcept { return p_ + n_; }
    Args tail(size_t from) const noexcept {
        return from >= n_ ? Args() : Args(p_ + from, n_ - from);
    }

private:
    const Value* p_ = nullptr;
    size_t n_ = 0;
};

inline const Value& nil_value() noexcept {
    static const Value n;
    return n;
}

inline const Value& Args::operator[](size_t i) const noexcept { return i < n_ ? p_[i] : nil_value(); }
inline bool Args::has(size_t i) const noexcept { return i < n_ && !p_[i].is_nil(); }

// One-based, growable array of values with reference semantics: copies of an
// Array share one store.
class ArrayRep : public RefCounted {
public:
    ArrayRep() noexcept = default;
    ~ArrayRep() override {
        budget::credit(static_cast<uint8_t>(charge_tag), charged);
        if (kept) [[unlikely]]
            forget();
    }
    std::vector<Value> items;
    // What a run of stored texts was charged for the array (budget.h): its
    // store and its slots as the runtime made and grew them (a vector the
    // program fills through items() is its own affair).
    size_t charged = 0;
    uint64_t charge_tag : 8 = 0;
    // Whether a run of stored texts keeps what the array was, to put back
    // when it ends (stored.h, stored_keep_element); the array freed first
    // needs no putting back.
    uint64_t kept : 1 = 0;
    // The run of stored texts that made the array (budget::State::run), 0
    // when none did.
    uint64_t made_in : 55 = 0;

private:
    void forget() noexcept;  // stored.cpp
};

// What a run of stored texts writes of an array it did not make is kept
// the first time, to put back when the run ends (stored.h, stored.cpp):
// element i (one-based) as it was, or the whole array before a change of
// its size or of many elements. The array's own mutators ask for it, so
// that no routine a stored text calls writes past it; the run's own arrays,
// and every array the program writes outside a text's evaluation, cost one
// test.
void stored_keep_element_of(ArrayRep* r, size_t i);
void stored_keep_whole_of(ArrayRep* r);
inline bool stored_keeps(const ArrayRep* r) noexcept {
    return budget::t_state.keeping && r->made_in != budget::t_state.run;
}

class Array {
public:
    Array() : rep_(make<ArrayRep>()) {
        if (budget::charging()) weigh_new(0);
    }
    explicit Array(size_t n) : rep_(make<ArrayRep>()) {
        if (budget::charging()) weigh_new(n);
        rep_->items.resize(n);
    }
    Array(std::initializer_list<Value> l) : rep_(make<ArrayRep>()) {
        if (budget::charging()) weigh_new(l.size());
        rep_->items.assign(l);
    }
    explicit Array(std::vector<Value> v) : rep_(make<ArrayRep>()) {
        if (budget::charging()) weigh_new(v.capacity());
        rep_->items = std::move(v);
    }
    explicit Array(ArrayRep* r) noexcept : rep_(r) {}

    size_t size() const noexcept { return rep_->items.size(); }
    bool empty() const noexcept { return rep_->items.empty(); }

    // One-based element access; an index outside 1..size is the bound error.
    // The writable element is kept for a stored text's run (stored_keeps).
    Value& at(size_t i);
    const Value& at(size_t i) const;
    // One-based read that gives NIL outside the array.
    const Value& get(size_t i) const noexcept {
        return i >= 1 && i <= size() ? rep_->items[i - 1] : nil_value();
    }

    void add(Value v) {
        keep_whole();
        if (rep_->items.size() == rep_->items.capacity()) grow(rep_->items.size() + 1);
        rep_->items.push_back(std::move(v));
    }
    void resize(size_t n) {
        keep_whole();
        if (n > rep_->items.capacity()) grow(n);
        rep_->items.resize(n);
    }
    // AINS: shifts from position i to the right, dropping the last; i gets NIL.
    void ins(size_t i);
    // ADEL: shifts left from position i; the last element becomes NIL.
    void del(size_t i);
    // Removes element i and shrinks by one.
    void erase(size_t i);
    void clear() {
        keep_whole();
        rep_->items.clear();
    }

    // The elements to write (kept whole for a stored text's run) or to
    // read; iterating an array reads it.
    std::vector<Value>& items() {
        keep_whole();
        return rep_->items;
    }
    const std::vector<Value>& items() const noexcept { return rep_->items; }
    auto begin() const noexcept { return rep_->items.cbegin(); }
    auto end() const noexcept { return rep_->items.cend(); }

    // The same store (identity), as the runtime compares arrays.
    bool same(const Array& o) const noexcept { return rep_ == o.rep_; }
    ArrayRep* rep() const noexcept { return rep_.get(); }

    // A copy of the array; nested arrays are copied too (deep).
    Array clone() const;

private:
    void keep_whole() const {
        if (stored_keeps(rep_.get())) [[unlikely]]
            stored_keep_whole_of(rep_.get());
    }
    // A new store of n slots charged to the stored run (budget.h).
    void weigh_new(size_t n);
    // Room for at least n slots (twice the room there was, at least),
    // charged to the stored run before it is taken.
    void grow(size_t n);

    Ref<ArrayRep> rep_;
};

}  // namespace rt
