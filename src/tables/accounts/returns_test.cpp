/*
 * Checks the register and interest tables through their class names, with real files in a test
 * folder. An upgrade test writes an old-layout file with old_file, opens the table once so that
 * its class changes the file, and opens it again with TRUE to compare a whole column. The other
 * tests add or edit rows, then read computed values or search an index order. The series lists
 * live in the global settings, so a test sets them before the open that upgrades.
 */
#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

using RegisterTables = AccountsFixture;

Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

}  // namespace

TEST_F(RegisterTables, VatRegisterUpgradeWidensTheSeriesOfHeadersAndLines) {
    series_lists("1S\\", "1o\\");
    for (const char* cls : {"VATHDR", "VATDTL"}) {
        SCOPED_TRACE(cls);
        old_file(std::string(cls) + ".DBF", layout(cls, {{"GLVTSERIES", 'C', 2, 0}}),
                 {{{"GLVTSERIES", Value("1o")}}, {{"GLVTSERIES", Value("1S")}}, {{"GLVTSERIES", Value("JV")}}});
        ASSERT_TRUE(open(cls)->used());
        // The return series "1o" gains an A, the transaction series "1S" repeats its S, and "JV",
        // being in neither list, is only padded to the new width of three.
        EXPECT_EQ(column(*open(cls, Value(true)), "GLVTSERIES"), "1oA|1SS|JV ");
    }
}

TEST_F(RegisterTables, HeaderTablesCloseTheLineTablesTheyHold) {
    for (auto [header, lines] : {std::pair{"VATHDR", "VATDTL"}, std::pair{"GLHDR", "GLDTL"}}) {
        SCOPED_TRACE(header);
        auto h = open(header);
        auto d = open(lines);
        // The header closes only what was assigned to it, so the line table has to be handed over
        // under its own class name first.
        rt::assign(*h, rt::Symbol(lines), Value(d));
        EXPECT_TRUE(rt::is_true(rt::send(*h, "CLOSE"_sym)));
        EXPECT_FALSE(h->used());
        EXPECT_FALSE(d->used());
        EXPECT_TRUE(rt::access(*h, rt::Symbol(lines)).is_object());  // it stays held
    }
}

