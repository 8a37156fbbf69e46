/*
 * Builds the text of mails and SMS from templates and works out the period a scheduled report
 * covers. Both message builders first publish the document's values and the company's texts as
 * named variables, then pass the template to expand_lines, which replaces the "&" references.
 * Those variables are shared state under the same names for both builders, so a missing argument
 * is still published, as an empty or zero value, and does not leave the previous message's value
 * behind. GETREPORTDATE stands apart: it depends on its arguments and the current date setting
 * alone.
 */
#include "mail/templates.h"

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.var.h"
#include "mail/names.var.h"
#include "mail/queue.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/expand.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace mail {

namespace {

// A value that is not a date is printed as day 0, the empty date, so nil is accepted.
std::string date_text(const Value& d) { return rt::dtoc(d.is_date() ? d.date_value() : 0); }
// The result is 11 columns wide and padded on the left: 1234.5 gives "1234.50" after four blanks.
// A value that is not a number counts as 0.
std::string amount_text(const Value& n) { return rt::transform(n.is_number() ? n : Value(0), "99999999.99"); }
std::string one_blank_if_empty(const std::string& s) { return s.empty() ? " " : s; }

// CCOMPANY, GCONST and the company's texts, then the company's own values
// set again as stored.
void publish_company() {
    // These two are set even when no company is open; the company's own texts need the object and
    // are skipped without it.
    rt::dyn::set(names::mail::var::CCOMPANY(), GOCURCOMPANY);
    rt::dyn::set(names::mail::var::GCONST(), GOGLOBALCONST);
    if (!GOCURCOMPANY.is_object()) return;
    rt::send(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::GETCOMP(),
             {rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())});
}

// The values go out untrimmed, unlike those from company_text: a stored "  ALPHA DRUGS  " keeps
// its blanks in MNAME, while _COMPANY gets "ALPHA DRUGS".
void publish_company_values() {
    if (!GOCURCOMPANY.is_object()) return;
    const struct {
        rt::Symbol var, member;
    } rows[] = {{names::core::var::MNAME(), names::CURCOMPANYCLASS::Msg::NAME()},
                {names::core::var::MSIGNAUTH(), names::CURCOMPANYCLASS::Msg::SIGNAUTH()},
                {names::core::var::MPHONE1(), names::CURCOMPANYCLASS::Msg::PHONE1()},
                {names::core::var::MPHONE2(), names::CURCOMPANYCLASS::Msg::PHONE2()},
                {names::core::var::MMOBILE(), names::CURCOMPANYCLASS::Msg::MOBILE()},
                {names::core::var::MSTATION(), names::CURCOMPANYCLASS::Msg::STATION()}};
    for (const auto& r : rows) rt::dyn::set(r.var, rt::access(GOCURCOMPANY, r.member));
}

std::string company_text(rt::Symbol member) {
    return GOCURCOMPANY.is_object() ? rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, member))) : "";
}

// Text is returned as it stands, blanks included; a value that is neither text nor a number gives
// "0".
std::string number_text(const Value& v) {
    if (v.is_string()) return rt::string_or_empty(v);
    return rt::alltrim(rt::str(v.is_number() ? v : Value(0)));
}

// Lets callers pass a short argument list: an argument left out reads as nil, which the helpers
// above turn into empty text, the empty date or zero.
Value arg(rt::Args a, size_t i) { return a.has(i) ? a[i] : Value(); }

}  // namespace

// The test for an empty template matters because size() - 1 would wrap around. Lines are broken
// before expansion, so the width of 79 applies to the template's text and a line may grow longer
// once its references are replaced. mlcount and memoline must get the same width, tab size and
// wrap flag, or the count would not fit the lines fetched.
std::string expand_lines(const std::string& tmpl) {
    const std::string text = tmpl.empty() ? tmpl : tmpl.substr(0, tmpl.size() - 1);
    std::string out;
    const int64_t n = rt::mlcount(text, 79, 4, true);
    for (int64_t i = 1; i <= n; ++i) out += rt::rtrim(rt::expand_macros(rt::memoline(text, 79, i, 4, true))) + "\r\n";
    return out;
}

