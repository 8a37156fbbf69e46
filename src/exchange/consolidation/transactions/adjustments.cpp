/*
 * Turns purchase challans, counter series and batch adjustments into rows of the work table T1,
 * with headers in M3. EXPORT_ADJUSTMENT opens the tables and drives the rest: for challans and
 * counter series it calls APPENDDATAFORADJ, which walks the matching stock lines, positions the
 * companion tables on each and hands the line to ADDDATAINADJ for its direction, amounts and row.
 * Batch adjustments are written straight from the product and batch tables. The table cursors are
 * shared state: a row is right while the stock line and its companions stand together, so
 * position_companions has to run before write_line_row. Failures travel up as a text, with "" for
 * success.
 */
#include "exchange/consolidation/transactions/adjustments.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/globalconst.names.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

namespace consolidation {

using rt::Value;

namespace {

// A value that is no number counts as 0, so the sums and products below need no test of their own
// for an unfilled field.
double num(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
double num(DBFSERVER& t, rt::Symbol f) { return num(t.get(f)); }
// An empty field gives a blank, which in() matches to no set; as a sequence letter a blank
// therefore counts as plain in adjustment_direction.
char letter(DBFSERVER& t, rt::Symbol f) {
    const std::string s = tables::field_as_text(t, f);
    return s.empty() ? ' ' : s[0];
}
// The match is case-sensitive: 'M' and 'm' have to be listed separately, and 't' is not 'T'.
bool in(char c, const char* set) { return c != ' ' && c != '\0' && std::string(set).find(c) != std::string::npos; }

// A quantity in the first unit: the second through the conversion factor,
// which counts nothing when the factor is 0.
double first_unit(double q1, double q2, double conversion) { return q1 + (conversion == 0 ? 0.0 : q2 / conversion); }

// Builds the number part of the stock key: 8 becomes "000008". Six is the least width, so a longer
// number is written whole, and decimals are cut off by the cast.
std::string six_digits(double n) {
    char b[16];
    std::snprintf(b, sizeof b, "%06lld", static_cast<long long>(n));
    return b;
}

}  // namespace

// The free share is taken off in proportion: 12 units under a scheme of 10 + 2 give 12 * 10 / 12 =
// 10 charged. With no scheme, base + free is 0 and the whole quantity is charged, which also keeps
// the division from a zero divisor. The side has no influence on the result.
double GETCHARGEQTYRETURN(double qty1, double qty2, double base, double free, double conversion, const std::string&) {
    const double total = first_unit(qty1, qty2, conversion);
    return base + free > 0 ? total * base / (base + free) : total;
}

// The two chains are independent, yet no pair of letters meets both, so at most one of in and out
// is set. A negative quantity stands for a movement taken back: 'T' with a plain sequence gives in
// = -q, 'R' gives out = -q. A pair that meets neither, such as 'U' with 'A', moves nothing and its
// row carries 0 both ways.
Direction adjustment_direction(char s, char seq, double q) {
    Direction d;
    // Plain means a sequence letter other than M, P, e and b. For M, N, T, o and i these four
    // change the outcome: M reverses the direction or gives one of its own, while P, e and b leave
    // the line without a movement.
    const bool plain = !in(seq, "MPeb");
    if (in(s, "PZKQ") || (s == 'U' && seq == '+') || (in(s, "Mm") && seq == 'M') || (in(s, "Nn") && plain))
        d.in = q;
    else if (s == 'T' && plain)
        d.in = -q;
    // S, I, Y, H and C go out whatever the sequence letter, as P, Z, K and Q come in above; 'R'
    // likewise ignores it.
    if (in(s, "SIYHC") || (s == 'U' && seq == '-') || (s == 'T' && seq == 'M') || (in(s, "Nn") && seq == 'M') ||
        (in(s, "Mm") && plain) || (in(s, "oi") && seq == 'M'))
        d.out = q;
    else if (s == 'R' || (in(s, "oi") && plain))
        d.out = -q;
    return d;
}

// Has to run again after each move of the stock table, since write_line_row reads whatever rows
// the companions stand on.
void position_companions(LineCompanions& c, DBFSERVER& stock) {
    // The batch key is the product code followed by the batch number, trimmed and padded anew to
    // the key's width; without the padding a short number would not line up with the index key.
    const std::string product = tables::field_as_text(stock, names::C_STOCK::Fld::PDCD());
    c.batches.seek(Value(product + rt::padl(rt::alltrim(tables::field_as_text(stock, names::C_STOCK::Fld::BHNO())),
                                            batch_number_width())),
                   false);
    c.taxes.seek(stock.get(names::C_STOCK::Fld::TXCD()), false);
    // Group and category are found through the product row, so the product has to be sought first.
    if (c.products.seek(Value(product), false)) {
        c.groups.seek(c.products.get(names::PRODUCT::Fld::PDGPCODE()), false);
        c.categories.seek(c.products.get(names::PRODUCT::Fld::PDCATCD()), false);
    } else {
        // No product: no group or category either.
        c.groups.seek(Value(std::string(1, '\xFF')), false);
        // The key of one 0xFF character is there to match no code. Without these seeks both tables
        // would stay on the row of an earlier line, and write_line_row, which tests them for eof,
        // would write that line's names.
        c.categories.seek(Value(std::string(1, '\xFF')), false);
    }
}

// Works per unit first and multiplies by the charged quantity last. At rate 50 with a 10% scheme
// discount, a 2% product discount and 10 charged: u = 5, w = 2 * (50 - 5) / 100 = 0.9, net = 500 -
// 50 - 9 = 441.
LineAmounts line_amounts(DBFSERVER& stock, const std::string& side, double charged, bool gross_rounded) {
    LineAmounts a;
    const double t = side == "S" ? num(stock, names::C_STOCK::Fld::NETRT()) : num(stock, names::C_STOCK::Fld::RATE());
    const double sdisc = num(stock, names::C_STOCK::Fld::SDISCRT());
    // With "%" the scheme discount is a share of the rate of the chosen side; with any other type
    // it is already an amount per unit.
    a.u = rt::alltrim(tables::field_as_text(stock, names::C_STOCK::Fld::SDISCTYPE())) == "%" ? sdisc * t / 100 : sdisc;
    a.v = charged;
    // Needs u from the line above: the product discount applies to what the scheme discount leaves
    // of the rate.
    a.w = num(stock, names::C_STOCK::Fld::NETDISCRT()) * (t - a.u) / 100;
    // The two ways differ when the gross value or the discounts have more than 4 decimals; with
    // `gross_rounded` the discounts are subtracted unrounded.
    a.net = gross_rounded ? rt::round_half_away(a.v * t, 4) - a.u * a.v - a.w * a.v
                          : rt::round_half_away(a.v * t - a.u * a.v - a.w * a.v, 4);
    return a;
}

// For 1 and 1 at factor 3 this gives 1.3333. The charged quantity comes from GETCHARGEQTYRETURN
// instead, which does not round.
double line_quantity(DBFSERVER& stock) {
    return rt::round_half_away(
        first_unit(num(stock, names::C_STOCK::Fld::TOTQTY1()), num(stock, names::C_STOCK::Fld::TOTQTY2()),
                   num(stock, names::C_STOCK::Fld::CONVFACTOR())),
        4);
}

double two_unit_quantity(double qty1, double qty2, double conversion) { return first_unit(qty1, qty2, conversion); }

// Expects the companions already positioned on the stock line. The row is appended first, filled
// field by field and committed last, so a return between append and commit would leave a row half
// filled.
std::string write_line_row(LineCompanions& c, DBFSERVER& t1, DBFSERVER& stock, const std::string& branch,
                           const LineRow& r) {
    const double q1 = num(stock, names::C_STOCK::Fld::TOTQTY1()), q2 = num(stock, names::C_STOCK::Fld::TOTQTY2()),
                 conv = num(stock, names::C_STOCK::Fld::CONVFACTOR());
    // The tax rate goes to N when the tax type is flagged as on MRP, else to V, and the other one
    // gets 0. A line without a tax type gets 0 in both.
    const bool on_mrp = !c.taxes.eof() && rt::is_true(c.taxes.get(names::TAXTYPE::Fld::TXMRPFLAG()));
    const Value rate = c.taxes.eof() ? Value(0.0) : c.taxes.get(names::TAXTYPE::Fld::TXRSTRATE());
    const LineAmounts& a = r.amounts;
    std::string problem;
    // Nothing has been written when the append fails, so the text can go back at once.
    if (!append_row(t1, r.id, problem)) return problem;
    t1.put(names::T1::Fld::Z(), Value(branch));
    t1.put(names::T1::Fld::C(), Value(r.id));
    // D takes the date the caller gives, which for the adjustment documents is the last day; the
    // line's own date is kept in A2.
    t1.put(names::T1::Fld::D(), r.date);
    t1.put(names::T1::Fld::P(), stock.get(names::C_STOCK::Fld::PDCD()));
    t1.put(names::T1::Fld::B(), stock.get(names::C_STOCK::Fld::BHNO()));
    t1.put(names::T1::Fld::M(), c.batches.get(names::BATCH::Fld::BHMRP()));
    t1.put(names::T1::Fld::X(), c.batches.get(names::BATCH::Fld::BHEXPIRY()));
    // The full moved quantity, free units included, while the amounts in S, U and A rest on the
    // charged quantity a.v.
    t1.put(names::T1::Fld::Q(), Value(r.direction.in));
    t1.put(names::T1::Fld::O(), Value(r.direction.out));
    t1.put(names::T1::Fld::R(), c.batches.get(names::BATCH::Fld::BHNPRICE()));
    t1.put(names::T1::Fld::N(), on_mrp ? rate : Value(0.0));
    t1.put(names::T1::Fld::V(), on_mrp ? Value(0.0) : rate);
    t1.put(names::T1::Fld::S(), Value(a.u * a.v));
    t1.put(names::T1::Fld::U(), Value(a.w * a.v));
    t1.put(names::T1::Fld::L(), stock.get(names::C_STOCK::Fld::LOTDISC()));
    t1.put(names::T1::Fld::A(), Value(a.net));
    t1.put(names::T1::Fld::A2(), stock.get(names::C_STOCK::Fld::STDATE()));
    t1.put(names::T1::Fld::A3(), Value(q1));
    t1.put(names::T1::Fld::A4(), Value(q2));
    t1.put(names::T1::Fld::A5(), stock.get(names::C_STOCK::Fld::SCHBASEQTY()));
    t1.put(names::T1::Fld::A6(), stock.get(names::C_STOCK::Fld::SCHFREEQTY()));
    t1.put(names::T1::Fld::A7(), stock.get(names::C_STOCK::Fld::TXCD()));
    t1.put(names::T1::Fld::A8(), Value(conv));
    t1.put(names::T1::Fld::A9(), stock.get(names::C_STOCK::Fld::RATE()));
    t1.put(names::T1::Fld::B1(), stock.get(names::C_STOCK::Fld::TPR()));
    t1.put(names::T1::Fld::B2(), flag(stock.get(names::C_STOCK::Fld::NETRTINCTX())));
    t1.put(names::T1::Fld::B3(), stock.get(names::C_STOCK::Fld::LT()));
    t1.put(names::T1::Fld::B4(), stock.get(names::C_STOCK::Fld::LTRT()));
    t1.put(names::T1::Fld::B5(), stock.get(names::C_STOCK::Fld::DISCRT()));
    t1.put(names::T1::Fld::B6(), stock.get(names::C_STOCK::Fld::CDISCBASIS()));
    t1.put(names::T1::Fld::B7(), stock.get(names::C_STOCK::Fld::NDISCBASIS()));
    t1.put(names::T1::Fld::B8(), stock.get(names::C_STOCK::Fld::DISCTYPE()));
    t1.put(names::T1::Fld::B9(), stock.get(names::C_STOCK::Fld::NETDISCRT()));
    t1.put(names::T1::Fld::C1(), stock.get(names::C_STOCK::Fld::SDISCRT()));
    t1.put(names::T1::Fld::C2(), stock.get(names::C_STOCK::Fld::SDISCTYPE()));
    t1.put(names::T1::Fld::C3(), stock.get(names::C_STOCK::Fld::LOTDISC()));
    t1.put(names::T1::Fld::C4(), stock.get(names::C_STOCK::Fld::LOTNO()));
    // All or none: as soon as one of the three is given, the other two are taken from the caller
    // as well, even if empty, and nothing of the line's own number is mixed in.
    const bool own = r.e3.empty() && r.e4.empty() && r.e5.empty();
    t1.put(names::T1::Fld::E3(), own ? stock.get(names::C_STOCK::Fld::STSR()) : Value(r.e3));
    t1.put(names::T1::Fld::E4(), own ? stock.get(names::C_STOCK::Fld::STSEQSR()) : Value(r.e4));
    t1.put(names::T1::Fld::E5(),
           Value(own ? tables::document_number_text(static_cast<long long>(num(stock, names::C_STOCK::Fld::STSEQNO())))
                     : r.e5));
    t1.put(names::T1::Fld::E6(), stock.get(names::C_STOCK::Fld::STISEQSR()));
    t1.put(names::T1::Fld::E7(), stock.get(names::C_STOCK::Fld::NETRT()));
    // Without a product these fields are left as the append made them; group and category are
    // tested for themselves further down.
    if (!c.products.eof()) {
        t1.put(names::T1::Fld::C5(), Value(name_with_packing(c.products)));
        t1.put(names::T1::Fld::C6(), c.products.get(names::PRODUCT::Fld::PDSTXSEQNO()));
        t1.put(names::T1::Fld::C7(), c.products.get(names::PRODUCT::Fld::PDPTXSEQNO()));
        t1.put(names::T1::Fld::E8(), c.products.get(names::PRODUCT::Fld::PDLOWUNIT()));
    }
    if (!r.link.empty()) t1.put(names::T1::Fld::C8(), Value(r.link));
    if (!c.categories.eof()) t1.put(names::T1::Fld::F1(), c.categories.get(names::CATMST::Fld::PDCATNAME()));
    if (!c.groups.eof()) t1.put(names::T1::Fld::F2(), c.groups.get(names::GROUP::Fld::GPNAME()));
    t1.put(names::T1::Fld::F3(), c.batches.get(names::BATCH::Fld::BHPPRICE()));
    t1.put(names::T1::Fld::F4(), c.batches.get(names::BATCH::Fld::BHSPRICE()));
    t1.put(names::T1::Fld::F5(), c.batches.get(names::BATCH::Fld::LT()));
    t1.put(names::T1::Fld::F6(), c.batches.get(names::BATCH::Fld::LTRT()));
    t1.put(names::T1::Fld::F7(), flag(c.batches.get(names::BATCH::Fld::PURRTINCTX())));
    commit_row(t1);
    return {};
}

// Leaves e3, e4, e5 and link empty, so the row shows the line's own letter, series and number and
// no link code.
std::string ADDDATAINADJ(const std::string& document, LineCompanions& c, DBFSERVER& t1, DBFSERVER& stock,
                         const std::string& branch, const Value& to_date, const std::string& side, double& net) {
    const double q = line_quantity(stock);
    LineRow r;
    r.id = document;
    r.date = to_date;
    r.direction = adjustment_direction(letter(stock, names::C_STOCK::Fld::STSR()),
                                       letter(stock, names::C_STOCK::Fld::STISEQSR()), q);
    r.amounts = line_amounts(
        stock, side,
        GETCHARGEQTYRETURN(num(stock, names::C_STOCK::Fld::TOTQTY1()), num(stock, names::C_STOCK::Fld::TOTQTY2()),
                           num(stock, names::C_STOCK::Fld::SCHBASEQTY()), num(stock, names::C_STOCK::Fld::SCHFREEQTY()),
                           num(stock, names::C_STOCK::Fld::CONVFACTOR()), side),
        false);
    // Set before the row is written, so the caller has to look at the returned text before adding
    // it to a total.
    net = r.amounts.net;
    return write_line_row(c, t1, stock, branch, r);
}

// Works in two modes: series C or Q takes every line of the letter up to the to-date, another
// series takes the lines of one document. On an error the rows already added stay in T1 and
// `total` holds their sum so far.
std::string APPENDDATAFORADJ(const std::string& document, LineCompanions& c, DBFSERVER& stock,
                             const std::string& series, const std::string& sequence_series, const std::string& number,
                             DBFSERVER& t1, const std::string& branch, const Value& to_date, double& total,
                             const std::string& side) {
    total = 0;
    // The size test comes first, so an empty series does not reach series[0].
    const bool whole_series = series.size() == 1 && in(series[0], "CQ");
    const int32_t last = to_date.is_date() ? to_date.date_value() : 0;
    // The number arrives as padded text for the key but is compared with a numeric field: "000008"
    // becomes 8.
    const double no = std::atof(number.c_str());
    // The seek has to come before the walk, which runs on from the row found. The key is the
    // letter alone for a whole series, or for example "K", "A" and "000008" joined for one
    // challan.
    stock.seek(Value(whole_series ? series : series + sequence_series + rt::padl(number, 6, '0')), true);
    core::Walk w(stock, false);
    for (; w.on(); w.next()) {
        // The index keeps equal letters together, so the first other letter ends the work; this
        // also covers a seek that landed past the series.
        if (tables::field_as_text(stock, names::C_STOCK::Fld::STSR()) != series) break;
        if (whole_series) {
            const Value d = stock.get(names::C_STOCK::Fld::STDATE());
            // Skips instead of stopping, because the series is ordered by number and not by date:
            // a later number can bear an earlier date. A line without a date is kept.
            if (d.is_date() && d.date_value() > last) continue;
        } else if (tables::field_as_text(stock, names::C_STOCK::Fld::STSEQSR()) != sequence_series ||
                   num(stock, names::C_STOCK::Fld::STSEQNO()) != no) {
            break;
        }
        position_companions(c, stock);
        double net = 0;
        if (std::string p = ADDDATAINADJ(document, c, t1, stock, branch, to_date, side, net); !p.empty()) return p;
        total += net;
    }
    // A walk that broke off looks like one that reached its end; without this test a partial
    // series would pass for a whole one.
    if (w.failed()) return core::unfit_index_text(stock);
    return {};
}

namespace {

// CALCVELMORANETAMT: the gross value of one challan's lines.
double challan_value(DBFSERVER& stock, DBFSERVER& products, const std::string& sequence_series, double number) {
    // Sums quantity times RATE with no discount and no free share taken off, so it can exceed the
    // net of the same challan's rows: 12 at 50 gives 600 here against 441 there. It moves both the
    // stock and the product cursor.
    double sum = 0;
    stock.seek(Value("K" + sequence_series + six_digits(number)), true);
    for (; !stock.eof(); stock.skip(1)) {
        if (tables::field_as_text(stock, names::C_STOCK::Fld::STSR()) != "K" ||
            tables::field_as_text(stock, names::C_STOCK::Fld::STSEQSR()) != sequence_series ||
            num(stock, names::C_STOCK::Fld::STSEQNO()) != number)
            break;
        // A line whose product is not found adds nothing to the value.
        if (!products.seek(stock.get(names::C_STOCK::Fld::PDCD()), false)) continue;
        // The second unit is converted by the product's PDLOWUNIT, not by the line's CONVFACTOR as
        // in the T1 rows.
        sum += first_unit(num(stock, names::C_STOCK::Fld::TOTQTY1()), num(stock, names::C_STOCK::Fld::TOTQTY2()),
                          num(products, names::PRODUCT::Fld::PDLOWUNIT())) *
               num(stock, names::C_STOCK::Fld::RATE());
    }
    return sum;
}

// False means the header row could not be added, and `problem` then holds the reason for the
// caller to return.
bool header(DBFSERVER& m3, const std::string& branch, const char* id, const Value& to_date, const char* what,
            double amount, bool kind_letter, std::string& problem) {
    if (!append_row(m3, id, problem)) return false;
    m3.put(names::M3::Fld::Z(), Value(branch));
    m3.put(names::M3::Fld::C(), Value(id));
    m3.put(names::M3::Fld::D(), to_date);
    m3.put(names::M3::Fld::Y(), Value(what));
    m3.put(names::M3::Fld::A(), Value(amount));
    if (kind_letter) m3.put(names::M3::Fld::C1(), Value("K"));
    commit_row(m3);
    return true;
}

}  // namespace

// A return in the middle leaves the rows and headers written up to then, so M3 and T1 are complete
// only after "". The next call empties both before it writes.
std::string EXPORT_ADJUSTMENT(const Value& last_day) {
    namespace c = ::names::tables_common::cls;
    namespace x = ::names::tables_exchange::cls;
    namespace s = ::names::tables_second_edition_stock::cls;
    const std::string branch = branch_id();
    const Value start =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()) : Value();
    // Without a start of the year the lower bound is 0, and challans with no date, which also
    // count as day 0, then pass it.
    const int32_t first = start.is_date() ? start.date_value() : 0;
    const int32_t last = last_day.is_date() ? last_day.date_value() : 0;
    std::string problem;
    // Each table is opened only when the one before it was, so `problem` keeps the text of the
    // first failure and the last reference tells whether all are open.
    rt::Ref<DBFSERVER> m3 = emptied_work_table(x::M3(), problem);
    rt::Ref<DBFSERVER> t1 = m3 ? emptied_work_table(x::T1(), problem) : nullptr;
    rt::Ref<DBFSERVER> batches = t1 ? related_table(c::BATCH(), names::BATCH::Tag::BH_PB(), problem) : nullptr;
    rt::Ref<DBFSERVER> taxes = batches ? related_table(c::TAXTYPE(), names::TAXTYPE::Tag::TX_NO(), problem) : nullptr;
    rt::Ref<DBFSERVER> stock = taxes ? related_table(s::C_STOCK(), names::C_STOCK::Tag::St_no(), problem) : nullptr;
    rt::Ref<DBFSERVER> products = stock ? related_table(c::PRODUCT(), names::PRODUCT::Tag::PD_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> groups = products ? related_table(c::GROUP(), names::GROUP::Tag::GP_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> categories = groups ? related_table(c::CATMST(), names::CATMST::Tag::CT_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> challans = categories ? source_table(s::C_PKHDR(), problem) : nullptr;
    // Stands before the test so that the tables already opened are covered on the early return
    // too.
    tables::ClosedAtEnd closed{&m3, &t1, &stock, &batches, &taxes, &products, &groups, &categories, &challans};
    if (!challans) return problem;
    LineCompanions comp{*categories, *groups, *products, *batches, *taxes};

    // Purchase challans of the year up to the last day, in date order.
    struct Challan {
        int32_t date;
        std::string series;
        double number;
    };
    // The challans are collected first because they have to be sorted by date before any row is
    // written.
    std::vector<Challan> list;
    core::Walk challan_walk(*challans);
    for (; challan_walk.on(); challan_walk.next()) {
        const Value d = challans->get(names::C_PKHDR::Fld::LHDATE());
        const int32_t day = d.is_date() ? d.date_value() : 0;
        if (day < first || day > last) continue;
        list.push_back({day, tables::field_as_text(*challans, names::C_PKHDR::Fld::LHSSR()),
                        num(*challans, names::C_PKHDR::Fld::LHSEQNO())});
    }
    if (challan_walk.failed()) return core::unfit_index_text(*challans);
    // A stable sort keeps challans of one day in the order the table gave them, so repeated runs
    // over the same data write the rows alike.
    std::stable_sort(list.begin(), list.end(), [](const Challan& a, const Challan& b) { return a.date < b.date; });
    double challan_total = 0;
    for (const Challan& ch : list) {
        show_status("Generating Purchase Challan Data For Date " + rt::dtoc(ch.date));
        double rows_total = 0;
        if (std::string p = APPENDDATAFORADJ("Ad00002", comp, *stock, "K", ch.series, six_digits(ch.number), *t1,
                                             branch, last_day, rows_total, "P");
            !p.empty())
            return p;
        // The header takes the gross value, not rows_total. The call comes after the rows are done
        // because it moves the stock cursor they are read from.
        challan_total += challan_value(*stock, *products, ch.series, ch.number);
    }
    if (challan_total != 0 && !header(*m3, branch, "Ad00002", last_day, "Purchase Challan", challan_total, true, problem))
        return problem;

    // The counter series, whole up to the last day.
    struct Counter {
        const char *id, *series, *what;
    };
    // These go with side "S", so at the net rate, where the challans above go with "P" at RATE;
    // their header amount is the sum of the rows' net amounts. No lower date applies here.
    for (const Counter& k : {Counter{"Ad00003", "C", "Counter Sales"}, Counter{"Ad00004", "Q", "Counter Purchase"}}) {
        double total = 0;
        if (std::string p = APPENDDATAFORADJ(k.id, comp, *stock, k.series, "", "", *t1, branch, last_day, total, "S");
            !p.empty())
            return p;
        if (total != 0 && !header(*m3, branch, k.id, last_day, k.what, total, true, problem)) return problem;
    }

    // The batches' adjusted quantities.
    double adjusted = 0;
    // The challan and counter work has moved this cursor by its seeks; from here on the product
    // table leads and the batches follow.
    products->lib_setorder(names::PRODUCT::Tag::PD_CD());
    core::Walk product_walk(*products);
    for (; product_walk.on(); product_walk.next()) {
        show_status("Generating Product " + tables::field_as_text(*products, names::PRODUCT::Fld::PDCODE()));
        const double a1 = num(*products, names::PRODUCT::Fld::ADJQTY1()),
                     a2 = num(*products, names::PRODUCT::Fld::ADJQTY2());
        const double strip = num(*products, names::PRODUCT::Fld::PDLOWUNIT());
        // Added before the test below, and used just to decide on the header, whose amount is 0.
        adjusted += first_unit(a1, a2, strip);
        // Tests the plain counts, not the converted quantity: 1 and -1 cancel out and skip the
        // product's batches, although at 10 to the strip they add 0.9 to `adjusted`.
        if (a1 + a2 == 0) continue;
        // CALCADJBAL: the product's batches that carry an adjustment.
        const std::string code = tables::field_as_text(*products, names::PRODUCT::Fld::PDCODE());
        // The key is the product code without a batch number, so the walk begins at the product's
        // first batch and ends at the first batch of another code.
        batches->seek(Value(code), true);
        core::Walk batch_walk(*batches, false);
        for (; batch_walk.on(); batch_walk.next()) {
            if (tables::field_as_text(*batches, names::BATCH::Fld::BHPDCODE()) != code) break;
            const double b1 = num(*batches, names::BATCH::Fld::ADJQTY1()),
                         b2 = num(*batches, names::BATCH::Fld::ADJQTY2());
            if (b1 + b2 == 0) continue;
            if (!append_row(*t1, "Ad00005", problem)) return problem;
            t1->put(names::T1::Fld::Z(), Value(branch));
            t1->put(names::T1::Fld::C(), Value("Ad00005"));
            t1->put(names::T1::Fld::P(), batches->get(names::BATCH::Fld::BHPDCODE()));
            t1->put(names::T1::Fld::B(), batches->get(names::BATCH::Fld::BHNO()));
            t1->put(names::T1::Fld::M(), batches->get(names::BATCH::Fld::BHMRP()));
            t1->put(names::T1::Fld::X(), batches->get(names::BATCH::Fld::BHEXPIRY()));
            t1->put(names::T1::Fld::E8(), Value(strip));
            // Converted by the product's strip size: 2 and 5 at 10 give 2.5. The quantity goes to
            // Q even when negative, and the row gets no date.
            t1->put(names::T1::Fld::Q(), Value(first_unit(b1, b2, strip)));
            commit_row(*t1);
        }
        if (batch_walk.failed()) return core::unfit_index_text(*batches);
    }
    if (product_walk.failed()) return core::unfit_index_text(*products);
    if (adjusted != 0 && !header(*m3, branch, "Ad00005", last_day, "Adj.Qty", 0, false, problem)) return problem;
    return {};
}

}  // namespace consolidation
