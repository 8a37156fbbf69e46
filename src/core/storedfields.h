// Stored names a table's code reads columns by. A declaration (core/
// tabledecl.h) names each column by its symbol and gives the name it is
// stored under; the table answers both. Where code reads or writes a column
// by its stored name, the declaration lists it in an array kStoredFields of
// rows {stored name, symbol} in its NAME_decl namespace, and the build makes
// each stored name a field constant of the table (names::NAME::Fld::STORED()).
// Written static_assert(core::stored_as_declared(kFields, kStoredFields))
// beside it, so that a row naming no such column does not compile.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "core/tabledecl.h"

namespace core {

using StoredField = std::pair<const char*, const char*>;

// Whether each row names a declared column of that symbol stored under that
// name (compared in capitals, as field names are).
constexpr bool stored_as_declared(std::span<const FieldDecl> fields, std::span<const StoredField> rows) {
    auto same = [](std::string_view a, std::string_view b) {
        auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (up(a[i]) != up(b[i])) return false;
        return true;
    };
    for (const auto& [stored, symbol] : rows) {
        bool found = false;
        for (const FieldDecl& f : fields) found = found || (same(f.symbol, symbol) && same(f.stored, stored));
        if (!found) return false;
    }
    return true;
}

}  // namespace core
