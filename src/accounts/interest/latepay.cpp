/*
 * Finds receipts that settled bills late and appends an INTCRDR row with the interest for each
 * such receipt and bill. The ledger is walked in date order, the LINK rows of a receipt's customer
 * line lead to the bills, and late_period works out the start, length and outstanding amount of
 * the delay. Rows already written feed back into this: the period of a second part payment starts
 * from the row of the previous one. Each open table has one current order and position, so a
 * helper that changes them must put back what its caller relies on. Dates are day numbers, with
 * zero for no date.
 */
#include "accounts/interest/latepay.h"

#include <cmath>

#include "accounts/interest/fields.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"

class INTCRDR;

using rt::Value;

namespace accounts::interest {

namespace latepay_cpp {

// The serial is two raw character codes, not digits, and is compared byte for byte with GLISNO.
std::string receipt_serial() { return std::string{static_cast<char>(128), static_cast<char>(129)}; }

// The open tables of one collection run.
struct Tables {
    // The ledger and the link table are each opened twice because an open table has one position.
    // Looking up a bill through lines must not move walk, and the scans in adjusted_before must
    // not disturb the links loop in collect.
    rt::Ref<DBFSERVER> walk, lines, links, other_links, rows;
    bool ok() const { return walk && lines && links && other_links && rows; }
    // Runs on each way out of collect once the tables are declared, including the early return
    // when one of them did not open.
    ~Tables() {
        for (auto* t : {&walk, &lines, &links, &other_links, &rows}) tables::close_table(*t);
    }
};

// The result can be empty, so collect tests Tables::ok before it takes references to the tables.
rt::Ref<DBFSERVER> shared(const rt::Symbol& cls, const core::Order& order, bool readonly) {
    return core::open_table(cls, {.shared = true, .readonly = readonly, .order = order});
}

// The late period of one receipt and bill.
struct Late {
    int32_t due = 0;   // the start of the period as the row records it
    // Zero or negative when the payment came on or before the start; collect drops such a period.
    int32_t days = 0;  // late days
    double owed = 0;   // the bill's amount still due at the start
    int32_t end = 0;   // the end of the period
};

// Two cases. If the list already has a row for this account, invoice and bill date, the period
// continues from that row; otherwise it starts at the bill's due date. An earlier receipt that was
// paid in time has no row, so a later one still takes the second case, where adjusted_before
// accounts for the first payment.
Late late_period(Tables& t, const std::string& account, int32_t receipt_date, int32_t cheque_date,
                 const std::string& invoice, int32_t bill_date, int32_t bill_due, double bill_amount,
                 const std::string& bill_key) {
    Late p;
    core::TableOf<INTCRDR>& rows = *t.rows;
    rows.lib_setorder(::names::INTCRDR::Tag::INVNO());
    const std::string key = rt::padr(account, 7) + invoice + rt::dtos(bill_date);
    bool earlier = false;
    double due_amount = 0, received = 0;
    int32_t start = 0;
    // The seek may land on the next higher key when none matches, so the loop compares the full
    // key itself and stops at the first difference.
    for (rows.seek(Value(key), true); !rows.eof(); rows.skip(1)) {
        if (tables::field_text(rows, ::names::INTCRDR::Fld::ACISNO()) +
                tables::field_text(rows, ::names::INTCRDR::Fld::INVNO()) +
                rt::dtos(date_of(rows, ::names::INTCRDR::Fld::INVDT())) !=
            key)
            break;
        // Each match overwrites the values of the one before, so the last row in this order
        // decides.
        earlier = true;
        due_amount = number_of(rows, ::names::INTCRDR::Fld::DUEAMT());
        received = number_of(rows, ::names::INTCRDR::Fld::RECDAMT());
        start = date_of(rows, ::names::INTCRDR::Fld::CHQDT());
        if (start == 0) start = date_of(rows, ::names::INTCRDR::Fld::RCPTDT());
    }
    // collect looks rows up by receipt number straight after this call, so that order has to be
    // current again.
    rows.lib_setorder(::names::INTCRDR::Tag::RCPTNO());
    if (earlier) {
        // A row with 20000 due and 5000 received leaves 15000 for the next receipt.
        p.owed = due_amount - received;
        p.due = start;
        p.days = receipt_date - start;
        // The receipt date ends a continued period even if there is a cheque date: a start of 20
        // April and a receipt of 20 May give 30 days, although the cheque is dated 18 May.
        p.end = receipt_date;
    } else {
        p.end = cheque_date ? cheque_date : receipt_date;
        p.days = p.end - bill_due;
        p.due = bill_due;
        // A bill of 10000 with a credit note of 2000 linked to it before the receipt date owes
        // 8000.
        p.owed = std::fabs(bill_amount) - adjusted_before(*t.other_links, *t.lines, bill_key, receipt_date);
    }
    return p;
}

// Takes the highest entry number plus one, or 1 for an empty table, and leaves the receipt number
// order set for the next lookup in collect.
int32_t entry_after_last(core::TableOf<INTCRDR>& rows) {
    rows.lib_setorder(::names::INTCRDR::Tag::ENTRYNO());
    rows.go_bottom();
    const int32_t next = rows.eof() ? 1 : static_cast<int32_t>(number_of(rows, ::names::INTCRDR::Fld::ENTRYNO())) + 1;
    rows.lib_setorder(::names::INTCRDR::Tag::RCPTNO());
    return next;
}

}  // namespace latepay_cpp

using namespace latepay_cpp;

double interest_amount(double amount, double days, double rate) {
    // Rounding the product first affects small sums: 333.33 over 3 days is 999.99, taken as 1000,
    // which at 12 per cent gives 0.33.
    const double product = rt::round_half_away(amount * days, 0);
    return rt::round_half_away(product / 365.0 * rate / 100.0, 2);
}

Cheque cheque_of(const std::string& series, const std::string& narration, const std::string& ref, int32_t due) {
    Cheque c;
    if (rt::alltrim(series) != "Rc") {
        c.number = rt::rtrim(ref);
        c.date = due;
        return c;
    }
    // Positions count from 1 and 0 means not found, so the range check below also catches a
    // missing "Dt." or "of".
    const int64_t p = rt::at("Cheque No.", narration);
    if (p == 0) return c;
    const int64_t q = rt::at("Dt.", narration);
    const int64_t o = rt::at("of", narration);
    // The number lies between "Cheque No." and "Dt.", the date between "Dt."
    // and "of"; a narration whose parts stand otherwise gives no cheque.
    if (q <= p + 10 || o <= q + 3) return c;
    // "Cheque No." has 10 characters and "Dt." has 3. In "Cheque No. 123456 Dt." p is 1 and q is
    // 19, so 8 characters from position 11 are cut and trimmed to "123456".
    c.number = rt::alltrim(rt::substr(narration, p + 10, q - p - 10));
    c.date = rt::ctod(rt::alltrim(rt::substr(narration, q + 3, o - (q + 3))));
    return c;
}

// The comparison is strict, so a receipt being charged does not count its own link, which bears
// the receipt's date. The order and position of both tables are saved first and restored at the
// end.
double adjusted_before(DBFSERVER& links, DBFSERVER& ledger, const std::string& bill_key, int32_t before) {
    const Value links_order(links.indexord());
    const Value ledger_order(ledger.indexord());
    const long links_at = links.recno(), ledger_at = ledger.recno();
    double sum = 0;
    // Moves the ledger to the line. A line that is not found or has no date counts as not dated
    // before.
    auto dated_before = [&](const std::string& line_key) {
        if (!ledger.seek(Value(line_key), false)) return false;
        const int32_t d = date_of(ledger, names::GRLEDGER::Fld::GLDATE());
        return d != 0 && d < before;
    };
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    links.lib_setorder(names::LINK::Tag::LINKD_SR());
    for (links.seek(Value(bill_key), true); !links.eof(); links.skip(1)) {
        if (tables::field_text(links, names::LINK::Fld::LINKEDGLSR()) +
                tables::field_text(links, names::LINK::Fld::LINKEDGLVN()) +
                tables::field_text(links, names::LINK::Fld::LINKEDGLIS()) !=
            bill_key)
            break;
        const std::string by = tables::field_text(links, names::LINK::Fld::LINKGLSR()) +
                               tables::field_text(links, names::LINK::Fld::LINKGLVN()) +
                               tables::field_text(links, names::LINK::Fld::LINKGLIS());
        // A link made against the bill by a credit carries a negative amount, so subtracting it
        // raises the sum: a link of -2000 adds 2000.
        if (dated_before(by)) sum -= number_of(links, names::LINK::Fld::LINKAMOUNT());
    }
    links.lib_setorder(names::LINK::Tag::LINK_SR());
    // Links made by the bill share the bill's own date, so one test decides for all of them.
    if (dated_before(bill_key)) {
        for (links.seek(Value(bill_key), true); !links.eof(); links.skip(1)) {
            if (tables::field_text(links, names::LINK::Fld::LINKGLSR()) +
                    tables::field_text(links, names::LINK::Fld::LINKGLVN()) +
                    tables::field_text(links, names::LINK::Fld::LINKGLIS()) !=
                bill_key)
                break;
            sum += number_of(links, names::LINK::Fld::LINKAMOUNT());
        }
    }
    links.lib_setorder(links_order);
    ledger.lib_setorder(ledger_order);
    // The record is restored after the order, and just when there was a valid record number to
    // return to.
    if (links_at > 0) links.go_to(links_at);
    if (ledger_at > 0) ledger.go_to(ledger_at);
    return sum;
}

int collect(const Collection& c) {
    // Without a chosen series no table is opened.
    if (rt::alltrim(c.series).empty()) return 0;
    Tables t;
    t.walk = shared(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DV(), true);
    t.lines = shared(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR(), true);
    t.links = shared(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR(), true);
    t.other_links = shared(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR(), true);
    t.rows = shared(names::tables_accounts::cls::INTCRDR(), names::INTCRDR::Tag::RCPTNO(), false);
    if (!t.ok()) return 0;
    DBFSERVER& walk = *t.walk;
    DBFSERVER& lines = *t.lines;
    DBFSERVER& links = *t.links;
    core::TableOf<INTCRDR>& rows = *t.rows;
    int added = 0;
    // The seek starts at the first ledger line on or after the from date. Date order is needed
    // twice: the break below relies on it, and late_period expects the rows of earlier receipts to
    // exist already.
    for (walk.seek(Value(rt::dtos(c.from)), true); !walk.eof(); walk.skip(1)) {
        const int32_t receipt_date = date_of(walk, names::GRLEDGER::Fld::GLDATE());
        // An upto of zero means no upper limit.
        if (c.upto && receipt_date > c.upto) break;
        const std::string s = tables::field_text(walk, names::GRLEDGER::Fld::GLVTSERIES()),
                          v = tables::field_text(walk, names::GRLEDGER::Fld::GLVHNO()),
                          i = tables::field_text(walk, names::GRLEDGER::Fld::GLISNO());
        // The line's series, with its padding, is searched for inside the chosen text, so "Rc " is
        // found in "Rc /Bc /".
        if (rt::at(s, c.series) == 0) continue;
        // Only a receipt's customer line makes the bill links.
        if (i != receipt_serial()) continue;
        const std::string account = tables::field_text(walk, names::GRLEDGER::Fld::GLACISNO());
        const Cheque cheque = cheque_of(s, static_cast<GRLEDGER&>(walk).GLNARRATION(),
                                        tables::field_text(walk, names::GRLEDGER::Fld::GLREFVNO()),
                                        date_of(walk, names::GRLEDGER::Fld::GLDUEDATE()));
        for (links.seek(Value(s + v + i), true); !links.eof(); links.skip(1)) {
            if (tables::field_text(links, names::LINK::Fld::LINKGLSR()) != s ||
                tables::field_text(links, names::LINK::Fld::LINKGLVN()) != v ||
                tables::field_text(links, names::LINK::Fld::LINKGLIS()) != i)
                break;
            const std::string bill_key = tables::field_text(links, names::LINK::Fld::LINKEDGLSR()) +
                                         tables::field_text(links, names::LINK::Fld::LINKEDGLVN()) +
                                         tables::field_text(links, names::LINK::Fld::LINKEDGLIS());
            // A link whose bill line is gone has no bill to charge for.
            if (!lines.seek(Value(bill_key), false)) continue;
            const double bill_amount = number_of(lines, names::GRLEDGER::Fld::GLAMOUNT());
            // The whole bill amount is tested, not what is still owed, and a bill of exactly the
            // threshold is skipped.
            if (!(std::fabs(bill_amount) > c.threshold)) continue;
            const int32_t bill_date = date_of(lines, names::GRLEDGER::Fld::GLDATE());
            int32_t bill_due = date_of(lines, names::GRLEDGER::Fld::GLDUEDATE());
            if (bill_due == 0) bill_due = bill_date;
            const std::string invoice = tables::field_text(lines, names::GRLEDGER::Fld::GLVTSERIES()) +
                                        tables::field_text(lines, names::GRLEDGER::Fld::GLVHNO());
            const std::string receipt = s + v;
            // This lookup keeps a repeated run from adding rows again. It needs the receipt number
            // order, which late_period and entry_after_last set again before they return.
            if (rows.seek(Value(rt::padr(receipt, 9) + rt::padr(invoice, 9) + rt::dtos(bill_date)), false)) continue;
            const Late p =
                late_period(t, account, receipt_date, cheque.date, invoice, bill_date, bill_due, bill_amount, bill_key);
            // The second test covers a bill due before its own date: dated 10 April, due 1 April
            // and paid 11 April, it is 10 days late but paid one day after its date, so it gets no
            // row.
            if (!(p.days > 0 && p.end - bill_date > 1)) continue;
            const double received = std::fabs(number_of(links, names::LINK::Fld::LINKAMOUNT()));
            const int32_t entry = entry_after_last(rows);
            // If no record can be appended, the link is passed over and not counted.
            if (!rows.APPEND(Value())) continue;
            rows.put(::names::INTCRDR::Fld::ENTRYNO(), Value(entry));
            rows.put(::names::INTCRDR::Fld::RCPTNO(), Value(receipt));
            rows.put(::names::INTCRDR::Fld::RCPTDT(), Value::date(receipt_date));
            rows.put(::names::INTCRDR::Fld::ACISNO(), Value(account));
            rows.put(::names::INTCRDR::Fld::INVNO(), Value(invoice));
            rows.put(::names::INTCRDR::Fld::INVDT(), Value::date(bill_date));
            rows.put(::names::INTCRDR::Fld::DUEDT(), Value::date(p.due));
            rows.put(::names::INTCRDR::Fld::NETAMT(), Value(std::fabs(bill_amount)));
            // late_period subtracts this from DUEAMT for the next receipt of the same bill, so
            // both fields must keep these meanings.
            rows.put(::names::INTCRDR::Fld::RECDAMT(), Value(received));
            rows.put(::names::INTCRDR::Fld::DUEAMT(), Value(p.owed));
            rows.put(::names::INTCRDR::Fld::CHQNO(), Value(cheque.number));
            rows.put(::names::INTCRDR::Fld::CHQDT(), Value::date(cheque.date));
            rows.put(::names::INTCRDR::Fld::LTPDAYS(), Value(p.days));
            rows.put(::names::INTCRDR::Fld::INTRATE(), Value(c.rate));
            rows.put(::names::INTCRDR::Fld::INTAMT(), Value(interest_amount(p.owed, p.days, c.rate)));
            // A new row starts unticked, with a CRDRNO of zeros until a note or a mark replaces
            // it.
            rows.put(::names::INTCRDR::Fld::CREATE(), Value(false));
            rows.put(::names::INTCRDR::Fld::CRDRNO(), Value("00000000"));
            rows.COMMITANDUNLOCK();
            ++added;
        }
    }
    return added;
}

}  // namespace accounts::interest
