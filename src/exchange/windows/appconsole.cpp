/*
 * Builds the month table of the financial year and, from it, writes one branch's account and tax
 * summaries into the default folder. PBMONTHLIST fills MNTHRNGARRAY; both exports walk its rows
 * without building it, so it has to run first. EXPORTACCOUNT has the account table work out each
 * month's balance into a field of its own rows and clears that field around the periods, while
 * EXPORTVATDTL takes totals per tax type from the VAT work data. A refused row ends either export,
 * so the file counts as a summary only when the result is TRUE.
 */
#include "exchange/windows/appconsole.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/windows/appconsole.names.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.file.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vat.h"
#include "tables/accounts/vat.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace exchange_windows {

namespace {

namespace acls = ::names::tables_accounts::cls;
namespace ccls = ::names::tables_common::cls;
using ac = names::ACSUM::Fld;
using tx = names::TXSUM::Fld;

constexpr const char* kConsoleParams = "WCONS.REP";

// A member that holds no array is given a new empty one. PBMONTHLIST fills the returned arrays and
// never assigns them back, so it relies on the handle sharing its elements with the member.
rt::Array array_of(Value& v) {
    if (!v.is_array()) v = Value(rt::Array{});
    return v.array_value();
}

// The layouts the summary files are made with.
const std::vector<dbf::FieldDef>& account_summary_layout() {
    static const std::vector<dbf::FieldDef> l{
        {"SCISNO", 'N', 3, 0},    {"SCNAME", 'C', 40, 0},   {"ACISNO", 'C', 7, 0},     {"ACNAME", 'C', 30, 0},
        {"AMTCR", 'N', 15, 2},    {"AMTDR", 'N', 15, 2},    {"MONTH", 'N', 2, 0},      {"YEAR", 'N', 4, 0},
        {"NEWACISNO", 'C', 7, 0}, {"NEWSCISNO", 'N', 3, 0}, {"OLDSCNAME", 'C', 40, 0}, {"OLDACNAME", 'C', 30, 0}};
    return l;
}

const std::vector<dbf::FieldDef>& tax_summary_layout() {
    static const std::vector<dbf::FieldDef> l{{"TRTYPE", 'C', 2, 0},  {"TAXTYPE", 'C', 7, 0},   {"POSTAMT", 'N', 15, 2},
                                              {"MONTH", 'N', 2, 0},   {"YEAR", 'N', 4, 0},      {"TAXRATE", 'N', 15, 2},
                                              {"TAXAMT", 'N', 15, 2}, {"NEWTAXTYPE", 'C', 7, 0}};
    return l;
}

// The summary file of the default folder emptied, or made with `layout`
// when it is not there, and opened shared to be filled; null with
// `problem` set when it cannot be. An existing file keeps its structure.
rt::Ref<DBFSERVER> emptied_summary(const std::string& name, const std::vector<dbf::FieldDef>& layout,
                                   std::string& problem) {
    const std::string file = rt::settings().default_dir + name;
    const std::string path = dbf::resolve_path(file);
    try {
        if (dbf::file_exists(path)) {
            // Opened for this station alone (second argument FALSE), because ZAP needs exclusive
            // use. When another station has the file open, the function returns before any row is
            // touched.
            rt::Ref<DBFSERVER> t = tables::open_table(::names::core::cls::DBFSERVER(), {Value(file), Value(false)});
            if (!t || !t->used()) {
                problem = "The file " + name + " is in use elsewhere and cannot be emptied: nothing was written";
                return {};
            }
            t->zap();
            t->CLOSE();
        } else {
            dbf::Table::create(path, layout);
        }
    } catch (const rt::Error& e) {
        problem = "The file " + name + " cannot be made: " + e.text();
        return {};
    }
    rt::Ref<DBFSERVER> t = tables::open_table(::names::core::cls::DBFSERVER(), {Value(file), Value(true)});
    if (!t || !t->used()) {
        problem = "The file " + name + " cannot be opened";
        return {};
    }
    return t;
}

// A row appended to a summary file; false with `problem` set when the
// file refused it.
bool append(DBFSERVER& t, const std::string& name, std::string& problem) {
    if (t.APPEND(Value())) return true;
    problem = "A row could not be added to the file " + name + ": the file is incomplete";
    return false;
}

// A field written only where the file has it: an existing file keeps the
// structure it was made with.
void put_if(DBFSERVER& t, rt::Symbol field, const Value& v) {
    if (t.ISFIELDEXIST(Value(field))) t.put(field, v);
}

double number_of(DBFSERVER& t, rt::Symbol field) {
    const Value v = t.get(field);
    return v.is_number() ? v.number_value() : 0.0;
}

// Every account's report balance set to 0 under one lock of the table
// (row by row where another station holds a row).
void clear_report_balances(DBFSERVER& accounts) {
    const rt::Symbol f = names::ACCOUNT::Fld::ACREPBAL();
    const long at = accounts.recno();
    const bool whole = accounts.flock();
    for (accounts.go_top(); !accounts.eof(); accounts.skip(1)) {
        if (number_of(accounts, f) == 0.0) continue;
        // Without the table lock each row needs one of its own; a row that cannot be locked is
        // passed over and keeps its figure.
        if (!whole && !accounts.rlock_current()) continue;
        accounts.put(f, Value(0.0));
        if (!whole) accounts.COMMITANDUNLOCK();
    }
    accounts.commit();
    if (whole) accounts.unlock();
    if (at > 0) accounts.go_to(at);
}

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

bool APPCONSOLE::PBMONTHLIST() {
    rt::Array texts = array_of(MNTHARRAY);
    rt::Array rows = array_of(MNTHRNGARRAY);
    // Building the rows again would set every selected flag back to TRUE and lose the months the
    // user has unticked.
    if (!texts.empty() && texts.size() == rows.size()) return true;
    texts.clear();
    rows.clear();
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    // Without a start date both lists stay empty and the result is still TRUE, so the caller
    // learns of it from the lists.
    if (!start.is_date() || start.date_value() == 0) return true;
    const rt::Ymd s = rt::day_to_ymd(start.date_value());
    for (int i = 1; i <= 12; ++i) {
        // The months wrap after December. With a start in April 2024, i = 10 gives (3 + 9) % 12 +
        // 1 = 1, and since 1 <= 3 the year is 2025. With a start in January no month meets m <= 0,
        // so all twelve keep the start year.
        const int m = ((s.month - 1) + (i - 1)) % 12 + 1;
        const int y = s.year + (m <= s.month - 1 ? 1 : 0);
        const int32_t first = rt::ymd_to_day(y, m, 1);
        // The last day is the day before the first of the next month, so leap years need no case
        // of their own: February 2024 gives 1 March less one day, 29 February.
        const int32_t last = rt::ymd_to_day(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - 1;
        const std::string text = std::string(kMonths[m - 1]) + " " + std::to_string(y);
        texts.add(Value(rt::Array{Value(text)}));
        // The exports read these rows by position, counted from 1: 2 selected, 3 first day, 4 last
        // day, 5 month, 6 year. A change of order here has to be made there too.
        rows.add(Value(rt::Array{Value(text), Value(true), Value::date(first), Value::date(last), Value(int64_t{m}),
                                 Value(int64_t{y})}));
    }
    return true;
}

Value APPCONSOLE::POSTINIT(rt::Args a) {
    rt::Ref<APPCONSOLE> keep(this);
    OLOCDIR = Value(tables::open_checked(::names::tables_exchange::cls::LOCDIR(), names::LOCDIR::Tag::LC_PF()));
    OCONSARRSERVER = Value(rt::create(::names::exchange_windows::cls::CONSSERVER()));
    const Value self(this);
    RESTPARAMSOFCLASSUSER(self, Value(kConsoleParams),
                          {Value(names::exchange_windows::APPCONSOLE::Msg::GENACCOUNT()),
                           Value(names::exchange_windows::APPCONSOLE::Msg::GENTAX())});
    return ui::PARAMETERDATAWINDOW::POSTINIT(a);
}

Value APPCONSOLE::DESTROY(rt::Args a) {
    rt::Ref<APPCONSOLE> keep(this);
    if (OLOCDIR.is_object())
        tables::close_table(rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(OLOCDIR.as_object().get())));
    OLOCDIR = Value();
    return ui::PARAMETERDATAWINDOW::DESTROY(a);
}

bool names_summary_file(const std::string& code) {
    if (code.empty()) return false;
    // Taken as unsigned so that characters above 127 pass; as negative signed values they would
    // fall below the blank and be refused as control characters.
    for (unsigned char c : code)
        if (c < ' ' || c == '\\' || c == '/' || c == ':' || c == '.' || c == '*' || c == '?') return false;
    return true;
}

bool APPCONSOLE::summary_name(const Value& branch, const char* stem, std::string& code, std::string& name) {
    // Cleared before the first check, so problem() speaks of the current run. A branch " 07 "
    // gives the code "07" and, with the stem ACSUM_, the name "ACSUM_07.dbf".
    problem_.clear();
    code = rt::alltrim(rt::string_or_text(branch));
    if (!names_summary_file(code)) {
        problem_ = "The branch code \"" + code + "\" cannot name a file: nothing was written";
        return false;
    }
    name = stem + code + ".dbf";
    return true;
}

// Works through one local routine, period, run once for the opening balances and once for each
// ticked month. What differs is the function that gives an account's figure and the one that
// leaves accounts out.
bool APPCONSOLE::EXPORTACCOUNT(rt::Args a) {
    using af = names::ACCOUNT::Fld;
    rt::Ref<APPCONSOLE> keep(this);
    std::string code, name;
    if (!summary_name(a[2], "ACSUM_", code, name)) return false;
    tables::send_status("Appending Account Data For Branch " + code, 1);
    // The destructor takes the status text down on each return below, the early ones included.
    struct StatusCleared {
        ~StatusCleared() { tables::send_status("", 1); }
    } cleared;

    const rt::Array months = array_of(MNTHRNGARRAY);
    // The file is emptied before the source tables are opened, so a failure from here on leaves it
    // empty or incomplete; only the FALSE result tells the caller so.
    rt::Ref<DBFSERVER> out = emptied_summary(name, account_summary_layout(), problem_);
    if (!out) return false;
    // Each table is opened only if the one before it was, so problem_ keeps the first failure and
    // the single test of ledger answers for all three.
    rt::Ref<DBFSERVER> accounts =
        consolidation::source_table(acls::ACCOUNT(), problem_, {}, names::ACCOUNT::Tag::AC_SR());
    rt::Ref<DBFSERVER> schedules =
        accounts ? consolidation::related_table(acls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), problem_) : nullptr;
    rt::Ref<DBFSERVER> ledger =
        schedules ? consolidation::related_table(acls::GRLEDGER(), names::GRLEDGER::Tag::GL_DV(), problem_) : nullptr;
    tables::ClosedAtEnd closed{&out, &accounts, &schedules, &ledger};
    if (!ledger) return false;
    auto* chart = dynamic_cast<ACCOUNT*>(accounts.get());
    if (!chart) {
        problem_ = "The table ACCOUNT cannot be opened";
        return false;
    }

