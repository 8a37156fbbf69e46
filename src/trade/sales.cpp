/*
 * Works out sales tax for single sale lines and for whole documents. SITAXSYSTEM::build turns the
 * tax types flagged for sales into SITAXSYSITEM objects, and compute_line finds a line's item,
 * works through discounts, I.C., promotion and free goods, and can add the results to that item's
 * sums. finish then applies the header discount to those sums, deducts the notes and sets the
 * final tax, so the lines must have gone through add_line first. line_totals and line_tax run the
 * same calculation without touching the sums, and SaleLineTaxes remembers line_tax results for
 * repeated lines.
 */
#include "trade/sales.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "trade/discounts.h"
#include "trade/mrpamounts.h"
#include "trade/names.cls.h"
#include "util/context.h"

using rt::Value;
using trade::round2;

namespace sales_cpp {

void add(double& to, double v) { to = round2(to + v); }

// A text setting of an item as it stands ("" for none).
std::string_view text_of(const Value& v) { return v.is_string() ? v.string_value() : std::string_view(); }

// The threshold below which a percentage counts as not set; 0.01 stands in when the EPSILON
// setting is not a number.
double setting_epsilon() {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON());
    return v.is_number() ? v.number_value() : 0.01;
}

}  // namespace sales_cpp

// ---- SITAXSYSITEM

Value SITAXSYSITEM::INITWITHZERO() {
    // Sums only: rates such as TAXRT and flags such as TXMRPFLAG are not in this list, and neither
    // are the notes' sums such as CDVAL.
    for (double* m :
         {&DISCTVAL, &WODISCVAL, &DISTDISC, &TAXVAL, &FTAXVAL, &SCVAL, &ADSCVAL, &PACKING, &EXDUTY, &MRPTAXABLE,
          &FMRPTAXABLE, &ABTAMT, &PROMOAMT, &FDISCTVAL, &FWODISCVAL, &FDISTDISC, &LOTDISC, &WSDISCTVAL, &FWSDISCTVAL})
        *m = 0;
    INITWITHZEROCD();
    return Value(true);
}

// Picks the value that tax is charged on: the MRP value, else the value before discounts, else
// DISTDISC. A rate below the threshold skips the flags and the free goods. For a before-discount
// item with WODISCVAL 1000, CDVAL 100, CDDISC 10, PACKING 20 and no taxed free goods the result is
// 910. DISTDISC and FDISTDISC must be up to date, which finish sees to before calling.
double SITAXSYSITEM::STAXABLE() const {
    const bool taxed = TAXRT >= sales_cpp::setting_epsilon();
    double v = 0;
    if (taxed && TXMRPFLAG)
        v = MRPTAXABLE - CDMRPTAXABLE;
    else if (taxed && TXBEFOREDS)
        v = ((WODISCVAL - CDVAL) - CDDISC) + PACKING;
    else
        v = DISTDISC + PACKING;
    if (taxed && TXFQTYFLAG && !TXMRPFLAG) {
        v += TXBEFOREDS ? (FWODISCVAL - FCDVAL) - FCDDISC : FDISTDISC;
        if (TXICFQFLAG) v += FCDABTTXABLE;
    }
    return v;
}

// The free goods' share alone; off MRP it has the same terms that STAXABLE adds for them. The rate
// is not tested here, but finish multiplies the result by TAXRT, so a zero rate still gives zero
// tax.
double SITAXSYSITEM::STAXABLEOFFREE() const {
    if (!TXFQTYFLAG) return 0;
    if (TXMRPFLAG) return FMRPTAXABLE - CDFMRPTAXABLE;
    double v = TXBEFOREDS ? (FWODISCVAL - FCDVAL) - FCDDISC : FDISTDISC;
    if (TXICFQFLAG) v += FCDABTTXABLE;
    return v;
}

// With a DISC_AC account set, the amount is taken before discounts; otherwise it is DISTDISC.
// ONLYTPDISC at 1 switches items that carry tax back to DISTDISC, so TAXVAL must be final before
// this is asked.
double SITAXSYSITEM::POSTAMT() const {
    const bool discount_posted = !rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::DISC_AC())).empty();
    const bool only_taxed_net = tables::sys_int(names::SYSCONSTCLASS::Msg::ONLYTPDISC(), 0) == 1 && TAXVAL != 0;
    if (discount_posted && !only_taxed_net)
        return TXBEFOREDS ? round2((WODISCVAL - CDVAL) - CDDISC) : round2(WODISCVAL - CDVAL);
    return DISTDISC;
}

