/*
 * Computes the tax on a document's lines and gathers its credit and debit notes per tax type. An
 * item takes its rates, accounts and surcharge bases from a TAXTYPE row through load(), and its
 * formulas then work from those fields alone. The system object finds the item for a code, makes
 * it current and lets CCALCITVALUE add the note to that item or to the system's own MRP totals.
 * Those totals only accumulate, so INITWITHZEROCD has to run before the same notes are counted
 * again. Rounding goes through round_to and round2, half away from zero.
 */
#include "trade/taxline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/values.h"
#include "trade/taxline.names.h"
#include "util/context.h"

using rt::Value;

namespace trade {

namespace {

// Powers of ten a double holds exactly, for the short road below.
constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// x rounded to `decimals` (0 to 9) half away from zero. Most amounts come as
// sums of amounts already rounded, or as such an amount times a rate of a
// few decimals: scaled, they lie within a quarter of a whole number, far
// from any half, where the exact rounding takes that same whole number and
// divides it by the same power of ten; the rest is rounded exactly. Below
// 2^40 units the product and the added half are exact to far better than
// that quarter.
double round_short(double x, int decimals) {
    // Returning x itself keeps the sign of a negative zero. A nonzero x that rounds to nothing
    // gives plain 0.0 further down, so -0.001 to two places is 0.0, not -0.0.
    if (x == 0) return x;
    const double scale = kScale[decimals];
    const double y = x * scale;
    // The bound also keeps the cast to int64_t in range. Infinities and NaN fail the comparison
    // and go to the exact rounding.
    if (std::fabs(y) < 0x1p40) {
        // The cast cuts toward zero, so the half is added on the side of y's own sign: -2.7
        // becomes -3.2 and then -3.
        const double r = static_cast<double>(static_cast<int64_t>(y < 0 ? y - 0.5 : y + 0.5));
        // For 12.34 to two places y is about 1234 and r is 1234, so the short road answers. For
        // 2.345 y is about 234.5, roughly 0.5 from either neighbour, and the exact rounding must
        // decide.
        if (std::fabs(y - r) <= 0.25) return r == 0 ? 0.0 : std::copysign(std::fabs(r) / scale, x);
    }
    return rt::round_half_away(x, decimals);
}

}  // namespace

// The range check guards the index into kScale, which covers 0 to 9 decimals; other values,
// negative ones included, go straight to the runtime's rounding.
double round_to(double x, int decimals) {
    if (decimals >= 0 && decimals < static_cast<int>(std::size(kScale))) return round_short(x, decimals);
    return rt::round_half_away(x, decimals);
}

}  // namespace trade

namespace taxline_cpp {

// A surcharge base letter as the items keep it: "T", "S" or "N".
Value base_letter(const Value& v) {
    // The search respects case, so an empty value or a lower-case "s" becomes "T", the surcharge
    // on the tax itself.
    const std::string s = rt::string_or_empty(v);
    return s.empty() || std::string("TSN").find(s) == std::string::npos ? Value("T") : v;
}

// With a taxable value of 1000 and a tax of 40, "S" gives 1000, "N" gives 1040 and anything else,
// an empty letter included, gives 40. Callers can therefore pass a letter that has not been
// through base_letter.
double surcharge_base(std::string_view on, double tax, double taxable) {
    if (on == "S") return taxable;
    if (on == "N") return taxable + tax;
    return tax;
}

}  // namespace taxline_cpp

// ---- CDAMTINFO

Value CDAMTINFO::REINIT() {
    // After this the line is of method "N" and type "B", which CCALCITVALUE adds to CDBAMT. A
    // newly built object has both strings empty and would land in CDRAMT instead, so the two
    // states are not interchangeable. A new amount field belongs in this list and in the one in
    // NAGATIVE.
    for (double* m : {&MAMT, &MFAMT, &MDISC, &MFDISC, &MSDISC, &MFSDISC, &MLOTDISC, &MABTAMT, &FABTAMT, &MTAXAMT,
                      &MSCAMT, &MADSCAMT, &MMRPTAXABLE, &MFMRPTAXABLE, &MPROMOAMT, &MTAXABLEAMT, &MFTAXABLEAMT})
        *m = 0;
    MRPTOMRPFLAG = REPLFLAG = false;
    CDTXMETHOD = "N";
    CDTYPE = "B";
    return Value(true);
}

