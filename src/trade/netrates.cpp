/*
 * Works out net purchase and sale rates from positional arguments, and tests batch expiry dates
 * against the settings. GETBHNETRT scales box figures to units and hands the line to CALCBHNETRT,
 * which prices it with PCALCAMT and decides which taxes belong to cost. CALC_PNETRATE gets its
 * totals from a TAXSYSTEM object instead, and stock_line_net_rate feeds it a stock line.
 * CALCSALERATE picks its method from a setting and may go through unit_tax or CALC_SNETRATE. Tax
 * fields are read from the row the tax table stands on, so a seek has to come before the reads
 * that depend on it.
 */
#include "trade/netrates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.h"
#include "settings/sysconst.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/purchase.h"
#include "trade/sales.names.h"
#include "trade/taxline.h"
#include "trade/taxline.names.h"
#include "trade/taxsysitem.h"
#include "trade/taxsysitem.names.h"
#include "trade/taxsystem.h"
#include "trade/taxsystem.names.h"
#include "util/context.h"

using rt::Value;
using trade::round2;

namespace netrates_cpp {

// V raised to the next hundredth when its third or fourth decimal is set.
double up_to_hundredth(double v) {
    // Works in whole ten-thousandths so that binary noise cannot lift an exact hundredth: 1.23
    // gives 12300 and stays, 1.2301 gives 12301 and becomes 1.24.
    const long long n = std::llround(v * 10000);
    if (n % 100 == 0) return static_cast<double>(n) / 10000;
    return static_cast<double>(n / 100) / 100 + 0.01;
}

// Default as-on day of the two expiry tests; 0 when the setting holds no date.
int32_t first_of_working_month() {
    const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    const int32_t day = today.is_date() ? today.date_value() : 0;
    const rt::Ymd d = rt::day_to_ymd(day);
    return day == 0 ? 0 : rt::ymd_to_day(d.year, d.month, 1);
}


// The tax, surcharge and I.C. of one unit bought at the purchase rate,
// through the second edition's tax system.
double unit_tax(rt::Args a) {
    Value system(rt::create(names::trade::cls::TAXSYSTEM(), {a[0], Value("P"), a[2]}));
    rt::Array line;
    // Positions 17 and 18 are left out, so the last two arguments follow a[16] directly in the
    // array.
    for (size_t i = 2; i <= 16; ++i) line.add(a[i]);
    line.add(a[19]);
    line.add(a[20]);
    rt::send(system, names::TAXSYSTEM::Msg::PCALCITVALUE(), {a[0], a[1], Value(1), Value(line)});
    rt::send(system, names::TAXSYSTEM::Msg::PCALCAMT(), {});
    const Value item = rt::access(system, names::KNTAXSYSTEM::Msg::CURITEM());
    double tax = 0;
    // Without a current item the tax stays 0.
    if (item.is_object())
        tax = tables::num(rt::access(item, names::SITAXSYSITEM::Msg::TAXVAL())) +
              tables::num(rt::access(item, names::SITAXSYSITEM::Msg::SCVAL())) +
              tables::num(rt::access(item, names::TAXSYSITEM::Msg::ABTVAL()));
    if (auto* s = dynamic_cast<TAXSYSTEM*>(system.object_value())) s->release();
    return tax;
}

}  // namespace netrates_cpp

namespace trade {

// Rate per box of a purchase line: PCALCAMT gives the amounts, the tax type's accounts decide what
// counts as cost, and the net is spread over the units. Reads a[0] to a[22].
double CALCBHNETRT(rt::Args a) {
    // The line's own positions of PCALCAMT; 13 to 16 are 0, the quantity
    // factor 1, the results of 18 to 28 come back in `out`.
    std::vector<Value> line(34);
    // Each entry is the one-based position in `a` that fills this slot of the PCALCAMT line; 0
    // leaves the slot blank. Position 7, the box size, is not passed on because it only scales the
    // result below.
    const int from[34] = {1, 2,  3, 4,  5, 6, 8, 9, 10, 11, 12, 13, 0,  0,  0,  0,  0,
                          0, 14, 0, 15, 0, 0, 0, 0, 0,  0,  0,  16, 17, 18, 19, 20, 23};
    for (size_t i = 0; i < line.size(); ++i)
        if (from[i] > 0) line[i] = a[static_cast<size_t>(from[i] - 1)];
    for (size_t i = 12; i < 16; ++i) line[i] = Value(0);
    line[16] = Value(1);
    // A factor not given counts as 1.
    if (line[33].is_nil()) line[33] = Value(1);
    PurchaseLineAmounts out;
    const double amount = PCALCAMT(rt::Args(line.data(), line.size()), &out);
    const double tax_total = out.tax + out.surcharge + out.additional;

    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[0]);
    if (taxes) taxes->seek(a[2], false);
    // Without a tax table numbers read as 0 and texts as blank, so I.C. is taken out below and tax
    // is not added.
    auto num = [&](const rt::Symbol& f) { return taxes ? tables::num(taxes->get(f)) : 0.0; };
    auto text = [&](const rt::Symbol& f) {
        return taxes ? rt::alltrim(rt::string_or_empty(taxes->get(f))) : std::string();
    };
    const bool vat = taxes && rt::is_true(taxes->get(names::TAXTYPE::Fld::TXVATFLAG()));
    const std::string posting = text(names::TAXTYPE::Fld::TXPOSTAC());
    // True when the tax has no account of its own, or shares the posting account: it is then
    // booked with the purchase and can be part of cost.
    auto with_purchase = [&](const rt::Symbol& account) {
        const std::string ac = text(account);
        return ac.empty() || ac == posting;
    };

