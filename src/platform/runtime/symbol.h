// Symbols: interned, case-insensitive names held in upper case. Two symbols
// are the same name exactly when they are the same pointer.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class Class;
struct Function;

struct SymbolRep {
    std::string name;  // upper case
    // Slots filled by the registries so that lookups by symbol cost nothing.
    std::atomic<const Function*> function{nullptr};
    std::atomic<const Class*> klass{nullptr};
};

class Symbol {
public:
    Symbol() noexcept = default;
    // Interns the name (upper-cased). An empty name gives the null symbol.
    // Interning takes a lock and a lookup, so it is never implicit: a name
    // written in the code is "NAME"_sym (below), interned once; a name known
    // only at run time is Symbol(text).
    explicit Symbol(std::string_view name);
    explicit Symbol(const char* name) : Symbol(std::string_view(name ? name : "")) {}
    explicit Symbol(const std::string& name) : Symbol(std::string_view(name)) {}

    explicit Symbol(const SymbolRep* rep) noexcept : rep_(rep) {}

    const std::string& name() const noexcept;
    std::string_view view() const noexcept { return name(); }
    bool is_null() const noexcept { return rep_ == nullptr; }
    explicit operator bool() const noexcept { return rep_ != nullptr; }
    const SymbolRep* rep() const noexcept { return rep_; }

    friend bool operator==(Symbol a, Symbol b) noexcept { return a.rep_ == b.rep_; }
    friend bool operator!=(Symbol a, Symbol b) noexcept { return a.rep_ != b.rep_; }
    // Orders by name, for sorted listings.
    friend bool operator<(Symbol a, Symbol b) noexcept { return a.name() < b.name(); }

private:
    const SymbolRep* rep_ = nullptr;
};

// The address of a name's constant function, as rows hold it so that they
// stay constexpr (&CLS::Fld::CODE, &names::core::cls::DBSERVER).
using NameConstant = const Symbol& (*)();

// Looks a name up without interning it; the null symbol when it was never made.
Symbol find_symbol(std::string_view name);

// Upper case of ASCII letters only; bytes 128-255 are kept as they are.
std::string upper_ascii(std::string_view s);

}  // namespace rt

template <>
struct std::hash<rt::Symbol> {
    size_t operator()(rt::Symbol s) const noexcept { return std::hash<const void*>()(s.rep()); }
};

// ---- Names written in the code ----------------------------------------------
//
// A name written in the code is a literal: "FIELDGET"_sym is interned the
// first time that line runs and kept for the life of the process. Each
// distinct name is one template instance with one cached symbol, so sending
// by a name costs no lookup after the first call, in any file and any thread.
// The literal is declared outside every namespace, so it needs no
// using-directive. A name known only at run time (a field name read from a
// table, a method named in a stored format) is rt::Symbol(text).

namespace rt::detail {

// The characters of a name are template arguments, so the same name in two
// files is the same instance and the same cache.
template <class CharT, CharT... Cs>
struct NameCache {
    static_assert(sizeof...(Cs) > 0, "a symbol name is never empty");
    static constexpr char text[] = {static_cast<char>(Cs)..., '\0'};
    static const Symbol& get() {
        static const Symbol s{std::string_view(text, sizeof...(Cs))};
        return s;
    }
};

}  // namespace rt::detail

// A literal operator template over the characters: g++ and clang both take
// it (a GNU form); the form over a class-type template argument crashes
// clang 14 in some contexts.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <class CharT, CharT... Cs>
const rt::Symbol& operator""_sym() {
    return rt::detail::NameCache<CharT, Cs...>::get();
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
