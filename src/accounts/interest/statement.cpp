/*
 * Turns an account's ledger postings into the dated lines of an interest statement and works out
 * interest on the running balance. build_lines fills an empty statement, calculate then walks its
 * lines in effective-date order, and shift_dates changes those dates, so totals taken earlier no
 * longer match until calculate runs again. The operations share the caller's open tables and move
 * their record positions. A statement's lines are found by seeking its padded number and reading
 * on while the number matches, which relies on the ID_SR order.
 */
#include "accounts/interest/statement.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/books.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/returns.names.h"

class ACCOUNT;
class IDETAIL;

using rt::Value;

namespace accounts::interest {

// ---- helpers of this file

int32_t date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// Notifications of a table held off for one operation, so that a grid bound
// to it repaints once at the end.
class Quiet {
public:
    explicit Quiet(DBFSERVER& t) : t_(t) { t_.SUSPENDNOTIFICATION({}); }
    // Runs on every way out of the scope, so the early returns in the operations below also resume
    // notifications.
    ~Quiet() { t_.RESETNOTIFICATION({}); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    DBFSERVER& t_;
};

// The two known ledger classes build their narration through a method of their own; any other
// table gives its plain GLPART field.
std::string narration_of(core::TableOf<GRLEDGER, BLEDGER>& ledger) {
    if (auto* g = dynamic_cast<GRLEDGER*>(&ledger)) return g->GLNARRATION();
    if (auto* b = dynamic_cast<BLEDGER*>(&ledger)) return b->GLNARRATION();
    return rt::string_or_empty(ledger.get(names::BLEDGER::Fld::GLPART()));
}

// The end-of-table test comes first, so no field is read past the last record. A line number that
// isn't numeric counts as 0.
bool on_statement(core::TableOf<IDETAIL>& lines, int64_t number) {
    return !lines.eof() && static_cast<int64_t>(number_of(lines.get(::names::IDETAIL::Fld::IDIHNO()))) == number;
}

// The record numbers of a statement's lines in ID_SR order.
std::vector<long> line_records(core::TableOf<IDETAIL>& lines, int64_t number) {
    std::vector<long> out;
    // The seek's own result is not used: on_statement checks where it landed, so a statement
    // without lines gives an empty list.
    for (lines.seek(Value(accounts::interest::line_key(number)), true); on_statement(lines, number); lines.skip(1))
        out.push_back(lines.recno());
    return out;
}

// ---- the operations

int64_t MDAYS(int32_t later, int32_t earlier) {
    const rt::Ymd e = rt::day_to_ymd(earlier), l = rt::day_to_ymd(later);
    int64_t y2 = l.year, m2 = l.month, d2 = l.day;
    if (d2 < e.day) {
        static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Every fourth year has a 29th of February here, centuries too.
        const int length = e.month == 2 ? (e.year % 4 == 0 ? 29 : 28) : kLength[(e.month + 11) % 12];
        m2 -= 1;
        d2 += length;
    }
    if (m2 < e.month) {
        m2 += 12;
        y2 -= 1;
    }
    return 30 * (12 * (y2 - e.year) + (m2 - e.month)) + d2 - e.day;
}

// Any basis other than "A" is treated as monthly. A balance of -1000 over 45 days gives -1500 by
// month and -45000 by day.
double line_product(double balance, int64_t days, const std::string& basis) {
    return rt::round_half_away(balance * static_cast<double>(days) / (basis == "A" ? 1.0 : 30.0), 0);
}

// The sign of the balance carries through. On basis "A", a product of -10000 at 18 percent gives
// -10000 / 365 * 0.18 = -4.93; on "M", -1500 at 2 percent gives -30.00.
double line_interest(double product, double rate, const std::string& basis) {
    return rt::round_half_away(product / (basis == "A" ? 365.0 : 1.0) * rate / 100.0, 2);
}

std::string total_text(double total) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%13.2f", std::fabs(total));
    return std::string(buf) + " " + (total < 0 ? "Dr" : "Cr");
}

std::string line_key(int64_t number) { return rt::padl(std::to_string(number), 5, '0'); }

bool has_lines(core::TableOf<IDETAIL>& lines, int64_t number) {
    lines.seek(Value(line_key(number)), true);
    return on_statement(lines, number);
}

// The refusals come before append_header, so a statement that is turned down leaves no new header
// behind. Both ledger loops stop at the first record that fails their test, so the ledger must be
// ordered by account and then date.
std::optional<int> build_lines(core::TableOf<IDETAIL>& lines, core::TableOf<GRLEDGER>& ledger,
                               core::TableOf<ACCOUNT>& accounts, const Statement& s, int32_t year_start, double epsilon,
                               const std::function<bool()>& append_header) {
    Quiet quiet(lines);
    if (s.number == 0 || rt::alltrim(s.account).empty()) return std::nullopt;
    if (has_lines(lines, s.number)) return std::nullopt;
    // The comparison in ours() is on the whole field, so the code is padded to 7 characters to
    // match the stored form.
    const std::string code = rt::padr(s.account, 7);
    auto ours = [&] {
        return !ledger.eof() && rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLACISNO())) == code;
    };
    ledger.seek(Value(code), true);
    accounts.lib_setorder(::names::ACCOUNT::Tag::AC_SR());
    double opening =
        accounts.seek(Value(code), false) ? number_of(accounts.get(::names::ACCOUNT::Fld::ACOPBAL())) : 0.0;
    // Opening lines kept in the ledger before the year (blank voucher
    // numbers, outside the cash book) stand for the stored opening balance.
    if (ours()) {
        const std::string vno = rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLVHNO()));
        const int32_t d = date_of(ledger.get(names::GRLEDGER::Fld::GLDATE()));
        // Without this reset the opening would count twice: a stored 5000 plus an opening ledger
        // line of 5000, added by the loop below, would make 10000. Just the account's first ledger
        // line is looked at.
        if (!vno.empty() && vno[0] == ' ' &&
            rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLVTSERIES())) != "CB " && d < year_start)
            opening = 0;
    }
    while (ours() && date_of(ledger.get(names::GRLEDGER::Fld::GLDATE())) < s.from) {
        opening += number_of(ledger.get(names::GRLEDGER::Fld::GLAMOUNT()));
        ledger.skip(1);
    }
    // From here on, a result of 0 means the header step passed but no line was added, unlike the
    // empty result of a refusal.
    if (append_header && !append_header()) return std::nullopt;
    int added = 0;
    // A refused append skips that line and leaves it out of the count, while the ledger loop goes
    // on to the next posting.
    auto append = [&](auto&& fill) {
        if (!lines.APPEND(Value())) return;
        lines.put(::names::IDETAIL::Fld::IDIHNO(), Value(s.number));
        fill();
        lines.COMMITANDUNLOCK();
        ++added;
    };
    if (std::fabs(opening) >= epsilon) {
        append([&] {
            // Dated one day before the range so that the first day bears interest too: for 1 Jan
            // to 31 Mar 2024, counting from 31 Dec gives 91 days, the full length of the range.
            lines.put(::names::IDETAIL::Fld::IDDATE(), Value::date(s.from - 1));
            lines.put(::names::IDETAIL::Fld::IDPART(), Value("Opening Balance"));
            lines.put(::names::IDETAIL::Fld::IDAMOUNT(), Value(opening));
            lines.put(::names::IDETAIL::Fld::IDRATE(), Value(s.rate));
        });
    }
    while (ours() && date_of(ledger.get(names::GRLEDGER::Fld::GLDATE())) <= s.upto) {
        const Value date = ledger.get(names::GRLEDGER::Fld::GLDATE()),
                    due = ledger.get(names::GRLEDGER::Fld::GLDUEDATE());
        const Value amount = ledger.get(names::GRLEDGER::Fld::GLAMOUNT());
        append([&] {
            // Interest runs from the due date where there is one. The voucher date stays in
            // IDGLDATE, which shift_dates leaves alone.
            lines.put(::names::IDETAIL::Fld::IDDATE(), date_of(due) != 0 ? due : date);
            lines.put(::names::IDETAIL::Fld::IDPART(), Value(narration_of(ledger)));
            lines.put(::names::IDETAIL::Fld::IDAMOUNT(), amount);
            lines.put(::names::IDETAIL::Fld::IDRATE(), Value(s.rate));
            lines.put(::names::IDETAIL::Fld::IDGLSERIES(), ledger.get(names::GRLEDGER::Fld::GLVTSERIES()));
            lines.put(::names::IDETAIL::Fld::IDGLVHNO(), ledger.get(names::GRLEDGER::Fld::GLVHNO()));
            lines.put(::names::IDETAIL::Fld::IDREFVNO(),
                      Value(rt::left(rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLREFVNO())), 10)));
            lines.put(::names::IDETAIL::Fld::IDGLAMOUNT(), amount);
            lines.put(::names::IDETAIL::Fld::IDGLDATE(), date);
        });
        ledger.skip(1);
    }
    return added;
}