std::string CREATEMRWLMESSAGE(rt::Args a) {
    publish_company();
    const std::string party = rt::alltrim(rt::string_or_empty(arg(a, 1)));
    rt::dyn::set(names::mail::var::_PARTYNAME(), Value(party));
    rt::dyn::set(names::mail::var::_CUNAME(), Value(party));
    // Only text is taken as the document number here; a numeric one is published as empty, where
    // KNCRMRWLMSG converts it.
    rt::dyn::set(names::mail::var::_INVNO(), arg(a, 2).is_string() ? arg(a, 2) : Value(""));
    rt::dyn::set(names::mail::var::_INVDATE(), Value(date_text(arg(a, 3))));
    // The left padding stays in _AMOUNT and _INVAMT. AMTW gets this same text, so the words follow
    // the two decimals that are printed.
    const std::string amount = amount_text(arg(a, 4));
    rt::dyn::set(names::mail::var::_AMOUNT(), Value(amount));
    rt::dyn::set(names::mail::var::_INVAMT(), Value(amount));
    rt::dyn::set(names::mail::var::_AMTWORDS(), Value(AMTW(Value(amount))));
    rt::dyn::set(names::mail::var::_DUEDATE(), Value(date_text(arg(a, 5))));
    rt::dyn::set(names::mail::var::_LRNO(), Value(one_blank_if_empty(rt::alltrim(rt::string_or_empty(arg(a, 6))))));
    rt::dyn::set(names::mail::var::_LRDATE(),
                 Value(arg(a, 7).is_date() && arg(a, 7).date_value() != 0 ? date_text(arg(a, 7)) : std::string(" ")));
    rt::dyn::set(names::mail::var::_TRANSPORT(),
                 Value(one_blank_if_empty(rt::alltrim(rt::string_or_empty(arg(a, 8))))));
    const std::string cases = one_blank_if_empty(rt::alltrim(rt::string_or_empty(arg(a, 9))));
    rt::dyn::set(names::mail::var::_NOOFCASES(), Value(cases));
    rt::dyn::set(names::mail::var::_CASES(), Value(cases));
    // Must come after publish_company, whose GETCOMP call runs first, and before expand_lines,
    // which reads the variables.
    publish_company_values();
    rt::dyn::set(names::mail::var::_COMPANY(), Value(company_text(names::CURCOMPANYCLASS::Msg::NAME())));
    rt::dyn::set(names::mail::var::_SIGNAUTH(), Value(company_text(names::CURCOMPANYCLASS::Msg::SIGNAUTH())));
    return expand_lines(rt::string_or_empty(arg(a, 0)));
}

