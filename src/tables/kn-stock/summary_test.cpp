/*
 * Tests two tables, SSALEDTL and SHORTSTK, on real files in a scratch directory. The SSALEDTL
 * cases write month-numbered columns into one appended row, choose a month through NMONTH, and
 * then read properties whose value depends on that month. The upgrade cases of both tables put an
 * old-layout file on disk and check what opening the table makes of it. An upgrade case therefore
 * needs any file of the new layout out of the way first.
 */
#include "tables/kn-stock/shortstk.h"
#include "tables/kn-stock/ssaledtl.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class MonthlySummary : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> s;
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        s = open("SSALEDTL");
        ASSERT_TRUE(s->used());
        ASSERT_TRUE(s->APPEND(Value()));
    }
    // Writes a stored column directly, past the month-dependent properties that month() and read()
    // reach by name.
    void set(const char* field, double v) { s->put(rt::Symbol(field), Value(v)); }
    void month(int m) { rt::assign(Value(s), "NMONTH"_sym, Value(m)); }
    double read(const char* name) { return rt::access(Value(s), rt::Symbol(name)).number_value(); }
};

}  // namespace

TEST_F(MonthlySummary, OpeningOfAMonthAddsTheMovementsOfTheMonthsBefore) {
    set("SSLOPQTY00", 100);
    set("SSLRCQTY04", 10);  // April: +10 -3 -1 +2 = +8
    set("SSLISQTY04", 3);
    set("SSLIFQTY04", 1);
    set("SSLSRQTY04", 2);
    set("SSLISQTY12", 20);   // December: -20
    set("SSLRCQTY02", 7);    // February: +7
    set("SSLCLQTY04", 999);  // closing quantities take no part
    struct Case {
        int month;
        double opening;
    };
    // The year runs from April to March, so the opening for January takes in December (108 - 20 =
    // 88) and the one for March adds February (88 + 7 = 95). December itself still opens at 108,
    // because a month's own movements do not count.
    for (Case c : {Case{4, 100}, Case{5, 108}, Case{12, 108}, Case{1, 88}, Case{3, 95}}) {
        month(c.month);
        EXPECT_DOUBLE_EQ(read("SSLOPQTY"), c.opening) << c.month;
        EXPECT_EQ(rt::access(Value(s), "NMONTH"_sym).as_int(), c.month);  // the month is kept
    }
    EXPECT_EQ(rt::access(Value(open("SSALEDTL", Value(false))), "NMONTH"_sym).as_int(), 0);
}

TEST_F(MonthlySummary, MonthlyPropertiesAddressTheCurrentMonthsColumns) {
    month(7);
    rt::assign(Value(s), "SSLRCQTY"_sym, Value(12));
    rt::assign(Value(s), "SSLBOXSIZE"_sym, Value(10));
    rt::assign(Value(s), "SSLOPQTY"_sym, Value(40));  // the year's opening, whatever the month
    EXPECT_DOUBLE_EQ(s->get("SSLRCQTY07"_sym).number_value(), 12);
    EXPECT_DOUBLE_EQ(s->get("SSLBOXSZ07"_sym).number_value(), 10);
    EXPECT_DOUBLE_EQ(s->get("SSLOPQTY00"_sym).number_value(), 40);
    EXPECT_DOUBLE_EQ(read("SSLRCQTY"), 12);
    month(8);
    // Nothing was written to SSLRCQTY08, so a zero shows that the property moved on with the
    // month.
    EXPECT_DOUBLE_EQ(read("SSLRCQTY"), 0);

    // 75 columns; every quantity follows the quantity width.
    rt::Array st = s->FIELDDESCSTRUCT();
    ASSERT_EQ(st.size(), 75u);
    // Positions count from 1. From April's box size at 9 to March's at 75 there are eleven steps
    // of six columns, one step a month.
    EXPECT_EQ(rt::string_or_empty(st.at(9).array_value().get(1)), "SSLBOXSZ04");
    EXPECT_EQ(rt::string_or_empty(st.at(75).array_value().get(1)), "SSLBOXSZ03");
    set_global("STQTYWIDTH"_sym, Value(7));
    int wide = 0;
    for (const Value& r : s->FIELDDESCSTRUCT())
        if (rt::string_or_empty(r.array_value().get(2)) == "N" && r.array_value().get(3).as_int() == 7) ++wide;
    // The opening quantity plus five quantities for each of twelve months: 1 + 5 * 12 = 61.
    EXPECT_EQ(wide, 61);
}