    const double eps = util::epsilon();
    const int patients = tables::sys_int(names::SYSCONSTCLASS::Msg::PAT_SCH(), 0);
    // Accounts of these two schedules can get a row in the opening period but none in the months:
    // only the monthly call leaves them out.
    const int closing = tables::global_int(names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), -1);
    const int opening = tables::global_int(names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), -1);
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    // The opening rows carry month 0 and the year of the first month: a year from April 2024 has
    // them under 0 and 2024.
    const Value first_year = months.empty() ? Value(int64_t{0}) : months.get(1).array_value().get(6);

    auto schedule_name = [&](int sc) -> Value {
        if (consolidation::follow(*schedules, Value(static_cast<double>(sc))))
            return schedules->get(names::SCHEDULE::Fld::SCNAME());
        return Value(std::string());
    };
    // One row of the file; false (problem_ set) when it was refused.
    auto write = [&](int sc, const Value& sc_name, const Value& acisno, const Value& acname, double amount,
                     const Value& month, const Value& year) {
        if (!append(*out, name, problem_)) return false;
        put_if(*out, ac::SCISNO(), Value(int64_t{sc}));
        put_if(*out, ac::SCNAME(), sc_name);
        put_if(*out, ac::ACISNO(), acisno);
        put_if(*out, ac::ACNAME(), acname);
        // The sign picks the column and the figure is stored without it: 250.00 gives AMTCR 250.00
        // and AMTDR 0, while -80.50 gives AMTCR 0 and AMTDR 80.50.
        put_if(*out, ac::AMTCR(), Value(amount >= eps ? amount : 0.0));
        put_if(*out, ac::AMTDR(), Value(amount >= eps ? 0.0 : std::fabs(amount)));
        put_if(*out, ac::MONTH(), month);
        put_if(*out, ac::YEAR(), year);
        put_if(*out, ::names::exchange_windows::file::BRANCHACSUM::NEWSCISNO(), Value(int64_t{0}));
        return true;
    };
    auto sundry = [&](double positive, double negative, const Value& month, const Value& year) {
        // The exact test is enough, because the totals start at 0 and take only amounts of at
        // least eps in size. Totals of 500 and -620 give one row with 120 in AMTDR; totals that
        // cancel out still give a row, with both amounts 0.
        if (positive == 0.0 && negative == 0.0) return true;
        const double t = positive + negative;
        return write(patients, schedule_name(patients), Value("MRWLSD"), Value("Sundry Debitors"),
                     t < eps ? -std::fabs(t) : t, month, year);
    };
    auto progress = [&] {
        consolidation::show_status("Generating Data of Branch: " + code +
                                   " For Account: " + rt::alltrim(rt::string_or_text(accounts->get(af::ACNAME()))));
    };
    // One period over every account: `amount` gives the account's figure,
    // `skip` the accounts that get no row.
    auto period = [&](const std::function<double()>& amount, const std::function<bool(int)>& passed, const Value& month,
                      const Value& year) {
        double positive = 0, negative = 0;
        for (accounts->go_top(); !accounts->eof(); accounts->skip(1)) {
            const double amt = amount();
            progress();
            const int sc = static_cast<int>(number_of(*accounts, af::ACSCISNO()));
            if (std::fabs(amt) < eps || passed(sc)) continue;
            // These accounts get no row of their own; sundry writes their net figure once the walk
            // is over.
            if (sc == patients) {
                (amt >= eps ? positive : negative) += amt;
                continue;
            }
            if (!write(sc, schedule_name(sc), accounts->get(af::ACISNO()), accounts->get(af::ACNAME()), amt, month,
                       year))
                return false;
        }
        return sundry(positive, negative, month, year);
    };

    bool whole = true;
    for (size_t i = 1; whole && i <= months.size(); ++i) {
        const rt::Array row = months.get(i).array_value();
        clear_report_balances(*accounts);
        // The opening rows are written whether or not the first month is ticked, and from ACOPBAL,
        // which the clearing does not touch.
        if (i == 1)
            whole = period([&] { return number_of(*accounts, af::ACOPBAL()); }, [](int) { return false; },
                           Value(int64_t{0}), first_year);
        if (whole && rt::is_true(row.get(2)))
            whole = period(
                [&] {
                    // The update may move the table, so the row is noted and returned to;
                    // otherwise the walk in period would go on from wherever the update stopped.
                    // The last day is passed before the first, the other way round from
                    // TXWISESUMMARY.
                    const long at = accounts->recno();
                    chart->UPDATECONSACREPBAL(
                        {accounts->get(af::ACISNO()), row.get(4), Value(ledger), row.get(3), start});
                    accounts->go_to(at);
                    return number_of(*accounts, af::ACREPBAL());
                },
                [&](int sc) { return sc == closing || sc == opening; }, row.get(5), row.get(6));
    }
    out->commit();
    // The months leave their balances in the account table, so they are cleared once more, also
    // after a refused row, which only ends the loop.
    clear_report_balances(*accounts);
    return whole;
}

