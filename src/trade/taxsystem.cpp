/*
 * Adds the lines of a sale, purchase or purchase return into one item per tax type, then turns the
 * items' sums into value, tax, surcharge and net. INIT builds the items from the tax type table; a
 * line method finds its item by tax code, makes it current and adds to it; a totals method walks
 * the items afterwards. Return lines go into the CD fields, which the sale and purchase totals
 * subtract. The current item and the row positions of the tables passed in are shared state that
 * most of these calls move, so neither survives a call. The methods taking rt::Args hand results
 * back through arguments passed by reference.
 */
#include "trade/taxsystem.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/mrpamounts.h"
#include "trade/names.cls.h"
#include "trade/taxline.h"
#include "trade/taxsysitem.h"
#include "util/context.h"

using rt::Value;
using tables::num;
using trade::round2;
using trade::round_to;

namespace taxsystem_cpp {

// Anything that is not a string, nil included, reads as empty text, so a missing code compares
// equal to an empty one.
std::string code_text(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }

bool empty_value(const Value& v) { return v.is_nil() || v.is_empty(); }

// "R", "W" or "RW": an amount per unit.
bool rate_wise(const Value& type) {
    const std::string t = rt::alltrim(code_text(type));
    // A substring test: "R", "W" and "RW" match, "WR" does not. The check for empty text is needed
    // because find returns 0 for an empty string.
    return !t.empty() && std::string("RW").find(t) != std::string::npos;
}
// "R", "D" or "RD": a basis that turns the entered discount into a net one.
bool converting_basis(const Value& basis) {
    const std::string t = rt::alltrim(code_text(basis));
    // "%" is not among these, so the line methods leave the net discount as given for that basis,
    // although CALCNETDISCRT itself can handle it.
    return !t.empty() && std::string("RD").find(t) != std::string::npos;
}

// A zero divisor gives 0, so a line with no pack factor simply has no loose quantity and a zero
// base has no free share.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// An amount rounded to four decimals, then raised to the next paisa unless
// its last two decimals are nought (towards zero for a negative amount).
double up_to_paisa(double t) {
    // Works in whole ten-thousandths so that the test on the last two digits is exact. 12.3401
    // becomes 123401, whose remainder 1 gives 12.34 + 0.01 = 12.35; 12.34 becomes 123400 and
    // stays. -12.3401 gives -12.33.
    const long long n = std::llround(round_to(t, 4) * 10000);
    if (n % 100 == 0) return static_cast<double>(n) / 10000;
    return static_cast<double>(n / 100) / 100 + 0.01;
}

// Without a table a flag reads as off and, in tnum, a number as 0, so callers need no null check
// of their own.
bool flag(DBFSERVER* t, const rt::Symbol& field) { return t && rt::is_true(t->get(field)); }
double tnum(DBFSERVER* t, const rt::Symbol& field) { return t ? num(t->get(field)) : 0; }

// Moves the caller's table; the flag and tnum calls that follow read whatever row this leaves
// current.
void seek_code(DBFSERVER* taxes, const Value& code) {
    if (taxes) taxes->seek(code, false);
}

// The batch row of product + batch number (the table's empty row when
// there is none).
DBFSERVER* seek_batch(const Value& batches, const Value& product, const Value& batch_no) {
    // The result is the batch table itself, positioned on the row, so it is valid only until the
    // next seek. Null means the value given holds no batch table.
    core::TableOf<BATCH>* b = tables::table_of(batches);
    if (b) b->seek(Value(tables::batch_key(code_text(product), batch_no)), false);
    return b;
}

double mrp_taxable(rt::Args a, double* free_part, bool vat_backout) {
    // Arguments by position: 0 tax types, 1 batches, 2 quantity, 3 free quantity, 4 rate, 5 tax
    // code, 6 product, 7 batch number, 8 MRP, 9 mark, 10 whether to reduce the MRP. The seek must
    // come first, as every flag below is read from that row.
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[0]);
    seek_code(taxes, a[5]);
    const double qty = num(a[2]), free = num(a[3]), rate = num(a[4]);
    // With this flag the free quantity is already inside the returned amount, and free_part only
    // tells how much of it is free goods.
    const double q = flag(taxes, names::TAXTYPE::Fld::TXFQTYFLAG()) ? qty + free : qty;
    double mrp = num(a[8]);
    Value mark = a[9];
    if (q == 0 && rate == 0) {
        mrp = 0;
    } else {
        if (vat_backout) {
            // Here MRP and mark are filled in separately, so an MRP given on the line survives an
            // empty mark. In the other variant below, one missing value replaces both from the
            // batch row.
            if (mrp == 0) {
                core::TableOf<BATCH>* b = seek_batch(a[1], a[6], a[7]);
                mrp = b ? num(b->get(names::BATCH::Fld::BHMRP())) : 0;
            }
            if (empty_value(mark)) {
                core::TableOf<BATCH>* b = seek_batch(a[1], a[6], a[7]);
                mark = b ? b->get(names::BATCH::Fld::LT()) : Value("");
            }
        } else if (mrp == 0 || empty_value(mark)) {
            core::TableOf<BATCH>* b = seek_batch(a[1], a[6], a[7]);
            mrp = b ? num(b->get(names::BATCH::Fld::BHMRP())) : 0;
            mark = b ? b->get(names::BATCH::Fld::LT()) : Value("");
        }
        // An argument left nil counts as yes.
        const bool apply = a[10].is_nil() || rt::is_true(a[10]);
        if (apply && (rt::alltrim(code_text(mark)) == "I" || flag(taxes, names::TAXTYPE::Fld::TXLTEFLAG()))) {
            // Takes the tax out of an inclusive MRP: 105 at 5 percent gives 105 / 105 * 100 = 100.
            // The quantity is multiplied in and divided out again, and quotient turns a zero
            // quantity into an MRP of 0. The other branch deducts TXABATERT percent: 200 less 40
            // percent is 120.
            if (vat_backout && flag(taxes, names::TAXTYPE::Fld::TXVATINCL()))
                mrp = quotient(quotient(mrp * q, 100 + tnum(taxes, names::TAXTYPE::Fld::TXRSTRATE())) * 100, q);
            else
                mrp = mrp - mrp * tnum(taxes, names::TAXTYPE::Fld::TXABATERT()) / 100;
        }
    }
    // The sign comes from the rate, not the quantity; callers that carry a sign of their own
    // multiply it in afterwards.
    const double s = rate < 0 ? -1 : 1;
    if (free_part) *free_part = round2(s * free * mrp);
    return round2(s * q * mrp);
}

}  // namespace taxsystem_cpp

