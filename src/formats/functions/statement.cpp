// One entry of an account statement in the To/By form, and the commission
// earned on a bill from the payments adjusted against it.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "formats/functions/valuefunctions.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/tbreport.names.h"
#include "settings/knconst.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/attached.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

using rt::Args;
using rt::Value;

namespace statement_cpp {

// Widths of the screen line: the narration beside the amounts, and the
// rest of the narration (as far as its field goes) on a line of its own.
constexpr int kScreenNarration = 22, kScreenRest = 58, kNarrationField = kScreenNarration + kScreenRest;
// The printed line's narration column and the indent of its second line.
constexpr int kPrintNarration = 51, kPrintIndent = 23;
// The series field of ledger lines.
constexpr int kSeriesWidth = 3;

// A text shorter than the prefix simply compares unequal, so narrations of any length, empty ones
// included, can be passed.
bool begins(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Anything but a date counts as day 0, which yymmdd writes as blanks and which loses to a real
// bill date in the std::max of GETPYMTCOMM.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// The last six characters of the date as yyyymmdd.
std::string yymmdd(int32_t day) { return rt::right(day ? rt::dtos(day) : std::string(8, ' '), 6); }

// A sales invoice posted day by day (series "?C?"): its bill number is
// read from the reference rather than from the day's voucher number.
bool day_wise_sale(const std::string& series, const std::string& number, const std::string& narration,
                   const Value& date) {
    // Positions count from 1 here, so this reads the C of "1CA"; "1SA" is turned away whatever its
    // narration says.
    if (rt::substr(series, 2, 1) != "C") return false;
    // With the setting on, the voucher number must also be the entry's own day: for 5 April 2024
    // "240405" passes, while "240406" keeps its voucher number on the statement.
    if (rt::is_true(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO(), Value(false))) &&
        rt::rtrim(number) != yymmdd(day_of(date)))
        return false;
    // One of the three narrations is enough. The dated form is compared whole, so a narration
    // naming another day than the entry's fails, though blanks around it do not matter.
    return begins(narration, "Sales Invoice No. C") ||
           rt::alltrim(narration) == "Sales Invoice Dated " + DTWORDS(date) || begins(narration, "Cash Sales");
}

// ---- The bill's ledger-line key (series + voucher number + item number).

std::string bill_number6(const Value& n) {
    // 45 and "45" both become "000045", and a missing number "000000", so that digits can cut
    // pairs at fixed places.
    const std::string t = n.is_nil() ? std::string() : rt::alltrim(rt::pad_text(n));
    return rt::padl(t, 6, '0');
}

// Code of a serial character of a day-wise posting: 129 and the two digits
// (100 more for a number of another day's run), at most 254 as the posting
// writes it.
char serial(int value) { return static_cast<char>(std::min(129 + value, 254)); }

// The place counts from 0: in "000045" the pair at 2 is 0 and the pair at 4 is 45.
int digits(const std::string& six, size_t at) { return static_cast<int>(rt::val(six.substr(at, 2)).as_number()); }

// Builds the 11 characters, 3 of series, 6 of voucher number and 2 of item number, that
// adjusted_side and adjusting_side are compared with. Each part must keep its width, or neither
// the seek nor the comparison would match.
std::string bill_key(const std::string& series_letter, const Value& number, const Value& date, bool number_code,
                     const std::string& sub_series) {
    const std::string series = rt::padr(
        rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP())) + series_letter + sub_series, kSeriesWidth);
    const std::string six = bill_number6(number);
    // A day-wise posting has the date as its voucher number, so the bill number moves into the two
    // serial characters. Bill 45 of 5 April 2024 gives 240405, then 129 + 0 = 129 and 129 + 45 =
    // 174; with the number code the first of them becomes 229.
    if (series_letter == "C")
        return series + yymmdd(day_of(date)) + serial(digits(six, 2) + (number_code ? 100 : 0)) +
               serial(digits(six, 4));
    return series + six + std::string(2, static_cast<char>(129));
}

