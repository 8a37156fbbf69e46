/*
 * Gives a settings object its default values from constant tables and offers a few values worked
 * out from it. INIT empties the object, applies the first-edition column and the report options,
 * and for the package code "QX" lays the second edition's values over them in two passes. The
 * second pass depends on BRASKVAT in GOQXCONST, so that object must exist before INIT runs with
 * "QX". The tables are checked while compiling, and the code that writes them into the object
 * relies on that check. The functions at the end copy all settings between two objects and find
 * the global one.
 */
#include "settings/sysconst.h"

#include "core/context.h"
#include "core/defaults.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/fields.h"
#include "settings/names.field.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "util/context.h"

using rt::padr;

// The class is built on the first call and kept in a function-local static, so later calls return
// the same definition. copy_settings walks the instance variables of this class: a setting not
// defined in it would be neither copied nor emptied by INIT.
const rt::Class& SYSCONSTCLASS::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        settings::SettingsDef<SYSCONSTCLASS> d("SYSCONSTCLASS");
        d.creatable();
        d.declared();
        // The date settings take dates only.
        using M = names::SYSCONSTCLASS::Msg;
        // These members are rt::Value, which can hold any kind of value, so the C++ type alone
        // would let a text or a number in.
        d.date_setter(M::ROUNDDT().view(), &SYSCONSTCLASS::ROUNDDT);
        d.date_setter(M::HISTORYDT().view(), &SYSCONSTCLASS::HISTORYDT);
        d.date_setter(M::ROUNDDTCR().view(), &SYSCONSTCLASS::ROUNDDTCR);
        d.date_setter(M::RNDEFFDATE().view(), &SYSCONSTCLASS::RNDEFFDATE);
        d.date_setter(M::UPLOADDATE().view(), &SYSCONSTCLASS::UPLOADDATE);
        return d.build();
    }();
    return c;
}

namespace {

using core::_;
using core::blanks;
using core::Default;
using core::pad;
using S = SYSCONSTCLASS;

// A setting of SYSCONSTCLASS: its member, whichever of the kinds it is.
struct Member {
    // One of the five pointers is set and the others stay null. fits and put test them in this
    // order and take the date for granted when the first four are null, so a further kind needs a
    // branch in both.
    bool S::*logic = nullptr;
    int32_t S::*whole = nullptr;
    double S::*decimal = nullptr;
    std::string S::*text = nullptr;
    rt::Value S::*date = nullptr;

    // The constructors are implicit so that a table row can start with a plain &S::NAME; the
    // member's own type picks the overload. &S::CLEANTAX, a bool, fills logic.
    constexpr Member(bool S::*m) : logic(m) {}
    constexpr Member(int32_t S::*m) : whole(m) {}
    constexpr Member(double S::*m) : decimal(m) {}
    constexpr Member(std::string S::*m) : text(m) {}
    constexpr Member(rt::Value S::*m) : date(m) {}