using namespace taxsystem_cpp;

// Used by tax-included sales, purchases and returns; OGETPMRPTAXABLE serves sales with tax on top
// and never takes tax out of the MRP.
double GETPMRPTAXABLE(rt::Args a, double* free_part) { return mrp_taxable(a, free_part, true); }
double OGETPMRPTAXABLE(rt::Args a, double* free_part) { return mrp_taxable(a, free_part, false); }

double CALCNETDISCRT(rt::Args a) {
    // Reduces an entered discount by the share of the rate the basis describes. At rate 100 and
    // discount 10, basis "R" with 20 means 20 percent, and basis "D" with 80 means (100 - 80) /
    // 100, also 20 percent; both give 10 - 2 = 8. A per-unit discount comes back unchanged, an
    // unknown basis gives 0, and a zero rate leaves the discount whole.
    const double rate = std::fabs(num(a[1])), disc = num(a[2]);
    if (rate_wise(a[3])) return disc;
    const std::string basis = rt::alltrim(code_text(a[4]));
    const double value = num(a[5]);
    double p = 0;
    if (basis == "%")
        p = value;
    else if (basis == "R")
        p = rate == 0 ? 0 : value / rate * 100;
    else if (basis == "D")
        p = rate == 0 ? 0 : (rate - value) / rate * 100;
    else
        return 0;
    return disc - disc * p / 100;
}

// ---- Items ---------------------------------------------------------------------------------

Value TAXSYSTEM::INIT(rt::Args a) {
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[0]);
    // A nil kind means sales. The kind selects rows by TXFLAG in the full scan and is passed on to
    // every item.
    const Value kind = a[1].is_nil() ? Value("S") : a[1];
    ATAXTYPE = rt::Array();
    if (taxes) {
        taxes->go_top();
        // A blank code loads every row of the wanted kind. A given code adds one item from the row
        // sought, without comparing its TXFLAG.
        if (rt::alltrim(code_text(a[2])).empty()) {
            for (; !taxes->eof(); taxes->skip(1))
                if (code_text(taxes->get(names::TAXTYPE::Fld::TXFLAG())) == code_text(kind)) ADDTAXTYPE(a[0], kind);
        } else {
            taxes->seek(a[2], false);
            ADDTAXTYPE(a[0], kind);
        }
    }
    // The object is still returned after the message, with no items; line methods then find no
    // code and return 0.
    if (ATAXTYPE.empty())
        core::ui().error_box(GOMAINWINDOW, "No Tax Type Found");
    else
        SET_CURITEM(ATAXTYPE.get(ATAXTYPE.size()));
    INITWITHZERO();
    return Value(this);
}

bool TAXSYSTEM::ADDTAXTYPE(const Value& taxes, const Value& kind) {
    core::TableOf<TAXTYPE>* t = tables::table_of(taxes);
    // Takes the code from the table's current row, so the caller must have positioned the table
    // first. The item gets this object as its owner, which is where it looks up whether rates
    // include tax.
    const Value code = t ? t->get(names::TAXTYPE::Fld::TXSEQNO()) : Value("");
    ATAXTYPE.add(rt::create(names::trade::cls::TAXSYSITEM(), {Value(this), taxes, code, kind}));
    return true;
}

void TAXSYSTEM::release() {
    // Each item was handed this object when it was made, so items and system can refer to each
    // other. Both the array and the current item have to be dropped to let go of the items from
    // this side.
    ATAXTYPE = rt::Array();
    current_ = Value();
    current_no_ = 0;
}

TAXSYSITEM* TAXSYSTEM::item(long n) const {
    // Positions count from 1. Loops over 1 to ITEMCOUNT use the result without a null check, which
    // holds as long as the array contains only TAXSYSITEM objects, as ADDTAXTYPE puts there.
    if (n < 1 || n > ITEMCOUNT()) return nullptr;
    const Value& v = ATAXTYPE.get(static_cast<size_t>(n));
    return v.is_object() ? dynamic_cast<TAXSYSITEM*>(v.object_value()) : nullptr;
}

TAXSYSITEM* TAXSYSTEM::current() const {
    // Null until an item has been selected, and again after release.
    return current_.is_object() ? dynamic_cast<TAXSYSITEM*>(current_.object_value()) : nullptr;
}

Value TAXSYSTEM::CURITEM() const { return current_; }

Value TAXSYSTEM::SET_CURITEM(const Value& given) {
    // The given value becomes current even when it matches no item; the number is then 0. The
    // position is found by tax code, not by identity, so with a duplicated code the first one's
    // number is reported.
    current_ = given;
    current_no_ = 0;
    auto* it = given.is_object() ? dynamic_cast<TAXSYSITEM*>(given.object_value()) : nullptr;
    if (it)
        for (long n = 1; n <= ITEMCOUNT(); ++n)
            if (code_text(item(n)->TXCD) == code_text(it->TXCD)) {
                current_no_ = n;
                break;
            }
    return current_;
}

