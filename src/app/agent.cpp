/*
 * Holds the fixed data of nine principals (their flags, method names, caption parts and a table of
 * settings) and applies the data of the current one to the global settings objects. The current
 * principal is the first whose flag is set, and its enum value indexes every per-principal array
 * here. An opening runs settings first, then the working period, then the identity, because the
 * later steps read what the earlier ones have put into the shared objects. The identity step loads
 * the depot list, finds the company's row in it and copies that row into the company and principal
 * objects. add_agent_commands hangs these steps on two runtime classes, so the rest of the program
 * reaches them by message name.
 */
#include "app/agent.h"

#include <array>
#include <functional>
#include <mutex>

#include "admin/curpcompany.h"
#include "admin/curpcompany.names.h"
#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "app/names.msg.h"
#include "app/tempclass.h"
#include "core/appinfo.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "core/names.setting.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace app {

namespace {

// What the program carries of each principal beside its depot list.
struct PrincipalInfo {
    // Used for more than display: it also forms the source text of the caption block, such as "{||
    // ZUDHeading() }", and goes into the messages shown to the user.
    const char* name;           // the principal's own name, as its methods spell it
    rt::NameConstant flag;      // its flag among the first edition's settings
    rt::NameConstant settings;  // its settings method
    rt::NameConstant loader;    // its depot-list loader
    // The firm name put into the current principal (empty: the principal's
    // name is left as it is), the short form of the firm name in the
    // caption and the short name put into CNFHOABBRIV. The short forms and
    // short names of principals whose own are not supplied stand in as the
    // principal's name.
    std::string firm, caption_short, abbrev;
    bool lan;  // the caption ends with " (LAN)"
};

// The rows must stand in the order of the Principal enum, since idx() turns the enum value
// straight into a position here: KOV is 1 and so reads the second row. Swapping two rows would
// give one principal the flag, methods and caption of another without any error. The table is
// built at the first call, so it is ready whenever another function asks for it.
std::array<PrincipalInfo, kPrincipals>& infos() {
    static std::array<PrincipalInfo, kPrincipals> a{{
        {"PARNO", &names::KNCONSTCLASS::Msg::PARNOFLAG, &names::app::command::DEFINEPARNOCONST,
         &names::app::command::LOADPARNOLOCARRAY, "", "PARNO", "PARNO", false},
        {"KOV", &names::KNCONSTCLASS::Msg::KOVFLAG, &names::app::command::DEFINEKOVCONST,
         &names::app::command::LOADKOVLOCARRAY, "", "KOV", "KOV", false},
        {"ZUD", &names::KNCONSTCLASS::Msg::ZUDFLAG, &names::app::command::DEFINEZUDCONST,
         &names::app::command::LOADZUDLOCARRAY, "", "ZUD", "ZUD", false},
        {"QIV", &names::KNCONSTCLASS::Msg::QIVFLAG, &names::app::command::DEFINEQIVCONST,
         &names::app::command::LOADQIVLOCARRAY, "", "QIV", "QIV", false},
        {"YAL", &names::KNCONSTCLASS::Msg::YALFLAG, &names::app::command::DEFINEYALCONST,
         &names::app::command::LOADYALLOCARRAY, "", "YAL", "YAL", true},
        {"VEP", &names::KNCONSTCLASS::Msg::VEPFLAG, &names::app::command::DEFINEVEPCONST,
         &names::app::command::LOADVEPLOCARRAY, "", "VEP", "VEP", true},
        {"JOV", &names::KNCONSTCLASS::Msg::JOVFLAG, &names::app::command::DEFINEJOVCONST,
         &names::app::command::LOADJOVLOCARRAY, "", "JOV", "JOV", true},
        {"YOM", &names::KNCONSTCLASS::Msg::YOMFLAG, &names::app::command::DEFINEYOMCONST,
         &names::app::command::LOADYOMLOCARRAY, "", "YOM", "YOM", true},
        {"NUX", &names::KNCONSTCLASS::Msg::NUXFLAG, &names::app::command::DEFINENUXCONST,
         &names::app::command::LOADNUXLOCARRAY, "", "NUX", "NUX", false},
    }};
    return a;
}

// Lists installed by set_depot_list, one slot per principal. An empty slot means that nothing is
// installed, and depot_list then turns to the data file. Read or write it only while holding
// data_mutex().
std::array<std::vector<DepotRow>, kPrincipals>& lists() {
    static std::array<std::vector<DepotRow>, kPrincipals> l;
    return l;
}

// Guards lists() alone. The settings objects and the table of infos() are used without it.
std::mutex& data_mutex() {
    static std::mutex m;
    return m;
}

// Depends on the enum counting up from 0 without gaps; a value outside 0 to kPrincipals - 1 would
// index past the arrays.
size_t idx(Principal p) { return static_cast<size_t>(p); }

// The table stores the name as something to call, so the symbol is fetched at each use.
const rt::Symbol& flag_of(Principal p) { return infos()[idx(p)].flag(); }

// ---- the settings family ----------------------------------------------------------------

// One setting assigned by the principals' methods: the object, the field,
// its kind and its value per principal in the order of selection
// (nullptr: not assigned by that principal).
struct SettingRow {
    char object;  // 'G' global, 'S' system, 'K' first-edition constants
    rt::NameConstant field;  // the setting, a member of the object's class
    char kind;  // 'L' logical ("T"/"F"), 'N' number, 'C' text
    std::array<const char*, kPrincipals> values;
};

// Writes the same value nine times. The count is fixed: were kPrincipals raised without widening
// this macro, the extra places would be filled with null and the added principal would silently
// miss these settings.
#define ALL9(v)                       \
    {                                 \
        { v, v, v, v, v, v, v, v, v } \
    }
// Marks a setting that the principal does not touch. assign_settings skips a null entry, so the
// setting keeps whatever it held before, while any non-null text is assigned.
#define NOPE nullptr

// clang-format off
const SettingRow kSettings[] = {
    // Alike for all nine.
    {'G', &names::GLOBALCONSTCLASS::Msg::SUPERPWD, 'L', ALL9("F")},
    {'G', &names::GLOBALCONSTCLASS::Msg::ALLOWALL, 'L', ALL9("F")},
    {'G', &names::GLOBALCONSTCLASS::Msg::PRINTDATE, 'L', ALL9("F")},
    {'G', &names::GLOBALCONSTCLASS::Msg::OMBRELFLAG, 'L', ALL9("F")},
    {'S', &names::SYSCONSTCLASS::Msg::STOCKBYBATCH, 'L', ALL9("T")},
    {'S', &names::SYSCONSTCLASS::Msg::MEDICAL, 'L', ALL9("T")},
    {'S', &names::SYSCONSTCLASS::Msg::USEEXPIRY, 'L', ALL9("T")},
    {'S', &names::SYSCONSTCLASS::Msg::ROUNDIT, 'L', ALL9("T")},
    {'S', &names::SYSCONSTCLASS::Msg::EDTCASHRECD, 'L', ALL9("F")},
    {'S', &names::SYSCONSTCLASS::Msg::EDTDISCOUNT, 'L', ALL9("F")},
    {'S', &names::SYSCONSTCLASS::Msg::EDTREPLQTY, 'L', ALL9("F")},
    {'S', &names::SYSCONSTCLASS::Msg::USENEGATIVEACTQTY, 'L', ALL9("F")},
    {'S', &names::SYSCONSTCLASS::Msg::PDCODEWIDTH, 'N', ALL9("5")},
    {'S', &names::SYSCONSTCLASS::Msg::CMNOWIDTH, 'N', ALL9("6")},
    {'S', &names::SYSCONSTCLASS::Msg::ONLYTPDISC, 'N', ALL9("2")},
    {'S', &names::SYSCONSTCLASS::Msg::SUPSCISNO, 'N', ALL9("0")},
    {'S', &names::SYSCONSTCLASS::Msg::MENUITEMS, 'C', ALL9("D")},
    {'S', &names::SYSCONSTCLASS::Msg::STOCKCTRL, 'C', ALL9("1")},
    {'S', &names::SYSCONSTCLASS::Msg::INVREMPROMPT, 'C', ALL9("               ")},
    {'S', &names::SYSCONSTCLASS::Msg::TOINVNAME, 'C', ALL9("Stock Transfer To C&F")},
    {'S', &names::SYSCONSTCLASS::Msg::TRNINPRMPT, 'C', ALL9("Stock Transfer From C&F")},
    {'K', &names::KNCONSTCLASS::Msg::LOCKINVOICE, 'L', ALL9("T")},
    // Differing between principals:    PARNO  KOV   ZUD   QIV   YAL   VEP   JOV   YOM   NUX
    {'G', &names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR, 'C', {{"", NOPE, "", "", "", NOPE, NOPE, NOPE, NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::PRNRESETSTR, 'C', {{"", NOPE, "", "", "", NOPE, NOPE, NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::MULTIPCOMP, 'L', {{"F", "F", "F", "F", "F", "F", "F", NOPE, "F"}}},
    {'S', &names::SYSCONSTCLASS::Msg::INVEDIT, 'L', {{"T", "T", "T", "T", "T", "T", "T", NOPE, "T"}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTPRICE, 'L', {{"F", "F", "F", "F", "F", "T", "T", "F", "F"}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTTAXTYPE, 'L', {{"T", "F", "T", "T", "T", "T", "T", "F", "F"}}},
    {'S', &names::SYSCONSTCLASS::Msg::SALESINBOX, 'L', {{"F", "T", "F", "F", "F", "T", "F", "T", "T"}}},
    {'S', &names::SYSCONSTCLASS::Msg::BOXLOOSEFLAG, 'C', {{NOPE, "B", NOPE, NOPE, NOPE, "B", NOPE, "B", "B"}}},
    {'S', &names::SYSCONSTCLASS::Msg::OVERDUEWARN, 'N', {{"1", "2", "2", "1", "1", "1", "2", "2", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::OVERDUEDAYS, 'N', {{NOPE, "45", "40", NOPE, NOPE, NOPE, NOPE, "50", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::OVERDUEAMT, 'N', {{NOPE, NOPE, "1000", NOPE, NOPE, NOPE, NOPE, "5000", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTCDISC, 'L', {{NOPE, "T", "T", NOPE, NOPE, "T", "T", NOPE, "T"}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTCDISCON, 'L', {{NOPE, "T", "T", NOPE, NOPE, "T", "T", "T", "T"}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTDDINFO, 'L', {{NOPE, "T", "T", NOPE, NOPE, "T", "T", "T", "T"}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTCDBYDD, 'L', {{NOPE, "F", "T", NOPE, NOPE, "F", "F", "F", "F"}}},
    {'S', &names::SYSCONSTCLASS::Msg::MSRPRMPT, 'C', {{"ASE", "MSR", "ASE", "ASE", "ASE", "MSR", "MSR", "O-Rep", "MSR"}}},
    {'S', &names::SYSCONSTCLASS::Msg::MSRRT, 'C', {{"ASE Rate", NOPE, "ASE Rate", "ASE Rate", "ASE Rate", NOPE, NOPE, NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::DMPRMPT, 'C', {{"A.S.M", "A.S.M", "A.S.M", "A.S.M", "A.S.M", "A.S.M", "A.S.M", "ABM", "A.S.M"}}},
    {'S', &names::SYSCONSTCLASS::Msg::RMPRMPT, 'C', {{"R.M", "R.M", "R.S.M", "R.M", "R.M", "R.M", "R.M", "RBM", "R.M"}}},
    {'S', &names::SYSCONSTCLASS::Msg::ZMPRMPT, 'C', {{"Z.M", "Z.M", "Z.M", "Z.M", "Z.M", "Z.M", "Z.M", "DGM", "Z.M"}}},
    {'S', &names::SYSCONSTCLASS::Msg::SALEPRMPT, 'C', {{"Sale Rate", "Sale Rate", "Sale Rate", "Sale Rate", "Sale Rate", "Sale Rate", "Sale Rate", "PTS", "Sale Rate"}}},
    {'S', &names::SYSCONSTCLASS::Msg::TRADEPRMPT, 'C', {{"Trade Rate", "Trade Rate", "Trade Rate", "Trade Rate", "Trade Rate", "Trade Rate", "Trade Rate", "PTR", "Trade Rate"}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITCASHCR, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, "F", NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::APPLYCASHDISCON, 'C', {{NOPE, NOPE, "G", NOPE, NOPE, NOPE, NOPE, "N", NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", "F", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::MULTISERIES, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", "T", NOPE}}},
    // One principal's own:             PARNO  KOV   ZUD   QIV   YAL   VEP   JOV   YOM   NUX
    {'S', &names::SYSCONSTCLASS::Msg::EDTEXDUTY, 'L', {{NOPE, NOPE, "T", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EXPIRYRT, 'C', {{NOPE, NOPE, "S", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::BRKGRT, 'C', {{NOPE, NOPE, "S", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITCASHDISC, 'L', {{NOPE, NOPE, "T", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITCASHDISCON, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITDDINFO, 'L', {{NOPE, NOPE, "T", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::USECASHDISCBYDD, 'L', {{NOPE, NOPE, "T", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITFREIGHT, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITOCTROI, 'L', {{NOPE, NOPE, "T", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITHDRDISC, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITCDRTTYPE, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::ALLOWCDADJININV, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::EDITCDDISC, 'L', {{NOPE, NOPE, "F", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::CRDRTYPESET, 'C', {{NOPE, NOPE, "B/E/P/R/C/D/", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::REPLTYPESET, 'C', {{NOPE, NOPE, "B/E/M/", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'K', &names::KNCONSTCLASS::Msg::PRETTYPESET, 'C', {{NOPE, NOPE, "B/E/N/P/C/D/", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::PKINVNAME, 'C', {{NOPE, "Retail Invoice", NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::PRINTVNO, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "T", NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::GPCDWIDTH, 'N', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "5", NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::TXCDWIDTH, 'N', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "5", NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::PARTYNAMEWIDTH, 'N', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "30", NOPE}}},
    {'G', &names::GLOBALCONSTCLASS::Msg::BHNOWIDTH, 'N', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "14", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::BHNOWIDTH, 'N', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "14", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTSCHDISC, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTLOTDISC, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EDTHDRDISC, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::PURPRMPT, 'C', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "Stock Transfer Form HO/Purchase", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::EXPDATEFORMAT, 'C', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "DD/MM/YYYY", NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::YOMPRINTINVOICE, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "F", NOPE, NOPE}}},
    {'S', &names::SYSCONSTCLASS::Msg::HIDEMODRCPT, 'L', {{NOPE, NOPE, NOPE, NOPE, NOPE, NOPE, "T", NOPE, NOPE}}},
};
// clang-format on
#undef ALL9
#undef NOPE

// Any letter other than 'G' and 'S' selects the first-edition constants, so a mistyped letter in
// the table is not caught but sends the setting to that object.
const Value& object_of(char o) { return o == 'G' ? GOGLOBALCONST : o == 'S' ? GOSYSCONST : GOKNCONST; }

// Needs a non-null text, which assign_settings makes sure of before calling. For 'L' only the
// first character counts, and anything but a capital T gives false. For 'N' the text must begin
// with a number, since std::stol throws otherwise; "45" becomes the integer 45. Every other kind
// passes the text through unchanged, blanks included.
Value value_of(char kind, const char* text) {
    if (kind == 'L') return Value(text[0] == 'T');
    if (kind == 'N') return Value(static_cast<int64_t>(std::stol(text)));
    return Value(std::string(text));
}

// Walks the whole table and takes the principal's column from each row. For OVERDUEDAYS, ZUD has
// "40" and gets the number 40, while PARNO has no entry and keeps its present value. The result is
// true in every case, so it tells a caller nothing about how many settings were changed.
bool assign_settings(Principal p) {
    for (const SettingRow& r : kSettings)
        if (const char* v = r.values[idx(p)]) rt::assign(object_of(r.object), r.field(), value_of(r.kind, v));
    // Percentage discounts get two decimals where the discount is figured on
    // the trade rate or the MRP basis.
    const std::string basis =
        rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISCBASIS())));
    // DISCBASIS has no row in the table, so the basis is the one the system settings already hold.
    // It is trimmed before the test and compared with case: "T " gives 2 decimals, while "t", a
    // blank or any other letter gives 0.
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISCWIDTH(),
               Value(static_cast<int64_t>(basis == "T" || basis == "M" ? 2 : 0)));
    return true;
}

// ---- dates ----------------------------------------------------------------------------------

int32_t date_of(const rt::Symbol& field) {
    // A setting that holds no date comes back as 0, and callers use 0 as the sign for "not set";
    // working_period, for one, takes a lock date of 0 to mean that nothing is locked.
    Value v = core::setting(GOGLOBALCONST, field);
    return v.is_date() ? v.date_value() : 0;
}

void set_date(const rt::Symbol& field, int32_t day) { rt::assign(GOGLOBALCONST, field, Value::date(day)); }

// Goes through year, month and day because day numbers carry no month boundary of their own: the
// number of 17 May becomes that of 1 May.
int32_t first_of_month(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    return rt::ymd_to_day(d.year, d.month, 1);
}

// The month's last day; February has 29 days in the years divisible by 4.
int32_t last_of_month(int32_t day) {
    const rt::Ymd d = rt::day_to_ymd(day);
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months count from 1 and the table from 0, hence the minus one: April is month 4 and reads
    // entry 3, which is 30.
    int n = kDays[d.month - 1];
    if (d.month == 2 && d.year % 4 == 0) n = 29;
    return rt::ymd_to_day(d.year, d.month, n);
}

// The first day of the month of the last sale invoice by date (of the
// working date without one); false when the invoice table cannot be read.
bool month_of_last_invoice(int32_t& start) {
    // From here until the table is known to be open, start is left alone. On false the caller
    // therefore still has the value it passed in.
    Value t(rt::create(::names::tables_kn_documents::cls::SIHDR()));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return false;
    // The order has to be set before going to the bottom. With the date order active the last
    // record is the one with the latest date; without it the last record would be whichever the
    // table's current order puts there.
    rt::send(t, dbf::msg::SETORDER(), {names::SIHDR::Tag::SI_DT()});
    rt::send(t, dbf::msg::GOBOTTOM());
    // Being at the end of file right after going to the bottom means that the table has no record,
    // so there is no date to read. The empty value then leads to the working date below.
    Value last = rt::is_true(rt::send(t, dbf::msg::EOF_()))
                     ? Value()
                     : rt::send(t, dbf::msg::FIELDGET(), {Value(::names::INVHDRSERVER::Fld::SIDATE())});
    // The date has already been fetched into a value of its own, so the table can be closed before
    // it is used.
    rt::send(t, dbf::msg::CLOSE());
    const int32_t day = last.is_date() ? last.date_value() : 0;
    start = first_of_month(day != 0 ? day : date_of(names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    return true;
}

// Picks the first day of the working period and, for a depot, closes the period at the end of that
// day's month. With a lock date of 10 April and a year end after it, the start is 11 April; a
// depot then gets 11 April to 30 April as its period and as its financial year, while a head
// office gets only the new IDATE and keeps its year.
void working_period() {
    const int32_t lock = date_of(names::GLOBALCONSTCLASS::Msg::LOCKDATE()),
                  end = date_of(names::GLOBALCONSTCLASS::Msg::ENDFY());
    // A lock date on or after the year's end leaves no open day, so all dates stay as they are. A
    // lock date of 0 must not stop here, as it means that nothing is locked yet.
    if (lock != 0 && lock >= end) return;
    const bool head_office = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFHOFLAG());
    // Passes the bare file name through DEFAULTDIRFILENAME and tests whether the name that comes
    // back exists on disk. The table itself is not opened for this.
    auto in_company = [](const core::CompanyFile& f) {
        return os::exists(rt::string_or_empty(
            rt::send(GOKNCONST, names::KNCONSTCLASS::Msg::DEFAULTDIRFILENAME(), {Value(f.name())})));
    };
    // IDATE is the default and survives in two cases: when the invoice table exists but its index
    // file does not, and when the table cannot be opened.
    int32_t start = date_of(names::GLOBALCONSTCLASS::Msg::IDATE());
    if (lock != 0) {
        // Dates are plain day numbers, so adding one gives the next calendar day, across month and
        // year ends too.
        start = lock + 1;
    } else if (head_office || !in_company(core::CompanyFile::dbf(names::tables_kn_documents::cls::SIHDR()))) {
        // Without an invoice table there is no last invoice to go by, and a head office does not
        // follow its invoices at all, so both begin at SDATE.
        start = date_of(names::GLOBALCONSTCLASS::Msg::SDATE());
    } else if (in_company(core::CompanyFile::cdx(names::tables_kn_documents::cls::SIHDR()))) {
        // The result can be ignored because start changes only on success. The index file is
        // tested for first, since the search for the last invoice relies on one of its tags.
        month_of_last_invoice(start);
    }
    set_date(names::GLOBALCONSTCLASS::Msg::IDATE(), start);
    // ENDFY is overwritten here, and it is the same setting that the check at the top compares
    // with the lock date. A second call in the same session therefore measures the lock against
    // the end of the month, not against the end of the full year.
    if (!head_office) {
        const int32_t last = last_of_month(start);
        set_date(names::GLOBALCONSTCLASS::Msg::LDATE(), last);
        set_date(names::GLOBALCONSTCLASS::Msg::ENDFY(), last);
        set_date(names::GLOBALCONSTCLASS::Msg::STARTFY(), start);
    }
}

// ---- identity -------------------------------------------------------------------------------

std::string trimmed(const Value& obj, rt::Symbol field) {
    return rt::alltrim(rt::string_or_empty(core::setting(obj, field)));
}

// The result is exactly width characters long, so that what follows it in the caption starts at a
// fixed column. Longer text loses its tail. When the blanks are uneven the extra one goes to the
// right: "abc" in 6 gets 1 blank before and 2 after.
std::string centred(const std::string& s, size_t width) {
    if (s.size() >= width) return s.substr(0, width);
    const size_t pad = width - s.size();
    return std::string(pad / 2, ' ') + s + std::string(pad - pad / 2, ' ');
}

// The block captures only the principal and reads the settings each time it is evaluated. That
// lets assign_address install it before the company's name is final, and lets a later change of
// the working date show in the caption without installing the block again.
Value caption_block(Principal p) {
    return Value(rt::make_block(
        [p](rt::Args) {
            // For KOV with alias "K01" and location "PUNE", the middle part is "(K01)  KOV
            // LTD.PUNE", 19 characters, which is centred in 45 with 13 blanks on either side. YOM
            // is the exception: it shows the company's own name in the brackets and no short form.
            const PrincipalInfo& info = infos()[idx(p)];
            std::string inner;
            const std::string loc = trimmed(GOKNCONST, names::KNCONSTCLASS::Msg::CNFLOC());
            if (p == Principal::YOM)
                inner = "(" + trimmed(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()) + ") " + loc;
            else
                inner = "(" + trimmed(GOCURPCOMPANY, dbf::msg::ALIAS()) + ")  " + info.caption_short + " LTD." + loc;
            // Added before the centring, so it counts towards the 45 characters and is the first
            // thing cut when the names are long.
            if (info.lan) inner += " (LAN)";
            Value date = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
            return Value("Merrowind (India) Pvt. Ltd.  " + centred(inner, 45) +
                         "  DATE : " + (date.is_date() ? rt::dtoc(date.date_value()) : std::string()) + " * " +
                         SESSION(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE())));
        },
        std::string("{|| ") + infos()[idx(p)].name + "Heading() }"));
}

// The position counts from 1, as the row numbers in assign_address do. A setting that holds no
// array gives an empty text, so callers need not test for one.
std::string element(const Value& array, size_t i) {
    if (!array.is_array()) return {};
    const rt::Array& a = array.array_value();
    return rt::string_or_empty(a.get(i));
}

void end_program() { rt::send(GOMAINWINDOW, ::names::core::msg::TBQUIT()); }

}  // namespace

// Returns a copy, so the caller can go through the rows without the lock. An installed list wins
// over the file and is not checked against the rules for lists here. The file is read anew at each
// call that finds nothing installed, which means an edited file takes effect at the next loading.
std::vector<DepotRow> depot_list(Principal p) {
    {
        // The inner braces release the lock before the file is read, so slow disk access does not
        // hold up set_depot_list.
        std::lock_guard lock(data_mutex());
        if (!lists()[idx(p)].empty()) return lists()[idx(p)];
    }
    const std::string path = depot_file_path();
    if (path.empty()) return {};
    DepotFile f = read_depot_file(path);
    // A list is taken whole or not at all: one broken rule leaves this principal without rows.
    // Faults in the rows of other principals do not matter here.
    if (!f.found || !f.unreadable.empty() || !f.faults[idx(p)].empty()) return {};
    // The rows are part of a local object, and returning a part would copy it; the explicit move
    // avoids that.
    return std::move(f.rows[idx(p)]);
}

// Points at a string literal, so the pointer stays valid for the whole run and must not be freed.
const char* principal_name(Principal p) { return infos()[idx(p)].name; }

// Replaces the slot as a whole. Copies handed out earlier by depot_list are not affected, and the
// arrays in the settings stay as they are until the list is loaded again. Passing no rows removes
// the installed list, so the file counts again.
void set_depot_list(Principal p, std::vector<DepotRow> rows) {
    std::lock_guard lock(data_mutex());
    lists()[idx(p)] = std::move(rows);
}

// Writes p only when it returns true. Callers pass an uninitialised variable, so p must not be
// read after false. With the flags of both KOV and YOM set, KOV is chosen, as it comes first in
// the enum.
bool current_principal(Principal& p) {
    for (int i = 0; i < kPrincipals; ++i)
        if (core::flag(GOKNCONST, flag_of(static_cast<Principal>(i)))) {
            p = static_cast<Principal>(i);
            return true;
        }
    return false;
}

// The fixed widths matter because assign_address cuts the text again at every 30th character. A
// first line of 12 characters gets 18 blanks, so that the second still starts at offset 30; the
// total is always 120.
std::string godown_address(const std::string& l1, const std::string& l2, const std::string& l3) {
    return rt::padr(l1, 30) + rt::padr(l2, 30) + rt::padr(l3, 30) + std::string(30, ' ');
}

namespace {

// The five arrays of a principal's list, new at each loading.
bool load_list(Principal p) {
    // The arrays run in parallel: the same position in all five describes the same depot, so each
    // row must add to every one of them, even when a field is empty.
    rt::Array codes, locations, addresses, godowns, firms;
    for (const DepotRow& r : depot_list(p)) {
        codes.add(Value(r.code));
        locations.add(Value(r.location));
        addresses.add(Value(r.address));
        godowns.add(Value(r.godown));
        firms.add(Value(r.firm));
    }
    // Assigned even when the principal has no rows, so that the list of a principal loaded earlier
    // does not linger and match a station by chance.
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFPREFIXARRAY(), Value(codes));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFLOCARRAY(), Value(locations));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFLOCADDARRAY(), Value(addresses));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFDEPOADDRARRAY(), Value(godowns));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFNAMEARRAY(), Value(firms));
    return true;
}

// Without a principal the arrays are left as they are, and the answer is still true.
bool load_current_list() {
    Principal p;
    if (current_principal(p)) load_list(p);
    return true;
}

// Finds the company's row, copies it into the settings, then sets the caption and the company's
// name and remarks. The list is loaded first because the search below reads it from the settings.
// The row counts from 1, and 0 means that none was found.
bool assign_address() {
    load_current_list();
    const Value& kn = GOKNCONST;
    const bool head_office = core::flag(kn, names::KNCONSTCLASS::Msg::CNFHOFLAG());
    Value locations = core::setting(kn, names::KNCONSTCLASS::Msg::CNFLOCARRAY());
    size_t row = 0;
    if (head_office) {
        // A head office does not search by station: it takes the first row of the list. When the
        // list is empty, row 1 lies beyond its end and the copying below is skipped.
        row = 1;
    } else {
        // Only the station is put into capitals; the locations are compared as they stand. Neither
        // side is trimmed, so trailing blanks count in the comparison.
        const std::string station =
            rt::upper(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STATION())));
        if (locations.is_array())
            for (size_t i = 1; i <= locations.array_value().size() && row == 0; ++i)
                if (rt::string_or_empty(locations.array_value().get(i)) == station) row = i;
        // A depot that is not in its principal's list may not work: the
        // program ends, saying why.
        if (row == 0) {
            // Three cases lead here: no principal at all, a list without this station, and no
            // list. The variable p is read only in the last two, which are reached after
            // current_principal has filled it.
            Principal p;
            std::string why;
            if (!current_principal(p))
                why = "This company is a depot, and no principal is set for it";
            else if (locations.is_array() && locations.array_value().size() > 0)
                why = "The station of this company, \"" + rt::alltrim(station) + "\", is not in the depot list of " +
                      principal_name(p);
            else
                why = std::string("This company is a depot of ") + principal_name(p) +
                      ", and the program has no depot list of " + principal_name(p) + ": " + missing_depot_list(p);
            util::ui().error_box(GOMAINWINDOW, why + ". The program ends.");
            // Should this call return, the rest of the method still runs, with row 0: no address,
            // location or code is copied from the list.
            end_program();
        }
    }
    // Guards every access by row below, covering row 0, an empty list and a setting that holds no
    // array.
    const size_t n = locations.is_array() ? locations.array_value().size() : 0;
    if (row >= 1 && row <= n) {
        rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ADDRESS(),
                   Value(element(core::setting(kn, names::KNCONSTCLASS::Msg::CNFLOCADDARRAY()), row)));
        rt::assign(kn, names::KNCONSTCLASS::Msg::CNFLOC(), Value(element(locations, row)));
        const std::string godown = element(core::setting(kn, names::KNCONSTCLASS::Msg::CNFDEPOADDRARRAY()), row);
        const rt::Symbol lines[] = {names::KNCONSTCLASS::Msg::DEPOADDR1(), names::KNCONSTCLASS::Msg::DEPOADDR2(),
                                    names::KNCONSTCLASS::Msg::DEPOADDR3(), names::KNCONSTCLASS::Msg::DEPOADDR4()};
        // Cuts the godown address at offsets 0, 30, 60 and 90. The length is tested first because
        // substr throws when it starts beyond the end. A row without a godown address sets all
        // four lines to empty, which clears those of a company opened before.
        for (size_t l = 0; l < 4; ++l)
            rt::assign(kn, lines[l], Value(godown.size() > l * 30 ? godown.substr(l * 30, 30) : ""));
        // The depot code becomes the alias, which the caption shows in brackets for the principals
        // other than YOM.
        rt::assign(GOCURPCOMPANY, dbf::msg::ALIAS(),
                   Value(element(core::setting(kn, names::KNCONSTCLASS::Msg::CNFPREFIXARRAY()), row)));
    }
    Principal p;
    if (current_principal(p)) {
        const PrincipalInfo& info = infos()[idx(p)];
        // JOV and YOM keep the name that the principal object already holds, whatever the table
        // says. This must come before the name is read below, since the company's name or remarks
        // are made from it.
        if (p != Principal::JOV && p != Principal::YOM && !info.firm.empty())
            rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::NAME(), Value(info.firm));
        Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        // Replaced at each run, so that the caption follows the principal of the company now open.
        // Without an application object there is nothing to put it on, and the rest goes on.
        if (app.is_object()) core::set_caption_block(app, caption_block(p));
        rt::assign(kn, names::KNCONSTCLASS::Msg::CNFHOABBRIV(), Value(info.abbrev));
    }
    const std::string firm =
        row >= 1 && row <= n ? element(core::setting(kn, names::KNCONSTCLASS::Msg::CNFNAMEARRAY()), row) : "";
    // From here to the end of the method this local text hides the function of the same name,
    // which the message above calls.
    const std::string principal_name = trimmed(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::NAME());
    // A depot whose row names an agent firm takes that firm as its own name and mentions the
    // principal in the remarks: with a principal named ZUD they read "C&A For ZUD". A head office,
    // or a depot without a firm, takes the principal's name and has its remarks cleared. A blank
    // principal name does not overwrite the company's.
    if (!head_office && !rt::alltrim(firm).empty()) {
        rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME(), Value(firm));
        rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::REMARKS(), Value("C&A For " + principal_name));
    } else {
        if (!principal_name.empty())
            rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME(),
                       core::setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::NAME()));
        rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::REMARKS(), Value(""));
    }
    return true;
}

// The settings come first, so that the principal's values are in place before the period and the
// identity are worked out. The last two steps run even when no principal is set; a depot then ends
// up in the error of assign_address.
bool define_agent_constants() {
    Principal p;
    if (current_principal(p)) assign_settings(p);
    working_period();
    // The settings table already turns this flag off for the nine principals; here it is turned
    // off for a company without a principal too.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OMBRELFLAG(), Value(false));
    return assign_address();
}

using Op = std::function<Value(rt::Object&, rt::Args)>;

}  // namespace

void add_agent_commands() {
    // Methods are added to the class objects themselves, so they serve all objects of the two
    // classes. The cast is there because the classes are handed out as const.
    auto* temp = const_cast<rt::Class*>(&TEMPCLASS::static_class());
    auto* main = const_cast<rt::Class*>(&MAINWINDOW::static_class());
    auto add_temp = [temp](rt::Symbol name, Op op) {
        // A method already found under the name is kept, so these operations only fill gaps and do
        // not replace an implementation of the class.
        if (!temp->find_method(name)) temp->add_method(name, std::move(op));
    };
    // The main window's command of the same name: a new command object,
    // kept in CALLCLASS, does the work; nothing without the command class.
    auto add_main = [main](rt::Symbol name, std::vector<rt::Symbol> ops) {
        if (main->find_method(name)) return;
        // The list of messages is captured by value because the method outlives this call. All of
        // them go to one new object in the order given, and the answer is that of the last.
        main->add_method(name, [ops](rt::Object& o, rt::Args) {
            if (!rt::is_class(::names::app::cls::TEMPCLASS())) return Value(true);
            auto* w = dynamic_cast<MAINWINDOW*>(&o);
            Value obj(rt::create(::names::app::cls::TEMPCLASS()));
            // Stored before the messages are sent, so the object is already in CALLCLASS while the
            // work runs. When the receiver is not a MAINWINDOW the work is still done, but the
            // object is not kept there.
            if (w) w->CALLCLASS = obj;
            Value r(true);
            for (rt::Symbol op : ops) r = rt::send(obj, op);
            return r;
        });
    };
    for (int i = 0; i < kPrincipals; ++i) {
        const Principal p = static_cast<Principal>(i);
        const PrincipalInfo& info = infos()[idx(p)];
        // The principal is captured by value, since each method needs its own and the loop
        // variable is gone when it runs. These methods act on the principal in their name, whether
        // or not its flag is set.
        add_temp(info.settings(), [p](rt::Object&, rt::Args) { return Value(assign_settings(p)); });
        add_temp(info.loader(), [p](rt::Object&, rt::Args) { return Value(load_list(p)); });
        add_main(info.settings(), {info.settings()});
        add_main(info.loader(), {info.loader()});
    }
    // Unlike the loaders added in the loop, this one looks up the principal by its flags at the
    // time of the call.
    add_temp(::names::app::msg::LOADLOCARRAY(), [](rt::Object&, rt::Args) { return Value(load_current_list()); });
    add_temp(::names::app::msg::ASSIGNCNFADDRESS(), [](rt::Object&, rt::Args) { return Value(assign_address()); });
    add_temp(::names::app::msg::DEFINECNFCONST(),
             [](rt::Object&, rt::Args) { return Value(define_agent_constants()); });
    add_main(::names::app::msg::LOADLOCARRAY(), {::names::app::msg::LOADLOCARRAY()});
    add_main(::names::app::msg::ASSIGNCNFADDRESS(), {::names::app::msg::ASSIGNCNFADDRESS()});
    // The order matters: the constants are defined first, and the address step, which reads the
    // head-office flag and the current principal, comes last and supplies the command's result.
    add_main(::names::app::msg::DEFINECNFCONST(),
             {::names::app::msg::DEFINECNFCONST(), ::names::app::msg::ASSIGNCNFADDRESS()});
}

}  // namespace app
