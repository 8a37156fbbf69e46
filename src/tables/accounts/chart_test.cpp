/*
 * Checks the account, schedule view, dated balance and place tables on real table files opened by
 * class name through the shared fixture. Most tests add a few rows, select an order and read the
 * result back as fields or through the runtime's access by name, so the registered names are
 * exercised along with the arithmetic. The expected values pin down sides taken from signs, index
 * keys, blank padding and which file a class opens. Each test adds the rows it relies on.
 */
#include <gtest/gtest.h>

#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

using ChartTables = AccountsFixture;

}  // namespace

TEST_F(ChartTables, BalanceColumnsTakeTheirSideFromTheSign) {
    auto s = open("ACCOUNT");
    ASSERT_TRUE(s->used());
    add(*s,
        {{"ACISNO", Value("C1")}, {"ACCURBAL", Value(0.0)}, {"ACOPBAL", Value(-1500.5)}, {"ACREPBAL", Value(250.0)}});
    add(*s,
        {{"ACISNO", Value("C2")}, {"ACCURBAL", Value(-1500.5)}, {"ACOPBAL", Value(75.25)}, {"ACREPBAL", Value(-3.0)}});
    // For each column, first is the value expected on row C1 and second the one on row C2. The two
    // rows carry opposite signs in the opening and report balances, so both sides of those columns
    // are seen filled and empty.
    struct Case {
        const char* access;
        double first, second;
    } cases[] = {
        {"ACDRCURBAL", 0, 1500.5}, {"ACCRCURBAL", 0, 0},   {"ACDROPBAL", 1500.5, 0},
        {"ACCROPBAL", 0, 75.25},   {"ACREPDRBAL", 0, 3.0}, {"ACREPCRBAL", 250, 0},
    };
    // Order 0 is the plain record order, so go_top lands on C1 and one skip on C2, matching first
    // and second.
    s->lib_setorder(Value(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.access);
        s->go_top();
        EXPECT_DOUBLE_EQ(rt::access(*s, rt::Symbol(c.access)).number_value(), c.first);
        s->skip(1);
        EXPECT_DOUBLE_EQ(rt::access(*s, rt::Symbol(c.access)).number_value(), c.second);
    }
    // The texts: the absolute amount in ten places before the point, a blank, the side.
    s->go_top();
    // The number is 13 wide: ten places, the point and two decimals. "0.00" thus gets nine blanks
    // and "1500.50" six. A zero balance is shown as a credit.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "ACCRDRCURBAL"_sym)), std::string(9, ' ') + "0.00 Cr");
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "ACCRDROPBAL"_sym)), std::string(6, ' ') + "1500.50 Dr");
    s->skip(1);
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "ACCRDRCURBAL"_sym)), std::string(6, ' ') + "1500.50 Dr");
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "ACCRDROPBAL"_sym)), std::string(8, ' ') + "75.25 Cr");
}

TEST_F(ChartTables, AccountsOfASchedulesAreFoundByItsThreeDigitNumberInNameOrder) {
    auto s = open("ACCOUNT");
    add(*s, {{"ACISNO", Value("A1")}, {"ACNAME", Value("zeta traders")}, {"ACSCISNO", Value(12)}});
    add(*s, {{"ACISNO", Value("A2")}, {"ACNAME", Value("Alpha")}, {"ACSCISNO", Value(120)}});
    add(*s, {{"ACISNO", Value("A3")}, {"ACNAME", Value("Beta")}, {"ACSCISNO", Value(12)}});
    add(*s, {{"ACISNO", Value("A4")}, {"ACNAME", Value("Gamma")}, {"ACSCISNO", Value(7)}});
    ASSERT_TRUE(s->SETORDER(Value("AC_Sc"), Value()));  // tag names in any letter case
    // The sought text is only the leading part of the key. The walk then runs over neighbouring
    // keys: 007 lies before it, and 120 after both rows of 012.
    s->seek(Value("012"), true);
    std::string names;
    while (!s->eof() && number(*s, "ACSCISNO") == 12) {
        names += rt::alltrim(text(*s, "ACNAME")) + ";";
        s->skip(1);
    }
    // Beta was added after zeta traders, so this sequence comes from the index and not from the
    // record order.
    EXPECT_EQ(names, "Beta;zeta traders;");
    EXPECT_EQ(rt::alltrim(text(*s, "ACNAME")), "Alpha");  // the first account of schedule 120 ends the walk
}