long TAXSYSTEM::SET_CURITEMNO(const Value& given) {
    const long n = given.is_number() ? static_cast<long>(given.number_value()) : 0;
    // A number out of range, or a value that is no number, leaves the selection as it was and
    // returns the old position. Callers must not take the result as proof that the item they asked
    // for was selected.
    if (n >= 1 && n <= ITEMCOUNT()) {
        current_ = ATAXTYPE.get(static_cast<size_t>(n));
        current_no_ = n;
    }
    return current_no_;
}

long TAXSYSTEM::SCANCURITEM(const Value& code) {
    // Compares without surrounding blanks, as table fields may be padded. When nothing matches,
    // the previous item stays current, so a caller has to test for 0 before it uses current().
    const std::string want = rt::alltrim(code_text(code));
    for (long n = 1; n <= ITEMCOUNT(); ++n)
        if (rt::alltrim(code_text(item(n)->TXCD)) == want) {
            SET_CURITEM(ATAXTYPE.get(static_cast<size_t>(n)));
            return n;
        }
    return 0;
}

long TAXSYSTEM::SCAN(const Value& block) {
    // Stops at the first item for which the block is true and selects it; the block is not run on
    // the items after it.
    for (long n = 1; n <= ITEMCOUNT(); ++n)
        if (rt::is_true(rt::eval(block, {ATAXTYPE.get(static_cast<size_t>(n))}))) {
            SET_CURITEM(ATAXTYPE.get(static_cast<size_t>(n)));
            return n;
        }
    return 0;
}

bool TAXSYSTEM::EVAL(const Value& block) {
    // Runs the block on every item, ignores its results and does not itself change the current
    // item.
    for (long n = 1; n <= ITEMCOUNT(); ++n) rt::eval(block, {ATAXTYPE.get(static_cast<size_t>(n))});
    return true;
}

bool TAXSYSTEM::INITWITHZERO() {
    // Clears the items and then the document counters. The tax codes, rates and flags are not
    // reloaded here, so the same items can serve the next document.
    for (long n = 1; n <= ITEMCOUNT(); ++n) item(n)->INITWITHZERO();
    MTOTITEMS = MTOTQTY1 = MTOTQTY2 = MTOTLQTY = 0;
    MRETTOTITEMS = MRETTOTQTY1 = MRETTOTQTY2 = MRETTOTLQTY = 0;
    return true;
}

bool TAXSYSTEM::INITCDWITHZERO() {
    // Clears the return side alone: the MTOT counters keep their values, unlike in INITWITHZERO.
    for (long n = 1; n <= ITEMCOUNT(); ++n) item(n)->INITCDWITHZERO();
    MRETTOTITEMS = MRETTOTQTY1 = MRETTOTQTY2 = MRETTOTLQTY = 0;
    return true;
}

// ---- Sales side ----------------------------------------------------------------------------

long TAXSYSTEM::sale_line(rt::Args a, bool tax_included, SaleLineValues* out) {
    // Arguments by position: 0 tax types, 1 batches, 2 tax code, 3 sign, 4 quantity, 5 loose
    // quantity, 6 units per pack, 7 rate, 8 product, 9 batch number, 10 MRP, 11 mark, 13 discount
    // percent. The sign lets the same call take a line back out of the totals.
    SaleLineValues v;
    const long n = SCANCURITEM(a[2]);
    // Nothing is added to any item for an unknown code, and the values handed out are zero. A
    // blank code returns 0 without a message.
    if (n == 0) {
        if (!rt::alltrim(code_text(a[2])).empty())
            core::ui().info_box(Value(), "UnDefined",
                                "Sales tax type " + code_text(a[2]) + "Add in Master data or Reload Program.");
        if (out) *out = v;
        return 0;
    }
    TAXSYSITEM& it = *current();
    const double sign = num(a[3]), factor = num(a[6]), rate = num(a[7]), disc_pct = num(a[13]);
    // 2 packs and 5 loose at 10 to a pack make 2.5.
    const double q = num(a[4]) + quotient(num(a[5]), factor);
    double value = round2(q * sign * rate);
    const double discount = round2(value * disc_pct / 100);
    const double tax_rate = it.TAXRT();
    // The quantity goes in unsigned and with free goods 0, so the free quantity flag changes
    // nothing here; the sign is multiplied into the result below.
    const std::vector<Value> mrp_args{a[0], a[1], Value(q), Value(0), Value(rate), a[2],
                                      a[8], a[9], a[10],    a[11],    Value(true)};
    double taxable = 0, tax = 0;
    if (tax_included) {
        if (it.TXMRPFLAG) {
            taxable = sign * GETPMRPTAXABLE(rt::Args(mrp_args));
            it.MRPTAXABLE += taxable;
        } else {
            // The surcharge is charged on the tax, so both are inside the price. At 12 percent tax
            // and 10 percent surcharge the divisor is 113.2, not 122.
            const double r = it.SCRATE > 0 ? tax_rate + tax_rate * it.SCRATE / 100 : tax_rate;
            taxable = (it.TXBEFOREDS ? value : value - discount) / (100 + r) * 100;
        }
        tax = round2(taxable * tax_rate / 100);
    } else if (it.TXMRPFLAG) {
        taxable = sign * OGETPMRPTAXABLE(rt::Args(mrp_args));
        it.MRPTAXABLE += taxable;
        // Tax on an MRP basis is raised to the next paisa here, where the other branches round to
        // the nearest. sale_totals does the same for these items, so the two have to stay in step.
        tax = up_to_paisa(taxable * tax_rate / 100);
    } else {
        taxable = value - discount;
        tax = round2(taxable * tax_rate / 100);
    }
    const double surcharge = round2(tax * it.SCRATE / 100);
    // TOTVAL holds the value before tax in both modes. A line of 105 at 5 percent with no discount
    // or surcharge has taxable 100 and tax 5, and adds 100; without this step sale_totals would
    // count the tax twice in the net.
    if (tax_included) value = round2(value - tax - surcharge);
    it.TOTVAL += value;
    it.DISCVAL += discount;
    it.TAXVAL += tax;
    it.SCVAL += surcharge;
    v.value = value, v.tax = tax, v.taxable = taxable, v.discount = discount;
    if (out) *out = v;
    return n;
}