TEST_F(MonthlySummary, BoxAndLooseTextsByTheMonthsBoxSize) {
    set("SSLRCQTY05", 25);
    set("SSLISQTY05", 7);
    set("SSLCLQTY05", 18);
    set("SSLBOXSZ05", 10);
    set("SSLCLQTY06", 18);
    set("SSLBOXSZ06", 4);
    month(5);
    auto text = [&](const char* name) { return rt::string_or_empty(rt::access(Value(s), rt::Symbol(name))); };
    // Neither sales nor purchases in boxes: the plain quantity.
    EXPECT_EQ(rt::alltrim(text("SSLCLBOXLOOSEQTY")), "18");
    set_sys("SALESINBOX"_sym, Value(true));
    // 25 at ten to the box is 2 boxes and 5 loose, with the loose part padded to six characters.
    EXPECT_EQ(rt::alltrim(text("SSLRCBOXLOOSEQTY")), "2+     5");
    EXPECT_EQ(rt::alltrim(text("SSLISBOXLOOSEQTY")), "0+     7");
    // Each month by its own box size.
    month(6);
    // The same closing quantity of 18 now splits by June's box size of 4: 4 boxes and 2 loose.
    EXPECT_EQ(rt::alltrim(text("SSLCLBOXLOOSEQTY")), "4+     2");
}

TEST_F(MonthlySummary, UpgradeGivesEveryMonthBoxSizeOneWhenTheColumnsWereMissing) {
    // SetUp has already created the table, so it is closed and its files removed before the old
    // layout takes their place.
    s->CLOSE();
    std::filesystem::remove(dir.file("SSALEDTL.DBF"));
    std::filesystem::remove(dir.file("SSALEDTL.CDX"));
    old_file("SSALEDTL.DBF", {C("SSLCUCODE", 7), C("SSLPDCODE", 12), N("SSLRCQTY04", 5)},
             {{{"SSLCUCODE", Value("C1")}, {"SSLRCQTY04", Value(3)}}});
    auto t = open("SSALEDTL");
    ASSERT_TRUE(t->used());
    EXPECT_EQ(numbers(*t, "SSLBOXSZ04"), std::vector<double>{1});
    EXPECT_EQ(numbers(*t, "SSLBOXSZ03"), std::vector<double>{1});
    EXPECT_EQ(numbers(*t, "SSLRCQTY04"), std::vector<double>{3});
}

namespace {

class ShortStock : public CheckedTablesFixture {};

}  // namespace

TEST_F(ShortStock, UpgradeTakesTheInvoiceSeriesFromTheSeriesField) {
    old_file("SHORTSTK.DBF", {C("SSSR", 2), N("SSINVNO", 6)},
             {{{"SSSR", Value("KB")}, {"SSINVNO", Value(1)}}, {{"SSSR", Value("C")}, {"SSINVNO", Value(2)}}});
    auto t = open("SHORTSTK");
    ASSERT_TRUE(t->used());
    // The series is the second character of SSSR: "KB" gives "B", and the one-letter "C" gives an
    // empty one.
    EXPECT_EQ(texts(*t, "SSINVSR"), (std::vector<std::string>{"B", ""}));
    // The key is SSSR, the new series and the invoice number in six digits, so finding it shows
    // that the index holds the filled-in series.
    EXPECT_TRUE(t->seek(Value("KBB000001"), false));

    t->CLOSE();
    std::filesystem::remove(dir.file("SHORTSTK.DBF"));
    std::filesystem::remove(dir.file("SHORTSTK.CDX"));
    old_file("SHORTSTK.DBF", {C("SSSR", 2), N("SSINVNO", 6)}, {{{"SSSR", Value("KB")}}});
    // With this flag on, the default series "Z" wins over the "B" that "KB" gave above.
    rt::assign(GOKNCONST, "YOMFLAG"_sym, Value(true));
    set_sys("DEFAULTSSR"_sym, Value("Z"));
    EXPECT_EQ(texts(*open("SHORTSTK"), "SSINVSR"), std::vector<std::string>{"Z"});
}