std::optional<Totals> calculate(core::TableOf<IDETAIL>& lines, const Statement& s, double epsilon) {
    Quiet quiet(lines);
    const std::vector<long> records = line_records(lines, s.number);
    if (records.empty()) return std::nullopt;
    Totals t;
    double balance = 0;
    // The dates are gathered in a first pass because each line's days depend on the date of the
    // line after it.
    std::vector<int32_t> effective;
    for (long r : records) {
        lines.go_to(r);
        effective.push_back(date_of(lines.get(::names::IDETAIL::Fld::IDDATE())));
    }
    for (size_t i = 0; i < records.size(); ++i) {
        lines.go_to(records[i]);
        // A balance stands until the next line's date, the last one until the end of the range.
        // Lines on 1 and 11 January with a range to 31 January get 10 and 20 days on basis "A". A
        // last line dated after the range gets negative days.
        const int32_t end = i + 1 < records.size() ? effective[i + 1] : s.upto;
        const int64_t days = s.basis == "A" ? int64_t{end} - effective[i] : MDAYS(end, effective[i]);
        balance = rt::round_half_away(balance + number_of(lines.get(::names::IDETAIL::Fld::IDAMOUNT())), 2);
        const bool excluded = (s.etype == "D" && balance > epsilon) || (s.etype == "C" && balance < epsilon);
        const double rate = excluded ? 0.0 : number_of(lines.get(::names::IDETAIL::Fld::IDRATE()));
        // A line another station holds keeps its stored values, but the
        // totals still count it as calculated.
        if (lines.RECLOCK(Value())) {
            lines.put(::names::IDETAIL::Fld::IDBALANCE(), Value(balance));
            lines.put(::names::IDETAIL::Fld::IDDAYS(), Value(days));
            // Other lines keep their stored rate, which may differ from line to line.
            if (excluded) lines.put(::names::IDETAIL::Fld::IDRATE(), Value(0.0));
            lines.COMMITANDUNLOCK();
        }
        const double product = line_product(balance, days, s.basis);
        // An excluded line still adds to the product total; its zero rate just keeps it out of the
        // interest.
        t.product += product;
        t.interest += line_interest(product, rate, s.basis);
    }
    t.interest = rt::round_half_away(t.interest, 2);
    return t;
}