namespace taxsystem_cpp {

// Amounts handed back through the arguments at the given positions
// (zero-based) that were passed by reference.
void store_amounts(rt::Args a, std::initializer_list<std::pair<size_t, double>> amounts) {
    for (const auto& [at, v] : amounts) rt::store(a, at, Value(v));
}

// A sale line by name: the value, tax, taxable value and discount go to
// arguments 13, 15, 16 and 17 passed by reference (a code without an item
// clears the first three).
Value sale_line_by_name(TAXSYSTEM& s, rt::Args a, bool tax_included) {
    SaleLineValues v;
    const long n = s.sale_line(a, tax_included, &v);
    rt::store(a, 12, Value(v.value));
    rt::store(a, 14, Value(v.tax));
    rt::store(a, 15, Value(v.taxable));
    if (n) rt::store(a, 16, Value(v.discount));
    return Value(n);
}

}  // namespace taxsystem_cpp

Value TAXSYSTEM::SCALCITVALUE(rt::Args a) { return taxsystem_cpp::sale_line_by_name(*this, a, true); }
Value TAXSYSTEM::OSCALCITVALUE(rt::Args a) { return taxsystem_cpp::sale_line_by_name(*this, a, false); }

double TAXSYSTEM::SITXTAXABLE() const {
    // Without a current item the amount is 0.
    const TAXSYSITEM* it = current();
    return it ? it->SITAXABLEAMT() : 0;
}

SaleTotals TAXSYSTEM::sale_totals(const Value& taxes_given) {
    SaleTotals t;
    // Opened here only when the caller gives no tax type table, and closed again below. If it
    // cannot be used, TXVATINCL reads as off and the tax is worked out afresh.
    rt::Ref<DBFSERVER> own;
    core::TableOf<TAXTYPE>* taxes = tables::table_of(taxes_given);
    if (!taxes) {
        own = core::make_table(names::tables_common::cls::TAXTYPE(), {.order = names::TAXTYPE::Tag::TX_NO()});
        taxes = own && own->used() ? own.get() : nullptr;
    }
    for (long n = 1; n <= ITEMCOUNT(); ++n) {
        // Leaves the last item current; SITXTAXABLE below depends on this selection.
        SET_CURITEMNO(Value(n));
        TAXSYSITEM& it = *current();
        t.value += it.TOTVAL;
        t.discount += it.DISCVAL;
        t.credit_notes += it.CDTOTVAL;
        const double taxable = SITXTAXABLE();
        if (it.TXMRPFLAG) t.mrp_taxable += taxable;
        seek_code(taxes, it.TXCD);
        // Tax already inside the price was taken out line by line and is kept as summed. Otherwise
        // it is worked out on the item's total and replaces the sum of the lines: three lines of
        // 3.25 at 5 percent give 3 * 0.16 = 0.48, but 9.75 gives 0.49.
        if (!flag(taxes, names::TAXTYPE::Fld::TXVATINCL())) {
            if (it.TXMRPFLAG) {
                // An MRP item whose lines added up to no tax, or to a negative amount, keeps that
                // figure.
                if (it.TAXVAL > 0) it.TAXVAL = up_to_paisa(taxable * it.TAXRT() / 100);
            } else {
                it.TAXVAL = round2(taxable * it.TAXRT() / 100);
            }
        }
        t.tax += it.TAXVAL;
        // Recomputed even when the tax was kept, so the surcharge always matches the tax it is
        // shown with.
        it.SCVAL = round2(it.TAXVAL * it.SCRATE / 100);
        t.surcharge += it.SCVAL;
        t.abatement += it.ABTVAL;
        // The received side counts by its size, so its sign does not matter.
        t.replacement += it.REPLRTNVAL - std::fabs(it.REPLRCDVAL);
    }
    if (own) own->CLOSE();
    for (double* x : {&t.value, &t.discount, &t.credit_notes, &t.tax, &t.surcharge, &t.abatement, &t.mrp_taxable})
        *x = round2(*x);
    // Built from the rounded parts, so the printed figures add up to it. Abatement and replacement
    // take no part.
    t.net = round2(t.value - t.discount - t.credit_notes + t.tax + t.surcharge);
    return t;
}

Value TAXSYSTEM::SCALCAMT(rt::Args a) {
    // Argument 9 is read as the tax type table; the nine before it only receive results.
    const SaleTotals t = sale_totals(a[9]);
    store_amounts(a, {{0, t.value},
                      {1, t.discount},
                      {2, t.credit_notes},
                      {3, t.tax},
                      {4, t.surcharge},
                      {5, t.net},
                      {6, t.abatement},
                      {7, t.replacement},
                      {8, t.mrp_taxable}});
    return Value(true);
}

// ---- Purchase side -------------------------------------------------------------------------

