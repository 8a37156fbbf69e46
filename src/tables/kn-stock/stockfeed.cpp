// Stock-ledger breakage as expired/broken note totals, and stock and
// packing lines handed to a document's tax engine.
#include <cmath>

#include "core/tableof.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/crdrarray.h"
#include "tables/common/crdrarray.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.msg.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"

using rt::Value;

namespace stockfeed_cpp {

// The line's item-calculator array as its table builds it (NIL while the
// table has none).
Value calc_array(DBFSERVER& line, rt::Symbol builder, const Value& value) {
    if (!line.rt_class().find_method(builder)) return Value();
    return rt::send(line, builder, {value});
}

// Sends the row the table stands on to the engine. The order of the arguments is fixed: tax-type
// table, batch table, the line's tax number, calculation array. Without an engine object nothing
// is read or sent and the answer is NIL.
Value feed(DBFSERVER& line, const Value& engine, const Value& taxes, const Value& batches, rt::Symbol tax_field,
           rt::Symbol builder, const Value& value) {
    if (!engine.is_object()) return Value();
    return rt::send(engine, names::tables_kn_stock::msg::SCALCITVALUE(),
                    {taxes, batches, line.get(tax_field), calc_array(line, builder, value)});
}

}  // namespace stockfeed_cpp

// Gathers the broken stock of product a[1] into the caller's array a[5], one row for a batch. The
// ledger must already be in product-and-date order and the batch table in product-and-batch order,
// because neither order is set here. Both tables stay where the walk moved them.
Value STOCK::GETGDEXPBRKARRAY(rt::Args a) {
    auto* batches = dynamic_cast<BATCH*>(tables::table_of(a[0]));
    if (!batches || !a[5].is_array()) return Value(this);
    const std::string code = rt::string_or_empty(a[1]);
    rt::Array rows = a[5].array_value();
    // An empty date counts as no bound, like a value that is not a date.
    const bool has_from = a[3].is_date() && a[3].date_value() != 0;
    const bool has_to = a[4].is_date() && a[4].date_value() != 0;
    const std::string rate_code = rt::string_or_empty(a[6]);
    BatchRows listed(rows, a[1], true);
    // The date is joined straight to the code, so with a start date the code must come padded to
    // its width in the index. The soft seek then finds the first row on or after that day, even
    // when the day itself has none.
    seek(Value(code + (has_from ? rt::dtos(a[3].date_value()) : std::string())), true);
    for (; !eof(); skip(1)) {
        if (tables::trimmed(*this, names::STOCK::Fld::STPDCODE()) != rt::alltrim(code)) break;
        const Value date = get(names::STOCK::Fld::STDATE());
        // Ending the walk here relies on the rows of a product coming in date order.
        if (has_to && date.is_date() && date.date_value() > a[4].date_value()) break;
        const Value bhno = get(names::STOCK::Fld::STBHNO());
        // Quantities in the ledger are whole units; a fraction is cut.
        const double q = std::trunc(tables::num(get(names::STOCK::Fld::STQTYIN())));
        const double free = tables::num(get(names::STOCK::Fld::STFREEQTY()));
        if (tables::field_text(*this, names::STOCK::Fld::STSR()) != "B") continue;
        batches->seek(Value(tables::field_text(*this, names::STOCK::Fld::STPDCODE()) + tables::batch_key("", bhno)),
                      false);
        const Value mrp = batches->get(names::BATCH::Fld::BHMRP());
        double rate = 0, box = 1;
        if (rate_code == "C") {
            // Code C takes STRATE as the amount of the whole row: 90 for 3 units gives a rate of
            // 30, and box stays 1, so the amount comes back as 90. A zero quantity gives rate 0
            // instead of a division by zero.
            rate = q == 0 ? 0 : tables::num(get(names::STOCK::Fld::STRATE())) / q;
        } else {
            // Other codes take a price per box: 9 units at 100 with a box of 10 come to 90.
            rate = batches->GETBHPRICE(Value(rate_code), Value(), Value(true));
            box = tables::at_least_one(batches->get(names::BATCH::Fld::BHBOXSIZE()));
        }
        const double amount = q * rate / box;
        // A batch's rate, box, expiry and MRP are those of its first breakage row; later rows add
        // to quantity and amount alone.
        CRDRARRAY* row = listed.find(bhno);
        if (!row) {
            Value made(rt::create(names::tables_common::cls::CRDRARRAY()));
            rt::send(made, names::CRDRARRAY::Msg::INITVALUES(),
                     {a[1], a[2], bhno, batches->get(names::BATCH::Fld::BHEXPIRY()), Value(box), Value(rate),
                      Value(true), mrp});
            listed.add(made);
            row = dynamic_cast<CRDRARRAY*>(made.object_value());
        }
        // Whole free units count as broken but add no amount: 2 units with 1.5 free add 3 to the
        // quantity and the price of 2.
        row->BRKGQTY = Value(tables::num(row->BRKGQTY) + q + std::trunc(free));
        row->BRKGAMT = Value(tables::num(row->BRKGAMT) + amount);
    }
    return Value(this);
}