    // All five pointers are compared, the null ones too, so two Members are equal only when they
    // name the same setting. The search for duplicate rows depends on this.
    constexpr bool operator==(const Member&) const = default;
};

// Who gives a setting its second-edition value: the variant routines
// INITFORBRASK and INITFORQZ (also when called on their own), or INIT
// itself, before the variant.
enum class By : uint8_t { Variant, Init };

// One setting's defaults. INIT empties every setting, then gives it its
// first-edition value; for the package code "QX" the second edition's
// value follows, the VAT variant's where GOQXCONST:BRASKVAT is TRUE and
// the row gives one. _ gives no value: the setting stays empty (first
// edition), keeps its first-edition value (second edition) or takes the
// second edition's (VAT variant).
struct Row {
    // A row may stop after any value from the first on: what is left out gives no value, and the
    // variant routines own the row. A row INIT owns must therefore write out the VAT column as _
    // to reach the last one.
    Member setting;
    Default first;
    Default second = _;
    Default vat = _;
    By by = By::Variant;
};

// The code-generation rule of new product codes: prefix from the product
// type and name (plain variant), or none (VAT variant).
constexpr const char* kPlainCodeRule =
    "{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=Left(mPdType,1)+Left(OnlyAlpha(mPdName),2)}";
constexpr const char* kVatCodeRule = "{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=''}";

// The settings with a default of their own, in declaration order. The
// report options are in kReportOptions; PACKAGE, PRVPACKAGE and OTHPRICE
// follow the package code INIT is given.
constexpr Row kDefaults[] = {
    // setting                 first edition           second edition          VAT variant         by
    {&S::ITEMBYLOTNO,          _,                      false,                  true},
    {&S::FIRSTLOTNO,           999000000001.0},
    {&S::STOCKBYBATCH,         true},
    {&S::USEEXPIRY,            true},
    {&S::DISCBASIS,            "B"},
    {&S::PBTNAME,              "~Batch"},
    {&S::BTNAME,               pad("Batch No.", 10),   "Batch",                _,                  By::Init},
    {&S::MSRRT,                pad("MSR", 6)},
    {&S::RSTPRMPT,             pad("TIN", 8),          pad("TIN", 10)},
    {&S::TAXPRMPT,             pad("VAT", 8)},
    {&S::MSRPRMPT,             "MSR"},
    {&S::DMPRMPT,              "DM"},
    {&S::RMPRMPT,              "RM"},
    {&S::ZMPRMPT,              "ZM"},
    {&S::DRUGLICNO,            pad("DL No.", 13)},
    {&S::EDTCASHRECD,          true},
    {&S::EDTDISCOUNT,          true},
    {&S::DISCTYPE,             "%"},
    {&S::EDTBATCH,             true},
    {&S::EDTFREEQTY,           true},
    {&S::EDTOTHADJ,            true},
    {&S::ROUNDIT,              true},
    {&S::REPORTSTYLE,          1},
    {&S::OTH_AC,               "FRGHT-O"},
    {&S::FREIGHT_AC,           "FREIGHT"},
    {&S::OCT_AC,               pad("OCTROI", 7)},
    {&S::SCH_CUST,             9},
    {&S::PDCODEWIDTH,          5,                      10,                     _,                  By::Init},
    {&S::FREEBASIS1,           "Q"},
    {&S::ONLYTPDISC,           2},
    {&S::STOCKBASIS,           2,                      1,                      _,                  By::Init},
    {&S::SUPSCISNO,            10},
    {&S::REBATEAC,             pad("REBATE", 7)},
    {&S::INTRAC,               "INTREST"},
    {&S::MENUITEMS,            "B",                    "W",                    _,                  By::Init},
    {&S::BOXLOOSEFLAG,         "L"},
    {&S::PDBOXWIDTH,           3},
    {&S::INVREMPROMPT,         pad("Batch to Print", 15)},
    {&S::BRKGRT,               "S"},
    {&S::EXPIRYRT,             "M"},
    {&S::ADDINPKINV,           true},
    {&S::DEFAULTBATCH,         blanks(10)},
    {&S::DISC_AC,              "DISCOUN"},
    {&S::CDISC_AC,             pad("REBATE", 7)},
    {&S::EXDUTYAC,             blanks(7)},
    {&S::EXPLIMIT,             93,                     90},
    {&S::LASTYEARCOIS,         blanks(5)},
    {&S::SECLASTYEARCOIS,      blanks(5)},
    {&S::THILASTYEARCOIS,      blanks(5)},
    {&S::FOULASTYEARCOIS,      blanks(5)},
    {&S::FIVLASTYEARCOIS,      blanks(5)},
    {&S::SLASTYEARCO,          blanks(10)},
    {&S::SSECLASTYEARCO,       blanks(10)},
    {&S::STHILASTYEARCO,       blanks(10)},
    {&S::SFOULASTYEARCO,       blanks(10)},
    {&S::SFIVLASTYEARCO,       blanks(10)},
    {&S::MULTISERIES,          _,                      true,                   _,                  By::Init},
    {&S::PKINVNAME,            blanks(15)},
    {&S::ROUND_AC,             pad("ROA", 7)},
    {&S::STD_MSG,              blanks(80)},
    {&S::STD_SP,               blanks(5)},
    {&S::STD_TXTYPE,           blanks(5)},
    {&S::CMNOWIDTH,            6},
    {&S::STRATEWIDTH,          8},
    {&S::STOCKCTRL,            "1"},
    {&S::MDRTINCRNOTE,         true},
    {&S::OVERDUEAMT,           100},
    {&S::OVERDUEDAYS,          60},
    {&S::REPLADJSR,            "CSAO"},
    {&S::REPLADJPR,            90},
    {&S::DUESERIES,            "C"},
    {&S::TRNLOGSERIES,         pad("/S/C/A/O/K/P/I/p/o/m/t/H/U/B/L/D/TX/PD/CU/Rc/FO/FH/", 60), ""},
    {&S::WSALEPRMPT,           "Wholesale"},
    {&S::DISTPRMPT,            "Distribution"},
    {&S::EXPDATEFORMAT,        "MM/YYYY"},
    {&S::HIDEMENUWINDOW,       true},
    {&S::AUTORCPOST,           true},
    {&S::SINVTYPE,             "D",                    "W",                    _,                  By::Init},
    {&S::PKINVTYPE,            "D",                    "W",                    _,                  By::Init},
    {&S::TOINVTYPE,            "D",                    "W",                    _,                  By::Init},
    {&S::EDTPIVOUCHER,         true},
    {&S::TAXPERIOD,            6},
    {&S::CDTAXOPT,             "TTTT"},
    {&S::TXDIFAC,              "TXDIFAC"},
    {&S::TOINVNAME,            "Transfer"},
    {&S::WPOSTMETHOD,          "B"},
    {&S::BHNOWIDTH,            10},
    {&S::PURPRMPT,             "Purchase Invoice"},
    {&S::TRNINPRMPT,           "Transfer In"},
    {&S::SALEPRMPT,            "Sale Rate"},
    {&S::TRADEPRMPT,           "Trade Rate"},
    {&S::STQTYWIDTH,           5},
    {&S::LINKPO,               true},
    {&S::TCS_TCSAC,            "TCS_TCS"},
    {&S::TCS_SCAC,             "TCS_SC"},
    {&S::TCS_EDUAC,            "TCS_EDU"},
    {&S::HISTNODAYS,           3},
    {&S::EDTCDPRICE,           true},
    {&S::LYHISTORY,            true},
    {&S::LOCKEXMONTH,          180},
    {&S::HISTLOCKSALE,         true},
    {&S::CLEANTAX,             true},
    {&S::PKPYTOPT,             "R"},
    {&S::INVDATELOCK,          true},
    {&S::YOMPRINTINVOICE,      true},
    {&S::ROUNDITCR,            true},
    {&S::PRODUCTNAMEWIDTH,     20},
    {&S::UPDATETAX,            _,                      true},
    {&S::HIDEMODRCPT,          true},
    {&S::LRNOTMODIFICATION,    true},
    {&S::SALESINVSR,           "A"},
    {&S::PURCHINVSR,           "A"},
    {&S::DEFAULTSSR,           "A"},
    {&S::TRNLAST3PDTL,         true},
    {&S::TRNLAST3SDTL,         true},
    {&S::DEFLOCATION,          "01"},
    {&S::EDTHDRDISC,           true},
    {&S::SHORTKEYONVIEW,       true},
    {&S::WILDBHNO,             "***"},
    {&S::FIXEDLENGTH,          _,                      true},
    {&S::INVLENGTH,            _,                      24},
    {&S::SUP_SCH,              _,                      10},
    {&S::PAT_SCH,              _,                      9},
    {&S::CUST_SCH,             _,                      23},
    {&S::CONTROLSTOCK,         _,                      "3"},
    {&S::STARTINVSR,           _,                      "A"},
    {&S::SSTARTINVSR,          _,                      "A"},
    {&S::WSTARTINVSR,          _,                      "A"},
    {&S::PSTARTINVSR,          _,                      "A"},
    {&S::ROUNDOFF,             _,                      false,                  true},
    {&S::BILLRT,               _,                      "S",                    "E"},
    {&S::MARGINRT,             _,                      "B",                    "E"},
    {&S::ALLOWMODIFY,          _,                      false,                  true},
    {&S::ALLOWCANCEL,          _,                      true},
    {&S::SHOWMINLVL,           _,                      true},
    {&S::STAYSP,               _,                      true},
    {&S::PIMODIFY,             _,                      true},
    {&S::PICANCEL,             _,                      true},
    {&S::INCLUDETPR,           _,                      false,                  true},
    {&S::PRINTINADD,           _,                      true},
    {&S::REGNOPROMPT,          _,                      pad("REG. No.", 12)},
    {&S::EXTRAFPROMPT,         _,                      blanks(15)},
    {&S::EXTRAFWIDTH,          _,                      50},
    {&S::LTPRMPT,              _,                      pad("Local Tax", 10)},
    {&S::LTABRV,               _,                      "LT"},
    {&S::DTPRMPT,              _,                      pad("Doctor", 10)},
    {&S::PTPRMPT,              _,                      pad("Patient", 10)},
    {&S::BHPRMPT,              _,                      pad("Batch No", 10)},
    {&S::STRIPPRMPT,           _,                      pad("Strip", 10)},
    {&S::TABPRMPT,             _,                      pad("Tab", 10)},
    {&S::TRADERTPRMPT,         _,                      pad("Trade Rate", 12)},
    {&S::UDF1PRMPT,            _,                      pad("Mfr. Name", 20)},
    {&S::UDF2PRMPT,            _,                      pad("Extra Field", 20)},
    {&S::GENERICPRMPT,         _,                      pad("Generic", 15)},
    {&S::SCHEDULEDPRMPT,       _,                      pad("Scheduled", 10)},
    {&S::SPPRMPT,              _,                      pad("Sales Person", 20)},
    {&S::DISCAC,               _,                      pad("DISCAC", 7)},
    {&S::OTHADJAC,             _,                      "OTHADAC"},
    {&S::SRTNAC,               _,                      pad("STP", 7),          "OTHADAC"},
    {&S::PDISCAC,              _,                      blanks(7)},
    {&S::PTAXDIFFAC,           _,                      blanks(7)},
    {&S::PAMTDIFFAC,           _,                      blanks(7)},
    {&S::POTHADJAC,            _,                      blanks(7)},
    {&S::WDISCAC,              _,                      pad("DISCAC", 7),       blanks(7)},
    {&S::WOTHADJAC,            _,                      "OTHADAC"},
    {&S::WROUNDOFFAC,          _,                      pad("RNDOFF", 7)},
    {&S::EDITDISC,             _,                      true},
    {&S::EDITADJ,              _,                      true},
    {&S::EDITCASHRCPT,         _,                      true},
    {&S::EDITINVSR,            _,                      true},
    {&S::EDITCASHADDR,         _,                      false,                  true},
    {&S::STDDTCD,              _,                      blanks(7)},
    {&S::STDMSG,               _,                      blanks(80),             "Get Well Soon."},
    {&S::SECONDLASTYEARCOIS,   _,                      blanks(5)},
    {&S::THIRDLASTYEARCOIS,    _,                      blanks(5)},
    {&S::FOURTHLASTYEARCOIS,   _,                      blanks(5)},
    {&S::FIFTHLASTYEARCOIS,    _,                      blanks(5)},
    {&S::POSTBILLBYBILL,       _,                      true},
    {&S::SALRTBASIS,           _,                      "MLT"},
    {&S::PURRTBASIS,           _,                      "MRT"},
    {&S::POSTWHSALE,           _,                      false,                  true},
    {&S::POSTPURCH,            _,                      false,                  true},
    {&S::ROUNDOFFAC,           _,                      pad("RNDOFF", 7)},
    {&S::PDCDGENBLK,           _,                      kPlainCodeRule,         kVatCodeRule},
    {&S::BRASKASQZ,            _,                      true,                   false},
    {&S::ADJQTYOPT,            _,                      "O"},
    {&S::ADJQTYPROMPT,         _,                      "Op.Stock Adj."},
    {&S::DATEFOREXP,           _,                      "L"},
    {&S::BUSINESSTYPE,         _,                      "C"},
    {&S::TRIPRMPT,             _,                      "Transfer From HO"},
    {&S::TRIPRMPTEXP,          _,                      "Transfer From HO(Expiry)"},
    {&S::TROPRMPT,             _,                      "Transfer to Branch"},
    {&S::TROPRMPTEXP,          _,                      "Transfer to Branch(Expiry)"},
    {&S::PIDISCBASIS,          _,                      "%",                    ""},
    {&S::EDITRATE,             _,                      true},
    {&S::USEQTYSCHEME,         _,                      false,                  _,                  By::Init},
    {&S::SSTARTINVSRR,         _,                      "A"},
    {&S::PSTARTINVSRR,         _,                      "A"},
    {&S::ASKCOUNTER,           _,                      false,                  true},
    {&S::USESLEBARRAY,         _,                      true,                   _,                  By::Init},
    {&S::ALLOWSRATE,           _,                      false,                  _,                  By::Init},
    {&S::POSTSERIES,           _,                      "A",                    _,                  By::Init},
    {&S::UPDFIRSTTIME,         _,                      true,                   _,                  By::Init},
    {&S::MRWLSERVERQTYTYPE,    "C"},
};

// The report options: INITREPCONST, every edition.
constexpr Row kReportOptions[] = {
    {&S::REPCUSTLISTOPT,       "SC"},
    {&S::REPSUPLISTOPT,        "SC"},
    {&S::REPPRODLISTOPT,       "ATT"},
    {&S::REPAGEINGBYDATE,      "GLDATE"},
    {&S::REPUSERRATEPROMPT,    ""},
    {&S::REPUSERRATECB,        ""},
};

// A default fits when put can store it in the setting without losing anything. No value at all
// fits every kind, because the apply functions skip it.
constexpr bool fits(const Member& m, const Default& d) {
    using Is = Default::Is;
    if (!d.given()) return true;
    if (m.logic) return d.is == Is::Logic;
    if (m.whole) return d.is == Is::Whole;
    // A decimal setting also takes a whole number, which put converts. The reverse is refused:
    // 999000000001.0, the value of FIRSTLOTNO, is beyond the range of int32_t and would not
    // survive in a whole setting.
    if (m.decimal) return d.is == Is::Whole || d.is == Is::Decimal;
    if (m.text) return d.is == Is::Text;
    // Only the empty date is accepted, since put writes an empty date to a date setting whatever
    // the row says.
    return d.is == Is::EmptyDate;
}

// Every value is of its setting's kind, a VAT value comes with a second
// edition's, INIT's own second-edition values are the same in both
// variants, and no setting has two rows.
constexpr bool well_formed() {
    // Walks both tables and tells the callback which one a row comes from, as the rules for the
    // report options are stricter and duplicates are looked for across the two.
    auto each_row = [](auto&& f) {
        for (const Row& r : kDefaults) f(r, false);
        for (const Row& r : kReportOptions) f(r, true);
    };
    bool ok = true;
    each_row([&](const Row& r, bool report) {
        ok = ok && fits(r.setting, r.first) && fits(r.setting, r.second) && fits(r.setting, r.vat);
        // apply_second looks at the second-edition value first and skips the row without one, so a
        // VAT value standing alone would never be applied.
        ok = ok && (!r.vat.given() || r.second.given());
        // INIT applies its own rows before it looks at the variant, with the VAT column off. A VAT
        // value in such a row would be ignored, and a row without a second-edition value would
        // have nothing for INIT to do.
        ok = ok && (r.by == By::Variant || (r.second.given() && !r.vat.given()));
        // INITREPCONST applies the first column only, and apply_second does not visit this table,
        // so any other value here would have no effect.
        ok = ok && (!report || (!r.second.given() && r.by == By::Variant));
        int count = 0;
        // The row meets itself once in this count, so 1 means unique. A setting listed in both
        // tables, or twice in one, gives 2; the row applied later would silently win.
        each_row([&](const Row& o, bool) { count += o.setting == r.setting; });
        ok = ok && count == 1;
    });
    return ok;
}
// Since a bad row stops the build, put can pick the field of the default by the setting's kind
// without a check at run time.
static_assert(well_formed(), "a row of the system constants' defaults is malformed");

// Writes one default into the member the row names. The caller makes sure that a value is given: _
// holds nothing meant to be stored.
void put(S& s, const Member& m, const Default& d) {
    if (m.logic)
        s.*m.logic = d.logic;
    else if (m.whole)
        s.*m.whole = d.whole;
    else if (m.decimal)
        s.*m.decimal = d.is == Default::Is::Whole ? d.whole : d.decimal;
    else if (m.text)
        s.*m.text = d.whole < 0 ? std::string(d.text) : padr(d.text, d.whole);
    else
        s.*m.date = rt::Value::empty_date();
}

// The array is taken by reference so that its length comes with it and both tables can share the
// function. Rows without a first-edition value are passed over: FIXEDLENGTH, for one, stays as
// INIT emptied it.
template <size_t N>
void apply_first(S& s, const Row (&rows)[N]) {
    for (const Row& r : rows)
        if (r.first.given()) put(s, r.setting, r.first);
}

// Applies the second-edition values of the rows owned by the given routine. With vat set, BILLRT
// becomes "E" instead of "S", while ALLOWCANCEL has no VAT value and is true either way. A row
// without a second-edition value is left alone: STRATEWIDTH keeps its 8, whereas EXPLIMIT goes
// from 93 to 90.
void apply_second(S& s, By by, bool vat) {
    for (const Row& r : kDefaults)
        if (r.by == by && r.second.given()) put(s, r.setting, vat && r.vat.given() ? r.vat : r.second);
}

}  // namespace

