// The transaction inquiry over a small distributor's ledger: which lines a
// query admits (values that try to break out of their place in the
// condition stay values), the narration of a line by work area, the daily
// balances, the monthly totals and the flows by contra account and by
// schedule, all against figures worked out by hand.
#include "accounts/inquiry/inquiry.h"

#include "accounts/testkit.h"
#include "platform/runtime/functions.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgertexts.h"
#include "util/words.h"

using namespace accountstest;
using namespace accounts::inquiry;

namespace inquirytest {

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

using Rows = std::vector<std::vector<std::string>>;

// The first column trimmed and the amounts as numbers, one text per row.
std::vector<std::string> brief(const Rows& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        std::string s = rt::rtrim(r[0]);
        for (size_t i = 1; i < r.size(); ++i) {
            // Amounts with their marks, runs of blanks read as one.
            std::string a;
            for (char ch : rt::alltrim(r[i]))
                if (ch != ' ' || a.empty() || a.back() != ' ') a += ch;
            s += "|" + a;
        }
        out.push_back(s);
    }
    return out;
}

class Inquiry : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("SCHEDULE");
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("CASH"_sym, Value("CASH"));
        // Codes shorter than their field, one with an inner blank.
        chart("CASH", "Cash A/c", 5, 0);
        chart("P 1", "Shree Medical Agencies", 10, -2000);
        chart("P2", "Ram Medicals", 10, 400);
        chart("SAL", "Sales A/c", 20, 0);
        chart("RENT", "Shop Rent", 30, 0);
        auto s = open("SCHEDULE");
        for (auto [no, name] : {std::pair{5, "Cash & Bank"}, {10, "Sundry Debtors"}, {20, "Sales"}, {30, "Expenses"}})
            add(*s, {{"SCISNO", Value(no)}, {"SCNAME", Value(name)}});
        s->CLOSE();

        post("SI ", "000001", day(2012, 4, 5), {"P 1", "SAL"}, {-1000, 1000}, "Sale to P 1", "inv/1");
        post("SI ", "000002", day(2012, 4, 5), {"P2", "SAL"}, {-500, 500}, "Sale to P2", " INV/2 ");
        // A receipt of the cash book: the party's line, then the cash line.
        post("CB ", "120410", day(2012, 4, 10), {"P 1", "CASH"}, {600, -600}, "Cash received", "");
        post("JV ", "000001", day(2012, 5, 2), {"P 1", "SAL", "P2", "RENT"}, {-1000, 600, 500, -100}, "Journal May", "",
             {"", "", "", "Rent for May"});
        // Balanced only through a second line of the inquired account.
        post("JV ", "000002", day(2012, 5, 20), {"P 1", "P 1"}, {-250, 250}, "Transfer", "");
        // An opening bill of the party: its number begins with a blank.
        auto l = open("GRLEDGER");
        add(*l, {{"GLVTSERIES", Value("SI ")},
                 {"GLVHNO", Value(" OP001")},
                 {"GLISNO", Value(serial(1, 1))},
                 {"GLACISNO", Value("P 1")},
                 {"GLDATE", Value::date(day(2012, 4, 5))},
                 {"GLAMOUNT", Value(-300.0)}});
        l->CLOSE();
        ledger = open("GRLEDGER");
    }
    void TearDown() override {
        if (ledger) ledger->CLOSE();
        PostingFixture::TearDown();
    }
    void chart(const char* code, const char* name, int schedule, double opening) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(opening)},
                 {"ACSCISNO", Value(schedule)}});
        a->CLOSE();
    }
    void post(const char* series, const char* no, int32_t d, std::vector<const char*> codes, std::vector<double> amts,
              const char* narration, const char* ref, std::vector<const char*> line_narrations = {}) {
        rt::Array c, a, n;
        for (auto* x : codes) c.add(Value(x));
        for (double x : amts) a.add(Value(x));
        for (auto* x : line_narrations) n.add(Value(x));
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), Value::date(d), Value(c), Value(a), Value(narration),
                                Value(ref), Value(), line_narrations.empty() ? Value() : Value(n)}))
            << series << no;
    }
    INQUIRETRANFILTERCONDITION condition(const std::string& account) {
        return INQUIRETRANFILTERCONDITION(account, *tables::accounts::as_ledger(*ledger), [this] { return query; });
    }
    Totals totals(const std::string& account = "") {
        auto c = condition(account);
        return query_totals(c);
    }
    rt::Ref<DBFSERVER> ledger;
    Query query;
};