Value STOCK::CALCITVALUE(const Value& engine, const Value& taxes, const Value& batches, const Value& value) {
    return stockfeed_cpp::feed(*this, engine, taxes, batches, names::STOCK::Fld::STTXSEQNO(),
                               names::STOCK::Msg::SICALCARRAY(), value);
}

Value PACKING::CALCITVALUE(const Value& engine, const Value& taxes, const Value& batches, const Value& value) {
    return stockfeed_cpp::feed(*this, engine, taxes, batches, names::PACKING::Fld::PKTXSEQNO(),
                               names::PACKING::Msg::PKCALCARRAY(), value);
}

// Needs the ledger in the order of letter, series and number, which the caller sets. A document
// without lines still gives true, with excise 0.
bool STOCK::to_tax_system(rt::Args a, double& excise) {
    // a: engine, tax-type table, batch table, letter, entry number, value,
    // add excise, (excise total), document series.
    const Value value = a[5].is_nil() ? Value(1) : a[5];
    const bool add_excise = rt::is_true(a[6]);
    core::TableOf<BATCH>* batches = tables::table_of(a[2]);
    excise = 0;
    const std::string letter = rt::string_or_empty(a[3]), series = rt::string_or_empty(a[8]);
    seek(Value(letter + series + tables::six_digits(a[4])), false);
    while (!eof() && tables::field_text(*this, names::STOCK::Fld::STSR()) == letter &&
           tables::num(get(names::STOCK::Fld::STSEQNO())) == tables::num(a[4]) &&
           tables::field_text(*this, names::STOCK::Fld::STSERIES()) == series) {
        stockfeed_cpp::feed(*this, a[0], a[1], a[2], names::STOCK::Fld::STTXSEQNO(), names::STOCK::Msg::SICALCARRAY(),
                            value);
        if (add_excise && batches) {
            batches->seek(Value(tables::field_text(*this, names::STOCK::Fld::STPDCODE()) +
                                tables::batch_key("", get(names::STOCK::Fld::STBHNO()))),
                          false);
            const double free = tables::num(get(names::STOCK::Fld::STFREEQTY()));
            // 2.05 - 2 comes out slightly under 0.05 in binary, hence the rounding. A line of 10
            // with 2.05 free, duty 12 and box 1 gives (10 - 0.05) x 12 / 1 = 119.4.
            const double fraction = rt::round_half_away(free - std::trunc(free), 2);
            const double line =
                rt::round_half_away((tables::num(get(names::STOCK::Fld::STQTYIN())) - fraction) *
                                        tables::num(batches->get(names::BATCH::Fld::BHEXDUTY())) /
                                        tables::at_least_one(batches->get(names::BATCH::Fld::BHBOXSIZE())),
                                    4);
            excise = rt::round_half_away(excise + line, 4);
        }
        skip(1);
    }
    return true;
}

// The excise total goes to the eighth argument passed by reference.
bool STOCK::STOCKTOSTAXSYS(rt::Args a) {
    double excise = 0;
    const bool done = to_tax_system(a, excise);
    rt::store(a, 7, Value(excise));
    return done;
}