// Merges another item's figures into this one; anything that is not a SITAXSYSITEM is ignored and
// the answer is still true. The first list is added without rounding. The second is overwritten,
// so after several merges those fields hold the last item's values. A new sum field has to go in
// one of the lists or the merge drops it.
Value SITAXSYSITEM::ADDVALUEBYOTHER(const Value& other_value) {
    auto* o = other_value.is_object() ? dynamic_cast<SITAXSYSITEM*>(other_value.object_value()) : nullptr;
    if (!o) return Value(true);
    using M = double SITAXSYSITEM::*;
    static constexpr M kAdded[] = {
        &SITAXSYSITEM::DISCTVAL,     &SITAXSYSITEM::WODISCVAL,   &SITAXSYSITEM::DISTDISC,
        &SITAXSYSITEM::CDVAL,        &SITAXSYSITEM::TAXVAL,      &SITAXSYSITEM::FTAXVAL,
        &SITAXSYSITEM::SCVAL,        &SITAXSYSITEM::ADSCVAL,     &SITAXSYSITEM::PACKING,
        &SITAXSYSITEM::EXDUTY,       &SITAXSYSITEM::CDDISC,      &SITAXSYSITEM::MRPTAXABLE,
        &SITAXSYSITEM::CDMRPTAXABLE, &SITAXSYSITEM::FMRPTAXABLE, &SITAXSYSITEM::CDFMRPTAXABLE,
        &SITAXSYSITEM::ABTAMT,       &SITAXSYSITEM::CDABTAMT,    &SITAXSYSITEM::FCDABTAMT,
        &SITAXSYSITEM::FCDABTTXABLE, &SITAXSYSITEM::PROMOAMT,    &SITAXSYSITEM::CDPROMOAMT,
        &SITAXSYSITEM::FDISCTVAL,    &SITAXSYSITEM::FWODISCVAL,  &SITAXSYSITEM::FDISTDISC,
        &SITAXSYSITEM::FCDVAL,       &SITAXSYSITEM::FCDDISC,     &SITAXSYSITEM::LOTDISC,
        &SITAXSYSITEM::CDLOTDISC};
    for (M m : kAdded) this->*m += o->*m;
    // These follow the other item rather than adding up.
    static constexpr M kTaken[] = {&SITAXSYSITEM::WSDISCTVAL, &SITAXSYSITEM::FWSDISCTVAL, &SITAXSYSITEM::CDRAMT,
                                   &SITAXSYSITEM::CDEAMT,     &SITAXSYSITEM::CDBAMT,      &SITAXSYSITEM::CDACAMT,
                                   &SITAXSYSITEM::CDRVAL,     &SITAXSYSITEM::CDEVAL,      &SITAXSYSITEM::CDBVAL,
                                   &SITAXSYSITEM::CDACVAL};
    for (M m : kTaken) this->*m = o->*m;
    return Value(true);
}

