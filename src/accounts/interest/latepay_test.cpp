/*
 * Tests the interest formula, the reading of cheques, the collection of late receipts and the
 * debit notes made from the collected rows. The fixtures post real vouchers and LINK rows, run the
 * collection and compare whole tables as text, so a change in row order, rounding or padding shows
 * up as a difference. LatePayFixture supplies bills, receipts and links; DebitNoteFixture builds
 * on it with three rows already collected. One test runs two further processes against the same
 * tables to check how notes are numbered beside another save.
 */
#include "accounts/interest/latepay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "accounts/interest/debitnotes.h"
#include "accounts/testkit.h"
#include "accounts/vouchers/entry.h"
#include "core/globaltable.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"

namespace latepaytest {

using namespace accountstest;
using accounts::interest::Collection;

// All dates fall in one fixed year, so the day counts in the expected texts do not depend on when
// the tests run.
int32_t day(int m, int d) { return rt::ymd_to_day(2026, m, d); }

// One voucher line, with the ledger's sign: below zero is a debit. A due of 0 means the line has
// no due date.
struct Line {
    const char* account;
    double amount;
    std::string narration = "";
    std::string ref = "";
    int32_t due = 0;
};

// The helpers build keys of fixed widths: 3 characters of series, 6 of number and 2 of item
// serial. Series are therefore written with their blanks, as in "S  ".
class LatePayFixture : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "VNTYPE", "INTCRDR"}) check(cls);
        // "C 2" has a blank inside the code, so keys and texts are also tried with a blank that is
        // not padding.
        for (const char* code : {"C01", "C 2", "BANK1", "SALES", "INTREST"}) account(code);
    }

    // A voucher whose lines take the serials 128,128 then 128,129, ...
    void voucher(const std::string& series, const std::string& no, int32_t date, std::vector<Line> lines) {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = Value::date(date);
        v.serials_given = true;
        // A line's place in the list decides its serial, and through it its role: the second line
        // gets 128,129, the serial that collect looks for.
        int k = 0;
        for (const Line& l : lines)
            v.lines.push_back(
                {serial(128, 128 + k++), l.account, l.amount, l.narration, l.ref, Value::date(l.due), l.due != 0});
        accounts::LedgerSession s;
        // A failed assertion here leaves this helper, not the test that called it; the test goes
        // on and reports its own differences too.
        ASSERT_TRUE(s.post(v)) << series << no;
    }
    // A bill of the customer: its debit line first, due on `due`.
    void bill(const std::string& no, const char* customer, double amount, int32_t date, int32_t due) {
        // The customer comes first so that its line gets 128,128, the serial that receipt puts in
        // the link to the bill.
        voucher("S  ", no, date, {{customer, -amount, "", "", due}, {"SALES", amount}});
    }
    // A receipt whose customer line (128,129) settles `paid` of the bill.
    void receipt(const std::string& series, const std::string& no, const char* customer, double paid, int32_t date,
                 const std::string& bill_no, const std::string& narration = "", const std::string& ref = "",
                 int32_t due = 0) {
        // The bank line goes first so that the customer line gets 128,129. With the lines the
        // other way round the collection would take the bank for the customer.
        voucher(series, no, date, {{"BANK1", -paid}, {customer, paid, narration, ref, due}});
        // The link amount is negative, the sign adjusted_before expects from a line that settles a
        // bill.
        link(series + no + serial(128, 129), "S  " + bill_no + serial(128, 128), -paid);
    }
    // Writes the LINK row directly. Both keys are cut at 3, 6 and 2 characters, so each must be 11
    // long, as "Cn 000001" plus its two serial characters is.
    void link(const std::string& from, const std::string& to, double amount) {
        auto l = open("LINK");
        add(*l, {{"LINKGLSR", Value(from.substr(0, 3))},
                 {"LINKGLVN", Value(from.substr(3, 6))},
                 {"LINKGLIS", Value(from.substr(9, 2))},
                 {"LINKEDGLSR", Value(to.substr(0, 3))},
                 {"LINKEDGLVN", Value(to.substr(3, 6))},
                 {"LINKEDGLIS", Value(to.substr(9, 2))},
                 {"LINKAMOUNT", Value(amount)}});
        l->CLOSE();
    }
    static std::string cheque_narration(const std::string& no, int32_t date) {
        // The date is written with dtoc because cheque_of reads it back with ctod. The text after
        // "of" plays no part in finding the cheque.
        return "Cheque No. " + no + " Dt." + rt::dtoc(date) + " of STATE BANK recd against S  000001";
    }

    // The range takes receipts from 1 April to 30 June. Bills may be older, since the collection
    // tests the receipt's date alone.
    int collect(double threshold = 100, double rate = 18) {
        Collection c;
        c.from = day(4, 1);
        c.upto = day(6, 30);
        c.series = "Rc /Bc /";
        c.threshold = threshold;
        c.rate = rate;
        // The full name is needed: a plain collect would find this member function instead.
        return accounts::interest::collect(c);
    }

    // The rows: "entry|receipt|account|invoice|due|net|recd|dueamt|chqno|chqdt|days|rate|interest|crdrno".
    static std::string ds(const Value& d) { return d.is_date() && d.date_value() ? rt::dtos(d.date_value()) : ""; }
    std::string rows_text() {
        auto r = open("INTCRDR");
        // Entry order is the order of appending, so the text also shows the sequence in which the
        // receipts were met.
        r->lib_setorder(Value("ENTRYNO"));
        std::string out;
        char buf[256];
        // Each record gives one line, so the tests count rows by counting line ends.
        for (r->go_top(); !r->eof(); r->skip(1)) {
            std::snprintf(buf, sizeof buf, "%d|%s|%s|%s|%s|%.2f|%.2f|%.2f|%s|%s|%d|%.2f|%.2f|%s\n",
                          static_cast<int>(number(*r, "ENTRYNO")), text(*r, "RCPTNO").c_str(),
                          rt::rtrim(text(*r, "ACISNO")).c_str(), text(*r, "INVNO").c_str(),
                          ds(r->get("DUEDT"_sym)).c_str(), number(*r, "NETAMT"), number(*r, "RECDAMT"),
                          number(*r, "DUEAMT"), rt::rtrim(text(*r, "CHQNO")).c_str(), ds(r->get("CHQDT"_sym)).c_str(),
                          static_cast<int>(number(*r, "LTPDAYS")), number(*r, "INTRATE"), number(*r, "INTAMT"),
                          rt::rtrim(text(*r, "CRDRNO")).c_str());
            out += buf;
        }
        // Closed before returning, so a later exclusive opening of the same table does not meet
        // this one.
        r->CLOSE();
        return out;
    }
};

