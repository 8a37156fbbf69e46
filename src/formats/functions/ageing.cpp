// The bill-wise ageing of one account: OSAGEINGARRAY, the rows of texts a
// format prints, built on the outstanding bills of PRINTOSDTLWIN.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "formats/functions/bills.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/fmtload.h"
#include "util/words.h"

using rt::Value;

namespace ageing_cpp {

using tables::accounts::field_text;

// Ten digits, the point and two decimals make 13 characters, the width of the amount columns
// below.
constexpr const char* kPicture = "9999999999.99";
// The eleven columns: bill number, bill date, due date, days, bill amount, five age columns, due
// amount. The heading pads its texts to the same widths by itself, so a change here needs the same
// change there.
constexpr size_t kWidths[11] = {12, 10, 10, 4, 13, 13, 13, 13, 13, 13, 13};

// One of the function's own tables, opened read only in the order given and
// closed at the end; its change notifications stay off meanwhile.
class OwnTable {
public:
    OwnTable(const rt::Symbol& cls, const core::Order& order)
        : table_(core::open_table(cls, {.readonly = true, .order = order})) {
        if (usable()) {
            table_->lib_setorder(order);
            quiet_ = std::make_unique<tables::accounts::Quiet>(*table_);
        }
    }
    ~OwnTable() {
        // The quiet guard was made on the open table, so it is dropped before CLOSE; left to the
        // member's own destruction, it would go only afterwards.
        quiet_.reset();
        if (usable()) table_->CLOSE();
    }
    OwnTable(const OwnTable&) = delete;
    OwnTable& operator=(const OwnTable&) = delete;

    // To be asked before * or ->, which do not check for a missing table.
    bool usable() const { return table_ && table_->used(); }
    DBFSERVER& operator*() const { return *table_; }
    DBFSERVER* operator->() const { return table_.get(); }
    Value value() const { return Value(table_); }

private:
    rt::Ref<DBFSERVER> table_;
    std::unique_ptr<tables::accounts::Quiet> quiet_;
};

// The lower limit of an age column in days; a value that is no number counts as 0.
struct Bucket {
    Value days;
    double count() const { return days.is_number() ? days.number_value() : 0; }
};

// The caption of an age column: "  121 OR MORE" over the oldest, then
// "  91-120 DAYS" and the like (the counts 3 wide, trimmed, the pair
// right-aligned in 7).
std::string caption(const std::vector<Bucket>& b, size_t k) {
    if (k == 0) return " " + rt::str(b[0].days, 4) + " OR MORE";
    // The upper limit is one day less than the next older column's lower one: with 121 and 91, k =
    // 1 gives "91-120". Both forms of caption fill 13 characters while the counts have at most
    // three digits.
    const Value upper = rt::sub(b[k - 1].days, Value(1));
    return " " + rt::padl(rt::alltrim(rt::str(b[k].days, 3)) + "-" + rt::alltrim(rt::str(upper, 3)), 7) + " DAYS";
}

// Cells not filled later keep their spaces, so the columns stay in line.
rt::Array blank_row() {
    rt::Array row;
    for (size_t w : kWidths) row.add(Value(std::string(w, ' ')));
    return row;
}

Value amount(double v) { return Value::number(v, 2); }
std::string shown(double v) { return rt::transform(amount(v), kPicture); }
std::string days(int64_t n) { return rt::str(Value(n), 4); }

}  // namespace ageing_cpp

