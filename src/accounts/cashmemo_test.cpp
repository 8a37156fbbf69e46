// Cash memos posted date by date on a small company: the day vouchers and
// their lines, the pending register and the saved last date, memos at the
// cash counter, the net amount check and its corrections, the history lock.
#include "accounts/cashmemo.h"

#include <unistd.h>

#include "accounts/histupdate.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/postingrange.h"
#include "accounts/trialkit.h"
#include "core/tabletools.h"
#include "platform/gui/menu.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"
#include "tables/accounts/walks.h"
#include "ui/register.h"
#include "util/files.h"
#include "util/params.h"
#include "util/words.h"

using namespace accountstest;

namespace {

// Each test writes its memos straight into the tables, runs the posting and compares the resulting
// ledger, register and memo fields as text. Tables or accounts that only one test needs, such as
// SPMAS or the account CD, are added by that test after this setup.
class CashMemoPosting : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls :
             {"CMHDR", "STOCK", "TAXTYPE", "BATCH", "CUSTOMER", "CRDRHDR", "CRDRDTL", "POSTDUE", "CASHDTL", "HISTORY"})
            check(cls);
        // Memos name the customer K1, but the amounts they leave unpaid come out in the ledger on
        // the account C1.
        for (const char* c : {"CASH", "C1", "SALES", "VAT", "OTH", "RND"}) account(c);
        first_edition_sales("1");
        // The proposed dates are counted from this day when no last posted date is saved, so the
        // 16 April expected by the window tests depends on it.
        set_global("CURRENTDATE"_sym, date(2014, 4, 15));
    }
    // A memo of series A: 10 at `rate` (10% tax), its stored net and cash.
    void memo(long no, int day, double rate, double net, double cash, const char* customer = "K1",
              const char* series = "A") {
        // The net and the cash are stored as given and are not worked out from the rate. A net
        // that agrees with the stock line is eleven times the rate: 10 at 100 is 1000, plus 100
        // tax, gives 1100. A test makes a differing memo simply by passing another net.
        auto h = open("CMHDR");
        add(*h, {{"SISERIES", Value(series)},
                 {"SINO", Value(no)},
                 {"SIDATE", date(2014, 4, day)},
                 {"SIDUEDATE", date(2014, 4, 30)},
                 {"SISTOCKIST", Value(customer)},
                 {"SINETAMT", Value(net)},
                 {"SICASHAMT", Value(cash)}});
        h->CLOSE();
        auto st = open("STOCK");
        // The stock row belongs to the memo through the same series and number, and carries the
        // same date. The amounts of the day voucher come from this row, so a header without it
        // would have a net but no sales or tax behind it.
        add(*st, {{"STSR", Value("C")},
                  {"STSERIES", Value(series)},
                  {"STSEQNO", Value(no)},
                  {"STDATE", date(2014, 4, day)},
                  {"STTXSEQNO", Value("V")},
                  {"STQTYIN", Value(10)},
                  {"STRATE", Value(rate)},
                  {"STBOXSIZE", Value(1)}});
        st->CLOSE();
    }
    void pending(std::initializer_list<int> days) {
        auto due = open("POSTDUE");
        // Rows are added without looking for an earlier row of the same day, so a day can stand in
        // the register more than once.
        for (int d : days) add(*due, {{"PPSR", Value("P")}, {"PPDATE", date(2014, 4, d)}});
        due->CLOSE();
    }
    // The register's rows as "day:status" in record order.
    std::string register_text() {
        auto due = open("POSTDUE");
        // Order 0 turns the index off. Several rows of one day then come out in the order they
        // were added, so the last entry of the text is the row of the latest run.
        due->lib_setorder(Value(0));
        std::string out;
        // The date is written as yyyymmdd and its first six characters are cut off, so 20140402
        // becomes "02". A space follows each entry, the last one too, and the expected texts must
        // end with it.
        for (due->go_top(); !due->eof(); due->skip(1))
            out += rt::dtos(due->get("PPDATE"_sym).date_value()).substr(6) + ":" + text(*due, "PPSR") + " ";
        due->CLOSE();
        return out;
    }
    // Giving both dates and the series keeps the range window closed, so these tests need no
    // robot. With progress off, a successful run shows no "Completed !" either, which is why tests
    // can count the warnings exactly.
    bool post(int first, int last, bool repost = false) {
        return accounts::cash_memo_post(
            {date(2014, 4, first), date(2014, 4, last), Value(false), Value(repost), Value("A")});
    }
    std::string memo_field(long no, const char* field) {
        auto h = open("CMHDR");
        h->lib_setorder(Value("CM_NO"));
        // The key is the series and the number filled with zeros to six digits, "A000201" for memo
        // 201. Only memos of series A can be read this way.
        EXPECT_TRUE(h->seek(Value("A" + rt::padl(std::to_string(no), 6, '0')), false));
        char v[32];
        // Two fixed decimals let amounts be compared as text, free of binary remainders: -100
        // reads "-100.00".
        std::snprintf(v, sizeof v, "%.2f", number(*h, field));
        h->CLOSE();
        return v;
    }
    std::string day(int d) { return "Sales Invoice Dated " + DTWORDS(date(2014, 4, d)); }
    // The bill voucher of memo 32 of April 3 (10 at 100 on credit) as its
    // re-posting writes it.
    static accounts::PostVoucher bill_voucher() {
        // A static function, because the lambda run in the spawned process captures nothing and so
        // has no fixture object to call it on. The lines add up to zero, -1100 + 1000 + 100, as a
        // voucher must.
        accounts::PostVoucher v;
        v.series = "1CA", v.number = "000032", v.date = date(2014, 4, 3), v.narration = "Bill 32";
        v.serials_given = true;
        // A serial is two raw characters, and the ledger text shows them as numbers, here
        // "128,129" and onwards. The casts are needed because values above 127 do not fit a signed
        // char.
        auto serial = [](int second) { return std::string{static_cast<char>(128), static_cast<char>(second)}; };
        v.lines.push_back({serial(129), "C1     ", -1100, "", "", date(2014, 4, 30), true});
        v.lines.push_back({serial(130), "SALES  ", 1000});
        v.lines.push_back({serial(131), "VAT    ", 100});
        return v;
    }
};

}  // namespace