// Applies no defaults: the members keep their initial values, which INIT takes as the empty state.
// Defaults come only with a call of INIT.
SYSCONSTCLASS::SYSCONSTCLASS() = default;

// Brings the object to the defaults of a package, whatever it held before; nil stands for "KN".
// Later steps overwrite earlier ones, so their order decides the result: with "QX", BTNAME is
// first "Batch No." padded to ten characters and then "Batch".
void SYSCONSTCLASS::INIT(const rt::Value& package) {
    std::string code = package.is_nil() ? std::string("KN") : std::string(package.as_string("SYSCONSTCLASS:INIT"));
    {
        // A newly constructed object serves as the source of empty values. INIT is not called on
        // it, so there is no recursion. Without this copy, settings that have no first-edition
        // value would keep what an earlier INIT or a read of the company's settings left in them.
        SYSCONSTCLASS empty;
        settings::copy_settings(*this, empty);
    }
    // Runs for the second edition as well, because many rows have a first-edition value only and
    // the second edition keeps it.
    apply_first(*this, kDefaults);
    PACKAGE = code;
    PRVPACKAGE = code;
    INITREPCONST();
    // The other price's caption follows the code itself: any code but "KN" is a wholesale price.
    OTHPRICE = code == "KN" ? padr("INST.", 8) : padr("W.Sale", 8);

    // The code is trimmed for this test only; PACKAGE and PRVPACKAGE keep it as given, so "QX"
    // followed by blanks also selects the second edition. For any other code the work ends here
    // and GOQXCONST is not needed.
    if (rt::alltrim(PACKAGE) != "QX") return;
    apply_second(*this, By::Init, false);
    // The variant cannot be chosen without this object, so INIT raises an error instead of
    // assuming one. By then the object already holds the first-edition values and INIT's own
    // second-edition ones, but none of the variant's.
    if (!GOQXCONST.is_object())
        throw rt::Error::make(rt::EG_NOVAR, "SYSCONSTCLASS:INIT",
                              "The second edition's constants (GOQXCONST) must be created before the system constants");
    // TRUE selects the VAT column through INITFORQZ, which for example makes BRASKASQZ false;
    // otherwise INITFORBRASK makes it true.
    if (rt::is_true(rt::access(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT())))
        INITFORQZ();
    else
        INITFORBRASK();
}