// Opens the VAT work data and the tax types before it touches the summary file, so when either is
// missing an earlier run's file stays as it was.
bool APPCONSOLE::EXPORTVATDTL(rt::Args a) {
    rt::Ref<APPCONSOLE> keep(this);
    std::string code, name;
    if (!summary_name(a[2], "TXSUM_", code, name)) return false;
    const Value held = OPENVATHDRFILE(names::VATHDR::Tag::VATHDV());
    rt::Ref<DBFSERVER> work =
        held.is_object() ? rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(held.as_object().get())) : nullptr;
    rt::Ref<DBFSERVER> taxes = consolidation::related_table(ccls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO(), problem_);
    rt::Ref<DBFSERVER> out;
    // The guard holds the addresses of the references, so out is covered although it is still null
    // here and is set further down.
    tables::ClosedAtEnd closed{&out, &work, &taxes};
    auto* vat = dynamic_cast<VATHDR*>(work.get());
    if (!vat || !vat->used()) {
        problem_ = "The VAT work data cannot be opened: nothing was written";
        return false;
    }
    if (!taxes) return false;
    out = emptied_summary(name, tax_summary_layout(), problem_);
    if (!out) return false;
    consolidation::show_status("Consolidating Tax Types For Branch: " + code + " Please Wait......");
    const rt::Array months = array_of(MNTHRNGARRAY);
    bool whole = true;
    for (size_t i = 1; whole && i <= months.size(); ++i) {
        const rt::Array row = months.get(i).array_value();
        if (!rt::is_true(row.get(2))) continue;
        for (const char* type : {"SI", "SR", "SC", "PI", "PR", "PC"}) {
            const rt::Array summary = vat->TXWISESUMMARY({row.get(3), row.get(4), Value(type)});
            for (const Value& s : summary) {
                const rt::Array r = s.array_value();
                // A tax type not found in the table, or one whose rate is no number, is written
                // with rate 0.
                const Value rate =
                    consolidation::follow(*taxes, r.get(1)) ? taxes->get(names::TAXTYPE::Fld::TXRSTRATE()) : Value(0.0);
                if (!append(*out, name, problem_)) {
                    whole = false;
                    break;
                }
                put_if(*out, tx::TRTYPE(), Value(type));
                put_if(*out, tx::TAXTYPE(), r.get(1));
                put_if(*out, tx::POSTAMT(), r.get(2));
                put_if(*out, tx::MONTH(), row.get(5));
                put_if(*out, tx::YEAR(), row.get(6));
                put_if(*out, tx::TAXRATE(), rate.is_number() ? rate : Value(0.0));
                put_if(*out, tx::TAXAMT(), r.get(3));
            }
            // The break above leaves only the rows of one type. This one ends the types, and the
            // test of whole in the outer loop ends the months.
            if (!whole) break;
        }
    }
    out->commit();
    consolidation::show_status("");
    return whole;
}

const rt::Class& APPCONSOLE::static_class() {
    using W = APPCONSOLE;
    static const rt::Class& c =
        rt::ClassDef<W>("APPCONSOLE", ui::PARAMETERDATAWINDOW::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