// Days 1, 3 and 5 have no memos but are listed as pending, to show that the run finishes empty
// days as well.
TEST_F(CashMemoPosting, EachDateOfTheSeriesIsOneBalancedVoucherAndPostingAgainChangesNothing) {
    memo(123, 2, 100, 1100, 1100);  // paid in cash
    memo(124, 4, 100, 1100, 0);     // on credit
    memo(125, 4, 50, 550, 550);
    pending({1, 2, 3, 4, 5});
    ASSERT_TRUE(post(1, 5));
    const std::string once = ledger_text();
    // A ledger line reads voucher series, number, serial, account, amount, narration and due date.
    // The number is the date as yymmdd. Money received or owed is negative and sales and tax are
    // positive, so each voucher adds up to zero: for 4 April -550 + 1500 + 150 - 1100.
    EXPECT_EQ(once,
              "1CA|140402|128,129|CASH|-1100.00|Cash Sales|\n"
              "1CA|140402|128,130|SALES|1000.00||\n"
              "1CA|140402|128,131|VAT|100.00||\n"
              "1CA|140404|128,129|CASH|-550.00|Cash Sales|\n"
              "1CA|140404|128,130|SALES|1500.00||\n"
              "1CA|140404|128,131|VAT|150.00||\n"
              "1CA|140404|130,153|C1|-1100.00|Sales Invoice No. CA000124|20140430\n");
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(register_text(), "01:F 02:F 03:F 04:F 05:F ");
    Value saved;
    RESTPARAMSREP(Value("WMPOSTDT.REP"), {&saved});
    // The saved date is the last day that had memos, the 4th, and not the end of the range, the
    // 5th.
    EXPECT_EQ(rt::dtos(saved.date_value()), "20140404");
    ASSERT_TRUE(post(1, 5));
    EXPECT_EQ(ledger_text(), once);
    EXPECT_EQ(ledger_faults(), "");
    // The ledger text alone would not show an account balance counted twice. After two runs the
    // customer must still owe 1100, not 2200.
    EXPECT_EQ(balance("C1"), -1100);
}

