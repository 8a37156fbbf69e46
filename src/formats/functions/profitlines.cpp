// The profit report's values of a stock or packing-slip line (what it sold
// for and what it cost) and its printed line with the point for its chart.
#include <cmath>
#include <string>

#include "formats/functions/reportfunctions.h"
#include "formats/names.var.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/tbreport.names.h"
#include "settings/knconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Args;
using rt::Value;

namespace profitlines_cpp {

// The width bill numbers are padded to with "0".
constexpr int GNDOCNOWIDTH = 6;

// Fields are read by sending FIELDGET to the object, so a stock line, a packing slip, the batches
// and the tax types all go through the same path, and the value comes from the record the table
// stands on at that moment.
Value table_field(const Value& table, rt::Symbol name) { return rt::send(table, dbf::msg::FIELDGET(), {Value(name)}); }
double table_number(const Value& table, rt::Symbol name) { return tables::num(table_field(table, name)); }

// What the sale amount reads of a stock line or of a packing-slip line.
struct Line {
    double charged = 0, free = 0, replaced = 0, rate = 0, box = 1, discount = 0, scheme = 0, lot = 0;
    Value disc_type, scheme_type, product, batch, date, tax_code, mrp;
};

// The fields come in stock and slip pairs and the packing flag picks one of each. The charged
// quantity is asked of the line object as a message instead of read as a field, because it can
// differ from the stored quantity: 10 with 2.03 free gives 9.97.
Line read_line(const Value& line, bool packing) {
    auto f = [&](rt::Symbol stock, rt::Symbol slip) { return table_field(line, packing ? slip : stock); };
    Line l;
    l.charged = tables::num(
        rt::access(line, packing ? names::PACKING::Msg::PKCHARGEDQTY() : names::STOCK::Msg::STCHARGEDQTY()));
    l.free = tables::num(f(names::STOCK::Fld::STFREEQTY(), names::PACKING::Fld::PKFREEQTY()));
    l.replaced = tables::num(f(names::STOCK::Fld::STREPLQTY(), names::PACKING::Fld::PKREPLQTY()));
    l.rate = tables::num(f(names::STOCK::Fld::STRATE(), names::PACKING::Fld::PKRATE()));
    // The box size divides rates and amounts later, so a slip line with box size 0 is worked as 1.
    l.box = tables::at_least_one(f(names::STOCK::Fld::STBOXSIZE(), names::PACKING::Fld::PKBOXSIZE()));
    l.disc_type = Value(trade::GETDISCTYPE(line));
    l.discount = tables::num(f(names::STOCK::Fld::STDISCOUNT(), names::PACKING::Fld::PKDISCOUNT()));
    l.product = f(names::STOCK::Fld::STPDCODE(), names::PACKING::Fld::PKPDCODE());
    l.batch = f(names::STOCK::Fld::STBHNO(), names::PACKING::Fld::PKBHNO());
    l.date = f(names::STOCK::Fld::STDATE(), names::PACKING::Fld::PKDATE());
    l.scheme = trade::GETSCHDISC(line);
    l.scheme_type = Value(trade::GETSDISCTYPE(line));
    l.tax_code = f(names::STOCK::Fld::STTXSEQNO(), names::PACKING::Fld::PKTXSEQNO());
    l.lot = trade::GETLOTDISC(line);
    l.mrp = f(names::STOCK::Fld::STMRP(), names::PACKING::Fld::PKMRP());
    return l;
}

// The batch table on the batch of the product and batch number.
void seek_batch(const Value& batches, const Value& product, const Value& batch) {
    // A table object with its own SEEKBATCH does the search itself; any other gets a plain SEEK
    // with the joined product and batch key. Either way the table is left on the new position,
    // which the later price, excise and box size reads depend on.
    if (batches.is_object() && rt::is_method(*batches.object_value(), names::BATCH::Msg::SEEKBATCH()))
        rt::send(batches, names::BATCH::Msg::SEEKBATCH(), {product, batch});
    else
        rt::send(batches, dbf::msg::SEEK(), {Value(tables::batch_key(rt::string_or_empty(product), batch))});
}

// A nil type becomes empty text and so counts as a percentage, like every type other than these
// two letters.
bool per_unit(const Value& disc_type) {
    const std::string t = rt::string_or_empty(disc_type);
    return t == "R" || t == "W";
}

// The sale amount and the values it hands back.
struct Sale {
    double amount = 0, quantity = 0, rate = 0, deduction = 0, abatement = 0, tax = 0;
};

struct Switches {
    bool packing = false, include_free = false, less_excise = false, deduct = false, add_tax = false,
         add_abatement = false;
};

// Two calculations run side by side. The gross is worth the charged quantity at the chosen rate,
// while deduction, abatement and tax come from the tax system at the line's own rate. For 10
// charged at 250 with box size 10, the gross is 250, and 250 - 48.80 + 10.06 gives 211.26.
Sale sale_amount(const Switches& s, const Value& invoice_discount, const Value& line_value, const Value& batches,
                 const Value& taxes, const Value& rate_code) {
    const Line line = read_line(line_value, s.packing);
    seek_batch(batches, line.product, line.batch);
    // Only the exact text "C" takes the line's rate. Any other code is priced from the batch, so
    // the batch seek has to come first.
    const bool own_rate = rate_code.is_string() && rate_code.string_value() == "C";
    double rate =
        own_rate ? line.rate
                 : tables::num(rt::send(batches, names::BATCH::Msg::GETBHPRICE(), {rate_code, Value(), Value(true)}));
    // The excise comes off before the gross is taken, so it lowers both the amount and the rate
    // handed back: 240 less 10 is 230 a box, and a 10 % discount then leaves 207, or 20.70 a unit
    // with box size 10.
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG()) && s.less_excise)
        rate -= table_number(batches, names::BATCH::Fld::BHEXDUTY());
    double gross = trade::round2(line.charged * rate / line.box);

    // The line through the sales tax system of its own tax type, at the
    // line's own rate.
    const Value item(rt::Array{Value(line.charged), Value(line.free), Value(line.rate / line.box), Value(line.discount),
                               line.disc_type, Value(line.scheme), line.scheme_type, line.product, line.batch,
                               line.date, Value(line.lot), Value(1), line.mrp});
    // The totals are filled through the pointer by add_line. If the created object is not a
    // SITAXSYSTEM, they stay as constructed.
    SaleLineTotals t;
    rt::Ref<rt::Object> system = rt::create(names::trade::cls::SITAXSYSTEM(), {taxes, Value(), line.tax_code});
    if (auto* sales = dynamic_cast<SITAXSYSTEM*>(system.get()))
        sales->add_line(taxes, batches, line.tax_code, item, &invoice_discount, &t);

    // The promotion goes into the gross only; the abatement handed back to the caller does not
    // include it.
    if (s.add_abatement) gross += t.promotion;
    Sale out;
    // This is taken from the tax system's own gross, not from the local one, so a rate code such
    // as "T" changes the amount but leaves the deduction at 48.80.
    out.deduction = t.gross - t.after_extra;
    out.abatement = t.ic;
    out.tax = t.tax + t.surcharge + t.additional;
    // With the switch set, 10 charged, 2 free and 1 replaced count as 13. The amount is not
    // affected.
    out.quantity = line.charged + (s.include_free ? line.free + line.replaced : 0);
    double discount = 0;
    // Only the item discount lowers the rate; scheme, lot and invoice discounts show in the
    // deduction alone. A percentage gives (250 - 25) / 10 = 22.50. A per-unit discount takes the
    // sign of the rate, so -120 with 2 off becomes -118, not -122.
    if (s.deduct)
        discount = per_unit(line.disc_type) ? (rate < 0 ? -line.discount : line.discount) : rate * line.discount / 100;
    out.rate = (rate - discount) / line.box;
    // The switches decide only what enters the amount. Deduction, abatement and tax are handed
    // back in full even when they are left out here.
    out.amount = trade::round2(gross - (s.deduct ? out.deduction : 0) + (s.add_abatement ? out.abatement : 0) +
                               (s.add_tax ? out.tax : 0));
    return out;
}

}  // namespace profitlines_cpp