long TAXSYSTEM::purchase_line(rt::Args a, PurchaseLineValues* out) {
    PurchaseLineValues o;
    // Set first so that the early returns below leave zeros with the caller, not the amounts of an
    // earlier line.
    if (out) *out = o;
    if (!a[3].is_array()) return 0;
    // Elements count from 1: 1 tax code, 2 quantity, 3 free quantity, 4 rate, 6 entered and 7 net
    // discount, 8 discount type, 9 scheme rate, 10 its type, 11 lot discount, 12 product, 13
    // batch, 14 MRP, 15 mark, 16 discount basis, 17 its value.
    rt::Array e = a[3].array_value();
    const double s = num(a[2]);
    // Has to run before net_disc is read from element 7 further down.
    if (converting_basis(e.get(16)))
        e.at(7) = Value(CALCNETDISCRT({e.get(2), e.get(4), e.get(6), e.get(8), e.get(16), e.get(17)}));
    const double lot = s * num(e.get(11));
    const long n = SCANCURITEM(e.get(1));
    if (n == 0) {
        core::ui().info_box(Value(), "UnDefined",
                            "Purchase tax type " + code_text(e.get(1)) + "Add in Master data or Reload Program.");
        return 0;
    }
    TAXSYSITEM& it = *current();
    const double qty = num(e.get(2)), free = num(e.get(3)), rate = num(e.get(4)), net_disc = num(e.get(7)),
                 sch_rate = num(e.get(9));
    const bool disc_rw = rate_wise(e.get(8)), sch_rw = rate_wise(e.get(10));
    // "B" takes the abatement on the value before discounts; anything else takes it on the value
    // after trade and scheme discounts.
    const bool on_gross = rt::alltrim(code_text(it.ABTF)) == "B";
    const double value = round2(qty * s * rate);
    // The scheme discount comes first and the trade discount applies to what is left: on 1000, a
    // scheme of 5 percent is 50 and a discount of 10 percent is 95, not 100.
    const double sch = sch_rw ? s * qty * sch_rate : round2(value * sch_rate / 100);
    const double disc = disc_rw ? s * qty * net_disc : round2((value - sch) * net_disc / 100);
    // The free goods' scheme and trade discounts on their value.
    auto free_discounts = [&](double fv, double& fsch, double& fdisc) {
        fsch = sch_rw ? s * free * sch_rate : round2(fv * sch_rate / 100);
        fdisc = disc_rw ? s * free * net_disc : round2((fv - fsch) * net_disc / 100);
    };
    double abatement = 0, fsch = 0, fdisc = 0, fabt = 0;
    // The abatement here covers charged and free goods together, and fabt is the free goods' part
    // of it. With value 1000, free goods worth 100 and 1 percent on "B", the abatement is 11 and
    // fabt is 1.
    if (it.TXICFQFLAG && free != 0) {
        const double fv = round2(free * s * rate);
        if (on_gross) {
            abatement = round2((value + fv) * it.ABTRT / 100);
        } else {
            free_discounts(fv, fsch, fdisc);
            abatement = round2((value + fv - disc - fdisc - sch - fsch) * it.ABTRT / 100);
        }
        fabt = on_gross ? round2(fv * it.ABTRT / 100) : round2((fv - fdisc - fsch) * it.ABTRT / 100);
    } else {
        abatement = on_gross ? round2(value * it.ABTRT / 100) : round2((value - disc - sch) * it.ABTRT / 100);
    }
    const double promotion = s * trade::GETPROMOAMT({a[0], a[1], e.get(2), e.get(3), e.get(4), e.get(1), e.get(12),
                                                     e.get(13), Value(), e.get(14), e.get(15)});
    o.discount = disc + sch + lot;
    o.abatement = abatement;
    o.promotion = promotion;
    // Abatement and promotion are part of the value from here on. ABTVAL and PROMOAMT only keep
    // the breakdown; adding them to a net again would count them twice.
    o.value = value + abatement + promotion;
    it.TOTVAL += o.value;
    it.DISCVAL += o.discount;
    it.ABTVAL += abatement;
    it.PROMOAMT += promotion;
    it.LOTDISCVAL += lot;
    it.SCHDISCVAL += sch;
    // MRP items are left out because their free goods are tracked through FMRPTAXABLE below.
    if (free != 0 && it.TXFQTYFLAG && !it.TXMRPFLAG) {
        const double fv = round2(free * s * rate);
        // With TXFQGVFLAG on, the free discounts and abatement stay as the TXICFQFLAG branch above
        // left them, or zero if it did not run.
        if (!it.TXFQGVFLAG) {
            free_discounts(fv, fsch, fdisc);
            fabt = on_gross ? round2(fv * it.ABTRT / 100) : round2((fv - fdisc - fsch) * it.ABTRT / 100);
        }
        it.FTOTVAL += fv + fabt;
        it.FDISCVAL += fdisc + fsch;
        it.FABTVAL += fabt;
        it.FSCHDISCVAL += fsch;
    }
    if (it.TXMRPFLAG) {
        double free_part = 0;
        // free_part is filled by the same call, so it must be read only after it. Both results
        // take the line's sign separately.
        o.mrp_taxable = s * GETPMRPTAXABLE({a[0], a[1], e.get(2), e.get(3), e.get(4), e.get(1), e.get(12), e.get(13),
                                            e.get(14), e.get(15), Value(true)},
                                           &free_part);
        it.MRPTAXABLE += o.mrp_taxable;
        it.FMRPTAXABLE += s * free_part;
    }
    if (out) *out = o;
    return n;
}

Value TAXSYSTEM::PCALCITVALUE(rt::Args a) {
    PurchaseLineValues v;
    const long n = purchase_line(a, &v);
    // Stored even when the line was refused, so the caller's amounts are then cleared to 0.
    store_amounts(a, {{4, v.value}, {5, v.discount}, {6, v.abatement}, {7, v.mrp_taxable}, {8, v.promotion}});
    return Value(n);
}

