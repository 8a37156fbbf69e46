// Interest statements built from the ledger and calculated, against days,
// products and interest worked out by hand.
#include "accounts/interest/statement.h"

#include "accounts/testkit.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/returns.h"

using namespace accountstest;

namespace interest_statement_test {

using accounts::interest::MDAYS;
using accounts::interest::Statement;

int32_t sday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class InterestStatement : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"IHEADER", "IDETAIL", "BLEDGER"}) check(t);
        // A code with an inner blank, shorter than its field, and one that
        // begins the same way: its lines are never the first one's.
        account("RAM K", -5000);
        account("RAM", -100);
        ledger("SA ", "000090", "RAM K", sday(2012, 3, 25), 0, -1000, "March bill");
        ledger("SA ", "000001", "RAM K", sday(2012, 4, 10), 0, -2000, "Sale bill 1");
        ledger("RC ", "000001", "RAM K", sday(2012, 4, 20), 0, 3000, "Received by cheque");
        ledger("SA ", "000002", "RAM K", sday(2012, 5, 5), sday(2012, 5, 25), -1500, "Sale bill 2 due in 20 days");
        ledger("SA ", "000003", "RAM K", sday(2012, 7, 2), 0, -700, "July bill");
        ledger("SA ", "000004", "RAM", sday(2012, 4, 15), 0, -900, "Another party");
        lines = open("IDETAIL");
        lines->lib_setorder(Value("ID_SR"));
        gl = open("GRLEDGER");
        gl->lib_setorder(Value("GL_AC"));
        ac = open("ACCOUNT");
    }
    void TearDown() override {
        for (auto* t : {&lines, &gl, &ac})
            if (*t) (*t)->CLOSE();
        PostingFixture::TearDown();
    }
    void ledger(const char* series, const char* no, const char* acc, int32_t date, int32_t due, double amount,
                const char* narration) {
        auto l = open("GRLEDGER");
        ASSERT_TRUE(l->APPEND(Value()));
        l->put("GLVTSERIES"_sym, Value(series));
        l->put("GLVHNO"_sym, Value(no));
        l->put("GLISNO"_sym, Value(serial(128, 129)));
        l->put("GLACISNO"_sym, Value(acc));
        l->put("GLDATE"_sym, Value::date(date));
        if (due) l->put("GLDUEDATE"_sym, Value::date(due));
        l->put("GLAMOUNT"_sym, Value(amount));
        l->put("GLREFVNO"_sym, Value(std::string("R") + no));
        rt::assign(*l, names::GRLEDGER::Msg::GLNARRATION(), Value(narration));
        l->COMMITANDUNLOCK();
        l->CLOSE();
    }
    static Statement statement(const char* basis, const char* etype, double rate = 18) {
        Statement s;
        s.number = 7;
        s.account = "RAM K";
        s.from = sday(2012, 4, 1);
        s.upto = sday(2012, 6, 30);
        s.rate = rate;
        s.basis = basis;
        s.etype = etype;
        return s;
    }
    // The statement's lines in order: "effective date|amount|balance|days|rate|series|particulars".
    std::string read(int64_t number = 7) {
        std::string out;
        for (lines->seek(Value(accounts::interest::line_key(number)), true);
             !lines->eof() && number_of("IDIHNO") == number; lines->skip(1)) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s|%.2f|%.2f|%.0f|%.2f|%s|%s\n", rt::dtos(date_of("IDDATE")).c_str(),
                          number_of("IDAMOUNT"), number_of("IDBALANCE"), number_of("IDDAYS"), number_of("IDRATE"),
                          text(*lines, "IDGLSERIES").c_str(), rt::rtrim(text(*lines, "IDPART")).c_str());
            out += buf;
        }
        return out;
    }
    // A line entered by hand.
    void hand_line(int64_t number, int32_t date, double amount, double rate, const char* series = "") {
        add(*lines, {{"IDIHNO", Value(number)},
                     {"IDDATE", Value::date(date)},
                     {"IDGLDATE", Value::date(date)},
                     {"IDAMOUNT", Value(amount)},
                     {"IDRATE", Value(rate)},
                     {"IDGLSERIES", Value(series)}});
    }
    double number_of(const char* f) { return number(*lines, f); }
    int32_t date_of(const char* f) {
        const Value v = lines->get(rt::Symbol(f));
        return v.is_date() ? v.date_value() : 0;
    }
    std::optional<int> build(const Statement& s) {
        return accounts::interest::build_lines(*lines, *gl, *ac, s, sday(2012, 4, 1), 0.01);
    }

    rt::Ref<DBFSERVER> lines, gl, ac;
};

}  // namespace interest_statement_test