TEST_F(Inquiry, AnEmptyQueryAdmitsEveryLineAndAnAccountOnlyItsOwn) {
    const Totals all = totals();
    EXPECT_EQ(all.count, 13);
    EXPECT_DOUBLE_EQ(all.debit, 1000 + 500 + 600 + 1000 + 100 + 250 + 300);
    EXPECT_DOUBLE_EQ(all.credit, 1000 + 500 + 600 + 600 + 500 + 250);
    // Blank code: all accounts; the inner-blank code as the edit holds it.
    EXPECT_EQ(totals("       ").count, 13);
    const Totals p1 = totals("P 1    ");
    EXPECT_EQ(p1.count, 6);
    EXPECT_DOUBLE_EQ(p1.debit, 1000 + 300 + 1000 + 250);
    EXPECT_DOUBLE_EQ(p1.credit, 600 + 250);
}

TEST_F(Inquiry, EachConditionOfTheQuery) {
    struct Case {
        const char* why;
        Query q;
        long count;
    } cases[] = {
        {"debit of 500 or more: credit lines fail", {.debit1 = 500}, 4},
        {"a debit and a credit bound together admit nothing", {.debit1 = 100, .credit1 = 100}, 0},
        {"credit of at most 500", {.credit2 = 500}, 3},
        {"reference without case or outer blanks", {.op1 = "==", .refvno1 = "inv/2"}, 2},
        {"dates both inclusive", {.date1 = day(2012, 4, 10), .date2 = day(2012, 5, 2)}, 6},
        {"series range", {.vtype1 = "JV ", .vtype2 = "JV "}, 6},
        {"not this series, its opening bill too", {.op1 = "!=", .vtype1 = "SI "}, 8},
        {"number range within a series", {.vtype1 = "JV ", .vtype2 = "JV ", .vno1 = "000002", .vno2 = "000002"}, 2},
        {"a line's own narration", {.narration = "rent"}, 1},
        {"the voucher's narration for lines without their own", {.narration = " sale to p 1 "}, 2},
        {"narration not containing", {.op_narration = "!$", .narration = "MAY"}, 9},
        {"a quote in the value stays part of the value", {.narration = "\") .or. .T. .or. (\""}, 0},
        {"single quotes too", {.op1 = "==", .vtype1 = "') .or. .T. .or. ('"}, 0},
    };
    for (const Case& c : cases) {
        query = c.q;
        EXPECT_EQ(totals().count, c.count) << c.why;
    }
}

TEST_F(Inquiry, AChangedQueryCountsFromTheNextEvaluation) {
    auto c = condition("");
    ledger->lib_setorder(Value("GL_DV"));
    ledger->go_top();  // the opening bill of the first day, series SI
    EXPECT_TRUE(c.EVAL());
    query.vtype2 = "CB ";
    EXPECT_FALSE(c.EVAL());
    // The condition works as the ledger's filter.
    query.vtype1 = query.vtype2 = "JV ";
    ledger->SETFILTER(Value(c.filter_block()), Value());
    long n = 0;
    for (ledger->go_top(); !ledger->eof(); ledger->skip(1)) ++n;
    EXPECT_EQ(n, 6);
    ledger->CLEARFILTER();
}

TEST_F(Inquiry, NarrationByWorkAreaJoinsItsPiecesWhole) {
    const std::string text = "Goods returned by party against bill 12 of 5th April";
    post("JV ", "000003", day(2012, 6, 1), {"RENT", "CASH"}, {-50, 50}, "Voucher text", "", {text.c_str(), ""});
    ASSERT_TRUE(
        rt::is_true(rt::send(*ledger, names::GRLEDGER::Msg::GLNARRATIONOPEN(), {Value(), Value(), Value(false)})));
    const Value alias = rt::access(rt::access(*ledger, names::GRLEDGER::Msg::GLNARTBL()), "ALIAS"_sym);
    // The item numbers of the voucher's two lines, as posting gave them.
    ledger->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(ledger->seek(Value("JV 000003"), false));
    const Value rent = ledger->get("GLISNO"_sym);
    ledger->skip(1);
    const Value cash = ledger->get("GLISNO"_sym);
    const Value before = rt::call_function("SELECT"_sym, {});
    const std::string got = GETNARRATION(alias, Value("JV "), Value("000003"), rent);
    EXPECT_EQ(got.size() % 40, 0u);
    EXPECT_EQ(rt::rtrim(got), text);
    EXPECT_EQ(rt::rtrim(GETNARRATION(alias, Value("JV "), Value("000003"), cash)), "Voucher text");
    EXPECT_EQ(GETNARRATION(alias, Value("JV "), Value("000009"), rent), "");
    EXPECT_EQ(rt::call_function("SELECT"_sym, {}).number_value(), before.number_value());
    // By the ledger object: its own lookup.
    EXPECT_EQ(rt::rtrim(GETNARRATION(Value(ledger.get()), Value("JV "), Value("000003"), cash)), "Voucher text");
}

