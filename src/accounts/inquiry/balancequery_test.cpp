// The balance inquiry's query over a chart of a distributor's accounts: the
// filter text, the accounts it lists through the table's own filter, the
// totals and footers, and the print heading.
#include "accounts/inquiry/balancequery.h"

#include <gtest/gtest.h>

#include "accounts/testkit.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/block.h"

using namespace accountstest;
using accounts::inquiry::BalanceQuery;

namespace balancequery_test {

// Five accounts that between them cover debit, credit and zero balances, one station in several
// spellings, an empty station, and an apostrophe in both a code and a station. The tests state
// exact lists and sums over these rows, so a changed or added row changes their expected values.
class BalanceInquiry : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // code, station, schedule, opening, current
        row("S12", "Delhi", 3, -500, -1200.5);
        row("S7", "NEW DELHI", 3, 0, 800);
        row("B 4", " delhi ", 5, 250, 0);
        row("C100", "", 5, -75, -75);
        row("K'9", "O'Neil Nagar", 3, 10, 20);
    }
    // Opens and closes its own ACCOUNT server for each row, so tests can add further accounts
    // later, as the seek test does.
    void row(const char* code, const char* station, int schedule, double opening, double current) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(std::string("Party ") + code)},
                 {"ACSTATION", Value(station)},
                 {"ACSCISNO", Value(schedule)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(current)}});
        a->CLOSE();
    }
    // The codes the table's filter lets through, in code order.
    std::string listed(const BalanceQuery& q) {
        auto a = open("ACCOUNT");
        const std::string f = accounts::inquiry::balance_filter(q);
        // An empty text means no condition, so no filter is set at all.
        if (!f.empty()) a->SETFILTER(Value(), Value(f));
        std::string out;
        for (a->go_top(); !a->eof(); a->skip(1)) out += (out.empty() ? "" : ",") + rt::rtrim(text(*a, "ACISNO"));
        a->CLOSE();
        return out;
    }
};

// Pins the layout of the text: the leading blank left by the cut " .and.", amounts in 15 places,
// the schedule in 10, the station trimmed and in upper case, and the account code with its
// padding.
TEST_F(BalanceInquiry, TheFilterTextOfAQuery) {
    BalanceQuery q;
    EXPECT_EQ(accounts::inquiry::balance_filter(q), "");
    q.dr_cur_from = 100;
    q.schedule = 3;
    q.station = " delhi";
    EXPECT_EQ(accounts::inquiry::balance_filter(q),
              " ACCURBAL<0 .and. abs(ACCURBAL)>=         100.00 .and. ACSCISNO=         3"
              " .and. Upper(Alltrim(ACSTATION))=='DELHI'");
    q = {};
    q.account = "S12    ";
    EXPECT_EQ(accounts::inquiry::balance_filter(q), "ACISNO=='S12    '");
}

TEST_F(BalanceInquiry, TheAccountsAQueryLists) {
    struct Case {
        const char* what;
        BalanceQuery q;
        const char* codes;
    };
    // Expected codes follow from the rows in SetUp. A credit balance up to 500 lists B 4 with 0
    // and K'9 with 20, but not S7 with 800. A debit opening up to 100 lists C100 with 75 and
    // leaves out S12 with 500. The last two stations hold filter syntax inside quotes; they must
    // be compared as plain text, match no station and so list nothing.
    const Case cases[] = {
        {"no query", {}, "B 4,C100,K'9,S12,S7"},
        {"a bound of 0 is none", {.dr_cur_from = 0}, "B 4,C100,K'9,S12,S7"},
        {"debit current from 100", {.dr_cur_from = 100}, "S12"},
        {"debit and credit together", {.dr_cur_from = 1, .cr_cur_to = 5000}, ""},
        {"zero balance counts as credit", {.cr_cur_to = 500}, "B 4,K'9"},
        {"debit opening up to 100", {.dr_op_to = 100}, "C100"},
        {"whole station, any case and blanks", {.station = "DELHI"}, "B 4,S12"},
        {"schedule", {.schedule = 5}, "B 4,C100"},
        {"one account", {.account = "S7"}, "S7"},
        {"a quote in the station", {.station = "o'neil nagar"}, "K'9"},
        {"a quote in the code", {.account = "K'9"}, "K'9"},
        {"a station that tries to end its quotes", {.station = "x' .or. .T. .or. 'x"}, ""},
        {"every quote character", {.station = "a'b\"c]d .or. .T."}, ""},
    };
    // The case's description is added to a failure, since all cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(listed(c.q), c.codes) << c.what;
}

