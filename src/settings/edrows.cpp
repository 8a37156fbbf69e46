#include "settings/edrows.h"

#include <cmath>

#include "core/context.h"
#include "platform/runtime/error.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/paramtext.h"
#include "util/context.h"

namespace settings::ed {

namespace {

[[noreturn]] void no_object(const char* global, const char* cls) {
    throw rt::Error::make(rt::EG_NOVAR, global, std::string("The settings object ") + cls + " is not created");
}

int32_t whole_of(double d) {
    if (!std::isfinite(d)) return 0;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(d);
}

}  // namespace

SYSCONSTCLASS& sys() {
    if (SYSCONSTCLASS* s = sys_const()) return *s;
    no_object("GOSYSCONST", "SYSCONSTCLASS");
}

KNCONSTCLASS& kn() {
    if (KNCONSTCLASS* k = kn_const()) return *k;
    no_object("GOKNCONST", "KNCONSTCLASS");
}

QXCONSTCLASS& qx() {
    if (QXCONSTCLASS* q = qx_const()) return *q;
    no_object("GOQXCONST", "QXCONSTCLASS");
}

GLOBALCONSTCLASS& glob() {
    if (GLOBALCONSTCLASS* g = core::global_const()) return *g;
    no_object("GOGLOBALCONST", "GLOBALCONSTCLASS");
}

rt::Value coerce(Kind kind, const rt::Value& v) {
    switch (kind) {
        case Kind::Logic:
            return rt::Value(v.is_logical() && v.logical_value());
        case Kind::Whole:
            return rt::Value(v.is_number() ? whole_of(v.number_value()) : 0);
        case Kind::Decimal:
            if (v.is_float()) return v;
            return rt::Value(v.is_long() ? static_cast<double>(v.long_value()) : 0.0);
        case Kind::Single:
            return rt::Value(v.is_number() ? static_cast<double>(static_cast<float>(v.number_value())) : 0.0);
        case Kind::Date:
            return v.is_date() ? v : rt::Value::empty_date();
        case Kind::Text:
            return v.is_string() ? v : rt::Value("");
    }
    return v;
}

namespace detail {

void from_value(bool& m, const rt::Value& v) { m = coerce(Kind::Logic, v).logical_value(); }
void from_value(int32_t& m, const rt::Value& v) { m = coerce(Kind::Whole, v).long_value(); }
void from_value(double& m, const rt::Value& v) { m = coerce(Kind::Decimal, v).number_value(); }
void from_value(std::string& m, const rt::Value& v) { m = std::string(coerce(Kind::Text, v).string_value()); }
void from_value(rt::Value& m, const rt::Value& v) { m = coerce(Kind::Date, v); }

}  // namespace detail

const char* letter_of(Kind kind) {
    switch (kind) {
        case Kind::Logic: return "L";
        case Kind::Whole:
        case Kind::Decimal:
        case Kind::Single: return "N";
        case Kind::Date: return "D";
        case Kind::Text: return "S";
    }
    return "S";
}

rt::Value read_text(Kind kind, std::string_view text) {
    switch (kind) {
        case Kind::Logic: return rt::Value(text == "T");
        case Kind::Whole: return rt::Value(param_whole(text));
        case Kind::Decimal: return rt::Value(param_number(text));
        case Kind::Single: return rt::Value(static_cast<double>(static_cast<float>(param_number(text))));
        case Kind::Date: return param_value(text, "D");
        case Kind::Text: return rt::Value(text);
    }
    return rt::Value(text);
}

rt::Array make_row(std::string_view name, const rt::Value& value, std::string_view letter, const std::string& pcode,
                   const std::string& file) {
    return rt::Array{rt::Value(name), value, value, value, rt::Value(letter), rt::Value(pcode), rt::Value(file)};
}

rt::Array build_group(const RowDef* defs, size_t count, const std::string& pcode, const std::string& file) {
    rt::Array group;
    for (size_t i = 0; i < count; ++i) {
        const RowDef& d = defs[i];
        group.add(rt::Value(make_row(d.name, d.setting.get(), letter_of(d.setting.kind),
                                     d.main_principal ? std::string("1") : pcode, file)));
    }
    return group;
}

rt::Array copy_row(const rt::Value& row, const std::string& pcode, const std::string& file) {
    rt::Array src = row.is_array() ? row.array_value() : rt::Array();
    return rt::Array{src.get(1), src.get(2), src.get(3), src.get(4), src.get(5), rt::Value(pcode), rt::Value(file)};
}

}  // namespace settings::ed