// Both ways of posting use the voucher series 1CA, one numbering by date and the other by memo
// number. If the memos' own vouchers stayed beside the day's voucher, every sale would be counted
// twice.
TEST_F(CashMemoPosting, PostingByDateAfterBillByBillReplacesTheMemosOwnVouchers) {
    memo(123, 2, 100, 1100, 1100);
    memo(124, 4, 100, 1100, 0);
    memo(125, 4, 50, 550, 550);
    ASSERT_TRUE(post(1, 5));
    const std::string by_date = ledger_text();
    // Bill by bill, then by date again: the day's vouchers alone.
    set_sys("DEFAULTSSR"_sym, Value("A"));
    rt::call_function("SALEPOST"_sym, {Value("C"), Value(true), date(2014, 4, 1), date(2014, 4, 5)});
    // Makes sure that the bill vouchers are really there before the second posting by date;
    // otherwise the comparison below would hold without anything having been replaced.
    ASSERT_NE(ledger_text().find("1CA|000124|"), std::string::npos) << ledger_text();
    ASSERT_TRUE(post(1, 5));
    EXPECT_EQ(ledger_text(), by_date);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, MemosAtTheCashCounterAreLeftOutAndTheirDateStaysPending) {
    set_sys("CASHCOUNTER"_sym, Value(true));
    memo(123, 2, 100, 1100, 1100);
    memo(124, 2, 50, 550, 550);
    memo(125, 4, 100, 1100, 1100);
    auto counter = open("CASHDTL");
    // Memos 124 and 125 are entered at the counter. 124 shares its day with the posted memo 123,
    // while 125 is the only memo of 4 April.
    add(*counter, {{"INVNO", Value("000C000124")}});
    add(*counter, {{"INVNO", Value("000C000125")}});
    counter->CLOSE();
    pending({2, 4});
    ASSERT_TRUE(post(2, 4));
    EXPECT_EQ(ledger_text(),
              "1CA|140402|128,129|CASH|-1100.00|Cash Sales|\n"
              "1CA|140402|128,130|SALES|1000.00||\n"
              "1CA|140402|128,131|VAT|100.00||\n");
    // Day 2 is finished although one of its memos was left out, because memo 123 gave it a
    // voucher. Day 4 had nothing else to post and stays "P", so a later run can pick it up.
    EXPECT_EQ(register_text(), "02:F 04:P ");
    // Without the option every memo is posted.
    set_sys("CASHCOUNTER"_sym, Value(false));
    ASSERT_TRUE(post(2, 4));
    // Memo 124 now joins memo 123 in the voucher of the 2nd: 1100 + 550 = 1650. The voucher of the
    // earlier run is replaced, not added to.
    EXPECT_NE(ledger_text().find("1CA|140402|128,129|CASH|-1650.00"), std::string::npos);
    EXPECT_NE(ledger_text().find("1CA|140404|128,129|CASH|-1100.00"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, ADifferingNetIsReportedWhenPostingAndCorrectedWhenReposting) {
    // Stored 1000.00 where the lines give 1100.00.
    struct Case {
        const char* answer;
        double cash;
        const char *net, *other, *cash_after;
    };
    // "O" keeps the amount owed at 1000: net 1100 and other adjustment -100. "C" raises the cash
    // only if it equalled the stored net: 1000 of 1000 becomes 1100, while the part payment of 600
    // stays as it is.
    const Case cases[] = {{"N", 0, "1100.00", "0.00", "0.00"},
                          {"O", 0, "1100.00", "-100.00", "0.00"},
                          {"C", 1000, "1100.00", "0.00", "1100.00"},
                          {"C", 600, "1100.00", "0.00", "600.00"}};
    long no = 200;
    int d = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.cash));
        // Both are raised before use, so the cases run as memos 201 to 204 on 7 to 10 April. With
        // a day of its own, no case meets a memo that an earlier one has corrected.
        ++no, ++d;
        const std::string dated =
            "Diff. in bill amount of Invoice(s) dated " + rt::padl(std::to_string(d), 2, '0') + "/04/2014";
        memo(no, d, 100, 1000, c.cash);
        // Normal mode: one warning, the memo unchanged; its voucher would not
        // balance, so it is refused, nothing is written and the run says it
        // was not completed.
        ASSERT_FALSE(post(d, d));
        ASSERT_GE(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, "Diff.in Bill Amount");
        EXPECT_EQ(ui.shown[0].text, dated + "\r\nPlease Run Repost Wholesale Invoice Option");
        EXPECT_EQ(ui.shown.back().text.rfind("The posting was not completed: ", 0), 0u) << ui.shown.back().text;
        // Messages pile up over the runs, so they are cleared here; otherwise the next case would
        // find this case's warning in first place.
        ui.shown.clear();
        EXPECT_EQ(memo_field(no, "SINETAMT"), "1000.00");
        EXPECT_EQ(ledger_faults(), "");
        std::vector<std::string> offered;
        // The question is replaced only until the end of this loop pass, when the scope puts the
        // previous one back. The normal run above happens before it and asks nothing.
        accounts::NetQuestionScope q([&](const std::string& caption, const std::vector<accounts::NetChoice>& choices,
                                         const std::string& preset) {
            EXPECT_EQ(caption, dated);
            EXPECT_EQ(preset, "N");
            for (const auto& ch : choices) offered.push_back(ch.code + ":" + ch.text);
            return std::string(c.answer);
        });
        ASSERT_TRUE(post(d, d, true));
        // Comparing the whole list also proves that the question came once, since a second asking
        // would add three more entries.
        EXPECT_EQ(offered, (std::vector<std::string>{"N:Revise Net Amt Only", "O:Update Oth.Adj. With Diff",
                                                     "C:Revise Net Amt & Cash Received"}));
        EXPECT_EQ(memo_field(no, "SINETAMT"), c.net);
        EXPECT_EQ(memo_field(no, "SIOTHADJ"), c.other);
        EXPECT_EQ(memo_field(no, "SICASHAMT"), c.cash_after);
        EXPECT_EQ(ledger_faults(), "");
        // The corrected memo posts a balanced voucher.
        EXPECT_NE(ledger_text().find("1CA|1404" + rt::padl(std::to_string(d), 2, '0') + "|"), std::string::npos);
    }
}

