/*
 * Keeps the tax types and turns their rates into tax, surcharge and ledger account values. The
 * declaration tables describe the fields and the key order, and static_class binds them to the
 * class. The rate, description and account methods read the current row, so a caller positions the
 * table first; GETTAXSCAMOUNT can look a code up itself, while tax_amounts works from its
 * arguments alone. Both ways of calculating share surcharge_base and round_to, which keeps their
 * results in step. POSTCHANGE, the upgrade hook, moves older rows to the layout the rate methods
 * expect: one rate in TXRSTRATE, with TXCSTFLAG telling central from local.
 */
#include "tables/common/taxtype.h"

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/events.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace TAXTYPE_decl {

// TXSEQNO is the key, and its width of 7 is what ADDONEREC pads a code to before the look-up.
// TXABATERT and ABATERT are separate fields with the same caption; POSTCHANGE and ADDONEREC write
// TXABATERT. TXCSTRATE stays declared because POSTCHANGE reads the former central rate from it.
constexpr core::FieldDecl kFields[] = {
    {"TXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"TXDESC", &fsc::CHARACTER10, "Description"},
    {"TXABTRATE", &fsc::NUMERIC9_5, "I.C.Rate"},
    {"TXABTFLAG", &fsc::CHARACTER1, "Add I.C. Before/After Disc."},
    {"TXABTDESC", &fsc::CHARACTER15, "I.C.Desciption"},
    {"TXABTAC", &fsc::CHARACTER7, "I.C.A/c"},
    {"TXCSTFLAG", &fsc::LOGICALFS, "C.S.T. Flag"},
    {"TXRSTRATE", &fsc::NUMERIC8_4, "L.S.T. Rate"},
    {"TXPOSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"TXTAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"TXFORM", &fsc::CHARACTER10, "Form"},
    {"TXFLAG", &fsc::CHARACTER1, "Applicable For Sale/Purch."},
    {"TXLESSBY", &fsc::NUMERIC8_4, "Reduce Disc. in Sales By"},
    {"TXLESSMRP", &fsc::LOGICALFS, "Reduce Disc. in Sales of MRP"},
    {"TXSCHRG", &fsc::NUMERIC8_5, "Surcharge Rate"},
    {"TXSCHAC", &fsc::CHARACTER7, "Surcharge A/c"},
    {"TXADSCHRG", &fsc::NUMERIC8_4, "Ad.Surchrg.Rate"},
    {"TXADSCHAC", &fsc::CHARACTER7, "Ad.Surcheg A/c"},
    {"TXBEFOREDS", &fsc::LOGICALFS, "Tax Before Discount"},
    {"TXMRPFLAG", &fsc::LOGICALFS, "Calculation on M.R.P."},
    {"TXABATERT", &fsc::NUMERIC8_5, "Abatement Rate"},
    {"TXLTEFLAG", &fsc::LOGICALFS, "Abatement Rebate fo LTE"},
    {"TXMRPINCIC", &fsc::LOGICALFS, "Tax On MRP Value+IC"},
    {"TXFQTYFLAG", &fsc::LOGICALFS, "Tax on Free Goods"},
    {"TXICFQFLAG", &fsc::LOGICALFS, "Add I.C. on Free Goods"},
    {"TXFQGVFLAG", &fsc::LOGICALFS, "Free Qty. Tax on Gross Value"},
    {"TXPROMORT", &fsc::NUMERIC8_5, "Promotion Rate % of MRP On Free Goods"},
    {"TXVATFLAG", &fsc::LOGICALFS, "Tax Type for VAT"},
    {"TXABTONMRP", &fsc::LOGICALFS, "Add I.C. On MRP"},
    {"TXRPOSTAC", &fsc::CHARACTER7, "Posting A/c Returns"},
    {"TXBPOSTAC", &fsc::CHARACTER7, "Posting A/c Breakage"},
    {"TXEPOSTAC", &fsc::CHARACTER7, "Posting A/c Expiry"},
    {"TXTAXDESC", &fsc::CHARACTER15, "Tax Desciption"},
    {"TXSCDESC", &fsc::CHARACTER15, "S.C.Desciption"},
    {"TXADSCDESC", &fsc::CHARACTER15, "ADSC Desciption"},
    {"TXSCON", &fsc::CHARACTER1, "SC Applicable On"},
    {"TXADSCON", &fsc::CHARACTER1, "AD SC Applicable On"},
    {"TXINCL", "TXINCLINRT", &fsc::NUMERIC8_5, "Tax Included in Rates"},
    {"TXCSTRATE", &fsc::NUMERIC8_4, "C.S.T. Rate"},
    {"TXCSTSEQNO", &fsc::CHARACTER7, "TxSeqNo Inter State"},
    {"TXNTSEQNO", &fsc::CHARACTER7, "TxSeqno for non tin"},
    {"TXITEMDESC", &fsc::CHARACTER20, "Item Description for VAT Forms (Commodity)"},
    {"TXSCHNO", &fsc::CHARACTER10, "Schedule No. For Vat Forms"},
    {"TXSCHSRNO", &fsc::CHARACTER10, "Schedule SR No. For Vat Forms"},
    {"TXINCLLTE", &fsc::LOGICALFS, "Tax Inclusive in Rates for LTE"},
    {"ABATERT", &fsc::NUMERIC8_5, "Abatement Rate"},
    {"TXVATINCL", &fsc::LOGICALFS, "Tax Rate Inc. For Vat"},
};
// The single order runs by tax code; a seek by code relies on it being the active one.
constexpr core::TagDecl kTags[] = {{"TX_NO", "TXSEQNO"}};
constexpr core::IndexDecl kIndexes[] = {{"TAXTYPE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TAXTYPE_decl

// Reads TXRSTRATE, not TXCSTRATE: the row has one rate in use and the flag decides which tax it
// belongs to. With TXRSTRATE 4 and the flag set, CSTRATE is 4 and RSTRATE is 0; with the flag off
// they change places.
Value TAXTYPE::CSTRATE() {
    return rt::is_true(get(::names::TAXTYPE::Fld::TXCSTFLAG())) ? get(::names::TAXTYPE::Fld::TXRSTRATE()) : Value(0);
}
Value TAXTYPE::RSTRATE() {
    return rt::is_true(get(::names::TAXTYPE::Fld::TXCSTFLAG())) ? Value(0) : get(::names::TAXTYPE::Fld::TXRSTRATE());
}
bool TAXTYPE::ISCST() { return rt::is_true(get(::names::TAXTYPE::Fld::TXCSTFLAG())); }
// Defined as the opposite of ISCST, so a row is either central or local and cannot be both or
// neither.
bool TAXTYPE::ISLST() { return !ISCST(); }

std::string TAXTYPE::TAXDESC() {
    Value desc = get(::names::TAXTYPE::Fld::TXABTDESC());
    if (!desc.is_empty()) return rt::string_or_empty(desc);
    // No separator is added: the blank in "B 4.00" comes from the five-character picture, which
    // leaves room for a second digit. A rate of 12.5 gives "B12.50".
    return tables::field_text(*this, ::names::TAXTYPE::Fld::TXABTFLAG()) +
           TRAN(get(::names::TAXTYPE::Fld::TXABTRATE()), Value("99.99"));
}

// Completes every row: the I.C. flag, commodity and description where they
// are empty; the abatement rate of MRP tax types when the upgrade adds it;
// and, on the upgrade from the layout that kept a separate central rate,
// the central flag, the descriptions and the rates moved into their places.
Value TAXTYPE::POSTCHANGE(rt::Args a) {
    // When the table cannot be opened no row is changed, yet the hook still answers TRUE.
    if (!tables::open_self_natural(*this)) return Value(true);
    // The old structure has to be asked, because the opened table already has the new fields and
    // could not tell whether this upgrade added them.
    const bool new_abatement = !tables::had_field(a[0], ::names::TAXTYPE::Fld::TXABATERT());
    const bool new_cst_flag = !tables::had_field(a[0], ::names::TAXTYPE::Fld::TXCSTFLAG());
    // Padded to the width of TXITEMDESC and read once, ahead of the loop, as it is the same for
    // every row.
    const std::string commodity = rt::padr(tables::global_text(names::GLOBALCONSTCLASS::Msg::COMMODITY()), 20);
    tables::each_record(*this, [&] {
        // Leaves only this record out; the loop goes on with the next one.
        if (!RECLOCK(Value())) return;
        const double ic = tables::num(get(::names::TAXTYPE::Fld::TXABTRATE()));
        // Only sale rows with a charge and a blank letter get "B"; a letter already present is
        // kept here.
        if (tables::field_text(*this, ::names::TAXTYPE::Fld::TXFLAG()) == "S" && ic != 0 &&
            tables::trimmed(*this, ::names::TAXTYPE::Fld::TXABTFLAG()).empty())
            put(::names::TAXTYPE::Fld::TXABTFLAG(), Value("B"));
        if (get(::names::TAXTYPE::Fld::TXITEMDESC()).is_empty())
            put(::names::TAXTYPE::Fld::TXITEMDESC(), Value(commodity));
        if (ic != 0 && get(::names::TAXTYPE::Fld::TXABTDESC()).is_empty()) {
            // Picks the picture, so that whole rates show no decimals: 12 gives "IC @12%", while
            // 12.5 gives "IC @12.50%".
            const bool fraction = tables::num(DECPART(Value(ic))) != 0;
            put(::names::TAXTYPE::Fld::TXABTDESC(),
                Value("IC @" + TRAN(Value(ic), Value(fraction ? "99.99%" : "99%"))));
        }
        // Must stay ahead of the rate moves below, which may overwrite TXRSTRATE; here it still
        // holds the local rate of the old row.
        if (new_abatement && rt::is_true(get(::names::TAXTYPE::Fld::TXMRPFLAG())))
            put(::names::TAXTYPE::Fld::TXABATERT(), get(::names::TAXTYPE::Fld::TXRSTRATE()));
        // Runs only when the old structure had no TXCSTFLAG. On a later upgrade these lines would
        // overwrite descriptions and surcharge letters that have since been changed.
        if (new_cst_flag) {
            put(::names::TAXTYPE::Fld::TXTAXDESC(), Value("Tax"));
            put(::names::TAXTYPE::Fld::TXSCDESC(), Value("Surcharge"));
            put(::names::TAXTYPE::Fld::TXADSCDESC(), Value("Addl.Surcharge"));
            // Reached with an empty description only when the row had no I.C. rate, since the step
            // above has filled the others.
            if (get(::names::TAXTYPE::Fld::TXABTDESC()).is_empty())
                put(::names::TAXTYPE::Fld::TXABTDESC(), Value("I.C."));
            put(::names::TAXTYPE::Fld::TXSCON(), Value("T"));
            put(::names::TAXTYPE::Fld::TXADSCON(), Value("T"));
            // Both rates are taken before any of the fields is rewritten; the decisions below
            // depend on these old values.
            const double c = tables::num(get(::names::TAXTYPE::Fld::TXCSTRATE()));
            const double r = tables::num(get(::names::TAXTYPE::Fld::TXRSTRATE()));
            // A central rate above 0 makes the row central. Without any rate the description
            // decides, in either letter case: "Cst Exempt" counts as central. A row with only a
            // local rate stays local whatever its description says.
            const bool cst =
                c > 0 || (c == 0 && r == 0 &&
                          rt::upper(tables::field_text(*this, ::names::TAXTYPE::Fld::TXDESC())).find("CST") !=
                              std::string::npos);
            put(::names::TAXTYPE::Fld::TXCSTFLAG(), Value(cst));
            if (c > 0) {
                // With both rates present the local one keeps TXRSTRATE and the central one is
                // added to the I.C. charge. Central 2, local 4 and I.C. 1 become I.C. 3 with
                // letter "A" and TXRSTRATE 4, and the central flag set just above is taken back.
                if (r > 0) {
                    put(::names::TAXTYPE::Fld::TXABTRATE(),
                        Value(c + tables::num(get(::names::TAXTYPE::Fld::TXABTRATE()))));
                    put(::names::TAXTYPE::Fld::TXABTFLAG(), Value("A"));
                    put(::names::TAXTYPE::Fld::TXCSTFLAG(), Value(false));
                } else {
                    // A central rate on its own moves into TXRSTRATE, where CSTRATE looks for it.
                    put(::names::TAXTYPE::Fld::TXRSTRATE(), Value(c));
                }
                // Applies to both cases above: the charge account takes over the tax account of
                // the row.
                put(::names::TAXTYPE::Fld::TXABTAC(), get(::names::TAXTYPE::Fld::TXTAXAC()));
            }
            // Cleared last, once the rate has found its new place, so that it is not held twice.
            put(::names::TAXTYPE::Fld::TXCSTRATE(), Value(0));
        }
        // Commits and unlocks row by row, so no lock is carried on to the next record.
        COMMITANDUNLOCK();
    });
    tables::close_self(*this);
    return Value(true);
}

// ---- Tax and surcharge amounts -------------------------------------------------------------

namespace taxtype_cpp {

// Halves go away from zero: 0.125 to 2 decimals gives 0.13, and -0.125 gives -0.13.
double round_to(double x, int d) { return rt::round_half_away(x, d); }

// The base of a surcharge by its letter.
double surcharge_base(const std::string& letter, double tax, double amount) {
    // For an amount of 1000 with tax 40, "S" gives 1000, "N" gives 1040 and "T", a blank or any
    // other letter gives 40.
    if (letter == "S") return amount;
    if (letter == "N") return amount + tax;
    return tax;
}

int decimals_or_five(const Value& v) {
    // Anything but a number counts as 0, and 0 means 5; rounding to whole units therefore cannot
    // be asked for through this argument.
    const int d = v.is_number() ? static_cast<int>(v.as_int()) : 0;
    return d == 0 ? 5 : d;
}

}  // namespace taxtype_cpp

double TAXTYPE::GETTAXAMT(const Value& amount) {
    return taxtype_cpp::round_to(tables::num(amount) * tables::num(get(::names::TAXTYPE::Fld::TXRSTRATE())) / 100, 5);
}

double TAXTYPE::GETSCAMT(const Value& tax, const Value& amount) {
    const double rate = tables::num(get(::names::TAXTYPE::Fld::TXSCHRG()));
    // Without a rate the result is 0 whatever the letter, so the base is not worked out.
    if (rate == 0) return 0;
    const double base = taxtype_cpp::surcharge_base(tables::field_text(*this, ::names::TAXTYPE::Fld::TXSCON()),
                                                    tables::num(tax), tables::num(amount));
    return taxtype_cpp::round_to(base * rate / 100, 5);
}

double TAXTYPE::GETADSCAMT(const Value& tax, const Value& amount) {
    const double rate = tables::num(get(::names::TAXTYPE::Fld::TXADSCHRG()));
    if (rate == 0) return 0;
    const double base = taxtype_cpp::surcharge_base(tables::field_text(*this, ::names::TAXTYPE::Fld::TXADSCON()),
                                                    tables::num(tax), tables::num(amount));
    return taxtype_cpp::round_to(base * rate / 100, 5);
}

double TAXTYPE::GETTAXSCAMOUNT(const Value& amount, const Value& code) {
    // A code that is not blank moves the table, and it is left there afterwards; the three amounts
    // below then come from that row.
    if (!rt::alltrim(rt::string_or_empty(code)).empty()) seek(code, false);
    const double tax = GETTAXAMT(amount);
    const Value t(tax);
    // Both surcharges start from the tax already rounded to 5 decimals, and only the sum goes to
    // 2. For 1000 at 4 percent, with a 10 percent surcharge on the tax: 40 + 4 = 44.
    return taxtype_cpp::round_to(tax + GETSCAMT(t, amount) + GETADSCAMT(t, amount), 2);
}

TAXTYPE::Amounts TAXTYPE::tax_amounts(double amount, double tax_rate, double sc_rate, double adsc_rate,
                                      const std::string& sc_on, const std::string& adsc_on, int tax_decimals,
                                      int sc_decimals) {
    // Repeats the default for callers that come here directly with 0.
    if (tax_decimals == 0) tax_decimals = 5;
    if (sc_decimals == 0) sc_decimals = 5;
    Amounts a;
    a.tax = taxtype_cpp::round_to(amount * tax_rate / 100, tax_decimals);
    // The additional surcharge never includes the first one. For 250 at 12.5 percent, 10 percent
    // on "T" and 1 percent on "S": tax 31.25, surcharge 3.125, additional 2.5, total 36.88.
    a.surcharge = taxtype_cpp::round_to(taxtype_cpp::surcharge_base(sc_on, a.tax, amount) * sc_rate / 100, sc_decimals);
    a.additional =
        taxtype_cpp::round_to(taxtype_cpp::surcharge_base(adsc_on, a.tax, amount) * adsc_rate / 100, sc_decimals);
    a.total = taxtype_cpp::round_to(a.tax + a.surcharge + a.additional, 2);
    return a;
}

double TAXTYPE::GETTAXSCAMOUNTNEW(rt::Args a) {
    const Amounts r = tax_amounts(tables::num(a[0]), tables::num(a[4]), tables::num(a[5]), tables::num(a[6]),
                                  rt::string_or_empty(a[7]), rt::string_or_empty(a[8]),
                                  taxtype_cpp::decimals_or_five(a[9]), taxtype_cpp::decimals_or_five(a[10]));
    // Stored only after the calculation; positions 1 to 3 are results, and what they held before
    // is not read.
    rt::store(a, 1, Value(r.tax));
    rt::store(a, 2, Value(r.surcharge));
    rt::store(a, 3, Value(r.additional));
    return r.total;
}

rt::Value TAXTYPE::ADDONEREC(rt::Args a) {
    // The position in this list is the position of the argument: a[i] goes into field i. A field
    // put in the middle would shift every later argument of the callers.
    static constexpr const rt::NameConstant kFields[] = {
        &Fld::TXSEQNO,   &Fld::TXDESC,     &Fld::TXRSTRATE,  &Fld::TXABTRATE, &Fld::TXCSTRATE,
        &Fld::TXPOSTAC,  &Fld::TXTAXAC,    &Fld::TXFLAG,     &Fld::TXABTFLAG, &Fld::TXABTDESC,
        &Fld::TXTAXDESC, &Fld::TXSCDESC,   &Fld::TXADSCDESC, &Fld::TXVATFLAG, &Fld::TXCSTFLAG,
        &Fld::TXMRPFLAG, &Fld::TXFQTYFLAG, &Fld::TXABATERT,  &Fld::TXLTEFLAG, &Fld::TXVATINCL};
    // An existing row is left as it is; none of the arguments is written to it.
    if (seek(Value(rt::padr(rt::string_or_empty(a[0]), 7)), false)) return Value(this);
    if (!APPEND(Value())) return Value(this);
    for (size_t i = 0; i < std::size(kFields); ++i) put(kFields[i](), a[i]);
    return Value(this);
}

bool TAXTYPE::APPENDRECORD(rt::Args a) {
    static constexpr const rt::NameConstant kFields[] = {&Fld::TXSEQNO,   &Fld::TXDESC,   &Fld::TXRSTRATE,
                                                         &Fld::TXCSTFLAG, &Fld::TXPOSTAC, &Fld::TXTAXAC,
                                                         &Fld::TXFLAG,    &Fld::TXSCHRG,  &Fld::TXSCHAC};
    if (!APPEND(Value())) return true;
    for (size_t i = 0; i < std::size(kFields); ++i) put(kFields[i](), a[i]);
    // These three letters have no argument: the I.C. letter starts as "B" and both surcharges are
    // reckoned on the tax.
    put(::names::TAXTYPE::Fld::TXABTFLAG(), Value("B"));
    put(::names::TAXTYPE::Fld::TXSCON(), Value("T"));
    put(::names::TAXTYPE::Fld::TXADSCON(), Value("T"));
    COMMITANDUNLOCK();
    return true;
}

rt::Array TAXTYPE::FILLFROMTAX(const Value& letter) {
    rt::Array rows;
    for (go_top(); !eof(); skip(1)) {
        // Rows whose letter differs are passed over, and a table without a match gives an empty
        // list.
        if (rt::exact_equal(get(::names::TAXTYPE::Fld::TXFLAG()), letter)) {
            const Value code = get(::names::TAXTYPE::Fld::TXSEQNO());
            rows.add(Value(rt::Array{code, code}));
        }
        // Lets pending window events run after each row, matching or not, so the program stays
        // responsive during a long scan.
        tables::let_window_events_run();
    }
    return rows;
}

std::string TAXTYPE::CDPOSTAC(const Value& kind_value, const Value& type) {
    // Type "T" overrides the kind. Otherwise an empty kind, being contained in any text, takes the
    // breakage account, and a longer one such as "BE" matches no letter and takes the returns
    // account.
    const std::string kind = rt::string_or_empty(kind_value);
    // A kind matches a letter when it is contained in the one-letter text.
    auto is = [&](const char* letter) { return std::string(letter).find(kind) != std::string::npos; };
    std::string account;
    if (rt::string_or_empty(type) == "T")
        account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXPOSTAC());
    else if (is("B"))
        account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXBPOSTAC());
    else if (is("E"))
        account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXEPOSTAC());
    else if (is("P"))
        account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXPOSTAC());
    else
        account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXRPOSTAC());
    // A row that has no special account falls back to the general posting account, which may
    // itself be blank.
    if (rt::alltrim(account).empty()) account = tables::field_text(*this, ::names::TAXTYPE::Fld::TXPOSTAC());
    return account;
}

const rt::Class& TAXTYPE::static_class() {
    using T = TAXTYPE;
    // Built on the first call and kept; later calls return the same class object.
    static const rt::Class& c = core::table_class<T>("TAXTYPE", PDBFSERVER::static_class(), TAXTYPE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