TEST_F(RegisterTables, InterestLinesComputeTheirProductAndInterest) {
    auto s = open("IDETAIL");
    add(*s, {{"IDIHNO", Value(7)},
             {"IDBALANCE", Value(1000.0)},
             {"IDDAYS", Value(73)},
             {"IDRATE", Value(10.0)},
             {"IDGLAMOUNT", Value(-0.01)}});
    EXPECT_DOUBLE_EQ(rt::access(*s, "PRODUCT"_sym).number_value(), 73000);
    // 1000 for 73 days at 10 percent: "A" reckons with a year of 365 days and gives 20, while "M"
    // reckons with months of 30 days and gives about 243.33. Lower-case "a" gives the second
    // result, so the case of the letter matters.
    EXPECT_DOUBLE_EQ(rt::send(*s, "INTEREST"_sym, {Value("A")}).number_value(), 20.0);
    EXPECT_DOUBLE_EQ(rt::send(*s, "INTEREST"_sym, {Value("M")}).number_value(), 1000.0 * 73 / 30 * 10 / 100);
    EXPECT_DOUBLE_EQ(rt::send(*s, "INTEREST"_sym, {Value("a")}).number_value(), 1000.0 * 73 / 30 * 10 / 100);
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym)), "To");
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym, {Value(0)})), "By");

    // Each printed text is ten characters wide. The dash appears only when something stands on
    // both sides of it, and the reference is cut to six characters, "REF1234567" to "REF123".
    struct Case {
        const char* series;
        const char* no;
        const char* ref;
        bool own_number;
        const char* printed;
    } cases[] = {
        {"JV ", "000012", "REF1234567", false, "JV -REF123"},
        {"JV ", "000012", "REF1234567", true, "JV -000012"},
        {"", "000012", "", true, "    000012"},
        {"JV ", "", "", true, "JV        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        rt::assign(GOGLOBALCONST, "PRINTVNO"_sym, Value(c.own_number));
        edit(*s, {{"IDGLSERIES", Value(c.series)}, {"IDGLVHNO", Value(c.no)}, {"IDREFVNO", Value(c.ref)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNOTOPRINT"_sym)), c.printed);
    }

    // Statements 7 and 70 do not mix: the number enters the keys with five digits.
    add(*s, {{"IDIHNO", Value(70)}, {"IDDATE", day(2014, 1, 1)}});
    add(*s, {{"IDIHNO", Value(7)}, {"IDDATE", day(2014, 3, 1)}});
    ASSERT_TRUE(s->SETORDER(Value("ID_SR"), Value()));
    // In file order row 70 lies between the two rows of 7 and would end the loop early. In this
    // order the rows of 7 are adjacent, and the one without a date gives the empty first entry.
    s->seek(Value("00007"), true);
    std::string numbers;
    while (!s->eof() && number(*s, "IDIHNO") == 7) {
        numbers += shown(s->get("IDDATE"_sym)) + ";";
        s->skip(1);
    }
    EXPECT_EQ(numbers, ";20140301;");
}

TEST_F(RegisterTables, InterestLineUpgradeWidensTheLedgerSeries) {
    series_lists("1S\\", "1t\\");
    old_file("IDETAIL.DBF", layout("IDETAIL", {{"IDGLSERIES", 'C', 2, 0}}),
             {{{"IDGLSERIES", Value("1t")}}, {{"IDGLSERIES", Value("1S")}}, {{"IDGLSERIES", Value("")}}});
    ASSERT_TRUE(open("IDETAIL")->used());
    EXPECT_EQ(column(*open("IDETAIL", Value(true)), "IDGLSERIES"), "1tA|1SS|   ");
}

TEST_F(RegisterTables, InputTaxCreditUpgradeGivesEveryBillSeriesAnA) {
    // No series list is set because this rule looks at none: the blank series gets its A as well.
    old_file("ITCDTL.DBF", layout("ITCDTL", {{"ITCBILLSR", 'C', 2, 0}}),
             {{{"ITCBILLSR", Value("P")}}, {{"ITCBILLSR", Value("")}}, {{"ITCBILLSR", Value("1P")}}});
    ASSERT_TRUE(open("ITCDTL")->used());
    EXPECT_EQ(column(*open("ITCDTL", Value(true)), "ITCBILLSR"), "PA |A  |1PA");
    EXPECT_TRUE(dir.exists("ITCDTL.CDX"));  // the tags live in the file named after the table
    EXPECT_FALSE(dir.exists("ITC.CDX"));
}

TEST_F(RegisterTables, InputTaxCreditUpgradeLeavesThreeCharacterSeries) {
    // Leaving out ITCFORMNO makes the old layout differ, so an upgrade runs although ITCBILLSR
    // already has its full width and must keep "P".
    old_file("ITCDTL.DBF", layout("ITCDTL", {}, {"ITCFORMNO"}), {{{"ITCBILLSR", Value("P")}}});
    ASSERT_TRUE(open("ITCDTL")->used());
    EXPECT_EQ(column(*open("ITCDTL", Value(true)), "ITCBILLSR"), "P  ");
}

TEST_F(RegisterTables, VatAdjustmentsShowTheirAdjustablePeriod) {
    rt::settings().date_format = "DD/MM/YYYY";
    auto s = open("VATSUM");
    add(*s, {{"VSTYPE", Value("CG")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VSDATERNG"_sym)), "  /  /    -  /  /    ");
    edit(*s, {{"VSDATEFROM", day(2013, 4, 1)}, {"VSDATEUPTO", day(2014, 9, 30)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VSDATERNG"_sym)), "01/04/2013-30/09/2014");
}

TEST_F(RegisterTables, FringeBenefitRatesAreStoredUnderTheirOwnName) {
    auto s = open("FBTMAST");
    add(*s, {{"FBTCODE", Value(3)}, {"FBTRATE", Value(12.5)}});
    EXPECT_DOUBLE_EQ(number(*s, "FBTRATE"), 12.5);
    EXPECT_EQ(s->fielddesc().get(3).array_value().size(), 3u);  // no captions
    s->CLOSE();
    auto t = dbf::Table::open(dir.file("FBTMAST.DBF"), true, true);
    // A position of 0 means that the file has no such column: the value is reached as FBTRATE but
    // stored in FBTATE.
    EXPECT_NE(t->field_pos("FBTATE"), 0u);
    EXPECT_EQ(t->field_pos("FBTRATE"), 0u);
    EXPECT_TRUE(rt::is_assign(*open("FBTAC"), "OACCOUNT"_sym));
}

TEST_F(RegisterTables, ChartsAndTemplatesAreFoundByTheirPaddedNumbers) {
    auto dep = open("DEPDTLSERVER");
    ASSERT_TRUE(dep->used());
    EXPECT_FALSE(dir.exists("DEPDTLSERVER.DBF"));
    add(*dep, {{"DPDSR", Value("IT")}, {"DPDNO", Value(7)}});
    ASSERT_TRUE(dep->SETORDER(Value("DPD_NO"), Value()));
    // The key is the series followed by the number in six digits, so 7 is sought as "000007".
    EXPECT_TRUE(dep->seek(Value("IT000007"), false));
    EXPECT_TRUE(rt::is_assign(*dep, "OACCOUNT"_sym));

    auto tmpl = open("DLYHDRDETAIL");
    ASSERT_TRUE(tmpl->used());
    EXPECT_FALSE(dir.exists("DLYHDRDETAIL.DBF"));
    add(*tmpl, {{"DLYENTRYNO", Value(45)}});
    ASSERT_TRUE(tmpl->SETORDER(Value("DLY_NO"), Value()));
    EXPECT_TRUE(tmpl->seek(Value("000045"), false));
    auto lines = open("DLYEXDTL");
    add(*lines, {{"EXENTRYNO", Value(45)}});
    ASSERT_TRUE(lines->SETORDER(Value("DEX_NO"), Value()));
    EXPECT_TRUE(lines->seek(Value("000045"), false));

    // TDS entries not yet in a certificate sort first under six zeros.
    auto tds = open("TDSDTL");
    add(*tds, {{"TDSSEQNO", Value(1)}, {"TFRMSEQNO", Value(12)}});
    add(*tds, {{"TDSSEQNO", Value(2)}, {"TFRMSEQNO", Value(0)}});
    ASSERT_TRUE(tds->SETORDER(Value("TDS_FR"), Value()));
    tds->go_top();
    EXPECT_EQ(number(*tds, "TDSSEQNO"), 2);
    EXPECT_TRUE(tds->seek(Value("000012"), false));
}