    // The amount from PCALCAMT is treated as holding the I.C., so it is taken out unless a non-VAT
    // type with an I.C. rate books it with the purchase.
    double cost = amount;
    if (!(num(names::TAXTYPE::Fld::TXABTRATE()) > 0 && with_purchase(names::TAXTYPE::Fld::TXABTAC()) && !vat))
        cost -= out.ic;
    // Tax works the other way round: it is added only when every condition holds, including the
    // caller's flag in a[20].
    if (num(names::TAXTYPE::Fld::TXRSTRATE()) > 0 && with_purchase(names::TAXTYPE::Fld::TXTAXAC()) && !vat &&
        rt::is_true(a[20]))
        cost += tax_total;
    const double net = cost + out.tpr - out.header;

    const double qty = tables::num(a[3]), free = tables::num(a[4]);
    // Returns before any division when the line has no goods.
    if (qty + free <= 0) return 0;
    const double box = a[6].is_nil() ? 1 : tables::num(a[6]);
    auto per = [](double v, double divisor) { return divisor == 0 ? 0 : round2(v / divisor); };
    // With a[21] set the free units do not dilute the rate: only the charged quantity divides, and
    // without one the rate is 0.
    if (rt::is_true(a[21])) return per(net * box, qty > 0 ? qty - decpart(free) : 0);
    // Only whole free units count: a net of 120 with box 10, quantity 10 and free 2.5 gives 1200 /
    // 12 = 100. Quantity 0 with free 0.5 makes the divisor 0, which `per` answers with 0.
    const double divisor = qty + std::trunc(free);
    double rate = per(net * box, divisor);
    const bool free_tax = taxes && rt::is_true(taxes->get(names::TAXTYPE::Fld::TXFQTYFLAG())) &&
                          rt::is_true(taxes->get(names::TAXTYPE::Fld::TXMRPFLAG()));
    // A line of free goods alone still bears its tax when the type taxes free quantity on the MRP,
    // so the tax per unit is added.
    if (qty == 0 && free > 0 && free_tax) rate = round2(rate + per(tax_total, divisor));
    return rate;
}

// Rate per box from box prices. Amounts are divided by the box size here and CALCBHNETRT
// multiplies the net by it again, so both must use the same `box`, which is at least 1.
double GETBHNETRT(rt::Args a) {
    const Value factor = a[15].is_nil() ? Value(1) : a[15];
    const double box = a[10].is_nil() ? 1 : std::max(tables::num(a[10]), 1.0);
    const Value pminfo = a[13];
    // With flag "A" the figure in a[6] is passed on undivided; otherwise it is per box like the
    // price.
    const bool td_whole = pminfo.is_object() &&
                          rt::alltrim(rt::string_or_empty(rt::access(pminfo, names::PMINFO::Msg::MTDFLAG()))) == "A";
    const double price = tables::num(a[5]) / box;
    const double tpr = tables::num(a[8]) / box;
    const double excise = td_whole ? tables::num(a[6]) : tables::num(a[6]) / box;
    if (DBFSERVER* taxes = tables::table_of(a[0])) taxes->seek(a[2], false);
    double qty = tables::num(a[3]), free = tables::num(a[4]);
    // Quantity 0 is rated as one charged unit without free goods. A negative quantity becomes 0
    // and 0, for which CALCBHNETRT answers 0.
    if (qty == 0) {
        qty = 1;
        free = 0;
    } else if (qty < 0) {
        qty = 0;
        free = 0;
    }
    // The order must match the 23 positions CALCBHNETRT reads. The `true` at position 20 lets tax
    // into the cost, and a[14] after it chooses whether free units are left out of the divisor.
    const std::vector<Value> line{a[0],
                                  a[1],
                                  a[2],
                                  Value(qty),
                                  Value(free),
                                  Value(price),
                                  Value(box),
                                  Value(excise),
                                  a[7],
                                  Value("%"),
                                  Value(0),
                                  Value("%"),
                                  Value(0),
                                  Value(tpr),
                                  Value(0),
                                  Value(),
                                  Value(),
                                  Value(tables::num(a[11]) / box),
                                  a[12],
                                  pminfo,
                                  Value(true),
                                  a[14],
                                  factor};
    return CALCBHNETRT(rt::Args(line.data(), line.size()));
}

