/*
 * Declares the stock adjustment headers, upgrades their data after a change of structure, and
 * works out the billing rate of a batch. When the old headers had no ADJAMT, the upgrade rebuilds
 * it from the stock lines of each adjustment, priced through the batch table. For this the three
 * tables must stand in matching orders, and blank series letters must be filled beforehand, since
 * headers and lines find each other by series, sub-series and number. GETSBILLRATE serves that
 * rebuild and is also registered for calls by name.
 */
#include "tables/second-edition-stock/adjust.h"

#include <cmath>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/adjust.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/context.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_ADJHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ADSR", &fsc::CHARACTER1, "Series"},        {"ADSSR", &fsc::CHARACTER1, "Entry Series"},
    {"ADSEQNO", &fsc::NUMERIC6, "Entry No."}, {"ADDATE", &dbfsc::DATEFS, "Date"},
    {"URCD", &fsc::CHARACTER5, "User Code"},     {"ADJAMT", &fsc::NUMERIC10_2, "Amount"},
};
// AD_NO starts with the series, so a seek on "U" alone reaches the first adjustment of that series
// and the rest follow without gaps. Adjustment U A 12 has the key "UA000012".
constexpr core::TagDecl kTags[] = {
    {"AD_NO", "ADSR+ADSSR+PadL(ADSEQNO,6,'0')", "", core::kKeyBlock},
    {"AD_DT", "DTOS(ADDATE)+ADSR+ADSSR+PadL(ADSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_ADJHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQADJ.DBF",
                                    {::names::C_ADJHDR::Fld::ADSEQNO()},
                                    "Appending C_ADJHDR Invoice NoPlease Wait ",
                                    "Updating C_Adjhdr Invoice No Please Wait.... ",
                                    true};

}  // namespace C_ADJHDR_decl

namespace qx_adjust {

// The billing rate of the batch the batch table stands on (0 when none).
double billing_rate(core::TableOf<BATCH>* batch, bool found) {
    // Reads the record the batch table stands on, so found must be the result of the seek made
    // just before. Without a batch the line is valued at 0 and doesn't stop the rebuild.
    if (!batch || !found) return 0.0;
    if (rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::BILLRT())) == "S")
        return tables::num(batch->get(names::BATCH::Fld::BHMRP()));
    return tables::num(GETSBILLRATE(batch->get(names::BATCH::Fld::BHMRP()), batch->get(names::BATCH::Fld::BHTPR()),
                                    batch->get(names::BATCH::Fld::BHSPRICE()),
                                    batch->get(names::BATCH::Fld::VATPERUNIT()), Value(0)));
}

// The amounts of the adjustments of one series, from their lines.
void rebuild_amounts(DBFSERVER& headers, DBFSERVER& stock, DBFSERVER* batch, const char* series) {
    // Expects the headers in order AD_NO, the stock lines in St_no and the batches, if given, in
    // BH_PB; the caller sets all three.
    headers.seek(Value(series), false);
    while (!headers.eof() && rt::string_or_empty(headers.get(::names::C_ADJHDR::Fld::ADSR())) == series) {
        const std::string ssr = rt::string_or_empty(headers.get(::names::C_ADJHDR::Fld::ADSSR()));
        const double no = tables::num(headers.get(::names::C_ADJHDR::Fld::ADSEQNO()));
        double total = 0;
        stock.seek(
            Value(std::string(series) + ssr + tables::six_digits(headers.get(::names::C_ADJHDR::Fld::ADSEQNO()))),
            false);
        // The lines of one adjustment lie together in this order, so the walk ends at the first
        // line that differs in series, sub-series or number.
        while (!stock.eof() && rt::string_or_empty(stock.get(names::C_STOCK::Fld::STSR())) == series &&
               rt::string_or_empty(stock.get(names::C_STOCK::Fld::STSEQSR())) == ssr &&
               tables::num(stock.get(names::C_STOCK::Fld::STSEQNO())) == no) {
            bool found =
                batch &&
                batch->seek(Value(tables::batch_key(rt::string_or_empty(stock.get(names::C_STOCK::Fld::PDCD())),
                                                    stock.get(names::C_STOCK::Fld::BHNO()))),
                            false);
            double qty = tables::num(stock.get(names::C_STOCK::Fld::TOTQTY1())) +
                         tables::num(ADVDIV(stock.get(names::C_STOCK::Fld::TOTQTY2()),
                                            stock.get(names::C_STOCK::Fld::CONVFACTOR())));
            // Each line is rounded before it is added, so the total is a sum of rounded amounts:
            // 1.5 at a rate of 10.25 is 15.375 and counts as 15.38.
            double value = rt::round_half_away(qty * billing_rate(batch, found), 2);
            // Only "+" adds; a line with another mark, or a blank one, is subtracted.
            total += rt::string_or_empty(stock.get(names::C_STOCK::Fld::STISEQSR())) == "+" ? value : -value;
            stock.skip(1);
        }
        // If the record can't be locked, the header keeps the amount it has and the walk goes on.
        // Writing ADJAMT doesn't disturb the walk, because the field is part of neither index key.
        if (headers.RECLOCK(Value())) {
            // Stored without its sign: lines of +15.38 and -40.00 total -24.62, and the header
            // gets 24.62. The direction can only be seen from the lines.
            headers.put(::names::C_ADJHDR::Fld::ADJAMT(), Value(std::fabs(total)));
            headers.COMMITANDUNLOCK();
        }
        headers.skip(1);
    }
}

}  // namespace qx_adjust

