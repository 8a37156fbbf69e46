// The money of one item line: its value after the special and item
// discounts, percentages folded into one, the item discount per unit, a
// discount moved from the settings' basis onto the line's rate, and the
// net purchase rate of a line.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/tableof.h"
#include "formats/functions/linefunctions.h"
#include "formats/functions/stockkit.h"
#include "formats/names.fn.h"
#include "formats/print/callables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "trade/discounts.h"
#include "trade/taxline.names.h"
#include "util/helpers.h"

using rt::Args;
using rt::Value;

namespace lineamounts_cpp {

using namespace formats::stockkit;

// The discount decimals of the settings: 2 x DISCWIDTH + 2.
int discount_decimals() { return 2 * tables::sys_int(names::SYSCONSTCLASS::Msg::DISCWIDTH(), 0) + 2; }

// Positions of the net-rate calculation's 23 values in GETPINETRT's 27
// arguments (one-based); 0 marks the quantity worked out first.
constexpr int kNetRateArgs[23] = {2, 3, 4, 0, 6, 8, 23, 9, 10, 11, 12, 21, 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27};

}  // namespace lineamounts_cpp

namespace formats {

using namespace lineamounts_cpp;

// The discount amounts go back through the sixth and ninth arguments. The special discount comes
// off first and the item discount is taken on what is left: 10 units at 10 with 10 % each give
// 100, then 90, then 81, with 9 stored as the item amount and 10 as the special.
Value DISCOUNTEDAMT(Args a) {
    const char* fn = "DISCOUNTEDAMT";
    double item = 0, special = 0;
    const double value = kn_stock::discounted_amt(number(a, 0, fn), number(a, 1, fn), number(a, 2, fn),
                                                  number(a, 3, fn), rt::string_or_empty(a[4]), number(a, 6, fn),
                                                  rt::string_or_empty(a[7]), &item, &special);
    rt::store(a, 5, Value(item));
    rt::store(a, 8, Value(special));
    return Value::number(value, 2);
}

// Each percentage applies to what the ones before it left, so 10, 10 and 10 build up as 10, 19 and
// 27.1, not 30.
Value NETDISCRATE(Args a) {
    const char* fn = "NETDISCRATE";
    double r = number(a, 0, fn);
    r += (100 - r) * number(a, 1, fn) / 100;
    r += (100 - r) * number(a, 2, fn) / 100;
    return Value(r);
}

// A rate-wise discount is already money per unit and is returned as stored; otherwise it is a
// percentage of the line's rate, so 2.5 on a rate of 80 gives 2.
Value CALCPDDISC(Args a) {
    const Value disc = field(a[0], names::STOCK::Fld::STDISCOUNT());
    if (kn_stock::rate_wise(trade::GETDISCTYPE(a[0]))) return disc;
    return Value(field_number(a[0], names::STOCK::Fld::STRATE()) * tables::num(disc) / 100);
}

// Except for rate-wise types, the result is a percentage again: the discount is worked out on the
// base the settings choose, then expressed against the line's rate.
Value CALCSTDISCOUNT(Args a) {
    const char* fn = "CALCSTDISCOUNT";
    const double disc = number(a, 0, fn);
    const double pack = std::max(number(a, 3, fn), 1.0);
    if (kn_stock::rate_wise(rt::string_or_empty(a[1]))) return Value(disc / pack);
    const std::string basis = tables::sys_text(names::SYSCONSTCLASS::Msg::DISCBASIS(), "B");
    // This returns the argument as it came, without multiplier or rounding. The trade basis goes
    // on even with zero or a negative discount.
    if (disc <= 0 && basis != "T") return a[0];

    const double rate = number(a, 2, fn);
    const Value& batch = a[7];
    // Batch amounts are per box; dividing by this whole number, at least 1, and multiplying by the
    // pack brings them to the line's pack.
    const double box = std::trunc(std::max(field_number(batch, names::BATCH::Fld::BHBOXSIZE()), 1.0));
    double base = rate;
    if (basis == "T") {
        const double price = tables::num(rt::send(batch, names::BATCH::Msg::GETBHPRICE(), {a[6]}));
        double trade_value = number(a, 4, fn);
        // Scaling by rate over price makes the rate cancel out in the final division: a trade
        // value of 20 at price 25 and 10 % gives 8 at any other rate too, unless excise is taken
        // off.
        if (price != rate) trade_value = tables::num(ADVDIV(Value(trade_value), Value(price))) * rate;
        base = trade_value;
    } else if (basis == "P") {
        core::TableOf<TAXTYPE>& taxes = table(a, 8, fn);
        // The caller's table is moved by the seek, so its record is kept here and restored below.
        const long record = taxes.recno();
        taxes.seek(a[9], false);
        if (rt::is_true(taxes.get(names::TAXTYPE::Fld::TXLESSMRP())))
            base = rate - (field_number(batch, names::BATCH::Fld::BHMRP()) / box * pack) *
                              tables::num(taxes.get(names::TAXTYPE::Fld::TXLESSBY())) / 100;
        taxes.go_to(record);
    } else if (basis == "M") {
        base = field_number(batch, names::BATCH::Fld::BHMRP()) / box * pack;
    }
    // Excise comes off whichever base was chosen, so it must follow the branches above.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::DISCLESSEX()))
        base -= field_number(batch, names::BATCH::Fld::BHEXDUTY()) / box * pack;
    // A rate below 0.01 divides as 0.01, which keeps a zero rate from dividing by zero.
    const double d = base * disc * number(a, 5, fn) / std::max(rate, 0.01);
    const int decimals = discount_decimals();
    return Value::number(rt::round_half_away(d, decimals), decimals);
}

// The 22nd argument is both the fallback and the output: it is returned untouched when no tax row
// has exactly this code, trailing blanks included, and overwritten otherwise.
Value GETPINETRT(Args a) {
    Value result = a[21];
    const Value code = a[3];
    bool found = false;
    if (a[0].is_array())
        for (const Value& row : a[0].array_value())
            if (rt::exact_equal(rt::access(row, names::KNTAXSYSITEM::Msg::TAXCD()), code)) {
                found = true;
                break;
            }
    if (!found) return result;
    // A charged quantity of zero is replaced by the seventh argument.
    const Value qty = rt::exact_equal(a[4], Value(0)) ? a[6] : a[4];
    std::vector<Value> values(23);
    for (size_t i = 0; i < values.size(); ++i) {
        const int from = kNetRateArgs[i];
        values[i] = from == 0 ? qty : a[static_cast<size_t>(from - 1)];
    }
    // A count not given is one.
    if (values[22].is_nil()) values[22] = Value(1);
    // Calling by name runs whichever function is registered under it at that moment.
    result = rt::call_function(names::formats::fn::CALCBHNETRT(), Args(values.data(), values.size()));
    rt::store(a, 21, result);
    return result;
}

namespace detail {

// The number beside each name covers the highest argument index its function reads, so reading a
// further argument means raising it.
void add_line_amounts() {
    static const Callable kLineAmounts[] = {
        {"DISCOUNTEDAMT", &DISCOUNTEDAMT, 9}, {"NETDISCRATE", &NETDISCRATE, 3}, {"CALCSTDISCOUNT", &CALCSTDISCOUNT, 10},
        {"CALCPDDISC", &CALCPDDISC, 1},       {"GETPINETRT", &GETPINETRT, 27},
    };
    add_callables(kLineAmounts);
}

}  // namespace detail

}  // namespace formats
