// The columns of an in-memory array server declared as data, as a table's
// fields are (core/tabledecl.h): in "namespace NAME_decl { ... kFields[] =
// { {"NAME", type, length, decimals}, ... }; }" the build reads the first
// text of each row as a field of the array class NAME, so the code names its
// columns by NAME::Fld constants.
#pragma once

#include <span>

#include "platform/runtime/value.h"

namespace core {

struct ArrayFieldDecl {
    const char* name;
    const char* type;  // "C", "N", "D", "L" or "F"
    int length, decimals;
};

// The structure an array server's INIT takes: a row {name, type, length,
// decimals} for each column, in their order.
inline rt::Array array_structure(std::span<const ArrayFieldDecl> fields) {
    rt::Array s;
    for (const ArrayFieldDecl& f : fields)
        s.add(rt::Value(rt::Array{rt::Value(f.name), rt::Value(f.type), rt::Value(f.length), rt::Value(f.decimals)}));
    return s;
}

}  // namespace core