// Unrounded rate per unit, free goods included, from the totals of a one-line tax system. The tax
// per unit is written through the pointer when given.
double CALC_PNETRATE(rt::Args a, double* tax_per_unit) {
    auto system = rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {a[0], Value("P"), a[2]}));
    // Set before the line is added, so that the line is worked out with the flag in place.
    system->RATESINCLTAX = rt::is_true(a[20]);
    rt::Array line;
    for (size_t i = 2; i <= 18; ++i) line.add(a[i]);
    system->purchase_line({a[0], a[1], Value(1), Value(line)});
    const PurchaseTotals t = system->purchase_totals(Value(), false);
    // Fractions of free units count here, unlike in CALCBHNETRT; a total of 0 gives 0 per unit.
    const double q = tables::num(a[3]) + tables::num(a[4]);
    auto per_unit = [q](double x) { return q == 0 ? 0 : x / q; };
    const TAXSYSITEM* item = system->current();
    const std::string tax_ac = item ? rt::string_or_empty(item->TAXAC) : std::string();
    // Tax with a non-blank account other than the purchase account is not cost, so tax and
    // surcharge are taken out of the net.
    const bool own_tax_account = item && rt::string_or_empty(item->PURCHAC) != tax_ac && !rt::alltrim(tax_ac).empty();
    double r = own_tax_account ? per_unit(t.net - t.tax - t.surcharge) : per_unit(t.net);
    if (tax_per_unit) {
        // When rates include tax the amount comes from the settings object, or is 0 without one;
        // otherwise it is the line's tax without surcharge.
        const SYSCONSTCLASS* sys = settings::sys_const();
        *tax_per_unit = rt::is_true(a[20])
                            ? (sys ? sys->GETVATTXAMT(a[0], a[2], tables::num(a[5]), tables::num(a[15]), true) : 0)
                            : per_unit(t.tax);
    }
    system->release();
    // The extra amount is added only to a rate above the epsilon, so a zero rate stays zero.
    if (r > util::epsilon()) r += tables::num(a[21]);
    return r;
}

// Net sale rate: adds TPR if the settings ask for it, then the percentage for flag "E", then takes
// out included tax or adds the amount in a[5].
double CALC_SNETRATE(rt::Args a) {
    double R = tables::num(a[0]);
    const std::string flag = rt::string_or_empty(a[1]);
    const std::string tpr_type = rt::string_or_empty(a[4]);
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDETPR()) && !a[3].is_nil() && !tpr_type.empty() &&
        (tpr_type == "S" || tpr_type == "M" || tpr_type == "SM"))
        R += tables::num(a[3]);
    double D = flag == "E" ? round2(R + R * tables::num(a[2]) / 100) : R;
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[6]);
    double IP = 0;
    bool lte = false;
    if (taxes && !rt::alltrim(rt::string_or_empty(a[7])).empty()) {
        taxes->seek(a[7], false);
        IP = tables::num(taxes->get(names::TAXTYPE::Fld::TXINCL()));
        lte = rt::is_true(taxes->get(names::TAXTYPE::Fld::TXINCLLTE()));
    }
    const bool vat_incl = taxes && rt::is_true(taxes->get(names::TAXTYPE::Fld::TXVATINCL()));
    // Included tax is taken out for flag "I" or an LTE type. This branch returns, so a[5] is never
    // added to such a rate; a VAT-inclusive type leaves D as it is.
    if ((IP != 0 || vat_incl) && (flag == "I" || lte)) {
        const double B = taxes && rt::is_true(taxes->get(names::TAXTYPE::Fld::TXMRPFLAG())) ? tables::num(a[8]) : D;
        if (!vat_incl) {
            // Rounding to 4 places first keeps noise from raising the tax. With D 100.10 and 5%,
            // 5.005 is raised to 5.01 and leaves 95.09.
            const double V = netrates_cpp::up_to_hundredth(round_to(B * IP / 100, 4));
            D = round2(D - V);
        }
        return D;
    }
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::COMPOSITION()) &&
        tables::sys_flag(names::SYSCONSTCLASS::Msg::INCLUDEVAT()))
        D = round2(D + tables::num(a[5]));
    return D;
}