double TAXSYSTEM::PICDTAXABLEAMT(double* free_part, bool with_cd) const {
    if (free_part) *free_part = 0;
    const TAXSYSITEM* p = current();
    if (!p) return 0;
    const TAXSYSITEM& it = *p;
    // Acts as a switch: with 0 every CD amount drops out and the result is the taxable amount
    // before returns.
    const double c = with_cd ? 1 : 0;
    const bool taxed = it.TAXRT() > 0;
    if (taxed && it.TXMRPFLAG) {
        // For MRP items the free part is only reported, not added to the result.
        if (free_part) *free_part = it.FMRPTAXABLE - c * it.CDFMRPTAXABLE;
        return round2(it.MRPTAXABLE - c * it.CDMRPTAXABLE);
    }
    // With 1000, discount 50, returns 100 and their discount 5, this gives 900 when tax comes
    // before discount and 855 otherwise. An untaxed item always takes the discounted form.
    double b = taxed && it.TXBEFOREDS ? it.TOTVAL - c * it.CDTOTVAL
                                      : (it.TOTVAL - it.DISCVAL) - c * (it.CDTOTVAL - it.CDDISCVAL);
    if (taxed && it.TXFQTYFLAG) {
        double f = it.TXBEFOREDS ? it.FTOTVAL - c * it.CDFTOTVAL
                                 : (it.FTOTVAL - it.FDISCVAL) - c * (it.CDFTOTVAL - it.CDFDISCVAL);
        // With TXICFQFLAG the abatement on free goods is already in TOTVAL, and FTOTVAL holds it
        // too; without this step it would be taxed twice.
        if (it.TXICFQFLAG) f -= it.FABTVAL - c * it.CDFABTVAL;
        if (free_part) *free_part = f;
        b += f;
    }
    return round2(b);
}

PurchaseTotals TAXSYSTEM::purchase_totals(const Value& item_no, bool taxed_only) {
    PurchaseTotals t;
    long first = 1, last = ITEMCOUNT();
    // A nil number means all items, anything else a single one. A number out of range falls back
    // to the item already current, and n >= 1 below skips the loop when there is none.
    if (!item_no.is_nil()) {
        SET_CURITEMNO(item_no);
        first = last = CURITEMNO();
    }
    const double eps = util::epsilon();
    for (long n = first; n <= last && n >= 1; ++n) {
        SET_CURITEMNO(Value(n));
        TAXSYSITEM& it = *current();
        // An item is skipped when its purchase and tax accounts are the same or its rate is
        // practically zero. It then adds nothing to the totals and its TAXVAL and SCVAL are not
        // refreshed.
        if (taxed_only && !(code_text(it.PURCHAC) != code_text(it.TAXAC) && it.TAXRT() >= eps)) continue;
        t.value += it.TOTVAL;
        t.discount += it.DISCVAL;
        // Returns enter net of their discount, whereas sale_totals takes CDTOTVAL whole.
        t.credit_notes += it.CDTOTVAL - it.CDDISCVAL;
        // Replaces any earlier tax on the item, so repeated calls do not add up. It is taxed after
        // returns, and PICDTAXABLEAMT works on the item selected above.
        it.TAXVAL = round2(PICDTAXABLEAMT() * it.TAXRT() / 100);
        t.tax_again += it.TAXVAL;
        t.tax += it.TAXVAL;
        it.SCVAL = round2(it.TAXVAL * it.SCRATE / 100);
        t.surcharge += it.SCVAL;
        t.replacement += it.REPLRTNVAL - std::fabs(it.REPLRCDVAL);
        t.promotion += it.PROMOAMT;
        t.abatement += it.ABTVAL;
        t.lot += it.LOTDISCVAL;
        t.scheme += it.SCHDISCVAL;
    }
    for (double* x : {&t.tax_again, &t.value, &t.discount, &t.credit_notes, &t.tax, &t.surcharge, &t.abatement,
                      &t.promotion, &t.lot, &t.scheme})
        *x = round2(*x);
    // Abatement and promotion are left out because value already contains them.
    t.net = round2(t.value - t.discount - t.credit_notes + t.tax + t.surcharge);
    return t;
}

Value TAXSYSTEM::PCALCAMT(rt::Args a) {
    // Arguments 11 and 12 are inputs, the item number and the taxed-only flag; that is why the
    // last result goes to 13.
    const PurchaseTotals t = purchase_totals(a[11], rt::is_true(a[12]));
    store_amounts(a, {{0, t.value},
                      {1, t.discount},
                      {2, t.credit_notes},
                      {3, t.tax},
                      {4, t.surcharge},
                      {5, t.net},
                      {6, t.promotion},
                      {7, t.abatement},
                      {8, t.replacement},
                      {9, t.scheme},
                      {10, t.lot},
                      {13, t.tax_again}});
    return Value(true);
}

// ---- Purchase returns ----------------------------------------------------------------------

