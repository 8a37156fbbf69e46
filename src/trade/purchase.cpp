/*
 * Works out the amounts of purchase lines, sums them per tax type and turns the sums into document
 * totals. PITAXSYSTEM::build makes one item per purchase tax type; add_line then finds the item of
 * a line's code, has PCALCAMT compute the line and adds the results to that item. finish goes over
 * the items last, applies the document's header discount and works out the tax again on each
 * item's total. The order matters: a line added after finish would be added to header and tax
 * amounts that finish has already replaced. PCALCAMTTX and PCALCPINETAMT wrap add_line and finish
 * for callers that take results through arguments passed by reference.
 */
#include "trade/purchase.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/purmas.names.h"
#include "trade/discounts.h"
#include "trade/mrpamounts.h"
#include "trade/names.cls.h"
#include "util/context.h"

using rt::Value;
using trade::round2;

namespace purchase_cpp {

// Rounds the running sum after every addition, so a total depends on its rounded steps and not on
// one rounding at the end.
void add(double& to, double v) { to = round2(to + v); }

// TRUE means the discount is an amount per unit; with any other type it is a percentage.
bool per_unit(const Value& type) {
    const std::string t = rt::string_or_empty(type);
    return t == "R" || t == "W";
}

// A number argument that takes its default when missing or 0.
double number_or(const Value& v, double dflt) {
    const double n = v.is_number() ? v.number_value() : 0;
    return n == 0 ? dflt : n;
}

// The size below which finish takes an item's amounts as zero and PTAXABLE takes a tax rate as
// none; 0.01 when the setting holds no number.
double epsilon() {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON());
    return v.is_number() ? v.number_value() : 0.01;
}

// Without a settings object the flag is empty text, which matches none of the letters PCALCAMT
// tests for, so the line is computed without excise.
std::string purchase_flag(const Value& settings, rt::Symbol name) {
    return settings.is_object() ? rt::string_or_empty(rt::access(settings, name)) : std::string();
}

}  // namespace purchase_cpp