// Rebuilds the purchase rate as trade rate plus included tax; without a trade rate, a tax table,
// flag "P" or a positive percentage the given rate comes back unchanged.
double CALCPURCHRATE(const Value& taxes_v, double purchase_rate, double trade_rate, double mrp, const Value& flag,
                     const Value& code) {
    if (!(trade_rate > 0)) return purchase_rate;
    core::TableOf<TAXTYPE>* taxes = tables::table_of(taxes_v);
    if (!taxes) return purchase_rate;
    taxes->seek(code, false);
    const double incl = tables::num(taxes->get(names::TAXTYPE::Fld::TXINCL()));
    if (rt::string_or_empty(taxes->get(names::TAXTYPE::Fld::TXFLAG())) == "P" && incl > 0) {
        double B = trade_rate;
        if (rt::is_true(taxes->get(names::TAXTYPE::Fld::TXMRPFLAG()))) {
            B = mrp;
            // For example trade rate 80, MRP 100, abatement 40 and 5% included: B is 60, the tax 3
            // and the rate 83.
            if (rt::string_or_empty(flag) == "I" || rt::is_true(taxes->get(names::TAXTYPE::Fld::TXLTEFLAG())))
                B = mrp - mrp * tables::num(taxes->get(names::TAXTYPE::Fld::TXABATERT())) / 100;
        }
        purchase_rate = trade_rate + B * incl / 100;
    }
    return purchase_rate;
}

double CALCSALERATE(rt::Args a) {
    double result = tables::num(a[24]);
    const std::string basis = tables::sys_text(names::SYSCONSTCLASS::Msg::SALRTBASIS());
    const double P6 = tables::num(a[5]);
    const double mrp = tables::num(a[15]), tpr = tables::num(a[18]);
    // Both bases need a[5]; when it is 0 they fall through to CALC_SNETRATE below. "PRT" returns
    // a[5] even when it is 0.
    if ((basis == "MAT" || basis == "PAT") && P6 != 0) {
        std::vector<Value> v(a.begin(), a.end());
        v.resize(25);
        // The tax is wanted for one charged unit, so quantity is 1 and free goods and the other
        // line amounts are cleared.
        v[3] = Value(1), v[4] = Value(0), v[7] = Value(0), v[10] = Value(0), v[12] = Value(0);
        const double U = netrates_cpp::unit_tax(rt::Args(v));
        return basis == "MAT" ? mrp + tpr + U : P6 + U;
    }
    if (basis == "PRT") return P6;
    if (basis == "MLT" || P6 == 0) {
        const std::vector<Value> v{Value(mrp), a[16],   a[17],     Value(tpr), Value("S"),
                                   Value(0),   Value(), Value(""), Value(0)};
        return CALC_SNETRATE(rt::Args(v));
    }
    const double prev = tables::num(a[21]) + tables::num(a[22]), prev_rate = tables::num(a[23]);
    // Scales the earlier rate by the change in MRP plus TPR: 90 at 100 becomes 99 at 110. If a
    // figure is missing, a[24] stands.
    if (prev > 0 && prev_rate > 0 && mrp + tpr > 0) result = prev_rate * (mrp + tpr) / prev;
    return result;
}

// True when expiry falls within the limit in days after the as-on day. No lower bound applies
// without a reference, so an expired batch also counts as near.
bool ISNEAREXPBH(const Value& expiry, const Value& as_on_v, const Value& reference) {
    const int32_t as_on = as_on_v.is_nil() ? netrates_cpp::first_of_working_month() : rt::date_or_zero(as_on_v);
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY())) return false;
    const int32_t exp = rt::date_or_zero(expiry);
    if (exp == 0) return false;
    const int limit = tables::sys_int(names::SYSCONSTCLASS::Msg::EXPLIMIT(), 0);
    if (exp > as_on + limit) return false;
    const int32_t ref = rt::date_or_zero(reference);
    if (ref == 0) return true;
    // A reference leaves out batches already inside the limit on that day. With limit 90, as-on
    // day 1000 and reference 980, expiries from 1070 to 1090 pass.
    return exp >= ref + limit;
}

// The expiry day itself counts as expired; a blank expiry never does.
bool ISCEXPIREDBH(const Value& expiry, const Value& as_on_v) {
    const int32_t as_on = as_on_v.is_nil() ? netrates_cpp::first_of_working_month() : rt::date_or_zero(as_on_v);
    const int32_t exp = rt::date_or_zero(expiry);
    return tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()) && exp != 0 && exp <= as_on;
}

double stock_line_net_rate(C_STOCK& stock, const rt::Value& taxes, const rt::Value& batches) {
    std::vector<rt::Value> a{taxes, batches};
    const rt::Array line = stock.PCALCARR(rt::Value(1));
    for (size_t i = 1; i <= line.size(); ++i) a.push_back(line.get(i));
    // Pads or cuts the line to 19 positions so the next two values land at 19 and 20, where
    // CALC_PNETRATE reads the tax-inclusive flag from 20.
    a.resize(19);
    a.push_back(rt::Value(false));
    a.push_back(rt::Value(0));
    return CALC_PNETRATE(rt::Args(a));
}

}  // namespace trade
