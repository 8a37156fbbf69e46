// Symbols named in the code. A name written as "FIELDGET"_sym is interned the
// first time that line runs and kept for the life of the process: each
// distinct name is one template instance with one cached symbol, so sending
// by a name costs no lookup after the first call, in any file and any
// thread. Symbols made from text known only at run time (a field name read
// from a table, a method name in a stored format) are built with
// rt::Symbol(text) where they are needed.
//
//   #include "platform/runtime/names.h"
//   using namespace rt::literals;
//   rt::send(table, "SEEK"_sym, {key});
#pragma once

#include <cstddef>

#include "platform/runtime/symbol.h"

namespace rt {

namespace detail {

// A name as a template argument: its characters are part of the type, so
// the same name in two files is the same instance and the same cache.
template <size_t N>
struct NameText {
    char text[N];
    constexpr NameText(const char (&s)[N]) {  // NOLINT: implicit by design
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <NameText N>
struct NameCache {
    static_assert(sizeof(N.text) > 1, "a symbol name is never empty");
    static const Symbol& get() {
        static const Symbol s{std::string_view(N.text, sizeof(N.text) - 1)};
        return s;
    }
};

}  // namespace detail

inline namespace literals {

template <detail::NameText N>
const Symbol& operator""_sym() {
    return detail::NameCache<N>::get();
}

}  // namespace literals

}  // namespace rt
