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
    Symbol(std::string_view name);
    Symbol(const char* name) : Symbol(std::string_view(name)) {}
    Symbol(const std::string& name) : Symbol(std::string_view(name)) {}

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

// Looks a name up without interning it; the null symbol when it was never made.
Symbol find_symbol(std::string_view name);

// Upper case of ASCII letters only; bytes 128-255 are kept as they are.
std::string upper_ascii(std::string_view s);

}  // namespace rt

template <>
struct std::hash<rt::Symbol> {
    size_t operator()(rt::Symbol s) const noexcept { return std::hash<const void*>()(s.rep()); }
};
