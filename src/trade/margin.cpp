/*
 * Works out the cost, sale rate and tax-free MRP of one unit of a batch and the two margins
 * between them, in percent. The purchase figures come from a stock line, from an array of ready
 * values or from the batch row, and all three sources fill the same local variables, so the
 * build-up after them is shared. Each term is added to a figure and to its text in the same step,
 * which keeps the two in agreement. The tax type table is a cursor: its fields belong to the
 * purchase code first and to the sale code after the second seek, so the blocks cannot change
 * places.
 */
#include "trade/margin.h"

#include <cstdlib>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.setting.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace margin_cpp {

// A figure as the texts show it: 10 wide with 3 decimals, trimmed.
std::string N(double x) { return rt::alltrim(rt::format_number(x, 10, 3)); }

// Reads the number at the start of the text, as strtod does; blank text gives 0.
double val(const std::string& s) { return std::strtod(rt::alltrim(s).c_str(), nullptr); }

// A zero divisor gives 0, so a batch without a sale rate ends with a margin of 0 instead of an
// infinite one.
double advdiv(double a, double b) { return b == 0 ? 0 : a / b; }

// The threshold from which a TPR, an excise or a tax rate counts as present; 0.01 when the setting
// holds no number.
double epsilon() {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON());
    return v.is_number() ? v.number_value() : 0.01;
}

// The tax type's I.C. or tax goes into a rate when its account is the
// posting account (or none) and the type is not a VAT type.
bool counts(core::TableOf<TAXTYPE>& t, rt::Symbol rate, rt::Symbol account) {
    // Reads the row the table stands on, so the caller must have sought the tax type first.
    const std::string ac = tables::trimmed(t, account);
    return tables::num(t.get(rate)) > 0 && (ac.empty() || ac == tables::trimmed(t, names::TAXTYPE::Fld::TXPOSTAC())) &&
           !rt::is_true(t.get(names::TAXTYPE::Fld::TXVATFLAG()));
}

}  // namespace margin_cpp