using namespace interest_statement_test;

TEST(InterestDays, ThirtyDayMonthsCountAsWorkedOutByHand) {
    struct Case {
        int32_t earlier, later;
        int64_t days;
    } cases[] = {
        {sday(2013, 4, 10), sday(2013, 5, 5), 25},
        {sday(2013, 1, 31), sday(2013, 3, 1), 31},
        {sday(2013, 2, 15), sday(2013, 3, 10), 23},
        {sday(2012, 2, 15), sday(2012, 3, 10), 24},
        {sday(2013, 2, 28), sday(2013, 3, 31), 33},
        {sday(2013, 4, 1), sday(2014, 4, 1), 360},
        {sday(2013, 4, 10), sday(2013, 4, 5), -5},
        {sday(2012, 12, 20), sday(2013, 1, 5), 16},
        // Every fourth year, centuries too: February of 2100 has 29 days here.
        {sday(2100, 2, 15), sday(2100, 3, 10), 24},
    };
    for (const Case& c : cases) EXPECT_EQ(MDAYS(c.later, c.earlier), c.days) << rt::dtos(c.earlier);
}

TEST(InterestDays, LineProductsInterestAndTotalsAreRoundedAsShown) {
    using namespace accounts::interest;
    // A year's rate: 10000 Dr for 30 days at 18 %.
    EXPECT_EQ(line_product(-10000, 30, "A"), -300000);
    EXPECT_DOUBLE_EQ(line_interest(-300000, 18, "A"), -147.95);
    EXPECT_EQ(total_text(-300000), "    300000.00 Dr");
    EXPECT_EQ(total_text(-147.95), "       147.95 Dr");
    // A month's rate: 10000 Cr for 23 days at 2 %.
    EXPECT_EQ(line_product(10000, 23, "M"), 7667);
    EXPECT_DOUBLE_EQ(line_interest(7667, 2, "M"), 153.34);
    EXPECT_EQ(total_text(7667), "      7667.00 Cr");
    EXPECT_EQ(total_text(0), "         0.00 Cr");
}