TEST_F(Inquiry, DailyBalancesRollTheOpeningBalanceForward) {
    const View all = daily_balances("P 1", 0, 0, Side::all);
    ASSERT_EQ(all.rows.size(), 4u);
    // The opening bill (blank-led number) moves nothing.
    EXPECT_EQ(all.rows[0], (std::vector<std::string>{
                               "Apr  5,2012", "     " + ACTTRANS(Value(-2000), Value("9999999999.99")), "      1000.00",
                               "         0.00", ACTTRANS(Value(-3000), Value("9999999999.99"))}));
    EXPECT_EQ(brief(all.rows), (std::vector<std::string>{"Apr  5,2012|2000.00 Dr|1000.00|0.00|3000.00 Dr",
                                                         "Apr 10,2012|3000.00 Dr|0.00|600.00|2400.00 Dr",
                                                         "May  2,2012|2400.00 Dr|1000.00|0.00|3400.00 Dr",
                                                         "May 20,2012|3400.00 Dr|250.00|250.00|3400.00 Dr"}));
    EXPECT_DOUBLE_EQ(all.debit, 2250);
    EXPECT_DOUBLE_EQ(all.credit, 850);

    // Days before the first date list nothing but carry their movement;
    // the walk stops after the last date.
    const View part = daily_balances("P 1", day(2012, 4, 6), day(2012, 5, 10), Side::all);
    EXPECT_EQ(brief(part.rows), (std::vector<std::string>{"Apr 10,2012|3000.00 Dr|0.00|600.00|2400.00 Dr",
                                                          "May  2,2012|2400.00 Dr|1000.00|0.00|3400.00 Dr"}));
    EXPECT_DOUBLE_EQ(part.debit, 1000);
    EXPECT_DOUBLE_EQ(part.credit, 600);
}

TEST_F(Inquiry, DailyBalancesBySideMarkTheDaysThatCross) {
    // P2 opens 400 Cr, goes 100 Dr on Apr 5 and back to 400 Cr on May 2.
    EXPECT_EQ(brief(daily_balances("P2", 0, 0, Side::all).rows),
              (std::vector<std::string>{"Apr  5,2012|* 400.00 Cr|500.00|0.00|100.00 Dr",
                                        "May  2,2012|* 100.00 Dr|0.00|500.00|400.00 Cr"}));
    const View debit = daily_balances("P2", 0, 0, Side::debit);
    EXPECT_EQ(brief(debit.rows), (std::vector<std::string>{"Apr  5,2012|* 400.00 Cr|500.00|0.00|100.00 Dr"}));
    EXPECT_DOUBLE_EQ(debit.debit, 500);
    EXPECT_DOUBLE_EQ(debit.credit, 0);
    const View credit = daily_balances("P2", 0, 0, Side::credit);
    EXPECT_EQ(brief(credit.rows), (std::vector<std::string>{"May  2,2012|* 100.00 Dr|0.00|500.00|400.00 Cr"}));
    // An opening balance of zero is marked too.
    EXPECT_EQ(brief(daily_balances("CASH", 0, 0, Side::all).rows),
              (std::vector<std::string>{"Apr 10,2012|* 0.00 Cr|600.00|0.00|600.00 Dr"}));
    EXPECT_TRUE(daily_balances("SAL", 0, 0, Side::debit).rows.empty());  // always in credit
    EXPECT_TRUE(daily_balances("ZZZ", 0, 0, Side::all).rows.empty());
}

// Amounts that binary fractions do not add up exactly: the day that brings
// the account to nothing closes at 0.00 Cr (marked as touching nothing),
// on neither side.
TEST_F(Inquiry, ADailyBalanceOfNothingIsCreditAndOnNeitherSide) {
    chart("PA", "Paise Traders", 10, 0.30);
    post("JV ", "000011", day(2012, 6, 1), {"PA", "SAL"}, {-0.10, 0.10}, "First", "");
    post("JV ", "000012", day(2012, 6, 2), {"PA", "SAL"}, {-0.20, 0.20}, "Second", "");
    EXPECT_EQ(brief(daily_balances("PA", 0, 0, Side::all).rows),
              (std::vector<std::string>{"Jun  1,2012|0.30 Cr|0.10|0.00|0.20 Cr", "Jun  2,2012|* 0.20 Cr|0.20|0.00|0.00 Cr"}));
    EXPECT_EQ(brief(daily_balances("PA", 0, 0, Side::debit).rows), std::vector<std::string>{});
    EXPECT_EQ(daily_balances("PA", 0, 0, Side::credit).rows.size(), 1u);
}

