// What the stock and item-line functions share: their arguments read as
// numbers, the caller's tables and a place in them kept for the length of a
// call, and the box settings.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/text.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/names.setting.h"

namespace formats::stockkit {

// Argument i (zero-based) as a number: the runtime's argument error naming
// the function for anything else, as an expression that computed with it
// would raise.
inline double number(rt::Args a, size_t i, const char* fn) {
    if (!a[i].is_number()) throw rt::Error::arg(fn, a, "a number is needed as argument " + std::to_string(i + 1));
    return a[i].number_value();
}
// Argument i as a number, or the default when it is missing (NIL).
inline double number_or(rt::Args a, size_t i, double dflt, const char* fn) {
    return a[i].is_nil() ? dflt : number(a, i, fn);
}
// Argument i as a logical, or the default when it is missing.
inline bool flag_or(rt::Args a, size_t i, bool dflt) { return a[i].is_nil() ? dflt : rt::is_true(a[i]); }

// Argument i as an open table of the caller: the runtime's argument error
// when it is none.
inline DBFSERVER& table(rt::Args a, size_t i, const char* fn) {
    DBFSERVER* t = tables::table_of(a[i]);
    if (!t) throw rt::Error::arg(fn, a, "a table is needed as argument " + std::to_string(i + 1));
    return *t;
}

// A field of an object that answers FIELDGET (a table, a line view).
inline rt::Value field(const rt::Value& holder, rt::Symbol name) {
    return rt::send(holder, dbf::msg::FIELDGET(), {rt::Value(name)});
}
inline double field_number(const rt::Value& holder, rt::Symbol name) { return tables::num(field(holder, name)); }

// The caller's order and record of a table, put back when the call ends.
class KeptPlace {
public:
    explicit KeptPlace(DBFSERVER& t) : t_(t), order_(t.indexord()), record_(t.recno()) {}
    ~KeptPlace() {
        t_.lib_setorder(order_);
        t_.go_to(record_);
    }
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;

private:
    DBFSERVER& t_;
    rt::Value order_;
    long record_;
};

// Sales or purchase quantities are kept in boxes and loose units.
inline bool boxes_in_use() {
    return tables::sys_flag(names::util::setting::SALESINBOX()) || tables::sys_flag(names::util::setting::PURCHINBOX());
}

using rt::round2;

}  // namespace formats::stockkit