namespace formats {

using namespace profitlines_cpp;

// Arguments 0 to 4 are inputs, 5 to 9 receive results, 10 to 14 are switches and 15 is the rate
// code. An omitted code means the line's own rate.
Value SALESAMT(Args a) {
    Switches s;
    s.packing = rt::is_true(a[0]);
    s.include_free = rt::is_true(a[10]);
    s.less_excise = rt::is_true(a[11]);
    s.deduct = rt::is_true(a[12]);
    s.add_tax = rt::is_true(a[13]);
    s.add_abatement = rt::is_true(a[14]);
    const Value code = a[15].is_nil() ? Value("C") : a[15];
    const Sale sale = sale_amount(s, a[1], a[2], a[3], a[4], code);
    rt::store(a, 5, Value(sale.quantity));
    rt::store(a, 6, Value(sale.rate));
    rt::store(a, 7, Value(sale.deduction));
    rt::store(a, 8, Value(sale.abatement));
    rt::store(a, 9, Value(sale.tax));
    return Value(sale.amount);
}

// Works on stock lines only. Cost is the quantity in plus whole free goods at the batch's net
// price per box: (10 + 2) * 180 / 10 = 216, and a free quantity of 2.03 still counts as 2.
Value GETSLCSVAL(Args a) {
    const Value &line = a[0], &batches = a[1], &taxes = a[2];
    // The cost is worked out before sale_amount does its own seek, so the batch has to be found
    // here first.
    seek_batch(batches, table_field(line, names::STOCK::Fld::STPDCODE()),
               table_field(line, names::STOCK::Fld::STBHNO()));
    // The accounts and the VAT flag below are read from the record this seek finds.
    rt::send(taxes, dbf::msg::SEEK(), {table_field(line, names::STOCK::Fld::STTXSEQNO())});
    // Free goods are costed; the fraction of the free quantity is not.
    const double cost = (table_number(line, names::STOCK::Fld::STQTYIN()) +
                         std::trunc(table_number(line, names::STOCK::Fld::STFREEQTY()))) *
                        table_number(batches, names::BATCH::Fld::BHNPRICE()) /
                        tables::at_least_one(table_field(batches, names::BATCH::Fld::BHBOXSIZE()));
    // The tax is part of the sale value only when it is not booked to an
    // account of its own and the tax type is not VAT.
    const std::string tax_account = rt::string_or_empty(table_field(taxes, names::TAXTYPE::Fld::TXTAXAC()));
    // A blank tax account, or one equal to the posting account, lets the tax in, unless the VAT
    // flag is set. The two accounts are compared untrimmed; only the blank test trims.
    const bool add_tax = (rt::alltrim(tax_account).empty() ||
                          rt::string_or_empty(table_field(taxes, names::TAXTYPE::Fld::TXPOSTAC())) == tax_account) &&
                         !rt::is_true(table_field(taxes, names::TAXTYPE::Fld::TXVATFLAG()));
    // Free goods and excise stay switched off, so a VAT line of 250 with 48.80 of deductions is
    // worth 201.20.
    Switches s;
    s.deduct = true;
    s.add_tax = add_tax;
    s.add_abatement = true;
    const Sale sale = sale_amount(s, a[5], line, batches, taxes, Value("C"));
    rt::store(a, 3, Value(sale.amount));
    rt::store(a, 4, Value(cost));
    return Value(true);
}

// Argument 9 marks a total line, which has a caption in place of the bill, date, customer and
// station columns. The report's own properties hold the switches and column widths.
Value PRINTPFDTL(Args a) {
    const Value& report = a[0];
    namespace V = ::names::formats::var;
    auto property = [&](const rt::Symbol& name) { return rt::access(report, name); };
    auto on = [&](const rt::Symbol& name) { return rt::is_true(property(name)); };
    auto width = [&](const rt::Symbol& name) { return static_cast<int64_t>(tables::num(property(name))); };
    auto put = [&](const std::string& text) { rt::send(report, names::TBREPORT::Msg::QQOUT(), {Value(text)}); };
    // Total lines leave arguments out, and a nil one must print as empty text.
    auto padded = [](const Value& v) { return v.is_nil() ? std::string() : rt::pad_text(v); };

    rt::send(report, names::TBREPORT::Msg::QOUT());
    rt::Array values, labels;
    if (rt::is_true(a[9])) {
        // The caption is right-aligned over all four widths, whichever of those columns are
        // switched on. Widths 9, 9, 21 and 11 make 50, so "Total :" gets 43 blanks before it.
        put(rt::padl(padded(a[1]),
                     width(V::BLWIDTH()) + width(V::DTWIDTH()) + width(V::CUWIDTH()) + width(V::SNWIDTH())));
    } else {
        const std::string customer = padded(a[4]), station = padded(a[5]);
        if (on(V::PRINTBLNO())) put(padded(a[1]) + "-" + rt::padl(padded(a[2]), GNDOCNOWIDTH, '0') + " ");
        if (on(V::PRINTDT())) put(DTOC2(a[3]) + " ");
        const bool with_customer = on(V::PRINTCU());
        if (with_customer) {
            // One character of the width is kept for the separating blank, so a width of 21 gives
            // 20 characters of name.
            put(rt::padr(customer, width(V::CUWIDTH()) - 1) + " ");
            labels.add(Value(customer));
        }
        if (on(V::PRINTSN())) {
            // This replaces the customer label instead of adding a second one, so a point carries
            // a single label such as "SHAH MEDICALS(PUNE)".
            labels = rt::Array{
                Value((with_customer ? rt::alltrim(customer) : std::string()) + "(" + rt::alltrim(station) + ")")};
            put(rt::padr(station, width(V::SNWIDTH()) - 1) + " ");
        }
    }
    const double bill = tables::num(a[6]), sale = tables::num(a[7]), cost = tables::num(a[8]);
    const double margin = sale - cost;
    // This order is both the print order and the order of the chart values. A switched-off amount
    // is skipped, not sent as a gap, so the next one moves up.
    const std::pair<rt::Symbol, double> amounts[] = {
        {V::PRINTBLVAL(), bill}, {V::PRINTSLVAL(), sale}, {V::PRINTCSVAL(), cost}, {V::PRINTMARGIN(), margin}};
    for (const auto& [name, amount] : amounts) {
        if (!on(name)) continue;
        put(rt::transform(Value(amount), "99999999.99 "));
        values.add(Value(amount));
    }
    // The percentage is of the sale, not the cost: 200 * 100 / 1200 prints 16.67. A cost below
    // 0.01 prints the fixed text instead. It is never added to the chart values.
    if (on(V::PRINTPERMARGIN()))
        put(cost < 0.01 ? std::string("NetRt.=0")
                        : rt::transform(ADVDIV(Value(margin * 100), Value(sale)), "999.99 %"));
    // Labels exist only when customer or station is printed, so total lines and lines without
    // either add no chart point.
    if (!labels.empty()) rt::send(report, names::TBREPORT::Msg::GRAPHQOUT(), {Value(labels), Value(values)});
    return Value(true);
}

}  // namespace formats