namespace trade {

double PCALCAMT(rt::Args a, PurchaseLineAmounts* out) { return PCALCAMT(a, out, nullptr); }

// Computes one line in a fixed order: gross, scheme, excise, trade discount, ic, promotion, free
// goods, header discount, taxable value, tax. The value returned is the net after the lot amount,
// rounded; tpr, header discount and tax are not in it and come back only in the result. The
// amounts in the result are not rounded here, as add_line rounds while it sums.
double PCALCAMT(rt::Args a, PurchaseLineAmounts* result, PurchaseTaxFields* fields) {
    using purchase_cpp::number_or;
    using purchase_cpp::per_unit;
    PurchaseLineAmounts scratch;
    PurchaseLineAmounts& out = result ? *result : scratch;
    out = PurchaseLineAmounts();
    const Value& taxes_v = a[0];
    const Value& code = a[2];
    const double QF = number_or(a[16], 1), AF = number_or(a[33], 1);
    const double tpr_unit = tables::num(a[18]), h = tables::num(a[20]);
    const double qty = tables::num(a[3]), FQ = tables::num(a[4]);
    // Only the fraction of the free quantity is taken off: qty 10 with FQ 1.5 gives 9.5, while FQ
    // 2 leaves 10.
    const double EQ = qty - decpart(FQ);
    const double rate = std::fabs(tables::num(a[5]));
    const double p7 = tables::num(a[6]), td = tables::num(a[7]), sd = tables::num(a[9]);
    const Value& pm = a[32];
    const std::string td_flag = purchase_cpp::purchase_flag(pm, names::PMINFO::Msg::MTDFLAG());
    const std::string ex_flag = purchase_cpp::purchase_flag(pm, names::PMINFO::Msg::MEXFLAG());
    const bool tpr_applies = pm.is_object() && rt::is_true(rt::access(pm, names::PMINFO::Msg::MTPFLAG()));

    DBFSERVER* taxes = tables::table_of(taxes_v);
    dbf::WorkArea* const area = taxes ? taxes->area() : nullptr;
    // The row kept for the code of the line before, when the table still
    // stands on it.
    const bool same_row = fields && fields->keep_row && fields->kept && area && fields->table == taxes &&
                          fields->area == area && code.is_string() && code.string_value() == fields->code &&
                          !taxes->eof() && taxes->recno() == fields->recno;
    if (taxes && !same_row) taxes->seek(code, false);
    // The tax type's fields, in the order of PurchaseTaxFields::pos.
    static const rt::Symbol kFields[13] = {
        names::TAXTYPE::Fld::TXABTONMRP(), names::TAXTYPE::Fld::TXICFQFLAG(), names::TAXTYPE::Fld::TXFQTYFLAG(),
        names::TAXTYPE::Fld::TXMRPFLAG(),  names::TAXTYPE::Fld::TXFQGVFLAG(), names::TAXTYPE::Fld::TXBEFOREDS(),
        names::TAXTYPE::Fld::TXABTFLAG(),  names::TAXTYPE::Fld::TXABTRATE(),  names::TAXTYPE::Fld::TXRSTRATE(),
        names::TAXTYPE::Fld::TXSCHRG(),    names::TAXTYPE::Fld::TXADSCHRG(),  names::TAXTYPE::Fld::TXSCON(),
        names::TAXTYPE::Fld::TXADSCON()};
    // By place when the places were found for this table's work area (as
    // get() reads a field: its place, then the work area's value there).
    const bool by_place = fields && area;
    // A field's place holds for one work area only, so the places are looked up again as soon as
    // the table or its area differs from the last call.
    if (by_place && (fields->table != taxes || fields->area != area)) {
        for (size_t i = 0; i < std::size(kFields); ++i) fields->pos[i] = taxes->field_pos(Value(kFields[i]));
        fields->table = taxes;
        fields->area = area;
    }
    auto get = [&](size_t i) {
        // Place 0 means the table has no such field; the empty value then reads as FALSE, 0 or
        // empty text below.
        if (by_place) return fields->pos[i] ? area->get(fields->pos[i]) : Value();
        return taxes->get(kFields[i]);
    };
    // The row's fields, each read once, in order.
    Value row[std::size(kFields)];
    if (same_row) {
        for (size_t i = 0; i < std::size(kFields); ++i) row[i] = fields->values[i];
    } else if (taxes) {
        for (size_t i = 0; i < std::size(kFields); ++i) row[i] = get(i);
        if (fields && fields->keep_row) {
            // Nothing is kept at the end of the table, so a code that was not found is sought
            // again for the next line.
            fields->kept = area && code.is_string() && !taxes->eof();
            if (fields->kept) {
                fields->code = code.string_value();
                fields->recno = taxes->recno();
                for (size_t i = 0; i < std::size(kFields); ++i) fields->values[i] = row[i];
            }
        }
    }
    // Without a tax table every flag is FALSE and every rate 0: the line still gets its net, but
    // no ic and no tax.
    auto flag = [&](size_t i) { return taxes && rt::is_true(row[i]); };
    auto num = [&](size_t i) { return taxes ? tables::num(row[i]) : 0.0; };
    auto text = [&](size_t i) { return taxes ? rt::string_or_empty(row[i]) : std::string(); };
    // Read before the batch look-ups of the MRP routines, which leave the tax row alone.
    const bool ic_on_mrp = flag(0), ic_free = flag(1), tax_free = flag(2), on_mrp = flag(3), free_on_gross = flag(4),
               before = flag(5);
    const bool ic_before = text(6) == "B";
    const double ic_rate = num(7), tax_rate = num(8), sc_rate = num(9), adsc_rate = num(10);
    const std::string sc_on = text(11), adsc_on = text(12);
    const bool excise_kind = td_flag != "A" && (ex_flag == "I" || ex_flag == "E");

    double gross = EQ * QF * rate;
    // With EQ 10, QF 1 and rate 50 the gross is 500; sd 2 gives 20 when it is per unit and 10 when
    // it is a percentage.
    double scheme = per_unit(a[10]) ? EQ * QF * sd : gross * sd / 100;
    double base = gross - scheme;
    double excise = 0;
    if (excise_kind) {
        excise = EQ * QF * p7;
        if (ex_flag == "E") {
            if (td_flag != "R") base += excise;
        } else {
            if (td_flag == "R") base -= excise;
            excise = 0;
        }
    } else if (td_flag == "A") {
        // Here p7 is the base itself, for the whole line: neither quantity nor rate enters, and
        // the scheme is not taken off.
        base = p7 * QF;
    }
    double trade = per_unit(a[8]) ? EQ * QF * td : base * td / 100;

    // Builds the eleven leading arguments the three MRP routines are given alike, with both
    // quantities already times QF; what the caller passes lands from position 11 on.
    auto mrp_args = [&](std::initializer_list<Value> rest) {
        std::vector<Value> v{taxes_v, a[1],  Value(qty * QF), Value(FQ * QF), Value(rate), code,
                             a[28],   a[29], Value(),         a[30],          a[31]};
        v.insert(v.end(), rest);
        return v;
    };
    double ib = 0;
    // The base of ic has three forms. With gross 1000, no excise, trade 50, scheme 20, AF 1 and a
    // rate of 5, ic is 50 when taken before discounts and 46.50 after them. On MRP the routine is
    // handed AF, so only the other two branches multiply by it here.
    if (ic_on_mrp) {
        double unused = 0;
        const auto v = mrp_args({Value(), Value(true), Value(AF)});
        ib = GETABTTAXABLE(rt::Args(v), &unused);
    } else if (ic_before) {
        ib = (gross + excise) * AF;
    } else {
        ib = ((gross + excise) - (trade + scheme)) * AF;
    }
    double ic = ib * ic_rate / 100;
    double promotion = 0;
    // Without free goods there is no promotion (the rule answers 0 for them
    // after seeking the row the tax type already stands on).
    if (FQ * QF != 0) {
        const auto v = mrp_args({Value(), Value(AF)});
        promotion = GETPROMOAMT(rt::Args(v));
    }
    // AF is applied only now because ib has already taken it from the unscaled amounts; scaling
    // gross, excise, trade and scheme any earlier would count AF twice in ic.
    gross *= AF;
    excise *= AF;
    trade *= AF;
    scheme *= AF;
    double lot = tables::num(a[11]) * AF;
    promotion *= AF;

    double FV = 0, FE = 0, FT = 0, FI = 0, FS = 0, FN = 0, FP = 0, FH = 0;
    // Free goods get a value only when ic or tax is due on them; under tax on MRP, tax alone does
    // not bring the line here. Otherwise all these amounts stay 0.
    if (FQ != 0 && (ic_free || (tax_free && !on_mrp))) {
        FV = FQ * QF * rate;
        // When free goods are taxed on their gross value, discounts, excise and ic stay 0 and FN
        // is FV alone. For FQ 2, QF 1, rate 50 and AF 1 that is 100; with a trade discount of 10
        // percent and nothing else, the other way gives 90.
        if (!(tax_free && free_on_gross)) {
            double FB = FV;
            if (excise_kind) {
                FE = FQ * QF * p7;
                if (ex_flag == "E") {
                    if (td_flag != "R") FB = FV + FE;
                } else if (td_flag == "R") {
                    FB = FV - FE;
                    FE = 0;
                }
            } else if (td_flag == "A") {
                FB = p7 * QF;
            }
            FS = per_unit(a[10]) ? FQ * QF * sd : FB * sd / 100;
            // A percentage trade discount comes after the scheme, as for the paid goods: on 100
            // with 10 percent each, FS is 10 and FT is 9.
            FT = per_unit(a[8]) ? FQ * QF * td : (FB - FS) * td / 100;
            if (ic_on_mrp)
                FI = 0;
            else if (ic_before)
                FI = (FV + FE) * ic_rate / 100;
            else
                FI = ((FV + FE) - (FT + FS)) * ic_rate / 100;
        }
        FV *= AF;
        FE *= AF;
        FT *= AF;
        FI *= AF;
        FS *= AF;
        // The ic on free goods joins the line's ic and through it the net, which is why it is
        // taken out of free_taxable further down.
        if (ic_free) ic += FI;
        FN = FV + FE - FT + FI - FS;
        FP = tpr_applies ? AF * QF * FQ * tpr_unit : 0;
        FH = (FN + FP) * h / 100;
    }
    // The promotion enters the gross only after discounts and ic are worked out, so it changes
    // neither, but it does raise the net.
    gross += promotion;
    double N = gross + excise - trade + ic - scheme;
    const double tpr = tpr_applies ? AF * QF * EQ * tpr_unit : 0;
    // Taken before the lot amount comes off: with N 1000, no tpr, h 2 and a lot of 50, the header
    // discount is 20 and the net 950.
    const double header = (N + tpr) * h / 100;
    N -= lot;

    double taxable = 0, free_taxable = 0;
    // Tax is due on the MRP routine's value, on the amounts before discounts, or on the net. In
    // the last case the net is already less the lot: net 950, no tpr, header 20 and no free goods
    // give 930.
    if (on_mrp) {
        const auto v = mrp_args({Value(), Value(true), Value(ic * AF), Value(AF)});
        taxable = GETMRPTAXABLE(rt::Args(v), &free_taxable);
    } else if (before) {
        free_taxable = tax_free && FQ != 0 ? FV + FE + FI : 0;
        taxable = gross + excise + ic + free_taxable;
    } else {
        // With ic_free, FI is already in N through ic; leaving it in FN too would tax it twice.
        if (tax_free && FQ != 0) free_taxable = free_on_gross ? FN : (FN + FP - FH) - (ic_free ? FI : 0);
        taxable = N + tpr - header + free_taxable;
    }
    KNTAXSYSITEM::TaxAmounts t;
    KNTAXSYSITEM::GETTAXSCAMOUNTNEW(taxable, t, tax_rate, sc_rate, adsc_rate, sc_on, adsc_on, 5, 5);

    out.lot = lot;
    out.gross = gross;
    out.trade = trade;
    out.scheme = scheme;
    out.excise = excise;
    out.ic = ic;
    out.tpr = tpr;
    out.header = header;
    out.tax = t.tax;
    out.surcharge = t.surcharge;
    out.additional = t.additional;
    out.taxable = taxable;
    out.free_taxable = free_taxable;
    out.promotion = promotion;
    return round2(N);
}

}  // namespace trade