TEST_F(BalanceInquiry, TotalsFootersAndHeading) {
    auto a = open("ACCOUNT");
    // Without a query the whole table is counted. Current debits are 1200.5 + 75 = 1275.5 and
    // credits 800 + 0 + 20 = 820; opening debits are 500 + 75 = 575 and credits 0 + 250 + 10 =
    // 260.
    const auto t = accounts::inquiry::balance_totals(*a);
    EXPECT_EQ(rt::rtrim(text(*a, "ACISNO")), "S7");  // left on the last account
    // No balance is both below zero and at least zero, so this filter passes no row and gives the
    // zero totals checked further down.
    a->SETFILTER(Value(), Value(accounts::inquiry::balance_filter({.dr_cur_from = 1, .cr_cur_to = 5000})));
    const auto none = accounts::inquiry::balance_totals(*a);
    a->CLOSE();
    EXPECT_EQ(t.count, 5);
    EXPECT_DOUBLE_EQ(t.dr_cur, 1275.5);
    EXPECT_DOUBLE_EQ(t.cr_cur, 820);
    EXPECT_DOUBLE_EQ(t.dr_op, 575);
    EXPECT_DOUBLE_EQ(t.cr_op, 260);
    EXPECT_EQ(accounts::inquiry::balance_footers(t),
              (std::array<std::string, 5>{"Total :     5", "        1275.50", "         820.00", "         575.00",
                                          "         260.00"}));
    EXPECT_EQ(accounts::inquiry::balance_footers(none)[0], "Total :     0");
    EXPECT_EQ(accounts::inquiry::balance_footers(none)[1], "           0.00");

    EXPECT_EQ(accounts::inquiry::balance_print_heading({}), "");
    EXPECT_EQ(
        accounts::inquiry::balance_print_heading({.account = "S12", .station = "Delhi", .account_name = "Party S12"}),
        "For Account :Party S12Station :Delhi");
    EXPECT_EQ(accounts::inquiry::balance_print_heading({.dr_cur_to = 500, .schedule = 3, .schedule_name = "Debtors"}),
              "For Dr. Balance :<=       500.00Schedule :Debtors");
}

// One account is sought by its code: the filter is asked about that
// account's row, not about every row of the chart after it, and the
// table's order, filter and scopes are as they were.
TEST_F(BalanceInquiry, OneAccountIsSoughtNotWalkedThroughTheChart) {
    // Thirty more accounts that sort after B 4. A walk that ran on past the account would have the
    // filter asked about them and break the limit on asked below.
    for (int i = 1; i <= 30; ++i) row(("T" + std::to_string(i)).c_str(), "Agra", 7, i, -i);
    // One code that is in the chart and one that is not, for the two ways balance_totals can leave
    // the table.
    for (const char* code : {"B 4", "ZZ"}) {
        auto a = open("ACCOUNT");
        // Starts from order 0 rather than AC_SR, so that the INDEXORD check at the end can tell
        // whether the order was given back.
        a->lib_setorder(Value(0));
        BalanceQuery q;
        q.account = code;
        const std::string key = rt::padr(code, 7);
        long asked = 0;
        // Stands in for the compiled filter: it makes the same comparison by code but counts how
        // often it is asked.
        auto block = rt::make_block(
            [&](rt::Args) {
                ++asked;
                return Value(text(*a, "ACISNO") == key);
            },
            accounts::inquiry::balance_filter(q));
        a->SETFILTER(Value(block), Value(accounts::inquiry::balance_filter(q)));
        const auto t = accounts::inquiry::balance_totals(*a, q);
        if (key == "B 4    ") {
            EXPECT_EQ(t.count, 1);
            EXPECT_DOUBLE_EQ(t.cr_op, 250);
            EXPECT_DOUBLE_EQ(t.cr_cur, 0);
            EXPECT_EQ(text(*a, "ACISNO"), key);  // left on the account
        } else {
            EXPECT_EQ(t.count, 0);
            EXPECT_TRUE(a->eof());
        }
        // The chart holds 35 accounts by now, so a limit of two shows that the rows were sought
        // and not read through.
        EXPECT_LE(asked, 2) << code;
        EXPECT_TRUE(rt::access(Value(a), dbf::msg::ORDERTOPSCOPE()).is_nil());
        EXPECT_TRUE(rt::access(Value(a), dbf::msg::ORDERBOTTOMSCOPE()).is_nil());
        // The table's own order and filter again: every row of the code.
        a->skip(0);
        // A plain walk under the restored order must find as many rows as the totals counted: one
        // for B 4, none for ZZ.
        long listed = 0;
        for (a->go_top(); !a->eof(); a->skip(1)) ++listed;
        EXPECT_EQ(listed, t.count) << code;
        EXPECT_EQ(rt::access(Value(a), dbf::msg::INDEXORD()).number_value(), 0) << code;
        a->CLOSE();
    }
}

}  // namespace balancequery_test
