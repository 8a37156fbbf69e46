#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;

namespace {

using ConsolidationTables = AccountsFixture;

}  // namespace

TEST_F(ConsolidationTables, TheCustomerFileAsTheConsolidationCreatesItStillOpens) {
    // The consolidation's own structure: S 30 wide and no Y.
    std::vector<dbf::FieldDef> created = layout("M6", {{"S", 'C', 30, 0}}, {"Y"});
    old_file("M6.DBF", created, {{{"Z", Value("03")}, {"S", Value(std::string(25, 'S'))}}});
    auto s = open("M6", Value(true));
    ASSERT_TRUE(s->used());
    EXPECT_EQ(text(*s, "S"), std::string(25, 'S') + "     ");
    EXPECT_EQ(rt::send(*s, "FIELDPOS"_sym, {Value("Y")}).as_int(), 0);
    EXPECT_EQ(layout("M6").size(), 22u);
    EXPECT_EQ(layout("T1TEMP").size(), layout("T1").size());
}

TEST_F(ConsolidationTables, MapsAreFoundByTheirKeys) {
    auto schedules = open("SCHMAST");
    add(*schedules, {{"SCISNO", Value(9)}, {"SCNEWISNO", Value(21)}, {"BRCODE", Value("03")}});
    ASSERT_TRUE(schedules->SETORDER(Value("HS_NE"), Value()));
    EXPECT_TRUE(schedules->seek(Value(21), false));  // a numeric key
    ASSERT_TRUE(schedules->SETORDER(Value("HS_BR"), Value()));
    EXPECT_TRUE(schedules->seek(Value("00903"), false));

    auto taxes = open("TAXMAST");
    add(*taxes, {{"TXCD", Value("SV4")}, {"BRCODE", Value("03")}});
    ASSERT_TRUE(taxes->SETORDER(Value("TX_CD"), Value()));
    EXPECT_TRUE(taxes->seek(Value("SV4    03"), false));

    // A document changed twice queues two rows under one key.
    auto changes = open("P1");
    add(*changes, {{"Z", Value("03")}, {"C", Value("SA00012")}, {"S", Value("R1")}});
    add(*changes, {{"Z", Value("03")}, {"C", Value("SA00012")}, {"S", Value("R2")}});
    ASSERT_TRUE(changes->SETORDER(Value("P1_ZC"), Value()));
    EXPECT_EQ(rt::send(*changes, "ORDERKEYCOUNT"_sym).as_int(), 2);
    open("R1");
    open("TXSUM");
    EXPECT_FALSE(dir.exists("R1.CDX") || dir.exists("TXSUM.CDX"));  // no index
}