// ---- PITAXSYSITEM

Value PITAXSYSITEM::INITWITHZERO() {
    // Must run before an item takes another document's lines, since add_line only adds to these
    // sums.
    for (double* m : {&PIGAMT, &PIDDAMT, &PIABTAMT, &PITPRAMT, &PIHDAMT, &PITAXABLE, &PIFTAXABLE, &PITXAMT, &PIFTXAMT,
                      &PISCAMT, &PIADSCAMT, &PIPROMOAMT, &PILOTDIS})
        *m = 0;
    INITWITHZEROCD();
    return KNTAXSYSITEM::INITWITHZERO();
}

// Reads the sums as they stand, so the answer changes once finish has replaced the header discount
// and tax gathered from the lines.
double PITAXSYSITEM::PINETAMT() const {
    return PIGAMT - CDVAL - ITXCDNOTVAL() - PIHDAMT + PITXAMT + PISCAMT + PIADSCAMT - PILOTDIS;
}

// The header discount lowers the taxable value only in the last branch: PIGAMT 1000, CDVAL 100 and
// 5 percent give hd 45, so a PITAXABLE of 1000 becomes 855. A tax type whose rate is below epsilon
// goes there too, whatever its flags say.
double PITAXSYSITEM::PTAXABLE(const Value& header_discount) const {
    const double p = tables::num(header_discount);
    const bool taxed = TAXRT >= purchase_cpp::epsilon();
    const double hd = round2((PIGAMT - CDVAL) * p / 100);
    double v = 0;
    if (taxed && TXMRPFLAG)
        v = round2(PITAXABLE - CDMRPTAXABLE);
    else if (taxed && TXBEFOREDS)
        v = PITAXABLE - CDVAL - CDDISC;
    else
        v = PITAXABLE - CDVAL - hd;
    // PITAXABLE includes the taxable value of free goods for these tax types, so the free part of
    // the CD amounts has to come off as well.
    if (taxed && TXFQTYFLAG && !TXMRPFLAG) {
        v = TXBEFOREDS ? v - FCDVAL - FCDDISC : v - FCDVAL;
        if (TXICFQFLAG) v += FCDABTAMT;
    }
    return v;
}