// With more than one date in the range, the only choice offered is "O", in contrast to the three
// choices of a single day.
TEST_F(CashMemoPosting, ARangeOfDatesIsAskedOncePerDateAndOffersOnlyTheOtherAdjustment) {
    set_sys("OTH_AC"_sym, Value("OTH"));
    memo(301, 7, 100, 1000, 0);
    memo(302, 7, 50, 500, 0);
    memo(303, 8, 100, 1000, 0);
    std::vector<std::string> asked;
    accounts::NetQuestionScope q(
        [&](const std::string& caption, const std::vector<accounts::NetChoice>& choices, const std::string& preset) {
            // The last ten characters of the caption are the date. The entry adds the preset and
            // the number of choices, so "07/04/2014 O 1" covers all that was asked.
            asked.push_back(caption.substr(caption.size() - 10) + " " + preset + " " + std::to_string(choices.size()));
            return std::string("N");  // not offered: the preset stands
        });
    ASSERT_TRUE(post(7, 8, true));
    // The 7th has two differing memos but one question: the answer given for memo 301 serves memo
    // 302 as well. The new date brings the question up again.
    EXPECT_EQ(asked, (std::vector<std::string>{"07/04/2014 O 1", "08/04/2014 O 1"}));
    // The adjustment is worked out for each memo even though the answer is shared: 1000 - 1100 =
    // -100 for memo 301 and 500 - 550 = -50 for memo 302.
    EXPECT_EQ(memo_field(301, "SIOTHADJ"), "-100.00");
    EXPECT_EQ(memo_field(302, "SIOTHADJ"), "-50.00");
    EXPECT_EQ(memo_field(302, "SINETAMT"), "550.00");
    // What the customer owes is unchanged: net plus other adjustment.
    EXPECT_NE(ledger_text().find("C1|-500.00|Sales Invoice No. CA000302"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, RoundingGivesTheRoundOffToItsAccount) {
    set_sys("ROUNDIT"_sym, Value(true));
    set_sys("ROUND_AC"_sym, Value("RND"));
    set_sys("ROUNDDT"_sym, date(2014, 4, 1));
    memo(401, 9, 99.96, 1100, 1100);  // 999.60 + 99.96 = 1099.56, rounded 1100
    ASSERT_TRUE(post(9, 9));
    // The round-off takes the next serial after the tax and closes the voucher: 999.60 + 99.96 +
    // 0.44 = 1100, the cash received.
    EXPECT_NE(ledger_text().find("1CA|140409|128,132|RND|0.44"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, ANetJustUnderAHalfInBinaryRoundsUpAsTheMemoDid) {
    set_sys("ROUNDIT"_sym, Value(true));
    set_sys("ROUND_AC"_sym, Value("RND"));
    set_sys("OTH_AC"_sym, Value("OTH"));
    set_sys("ROUNDDT"_sym, date(2014, 4, 1));
    // 931.00 + 93.10 - 0.60 = 1023.50 (in binary a hair below), rounded 1024.
    memo(402, 10, 93.10, 1024.60, 1024);
    {
        // The adjustment has to be written afterwards because memo() has no argument for it. This
        // is the only memo in the table, so the first row is the right one.
        auto h = open("CMHDR");
        h->go_top();
        edit(*h, {{"SIOTHADJ", Value(-0.60)}});
        h->CLOSE();
    }
    ASSERT_TRUE(post(10, 10));
    // Rounding down to 1023 would make the expected net 1023.60, and the stored 1024.60 would be
    // reported as differing by 1. With 1024 the net is 1024 + 0.60 and agrees.
    for (const auto& shown : ui.shown) EXPECT_NE(shown.caption, "Diff.in Bill Amount") << shown.text;
    EXPECT_EQ(memo_field(402, "SINETAMT"), "1024.60");
    EXPECT_NE(ledger_text().find("|RND|0.50"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
}

// Amounts whose binary value lies a hair under a half, as sums and
// products give them, round as ROUND does: up, away from zero.
TEST(MoneyRounding, AmountsRoundAsRoundDoes) {
    // This test runs without the fixture, so the library must be registered here before ROUND can
    // be called by name.
    rt::register_library();
    auto ROUND = [](double x, int d) { return rt::call_function("ROUND"_sym, {Value(x), Value(d)}).number_value(); };
    struct Case {
        double amount;
        int places;
        double expected;
    } cases[] = {
        {1.005, 2, 1.01},           {2.675, 2, 2.68},          {-2.675, 2, -2.68},  {0.575 * 100, 0, 58},
        {1023.4 + 0.1, 0, 1024},    {1024.1 - 0.6, 0, 1024},   {-(1024.1 - 0.6), 0, -1024},
        {0.1 + 0.2 + 0.005, 2, 0.31}, {1023.5, 0, 1024},       {1023.49, 0, 1023},  {8.345, 2, 8.35},
    };
    for (const Case& c : cases) {
        // 1.005 times 100 comes out just under 100.5 in binary, and a plain rounding would give
        // 1.00 instead of 1.01. The 1023.49 among the cases guards the other side: the allowance
        // for such remainders must not lift an amount that is truly below the half.
        const double rounded = c.places == 2 ? tables::accounts::round2(c.amount) : tables::accounts::round0(c.amount);
        EXPECT_EQ(rounded, c.expected) << c.amount;
        // The result must equal the library's ROUND exactly, with no tolerance, as amounts rounded
        // by either are compared with each other.
        EXPECT_EQ(rounded, ROUND(c.amount, c.places)) << c.amount;
    }
}

// The lock reaches to the 3rd and the range starts on the 2nd, so the whole run is refused, even
// though its only memo, on the 4th, lies after the lock.
TEST_F(CashMemoPosting, ALockedFirstDateIsRefusedWithItsTextAndPostsNothing) {
    set_kn("HISTORY"_sym, Value(true));
    set_sys("HISTORYDT"_sym, date(2014, 4, 3));
    memo(123, 4, 100, 1100, 1100);
    EXPECT_FALSE(post(2, 5));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Data Is Locked Till 03/04/2014");
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), "");
    // The dates the wrong way round.
    EXPECT_FALSE(post(5, 4));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "Last Date Should Be Greater Than First Date");
    ui.shown.clear();
    // Re-posting skips the check; no history update follows.
    ASSERT_TRUE(post(2, 5, true));
    EXPECT_NE(ledger_text().find("1CA|140404|"), std::string::npos);
    auto h = open("HISTORY");
    h->go_top();
    EXPECT_TRUE(h->eof());
    h->CLOSE();
}

TEST_F(CashMemoPosting, TheHistoryFollowsANormalRunAndCountsEachDayOnce) {
    set_kn("HISTORY"_sym, Value(true));
    set_global("STARTFY"_sym, date(2014, 4, 1));
    memo(123, 2, 100, 1100, 1100);
    memo(124, 4, 100, 1100, 0);
    ASSERT_TRUE(post(2, 4));
    auto sold = [&] {
        auto h = open("HISTORY");
        const std::string out = rt::rtrim(column(*h, "HTCUCODE")) + ":" + column(*h, "HTSALEQTY");
        // The customer code is stored padded to the width of its field, so the blanks are trimmed
        // before the comparison.
        h->CLOSE();
        return out;
    };
    // Two memos of 10 each. The same run also moves the history date on to the 4th, its last day.
    EXPECT_EQ(sold(), "K1:20.00");
    EXPECT_EQ(rt::dtos(util::setting_of(GOSYSCONST, "HISTORYDT"_sym, Value()).date_value()), "20140404");
    // Again over the same days: counted once.
    HISTORYWINDOW({Value(true), date(2014, 4, 1), date(2014, 4, 4)});
    EXPECT_EQ(sold(), "K1:20.00");
}

TEST_F(CashMemoPosting, ThePostingRangeRowsCarryTheSeriesRows) {
    pending({1, 10});
    rt::Array series{Value(rt::Array{Value("A"), Value(true), Value("01")})};
    ui.yes_no_answers = {true};
    // Positions count from 1, so this ticks the second row, in its second element. The change
    // reaches the caller because an array is shared and not copied when it is passed.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        rows.get(2).array_value().at(2) = Value(true);
        return true;
    };
    const rt::Array rows =
        accounts::ranges_with_pending(date(2014, 4, 5), date(2014, 4, 8), Value(), &series, Value(), "Pending..");
    // Two pending dates and the range asked for make three rows. The range comes last, beginning
    // on 5 April, and each row carries the series rows as its fourth element.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(ui.shown[0].caption, "Pending..");
    ui.shown.clear();
    for (const Value& r : rows) {
        ASSERT_EQ(r.array_value().size(), 4u);
        EXPECT_EQ(r.array_value().get(4).array_value().size(), 1u);
    }
    EXPECT_FALSE(rt::is_true(rows.get(1).array_value().get(2)));
    EXPECT_TRUE(rt::is_true(rows.get(2).array_value().get(2)));
    EXPECT_EQ(rt::dtos(rows.get(3).array_value().get(1).date_value()), "20140405");
}

TEST(CashMemoArrays, AaddatInsertsAtThePositionOrAppends) {
    auto text = [](const rt::Array& a) {
        std::string out;
        for (const Value& v : a) out += std::to_string(static_cast<int>(v.number_value()));
        return out;
    };
    const rt::Array three{Value(1), Value(2), Value(3)}, two{Value(1), Value(2)};
    EXPECT_EQ(text(accounts::AADDAT(three, Value(9), Value(2))), "1923");
    // Position 5 lies beyond the end of a two-element array, so the value is appended and no empty
    // elements are put in between. Every call gets an array not used before, because AADDAT
    // changes the one it is given.
    EXPECT_EQ(text(accounts::AADDAT(rt::Array{Value(1), Value(2)}, Value(9), Value(5))), "129");
    EXPECT_EQ(text(accounts::AADDAT(rt::Array{Value(1), Value(2)}, Value(9))), "129");
    EXPECT_EQ(text(accounts::AADDAT(rt::Array{Value(1), Value(2)}, Value(9), Value(1))), "912");
}

TEST_F(CashMemoPosting, TheRangeWindowProposesTheDaysAfterTheLastPostedDate) {
    struct Case {
        bool saved;
        int lock_day, lock_month;
        const char* range;
    };
    // Saved on the 10th, the range runs from the 11th to the working date. A lock to 20 April
    // moves the first date to the 21st, and the last date is raised with it so that the range is
    // not reversed. With nothing saved, the day after the working date is proposed alone.
    const Case cases[] = {
        {true, 31, 3, "20140411-20140415"}, {true, 20, 4, "20140421-20140421"}, {false, 31, 3, "20140416-20140416"}};
    for (const Case& c : cases) {
        if (c.saved) SAVEPARAMSREP(Value("WMPOSTDT.REP"), {date(2014, 4, 10)});
        set_global("LOCKDATE"_sym, date(2014, c.lock_month, c.lock_day));
        Value first, last;
        accounts::cash_memo_proposed_range(first, last);
        EXPECT_EQ(rt::dtos(first.date_value()) + "-" + rt::dtos(last.date_value()), c.range);
        if (c.saved) {
            // The file must be gone before the last case, which would otherwise propose the 11th
            // from it.
            EXPECT_TRUE(core::erase_file(DEFAULTDIR(Value("WMPOSTDT.REP"))));
        }
    }
}

TEST_F(CashMemoPosting, EveryUnpaidMemoHasItsOwnCustomerLineAndCashAboveTheBillStaysWithTheCustomer) {
    set_sys("OTH_AC"_sym, Value("OTH"));
    memo(501, 11, 100, 1100, 0);
    memo(502, 11, 100, 1100, 0);
    memo(503, 11, 100, 1100, 1200);
    {
        auto h = open("CMHDR");
        h->lib_setorder(Value("CM_NO"));
        ASSERT_TRUE(h->seek(Value("A000501"), false));
        edit(*h, {{"SIOTHADJ", Value(20)}});
        h->CLOSE();
    }
    ASSERT_TRUE(post(11, 11));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please Check Invoice No. A   503 Or You will face problems");
    ui.shown.clear();
    // Memo 501 owes 1100 + 20 adjustment = 1120. Memo 503 was paid 100 too much, which stands as a
    // positive amount on the customer. The serials come from the memo number, 129 plus the
    // hundreds and 129 plus the last two digits: 501 gives 134,130.
    EXPECT_EQ(ledger_text(),
              "1CA|140411|128,129|CASH|-1200.00|Cash Sales|\n"
              "1CA|140411|128,130|SALES|3000.00||\n"
              "1CA|140411|128,131|VAT|300.00||\n"
              "1CA|140411|128,132|OTH|20.00||\n"
              "1CA|140411|134,130|C1|-1120.00|Sales Invoice No. CA000501|20140430\n"
              "1CA|140411|134,131|C1|-1100.00|Sales Invoice No. CA000502|20140430\n"
              "1CA|140411|134,132|C1|100.00|Sales Invoice No. CA000503|20140430\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, CashOfASalespersonGoesToTheirAccountWithTheBillNumbers) {
    check("SPMAS");
    account("SP1");
    set_sys("POSTINSPAC"_sym, Value(true));
    auto people = open("SPMAS");
    add(*people, {{"SPCODE", Value("S1")}, {"SPACISNO", Value("SP1")}, {"SPCREDITDY", Value(15)}});
    people->CLOSE();
    memo(123, 10, 100, 1100, 1100);
    memo(124, 10, 100, 1100, 1100);
    auto h = open("CMHDR");
    for (h->go_top(); !h->eof(); h->skip(1)) edit(*h, {{"SISPCODE", Value("S1")}});
    h->CLOSE();
    ASSERT_TRUE(post(10, 10));
    // Both memos share one line, due 15 days after the 10th by the salesperson's credit days.
    // There is no cash line, and its serial 128,129 stays free; the other lines do not move up.
    EXPECT_EQ(ledger_text(),
              "1CA|140410|128,130|SALES|2000.00||\n"
              "1CA|140410|128,131|VAT|200.00||\n"
              "1CA|140410|128,132|SP1|-2200.00|Bill Nos:CA123,CA124,|20140425\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashMemoPosting, ADateWhoseMemosAreCancelledLosesItsEarlierVoucher) {
    memo(601, 12, 100, 1100, 1100);
    pending({12});
    ASSERT_TRUE(post(12, 12));
    ASSERT_NE(ledger_text(), "");
    auto h = open("CMHDR");
    h->go_top();
    // A memo is cancelled by this customer code while its header and stock rows stay in the table,
    // so the run still meets it and has to leave it out.
    edit(*h, {{"SISTOCKIST", Value("CANCL")}});
    h->CLOSE();
    ASSERT_TRUE(post(12, 12));
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(ledger_faults(), "");
    // Removing the voucher must also take its amounts back out of the account balances.
    EXPECT_EQ(balance("CASH"), 0);
    // Each posting of the day listed it pending while it ran, then done.
    EXPECT_EQ(register_text(), "12:F 12:F ");
}

// The account CD exists in the ledger, but no setting names it as the discount account, and that
// is what stops the run. The discount is 2% of 1000 = 20, so the net of 1080 agrees with the lines
// and no other warning appears.
TEST_F(CashMemoPosting, ACashDiscountWithoutItsAccountStopsTheRunBeforeTheVoucher) {
    account("CD");
    memo(701, 13, 100, 1080, 1080);
    auto h = open("CMHDR");
    h->go_top();
    edit(*h, {{"SICDISCON", Value(1000)}, {"SICDISCRT", Value(2)}});
    h->CLOSE();
    EXPECT_FALSE(post(13, 13));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please Define Posting A/c of Cash Discount in SYSTEM PARAMETER");
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), "");
    set_sys("CDISC_AC"_sym, Value("CD"));
    ASSERT_TRUE(post(13, 13));
    EXPECT_EQ(ledger_text(),
              "1CA|140413|128,129|CASH|-1080.00|Cash Sales|\n"
              "1CA|140413|128,130|SALES|1000.00||\n"
              "1CA|140413|128,131|VAT|100.00||\n"
              "1CA|140413|128,132|CD|-20.00||\n");
    EXPECT_EQ(ledger_faults(), "");
}

// The second serial byte is 129 + 56 = 185 for both memos. The first is 129 + 34 = 163 for 113456.
// Memo 123456 lies a hundred hundreds further on, which would make 263, more than a byte holds;
// its line stands at 254 and the user is warned.
TEST_F(CashMemoPosting, CustomerLineSerialsFollowTheMemoNumbersOfTheDay) {
    memo(113456, 14, 100, 1100, 0);
    memo(123456, 14, 100, 1100, 0);
    ASSERT_TRUE(post(14, 14));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please Note Change in invoice series is out of limit.You will face problems");
    ui.shown.clear();
    const std::string posted = ledger_text();
    EXPECT_NE(posted.find("|163,185|C1|-1100.00|Sales Invoice No. CA113456|"), std::string::npos) << posted;
    EXPECT_NE(posted.find("|254,185|C1|-1100.00|Sales Invoice No. CA123456|"), std::string::npos) << posted;
    EXPECT_EQ(ledger_faults(), "");
}

namespace {

// The same company with the window layer driven by the test robot.
class CashMemoWindow : public CashMemoPosting {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        CashMemoPosting::SetUp();
        ui::register_classes();
        // Starts without a main window, so the runs have no menu to grey unless a test puts a
        // window here.
        GOMAINWINDOW = Value();
        for (const char* s : {"STARTFY", "SDATE", "IDATE"}) set_global(rt::Symbol(s), date(2014, 4, 1));
        for (const char* s : {"ENDFY", "LDATE"}) set_global(rt::Symbol(s), date(2015, 3, 31));
        check("SERIES");
        auto series = open("SERIES");
        // Series C is the only one in the master. A run started without a series takes its series
        // from here, which decides which memos the window tests see posted.
        add(*series, {{"SRSERIES", Value("C")}, {"SRLOCCODE", Value("01")}});
        series->CLOSE();
    }
};

}  // namespace

TEST_F(CashMemoWindow, TheWholesaleRepostingAsksTheDatesAndPostsTheSeriesOfTheMaster) {
    memo(5, 2, 100, 1000, 1000, "K1", "C");  // stored 1000 against 1100
    memo(6, 3, 100, 1100, 1100, "K1", "A");  // a series the master does not list
    std::string proposed;
    // The handler must be registered before the posting starts, because the window is modal and
    // the call does not return until it is closed.
    robot.on_modal(gui::test::Match::any().caption("Invoice Posting"), [&](gui::test::Dialog& d) {
        proposed = d.text("MDATEFROM") + "-" + d.text("MDATEUPTO");
        d.set("MDATEFROM", "02/04/2014");
        d.set("MDATEUPTO", "04/04/2014");
        d.click("PUSHOKBUTTON");
    });
    accounts::NetQuestionScope q(
        [](const std::string&, const std::vector<accounts::NetChoice>&, const std::string& preset) { return preset; });
    accounts::cash_memo_post_by_method(true);
    EXPECT_TRUE(robot.all_expectations_met());
    // No last posted date is saved in this company, so the window proposes the day after the
    // working date, the 15th, for both fields.
    EXPECT_EQ(proposed, "16/04/2014-16/04/2014");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Posting In A/c");
    EXPECT_EQ(ui.shown[0].text, "Completed !");
    ui.shown.clear();
    // The lines give 1100 and only 1000 was received, so 100 stays on the customer. Memo 6 lies
    // within the dates too, but its series A is not in the master and gets no voucher.
    EXPECT_EQ(ledger_text(),
              "1CC|140402|128,129|CASH|-1000.00|Cash Sales|\n"
              "1CC|140402|128,130|SALES|1000.00||\n"
              "1CC|140402|128,131|VAT|100.00||\n"
              "1CC|140402|129,134|C1|-100.00|Sales Invoice No. CC000005|20140430\n");
    EXPECT_EQ(ledger_faults(), "");
    // Leaving the window posts nothing and answers FALSE.
    robot.on_modal(gui::test::Match::any().caption("Invoice Posting"),
                   [&](gui::test::Dialog& d) { d.click("PUSHEXITBUTTON"); });
    // Without arguments the posting asks for its dates in the window, so leaving that window ends
    // the run.
    EXPECT_FALSE(accounts::cash_memo_post({}));
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(CashMemoPosting, AccountNotesAdjustedInAMemoGetLinesOfTheirOwn) {
    memo(123, 15, 100, 1050, 1050);  // the notes' 50 taken off the bill
    memo(124, 15, 50, 550, 550);
    auto notes = open("CRDRDTL");
    const std::pair<const char*, double> rows[] = {{"OTH", 30}, {"RND", 20}};
    int no = 0;
    // Together the notes make the 50 by which the stored net of 1050 falls short of 1100; without
    // them the memo would count as differing.
    for (const auto& [account, amount] : rows)
        add(*notes, {{"CDSERIES", Value("o")},
                     {"CDSSR", Value("A")},
                     {"CDSEQNO", Value(++no)},
                     {"CDTYPE", Value("C")},
                     {"CDPOSTAC", Value(account)},
                     {"CDAMOUNT", Value(amount)},
                     {"CDSICMSR", Value("C")},
                     {"CDSICMSERI", Value("A")},
                     {"CDSICMNO", Value(123)}});
    notes->CLOSE();
    // Each note account is put in after the fixed lines, the later one
    // first, each with a serial of its own.
    ASSERT_TRUE(post(15, 15));
    // The note lines count their serials down from 254, clear of the fixed lines that count up
    // from 129. The voucher still balances: -1600 + 1500 + 150 - 20 - 30 = 0.
    EXPECT_EQ(ledger_text(),
              "1CA|140415|128,129|CASH|-1600.00|Cash Sales|\n"
              "1CA|140415|128,130|SALES|1500.00||\n"
              "1CA|140415|128,131|VAT|150.00||\n"
              "1CA|140415|128,253|RND|-20.00||\n"
              "1CA|140415|128,254|OTH|-30.00||\n");
    EXPECT_EQ(ledger_faults(), "");
}

// The main window's menu is out of reach while a run is under way, and comes
// back as it was when the run ends or the user leaves the range window.
TEST_F(CashMemoWindow, TheMenuIsGreyedForTheRunAndRestoredAfterIt) {
    memo(5, 2, 100, 1100, 1100, "K1", "C");
    rt::Ref<rt::Object> made = rt::create("MENU"_sym);
    auto menu = rt::Ref<gui::MENU>(dynamic_cast<gui::MENU*>(made.get()));
    ASSERT_TRUE(menu);
    menu->INSERTITEM({Value(101), Value("&Open Company"), Value("OPENCOMPANY")});
    menu->INSERTITEM({Value(102), Value("&Users"), Value("USERS")});
    // This item tells restoring from enabling: if the run simply enabled everything at its end, a
    // command denied to the user would become available.
    menu->DISABLEITEM({Value(102)});  // greyed by the user's rights
    auto frame = rt::create("SHELLWINDOW"_sym, {Value()});
    rt::assign(*frame, "MENU"_sym, Value(menu));
    GOMAINWINDOW = Value(frame);
    auto enabled = [&](int id) { return menu->item(id)->enabled; };
    bool greyed_in_run = false;
    robot.on_modal(gui::test::Match::any().caption("Invoice Posting"), [&](gui::test::Dialog& d) {
        // Read from inside the window because that is the one moment the test has control while
        // the run is under way.
        greyed_in_run = !enabled(101) && !enabled(102);
        d.set("MDATEFROM", "02/04/2014");
        d.set("MDATEUPTO", "02/04/2014");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(accounts::cash_memo_post({}));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(greyed_in_run);
    EXPECT_TRUE(enabled(101));
    EXPECT_FALSE(enabled(102));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed !");
    ui.shown.clear();
    EXPECT_NE(ledger_text().find("1CC|140402|"), std::string::npos);
    // Leaving the range window gives the menu back too.
    greyed_in_run = false;
    robot.on_modal(gui::test::Match::any().caption("Invoice Posting"), [&](gui::test::Dialog& d) {
        greyed_in_run = !enabled(101);
        d.click("PUSHEXITBUTTON");
    });
    EXPECT_FALSE(accounts::cash_memo_post({}));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(greyed_in_run);
    EXPECT_TRUE(enabled(101));
    EXPECT_FALSE(enabled(102));
    // The global outlives the test, so the window is taken out again before its menu and frame go
    // away.
    GOMAINWINDOW = Value();
}

TEST_F(CashMemoPosting, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    memo(123, 2, 100, 1100, 1100);
    memo(124, 4, 100, 1100, 0);
    memo(125, 4, 50, 560, 550);  // a net the run corrects
    set_sys("DEFAULTSSR"_sym, Value("A"));
    // The bill vouchers are posted first so that the run killed below has old vouchers to remove,
    // a net to correct and new vouchers to write, with a possible cut between any of them.
    rt::call_function("SALEPOST"_sym, {Value("C"), Value(true), date(2014, 4, 1), date(2014, 4, 5)});
    pending({1, 2, 3, 4, 5});
    const TrialCount n = kill_at_each_step([&] { return post(1, 5, true); });
    // Guards against an empty success: if the run had ended after a few steps, hardly any
    // interruption would have been tried.
    EXPECT_GT(n.trials, testkit::least_steps_tried(20));
}

// A re-posting killed in the middle of a bill's voucher leaves it in its
// journal. While another station holds the bill's day (posting it by date)
// an opening leaves that voucher alone: a voucher written back now would
// stand beside the day's own voucher that station writes. Once the day is
// free the voucher is finished.
TEST_F(CashMemoPosting, ADeadWritersVoucherIsNotFinishedInsideAnotherStationsDay) {
    OtherWriters others;
    const std::string before = ledger_text();
    // The other station takes 3 April, the date of the bill voucher, and reports through held()
    // whether it got it. The turn lasts as long as this lambda, so the day stays taken until the
    // release.
    OtherStation day([](const std::function<void(bool)>& held) {
        accounts::PostingDay turn(date(2014, 4, 3).date_value());
        held(turn.held());
    });
    ASSERT_TRUE(day.ready());
    // The re-posting dies with its journal whole and nothing written yet.
    ASSERT_EQ(testkit::wait_for(testkit::spawn([] {
                  // Leaving through _exit skips the destructors, so the journal stays behind as
                  // after a real crash. The exit code tells the parent whether the journal had
                  // been written whole.
                  accounts::Journal j(bill_voucher(), {}, {});
                  ::_exit(j.ok() ? 0 : 1);
                  return 1;
              })),
              0);
    // The answer is the number of vouchers finished. Zero must go with an unchanged ledger and a
    // journal that still holds the voucher, so that nothing is lost by waiting.
    EXPECT_EQ(accounts::finish_cut_short_on_opening(), 0);
    EXPECT_EQ(ledger_text(), before);
    EXPECT_TRUE(accounts::voucher_in_journal("1CA", "000032"));
    ASSERT_EQ(day.release(), 0);
    EXPECT_EQ(accounts::finish_cut_short_on_opening(), 1);
    EXPECT_FALSE(accounts::voucher_in_journal("1CA", "000032"));
    EXPECT_NE(ledger_text().find("1CA|000032|128,129|C1|-1100.00"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
}

// A posting by date that cannot remove a memo's own voucher of the day
// (another station is finishing it) writes no day voucher beside it: the
// run stops saying so, leaves the day pending and never says it is
// complete; run again once the voucher is free, it posts the day alone.
TEST_F(CashMemoPosting, APostingThatCannotRemoveABillsVoucherLeavesTheDayPendingAndIncomplete) {
    OtherWriters others;
    memo(32, 3, 100, 1100, 0);
    ASSERT_TRUE(post(3, 3));
    // Kept as the measure for the last run, which must end with exactly this ledger after the
    // detour through bill vouchers.
    const std::string by_date = ledger_text();
    set_sys("DEFAULTSSR"_sym, Value("A"));
    rt::call_function("SALEPOST"_sym, {Value("C"), Value(true), date(2014, 4, 3), date(2014, 4, 3)});
    const std::string by_bill = ledger_text();
    ASSERT_NE(by_bill.find("1CA|000032|"), std::string::npos) << by_bill;
    ASSERT_EQ(by_bill.find("1CA|140403|"), std::string::npos) << by_bill;
    ui.shown.clear();
    {
        OtherStation finishing([](const std::function<void(bool)>& held) {
            // The other station holds a journal for the very voucher the run has to remove. It is
            // dropped only after held() returns, and dropping it writes nothing to the ledger.
            accounts::Journal j(bill_voucher(), {}, {});
            held(j.ok());
            j.drop();
        });
        ASSERT_TRUE(finishing.ready());
        // Called directly and not through post(), with progress on, so that a completion message
        // would appear if the run wrongly took itself for complete.
        EXPECT_FALSE(accounts::cash_memo_post(
            {date(2014, 4, 3), date(2014, 4, 3), Value(true), Value(false), Value("A")}));
        EXPECT_EQ(ledger_text(), by_bill);
        // The earlier postings left rows of their own for this day, so only the last entry, added
        // by the stopped run, is looked at.
        EXPECT_TRUE(register_text().ends_with("03:P ")) << register_text();
        bool said = false;
        for (const auto& s : ui.shown) {
            EXPECT_EQ(s.text.find("Completed"), std::string::npos) << s.text;
            said = said || s.text.find("The posting was not completed: ") != std::string::npos;
        }
        EXPECT_TRUE(said);
        ui.shown.clear();
        ASSERT_EQ(finishing.release(), 0);
    }
    ASSERT_TRUE(post(3, 3));
    EXPECT_EQ(ledger_text(), by_date);
    // The repeated run must also finish the row that the stopped run left pending, not just add a
    // finished one beside it.
    EXPECT_EQ(register_text().find("03:P"), std::string::npos) << register_text();
    EXPECT_EQ(ledger_faults(), "");
}