int shift_dates(core::TableOf<IDETAIL>& lines, int64_t number, const std::string& series, int64_t days) {
    Quiet quiet(lines);
    const std::string wanted = rt::rtrim(series);
    std::vector<long> chosen;
    // Records are collected before any date changes, since IDDATE is part of the ID_SR order.
    // Moving a line from the 5th to the 15th while skipping along would place it beyond one dated
    // the 10th, and it would be met again.
    for (long r : line_records(lines, number)) {
        lines.go_to(r);
        if (rt::rtrim(rt::string_or_empty(lines.get(::names::IDETAIL::Fld::IDGLSERIES()))) == wanted)
            chosen.push_back(r);
    }
    int moved = 0;
    for (long r : chosen) {
        lines.go_to(r);
        // A line whose lock is refused keeps its date and is not counted, so the result can be
        // lower than the number of matching lines.
        if (!lines.RECLOCK(Value())) continue;
        lines.put(::names::IDETAIL::Fld::IDDATE(),
                  Value::date(static_cast<int32_t>(date_of(lines.get(::names::IDETAIL::Fld::IDDATE())) + days)));
        lines.COMMITANDUNLOCK();
        ++moved;
    }
    return moved;
}

int clear_lines(core::TableOf<IDETAIL>& lines, int64_t number) {
    Quiet quiet(lines);
    int removed = 0;
    // The list is complete before the first deletion, so the walk does not depend on skipping
    // onward from a deleted record. Lines that can't be locked stay and are not counted.
    for (long r : line_records(lines, number)) {
        lines.go_to(r);
        if (!lines.RECLOCK(Value())) continue;
        lines.delete_record();
        lines.COMMITANDUNLOCK();
        ++removed;
    }
    return removed;
}

}  // namespace accounts::interest