namespace formats {

// Takes the account code in a[0], the date to age to in a[1] (the current date if none), the
// balance-only switch in a[2] (true if left out) and the day counts in a[3]. Gives back the five
// age totals in a[4] to a[8], the total due in a[9] and the total of the bills in a[10]. The
// result is a heading, a row for each bill and a total row, or an empty array.
Value OSAGEINGARRAY(rt::Args a) {
    using namespace ageing_cpp;
    const bool balance_only = a[2].is_nil() || rt::is_true(a[2]);
    std::string list = a[3].is_nil() ? std::string("121,91,61,31,0") : rt::string_or_empty(a[3]);
    const int32_t date = a[1].is_date() ? a[1].date_value() : util::current_date();

    // The totals start at nought whatever comes of the rest.
    for (size_t i = 4; i <= 10; ++i) rt::store(a, i, Value(0));
    double totals[5] = {0, 0, 0, 0, 0}, total_due = 0, total_bill = 0;

    OwnTable links(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINKD_SR()),
        account(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()),
        ledger(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
    // An early return from here on leaves the zeros stored above, and the destructors close
    // whichever tables were opened.
    if (!links.usable() || !account.usable() || !ledger.usable()) return Value(rt::Array());
    account->go_top();
    ledger->go_top();

    // Five day counts, the oldest first.
    list = rt::alltrim(list);
    std::vector<Bucket> buckets;
    for (int i = 0; i < 5; ++i) buckets.push_back({rt::val(PARSING(list, Value(",")))});
    // The counts may be given in any order: the captions take their upper limit from the element
    // before, and the opening balance takes the first limit it reaches, so both need the largest
    // first.
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](const Bucket& x, const Bucket& y) { return x.count() > y.count(); });
    rt::Array bucket_rows;
    for (const Bucket& b : buckets) bucket_rows.add(Value(rt::Array{b.days, Value(0)}));

    rt::Array rows;
    rt::Array heading{Value(rt::padr("Bill No", 12)), Value(rt::padc("BillDate", 10)), Value(rt::padc("Due Date", 10)),
                      Value(rt::padl("Days", 4)), Value(rt::padl("Bill Amount", 13))};
    for (size_t k = 0; k < 5; ++k) heading.add(Value(caption(buckets, k)));
    heading.add(Value(rt::padl("Due Amount", 13)));
    rows.add(Value(heading));

    std::string code = rt::string_or_empty(a[0]);
    if (code.size() < 7) code = rt::padr(code, 7);
    // Debits are negative here, so an account that is square or in credit yields no rows.
    if (!account->seek(Value(code), false) || tables::num(account->get(names::ACCOUNT::Fld::ACCURBAL())) >= 0)
        return Value(rt::Array());

    // The bills, newest first: {record, absolute due, bucket, due}.
    DBFSERVER& gl = *ledger;
    // Keeps the ledger's record number at the time of the call, by which the row loop returns to
    // the bill. The ledger is captured by reference, so the block must not be used after that
    // table is gone.
    Value block(rt::make_block(
        [&gl](rt::Args b) {
            if (b[0].is_array()) b[0].array_value().add(Value(rt::Array{Value(int32_t(gl.recno())), b[1], b[2], b[3]}));
            return Value();
        },
        "{|aBills, nDue, nBucket, nSigned| AAdd(aBills, {GrLedger:RecNo, nDue, nBucket, nSigned})}", 4));
    std::vector<Value> call{ledger.value(),
                            account.value(),
                            links.value(),
                            Value(1),
                            amount(tables::num(account->get(names::ACCOUNT::Fld::ACCURBAL()))),
                            Value(rt::Array()),
                            Value(""),
                            Value::date(date),
                            Value(true),
                            block,
                            Value(true),
                            Value(bucket_rows),
                            Value(balance_only)};
    bool found;
    {
        // Positions 4 and 5, counted from 0, go by reference: the account's balance goes in and
        // the remaining balance is read back, and the bills are read from the array. The braces
        // end by_ref before call is read again.
        rt::ByRefCall by_ref(call, {4, 5});
        found = rt::is_true(PRINTOSDTLWIN(by_ref.args()));
    }
    const double balance = call[4].is_number() ? call[4].number_value() : 0;
    rt::Array bills = call[5].is_array() ? call[5].array_value() : rt::Array();