TEST_F(ChartTables, TheScheduleViewOpensTheAccountsFile) {
    auto view = open("SCACCOUNT");
    ASSERT_TRUE(view->used());
    EXPECT_EQ(rt::upper(rt::string_or_empty(view->CNAME)), "ACCOUNT.DBF");
    EXPECT_TRUE(dir.exists("ACCOUNT.DBF"));
    EXPECT_TRUE(dir.exists("ACCOUNT.CDX"));
    EXPECT_FALSE(dir.exists("SCACCOUNT.DBF"));
    add(*view, {{"ACISNO", Value("V1")}, {"ACCURBAL", Value(-10.0)}});
    EXPECT_DOUBLE_EQ(rt::access(*view, "ACDRCURBAL"_sym).number_value(), 10.0);  // the account's columns too
    // The view is closed before the same file is opened as ACCOUNT, so the row read next comes
    // from the file and not from the view's own state.
    view->CLOSE();
    auto accounts = open("ACCOUNT", Value(true));
    // The field is seven wide, so "V1" comes back with five blanks.
    EXPECT_EQ(column(*accounts, "ACISNO"), "V1     ");
    // The schedule table the owner puts there.
    rt::assign(*view, "SCHEDULE"_sym, Value(open("SCHEDULE")));
    // The view's file is already closed: the table held is a member of the object and needs no
    // open file.
    EXPECT_TRUE(rt::access(*view, "SCHEDULE"_sym).is_object());
}

TEST_F(ChartTables, TheDatedBalanceIndexKeepsItsOddSecondFlag) {
    auto s = open("CLDTL", Value(false));
    // Arrays count from 1. Element 3 of the first index row lists the tags; in a tag's row the
    // name is element 1 and the key block element 6.
    rt::Array tags = s->indexlist().get(1).array_value().get(3).array_value();
    ASSERT_EQ(tags.size(), 2u);
    rt::Array by_date = tags.get(1).array_value(), by_account = tags.get(2).array_value();
    EXPECT_EQ(rt::string_or_empty(by_account.get(1)), "CL_AC");
    EXPECT_TRUE(rt::is_true(by_date.get(3)));
    EXPECT_FALSE(rt::is_true(by_account.get(3)));
    EXPECT_TRUE(rt::is_true(by_account.get(2)));  // not unique all the same
    EXPECT_TRUE(by_account.get(6).is_block());
}

TEST_F(ChartTables, PlacesAreFoundByTheirUpperCasedName) {
    for (const char* cls : {"AREA", "REGION", "STATION", "LOCALITY"}) {
        SCOPED_TRACE(cls);
        auto s = open(cls);
        const char* field = std::string(cls) == "AREA"      ? "ARNAME"
                            : std::string(cls) == "REGION"  ? "RGNAME"
                            : std::string(cls) == "STATION" ? "SNNAME"
                                                            : "LOCNAME";
        add(*s, {{field, Value("Navi Mumbai")}});
        add(*s, {{field, Value("Navi Mumbai")}});  // no tag is unique
        // The order is chosen by number because the tag names differ between the four classes.
        ASSERT_TRUE(s->SETORDER(Value(1), Value()));
        EXPECT_TRUE(s->seek(Value("NAVI MUMBAI"), false));
        // The key holds the name in upper case, so a caller must convert the text before seeking.
        EXPECT_FALSE(s->seek(Value("Navi Mumbai"), false));
        // Both equal names are counted; a unique tag would have kept one key.
        EXPECT_EQ(rt::send(*s, "ORDERKEYCOUNT"_sym).as_int(), 2);
    }
    // The station tag answers to any letter case.
    auto st = open("STATION");
    EXPECT_TRUE(st->SETORDER(Value("SN_NM"), Value()));
}