// The cases cover plain rounding to two places, the earlier rounding of the product, and zero
// days, which give no interest.
TEST(LatePayInterest, ProductOverDaysAtRate) {
    struct Case {
        double amount, days, rate, interest;
    } cases[] = {
        {10000, 30, 18, 147.95},  // 300000 / 365 * 18 / 100 = 147.945...
        {20000, 10, 18, 98.63},   // 200000 / 365 * 0.18 = 98.630...
        {15000, 30, 18, 221.92},  // 450000 / 365 * 0.18 = 221.917...
        {333.33, 3, 12, 0.33},    // the product 999.99 is taken as 1000
        {10000, 0, 18, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(accounts::interest::interest_amount(c.amount, c.days, c.rate), c.interest) << c.amount;
}

TEST(LatePayInterest, ChequeOfAReceipt) {
    const int32_t d = day(5, 15);
    auto c =
        accounts::interest::cheque_of("Rc ", "Cheque No. 123456 Dt." + rt::dtoc(d) + " of SBI recd against", "", 0);
    EXPECT_EQ(c.number, "123456");
    EXPECT_EQ(c.date, d);
    // For the series "Rc" the reference and the due date are ignored even when the narration holds
    // no cheque.
    c = accounts::interest::cheque_of("Rc ", "Bank SBI recd against S  000001", "R9", day(5, 1));
    EXPECT_EQ(c.number, "");
    EXPECT_EQ(c.date, 0);
    // "Dt." before the number's place: no cheque rather than a text cut wrong.
    c = accounts::interest::cheque_of("Rc ", "Dt. Cheque No. 5 of", "", 0);
    EXPECT_EQ(c.number, "");
    // For another series the narration is ignored, the reference loses its trailing blanks and the
    // due date serves as the cheque date.
    c = accounts::interest::cheque_of("Bc ", "anything", "CHQ77   ", day(5, 18));
    EXPECT_EQ(c.number, "CHQ77");
    EXPECT_EQ(c.date, day(5, 18));
}

// The figures worked out by hand: a bill paid by cheque 30 days late; a bill
// paid in two parts (the second part's period starts at the first receipt);
// a bill with a credit note adjusted before its receipt.
TEST_F(LatePayFixture, CollectsLateReceiptsWithTheirInterest) {
    bill("000001", "C01", 10000, day(4, 1), day(4, 15));
    bill("000002", "C 2", 20000, day(4, 1), day(4, 10));
    // This bill is dated before the collected range, yet its receipt of 1 May is in the range and
    // is charged.
    bill("000003", "C01", 10000, day(3, 20), day(4, 1));
    // The customer line comes second and so has the serial of a receipt, but the series "Cn " is
    // not chosen, so the credit note makes no row of its own.
    voucher("Cn ", "000001", day(4, 5), {{"SALES", -2000}, {"C01", 2000}});
    link("Cn 000001" + serial(128, 129), "S  000003" + serial(128, 128), -2000);

    // The cheque date of 15 May ends the period, not the receipt date of 18 May: 30 days from 15
    // April.
    receipt("Rc ", "000001", "C01", 10000, day(5, 18), "000001", cheque_narration("123456", day(5, 15)));
    receipt("Rc ", "000002", "C 2", 5000, day(4, 20), "000002", "Bank SBI recd against S  000002");
    // The second part of bill 000002. Its period runs from the first receipt on 20 April to 20
    // May, and it is charged on 20000 less 5000.
    receipt("Bc ", "000001", "C 2", 15000, day(5, 20), "000002", "", "CHQ77", day(5, 18));
    receipt("Rc ", "000003", "C01", 8000, day(5, 1), "000003", "Bank SBI recd against S  000003");

    // Rows follow the receipt dates, so Rc 000002 of 20 April comes first and Rc 000001 of 18 May
    // third. In the second row 8000 over 30 days gives 240000 / 365 * 0.18 = 118.36.
    EXPECT_EQ(collect(), 4);
    EXPECT_EQ(
        rows_text(),
        "1|Rc 000002|C 2|S  000002|20260410|20000.00|5000.00|20000.00|||10|18.00|98.63|00000000\n"
        "2|Rc 000003|C01|S  000003|20260401|10000.00|8000.00|8000.00|||30|18.00|118.36|00000000\n"
        "3|Rc 000001|C01|S  000001|20260415|10000.00|10000.00|10000.00|123456|20260515|30|18.00|147.95|00000000\n"
        "4|Bc 000001|C 2|S  000002|20260420|20000.00|15000.00|15000.00|CHQ77|20260518|30|18.00|221.92|00000000\n");

    // A second run over the same range adds nothing.
    EXPECT_EQ(collect(), 0);
    // Counting the rows as well shows that the second run left the table at four, beyond what its
    // return value says.
    const std::string after = rows_text();
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 4);
}

TEST_F(LatePayFixture, OnlyLateReceiptsOfBillsAboveTheThreshold) {
    bill("000001", "C01", 100, day(4, 1), day(4, 5));     // the threshold itself: skipped
    bill("000002", "C01", 100.01, day(4, 1), day(4, 5));  // 0.01 more: considered
    bill("000003", "C01", 5000, day(4, 1), day(4, 30));   // paid on its due date
    bill("000004", "C01", 5000, day(4, 10), day(4, 1));   // due before its date, paid the day after it
    receipt("Rc ", "000001", "C01", 100, day(4, 20), "000001", "Bank SBI");
    receipt("Rc ", "000002", "C01", 100.01, day(4, 20), "000002", "Bank SBI");
    // The period is 0 days, and a row needs at least one.
    receipt("Rc ", "000003", "C01", 5000, day(4, 30), "000003", "Bank SBI");
    // Counted from the due date this is 10 days late, but it is one day after the bill's date,
    // which is not enough for a row.
    receipt("Rc ", "000004", "C01", 5000, day(4, 11), "000004", "Bank SBI");
    // A receipt of a series not chosen.
    receipt("Xc ", "000001", "C01", 100.01, day(5, 20), "000002", "Bank SBI");

    EXPECT_EQ(collect(), 1);
    // 100.01 over 15 days is 1500.15, taken as 1500, and 1500 / 365 * 0.18 gives 0.74.
    EXPECT_EQ(rows_text(), "1|Rc 000002|C01|S  000002|20260405|100.01|100.01|100.01|||15|18.00|0.74|00000000\n");
}

// Starts each test with three collected rows. Entry numbers follow the receipt dates, so entry 1
// is not receipt 000001, and the tests address rows by entry number.
class DebitNoteFixture : public LatePayFixture {
protected:
    void SetUp() override {
        LatePayFixture::SetUp();
        bill("000001", "C01", 10000, day(4, 1), day(4, 15));
        bill("000002", "C 2", 20000, day(4, 1), day(4, 10));
        bill("000003", "C01", 8000, day(4, 1), day(4, 2));
        receipt("Rc ", "000001", "C01", 10000, day(5, 15), "000001", "Bank SBI");
        // The cheque is dated after the receipt, and the period ends with the cheque: 10 to 25
        // April is 15 days.
        receipt("Rc ", "000002", "C 2", 20000, day(4, 20), "000002", cheque_narration("900", day(4, 25)));
        receipt("Rc ", "000003", "C01", 8000, day(5, 2), "000003", "Bank SBI");
        ASSERT_EQ(collect(), 3);  // entries: 1 Rc 000002, 2 Rc 000003, 3 Rc 000001
    }
    // The list's own copy: the table held for exclusive use.
    rt::Ref<DBFSERVER> rows() {
        // The ENTRYNO order is what lets the tests seek a row by its entry number. Close this
        // table before rows_text opens it again.
        return tables::open_table("INTCRDR"_sym, {Value(), Value(false), Value(false), Value(), Value("ENTRYNO")});
    }
    // Sets or clears the mark that chooses a row for a note, and leaves the table on that row. It
    // needs a table in entry order, as rows gives it.
    void tick(DBFSERVER& r, int entry, bool on = true) {
        ASSERT_TRUE(r.seek(Value(entry), false));
        edit(r, {{"CREATE", Value(on)}});
    }
    // Makes the notes with a fixed series and date; the account is a parameter so that a test can
    // pass one that does not exist.
    accounts::interest::NotesMade ok(DBFSERVER& r, const char* interest = "INTREST") {
        return accounts::interest::make_notes(r, "Dn", Value::date(day(6, 30)), interest);
    }
    std::string headers() {
        auto h = open("VHEADER");
        // The order runs by series and number, so the newest note of a series stands last among
        // its headers.
        h->lib_setorder(Value("VH_SR"));
        std::string out;
        char buf[128];
        for (h->go_top(); !h->eof(); h->skip(1)) {
            std::snprintf(buf, sizeof buf, "%s|%s|%s|%s|%.2f\n", text(*h, "VHVTSERIES").c_str(),
                          text(*h, "VHNO").c_str(), rt::dtos(h->get("VHDATE"_sym).date_value()).c_str(),
                          rt::rtrim(text(*h, "VHREFVNO")).c_str(), number(*h, "VHAMOUNT"));
            out += buf;
        }
        h->CLOSE();
        return out;
    }
};

TEST_F(DebitNoteFixture, TickedRowsBecomeBalancedNotesTheRestAreMarked) {
    auto r = rows();
    // The rows are ticked in the order 3, 1 to show that notes are numbered by entry, not by the
    // order of ticking.
    tick(*r, 3);  // 10000 x 30 days: 147.95
    tick(*r, 1);  // 20000 x 15 days (cheque of 25 April): 147.95
    const auto made = ok(*r);
    EXPECT_EQ(made.made, 2);
    // Entry 2 was left unticked. It gets no note and is marked "_NO_INT" in the list.
    EXPECT_EQ(made.not_charged, 1);
    EXPECT_EQ(made.error, "");
    // Consecutive numbers in row order.
    EXPECT_EQ(headers(), "Dn |000001|20260630|INT-000001|147.95\nDn |000002|20260630|INT-000003|147.95\n");
    const std::string ledger = ledger_text();
    // The customer's line comes first as a debit and carries the explanation; the interest account
    // takes the balancing credit on the next line.
    EXPECT_NE(ledger.find("Dn |000001|128,128|C 2|-147.95|Interest for payment delayed by   15 days Of Invoice No. "
                          "S  000002 dated " +
                          rt::dtoc(day(4, 1)) + " Recd. Rs.      20000.00 Amount Due Rs.     20000.00|20260630"),
              std::string::npos)
        << ledger;
    EXPECT_NE(ledger.find("Dn |000001|128,129|INTREST|147.95|"), std::string::npos);
    EXPECT_NE(ledger.find("Dn |000002|128,128|C01|-147.95|"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
    // Two notes of 147.95 each.
    EXPECT_DOUBLE_EQ(balance("INTREST"), 295.90);
    // The receipt had settled the bill of 20000 in full, so the note is all that remains on the
    // account.
    EXPECT_DOUBLE_EQ(balance("C 2"), -147.95);
    // The exclusive hold has to end before rows_text can open the table.
    r->CLOSE();
    EXPECT_NE(rows_text().find("|Dn 000001\n"), std::string::npos);
    EXPECT_NE(rows_text().find("2|Rc 000003|C01|S  000003|20260402|8000.00|8000.00|8000.00|||30|18.00|118.36|_NO_INT"),
              std::string::npos)
        << rows_text();

    // The marked row ticked later gets the next note; the others are skipped.
    r = rows();
    // A "_NO_INT" mark is not final: once ticked, the row is charged by the next run, while
    // entries 1 and 3 keep their notes.
    tick(*r, 2);
    const auto again = ok(*r);
    EXPECT_EQ(again.made, 1);
    EXPECT_EQ(headers().substr(headers().rfind("Dn |")), "Dn |000003|20260630|INT-000002|118.36\n");
    // 295.90 from the first run plus 118.36.
    EXPECT_DOUBLE_EQ(balance("INTREST"), 414.26);
    EXPECT_EQ(ledger_faults(), "");
}

// A clerk's voucher of the notes' series, its number had from the number
// table as the entry window has it, stopped once its journal is written;
// the debit notes are made meanwhile and the clerk's save goes on: the
// clerk's voucher and the note stand whole, each under a number and a
// header of its own.
TEST_F(DebitNoteFixture, ANoteMadeBesideAClerksSaveTakesANumberOfItsOwn) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    for (const char* cls : {"PDCHDR", "CHQISSUE", "LINK"}) check(cls);
    // Proves that the number table can be opened before the two processes depend on it, so a
    // failure shows here and not as an exit code.
    ASSERT_TRUE(GLOBALOPEN());  // the company's number table exists
    GLOBALCLOSE();
    // Taken before either writer starts; the bills have already posted to SALES, so the checks
    // below compare differences.
    const double sales = balance("SALES"), interest = balance("INTREST");
    // The function's result becomes the writer's exit code: 1 when the number table does not open,
    // 2 when the save fails, 0 when it succeeds.
    testkit::StoppedWriter clerk("journal", [] {
        if (!GLOBALOPEN()) return 1;
        accounts::vouchers::EntryVoucher v;
        v.series = "Dn ";
        // The number is reserved before the save begins, so the clerk already owns 000001 when the
        // notes ask for theirs.
        v.number = accounts::vouchers::six(Value(static_cast<double>(accounts::vouchers::reserve_number("Dn", "CLERK"))));
        v.date = Value::date(day(6, 30));
        v.narration = "BEING PAID";
        v.fresh = true;
        // The two amounts add up to zero, so the voucher balances.
        for (auto [item, code, amount] : {std::tuple{129, "BANK1", -500.0}, std::tuple{130, "SALES", 500.0}}) {
            accounts::vouchers::EntryLine l;
            l.serial = std::string{static_cast<char>(128), static_cast<char>(item)};
            l.account = rt::padr(code, 7);
            l.amount = amount;
            v.lines.push_back(l);
        }
        return accounts::vouchers::save_voucher(v) ? 0 : 2;
    });
    // The notes must not start until the clerk is known to be halted in mid-save; otherwise the
    // two might simply run one after the other.
    ASSERT_TRUE(clerk.stopped());
    // Runs as a process of its own and reports by exit code: 1 for the number table, 3 for a
    // missing entry, 10 when not exactly one note was made.
    const pid_t notes = testkit::spawn([this] {
        if (!GLOBALOPEN()) return 1;
        auto r = rows();
        if (!r->seek(Value(3), false)) return 3;
        edit(*r, {{"CREATE", Value(true)}});
        const auto made = ok(*r);
        r->CLOSE();
        return made.made == 1 ? 0 : 10;
    });
    ::usleep(500 * 1000);  // the notes meet what the stopped save holds
    // The clerk is released before the notes are waited for. The other way round, the test could
    // wait for a process that is itself waiting for the clerk.
    EXPECT_EQ(clerk.go_on(), 0);
    EXPECT_EQ(testkit::wait_for(notes), 0);
    // The clerk keeps the reserved 000001, without a reference, and the note for entry 3 takes
    // 000002.
    EXPECT_EQ(headers(), "Dn |000001|20260630||500.00\nDn |000002|20260630|INT-000003|147.95\n");
    const std::string books = vouchers_by_number();
    EXPECT_NE(books.find("Dn |000001|1||BANK1,SALES\n"), std::string::npos) << books;
    EXPECT_NE(books.find("Dn |000002|1|INT-000003|C01,INTREST\n"), std::string::npos) << books;
    EXPECT_DOUBLE_EQ(balance("SALES"), sales + 500);
    EXPECT_DOUBLE_EQ(balance("INTREST"), interest + 147.95);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_NE(rows_text().find("|Dn 000002\n"), std::string::npos) << rows_text();
}

TEST_F(DebitNoteFixture, NoteRefusedWholeLeavesEverythingAsItWas) {
    // A copy of the ledger before the attempt, to compare with afterwards, since a refused note
    // must not leave even one of its lines behind.
    const std::string ledger = ledger_text();
    auto r = rows();
    tick(*r, 1);
    // An interest account the chart lacks: the voucher is refused whole.
    const auto made = ok(*r, "NOSUCH");
    EXPECT_EQ(made.made, 0);
    EXPECT_EQ(made.refused, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("NOSUCH"), std::string::npos);
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), ledger);
    EXPECT_EQ(headers(), "");
    // The ticked row still has its zeros in CRDRNO: it was neither given a number nor marked as
    // not charged.
    ASSERT_TRUE(r->seek(Value(1), false));
    EXPECT_EQ(rt::rtrim(text(*r, "CRDRNO")), "00000000");
    // Without a series or an interest account nothing is done at all.
    for (auto [series, account] : {std::pair{"", "INTREST"}, std::pair{"Dn", ""}}) {
        // An error text comes back and no row is counted as not charged, although the list has
        // unticked rows.
        const auto none = accounts::interest::make_notes(*r, series, Value::date(day(6, 30)), account);
        EXPECT_NE(none.error, "");
        EXPECT_EQ(none.not_charged, 0);
    }
    r->CLOSE();
    EXPECT_EQ(ledger_text(), ledger);
}