namespace trade {

// Goes from the purchase cost to the sale rate and then to the MRP, and that order matters: the
// sale step decides whether E still applies to the MRP, and the MRP margin needs S after its tax
// has been taken off again.
double CALCBHMARGIN(rt::Args a, MarginDetail* detail) {
    using margin_cpp::N;
    // Stands in when the caller wants no detail, so the code below can write its texts without
    // testing for null.
    MarginDetail scratch;
    MarginDetail& out = detail ? *detail : scratch;
    // Cleared before the early returns, so a call that gives up leaves empty texts and not those
    // of an earlier call.
    out = MarginDetail();
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[0]);
    core::TableOf<STOCK>* stock = tables::table_of(a[1]);
    core::TableOf<PRODUCT>* product = tables::table_of(a[2]);
    core::TableOf<BATCH>* batches = tables::table_of(a[3]);
    const Value& pm = a[4];
    const std::string td_flag =
        pm.is_object() ? rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MTDFLAG())) : "";
    const std::string ex_flag =
        pm.is_object() ? rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MEXFLAG())) : "";
    const bool from_purchase = rt::is_true(a[9]);
    const bool from_array = from_purchase && a[13].is_array() && a[13].array_value().size() > 0;
    const double eps = margin_cpp::epsilon();
    // Stock and product may be missing, and are tested where they are used; without tax types or
    // batches there is nothing to work from.
    if (!taxes || !batches) return 0;

    // The batch and its sale tax code.
    batches->seek(Value(rt::string_or_empty(a[5]) + tables::batch_key("", a[6])), false);
    // Batch prices are per box; divided by the box size they become unit figures, so 80 for a box
    // of 10 is 8.
    const double bbox = tables::at_least_one(batches->get(names::BATCH::Fld::BHBOXSIZE()));
    double SP = tables::num(batches->get(names::BATCH::Fld::BHSPRICE())) / bbox;
    double M = tables::num(batches->get(names::BATCH::Fld::BHMRP())) / bbox;
    // Kept apart from M, which the array branch overwrites: the MRP build-up starts again from the
    // batch's own figure.
    const double batch_mrp = M, batch_excise = tables::num(batches->get(names::BATCH::Fld::BHEXDUTY())) / bbox;
    bool LTI = rt::is_true(batches->get(names::BATCH::Fld::BHLTI()));
    Value sale_code = batches->get(names::BATCH::Fld::BHSTXSEQNO());
    // The product's sale tax code is used when no batch number was given or the batch carries no
    // code of its own.
    if (rt::alltrim(rt::string_or_empty(a[6])).empty() || rt::alltrim(rt::string_or_empty(sale_code)).empty())
        sale_code = product ? product->get(names::PRODUCT::Fld::PDSTXSEQNO()) : Value("");
    const double R_batch = tables::num(batches->get(names::BATCH::Fld::BHPPRICE())) / bbox;
    const double T_batch = tables::num(batches->get(names::BATCH::Fld::BHTPR())) / bbox;
    const Value purchase_code_batch = batches->get(names::BATCH::Fld::BHPTXSEQNO());

    // Unit figures that the three branches below fill in. The array branch sets no T, so it stays
    // 0 there.
    double R = 0, E = 0, T = 0, TD = 0, IC = 0, TX = 0, SC = 0, AD = 0;
    Value purchase_code, sale_mrp = Value(M);
    PurchaseLineAmounts p;
    if (from_purchase && !from_array) {
        // A line without a product or a batch number ends here with 0 and empty texts.
        if (!stock || tables::trimmed(*stock, names::STOCK::Fld::STPDCODE()).empty() ||
            tables::trimmed(*stock, names::STOCK::Fld::STBHNO()).empty())
            return 0;
        R = tables::num(stock->get(names::STOCK::Fld::STRATE()));
        sale_mrp = stock->get(names::STOCK::Fld::STMRP());
        // The cargo text holds two numbers, A in characters 1 to 5 and B in 6 to 9. On a line with
        // no free quantity the rate is raised by (B + A) / A: "   10   1" turns 100 a box into
        // 110, which is 11 a unit for a box of 10.
        if (tables::sys_int(names::SYSCONSTCLASS::Msg::CARGOWIDTH(), 0) > 0) {
            const std::string cargo = rt::string_or_empty(stock->get(names::STOCK::Fld::STCARGO()));
            const double A = margin_cpp::val(rt::substr(cargo, 1, 5)), B = margin_cpp::val(rt::substr(cargo, 6, 4));
            if (B != 0 && A != 0 && tables::num(stock->get(names::STOCK::Fld::STFREEQTY())) == 0)
                R = margin_cpp::advdiv(R * (B + A), A);
        }
        const double sbox = tables::at_least_one(stock->get(names::STOCK::Fld::STBOXSIZE()));
        R /= sbox;
        const double extdon = tables::num(stock->get(names::STOCK::Fld::STEXTDON()));
        E = td_flag == "A" ? batch_excise : extdon / sbox;
        T = tables::num(stock->get(names::STOCK::Fld::STDISCTPR())) / sbox;
        // E goes into the cost and the texts, X only into PCALCAMT. With the flag "A", E is the
        // batch's excise, while X spreads the line's STEXTDON over its charged quantity, or over
        // STREPLQTY when nothing was charged; 50 over 10 charged gives 5. If both quantities are
        // 0, so is X.
        double X = E;
        if (td_flag == "A") {
            const double charged = tables::num(rt::access(Value(stock), names::STOCK::Msg::STCHARGEDQTY()));
            X = charged > 0 ? margin_cpp::advdiv(extdon, charged)
                            : margin_cpp::advdiv(
                                  extdon, tables::num(rt::access(Value(stock), names::EXSTOCK::Fld::STREPLQTY())));
        }
        purchase_code = stock->get(names::STOCK::Fld::STTXSEQNO());
        // PCALCAMT takes its arguments by position, so slots not set here stay empty Values. With
        // 1 in v[3] and the unit rate in v[5], the amounts in p can be used as unit figures
        // without dividing again.
        std::vector<Value> v(34);
        v[0] = a[0], v[1] = a[3], v[2] = purchase_code, v[3] = Value(1), v[4] = Value(0), v[5] = Value(R);
        v[6] = Value(X), v[7] = stock->get(names::STOCK::Fld::STDISCOUNT()), v[8] = Value(GETDISCTYPE(Value(stock)));
        v[9] = Value(0), v[10] = Value("%"), v[11] = Value(0), v[18] = Value(T), v[20] = a[8], v[25] = Value(0);
        v[28] = stock->get(names::STOCK::Fld::STPDCODE()), v[29] = stock->get(names::STOCK::Fld::STBHNO()),
        v[30] = stock->get(names::STOCK::Fld::STMRP());
        v[31] = Value(LTI), v[32] = pm, v[33] = Value(1);
        PCALCAMT(rt::Args(v), &p);
        TD = p.trade, IC = p.ic, TX = p.tax, SC = p.surcharge, AD = p.additional;
    } else if (from_array) {
        rt::Array arr = a[13].array_value();
        // Positions count from 1, and one past the end reads as an empty Value, so a shorter array
        // is accepted.
        auto el = [&](size_t i) { return i <= arr.size() ? arr.at(i) : Value(); };
        R = tables::num(el(1)), E = tables::num(el(2)), purchase_code = el(3), TD = tables::num(el(4));
        IC = tables::num(el(5)), TX = tables::num(el(8)), SC = tables::num(el(9)), AD = tables::num(el(10));
        // The sale rate, MRP and LTI flag given in the array take the place of those read from the
        // batch.
        SP = tables::num(el(12)), M = tables::num(el(13)), LTI = rt::is_true(el(14));
        sale_mrp = Value(M);
    } else {
        // Without a purchase the batch's own rate, excise, TPR and purchase tax code are used,
        // with the product's discount percent in v[7], or 0 when there is no product.
        R = R_batch, E = batch_excise, T = T_batch;
        purchase_code = purchase_code_batch;
        std::vector<Value> v(34);
        v[0] = a[0], v[1] = a[3], v[2] = purchase_code, v[3] = Value(1), v[4] = Value(0), v[5] = Value(R);
        v[6] = Value(td_flag == "A" ? 0 : E);
        v[7] = product ? product->get(names::PRODUCT::Fld::PDPDISC()) : Value(0), v[8] = Value("%"), v[9] = Value(0);
        v[10] = Value("%"), v[11] = Value(0), v[16] = Value(1), v[18] = Value(T), v[20] = Value(0);
        v[21] = Value(0), v[25] = Value(0), v[30] = Value(M), v[31] = Value(LTI), v[32] = pm, v[33] = Value(1);
        PCALCAMT(rt::Args(v), &p);
        TD = p.trade, IC = p.ic, TX = p.tax, SC = p.surcharge, AD = p.additional;
    }

    // The purchase cost.
    double C = R;
    out.purchase = "Purchase Rate(" + N(R) + ")";
    // Just these two flag pairs move the excise: "E" with "I" adds it and "I" with "R" takes it
    // off, so a rate of 10 with excise 1 becomes 11 or 9. Any other pair leaves the rate alone.
    if (ex_flag == "E" && td_flag == "I") {
        C += E;
        out.purchase += " + Excise(" + N(E) + ")";
    } else if (ex_flag == "I" && td_flag == "R") {
        C -= E;
        out.purchase += " - Excise(" + N(E) + ")";
    }
    C -= TD;
    out.purchase += " - Detail Disc(" + N(TD) + ")";
    // The tests up to the TPR read the purchase tax type from this row.
    taxes->seek(purchase_code, false);
    const bool purchase_vat = rt::is_true(taxes->get(names::TAXTYPE::Fld::TXVATFLAG()));
    if (margin_cpp::counts(*taxes, names::TAXTYPE::Fld::TXABTRATE(), names::TAXTYPE::Fld::TXABTAC())) {
        C += IC;
        out.purchase += " + IC(" + N(IC) + ")";
    }
    if (margin_cpp::counts(*taxes, names::TAXTYPE::Fld::TXRSTRATE(), names::TAXTYPE::Fld::TXTAXAC())) {
        C += TX + SC + AD;
        out.purchase += " + Tax(" + N(TX + SC + AD) + ")";
    }
    // TPR is a cost unless the purchase type is VAT. The sale side has its own test on the sale
    // type, so with a plain purchase type and a VAT sale type the TPR enters both figures.
    if (T >= eps && !purchase_vat) {
        C += T;
        out.purchase += " + TPR(" + N(T) + ")";
    }

    // The sale rate, through the sales tax engine for one unit.
    double S = SP;
    out.sale = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::SALEPRMPT())) + "(" + N(SP) + ")";
    // The engine is zeroed and then given one line of one unit at SP with no discount, so st holds
    // the taxes of a single unit. The line is read by position, which is why the empty Value keeps
    // its place.
    auto engine = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {a[0], Value(), sale_code}));
    engine->INITWITHZERO();
    rt::Array line;
    for (const Value& x : {Value(1), Value(0), Value(SP), Value(0), Value("%"), Value(0), Value("%"), a[5], a[6],
                           Value(), Value(0), Value(1), sale_mrp})
        line.add(x);
    SaleLineTotals st;
    const Value no_extra(0);
    engine->add_line(a[0], a[3], sale_code, Value(line), &no_extra, &st);
    const double SIA = st.ic, sale_taxes = st.tax + st.surcharge + st.additional;
    if (td_flag == "R" && (ex_flag == "E" || ex_flag == "I")) {
        S -= E;
        out.sale += "- Excise(" + N(E) + ")";
    } else {
        // Excise that did not come off the sale rate must not come off the MRP either; with E at 0
        // the last MRP step is skipped.
        E = 0;
    }
    // From here to the end the tax type fields are those of the sale code.
    taxes->seek(sale_code, false);
    // Collects the taxes added to S, so that exactly the same amount can be taken off after the
    // margin is known.
    double ST = 0;
    if (margin_cpp::counts(*taxes, names::TAXTYPE::Fld::TXABTRATE(), names::TAXTYPE::Fld::TXABTAC())) {
        ST = SIA;
        out.sale += "+ IC(" + N(SIA) + ")";
    }
    if (margin_cpp::counts(*taxes, names::TAXTYPE::Fld::TXRSTRATE(), names::TAXTYPE::Fld::TXTAXAC())) {
        ST += sale_taxes;
        out.sale += "+ tax(" + N(sale_taxes) + ")";
    }
    S += ST;
    const bool sale_vat = rt::is_true(taxes->get(names::TAXTYPE::Fld::TXVATFLAG()));
    if (T >= eps && sale_vat) {
        S -= T;
        out.sale += " - TPR(" + N(T) + ")";
    }
    out.purchase += "=" + N(C);
    out.sale += "=" + N(S);
    // The margin is a share of the sale rate with its counted taxes: a cost of 10.374 against 12.6
    // gives 2.226 / 12.6 = 17.6667.
    const double margin = rt::round_half_away(margin_cpp::advdiv(S - C, S) * 100, 4);
    // S is without tax from here on, and the MRP margin below compares against this figure.
    S -= ST;
    out.sale += "- Sales Tax (" + N(S) + ")";

    // The MRP less what it holds of taxes, TPR and excise.
    M = batch_mrp;
    out.mrp = "Mrp Rate(" + N(M) + ")";
    const double rates = tables::num(taxes->get(names::TAXTYPE::Fld::TXABTRATE())) +
                         tables::num(taxes->get(names::TAXTYPE::Fld::TXRSTRATE()));
    // Taxes and TPR come out of the MRP only for an LTI batch whose sale type has a rate.
    if (rates >= eps && LTI) {
        double D = 0;
        if (sale_vat || rt::is_true(taxes->get(names::TAXTYPE::Fld::TXMRPFLAG()))) {
            // The tax is contained in the MRP, so it is divided by 100 + rates: 15 at 5% holds 15
            // x 5 / 105 = 0.714.
            D = M * rates / (100 + rates);
            out.mrp += "- Sales Tax (Reverse Calculation)(" + N(D) + ")";
        } else {
            // For other types the tax the engine charged on the sale rate is taken off instead.
            D = SIA + sale_taxes;
            out.mrp += "- Purchase Tax(" + N(D) + ")";
        }
        M -= D;
        if (T >= eps) {
            M -= T;
            out.mrp += " - TPR(" + N(T) + ")";
        }
    }
    if (E >= eps) {
        M -= E;
        out.mrp += "- Excise(" + N(E) + ")";
    }
    out.mrp += "=" + N(M);
    // Here the share is of the reduced MRP: 13.786 against 11.5 gives 16.5803.
    out.mrp_margin = rt::round_half_away(margin_cpp::advdiv(M - S, M) * 100, 4);
    return margin;
}

}  // namespace trade