    // A debit the bills leave unexplained is the opening balance, aged from
    // the start of the financial year.
    const Value year_start =
        util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE(), Value::empty_date());
    const int32_t start = rt::date_or_zero(year_start);
    if (tables::accounts::round2(balance) <= -0.01 && balance_only) {
        // Buckets count from 1, and 0 means none was reached. With the default limits and a date
        // 100 days after the start, 121 fails and 91 holds, so bucket 2 is taken. A date before
        // the start does not reach even a limit of 0, and no entry is added.
        size_t bucket = 0;
        for (size_t k = 0; k < buckets.size() && bucket == 0; ++k)
            if (static_cast<double>(int64_t(date) - start) >= buckets[k].count()) bucket = k + 1;
        if (bucket != 0) {
            // Record 0 marks the opening balance for the row loop. Added last, it is printed
            // first, as that loop runs backwards; setting found gives it a total row even when
            // there are no bills.
            bills.add(Value(rt::Array{Value(0), amount(std::fabs(balance)), Value(int32_t(bucket)), amount(balance)}));
            found = true;
        }
    }

    // Oldest first.
    for (size_t i = bills.size(); i >= 1; --i) {
        const rt::Array bill = bills.get(i).array_value();
        const long rec = bill.get(1).as_long("OSAGEINGARRAY");
        const double due_abs = bill.get(2).as_number("OSAGEINGARRAY"), due = bill.get(4).as_number("OSAGEINGARRAY");
        const size_t bucket = static_cast<size_t>(bill.get(3).as_long("OSAGEINGARRAY"));
        rt::Array row = blank_row();
        double bill_amount;
        if (rec == 0) {
            row.at(1) = Value(rt::padr("Op. Bal. ", 12));
            row.at(2) = Value(rt::dtoc(start));
            row.at(3) = Value(rt::dtoc(0));
            row.at(4) = Value(days(int64_t(date) - start));
            bill_amount = std::fabs(balance);
        } else {
            gl.go_to(rec);
            std::string ref = field_text(gl, names::GRLEDGER::Fld::GLREFVNO());
            if (rt::alltrim(ref).empty())
                ref = field_text(gl, names::GRLEDGER::Fld::GLVTSERIES()) + "-" +
                      field_text(gl, names::GRLEDGER::Fld::GLVHNO());
            const int32_t bill_date = rt::date_or_zero(gl.get(names::GRLEDGER::Fld::GLDATE())),
                          due_date = rt::date_or_zero(gl.get(names::GRLEDGER::Fld::GLDUEDATE()));
            row.at(1) = Value(rt::padr(ref, 12));
            row.at(2) = Value(rt::dtoc(bill_date));
            row.at(3) = Value(rt::dtoc(due_date != 0 ? due_date : bill_date));
            // The age counts from the bill date even where a due date is set: a bill made 40 days
            // ago and due 10 days ago shows 40.
            row.at(4) = Value(days(int64_t(date) - bill_date));
            // The fields are added with their signs and only the sum loses its sign: -1000 and 400
            // give 600.
            bill_amount = std::fabs(tables::num(gl.get(names::GRLEDGER::Fld::GLAMOUNT())) +
                                    tables::num(gl.get(names::GRLEDGER::Fld::GLLINK())));
        }
        row.at(5) = Value(shown(bill_amount));
        // Bucket 1 is column 6 and bucket 5 is column 10.
        if (bucket >= 1 && bucket <= 5) row.at(5 + bucket) = Value(shown(due_abs));
        row.at(11) = Value(shown(due_abs));
        // The totals keep the sign that the rows drop: dues of -500 and 200 show as 500 and 200
        // but add up to -300.
        totals[(bucket >= 1 && bucket <= 4) ? bucket - 1 : 4] += due;
        total_due += due;
        total_bill += bill_amount;
        rows.add(Value(row));
        // Waiting events run between rows; each bill is found again by its record number, so the
        // loop does not rely on the ledger's position.
        tables::let_window_events_run();
    }
    if (found) {
        rt::Array row = blank_row();
        row.at(5) = Value(shown(total_bill));
        for (size_t k = 0; k < 5; ++k) row.at(6 + k) = Value(CACTTRAN(amount(totals[k]), Value(kPicture)));
        row.at(11) = Value(CACTTRAN(amount(total_due), Value(kPicture)));
        rows.add(Value(row));
    }
    // The caller gets signed numbers here, not the texts of the total row.
    for (size_t k = 0; k < 5; ++k) rt::store(a, 4 + k, amount(totals[k]));
    rt::store(a, 9, amount(total_due));
    rt::store(a, 10, amount(total_bill));
    // A heading alone counts as nothing to print.
    return rows.size() > 1 ? Value(rows) : Value(rt::Array());
}

}  // namespace formats
