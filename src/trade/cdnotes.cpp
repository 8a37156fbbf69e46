/*
 * Values one credit or debit note line and splits the result into amount, discounts, free goods'
 * share and tax. GETCDOPT turns the series letter into the option that CALCCDAMT receives as a[2].
 * CALCCDAMT works with positive figures through value, excise, discounts and additions, then turns
 * the sign, and derives the free share and the tax from the signed amount. The tax table is moved
 * to the line's tax code on the way.
 */
#include "trade/cdnotes.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/names.upper.h"
#include "trade/mrpamounts.h"
#include "trade/taxline.h"
#include "util/context.h"

using rt::Value;
using trade::round2;

namespace cdnotes_cpp {

// "R" and "W" make a discount an amount per unit; any other type, an empty one included, makes it
// a percentage.
bool per_unit(const Value& type) {
    const std::string t = rt::string_or_empty(type);
    return t == "R" || t == "W";
}

// The empty test is needed because find("") succeeds at position 0, which would put a missing
// category into each set.
bool one_of(const std::string& letter, const char* set) {
    return !letter.empty() && std::string(set).find(letter) != std::string::npos;
}

}  // namespace cdnotes_cpp

namespace trade {

int GETCDOPT(const Value& series) {
    const std::string s = rt::string_or_empty(series);
    if (s == "o") return 1;
    if (s == "m") return 3;
    if (s == "t") return 4;
    // The letters tested above win over the configured text, and that text wins over "k" and "p"
    // below. An empty series would be found in any text, so it is kept out here and ends in the
    // error box.
    if (!s.empty() && tables::kn_text(names::KNCONSTCLASS::Msg::F5SRETSERIES(), "csau").find(s) != std::string::npos)
        return 2;
    if (s == "k") return 5;
    if (s == "p") return 6;
    core::ui().error_box(GOMAINWINDOW, "Invalid series in crdrdtl");
    return 1;
}

rt::Ref<CDAMTINFO> CALCCDAMT(rt::Args a) {
    using cdnotes_cpp::one_of;
    using cdnotes_cpp::per_unit;
    auto info = rt::ref_cast<CDAMTINFO>(rt::create(names::tables_kn_stock::upper::CDAMTINFO()));
    const std::string category = rt::string_or_empty(a[3]);
    const double amount_given = tables::num(a[8]);
    // A note on account with an amount takes it as it stands: 250 gives 250 for "C" and -250 for
    // "D", with method "N" and no tax worked out. With an amount of 0 it falls through and is
    // valued like a goods line.
    if (one_of(category, "CD") && amount_given != 0) {
        info->MAMT = category == "D" ? -amount_given : amount_given;
        info->CDTXMETHOD = "N";
        info->CDTYPE = category;
        return info;
    }
    const Value pm = a[27].is_object() ? a[27] : Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
    const std::string td_flag = rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MTDFLAG()));
    const std::string ex_flag = rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MEXFLAG()));
    const bool tpr_applies = rt::is_true(rt::access(pm, names::PMINFO::Msg::MTPFLAG()));
    const int option = static_cast<int>(tables::num(a[2]));
    const std::string basis = rt::string_or_empty(a[23]), method = rt::string_or_empty(a[18]);

    const double sign = one_of(category, "DMT") ? -1 : 1;
    // When this is false, ic, promotion and tax stay 0, but the line's amount is still worked out.
    const bool taxed = basis != "M" && method != "N";
    const double box = tables::num(a[16]);
    const double per_box = tables::at_least_one(a[16]);
    // Brings the figure per box down to one unit, 20 on a box of 10 giving 2. Under "A" it is an
    // amount to take the discount on, so it stays undivided, as it does for a box size of 1 or
    // less.
    const double excise_unit = tables::num(a[25]) / (td_flag == "A" || box <= 1 ? 1 : box);
    const double tpr_unit = tables::num(a[26]) / per_box;
    IcSettings ic_settings;
    ic_settings.flag = Value("B");
    DBFSERVER* taxes = tables::table_of(a[0]);
    // The three readers below use the table's current row, so this seek has to come before them.
    // Without a table they give false, 0 and empty text.
    if (taxes) taxes->seek(a[17], false);
    if (taxed) ic_settings = GETABTRT(a[0], a[17]);
    auto flag = [&](const rt::Symbol& f) { return taxes && rt::is_true(taxes->get(f)); };
    auto num = [&](const rt::Symbol& f) { return taxes ? tables::num(taxes->get(f)) : 0.0; };
    auto text = [&](const rt::Symbol& f) { return taxes ? rt::string_or_empty(taxes->get(f)) : std::string(); };
    const bool before_ds = option != 3 && option >= 1 && option <= 6 && flag(names::TAXTYPE::Fld::TXBEFOREDS());
    const bool on_mrp = flag(names::TAXTYPE::Fld::TXMRPFLAG()), tax_free = flag(names::TAXTYPE::Fld::TXFQTYFLAG()),
               free_on_gross = flag(names::TAXTYPE::Fld::TXFQGVFLAG()),
               ic_free = flag(names::TAXTYPE::Fld::TXICFQFLAG());
    const double tax_rate = num(names::TAXTYPE::Fld::TXRSTRATE()), sc_rate = num(names::TAXTYPE::Fld::TXSCHRG()),
                 adsc_rate = num(names::TAXTYPE::Fld::TXADSCHRG());
    const std::string sc_on = text(names::TAXTYPE::Fld::TXSCON()), adsc_on = text(names::TAXTYPE::Fld::TXADSCON());

    const double qty = tables::num(a[7]), b = tables::num(a[9]), f = tables::num(a[10]);
    // Just the charged part of a scheme is valued: 11 packs on 10 + 1 give 11 * 10 / 11 = 10. With
    // no scheme the whole quantity is charged.
    const double q = b + f > 0 ? qty * b / (b + f) : qty;
    const double price = tables::num(a[11]), less_by = tables::num(a[12]);
    // For "P" less_by is money off the box price: (100 - 20) / 10 = 8 a unit. For the other
    // categories it is a percentage, taken off the value below.
    const double r = category == "P" ? (price - less_by) / per_box : price / per_box;
    double v = r * q;
    if (category != "P") v -= v * less_by / 100;
    // base is what a percentage discount is taken on. Excise may change it below, while the scheme
    // discount S is worked out on v itself.
    double base = v;
    double S = per_unit(a[20]) ? q * tables::num(a[19]) : v * tables::num(a[19]) / 100;
    double E = 0;
    if (category != "P" && (option == 4 || option == 6)) {
        if (td_flag != "A" && (ex_flag == "E" || ex_flag == "I")) {
            E = q * excise_unit;
            if (ex_flag == "E") {
                // E is cleared before base is set, so on another basis than "P" the excise raises
                // neither the amount nor the discount. On "P", 120 with 20 excise gives a base of
                // 140.
                if (basis != "P") E = 0;
                if (td_flag != "R") base = v + E;
            } else {
                // Included excise is never added to the amount; with "R" it merely lowers the
                // discount's base, 120 - 20 = 100. base must be set before E is cleared.
                if (td_flag == "R") base = v - E;
                E = 0;
            }
        } else if (td_flag == "A") {
            base = excise_unit;
        }
    }
    // A percentage is taken after the scheme discount: (120 - 20) * 5% = 5.
    double D = per_unit(a[14]) ? q * tables::num(a[13]) : (base - S) * tables::num(a[13]) / 100;
    double L = tables::num(a[21]);

    // The note-line routines' positions 1 to 15, the flag left missing.
    const std::vector<Value> note{a[0],  a[1],  a[3], a[7], a[9], a[10], a[11],  a[12],
                                  a[16], a[17], a[4], a[5], a[6], a[24], Value()};
    // Works on a copy, because the same 15 leading values serve several routines that differ from
    // position 16 on.
    auto with = [&](std::initializer_list<Value> rest) {
        std::vector<Value> v2 = note;
        v2.insert(v2.end(), rest);
        return v2;
    };
    double ic = 0, free_ic = 0;
    if (taxed) {
        if (ic_settings.on_mrp) {
            double scratch = 0;
            const auto args = with({Value(), Value(true), Value(1)});
            ic = GETRABTTAXABLE(rt::Args(args), &scratch) * ic_settings.rate / 100;
        } else {
            const bool ic_before = rt::string_or_empty(ic_settings.flag) == "B";
            // Flag "B" takes the rate before the discounts, any other flag after D and S; the lot
            // discount L is not deducted in either case.
            ic = (ic_before ? v + E : v + E - D - S) * ic_settings.rate / 100;
            if (ic_free) {
                // The free goods' part is added on top: 11 on 10 + 1 gives 1.1, so ic becomes
                // 12.1. Without a charged scheme quantity the part is 0, which also avoids
                // dividing by zero.
                free_ic = b == 0 ? 0 : ic * f / b;
                ic += free_ic;
            }
        }
    }
    double promotion = 0;
    if (taxed) {
        const auto args = with({Value(1)});
        promotion = GETRPROMOAMT(rt::Args(args));
    }
    const double tp = tpr_applies ? q * tpr_unit : 0;
    double amount = 0;
    // With tax before discounts the amount stays at 120 and the discounts 5, 20 and 1 are reported
    // beside it. Otherwise they go into the amount, 94, and are cleared so that they are not
    // reported a second time.
    if (before_ds && !on_mrp) {
        amount = round2(v + E + ic + promotion + tp);
    } else {
        amount = round2(v + E - D - S + ic + promotion + tp - L);
        D = S = L = 0;
    }
    if (sign < 0) {
        ic = -ic, promotion = -promotion, amount = -amount, D = -D, S = -S, L = -L;
    }
    double free_amount = 0, free_disc = 0, free_scheme = 0;
    if (tax_free && !on_mrp && b > 0 && f > 0) {
        const double k = f / b;
        if (free_on_gross) {
            free_amount = round2(r * q * k);
            free_ic = 0;
        } else {
            // free_ic is already inside the amount, so it comes out before the free share is
            // taken. At 10 + 1 an amount of 99 gives 9.9.
            free_amount = round2((amount - free_ic) * k);
            free_disc = round2(D * k);
            free_scheme = round2(S * k);
            if (!ic_free) free_ic = 0;
        }
    }
    double mrp_taxable = 0, free_mrp_taxable = 0, taxable = 0, free_taxable = 0;
    KNTAXSYSITEM::TaxAmounts t;
    if (taxed) {
        if (on_mrp) {
            const auto args = with({Value(), Value(true), Value(ic), Value(sign)});
            mrp_taxable = GETRMRPTAXABLE(rt::Args(args), &free_mrp_taxable);
            taxable = mrp_taxable;
            free_taxable = free_mrp_taxable;
        } else {
            // Both amount and free_amount hold the free part of ic, so one is taken off again.
            // With 110 and ic of 11 + 1.1, amount is 122.1, free_amount 12.1, and the taxable
            // value 122.1 + 11 = 133.1.
            free_taxable = free_amount - (tax_free ? free_ic : 0);
            taxable = round2(amount + free_taxable);
        }
        // The tax takes its sign from the taxable value: -94 at 4% gives -3.76.
        KNTAXSYSITEM::GETTAXSCAMOUNTNEW(taxable, t, tax_rate, sc_rate, adsc_rate, sc_on, adsc_on, 2, 3);
    }
    info->MAMT = amount;
    info->MFAMT = free_amount;
    info->MDISC = D;
    info->MFDISC = free_disc;
    info->MABTAMT = ic;
    info->FABTAMT = free_ic;
    info->MTAXAMT = t.tax;
    info->MSCAMT = t.surcharge;
    info->MADSCAMT = t.additional;
    info->MMRPTAXABLE = mrp_taxable;
    info->MFMRPTAXABLE = free_mrp_taxable;
    info->MPROMOAMT = promotion;
    info->MSDISC = S;
    info->MFSDISC = free_scheme;
    info->MLOTDISC = L;
    info->MTAXABLEAMT = taxable;
    info->MFTAXABLEAMT = free_taxable;
    info->MRPTOMRPFLAG = basis == "M";
    info->REPLFLAG = category == "M" || category == "T";
    info->CDTXMETHOD = method;
    info->CDTYPE = category;
    return info;
}

}  // namespace trade