// Called on its own, it puts the report options back to their defaults and leaves the other
// settings as they are.
void SYSCONSTCLASS::INITREPCONST() { apply_first(*this, kReportOptions); }

// Nothing is emptied first. Called on its own, it resets the variant's rows that have a
// second-edition value, while INIT's rows, such as BTNAME or MENUITEMS, keep what they hold.
void SYSCONSTCLASS::INITFORBRASK() { apply_second(*this, By::Variant, false); }

// Writes the same rows as INITFORBRASK, with the VAT value where there is one, so going from one
// variant to the other leaves no value of the former behind. SRTNAC changes from "STP" padded to
// seven characters to "OTHADAC".
void SYSCONSTCLASS::INITFORQZ() { apply_second(*this, By::Variant, true); }

// The comparison is exact, blanks included. Any value but "GEN", the default "ATT" among them,
// gives the attributes prompt.
std::string SYSCONSTCLASS::PBATTRIBLISTPROMPT() const {
    return REPPRODLISTOPT == "GEN" ? "Generic List" : "Attributes List";
}

// Lists the invoice kinds on offer as pairs of a caption and a series letter, in a fixed order.
// With the first-edition defaults and transfer set, the result is "Wholesale" with "C",
// "Distribution" with "S" and "Transfer" with "O".
rt::Array SYSCONSTCLASS::GETINVSRARRAY(bool transfer) const {
    auto within = [](const std::string& s, const char* in) { return rt::contains(rt::Value(s), rt::Value(in)); };
    rt::Array kinds;
    // MENUITEMS is looked for inside the list of letters, not the other way round. "B" is in both
    // "W/B" and "D/B" and so brings both kinds, while the second edition's "W" brings the
    // wholesale one alone.
    if (within(MENUITEMS, "W/B")) kinds.add(rt::Array{rt::Value(WSALEPRMPT), rt::Value("C")});
    if (within(MENUITEMS, "D/B")) kinds.add(rt::Array{rt::Value(DISTPRMPT), rt::Value("S")});
    // The default name is fifteen blanks, which trims to nothing, so this kind appears only once
    // the company has given it a name.
    if (!rt::alltrim(PKINVNAME).empty()) kinds.add(rt::Array{rt::Value(rt::alltrim(PKINVNAME)), rt::Value("A")});
    if (transfer) kinds.add(rt::Array{rt::Value(rt::alltrim(TOINVNAME)), rt::Value("O")});
    return kinds;
}

