/*
 * Declares the account, closing-balance and schedule tables and computes their balances. Amounts
 * are signed throughout: above zero is a credit, below zero a debit. Balances climb in steps, each
 * reading what the one before stored: ledger lines are summed into an account's ACREPBAL, the
 * accounts of a schedule into its SCREPBAL, and a schedule with those below it into SCCURBAL. The
 * steps must therefore run in that order. The walks share the table's current record and index
 * order, so code called inside a loop must leave both as the loop needs them.
 */
#include "tables/accounts/chart.h"

#include <cmath>
#include <optional>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/names.msg.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace ACCOUNT_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"ACNAME", &fsc::CHARACTER40, "Name"},
    {"ACSTATION", &fsc::CHARACTER20, "Station"},
    {"ACOPBAL", &fsc::NUMERIC15_2, "Opening Balance"},
    {"ACCURBAL", &fsc::NUMERIC15_2, "Current Balance"},
    {"ACSCISNO", &fsc::NUMERIC3, "Schedule Isno"},
    {"ACREPBAL", &fsc::NUMERIC15_2, "Rep. Balance"},
    {"ACCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"ACPNAME", &fsc::CHARACTER80, "Name To Print"},
};
// AC_SC sorts by schedule and then by name: schedule 12 with the name Cash has the key 012CASH.
// Walks over one schedule seek the three padded digits as the start of this key, so the width here
// and in those seeks must change together. No key uses a balance field, so writing balances during
// a walk does not move records in the index.
constexpr core::TagDecl kTags[] = {
    {"AC_NM", "UPPER(ACNAME)", "", core::kKeyBlock},
    {"AC_SR", "ACISNO", "", core::kKeyBlock},
    {"AC_SC", "PADL(ACSCISNO,3,\"0\")+UPPER(ACNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACCOUNT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// The picture of the balance texts: ten places before the point.
constexpr const char* kBalancePicture = "9999999999.99";

}  // namespace ACCOUNT_decl

namespace CLDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACDATE", &dbfsc::DATEFS, "Date"},
    {"ACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"ACBAL", &fsc::NUMERIC15_2, "Balance"},
};
constexpr core::TagDecl kTags[] = {
    {"CL_DT", "DTOS(ACDATE)+ACISNO", "", core::kKeyBlock},
    {"CL_AC", "ACISNO+DTOS(ACDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CLDTL.CDX", kTags}};
// The index list is the class's own access (see CLDTL::INDEXLIST).
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace CLDTL_decl

namespace SCHEDULE_decl {

// SCISNO is the schedule's own number and SCMISNO that of its parent; together they form the tree.
// SCREPBAL holds the total of the schedule's own accounts, SCCURBAL the total with the schedules
// below it.
constexpr core::FieldDecl kFields[] = {
    {"SCISNO", &fsc::NUMERIC3, "IsNo"},
    {"SCNAME", &fsc::CHARACTER40, "Name"},
    {"SCCODE", &fsc::CHARACTER1, "Code"},
    {"SCGLFLAG", &fsc::LOGICALFS, "Gl Flag"},
    {"SCSDFLAG", &fsc::LOGICALFS, "SD Flag"},
    {"SCMISNO", &fsc::NUMERIC3, "MIsNo"},
    {"SCCURBAL", &fsc::NUMERIC15_2, "Current Balance"},
    {"SCREPBAL", &fsc::NUMERIC15_2, "Rep. Balance"},
    {"SCBSFLAG", &fsc::CHARACTER1, "BS Flag"},
    {"SCBSISNO", &fsc::NUMERIC3, "BS IsNo"},
    {"SMBSFLAG", &fsc::CHARACTER1, "BS Flag"},
};
// SC_SC is keyed on the parent number, so the children of one schedule stand together and
// subtree_total can walk them in one run. SCCODE and the balances are in no key, so they can be
// written while a walk is under way.
constexpr core::TagDecl kTags[] = {
    {"SC_NM", "UPPER(SCNAME)", "", core::kKeyBlock},
    {"SC_SR", "SCISNO", "", core::kKeyBlock},
    {"SC_SC", "SCMISNO", "", core::kKeyBlock},
    {"SC_BS", "SCBSFLAG", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHEDULE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHEDULE_decl

// ---- ACCOUNT ------------------------------------------------------------------------------

double ACCOUNT::amount(rt::Symbol field) { return tables::num(get(field)); }

namespace ACCOUNT_decl {

// The debit column: the absolute amount when it is zero or below, else 0.
double debit_side(double a) { return a <= 0 ? std::fabs(a) : 0.0; }
// The credit column: the amount when it is above zero, else 0.
double credit_side(double a) { return a > 0 ? a : 0.0; }

}  // namespace ACCOUNT_decl

// Each pair splits one signed balance into two columns, of which at most one is above zero: -250
// gives debit 250 and credit 0, while 75 gives debit 0 and credit 75.
double ACCOUNT::ACDRCURBAL() { return ACCOUNT_decl::debit_side(amount(::names::ACCOUNT::Fld::ACCURBAL())); }
double ACCOUNT::ACCRCURBAL() { return ACCOUNT_decl::credit_side(amount(::names::ACCOUNT::Fld::ACCURBAL())); }
double ACCOUNT::ACDROPBAL() { return ACCOUNT_decl::debit_side(amount(::names::ACCOUNT::Fld::ACOPBAL())); }
double ACCOUNT::ACCROPBAL() { return ACCOUNT_decl::credit_side(amount(::names::ACCOUNT::Fld::ACOPBAL())); }
double ACCOUNT::ACREPDRBAL() { return ACCOUNT_decl::debit_side(amount(::names::ACCOUNT::Fld::ACREPBAL())); }
double ACCOUNT::ACREPCRBAL() { return ACCOUNT_decl::credit_side(amount(::names::ACCOUNT::Fld::ACREPBAL())); }

std::string ACCOUNT::ACCRDRCURBAL() {
    return ACTTRANS(Value(amount(::names::ACCOUNT::Fld::ACCURBAL())), Value(ACCOUNT_decl::kBalancePicture));
}

std::string ACCOUNT::ACCRDROPBAL() {
    return ACTTRANS(Value(amount(::names::ACCOUNT::Fld::ACOPBAL())), Value(ACCOUNT_decl::kBalancePicture));
}

namespace ACCOUNT_decl {

using namespace tables::accounts;


// A schedule number given: 0 (or nothing) means every account.
int schedule_of(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

// A printer string of the report's font; empty when the report has none.
std::string font_text(const Value& report, rt::Symbol name) {
    // The report is asked for FONT only after is_access confirms that it has one, so a report
    // without a font gives empty printer strings and the heading comes out as plain text.
    Value font = report.is_object() && rt::is_access(*report.object_value(), gui::msg::FONT())
                     ? rt::access(report, gui::msg::FONT())
                     : Value();
    return font.is_object() ? rt::string_or_empty(rt::access(font, name)) : std::string();
}

}  // namespace ACCOUNT_decl

// Joins the address lines with commas and leaves out a blank second or third one. It works on the
// address table already held in ACADDRES_, which must be in account-code order for the seek;
// without a usable table the result is empty.
std::string ACCOUNT::ADDRESS() {
    using tables::accounts::field_text;
    auto* addresses = ACADDRES_.is_object() ? dynamic_cast<DBFSERVER*>(ACADDRES_.object_value()) : nullptr;
    if (!addresses || !addresses->used()) return std::string();
    addresses->seek(get(::names::ACCOUNT::Fld::ACISNO()), false);
    std::string out = rt::alltrim(tables::accounts::field_text(*addresses, names::ACADDRES::Fld::ACADDRESS1()));
    for (rt::Symbol line : {names::ACADDRES::Fld::ACADDRESS2(), names::ACADDRES::Fld::ACADDRESS3()}) {
        std::string t = rt::alltrim(field_text(*addresses, line));
        if (!t.empty()) out += "," + t;
    }
    return out;
}

// Builds the heading lines of an account for a report. ACCOUNTHEADINGOTHER is asked first, and its
// lines are used as they are when the first one holds text. Otherwise line one is the print name,
// the code in brackets and the station if there is one, such as A Stores(0000012),Delhi.
rt::Array ACCOUNT::ACCOUNTHEADING(const Value& report, const Value& two_lines) {
    using namespace ACCOUNT_decl;
    const bool two = rt::is_true(two_lines);
    rt::Ref<DBFSERVER> addresses =
        core::open_table(::names::tables_accounts::cls::ACADDRES(), {.order = names::ACADDRES::Tag::ACADD_SR()});
    const Value code = get(::names::ACCOUNT::Fld::ACISNO());
    rt::Array result;
    const rt::Array other = ACCOUNTHEADINGOTHER(report, code, Value(two));
    // Set after the call and whatever it returned, so it records that the call was made, not that
    // its lines were used.
    LSENDACCOUNTHEADINGOTHER = Value(true);
    // The array counts from 1, and emptiness is tested first so that get(1) has an element to
    // read.
    if (!other.empty() && !rt::string_or_empty(other.get(1)).empty()) {
        result = other;
    } else {
        const std::string on = font_text(report, names::core::FONTCONSTCLASS::Msg::EXP_COMP()),
                          off = font_text(report, names::core::FONTCONSTCLASS::Msg::EXP_C_OFF());
        std::string line = on + rt::rtrim(tables::accounts::field_text(*this, ::names::ACCOUNT::Fld::ACPNAME())) + "(" +
                           rt::alltrim(rt::string_or_empty(code)) + ")";
        const std::string station = tables::accounts::field_text(*this, ::names::ACCOUNT::Fld::ACSTATION());
        if (!rt::alltrim(station).empty()) line += "," + station;
        result.add(Value(line + off));
        if (two) {
            std::string address, place;
            // An account without an address record still gets its second line, with empty
            // brackets, so the heading keeps the number of lines asked for.
            if (addresses && addresses->used() && addresses->seek(code, false)) {
                address = rt::alltrim(tables::accounts::field_text(*addresses, names::ACADDRES::Fld::ACADDRESS1()));
                place = rt::alltrim(tables::accounts::field_text(*addresses, names::ACADDRES::Fld::ACLOCNAME()));
            }
            result.add(Value(on + address + "(" + place + ")" + off));
        }
    }
    // The address table was opened for this call, so both branches come through here to close it.
    tables::close_table(addresses);
    return result;
}

// Adds an account unless its code is already there. The result is true in all cases, also when the
// append fails, so it does not tell the caller that a record was added. The seek uses the current
// order, which must be the one by code.
bool ACCOUNT::ADDONEREC(const Value& name, const Value& print_name, const Value& code, const Value& schedule) {
    // The code is padded to seven characters, the width of the ACISNO key, so that a short code is
    // compared as it is stored.
    const std::string c = rt::padr(rt::string_or_empty(code), 7);
    if (seek(Value(c), false)) return true;
    if (!APPEND(Value())) return true;
    const std::string printed = rt::string_or_empty(print_name);
    put(::names::ACCOUNT::Fld::ACISNO(), code);
    // A blank print name falls back to the account name, so headings built from ACPNAME have a
    // text.
    put(::names::ACCOUNT::Fld::ACPNAME(), rt::alltrim(printed).empty() ? name : print_name);
    put(::names::ACCOUNT::Fld::ACNAME(), name);
    put(::names::ACCOUNT::Fld::ACSCISNO(), schedule);
    return true;
}

bool ACCOUNT::stock_account() {
    const int sc = static_cast<int>(tables::num(get(::names::ACCOUNT::Fld::ACSCISNO())));
    // The fallback is -1 and not 0: with 0, an account that has no schedule would pass for a stock
    // account when the setting is absent.
    return sc == tables::global_int(names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), -1) ||
           sc == tables::global_int(names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), -1);
}

// Adds a signed amount to an account's current balance. False means that the record could not be
// locked and nothing was written. An unknown code writes nothing and still gives true; the balance
// used for the warning is then the amount alone.
bool ACCOUNT::UPDATECURBAL(const Value& code, const Value& amount_given, const Value& warning) {
    const double add = tables::num(amount_given);
    double balance = add;
    {
        // The inner block ends before the message box, so the order is given back before the user
        // is made to wait.
        tables::accounts::Quiet quiet(*this);
        tables::accounts::KeepOrder keep(*this, true);
        lib_setorder(::names::ACCOUNT::Tag::AC_SR());
        if (seek(code, false)) {
            if (!RECLOCK(Value())) return false;
            // Rounding after each addition keeps binary fractions from building up in the stored
            // balance over many postings.
            balance = tables::accounts::round2(amount(::names::ACCOUNT::Fld::ACCURBAL()) + add);
            put(::names::ACCOUNT::Fld::ACCURBAL(), Value(balance));
            COMMITANDUNLOCK();
        }
    }
    if (rt::is_true(warning) &&
        rt::string_or_empty(code) == tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH()) && balance > 0)
        core::ui().info_box(GOMAINWINDOW, "Cash Balance",
                            "Negative Cash Balance " + ACTTRANS(Value(balance), Value("99999999999.99")));
    return true;
}

void ACCOUNT::set_report_balance(double value) {
    // If the lock fails the account keeps its former report balance, and the callers are not told.
    if (!RECLOCK(Value())) return;
    put(::names::ACCOUNT::Fld::ACREPBAL(), Value(value));
    COMMITANDUNLOCK();
}

// Every account (no schedule: from the top in the current order, stock
// accounts left out when asked) or the accounts of one schedule (through
// AC_SC, the order given back afterwards).
template <class F>
void ACCOUNT::each_account(const Value& schedule, bool skip_stock, F f) {
    const int sc = ACCOUNT_decl::schedule_of(schedule);
    if (sc == 0) {
        for (go_top(); !eof(); skip(1))
            if (!skip_stock || !stock_account()) f();
        return;
    }
    tables::accounts::KeepOrder keep(*this);
    lib_setorder(::names::ACCOUNT::Tag::AC_SC());
    seek(Value(tables::accounts::zero_padded(Value(sc), 3)), true);
    // The schedule is compared on each record, the first included, so a seek that lands on another
    // schedule ends the loop without a call.
    for (; !eof() && static_cast<int>(tables::num(get(::names::ACCOUNT::Fld::ACSCISNO()))) == sc; skip(1)) f();
}

// Sets the report balance to the opening balance plus the ledger sum that GETREPBAL gives up to
// the end date. Without a usable ledger the sum is 0 and the opening balance alone is stored.
// Stock accounts passed over in a full walk keep the ACREPBAL they had.
bool ACCOUNT::UPDATEREPBAL(const Value& schedule, const Value& end, const Value& ledger_given) {
    tables::accounts::BorrowedTable ledger(ledger_given, ::names::tables_accounts::cls::GRLEDGER(),
                                           names::GRLEDGER::Tag::GL_AC());
    tables::accounts::Quiet quiet(*this);
    auto* gl = dynamic_cast<GRLEDGER*>(ledger.get());
    each_account(schedule, true, [&] {
        const double sum = gl && gl->used() ? gl->GETREPBAL(get(::names::ACCOUNT::Fld::ACISNO()), end, Value()) : 0.0;
        set_report_balance(amount(::names::ACCOUNT::Fld::ACOPBAL()) + sum);
    });
    return true;
}

// Like UPDATEREPBAL, but the ledger sum is limited by two dates, a[1] and a[3], and the opening
// balance can be left out.
bool ACCOUNT::UPDATEREPBALFROM(rt::Args a) {
    const Value& schedule = a[0];
    tables::accounts::BorrowedTable ledger(a[2], ::names::tables_accounts::cls::GRLEDGER(),
                                           names::GRLEDGER::Tag::GL_AC());
    tables::accounts::Quiet quiet(*this);
    auto* gl = dynamic_cast<GRLEDGER*>(ledger.get());
    const bool all = ACCOUNT_decl::schedule_of(schedule) == 0;
    const int mode = a[5].is_number() ? static_cast<int>(a[5].as_int()) : 0;
    // The mode counts only when all accounts are walked; with a schedule given the opening balance
    // is added regardless. For an opening of -200 and a sum of 50, mode 1 stores 50 and mode 0
    // stores -150.
    const bool movement_only = all && (mode == 1 || mode == 2 || mode == 99);
    each_account(schedule, true, [&] {
        const double sum = gl && gl->used() ? gl->GETREPBALFROM(get(::names::ACCOUNT::Fld::ACISNO()), a[1], a[3]) : 0.0;
        set_report_balance(movement_only ? sum : amount(::names::ACCOUNT::Fld::ACOPBAL()) + sum);
    });
    return true;
}

// Copies the current balance into the report balance, stock accounts included. Unlike each_account
// it does not choose an order: for a single schedule the caller must have AC_SC current, as the
// seek uses that key.
bool ACCOUNT::UPDATEREPBALWITHCUR(const Value& schedule) {
    tables::accounts::Quiet quiet(*this);
    const int sc = ACCOUNT_decl::schedule_of(schedule);
    if (sc == 0) {
        for (go_top(); !eof(); skip(1)) set_report_balance(amount(::names::ACCOUNT::Fld::ACCURBAL()));
    } else {
        seek(Value(tables::accounts::zero_padded(Value(sc), 3)), true);
        for (; !eof() && static_cast<int>(tables::num(get(::names::ACCOUNT::Fld::ACSCISNO()))) == sc; skip(1))
            set_report_balance(amount(::names::ACCOUNT::Fld::ACCURBAL()));
    }
    return true;
}

// Does one account, found by code, and stores the ledger sum without the opening balance. A stock
// account or an unknown code is left alone, and the result is true all the same.
bool ACCOUNT::UPDATECONSACREPBAL(rt::Args a) {
    tables::accounts::BorrowedTable ledger(a[2], ::names::tables_accounts::cls::GRLEDGER(),
                                           names::GRLEDGER::Tag::GL_AC());
    tables::accounts::Quiet quiet(*this);
    lib_setorder(::names::ACCOUNT::Tag::AC_SR());
    auto* gl = dynamic_cast<GRLEDGER*>(ledger.get());
    if (seek(a[0], false) && !stock_account())
        set_report_balance(gl && gl->used() ? gl->GETREPBALFROM(get(::names::ACCOUNT::Fld::ACISNO()), a[1], a[3])
                                            : 0.0);
    return true;
}

// Sums one account's ledger lines into credits and debits of the period and an opening balance
// before it. a[3] is the first day and a[1] the last, both included; later lines are ignored.
// Debits keep their negative sign. An unknown account gives three zeros.
bool ACCOUNT::CALCCRDRAMT(rt::Args a, double& credits, double& debits, double& opening) {
    using tables::accounts::field_text;
    using tables::accounts::same;
    double cr = 0, dr = 0, bills = 0, earlier = 0;
    tables::accounts::BorrowedTable ledger(a[2], ::names::tables_accounts::cls::GRLEDGER(),
                                           names::GRLEDGER::Tag::GL_AC());
    tables::accounts::Quiet quiet(*this);
    lib_setorder(::names::ACCOUNT::Tag::AC_SR());
    const bool found = seek(a[0], false);
    if (found && !stock_account() && ledger.usable()) {
        core::TableOf<GRLEDGER>& gl = *ledger.get();
        const std::string code = field_text(*this, ::names::ACCOUNT::Fld::ACISNO());
        const int32_t start = rt::date_or_zero(a[3]), end = rt::date_or_zero(a[1]);
        gl.seek(Value(code), true);
        for (; !gl.eof() && same(field_text(gl, names::GRLEDGER::Fld::GLACISNO()), code); gl.skip(1)) {
            const int32_t day = rt::date_or_zero(gl.get(names::GRLEDGER::Fld::GLDATE()));
            const std::string no = field_text(gl, names::GRLEDGER::Fld::GLVHNO());
            // The first character of the voucher number sorts the lines: above a blank is an
            // ordinary voucher, a blank marks an opening bill. An empty number is treated as
            // blank, and unsigned char keeps bytes from 0x80 up above the blank.
            const unsigned char first = no.empty() ? ' ' : static_cast<unsigned char>(no[0]);
            const double amt = tables::num(gl.get(names::GRLEDGER::Fld::GLAMOUNT()));
            if (day >= start && day <= end) {
                // Within the period a line with a blank number is left out, unless its series is
                // "CB ".
                if (first > ' ' || field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()) == "CB ")
                    (amt > 0 ? cr : dr) += amt;
            } else if (day < start) {
                if (first > ' ')
                    earlier += amt;
                else if (first == ' ')
                    bills += amt;
            }
        }
    }
    // Earlier lines with a blank number stand in for the stored opening balance; adding both would
    // count it twice. If they sum to zero, ACOPBAL is used: ACOPBAL -200 with earlier vouchers of
    // 50 opens at -150. A stock account skips the ledger loop and so opens at ACOPBAL.
    if (found && bills == 0) bills = amount(::names::ACCOUNT::Fld::ACOPBAL());
    credits = cr;
    debits = dr;
    opening = found ? bills + earlier : 0.0;
    return true;
}

// The form for callers that pass an argument list: the three totals go back through arguments 5, 6
// and 7, and the returned value is just the success flag.
Value ACCOUNT::CALCCRDRAMT_(rt::Args a) {
    double cr = 0, dr = 0, op = 0;
    const bool done = CALCCRDRAMT(a, cr, dr, op);
    rt::store(a, 5, Value(cr));
    rt::store(a, 6, Value(dr));
    rt::store(a, 7, Value(op));
    return Value(done);
}

// Totals the accounts of one schedule, from ACREPBAL when report is true and otherwise from
// ACCURBAL. AC_SC must be the current order, which the caller sees to. Here 0 does not mean all
// accounts: it totals those whose schedule number is 0.
double ACCOUNT::GETSCBAL(const Value& schedule, const Value& report) {
    tables::accounts::Quiet quiet(*this);
    const int sc = ACCOUNT_decl::schedule_of(schedule);
    const rt::Symbol field =
        rt::is_true(report) ? ::names::ACCOUNT::Fld::ACREPBAL() : ::names::ACCOUNT::Fld::ACCURBAL();
    double total = 0;
    seek(Value(tables::accounts::zero_padded(Value(sc), 3)), true);
    for (; !eof() && static_cast<int>(tables::num(get(::names::ACCOUNT::Fld::ACSCISNO()))) == sc; skip(1))
        total += amount(field);
    return total;
}

const rt::Class& ACCOUNT::static_class() {
    using A = ACCOUNT;
    // The class is built on the first call and shared from then on, since a function-local static
    // is initialised once.
    static const rt::Class& c = core::table_class<A>("ACCOUNT", DBFSERVER::static_class(), ACCOUNT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- SCACCOUNT ----------------------------------------------------------------------------

Value SCACCOUNT::PREINIT(rt::Args a) {
    // The file name is set before the base PREINIT runs, so this class works on the account
    // table's own file instead of one named after itself.
    CNAME = Value("ACCOUNT.DBF");
    return ACCOUNT::PREINIT(a);
}

// Looks up the name of the current account's schedule in the table held in SCHEDULE_. That table
// must be in order of schedule number; without it the name is empty.
Value SCACCOUNT::ACSCNAME() {
    auto* schedules = SCHEDULE_.is_object() ? dynamic_cast<DBFSERVER*>(SCHEDULE_.object_value()) : nullptr;
    if (!schedules || !schedules->used()) return Value("");
    schedules->seek(get(::names::ACCOUNT::Fld::ACSCISNO()), false);
    return schedules->get(names::SCHEDULE::Fld::SCNAME());
}

const rt::Class& SCACCOUNT::static_class() {
    // Built with ClassDef and not table_class, so no table declaration is given here; fields and
    // tags come from ACCOUNT as the parent class.
    static const rt::Class& c = rt::ClassDef<SCACCOUNT>("SCACCOUNT", ACCOUNT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- CLDTL --------------------------------------------------------------------------------

// The declared tags, with the one difference the table keeps: the tag row of
// CL_AC carries FALSE as its second flag (the base does not read it).
Value CLDTL::INDEXLIST() {
    rt::Array files = core::build_indexes(*this, CLDTL_decl::kIndexes);
    for (const Value& file : files) {
        // Rows count from 1: the third element of a file's row is its list of tags, and in a tag's
        // row the first element is the name and the third the flag changed here.
        for (const Value& tag : file.array_value().get(3).array_value()) {
            rt::Array row = tag.array_value();
            if (rt::string_or_empty(row.get(1)) == "CL_AC") row.at(3) = Value(false);
        }
    }
    return Value(files);
}

const rt::Class& CLDTL::static_class() {
    static const rt::Class& c = core::table_class<CLDTL>("CLDTL", DBFSERVER::static_class(), CLDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- SCHEDULE -----------------------------------------------------------------------------

// The depth below which a chain of parent numbers counts as a loop: the
// schedule numbers have three digits, so a true tree is never deeper.
namespace SCHEDULE_decl {
constexpr int kMaxDepth = 1000;
}

// Adds a schedule's own SCREPBAL to those of all schedules below it and writes type into SCCODE of
// each one it reaches. With 100 on schedule 1, 50 and -30 on its children 2 and 3, and 10 on 4
// below 3, the total for 1 is 130. It moves both order and record, so callers have to restore
// them.
double SCHEDULE::subtree_total(const Value& schedule, const Value& type, int depth) {
    lib_setorder(names::SCHEDULE::Tag::SC_SR());
    double total = 0;
    if (seek(schedule, false)) {
        total = tables::num(get(names::SCHEDULE::Fld::SCREPBAL()));
        // A failed lock skips the marking alone; the balance has been read and still counts.
        if (RECLOCK(Value())) {
            put(names::SCHEDULE::Fld::SCCODE(), type);
            COMMITANDUNLOCK();
        }
    }
    // At the limit the schedule's own balance is returned without its children, which ends the
    // recursion when parent numbers run in a circle.
    if (depth >= SCHEDULE_decl::kMaxDepth) return total;
    const int sc = static_cast<int>(tables::num(schedule));
    lib_setorder(names::SCHEDULE::Tag::SC_SC());
    if (seek(schedule, false)) {
        while (!eof() && static_cast<int>(tables::num(get(names::SCHEDULE::Fld::SCMISNO()))) == sc) {
            // The recursive call leaves another order and record behind, so the place is noted
            // first. Afterwards the order is set before go_to and skip; otherwise skip would step
            // to the next record of a different index and miss children.
            const long here = recno();
            const Value child = get(names::SCHEDULE::Fld::SCISNO());
            // A schedule that names itself as parent is its own subtree's
            // root and is not counted twice.
            if (static_cast<int>(tables::num(child)) != sc) total += subtree_total(child, type, depth + 1);
            lib_setorder(names::SCHEDULE::Tag::SC_SC());
            go_to(here);
            skip(1);
        }
    }
    return total;
}

double SCHEDULE::GETSCREPBALTOTAL(const Value& schedule, const Value& type) {
    tables::accounts::Quiet quiet(*this);
    // subtree_total switches between two orders; this gives the caller's order back. The record is
    // not put back here, so a caller in the middle of a walk must do that itself.
    tables::accounts::KeepOrder keep(*this);
    return subtree_total(schedule, type, 0);
}

// Appends a schedule from seven arguments in the order of the list below; balances are not among
// them. The result is true even when the append fails.
bool SCHEDULE::APPENDRECORD(rt::Args a) {
    if (!APPEND(Value())) return true;
    const rt::Symbol fields[] = {names::SCHEDULE::Fld::SCISNO(),   names::SCHEDULE::Fld::SCNAME(),
                                 names::SCHEDULE::Fld::SCCODE(),   names::SCHEDULE::Fld::SCGLFLAG(),
                                 names::SCHEDULE::Fld::SCSDFLAG(), names::SCHEDULE::Fld::SCMISNO(),
                                 names::SCHEDULE::Fld::SCBSFLAG()};
    for (size_t k = 0; k < 7; ++k) put(fields[k], a[k]);
    return true;
}

// Stores each schedule's subtree total in SCCURBAL, or 0 when its number is 0 or its code blank.
// SCREPBAL must be up to date first, since the totals are built from it.
bool SCHEDULE::UPDATECURBALWITHREPBAL() {
    tables::accounts::Quiet quiet(*this);
    tables::accounts::KeepOrder keep(*this);
    // By parent number, top schedules with parent 0 come first. Their totals mark the schedules
    // below, so a child with a blank code has one by the time it is visited. If schedule 1 has
    // code A and its child 2 none, 2 is marked A during the visit to 1 and then gets its own total
    // instead of 0.
    lib_setorder(names::SCHEDULE::Tag::SC_SC());
    for (go_top(); !eof(); skip(1)) {
        const Value code = get(names::SCHEDULE::Fld::SCCODE());
        double value = 0;
        if (tables::num(get(names::SCHEDULE::Fld::SCISNO())) != 0 && !rt::alltrim(rt::string_or_empty(code)).empty()) {
            const long here = recno();
            value = GETSCREPBALTOTAL(get(names::SCHEDULE::Fld::SCISNO()), code);
            // The total has moved the record through the subtree. Without going back, the value
            // would be written to another schedule and the walk would go on from there.
            go_to(here);
        }
        if (RECLOCK(Value())) {
            put(names::SCHEDULE::Fld::SCCURBAL(), Value(value));
            COMMITANDUNLOCK();
        }
    }
    return true;
}

// Fills SCREPBAL of every schedule with the total of its accounts, taken from their report or
// current balances as report says. The accounts table is asked for in AC_SC order because GETSCBAL
// seeks by that key and does not set it.
bool SCHEDULE::UPDATEREPBALWITHACBAL(const Value& accounts_given, const Value& report) {
    tables::accounts::BorrowedTable accounts(accounts_given, ::names::tables_accounts::cls::ACCOUNT(),
                                             names::ACCOUNT::Tag::AC_SC());
    tables::accounts::Quiet quiet(*this);
    tables::accounts::KeepOrder keep(*this);
    auto* ac = dynamic_cast<ACCOUNT*>(accounts.get());
    lib_setorder(names::SCHEDULE::Tag::SC_SR());
    for (go_top(); !eof(); skip(1)) {
        // Without a usable accounts table the total is 0 and overwrites the former balance, so old
        // figures do not linger.
        const double total = ac && ac->used() ? ac->GETSCBAL(get(names::SCHEDULE::Fld::SCISNO()), report) : 0.0;
        if (RECLOCK(Value())) {
            put(names::SCHEDULE::Fld::SCREPBAL(), Value(total));
            COMMITANDUNLOCK();
        }
    }
    return true;
}

const rt::Class& SCHEDULE::static_class() {
    static const rt::Class& c =
        core::table_class<SCHEDULE>("SCHEDULE", DBFSERVER::static_class(), SCHEDULE_decl::kTable)
            .declared()
            .build();
    return c;
}