// The party is either the name given in argument 6, when argument 7 is true, or the account's name
// joined by "-" to its print name from the ACCOUNT table. The rest follows CREATEMRWLMESSAGE, with
// differences in trimming and defaults.
std::string KNCRMRWLMSG(rt::Args a) {
    publish_company();
    const bool use_name = rt::is_true(arg(a, 7));
    const std::string name = rt::alltrim(rt::string_or_empty(arg(a, 6)));
    std::string party = name;
    if (!use_name) {
        const std::string account = rt::alltrim(rt::string_or_empty(arg(a, 1)));
        std::string print_name;
        // The print name stays empty when the ACCOUNT class is not registered, the table does not
        // open or the account is not found; the party then ends in "-".
        if (rt::is_class(names::tables_accounts::cls::ACCOUNT())) {
            rt::Ref<DBFSERVER> t =
                open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_NM(), true);
            if (t->used() && t->seek(Value(rt::upper(account)), false))
                print_name = rt::alltrim(rt::string_or_empty(t->get(names::ACCOUNT::Fld::ACPNAME())));
            t->CLOSE();
        }
        party = account + "-" + print_name;
    }
    rt::dyn::set(names::mail::var::_CUNAME(), Value(party));
    rt::dyn::set(names::mail::var::_PARTYNAME(), Value(party));
    publish_company_values();
    rt::dyn::set(names::mail::var::_INVNO(), Value(rt::alltrim(rt::padr(number_text(arg(a, 2)), 6))));
    rt::dyn::set(names::mail::var::_INVDATE(), Value(date_text(arg(a, 3))));
    rt::dyn::set(names::mail::var::_DUEDATE(), Value(date_text(arg(a, 5))));
    rt::dyn::set(names::mail::var::_LRDATE(), Value(date_text(arg(a, 9))));
    // Trimmed here, so a missing amount reads "0.00" without the padding CREATEMRWLMESSAGE keeps.
    const std::string amount = rt::alltrim(amount_text(arg(a, 4)));
    rt::dyn::set(names::mail::var::_INVAMT(), Value(amount));
    rt::dyn::set(names::mail::var::_AMOUNT(), Value(amount));
    rt::dyn::set(names::mail::var::_AMTWORDS(), Value(AMTW(Value(amount))));
    rt::dyn::set(names::mail::var::_COMPANY(), Value(company_text(names::CURCOMPANYCLASS::Msg::NAME())));
    rt::dyn::set(names::mail::var::_SIGNAUTH(), Value(company_text(names::CURCOMPANYCLASS::Msg::SIGNAUTH())));
    // Holds argument 6 even when the party was taken from the account.
    rt::dyn::set(names::mail::var::_REP_NAME(), Value(name));
    // An empty LR number or transport stays empty in this message; CREATEMRWLMESSAGE puts one
    // blank instead.
    rt::dyn::set(names::mail::var::_LRNO(), Value(rt::string_or_empty(arg(a, 8))));
    const std::string cases = number_text(arg(a, 10).is_nil() ? Value(0) : arg(a, 10));
    rt::dyn::set(names::mail::var::_NOOFCASES(), Value(rt::alltrim(cases)));
    rt::dyn::set(names::mail::var::_CASES(), Value(rt::alltrim(cases)));
    rt::dyn::set(names::mail::var::_TRANSPORT(), Value(rt::string_or_empty(arg(a, 11))));
    return expand_lines(rt::string_or_empty(arg(a, 0)));
}

bool GETREPORTDATE(const std::string& from_day, const std::string& to_day, int32_t& from, int32_t& to,
                   const std::string& option) {
    const Value cur = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // The system date serves only when the setting holds no date.
    const int32_t today = cur.is_date() ? cur.date_value() : rt::today();
    if (option == "E") {
        // Day 2 of the week is Monday, which reports on the Saturday before; other days report on
        // the day before.
        from = to = today - (rt::day_of_week(today) == 2 ? 2 : 1);
        return true;
    }
    // Blank or non-numeric text becomes 0, the same as "00".
    int f = std::atoi(rt::alltrim(from_day).c_str()), t = std::atoi(rt::alltrim(to_day).c_str());
    const rt::Ymd now = rt::day_to_ymd(today);
    auto previous = [](int y, int m) { return m == 1 ? std::pair{y - 1, 12} : std::pair{y, m - 1}; };
    // An end day below the start day means the period began last month: 26 to 25 on 10 March gives
    // 26 February to 25 March.
    if (t < f) {
        to = rt::ymd_to_day(now.year, now.month, t);
        auto [py, pm] = previous(now.year, now.month);
        from = rt::ymd_to_day(py, pm, f);
        // ymd_to_day gives 0 for a date that does not exist, so a start on the 31st falls back to
        // 30 April when the month before is April.
        if (from == 0 && f >= 30) from = rt::ymd_to_day(py, pm, rt::days_in_month(py, pm));
        return true;
    }
    if (f == 0 && t == 0) {
        from = rt::ymd_to_day(now.year, now.month, 1);
        to = today;
        return true;
    }
    // Reads the day the caller put in `to`, so this must run before `to` is overwritten below.
    const int upto_day = to != 0 ? rt::day_to_ymd(to).day : now.day;
    int y = now.year, m = now.month;
    // An end day not yet reached moves the whole period back a month: 1 to 7 gives April on 5 May,
    // but May on 20 May.
    if (t > upto_day) std::tie(y, m) = previous(now.year, now.month);
    // The month has to be settled first, since its length decides the end: 1 to 28 gives 1 to 31
    // March on 28 March 2014, but 1 to 28 February on the 27th. An end day of 29 is kept as it is.
    if (t == 28 || t >= 30) t = rt::days_in_month(y, m);
    to = rt::ymd_to_day(y, m, t);
    from = rt::ymd_to_day(y, m, f);
    return true;
}

}  // namespace mail