TEST_F(DebitNoteFixture, EditsRecomputeAndNotesAreFixed) {
    auto r = rows();
    ASSERT_TRUE(r->seek(Value(1), false));  // 20000 due 10 April, cheque 25 April: 15 days
    EXPECT_TRUE(accounts::interest::may_edit(*r, "INTRATE"_sym));
    EXPECT_FALSE(accounts::interest::may_edit(*r, "DUEAMT"_sym));
    // A change takes two steps: the field is written first, then edited recomputes what depends on
    // it, here INTAMT from the new rate.
    edit(*r, {{"INTRATE", Value(12.0)}});
    accounts::interest::edited(*r, "INTRATE"_sym);
    EXPECT_DOUBLE_EQ(number(*r, "INTAMT"), 98.63);  // 300000 / 365 * 0.12
    // Without a cheque date the period ends at the receipt date, so the days fall from 15 to 10
    // and the interest with them.
    edit(*r, {{"CHQDT", Value::empty_date()}});
    accounts::interest::edited(*r, "CHQDT"_sym);
    EXPECT_EQ(number(*r, "LTPDAYS"), 10);           // from the receipt date, 20 April
    EXPECT_DOUBLE_EQ(number(*r, "INTAMT"), 65.75);  // 200000 / 365 * 0.12

    tick(*r, 1);
    ok(*r);
    // The row is sought again because the run over the list may have left the table elsewhere.
    ASSERT_TRUE(r->seek(Value(1), false));
    // Once a row has its note, even the tick is closed to editing and the row cannot be removed,
    // so the list keeps its record of the note.
    EXPECT_FALSE(accounts::interest::may_edit(*r, "CREATE"_sym));
    EXPECT_FALSE(accounts::interest::remove_row(*r));
    ASSERT_TRUE(r->seek(Value(3), false));  // the last row, marked "_NO_INT"
    // A row that was marked but not charged may go; afterwards the table stands on the first entry
    // instead of the deleted place.
    EXPECT_TRUE(accounts::interest::remove_row(*r));
    EXPECT_EQ(static_cast<int>(number(*r, "ENTRYNO")), 1);  // back to the first
    r->CLOSE();
    const std::string left = rows_text();
    // Of the three rows the charged one and the other marked one remain.
    EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 2);
}

}  // namespace latepaytest