TEST_F(Inquiry, MonthlyTotalsCoverTheFinancialYearFromItsFirstMonth) {
    auto c = condition("P 1");
    const View m = monthly_totals(c, day(2012, 4, 1), day(2012, 4, 1));
    ASSERT_EQ(m.rows.size(), 12u);
    EXPECT_EQ(m.rows[0][0], rt::padr("April", 40));
    EXPECT_EQ(m.rows[0][1], rt::padl("1300.00", 17));  // the opening bill counts here
    EXPECT_EQ(brief(m.rows)[1], "May|1250.00|250.00");
    EXPECT_EQ(brief(m.rows)[8], "December|0.00|0.00");
    EXPECT_EQ(brief(m.rows)[11], "March|0.00|0.00");
    EXPECT_DOUBLE_EQ(m.debit, 2550);
    EXPECT_DOUBLE_EQ(m.credit, 850);
    // Lines before the year's first day are left out.
    const View later = monthly_totals(c, day(2012, 4, 6), day(2012, 4, 1));
    EXPECT_EQ(brief(later.rows)[0], "April|0.00|600.00");
    EXPECT_DOUBLE_EQ(later.debit, 1250);
}

TEST_F(Inquiry, FlowByAccountSharesEachLineOverTheOtherSideInItemOrder) {
    auto c = condition("P 1");
    View accounts_view;
    const View v = flow(c, "CASH", true, &accounts_view);
    // SI 1: Sales takes 1000. The cash-book line goes against cash. JV 1:
    // Sales takes 600 and P2 400 before Rent is reached. JV 2: each line of
    // P 1 goes against the other.
    EXPECT_EQ(brief(v.rows),
              (std::vector<std::string>{"Cash A/c|0.00|600.00", "Ram Medicals|400.00|0.00", "Sales A/c|1600.00|0.00",
                                        "Shree Medical Agencies|250.00|250.00"}));
    EXPECT_EQ(v.rows[0][1], rt::padl("0.00", 17));
    EXPECT_DOUBLE_EQ(v.debit, 2250);
    EXPECT_DOUBLE_EQ(v.credit, 850);
    EXPECT_EQ(accounts_view.rows, v.rows);

    // By schedule: the inquired account's own schedule listed account by account.
    const View g = flow(c, "CASH", false);
    EXPECT_EQ(brief(g.rows), (std::vector<std::string>{"Cash & Bank|0.00|600.00", "Ram Medicals|400.00|0.00",
                                                       "Sales|1600.00|0.00", "Shree Medical Agencies|250.00|250.00"}));
    EXPECT_DOUBLE_EQ(g.debit, v.debit);
    EXPECT_DOUBLE_EQ(g.credit, v.credit);
}

TEST_F(Inquiry, TwoLinesOnOneSideEachDrawOnTheFirstLinesOfTheOtherSide) {
    post("JV ", "000004", day(2012, 6, 3), {"P 1", "P 1", "SAL", "RENT"}, {-100, -100, 150, 50}, "Two debits", "");
    query.vtype1 = query.vtype2 = "JV ";
    query.vno1 = query.vno2 = "000004";
    auto c = condition("P 1");
    const View v = flow(c, "CASH", true);
    EXPECT_EQ(brief(v.rows), (std::vector<std::string>{"Sales A/c|200.00|0.00"}));
    EXPECT_DOUBLE_EQ(v.debit, 200);
}

TEST_F(Inquiry, AnotherStationHoldingLedgerAndAccountRowsDoesNotStopTheViews) {
    // The other station edits the first line of SI 000001 and the party's
    // account row meanwhile.
    HeldRow line(dir.file("GRLEDGER.DBF"), 1);
    HeldRow party(dir.file("ACCOUNT.DBF"), 2);
    EXPECT_EQ(totals("P 1").count, 6);
    EXPECT_EQ(daily_balances("P 1", 0, 0, Side::all).rows.size(), 4u);
    auto c = condition("P 1");
    EXPECT_DOUBLE_EQ(flow(c, "CASH", true).debit, 2250);
}

TEST_F(Inquiry, FlowOfTheCashAccountAndOfAllAccounts) {
    // The cash account's own line goes against the line stored before it.
    auto cash = condition("CASH");
    EXPECT_EQ(brief(flow(cash, "CASH", true).rows), (std::vector<std::string>{"Shree Medical Agencies|600.00|0.00"}));
    // No account: every contra grouped under its schedule.
    query.vtype1 = query.vtype2 = "SI ";
    auto all = condition("");
    const View g = flow(all, "CASH", false);
    EXPECT_EQ(brief(g.rows), (std::vector<std::string>{"Sales|1500.00|0.00", "Sundry Debtors|0.00|1500.00"}));
    // A cash setting longer than a code leaves the view empty.
    EXPECT_TRUE(flow(all, "CASHACCOUNT", true).rows.empty());
}

}  // namespace inquirytest