TEST_F(InterestStatement, LinesAreBuiltFromTheLedgerAndCalculatedByDaysAndRate) {
    const Statement s = statement("A", "B");
    ASSERT_EQ(build(s), 4);
    // Opening: the stored 5000 Dr and the March bill before the range; the
    // bill due on 25 May stands by its due date; July is after the range.
    EXPECT_EQ(read(),
              "20120331|-6000.00|0.00|0|18.00|   |Opening Balance\n"
              "20120410|-2000.00|0.00|0|18.00|SA |Sale bill 1\n"
              "20120420|3000.00|0.00|0|18.00|RC |Received by cheque\n"
              "20120525|-1500.00|0.00|0|18.00|SA |Sale bill 2 due in 20 days\n");
    // Built once: a second build adds nothing.
    EXPECT_FALSE(build(s).has_value());
    const auto t = accounts::interest::calculate(*lines, s, 0.01);
    ASSERT_TRUE(t);
    // 6000 x 10 + 8000 x 10 + 5000 x 35 + 6500 x 36 = 549000 Dr days, the
    // 91 days of April to June; interest by line: 29.59 + 39.45 + 86.30 + 115.40.
    EXPECT_EQ(read(),
              "20120331|-6000.00|-6000.00|10|18.00|   |Opening Balance\n"
              "20120410|-2000.00|-8000.00|10|18.00|SA |Sale bill 1\n"
              "20120420|3000.00|-5000.00|35|18.00|RC |Received by cheque\n"
              "20120525|-1500.00|-6500.00|36|18.00|SA |Sale bill 2 due in 20 days\n");
    EXPECT_EQ(t->product, -549000);
    EXPECT_NEAR(t->interest, -270.74, 1e-9);
    // The lines' own fields for the ledger line they came from.
    lines->seek(Value("0000720120410"), false);
    EXPECT_EQ(text(*lines, "IDGLVHNO"), "000001");
    EXPECT_EQ(rt::rtrim(text(*lines, "IDREFVNO")), "R000001");
    EXPECT_EQ(number_of("IDGLAMOUNT"), -2000);
    EXPECT_EQ(date_of("IDGLDATE"), sday(2012, 4, 10));

    // Monthly at 1.5 %: the same dates in 30-day months (10, 10, 35, 35).
    const Statement m = statement("M", "B", 1.5);
    const auto tm = accounts::interest::calculate(*lines, m, 0.01);
    ASSERT_TRUE(tm);
    // 6000x10/30=2000, 8000x10/30=2666.67->2667, 5000x35/30=5833.33->5833,
    // 6500x35/30=7583.33->7583. The lines keep the rate they were built
    // with (18), so each interest is 18 % of its product:
    // 360 + 480.06 + 1049.94 + 1364.94.
    EXPECT_EQ(tm->product, -(2000 + 2667 + 5833 + 7583));
    EXPECT_NEAR(tm->interest, -(360 + 480.06 + 1049.94 + 1364.94), 1e-9);
}

TEST_F(InterestStatement, OnlyTheChosenKindOfBalanceBearsInterest) {
    struct Case {
        const char* etype;
        double balance;
        bool keeps_rate;
    } cases[] = {
        {"D", 0.01, true},  {"D", 0.02, false}, {"D", -500, true}, {"C", 0.00, false},
        {"C", -500, false}, {"C", 500, true},   {"B", -500, true}, {"B", 500, true},
    };
    int64_t no = 100;
    for (const Case& c : cases) {
        ++no;
        hand_line(no, sday(2012, 4, 1), c.balance, 12);
        Statement s = statement("A", c.etype, 12);
        s.number = no;
        s.upto = sday(2012, 5, 1);
        const auto t = accounts::interest::calculate(*lines, s, 0.01);
        ASSERT_TRUE(t) << c.etype << c.balance;
        lines->seek(Value(accounts::interest::line_key(no)), false);
        EXPECT_EQ(number_of("IDRATE"), c.keeps_rate ? 12 : 0) << c.etype << " " << c.balance;
        // The product counts whether or not the line bears interest.
        EXPECT_EQ(t->product, std::round(c.balance * 30)) << c.etype << " " << c.balance;
        EXPECT_EQ(t->interest == 0, !c.keeps_rate || std::fabs(c.balance) < 1) << c.etype << " " << c.balance;
    }
    // A rate set to 0 stays so under another entry type until the lines are
    // built afresh.
    const Statement d = statement("A", "D");
    ASSERT_EQ(build(d), 4);
    ASSERT_TRUE(accounts::interest::calculate(*lines, d, 0.01));
    ASSERT_TRUE(accounts::interest::calculate(*lines, statement("A", "C"), 0.01));
    const auto none = accounts::interest::calculate(*lines, statement("A", "B"), 0.01);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->interest, 0);
    EXPECT_EQ(accounts::interest::clear_lines(*lines, 7), 4);
    EXPECT_EQ(read(), "");
    ASSERT_EQ(build(statement("A", "B")), 4);
    const auto again = accounts::interest::calculate(*lines, statement("A", "B"), 0.01);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->interest, -270.74, 1e-9);
    // Other statements' lines were left alone.
    EXPECT_FALSE(read(101).empty());
}