const rt::Class& PITAXSYSITEM::static_class() {
    using T = PITAXSYSITEM;
    static const rt::Class& c = rt::ClassDef<T>("PITAXSYSITEM", KNTAXSYSITEM::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- PITAXSYSTEM

Value PITAXSYSTEM::INIT(rt::Args a) {
    build(a[0], a[2], nullptr);
    return Value(this);
}

// Goes through the tax table from the top, or from only_code when one is given, and leaves the
// table where the walk ended. The last item made becomes the current one; with none, the user gets
// a message and the count is 0.
void PITAXSYSTEM::build(const Value& taxes_value, const Value& only_code, Value* other_code) {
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
    while (taxes && !taxes->eof()) {
        const std::string code = tables::field_text(*taxes, names::TAXTYPE::Fld::TXSEQNO());
        // The walk ends at the first row with another code, so rows of one code must lie together
        // in the table's order.
        if (!only.empty() && rt::alltrim(code) != only) break;
        if (tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG()) == "P") {
            ATAXTYPE.add(Value(rt::create(names::trade::cls::PITAXSYSITEM(), {taxes_value, Value(code), Value("P")})));
            const std::string post = rt::rtrim(tables::field_text(*taxes, names::TAXTYPE::Fld::TXPOSTAC()));
            // If several purchase tax types post to that account, the last one is handed back; if
            // none does, or the account setting is blank, other_code keeps what it held.
            if (other_code && !other_ac.empty() && post == other_ac) *other_code = Value(code);
        }
        taxes->skip(1);
        tables::let_window_events_run();
    }
    TAXITEMCOUNT = static_cast<uint32_t>(ATAXTYPE.size());
    if (TAXITEMCOUNT > 0)
        set_curitemno(TAXITEMCOUNT);
    else
        core::ui().error_box(GOMAINWINDOW, "No Tax Type Found");
}

// Returns the number of the item the line went to, or 0 when its tax type has none. The result is
// cleared before that check, so after a 0 it holds zeros and no item has changed.
uint32_t PITAXSYSTEM::add_line(rt::Args a, trade::PurchaseLineAmounts* result) {
    using purchase_cpp::add;
    trade::PurchaseLineAmounts scratch;
    trade::PurchaseLineAmounts& out = result ? *result : scratch;
    out = trade::PurchaseLineAmounts();
    const uint32_t n = SCANCURITEM(a[2]);
    if (n == 0) {
        core::ui().error_box(GOMAINWINDOW, "Undefined Purchase TaxType : " + rt::string_or_empty(a[2]));
        return 0;
    }
    // tax_fields_ lives as long as this object, so field places, and the last row when keep_row is
    // set, carry over from line to line.
    const double net = trade::PCALCAMT(a, &out, &tax_fields_);
    PITAXSYSITEM& it = *purchase_item(n);
    add(it.PITPRAMT, out.tpr);
    // PIGAMT is the net plus tpr, not the line's gross: net 950 and tpr 10 add 960. finish takes
    // PITPRAMT off again for the document's value.
    add(it.PIGAMT, net + out.tpr);
    add(it.PIDDAMT, out.trade + out.scheme + out.lot);
    add(it.PIABTAMT, out.ic);
    add(it.PIHDAMT, out.header);
    add(it.PITAXABLE, out.taxable);
    add(it.PITXAMT, out.tax);
    add(it.PISCAMT, out.surcharge);
    add(it.PIADSCAMT, out.additional);
    add(it.PILOTDIS, out.lot);
    add(it.PIPROMOAMT, out.promotion);
    add(it.PIFTAXABLE, out.free_taxable);
    return n;
}

// The line's amounts go to the arguments passed by reference, at the
// positions PCALCAMT hands them back.
Value PITAXSYSTEM::PCALCAMTTX(rt::Args a) {
    trade::PurchaseLineAmounts o;
    const uint32_t n = add_line(a, &o);
    if (n) {
        // Positions 16, 18 and 20 are left out because PCALCAMT reads its inputs QF, tpr and h
        // there. Position 11 is both: the lot amount goes in and comes back times AF. For an
        // unknown tax type nothing is stored and the arguments keep their values.
        const std::pair<size_t, double> results[] = {
            {11, o.lot},        {12, o.gross},   {13, o.trade},        {14, o.scheme},   {15, o.excise},
            {17, o.ic},         {19, o.tpr},     {21, o.header},       {22, o.tax},      {23, o.surcharge},
            {24, o.additional}, {25, o.taxable}, {26, o.free_taxable}, {27, o.promotion}};
        for (const auto& [at, v] : results) rt::store(a, at, Value(v));
    }
    return Value(static_cast<int64_t>(n));
}

// p is the header discount in percent; freight is taken off the net and other is added to it. Each
// item's header discount and tax amounts are replaced, not added to, while PIGAMT and PITAXABLE
// stay as add_line left them.
PurchaseDocumentTotals PITAXSYSTEM::finish(double p, double freight, double other) {
    using purchase_cpp::add;
    PurchaseDocumentTotals r;
    const double eps = purchase_cpp::epsilon();
    auto less_p = [p](double v) { return round2(v - v * p / 100); };
    for (size_t n = 1; n <= ATAXTYPE.size(); ++n) {
        set_curitemno(static_cast<int64_t>(n));
        PITAXSYSITEM* it = purchase_item(n);
        if (!it) continue;
        // An item is passed over only when both its amount and its taxable value are near zero;
        // one whose notes cancel its purchases but which still has a taxable value is counted.
        if (std::fabs(it->PIGAMT - it->CDVAL - it->ITXCDNOTAMT() - it->ITXCDACAMT()) < eps &&
            std::fabs(it->PITAXABLE) < eps)
            continue;
        const double hd = round2((it->PIGAMT - it->CDVAL) * p / 100);
        it->CDRVAL = less_p(it->CDRAMT);
        it->CDEVAL = less_p(it->CDEAMT);
        it->CDBVAL = less_p(it->CDBAMT);
        // This amount is only rounded; the header discount does not lessen it, unlike the three
        // above. It has to be set before the notes and the on-account total read it.
        it->CDACVAL = round2(it->CDACAMT);
        const double t = it->PTAXABLE(Value(p));
        add(r.value, it->PIGAMT - it->PITPRAMT);
        add(r.gross, it->PIGAMT);
        add(r.discounts, it->PIDDAMT);
        add(r.notes, it->CDVAL + it->ITXCDNOTVAL() + it->CDACVAL);
        add(r.on_account, it->CDACVAL);
        add(r.taxable, t);
        KNTAXSYSITEM::TaxAmounts x;
        // The tax is worked out on the item's whole taxable value, not summed from the lines, with
        // both rates added into one: t 930 at 5 percent in all gives 46.50. The whole of it then
        // counts as central or local by the item's flag.
        KNTAXSYSITEM::GETTAXSCAMOUNTNEW(t, x, it->CSTRT + it->RSTRT, it->SCRT, it->ADSCRT,
                                        rt::string_or_empty(it->SCON), rt::string_or_empty(it->ADSCON), 5, 2);
        add(it->CSTFLAG() ? r.central_tax : r.local_tax, x.tax);
        add(r.surcharge, x.surcharge);
        add(r.additional, x.additional);
        add(r.header, hd);
        add(r.promotion, it->PIPROMOAMT);
        add(r.lot, it->PILOTDIS);
        it->PIHDAMT = hd;
        it->PITXAMT = x.tax;
        it->PISCAMT = x.surcharge;
        it->PIADSCAMT = x.additional;
        const double f = it->PTAXABLEOFFREE(Value());
        const double c = f * it->CSTRT / 100;
        // The second rate is charged on the value plus the first tax: f 100, CSTRT 2 and RSTRT 10
        // give c 2 and a total of 12.20.
        it->PIFTXAMT = (f + c) * it->RSTRT / 100 + c;
    }
    r.tax = round2(r.local_tax + r.central_tax);
    // Discounts, lot and promotion are already inside the gross, so they do not appear again.
    // Gross 1000, notes 100, header 45, tax 42.75, freight 20 and other 5 give 882.75.
    r.net = round2(r.gross - r.notes - r.header + r.tax + r.surcharge + r.additional - freight + other);
    return r;
}

// Results 4 to 18 go to the arguments passed by reference.
Value PITAXSYSTEM::PCALCPINETAMT(rt::Args a) {
    const PurchaseDocumentTotals r = finish(tables::num(a[0]), tables::num(a[1]), tables::num(a[2]));
    // The order here is the order of the arguments: value goes to position 3, net to 11,
    // on_account to 17. An entry put in between would shift every result after it for the callers.
    const double results[15] = {r.value,       r.gross,     r.notes,     r.tax,       r.surcharge,
                                r.additional,  r.header,    r.lot,       r.net,       r.taxable,
                                r.central_tax, r.local_tax, r.promotion, r.discounts, r.on_account};
    for (size_t i = 0; i < 15; ++i) rt::store(a, 3 + i, Value(results[i]));
    return Value(r.net);
}

const rt::Class& PITAXSYSTEM::static_class() {
    using T = PITAXSYSTEM;
    static const rt::Class& c = rt::ClassDef<T>("PITAXSYSTEM", KNTAXSYSTEM::static_class())
                                    .creatable()
                                    .declared()
                                    .method("CCALCITVALUE", std::function<Value(T&, rt::Args)>([](T& s, rt::Args a) {
                                                // The third argument goes in as the running amount
                                                // and is written back only when add_note answers
                                                // with an item number; on 0 it keeps its value.
                                                double running = tables::num(a[2]);
                                                const uint32_t n = s.add_note(a[0], a[1], &running);
                                                if (n) rt::store(a, 2, Value(running));
                                                return Value(static_cast<int64_t>(n));
                                            }))
                                    .build();
    return c;
}
