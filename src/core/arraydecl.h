// The columns of an in-memory array server declared as data, as a table's
// fields are (core/tabledecl.h): in "namespace NAME_decl { ... kFields[] =
// { {"NAME", type, length, decimals}, ... }; }" the build reads the first
// text of each row as a field of the array class NAME, so the code names its
// columns by names::NAME::Fld constants.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace core {

struct ArrayFieldDecl {
    const char* name;  // the field's name, in upper case
    const char* type;  // "C", "N", "D", "L" or "F"
    int length, decimals;
    // The spelling the structure holds where it is not the name's own
    // ("ItemCode" for ITEMCODE): the same letters in other case, which
    // spelt_as_named() holds it to.
    const char* stored = nullptr;
};

// Whether every column's stored spelling is its name's letters, case
// aside; written static_assert(core::spelt_as_named(kFields)) beside a
// declaration that gives any, so that a spelling that names another field
// does not compile.
constexpr bool spelt_as_named(std::span<const ArrayFieldDecl> fields) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const ArrayFieldDecl& f : fields) {
        if (!f.stored) continue;
        size_t i = 0;
        for (; f.name[i] && f.stored[i]; ++i)
            if (upper(f.stored[i]) != f.name[i]) return false;
        if (f.name[i] || f.stored[i]) return false;
    }
    return true;
}

// The structure an array server's INIT takes: a row {name, type, length,
// decimals} for each column, in their order, the name as stored.
inline rt::Array array_structure(std::span<const ArrayFieldDecl> fields) {
    rt::Array s;
    for (const ArrayFieldDecl& f : fields)
        s.add(rt::Value(rt::Array{rt::Value(f.stored ? f.stored : f.name), rt::Value(f.type), rt::Value(f.length),
                                  rt::Value(f.decimals)}));
    return s;
}

// A column whose length is known only when the code runs (a batch number as
// wide as the settings make it): the declared column and the length it
// takes in place of its declared one.
struct ArrayColumnLength {
    const rt::Symbol& field;
    int length;
};

// The structure as above, each column named in `lengths` as long as given
// there; a name that is no declared column changes nothing.
inline rt::Array array_structure(std::span<const ArrayFieldDecl> fields,
                                 std::initializer_list<ArrayColumnLength> lengths) {
    rt::Array s = array_structure(fields);
    for (size_t i = 0; i < fields.size(); ++i)
        for (const ArrayColumnLength& l : lengths)
            if (l.field.view() == fields[i].name) s.at(i + 1).array_value().at(3) = rt::Value(l.length);
    return s;
}

}  // namespace core