TEST_F(InterestStatement, TheOpeningLineFollowsTheStoredBalanceAndEarlierLines) {
    // A balance brought in as a blank-voucher line before the year stands
    // for the stored opening balance, except in the cash book.
    struct Case {
        const char* code;
        const char* series;
        double stored, line;
        const char* opening;  // the opening line, empty when there is none
    } cases[] = {
        {"OPA", "JV ", -400, -400, "20120331|-400.00|"},
        {"OPB", "CB ", -400, -250, "20120331|-650.00|"},
        {"OPC", "JV ", 0.004, 0.0, ""},
    };
    int64_t no = 20;
    for (const Case& c : cases) {
        account(c.code, c.stored);
        if (c.line != 0) ledger(c.series, "     1", c.code, sday(2012, 3, 31), 0, c.line, "Opening");
        ledger("SA ", "000010", c.code, sday(2012, 6, 1), 0, -100, "June bill");
        ac->CLOSE();
        ac = open("ACCOUNT");
        Statement s = statement("A", "B");
        s.number = ++no;
        s.account = c.code;
        ASSERT_TRUE(build(s)) << c.code;
        const std::string got = read(no);
        EXPECT_EQ(got.substr(0, std::string(c.opening).size()), c.opening) << c.code << "\n" << got;
        // Without an opening line the first line counts from its own date.
        if (!*c.opening) {
            EXPECT_EQ(got.substr(0, 8), "20120601") << got;
        }
    }
    // No number or no account: nothing is built; a refused header neither.
    Statement s = statement("A", "B");
    s.number = 0;
    EXPECT_FALSE(build(s));
    s.number = 30;
    s.account = "  ";
    EXPECT_FALSE(build(s));
    s.account = "RAM K";
    EXPECT_FALSE(accounts::interest::build_lines(*lines, *gl, *ac, s, sday(2012, 4, 1), 0.01, [] { return false; }));
    EXPECT_EQ(read(30), "");
    bool stored = false;
    EXPECT_EQ(
        accounts::interest::build_lines(*lines, *gl, *ac, s, sday(2012, 4, 1), 0.01, [&] { return stored = true; }), 4);
    EXPECT_TRUE(stored);
    // A statement without lines is not calculated.
    Statement empty = statement("A", "B");
    empty.number = 31;
    EXPECT_FALSE(accounts::interest::calculate(*lines, empty, 0.01));
}

TEST_F(InterestStatement, DatesOfOneSeriesShiftOnceEach) {
    ASSERT_EQ(build(statement("A", "B")), 4);
    // Ten days carry the first bill past the receipt; each moves once.
    EXPECT_EQ(accounts::interest::shift_dates(*lines, 7, "SA", 10), 2);
    EXPECT_EQ(read(),
              "20120331|-6000.00|0.00|0|18.00|   |Opening Balance\n"
              "20120420|-2000.00|0.00|0|18.00|SA |Sale bill 1\n"
              "20120420|3000.00|0.00|0|18.00|RC |Received by cheque\n"
              "20120604|-1500.00|0.00|0|18.00|SA |Sale bill 2 due in 20 days\n");
    // An empty series is the opening line and lines entered by hand.
    hand_line(7, sday(2012, 5, 1), -10, 18);
    EXPECT_EQ(accounts::interest::shift_dates(*lines, 7, "", -3), 2);
    const std::string r = read();
    EXPECT_EQ(r.substr(0, 9), "20120328|");
    EXPECT_NE(r.find("20120428|-10.00"), std::string::npos) << r;
    // A line due after the range end stands for negative days.
    EXPECT_EQ(accounts::interest::shift_dates(*lines, 7, "SA ", 30), 2);
    ASSERT_TRUE(accounts::interest::calculate(*lines, statement("A", "B"), 0.01));
    EXPECT_NE(read().find("20120704|-1500.00|-6510.00|-4|"), std::string::npos) << read();
}