// Flips every amount but leaves the flags, method and type alone, so the negated line goes to the
// same totals as the original and cancels it there. A second call restores the signs.
Value CDAMTINFO::NAGATIVE() {
    for (double* m : {&MAMT, &MFAMT, &MDISC, &MFDISC, &MSDISC, &MFSDISC, &MLOTDISC, &MABTAMT, &FABTAMT, &MTAXAMT,
                      &MSCAMT, &MADSCAMT, &MMRPTAXABLE, &MFMRPTAXABLE, &MPROMOAMT, &MTAXABLEAMT, &MFTAXABLEAMT})
        *m = -*m;
    return Value(true);
}

const rt::Class& CDAMTINFO::static_class() {
    using T = CDAMTINFO;
    static const rt::Class& c = rt::ClassDef<T>("CDAMTINFO")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- KNTAXSYSITEM

void KNTAXSYSITEM::load(core::TableOf<TAXTYPE>& t) {
    // Reads whatever row the table stands on; the caller has to position it first.
    auto num = [&](const rt::Symbol& f) { return tables::num(t.get(f)); };
    auto flag = [&](const rt::Symbol& f) { return rt::is_true(t.get(f)); };
    TAXCD = t.get(names::TAXTYPE::Fld::TXSEQNO());
    TAXDESC = t.get(names::TAXTYPE::Fld::TXDESC());
    SALEAC = POSTAC = t.get(names::TAXTYPE::Fld::TXPOSTAC());
    TAXAC = t.get(names::TAXTYPE::Fld::TXTAXAC());
    const double rate = num(names::TAXTYPE::Fld::TXRSTRATE());
    const bool cst = flag(names::TAXTYPE::Fld::TXCSTFLAG());
    // TAXRT holds the rate to five decimals for the tax formula, while the unrounded rate goes to
    // just one of CSTRT and RSTRT. With a rate of 4 and the flag set, CSTRT is 4, RSTRT is 0 and
    // CSTFLAG() answers true.
    TAXRT = trade::round_to(100 * rate / 100, 5);
    CSTRT = cst ? rate : 0;
    RSTRT = cst ? 0 : rate;
    ABTFLAG = t.get(names::TAXTYPE::Fld::TXABTFLAG());
    ABTAC = t.get(names::TAXTYPE::Fld::TXABTAC());
    ABTRT = num(names::TAXTYPE::Fld::TXABTRATE());
    SCRT = num(names::TAXTYPE::Fld::TXSCHRG());
    SCON = taxline_cpp::base_letter(t.get(names::TAXTYPE::Fld::TXSCON()));
    SCAC = t.get(names::TAXTYPE::Fld::TXSCHAC());
    ADSCRT = num(names::TAXTYPE::Fld::TXADSCHRG());
    ADSCON = taxline_cpp::base_letter(t.get(names::TAXTYPE::Fld::TXADSCON()));
    ADSCAC = t.get(names::TAXTYPE::Fld::TXADSCHAC());
    TXBEFOREDS = flag(names::TAXTYPE::Fld::TXBEFOREDS());
    TXMRPFLAG = flag(names::TAXTYPE::Fld::TXMRPFLAG());
    TXABATERT = num(names::TAXTYPE::Fld::TXABATERT());
    TXLTEFLAG = flag(names::TAXTYPE::Fld::TXLTEFLAG());
    TXFQTYFLAG = flag(names::TAXTYPE::Fld::TXFQTYFLAG());
    TXICFQFLAG = flag(names::TAXTYPE::Fld::TXICFQFLAG());
    TXABTONMRP = flag(names::TAXTYPE::Fld::TXABTONMRP());
    TXFQGVFLAG = flag(names::TAXTYPE::Fld::TXFQGVFLAG());
    TXPROMORT = num(names::TAXTYPE::Fld::TXPROMORT());
    TXVATFLAG = flag(names::TAXTYPE::Fld::TXVATFLAG());
    // This is a virtual call, so a derived class can clear its own figures here. The base version
    // changes nothing, and the note values keep what they held until INITWITHZEROCD.
    INITWITHZERO();
}

Value KNTAXSYSITEM::INIT(rt::Args a) {
    // Without a table in the first argument the item keeps the settings it had, and the call still
    // returns the item.
    if (DBFSERVER* t = tables::table_of(a[0])) load(*t);
    return Value(this);
}

Value KNTAXSYSITEM::INITWITHZERO() { return Value(true); }

Value KNTAXSYSITEM::INITWITHZEROCD() {
    for (double* m :
         {&CDVAL, &CDDISC, &CDMRPTAXABLE, &CDFMRPTAXABLE, &CDABTAMT, &FCDABTAMT, &FCDABTTXABLE, &CDPROMOAMT, &FCDVAL,
          &FCDDISC, &CDLOTDISC, &CDRAMT, &CDBAMT, &CDEAMT, &CDACAMT, &CDRVAL, &CDBVAL, &CDEVAL, &CDACVAL})
        *m = 0;
    return Value(true);
}

double KNTAXSYSITEM::GETSCAMT(double tax, double taxable) const {
    return taxline_cpp::surcharge_base(rt::string_or_empty(SCON), tax, taxable) * SCRT / 100;
}

double KNTAXSYSITEM::GETADSCAMT(double tax, double taxable) const {
    return taxline_cpp::surcharge_base(rt::string_or_empty(ADSCON), tax, taxable) * ADSCRT / 100;
}

double KNTAXSYSITEM::GETTAXSCAMOUNT(double taxable) const {
    const double t = GETTAXAMT(taxable);
    return trade::round2((t + GETSCAMT(t, taxable)) + GETADSCAMT(t, taxable));
}

// Works from its arguments alone, not from an item's settings. Unlike GETTAXSCAMOUNT it rounds
// each part, and the surcharges build on the rounded tax: 99.99 at 12.5 with two decimals gives
// 12.50, and 10 percent of that on "T" is 1.25. The additional surcharge does not include the
// first one in its base.
double KNTAXSYSITEM::GETTAXSCAMOUNTNEW(double taxable, TaxAmounts& out, double tax_rate, double sc_rate,
                                       double adsc_rate, std::string_view sc_on, std::string_view adsc_on,
                                       int tax_decimals, int sc_decimals) {
    // Because 0 stands for the default of five, rounding to whole units cannot be asked for here.
    if (tax_decimals == 0) tax_decimals = 5;
    if (sc_decimals == 0) sc_decimals = 5;
    out.tax = trade::round_to(taxable * tax_rate / 100, tax_decimals);
    out.surcharge = trade::round_to(taxline_cpp::surcharge_base(sc_on, out.tax, taxable) * sc_rate / 100, sc_decimals);
    out.additional =
        trade::round_to(taxline_cpp::surcharge_base(adsc_on, out.tax, taxable) * adsc_rate / 100, sc_decimals);
    return trade::round2((out.tax + out.surcharge) + out.additional);
}

const rt::Class& KNTAXSYSITEM::static_class() {
    using T = KNTAXSYSITEM;
    static const rt::Class& c =
        rt::ClassDef<T>("KNTAXSYSITEM")
            .creatable()
            .declared()
            .method("GETTAXAMT", std::function<Value(T&, rt::Args)>(
                                     [](T& i, rt::Args a) { return Value(i.GETTAXAMT(tables::num(a[0]))); }))
            .method("GETSCAMT", std::function<Value(T&, rt::Args)>([](T& i, rt::Args a) {
                        return Value(i.GETSCAMT(tables::num(a[0]), tables::num(a[1])));
                    }))
            .method("GETADSCAMT", std::function<Value(T&, rt::Args)>([](T& i, rt::Args a) {
                        return Value(i.GETADSCAMT(tables::num(a[0]), tables::num(a[1])));
                    }))
            .method("GETTAXSCAMOUNT", std::function<Value(T&, rt::Args)>(
                                          [](T& i, rt::Args a) { return Value(i.GETTAXSCAMOUNT(tables::num(a[0]))); }))
            // The three amounts go to the arguments passed by reference.
            .method("GETTAXSCAMOUNTNEW", std::function<Value(T&, rt::Args)>([](T&, rt::Args a) {
                        // Counting from 0, argument 0 is the taxable value, 1 to 3 receive the
                        // amounts, 4 to 6 are the rates, 7 and 8 the base letters, and 9 and 10
                        // the decimals.
                        TaxAmounts out;
                        const Value total(GETTAXSCAMOUNTNEW(
                            tables::num(a[0]), out, tables::num(a[4]), tables::num(a[5]), tables::num(a[6]),
                            rt::string_or_empty(a[7]), rt::string_or_empty(a[8]), static_cast<int>(tables::num(a[9])),
                            static_cast<int>(tables::num(a[10]))));
                        rt::store(a, 1, Value(out.tax));
                        rt::store(a, 2, Value(out.surcharge));
                        rt::store(a, 3, Value(out.additional));
                        return total;
                    }))
            .build();
    return c;
}

// ---- KNTAXSYSTEM

Value KNTAXSYSTEM::INIT(rt::Args) {
    // Replaces the list only. Whatever number current_ holds, current() answers null while the
    // list is empty, because item() checks the range.
    ATAXTYPE = rt::Array();
    return Value(this);
}

// Numbers run from 1. A number outside the list, or an element that is no tax item, gives null, so
// callers have to test the result.
KNTAXSYSITEM* KNTAXSYSTEM::item(size_t n) const {
    if (n < 1 || n > ATAXTYPE.size()) return nullptr;
    const Value& v = const_cast<rt::Array&>(ATAXTYPE).at(n);
    if (!v.is_object()) return nullptr;
    if (known_.size() < ATAXTYPE.size()) known_.resize(ATAXTYPE.size());
    KnownItem& k = known_[n - 1];
    // The cast is repeated only when the place holds a different object than last time, as it can
    // after SORT; otherwise the remembered item is returned.
    if (!k.held.is_object() || k.held.object_value() != v.object_value()) {
        k.held = v;
        k.item = dynamic_cast<KNTAXSYSITEM*>(v.object_value());
    }
    return k.item;
}

KNTAXSYSITEM* KNTAXSYSTEM::current() const { return item(current_); }

Value KNTAXSYSTEM::INITWITHZERO() {
    for (const Value& i : ATAXTYPE) rt::send(i, ::names::KNTAXSYSITEM::Msg::INITWITHZERO(), {});
    return Value(true);
}

Value KNTAXSYSTEM::INITWITHZEROCD() {
    MRPRECDAMT = MRPREPLAMT = 0;
    for (const Value& i : ATAXTYPE) rt::send(i, ::names::KNTAXSYSITEM::Msg::INITWITHZEROCD(), {});
    return Value(true);
}

// A number is accepted only within both TAXITEMCOUNT and the list. With three elements and a count
// of 2, asking for 3 changes nothing and returns the old number, so TAXITEMCOUNT has to follow the
// list when items are added.
uint32_t KNTAXSYSTEM::set_curitemno(int64_t n) {
    if (n > 0 && n <= static_cast<int64_t>(TAXITEMCOUNT) && static_cast<size_t>(n) <= ATAXTYPE.size()) {
        CURITEM = ATAXTYPE.at(static_cast<size_t>(n));
        current_ = static_cast<uint32_t>(n);
    }
    return current_;
}

Value KNTAXSYSTEM::EVAL(const Value& block) {
    for (const Value& i : ATAXTYPE) rt::eval(block, {i});
    return Value(true);
}

// The first item with the same trimmed code wins and becomes current; with no match the current
// item stays and 0 comes back. A code that is not a string counts as empty.
uint32_t KNTAXSYSTEM::SCANCURITEM(const Value& code) {
    auto trimmed = [](const Value& v) { return v.is_string() ? rt::trim_view(v.string_value()) : std::string_view(); };
    const std::string_view wanted = trimmed(code);
    for (size_t n = 1; n <= ATAXTYPE.size(); ++n) {
        const KNTAXSYSITEM* i = item(n);
        if (i && trimmed(i->TAXCD) == wanted) {
            // (Nothing to change when it is the current item already.)
            const Value& held = ATAXTYPE.at(n);
            // The number alone is not enough: SORT can put another object at the current place
            // while CURITEM still refers to the earlier one, so the objects are compared too.
            if (current_ != n || !CURITEM.is_object() || !held.is_object() ||
                CURITEM.object_value() != held.object_value())
                set_curitemno(static_cast<int64_t>(n));
            return static_cast<uint32_t>(n);
        }
    }
    return 0;
}

rt::Array KNTAXSYSTEM::SORT(const Value& block) {
    std::vector<Value> items(ATAXTYPE.begin(), ATAXTYPE.end());
    // The block answers whether its first item belongs before its second. It must be false for
    // equal items, as std::stable_sort needs a strict order; equal items then keep their sequence.
    std::stable_sort(items.begin(), items.end(), [&](const Value& a, const Value& b) {
        return rt::is_true(rt::eval(block, {a, b}));
    });
    // The sorted items are written back into the existing list. The current number does not move
    // with them, so current() gives whichever item now stands at that place.
    for (size_t n = 0; n < items.size(); ++n) ATAXTYPE.at(n + 1) = items[n];
    return ATAXTYPE;
}

uint32_t KNTAXSYSTEM::add_note(const Value& code_value, const Value& note, double* running) {
    Value code = code_value;
    // Only a note object can fall back to the first item; a plain number with a blank code is
    // looked up as it stands.
    if (!note.is_number() && rt::alltrim(rt::string_or_empty(code)).empty() && note.is_object()) {
        const std::string type = rt::string_or_empty(rt::access(note, ::names::CDAMTINFO::Msg::CDTYPE()));
        if (!type.empty() && std::string("CD").find(type) != std::string::npos && item(1)) code = item(1)->TAXCD;
    }
    // The search has to come before the addition, since it makes the found item current and
    // CCALCITVALUE below is given *current().
    const uint32_t n = SCANCURITEM(code);
    if (n == 0) {
        core::ui().error_box(GOMAINWINDOW,
                             "Undefined Tax Type :" + rt::string_or_empty(code) + " in Credit Note. Please Check.");
        return 0;
    }
    double scratch = 0;
    CCALCITVALUE(code, note, running ? running : &scratch, *current());
    return n;
}

// Each addition is rounded to two places at once, so small binary remainders do not build up over
// many lines. The return value is 0 on every path; the results are in the item, the MRP totals and
// the running total.
double KNTAXSYSTEM::CCALCITVALUE(const Value&, const Value& note, double* running, KNTAXSYSITEM& it) {
    using trade::round2;
    auto add = [](double& to, double v) { to = round2(to + v); };
    if (note.is_number()) {
        add(it.CDVAL, note.number_value());
        if (running) add(*running, note.number_value());
        return 0;
    }
    // Anything that is neither a number nor a CDAMTINFO adds nothing.
    auto* n = note.is_object() ? dynamic_cast<CDAMTINFO*>(note.object_value()) : nullptr;
    if (!n) return 0;
    // Such a line changes neither the item nor the running total; REPLFLAG picks which of the
    // system's two MRP totals takes its discounted amount.
    if (n->MRPTOMRPFLAG) {
        add(n->REPLFLAG ? MRPREPLAMT : MRPRECDAMT, n->DISCOUNTEDAMT());
        return 0;
    }
    if (n->CDTXMETHOD != "T") {
        // These lines go in as one figure with tax: 100 less a discount of 10 plus 11.25 tax adds
        // 101.25. Types C and D go to CDACAMT, which ITXCDNOTAMT leaves out of its sum; an empty
        // or other type goes to CDRAMT.
        const double v = n->DISCOUNTEDAMT() + n->TOTALTAX();
        const std::string& type = n->CDTYPE;
        if (type == "E")
            add(it.CDEAMT, v);
        else if (type == "B")
            add(it.CDBAMT, v);
        else if (!type.empty() && std::string("CD").find(type) != std::string::npos)
            add(it.CDACAMT, v);
        else
            add(it.CDRAMT, v);
        if (running) add(*running, v);
        return 0;
    }
    // The lot discount is not part of d and is only gathered in CDLOTDISC. For an amount of 100
    // with MDISC 5, MSDISC 3 and MLOTDISC 2, CDVAL gains 92, CDDISC 8 and CDLOTDISC 2, while the
    // running total gains the full 100.
    const double d = n->MDISC + n->MSDISC;
    it.CDVAL = round2((it.CDVAL + n->MAMT) - d);
    add(it.CDDISC, d);
    add(it.CDMRPTAXABLE, n->MMRPTAXABLE);
    add(it.CDFMRPTAXABLE, n->MFMRPTAXABLE);
    add(it.CDPROMOAMT, n->MPROMOAMT);
    add(it.CDABTAMT, n->MABTAMT);
    add(it.FCDABTAMT, n->FABTAMT);
    it.FCDVAL = round2((it.FCDVAL + n->MFAMT) - n->MFDISC);
    add(it.FCDDISC, n->MFDISC);
    add(it.CDLOTDISC, n->MLOTDISC);
    if (running) add(*running, n->MAMT);
    return 0;
}

const rt::Class& KNTAXSYSTEM::static_class() {
    using T = KNTAXSYSTEM;
    static const rt::Class& c =
        rt::ClassDef<T>("KNTAXSYSTEM")
            .creatable()
            .declared()
            .assign("CURITEMNO", std::function<Value(T&, const Value&)>([](T& s, const Value& n) {
                        // The assignment yields the number in force afterwards, which is the old
                        // one if the new one was refused.
                        return Value(static_cast<int64_t>(s.set_curitemno(static_cast<int64_t>(tables::num(n)))));
                    }))
            // The running total goes in and back through the third argument.
            .method("CCALCITVALUE", std::function<Value(T&, rt::Args)>([](T& s, rt::Args a) {
                        auto* it = a[3].is_object() ? dynamic_cast<KNTAXSYSITEM*>(a[3].object_value()) : nullptr;
                        // Without a tax item as fourth argument nothing is added and the caller's
                        // running total is not written.
                        if (!it) return Value(0);
                        double running = tables::num(a[2]);
                        s.CCALCITVALUE(a[0], a[1], &running, *it);
                        rt::store(a, 2, Value(running));
                        return Value(0);
                    }))
            .build();
    return c;
}