ReturnLineValues CALCCDAMTQX(rt::Args a) {
    ReturnLineValues o;
    if (!a[3].is_array()) return o;
    // Elements from 1: 1 series, 2 quantity, 3 loose, 4 units per pack, 5 and 6 base and free of
    // the offer, 7 rate, 8 discount, 9 its type, 10 scheme, 11 its type, 12 lot, 13 reduction, 14
    // tax code, 15 product, 16 batch, 17 MRP, 18 mark, 19 basis, 20 its value, 21 net discount, 22
    // replacement mark.
    rt::Array e = a[3].array_value();
    double s = num(a[2]);
    const std::string series = rt::alltrim(code_text(e.get(1)));
    // Turns every amount below around, the lot discount included, so this has to precede the first
    // use of s. For replacements the value is turned back at the end.
    if (series == "M") s = -s;
    double lot = s * num(e.get(12));
    o.replacement = rt::alltrim(code_text(e.get(22))) == "M";
    core::TableOf<TAXTYPE>* taxes = tables::table_of(a[0]);
    seek_code(taxes, e.get(14));
    const double base = num(e.get(5)), free_per = num(e.get(6)), rate_in = num(e.get(7)), less_by = num(e.get(13));
    const double q = num(e.get(2)) + quotient(num(e.get(3)), num(e.get(4)));
    // Splits the returned quantity by the offer: 11 units on 10 plus 1 are 10 charged and 1 free.
    // Without an offer all of it is charged.
    const double charged = base + free_per > 0 ? q * base / (base + free_per) : q;
    const double free = q - charged;
    double r = rate_in, v = 0;
    if (series == "P") {
        // For this series the reduction is an amount off the rate and the whole quantity is
        // valued; for the others it is a percentage.
        r = rate_in - less_by;
        v = round2(q * s * r);
    } else {
        const double less = q * s * r * less_by / 100;
        const double net_rate = r - r * less_by / 100;
        // Takes the free goods' value out again: 11 units at 10 on 10 plus 1 make 110, less 1/11
        // of that, which leaves 100.
        const double free_share = quotient(free_per, base + free_per) * q * s * net_rate;
        v = round2(q * s * r - less - free_share);
    }
    if (converting_basis(e.get(19)))
        e.at(21) = Value(CALCNETDISCRT({Value(charged), e.get(7), e.get(8), e.get(9), e.get(19), e.get(20)}));
    double sch = rate_wise(e.get(11)) ? s * charged * num(e.get(10)) : v * num(e.get(10)) / 100;
    double disc = rate_wise(e.get(9)) ? s * charged * num(e.get(21)) : (v - sch) * num(e.get(21)) / 100;
    double fdisc = 0, fsch = 0;
    if (!o.replacement) {
        const double abt_rate = tnum(taxes, names::TAXTYPE::Fld::TXABTRATE());
        double abt = rt::alltrim(code_text(taxes ? taxes->get(names::TAXTYPE::Fld::TXABTFLAG()) : Value())) == "B"
                         ? round2(v * abt_rate / 100)
                         : round2((v - disc - sch) * abt_rate / 100);
        // Nil becomes 0 and blank, which makes GETPMRPTAXABLE look both up in the batch row.
        const bool has_mrp = !e.get(17).is_nil();
        const Value mrp = has_mrp ? e.get(17) : Value(0);
        const Value mark = has_mrp ? e.get(18) : Value("");
        // A line that carries no MRP has no promotion value.
        const double promo = has_mrp ? s * trade::GETPROMOAMT({a[0], a[1], Value(charged), Value(free), Value(r),
                                                               e.get(14), e.get(15), e.get(16), Value(), mrp, mark})
                                     : 0;
        double fabt = 0;
        const bool ic_free = flag(taxes, names::TAXTYPE::Fld::TXICFQFLAG()),
                   taxed_free = flag(taxes, names::TAXTYPE::Fld::TXFQTYFLAG()),
                   given_free = flag(taxes, names::TAXTYPE::Fld::TXFQGVFLAG());
        if (free_per > 0) {
            // Scales the charged goods' abatement by the offer: 10 on 10 plus 1 gives 1 for the
            // free goods.
            fabt = quotient(abt * free_per, base);
            if (ic_free) {
                abt += fabt;
                // The share stays in the total abatement but is no longer shown separately,
                // because no free value will be taxed.
                if (!taxed_free) fabt = 0;
            }
            if (taxed_free && given_free) fabt = 0;
        }
        if (flag(taxes, names::TAXTYPE::Fld::TXMRPFLAG())) {
            v = round2(v + abt + promo - disc - sch - lot);
            // The discounts are now inside v. They are zeroed because the caller subtracts
            // o.discount from o.value and would otherwise deduct them twice.
            disc = sch = lot = 0;
            if (series != "P") {
                double free_part = 0;
                o.mrp_taxable = s * GETPMRPTAXABLE({a[0], a[1], Value(charged), Value(free), Value(r), e.get(14),
                                                    e.get(15), e.get(16), mrp, mark, Value(true)},
                                                   &free_part);
                o.free_mrp_taxable = s * free_part;
            }
        } else {
            // Tax on the value before discount needs the discounts kept apart, so here they stay
            // in their own fields.
            if (flag(taxes, names::TAXTYPE::Fld::TXBEFOREDS())) {
                v = round2(v + abt + promo);
            } else {
                v = round2(v + abt + promo - disc - sch - lot);
                disc = sch = lot = 0;
            }
            if (taxed_free && free_per > 0) {
                const double ratio = quotient(free_per, base);
                // The charged goods' value is what gets scaled, so the free goods' abatement comes
                // off first. With 100 plus abatement 11, of which 1 is for free goods, (111 - 1) *
                // 0.1 = 11.
                o.free_value = ic_free ? round2((v - fabt) * ratio) : round2(v * ratio);
                if (!given_free) {
                    fdisc = round2(disc * ratio);
                    fsch = round2(sch * ratio);
                }
            }
        }
        o.abatement = abt;
        o.promotion = promo;
        o.free_abatement = fabt;
    } else {
        // A replacement carries only a net value; its abatement, promotion, free and MRP amounts
        // stay 0.
        v = round2(v - disc - sch - lot);
        disc = sch = lot = 0;
        if (series == "M") v = -v;
    }
    o.scheme = sch;
    o.lot = lot;
    o.discount = disc + sch + lot;
    o.free_scheme = fsch;
    o.free_discount = fdisc + fsch;
    o.value = v;
    return o;
}

double TAXSYSTEM::CDTAXABLEAMT() const {
    const TAXSYSITEM* p = current();
    // No item, or one with no rate applied, has nothing taxable on the return side.
    if (!p || !(p->TAXRT() > 0)) return 0;
    const TAXSYSITEM& it = *p;
    if (it.TXMRPFLAG) return round2(it.CDMRPTAXABLE);
    double b = it.TXBEFOREDS ? it.CDTOTVAL : it.CDTOTVAL - it.CDDISCVAL;
    if (it.TXFQTYFLAG) {
        b += it.TXBEFOREDS ? it.CDFTOTVAL : it.CDFTOTVAL - it.CDFDISCVAL;
        // The free goods' abatement is in both CDTOTVAL and CDFTOTVAL, so one of the two comes
        // off.
        if (it.TXICFQFLAG) b -= it.CDFABTVAL;
    }
    return round2(b);
}