const rt::Class& SITAXSYSITEM::static_class() {
    using T = SITAXSYSITEM;
    static const rt::Class& c = rt::ClassDef<T>("SITAXSYSITEM", KNTAXSYSITEM::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- SITAXSYSTEM

Value SITAXSYSTEM::INIT(rt::Args a) {
    Value other_code = a[1];
    build(a[0], a[2], &other_code);
    rt::store(a, 1, other_code);
    return Value(this);
}

// Fills ATAXTYPE with every sales type, or with only_code's alone. A surcharge rate without its
// account stops the build with a message and drops the items collected so far. other_code is
// written only when a type posts to the OTH_AC account; if several do, the last one read wins.
void SITAXSYSTEM::build(const Value& taxes_value, const Value& only_code, Value* other_code) {
    ATAXTYPE = rt::Array();
    core::TableOf<TAXTYPE>* taxes = tables::table_of(taxes_value);
    const std::string only = rt::alltrim(rt::string_or_empty(only_code));
    const std::string other_ac = rt::rtrim(tables::sys_text(names::SYSCONSTCLASS::Msg::OTH_AC()));
    if (taxes) {
        if (only.empty())
            taxes->go_top();
        else
            taxes->seek(Value(only), false);
    }
    for (; taxes && !taxes->eof(); taxes->skip(1)) {
        const std::string code = tables::field_text(*taxes, names::TAXTYPE::Fld::TXSEQNO());
        // When a single code is wanted, the first row with another code ends the walk, so rows of
        // that code must stand together in the table's order.
        if (!only.empty() && rt::alltrim(code) != only) break;
        if (tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG()) != "S") continue;
        if (tables::num(taxes->get(names::TAXTYPE::Fld::TXADSCHRG())) != 0 &&
            tables::trimmed(*taxes, names::TAXTYPE::Fld::TXADSCHAC()).empty()) {
            core::ui().error_box(GOMAINWINDOW, "Please Specify Correct Additional Surcharge A/c in TaxType " + code);
            ATAXTYPE = rt::Array();
            return;
        }
        if (tables::num(taxes->get(names::TAXTYPE::Fld::TXSCHRG())) != 0 &&
            tables::trimmed(*taxes, names::TAXTYPE::Fld::TXSCHAC()).empty()) {
            core::ui().error_box(GOMAINWINDOW, "Please Specify Correct Surcharge A/c in TaxType " + code);
            ATAXTYPE = rt::Array();
            return;
        }
        // The item is given only the table, so it has to be created while the table stands on this
        // type's row, before skip moves on.
        ATAXTYPE.add(Value(rt::create(names::trade::cls::SITAXSYSITEM(), {taxes_value})));
        const std::string post = rt::rtrim(tables::field_text(*taxes, names::TAXTYPE::Fld::TXPOSTAC()));
        if (other_code && !other_ac.empty() && post == other_ac) *other_code = Value(code);
    }
    TAXITEMCOUNT = static_cast<uint32_t>(ATAXTYPE.size());
    if (TAXITEMCOUNT > 0)
        set_curitemno(TAXITEMCOUNT);
    else
        core::ui().error_box(GOMAINWINDOW, "No Tax Type Found");
}

double SITAXSYSTEM::epsilon() { return sales_cpp::setting_epsilon(); }

uint32_t SITAXSYSTEM::add_line(const Value& taxes, const Value& batches, const Value& code, const Value& line,
                               const Value* extra, SaleLineTotals* totals) {
    const rt::Array arr = line.is_array() ? line.array_value() : rt::Array();
    return add_line(taxes, batches, code, SaleItemLine::of_array(arr), extra, totals);
}

uint32_t SITAXSYSTEM::add_line(const Value& taxes, const Value& batches, const Value& code, const SaleItemLine& line,
                               const Value* extra, SaleLineTotals* totals) {
    return compute_line(taxes, batches, code, line, extra, totals, true);
}

uint32_t SITAXSYSTEM::line_totals(const Value& taxes, const Value& batches, const Value& code, const SaleItemLine& line,
                                  const Value& extra, SaleLineTotals& totals) {
    return compute_line(taxes, batches, code, line, &extra, &totals, false);
}

double SITAXSYSTEM::line_tax(const Value& taxes, const Value& batches, const Value& code, const SaleItemLine& line,
                             const Value& extra, uint32_t* item) {
    SaleLineTotals t;
    const uint32_t n = compute_line(taxes, batches, code, line, &extra, &t, false, true);
    if (item) *item = n;
    return t.tax;
}

// Looks a line up by the exact bytes of its inputs and works the tax out only when it is new.
// taxes_, batches_ and extra_ are not in the key, so they must not change while known_ holds
// entries. A NaN epsilon means the threshold is read from the settings during the calculation, so
// such a line cannot be keyed and goes straight to the engine.
double SaleLineTaxes::tax(const Value& code, const SaleItemLine& line) {
    if (!code.is_string() || std::isnan(line.epsilon)) return engine_.line_tax(taxes_, batches_, code, line, extra_);
    // The bits of every number the tax is worked out from, how its
    // discounts go, then the code; made on the stack when it fits.
    const std::string_view text = code.string_value();
    const double numbers[] = {line.qty, line.free, line.rate, line.disc, line.sdisc, line.sign, line.lot, line.epsilon};
    // Eight doubles take 64 bytes and the two flags 2 more, so codes of up to 62 characters fit in
    // room; a longer one uses key_.
    const size_t size = sizeof numbers + 2 + text.size();
    char room[128];
    char* const key = size <= sizeof room ? room : (key_.resize(size), key_.data());
    std::memcpy(key, numbers, sizeof numbers);
    key[sizeof numbers] = line.disc_per_unit ? '1' : '0';
    key[sizeof numbers + 1] = line.sdisc_per_unit ? '1' : '0';
    std::memcpy(key + sizeof numbers + 2, text.data(), text.size());
    const std::string_view k(key, size);
    if (const auto it = known_.find(k); it != known_.end()) return it->second;
    uint32_t n = 0;
    const double t = engine_.line_tax(taxes_, batches_, code, line, extra_, &n);
    const SITAXSYSITEM* const it = n ? engine_.sale_item(n) : nullptr;
    // (A month of lines that share little is held to a bound: past it each
    // new line is worked out and not kept.)
    constexpr size_t kKnownLines = size_t(1) << 16;
    // The excluded items also work from the batch table and from line elements that the key does
    // not hold, so two lines with equal keys could owe different tax. An undefined code leaves the
    // item null and is not kept either, so its message appears on every call.
    if (it && !it->TXABTONMRP && it->TXPROMORT == 0 && !it->TXMRPFLAG && known_.size() < kKnownLines)
        known_.emplace(std::string(k), t);
    return t;
}

using sales_cpp::text_of;

// Each step takes the value as the one before left it, so their order decides the result.
// item_sums says whether the tax item is changed, tax_only limits the running totals to the tax,
// and a null extra ends the work before any tax. The answer is the item's number, or 0 for an
// unknown code, in which case no sum or total has been touched.
uint32_t SITAXSYSTEM::compute_line(const Value& taxes, const Value& batches, const Value& code,
                                   const SaleItemLine& line, const Value* extra, SaleLineTotals* totals, bool item_sums,
                                   bool tax_only) {
    using sales_cpp::add;
    // The item's sums are added to only when asked for; what the line
    // itself comes to never reads them.
    auto sum = [item_sums](double& to, double v) {
        if (item_sums) add(to, v);
    };
    // The totals but the tax, added to unless only the tax is asked for.
    auto total = [tax_only](double& to, double v) {
        if (!tax_only) add(to, v);
    };
    const uint32_t n = SCANCURITEM(code);
    if (n == 0) {
        core::ui().error_box(GOMAINWINDOW,
                             "Undefined Sales Tax Type :" + rt::string_or_empty(code) + " in Invoice. Please Check. ");
        return 0;
    }
    SITAXSYSITEM& it = *sale_item(n);
    SaleLineTotals scratch;
    SaleLineTotals& out = totals ? *totals : scratch;
    const double Q = line.qty, F = line.free, R = line.rate, D = line.disc;
    const double SD = line.sdisc, S = line.sign;
    const bool disc_per_unit = line.disc_per_unit, sdisc_per_unit = line.sdisc_per_unit;
    const bool minus = S == -1;
    const double L = S * line.lot;
    // The billed quantity leaves out the fraction of the free quantity: with Q 10 and F 1.5, B is
    // 9.5. A quantity of zero or less bills nothing.
    const double B = Q > 0 ? Q - trade::decpart(F) : 0;
    const double G = round2(B * S * R);
    double N = B * S * R;
    // The scheme discount comes off first, and a percentage discount is taken on what remains.
    // With B 10, R 100, and SD 10 and D 5 as percentages, C is 100, K is 45 and N ends at 855.
    // Per-unit discounts need the sign put in by hand because B has none, while N already carries
    // it.
    const double C = sdisc_per_unit ? B * (minus ? -SD : SD) : N * SD / 100;
    const double K = disc_per_unit ? B * (minus ? -D : D) : (N - C) * D / 100;
    N = round2((N - K) - C);

    // The free goods' scheme discount and net value before any I.C.
    auto free_scheme = [&](double V) { return sdisc_per_unit ? F * (minus ? -SD : SD) : V * SD / 100; };
    auto free_discount = [&](double V, double FC) { return disc_per_unit ? F * (minus ? -D : D) : (V - FC) * D / 100; };
    const bool before = it.ABTFLAG.is_string() && it.ABTFLAG.string_value() == "B";
    double A = 0, ic_free_scheme = 0;
    bool ic_valued_free = false;
    if (it.TXABTONMRP) {
        double unused = 0;
        A = trade::GETABTTAXABLE(
            rt::Args({taxes, batches, Value(Q), Value(F), Value(R), code, line.element(8), line.element(9),
                      line.element(10), line.element(13), Value(), Value(), Value(true), Value(S)}),
            &unused);
    } else if (it.TXICFQFLAG && F != 0) {
        if (before) {
            // Q plus the whole part of F is B + F, so the free goods count in full: Q 10 and F 1.5
            // give 11 units, 9.5 billed and 1.5 free.
            A = (Q + std::trunc(F)) * S * R;
        } else {
            const double V = F * S * R;
            ic_free_scheme = free_scheme(V);
            ic_valued_free = true;
            // Free goods are valued with the same discounts as the billed ones. With F 2 added to
            // the figures above, V is 200, less 20 and 9, so A is 855 + 171 = 1026.
            A = N + round2(V - free_discount(V, ic_free_scheme) - ic_free_scheme);
        }
    } else {
        A = before ? B * S * R : N;
    }
    const double I = round2(A * it.ABTRT / 100);
    out.ic = I;
    const double P = it.TXPROMORT != 0
                         ? trade::GETPROMOAMT(rt::Args({taxes, batches, Value(Q), Value(F), Value(R), code,
                                                        line.element(8), line.element(9), line.element(10),
                                                        line.element(13), Value(), Value(), Value(S)}))
                         : 0;
    sum(it.WODISCVAL, (G + I) + P);
    sum(it.ABTAMT, I);
    sum(it.PROMOAMT, P);
    N = round2((N + I) + P);
    sum(it.DISCTVAL, N);
    // N is already net of C. Taking C off once more leaves a sum whose distance from DISCTVAL is
    // the scheme discount, which is how finish recovers it.
    sum(it.WSDISCTVAL, N - C);
    sum(it.LOTDISC, L);

    double FN = 0, FI = 0;
    // MRP items skip this block, so FN stays 0 for them below; their free goods' value comes from
    // GETMRPTAXABLE.
    if (F != 0 && it.TXFQTYFLAG && !it.TXMRPFLAG) {
        const double FG = round2(F * S * R);
        double FC = 0;
        if (it.TXFQGVFLAG) {
            FN = round2(F * S * R);
            FC = ic_valued_free ? ic_free_scheme : 0;
        } else {
            const double V = F * S * R;
            FC = free_scheme(V);
            FN = round2((V - free_discount(V, FC)) - FC);
            // With TXICFQFLAG, A above already took in the free goods, so a share here would count
            // their I.C. twice.
            if (it.TXABTONMRP || it.TXICFQFLAG)
                FI = 0;
            else
                FI = before ? round2(F * S * R * it.ABTRT / 100) : round2(FN * it.ABTRT / 100);
            FN = round2(FN + FI);
        }
        sum(it.FWODISCVAL, FG + FI);
        sum(it.FDISCTVAL, FN);
        sum(it.FWSDISCTVAL, FN - FC);
    }

    auto mrp_taxable = [&] {
        double TF = 0;
        const double T = trade::GETMRPTAXABLE(
            rt::Args({taxes, batches, Value(Q), Value(F), Value(R), code, line.element(8), line.element(9),
                      line.element(10), line.element(13), Value(), Value(), Value(true), Value(I), Value(S)}),
            &TF);
        if (item_sums) {
            it.MRPTAXABLE += T;
            it.FMRPTAXABLE += TF;
        }
        out.taxable = T;
        out.free_taxable = TF;
        return T;
    };
    // Without an extra discount the line only feeds the item's sums, and the tax is left to
    // finish. The MRP value still has to be gathered now, because STAXABLE reads it then.
    if (!extra) {
        if (it.TXMRPFLAG) mrp_taxable();
        return n;
    }

    total(out.gross, (G + I) + P);
    total(out.net, N);
    total(out.promotion, P);
    total(out.lot, L);
    total(out.scheme, C);
    const double x = tables::num(*extra);
    // A percentage under the threshold counts as none, and a NaN in line.epsilon means the setting
    // is read now. With N 855 and x 2, N becomes 837.90.
    if (x >= (std::isnan(line.epsilon) ? sales_cpp::setting_epsilon() : line.epsilon)) {
        N = round2(N - N * x / 100);
        FN = round2(FN - FN * x / 100);
    }
    sum(it.DISTDISC, N - L);
    sum(it.FDISTDISC, FN);
    total(out.after_extra, N - L);
    N = N - L;
    double X = 0;
    if (it.TXMRPFLAG) {
        X = mrp_taxable() + FN;
    } else {
        if (it.TXBEFOREDS) {
            // For tax before discounts both values are built again from quantity and rate, so the
            // discounts, the lot and the extra percentage drop out of the taxable value while I.C.
            // and promotion stay in.
            N = round2((B * S * R + I) + P);
            FN = it.TXFQTYFLAG ? round2(F * S * R + FI) : 0;
        }
        out.free_taxable = it.TXFQTYFLAG ? FN : 0;
        out.taxable = N + out.free_taxable;
        X = N + FN;
    }
    KNTAXSYSITEM::TaxAmounts t;
    KNTAXSYSITEM::GETTAXSCAMOUNTNEW(X, t, it.TAXRT, it.SCRT, it.ADSCRT, text_of(it.SCON), text_of(it.ADSCON), 5, 5);
    sum(it.TAXVAL, t.tax);
    // Goes through add and not total, because the tax is the one figure a tax_only call wants.
    add(out.tax, t.tax);
    sum(it.FTAXVAL, FN * it.TAXRT / 100);
    sum(it.SCVAL, t.surcharge);
    total(out.surcharge, t.surcharge);
    sum(it.ADSCVAL, t.additional);
    total(out.additional, t.additional);
    return n;
}

Value SITAXSYSTEM::SCALCITVALUE(rt::Args a) {
    if (a.size() < 5) return Value(static_cast<int64_t>(add_line(a[0], a[1], a[2], a[3])));
    // The running totals (arguments 6 to 18; the 12th is not used) go in
    // and come back through the arguments passed by reference.
    SaleLineTotals t;
    double* const totals[13] = {&t.gross, &t.net, &t.after_extra, &t.tax,       &t.surcharge, &t.additional,  nullptr,
                                &t.ic,    &t.lot, &t.scheme,      &t.promotion, &t.taxable,   &t.free_taxable};
    for (size_t i = 0; i < 13; ++i)
        if (totals[i]) *totals[i] = tables::num(a[5 + i]);
    // The I.C. and the two taxable values are replaced by this line's figures; the others are
    // added to what the caller passed in. An unknown code answers 0 and leaves the caller's
    // variables alone.
    const uint32_t n = add_line(a[0], a[1], a[2], a[3], &a[4], &t);
    if (n)
        for (size_t i = 0; i < 13; ++i)
            if (totals[i]) rt::store(a, 5 + i, Value(*totals[i]));
    return Value(static_cast<int64_t>(n));
}

// Closes the document, with h as the header discount percentage. Results on the items are
// assigned, not added to, so they replace what line-by-line calls left in DISTDISC and TAXVAL. A
// negative h past the threshold raises the values.
SaleDocumentTotals SITAXSYSTEM::finish(double h) {
    using sales_cpp::add;
    SaleDocumentTotals r;
    const double epsilon = sales_cpp::setting_epsilon();
    const bool discounted = std::fabs(h) >= epsilon;
    auto less_h = [h](double v) { return round2(v - v * h / 100); };
    for (uint32_t i = 1; i <= TAXITEMCOUNT; ++i) {
        set_curitemno(i);
        SITAXSYSITEM* it = sale_item(i);
        if (!it) continue;
        add(r.ic, it->ABTAMT);
        const double v = it->DISCTVAL - it->CDVAL;
        it->DISTDISC = discounted ? less_h(v) : v;
        it->CDRVAL = less_h(it->CDRAMT);
        it->CDEVAL = less_h(it->CDEAMT);
        it->CDBVAL = less_h(it->CDBAMT);
        it->CDACVAL = round2(it->CDACAMT);
        // Has to come before STAXABLE, which reads FDISTDISC and FCDABTTXABLE. With TXFQGVFLAG
        // set, free goods keep their value whatever h is.
        if (it->TXFQTYFLAG && !it->TXMRPFLAG) {
            const double fv = it->FDISCTVAL - it->FCDVAL;
            const double fi = it->TXICFQFLAG ? it->FCDABTAMT : 0;
            const bool free_discounted = !it->TXFQGVFLAG && discounted;
            it->FDISTDISC = free_discounted ? less_h(fv) : fv;
            it->FCDABTTXABLE = free_discounted ? less_h(fi) : fi;
        }
        const double nv = it->ITXCDNOTVAL() + it->CDACVAL;
        const double na = (it->CDVAL + it->ITXCDNOTAMT()) + it->CDACVAL;
        // The lot discount comes off after the header percentage. With DISCTVAL 855, CDVAL 55, h
        // 10, LOTDISC 20 and CDLOTDISC 0, DISTDISC goes from 800 to 720 and then 700.
        it->DISTDISC = round2(it->DISTDISC - (it->LOTDISC - it->CDLOTDISC));
        r.gross = round2((r.gross + it->WODISCVAL) - na);
        add(r.net, it->DISCTVAL);
        add(r.notes, na);
        add(r.on_account, it->CDACVAL);
        r.scheme = round2((r.scheme + it->DISCTVAL) - it->WSDISCTVAL);
        const double x = it->STAXABLE(), fx = it->STAXABLEOFFREE();
        KNTAXSYSITEM::TaxAmounts t;
        KNTAXSYSITEM::GETTAXSCAMOUNTNEW(x, t, it->TAXRT, it->SCRT, it->ADSCRT, rt::string_or_empty(it->SCON),
                                        rt::string_or_empty(it->ADSCON), 2, 2);
        it->TAXVAL = round2(t.tax);
        // Off MRP, STAXABLE already includes the taxed free goods, so this only shows their part
        // of the tax and is not added to r.tax.
        it->FTAXVAL = round2(fx * it->TAXRT / 100);
        add(r.tax, it->TAXVAL);
        if (it->CSTRT > 0) add(r.central_tax, it->TAXVAL);
        it->SCVAL = round2(t.surcharge);
        add(r.surcharge, it->SCVAL);
        it->ADSCVAL = round2(t.additional);
        add(r.additional, it->ADSCVAL);
        r.after_discount = round2((r.after_discount + it->DISTDISC) - nv);
        r.promotion = round2((r.promotion + it->PROMOAMT) - it->CDPROMOAMT);
        r.lot = round2((r.lot + it->LOTDISC) - it->CDLOTDISC);
    }
    return r;
}

// The totals go to arguments 2 to 14 passed by reference.
Value SITAXSYSTEM::SCALCTAXANDHDDISC(rt::Args a) {
    // Nothing the caller passed in the later arguments is read, so old totals are replaced and not
    // carried on as in SCALCITVALUE.
    const SaleDocumentTotals r = finish(tables::num(a[0]));
    const double totals[13] = {r.gross, r.tax,    r.notes,       r.net, r.after_discount, r.surcharge, r.additional,
                               r.lot,   r.scheme, r.central_tax, r.ic,  r.promotion,      r.on_account};
    for (size_t i = 0; i < 13; ++i) rt::store(a, 1 + i, Value(totals[i]));
    return Value(true);
}

const rt::Class& SITAXSYSTEM::static_class() {
    using T = SITAXSYSTEM;
    static const rt::Class& c = rt::ClassDef<T>("SITAXSYSTEM", KNTAXSYSTEM::static_class())
                                    .creatable()
                                    .declared()
                                    .method("CCALCITVALUE", std::function<Value(T&, rt::Args)>([](T& s, rt::Args a) {
                                                // The third argument is a running total, stored back
                                                // only when add_note answers with an item number, so
                                                // a note that finds no item leaves it as it was.
                                                double running = tables::num(a[2]);
                                                const uint32_t n = s.add_note(a[0], a[1], &running);
                                                if (n) rt::store(a, 2, Value(running));
                                                return Value(static_cast<int64_t>(n));
                                            }))
                                    .build();
    return c;
}