// The parts are joined in the order of bill_key, so that one string comparison decides whether a
// link row still belongs to the bill.
std::string adjusted_side(core::TableOf<LINK>& l) {
    return tables::field_text(l, names::LINK::Fld::LINKEDGLSR()) +
           tables::field_text(l, names::LINK::Fld::LINKEDGLVN()) +
           tables::field_text(l, names::LINK::Fld::LINKEDGLIS());
}
// The other end of the same link row: the payment's line when the bill is the adjusted side, the
// bill's own line when the bill did the settling.
std::string adjusting_side(core::TableOf<LINK>& l) {
    return tables::field_text(l, names::LINK::Fld::LINKGLSR()) + tables::field_text(l, names::LINK::Fld::LINKGLVN()) +
           tables::field_text(l, names::LINK::Fld::LINKGLIS());
}

// The table stays the caller's; a value that holds no table ends the call with an argument error
// before any order is changed.
DBFSERVER& table_arg(const Value& v, const char* what) {
    DBFSERVER* t = tables::table_of(v);
    if (!t) throw rt::Error::arg("GETPYMTCOMM", {v}, std::string("Argument error: ") + what + " table expected");
    return *t;
}

}  // namespace statement_cpp

namespace formats {

// Prints one entry through the report's QOUT, in one or two lines, and returns nil on each path.
// The sign of the amount picks the column and the word: negative is a debit with "To", positive a
// credit with "By".
Value PRINTSTENTRY(Args a) {
    using namespace statement_cpp;
    const Value report = a[0], date = a[1];
    const std::string series = rt::string_or_empty(a[2]), number = rt::string_or_empty(a[3]),
                      narration = rt::string_or_empty(a[4]);
    const double amount = a[5].as_number("PRINTSTENTRY");
    const Value balance = a[6];
    // Without a reference the number padded to ten stands in, so the seventh character of a
    // six-digit number is blank and the number itself gets shown.
    const std::string reference = a[7].is_nil() ? rt::padr(number, 10) : rt::string_or_empty(a[7]);
    const Value codes = rt::access(report, gui::msg::FONT());

    std::string shown;
    // The seventh character tells whether a letter leads: "C000045" gives its characters 2 to 7,
    // "000045 " its first six.
    if (day_wise_sale(series, number, narration, date))
        shown = rt::substr(reference, 7, 1) != " " ? rt::substr(reference, 2, 6) : rt::substr(reference, 1, 6);
    else
        shown = rt::left(number, 6);
    // An amount that counts as zero leaves before the first QOUT, so not even the narration is
    // printed.
    if (std::fabs(amount) < util::epsilon()) return Value();

    const bool debit = amount < 0;
    const Value absolute(std::fabs(amount));
    auto qout = [&](const std::string& line) { rt::send(report, names::TBREPORT::Msg::QOUT(), {Value(line)}); };
    if (rt::is_true(rt::access(report, names::TBREPORT::Msg::ONSCREEN()))) {
        // The picture is 11 wide, as are the blanks put before a credit or after a debit, so the
        // balance starts in the same column for both.
        qout(DTOC2(date) + " " + shown + " " + (debit ? "To" : "By") + " " + rt::padr(narration, kScreenNarration) +
             (debit ? "" : rt::space(11)) + " " + rt::transform(absolute, "########.##") + " " +
             (amount <= 0 ? rt::space(11) : "") + " " + ACTTRANS(balance, Value("99999999.99")));
        // Padding to at least 80 makes the right-hand 58 characters start just after the 22
        // already shown. The std::max keeps the padding from cutting a longer narration.
        const std::string rest =
            rt::right(rt::padr(narration, std::max<int64_t>(narration.size(), kNarrationField)), kScreenRest);
        if (!rt::alltrim(rest).empty()) qout(rt::space(18) + rest);
        return Value();
    }
    const std::string on = rt::string_or_empty(rt::access(codes, names::core::FONTCONSTCLASS::Msg::COMPRESS()));
    const std::string off = rt::string_or_empty(rt::access(codes, names::core::FONTCONSTCLASS::Msg::COMP_OFF()));
    // The hyphen stands only between two filled parts, as in "CN -000007"; an entry with a blank
    // series or number gets a space.
    const bool joined = !rt::alltrim(series).empty() && !rt::alltrim(shown).empty();
    // Same column scheme as on the screen with 17 in place of 11, the width of this picture. The
    // print codes open and close on each line, so none leaves the printer in compressed mode.
    qout(on + rt::dtoc(day_of(date)) + " " + series + (joined ? "-" : " ") + shown + (debit ? "  To " : "  By ") +
         rt::padr(rt::memoline(narration, kPrintNarration, 1), kPrintNarration) + rt::space(5) +
         (debit ? "" : rt::space(17)) + " " + rt::transform(absolute, "    ##########.##") +
         (amount > 0 ? "" : rt::space(17)) + " " + ACTTRANS(balance, Value("  9999999999.99")) + off);
    // memoline breaks between words, so the second line begins with the first word that did not
    // fit; text beyond the second line is not printed.
    const std::string second = rt::memoline(narration, kPrintNarration, 2);
    if (!rt::alltrim(second).empty()) qout(on + rt::space(kPrintIndent) + second + off);
    return Value();
}

// The commission is a sum of three parts: payments at the rate of their age, what the bill itself
// settled at the first rate, and the unpaid rest at the fourth.
Value GETPYMTCOMM(Args a) {
    using namespace statement_cpp;
    core::TableOf<LINK>& links = table_arg(a[0], "link");
    core::TableOf<GRLEDGER>& ledger = table_arg(a[1], "ledger");
    const std::string series = rt::string_or_empty(a[2]);
    const double bill = tables::num(a[5]);
    const int32_t bill_day = day_of(a[7]);
    // Days count from the bill date when the flag is set, otherwise from the later of the two
    // dates; a missing second date is day 0 and so never wins.
    const int32_t start = rt::is_true(a[6]) ? bill_day : std::max(bill_day, day_of(a[8]));
    const double limit1 = tables::num(a[9]), limit2 = tables::num(a[10]), limit3 = tables::num(a[11]);
    const double rate1 = tables::num(a[12]), rate2 = tables::num(a[13]), rate3 = tables::num(a[14]),
                 rate4 = tables::num(a[15]);
    const std::string key = bill_key(series, a[3], a[7], rt::is_true(a[16]), rt::string_or_empty(a[17]));
    // Other series earn the fourth rate on the whole bill without a look at the links, though both
    // tables have been checked by then.
    if (series != "C") return Value(bill * rate4 / 100);

    // Must come before the first lib_setorder, as the order and record put back at the end are
    // those found here.
    tables::accounts::KeepOrder keep_links(links, true), keep_ledger(ledger, true);
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    double commission = 0, paid = 0;
    // Payments adjusted against the bill, at the rate of their days.
    links.lib_setorder(names::LINK::Tag::LINKD_SR());
    // In this order the rows of one adjusted line lie together, so the walk can end at the first
    // other key.
    links.seek(Value(key), false);
    for (; !links.eof() && adjusted_side(links) == key; links.skip(1)) {
        ledger.seek(Value(adjusting_side(links)), false);
        // Negative for a payment made before the start, which then falls under the first limit: 20
        // April against a start of 25 April is -5.
        const double days = static_cast<double>(day_of(ledger.get(names::GRLEDGER::Fld::GLDATE()))) - start;
        // Payments stand in the links as negative amounts; turned round, they add to the paid
        // total.
        const double payment = tables::num(links.get(names::LINK::Fld::LINKAMOUNT())) * -1;
        // Limits are inclusive and tried in turn, so they must rise: with 15, 30 and 60, day 15
        // earns the first rate, day 16 the second and day 61 the fourth.
        const double rate = days <= limit1 ? rate1 : days <= limit2 ? rate2 : days <= limit3 ? rate3 : rate4;
        commission += payment * rate / 100;
        paid += payment;
        tables::let_window_events_run();
    }
    // Payments beyond the bill leave 0, never a negative rest that would take commission away, and
    // the second pass is then skipped.
    double rest = std::max(bill - paid, 0.0);
    if (rest > 0) {
        // What the bill itself settled counts at the first rate.
        links.lib_setorder(names::LINK::Tag::LINK_SR());
        // The same key, now sought among the rows where the bill is the adjusting side; their
        // amounts are taken with the sign they have.
        links.seek(Value(key), false);
        for (; !links.eof() && adjusting_side(links) == key; links.skip(1)) {
            ledger.seek(Value(adjusted_side(links)), false);
            const double settled = tables::num(links.get(names::LINK::Fld::LINKAMOUNT()));
            commission += settled * rate1 / 100;
            paid += settled;
        }
        links.lib_setorder(names::LINK::Tag::LINKD_SR());
        // Worked out again because the settlements raised the paid total: 10000 less 5000 paid and
        // 1000 settled leaves 4000.
        rest = std::max(bill - paid, 0.0);
    }
    return Value(commission + rest * rate4 / 100);
}

}  // namespace formats