long TAXSYSTEM::return_line(rt::Args a, ReturnRunning& running) {
    // Cleared first, so a replacement or an unknown code reports no taxable value.
    running.taxable = 0;
    const ReturnLineValues o = CALCCDAMTQX({a[0], a[1], a[3], a[4]});
    const Value code = a[4].is_array() ? a[4].array_value().get(14) : Value();
    const long n = SCANCURITEM(code);
    if (n == 0) {
        core::ui().error_box(GOMAINWINDOW,
                             "Undefined Tax type " + code_text(code) + " Add in Master data and Reload Program");
        return 0;
    }
    TAXSYSITEM& it = *current();
    // Replacements are kept out of the CD totals, so they change neither the returns' value nor
    // the taxable amount, only the item's two replacement sums.
    if (o.replacement) {
        const bool received = rt::alltrim(code_text(a[4].array_value().get(1))) == "M";
        (received ? it.REPLRCDVAL : it.REPLRTNVAL) += o.value;
        (received ? running.received : running.sent_back) += o.value;
        return n;
    }
    // The line's taxable value is the growth of the item's rounded total. It must be read before
    // the first addition, and every CD field CDTAXABLEAMT uses must be updated before it is read
    // again; this way the lines add up to the item's total.
    const double before = CDTAXABLEAMT();
    it.CDTOTVAL += o.value;
    it.CDDISCVAL += o.discount;
    it.CDSCHDISCVAL += o.scheme;
    it.CDABTVAL += o.abatement;
    it.CDPROMOAMT += o.promotion;
    it.CDFTOTVAL += o.free_value;
    it.CDFDISCVAL += o.free_discount;
    it.CDFSCHDISCVAL += o.free_scheme;
    it.CDFABTVAL += o.free_abatement;
    it.CDMRPTAXABLE += o.mrp_taxable;
    it.CDFMRPTAXABLE += o.free_mrp_taxable;
    it.CDLOTDISCVAL += o.lot;
    running.taxable = round2(CDTAXABLEAMT() - before);
    running.value += round2(o.value - o.discount);
    const double tax = round2(running.taxable * it.TAXRT() / 100);
    const double surcharge = round2(tax * it.SCRATE / 100);
    it.CDTAXVAL += tax;
    it.CDSCVAL += surcharge;
    running.tax = round2(running.tax + tax);
    running.surcharge = round2(running.surcharge + surcharge);
    running.total = round2(running.value + running.tax + running.surcharge);
    return n;
}

// The running amounts (arguments 6 to 11) go in and come back through the
// arguments passed by reference, with the line's taxable value (13).
Value TAXSYSTEM::PRCALCITVALUE(rt::Args a) {
    ReturnRunning r;
    r.value = num(a[5]), r.tax = num(a[6]), r.surcharge = num(a[7]), r.total = num(a[8]);
    r.received = num(a[9]), r.sent_back = num(a[10]);
    const long n = return_line(a, r);
    // With an unknown code the caller's running amounts stay untouched, while the line's taxable
    // value is still stored, as 0.
    if (n)
        store_amounts(a,
                      {{5, r.value}, {6, r.tax}, {7, r.surcharge}, {8, r.total}, {9, r.received}, {10, r.sent_back}});
    store_amounts(a, {{12, r.taxable}});
    return Value(n);
}

ReturnTotals TAXSYSTEM::return_totals() {
    ReturnTotals t;
    for (long n = 1; n <= ITEMCOUNT(); ++n) {
        SET_CURITEMNO(Value(n));
        const TAXSYSITEM& it = *current();
        t.value += it.CDTOTVAL;
        t.discount += it.CDDISCVAL;
        // Sums the tax the lines already worked out; unlike the sale and purchase totals it
        // computes none afresh and changes no item's amounts.
        t.tax = round2(t.tax + it.CDTAXVAL);
        t.surcharge = round2(t.surcharge + it.CDSCVAL);
        t.sent_back += it.REPLRTNVAL;
        t.received += it.REPLRCDVAL;
        t.promotion += it.CDPROMOAMT;
        t.abatement += it.CDABTVAL;
        t.scheme += it.CDSCHDISCVAL;
        t.lot += it.CDLOTDISCVAL;
    }
    // Has to follow the loop, when the discount is complete: 100 with discount 5 becomes 95. The
    // discount is still reported on its own.
    t.value -= t.discount;
    for (double* x : {&t.value, &t.scheme, &t.lot, &t.tax, &t.surcharge, &t.sent_back, &t.received}) *x = round2(*x);
    t.total = round2(t.value + t.tax + t.surcharge);
    return t;
}

Value TAXSYSTEM::PRCALCAMT(rt::Args a) {
    const ReturnTotals t = return_totals();
    // Results start at argument 1; argument 0 is not written.
    store_amounts(a, {{1, t.value},
                      {2, t.discount},
                      {3, t.tax},
                      {4, t.surcharge},
                      {5, t.total},
                      {6, t.sent_back},
                      {7, t.received},
                      {8, t.promotion},
                      {9, t.abatement},
                      {10, t.scheme},
                      {11, t.lot}});
    return Value(true);
}

const rt::Class& TAXSYSTEM::static_class() {
    using T = TAXSYSTEM;
    // Built once, on the first call. Assigning CURITEM or CURITEMNO by name runs the setters,
    // which keep the current item and its number together. PICDTAXABLEAMT is registered through
    // picd_by_name, as the method itself takes a plain double pointer.
    static const rt::Class& c = rt::ClassDef<T>("TAXSYSTEM")
                                    .creatable()
                                    .declared()
                                    .assign("CURITEM", &T::SET_CURITEM)
                                    .assign("CURITEMNO", &T::SET_CURITEMNO)
                                    .method("PICDTAXABLEAMT", &T::picd_by_name)
                                    .build();
    return c;
}