// Has two separate ways to a rate, chosen by the discount. With an empty discount mrp and tpr are
// ignored and the sales price counts, unrounded; otherwise sales price and tax are ignored.
Value GETSBILLRATE(const Value& mrp, const Value& tpr, const Value& sales_price, const Value& tax_per_unit,
                   const Value& discount) {
    if (discount.is_empty()) {
        double rate = tables::num(sales_price);
        // The tax per unit is added only when both settings are on; with either one off, the sales
        // price stands alone.
        if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::COMPOSITION()) &&
            core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::INCLUDEVAT()))
            rate += tables::num(tax_per_unit);
        return Value(rate);
    }
    // The discount is a percentage of mrp and tpr together: 100 and 10 with a discount of 5 give
    // 110 - 5.50 = 104.50.
    double s = tables::num(mrp) + tables::num(tpr);
    return Value(rt::round_half_away(s - s * tables::num(discount) / 100, 2));
}

// Saves ADSEQNO by the same kNumbers that POSTCHANGE restores from at its end.
Value C_ADJHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_ADJHDR(), C_ADJHDR_decl::kNumbers, a[0]);
    return Value(true);
}

// The order of steps matters: blank series are filled in headers and stock lines first, because
// the rebuild of the amounts finds both by these letters.
Value C_ADJHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        // Only a record that has an entry number gets series "U"; the sub-series and user code
        // below are filled without that condition.
        tables::fill_empty(*this, ::names::C_ADJHDR::Fld::ADSR(), Value("U"),
                           [this] { return !get(::names::C_ADJHDR::Fld::ADSEQNO()).is_empty(); });
        tables::fill_empty(*this, ::names::C_ADJHDR::Fld::ADSSR(), Value("A"));
        tables::fill_empty(*this, ::names::C_ADJHDR::Fld::URCD(), Value("ADMIN"));
        CLOSE();
    }
    rt::Ref<DBFSERVER> stock = tables::checked_table(names::tables_second_edition_stock::cls::C_STOCK(), false);
    if (stock && stock->used()) {
        // Limited to lines of series D and U, as the stock table holds other documents too. The
        // "A" matches the sub-series just given to the headers, so that key "UA000012" finds its
        // lines.
        tables::fill_empty(*stock, names::C_STOCK::Fld::STSEQSR(), Value("A"), [&stock] {
            std::string sr = rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR()));
            return sr == "D" || sr == "U";
        });
    }
    // The conditions are tested from left to right, so this table is opened only if ADJAMT is new
    // and the stock table is open and in order. If one fails, the amounts are left as they are.
    if (!tables::had_field(old, ::names::C_ADJHDR::Fld::ADJAMT()) && stock && stock->used() &&
        stock->SETORDER(names::C_STOCK::Tag::St_no(), Value()) && tables::open_self_ordered(*this, false) &&
        SETORDER(::names::C_ADJHDR::Tag::AD_NO(), Value())) {
        rt::Ref<DBFSERVER> batch = tables::table_by_name(names::tables_common::cls::BATCH());
        // The batch table is optional: if it can't be opened or put in order, a null pointer is
        // passed on, and the rates, and with them the amounts, come out as 0.
        DBFSERVER* batches =
            batch && batch->used() && batch->SETORDER(names::BATCH::Tag::BH_PB(), Value()) ? batch.get() : nullptr;
        qx_adjust::rebuild_amounts(*this, *stock, batches, "H");
        qx_adjust::rebuild_amounts(*this, *stock, batches, "U");
        tables::close_table(batch);
        CLOSE();
    }
    // Closed only here because two steps share the stock table, the filling of the sub-series and
    // the rebuild.
    tables::close_table(stock);
    tables::restore_entry_numbers(*this, C_ADJHDR_decl::kNumbers, old);
    return Value(true);
}

const rt::Class& C_ADJHDR::static_class() {
    using T = C_ADJHDR;
    static const rt::Class& c = core::table_class<T>("C_ADJHDR", DBFSERVER::static_class(), C_ADJHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

namespace tables {

// Makes the rate function callable by name at run time, with four or five arguments; the discount,
// being last, is the one a caller may leave out.
void register_bill_rate_function() {
    rt::register_function(
        "GETSBILLRATE", [](rt::Args a) { return GETSBILLRATE(a[0], a[1], a[2], a[3], a[4]); }, 4, 5);
}

}  // namespace tables
