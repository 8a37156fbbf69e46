#include "tables/kn-masters/schemetext.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace schemetext_cpp {

std::string tran(double n, const char* picture) { return TRAN(Value(n), Value(picture)); }

}  // namespace schemetext_cpp

double GETBASEOFSCH(double a, double b) {
    for (;;) {
        double r = ADVMOD(Value(a), Value(b)).number_value();
        if (r == 0) return b;
        a = b;
        b = r;
    }
}

std::string GETSCHEMESTRING(const Value& qty, const Value& free_qty, const Value& discount,
                            const Value& discount_type) {
    using schemetext_cpp::tran;
    const double q = tables::num(qty);
    const double f = tables::num(free_qty);
    const double eps = util::epsilon();
    const double base = GETBASEOFSCH(q, f);
    if (base < eps) return tran(q, "999999") + "+" + rt::alltrim(tran(f, "99999"));
    if (f >= eps) {
        const double big = ADVDIV(Value(q), Value(base)).number_value();
        const double small = ADVDIV(Value(f), Value(base)).number_value();
        const double frac = DECPART(Value(small)).number_value();
        if (frac == 0) return tran(big, "999999") + "+" + rt::alltrim(tran(small, "99999"));
        return tran(big - frac, "9999.99") + "+" + rt::alltrim(tran(small, "999.99"));
    }
    const std::string type = discount_type.is_nil() ? "%" : rt::string_or_empty(discount_type);
    const double d = tables::num(discount);
    if (f == 0 && d != 0 && type == "%") return "100+" + rt::alltrim(tran(d, "999.99"));
    return "";
}