// Finds the tax type in the given table object, then works out the tax from its rate and its MRP
// flag. The result is not rounded, and the table stays at the position SEEK gave it.
double SYSCONSTCLASS::GETVATTXAMT(const rt::Value& tax_types, const rt::Value& tax_type, double amount, double mrp,
                                  bool inclusive) const {
    rt::send(tax_types, dbf::msg::SEEK(), {tax_type});
    rt::Value rate_v = rt::send(tax_types, dbf::msg::FIELDGET(), {rt::Value(names::settings::field::TXRSTRATE())});
    rt::Value on_mrp = rt::send(tax_types, dbf::msg::FIELDGET(), {rt::Value(names::settings::field::TXMRPFLAG())});
    // A rate that is not a number counts as 0, which makes the tax 0 in each of the cases below.
    double rate = rate_v.is_number() ? rate_v.number_value() : 0;
    // The flag takes precedence: the tax is then on mrp alone, and neither amount nor inclusive
    // matters. An mrp of 200 at 5 percent gives 10.
    if (on_mrp.is_logical() && on_mrp.logical_value()) return mrp * rate / 100;
    // The amount already contains the tax, so the tax is the share rate / (100 + rate) of it: 105
    // at 5 percent gives 5. The line after it adds the tax on top, where 100 at 5 percent gives 5.
    if (inclusive) return amount * (rate / (100 + rate));
    return amount * rate / 100;
}

namespace settings {

// Copies by name through the runtime, so the date setters of the class check the dates on their
// way in. A setting added to the class is copied, and emptied by INIT, without a change here.
void copy_settings(SYSCONSTCLASS& to, SYSCONSTCLASS& from) {
    for (rt::Symbol name : SYSCONSTCLASS::static_class().ivar_names()) rt::assign(to, name, rt::access(from, name));
}

// Gives null while GOSYSCONST holds no object or one of another class, so a caller that may run
// before the settings are created has to test the result. The pointer is borrowed from the global
// value and must not be deleted or kept beyond it.
SYSCONSTCLASS* sys_const() {
    return GOSYSCONST.is_object() ? dynamic_cast<SYSCONSTCLASS*>(GOSYSCONST.object_value()) : nullptr;
}

}  // namespace settings
