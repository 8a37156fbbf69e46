#include "settings/migrate.h"

#include <cmath>

#include "platform/runtime/error.h"

namespace settings::ed {

const rt::Value& Records::at(size_t n) const {
    return n >= 1 && n <= values_.size() ? values_[n - 1] : rt::nil_value();
}

void Records::conversion_error(size_t n, const char* expected) const {
    throw rt::Error::make(rt::EG_DATATYPE, routine_,
                          "Conversion error: record " + std::to_string(n) + " of " + file_ + " holds a value of kind " +
                              rt::kind_name(at(n).kind()) + " where " + expected + " is expected");
}

bool Records::logic(size_t n) const {
    const rt::Value& v = at(n);
    if (v.is_nil()) return false;
    if (!v.is_logical()) conversion_error(n, "a logical");
    return v.logical_value();
}

int32_t Records::whole(size_t n) const {
    const rt::Value& v = at(n);
    if (v.is_nil()) return 0;
    if (!v.is_number()) conversion_error(n, "a number");
    if (v.is_long()) return v.long_value();
    double d = v.float_value();
    if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0) conversion_error(n, "a whole number");
    return static_cast<int32_t>(d);
}

double Records::decimal(size_t n) const {
    const rt::Value& v = at(n);
    if (v.is_nil()) return 0;
    if (!v.is_number()) conversion_error(n, "a number");
    return v.number_value();
}

std::string Records::text(size_t n) const {
    const rt::Value& v = at(n);
    if (v.is_nil()) return {};
    if (!v.is_string()) conversion_error(n, "a text");
    return std::string(v.string_value());
}

rt::Value Records::date(size_t n) const {
    const rt::Value& v = at(n);
    if (v.is_nil()) return rt::Value::empty_date();
    if (!v.is_date()) conversion_error(n, "a date");
    return v;
}

}  // namespace settings::ed
