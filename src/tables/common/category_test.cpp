/*
 * Checks the category, unit and supplier-link tables against real table files. The upgrade tests
 * write a table in an older structure with old_table, let check bring it up to date, and compare
 * whole columns afterwards. The others start from tables that check creates new and call the
 * methods on open rows. Tables that refer to each other are set up in the order the code needs,
 * such as PRODUCT before the unit upgrade that rewrites it.
 */
#include "tables/common/category.h"

#include <gtest/gtest.h>

#include "platform/gui/values.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class CategoryTables : public TablesFixture {};

// The old table lacks ALLOWCSALE, so the first check sets it in both rows. One flag is then
// switched off by hand to show that a later upgrade does not set it again.
TEST_F(CategoryTables, CategoriesCarriedOverAllowCounterSaleOnce) {
    old_table("CATMST.DBF", {"PDCATCD C 3 0", "PDCATNAME C 30 0"},
              {{{"PDCATCD", Value("A")}, {"PDCATNAME", Value("Allopathy")}}, {{"PDCATCD", Value("B")}}});
    check("CATMST");
    EXPECT_EQ(column("CATMST", "ALLOWCSALE"), (Texts{"T", "T"}));
    {
        auto c = open("CATMST", Value(true), Value("CT_NM"));
        EXPECT_TRUE(c->seek(Value("ALLOPATHY"), false));
        ASSERT_TRUE(c->RECLOCK(Value()));
        c->put("ALLOWCSALE"_sym, Value(false));
        c->COMMITANDUNLOCK();
        c->CLOSE();
    }
    // A later upgrade (its old structure has the flag) leaves the flag alone.
    auto c = open("CATMST", Value(false));
    // A structure is an array with one entry per field: name, type, length, decimals. The blank
    // after the name is deliberate, as the field must be recognised in spite of it; otherwise the
    // flag would return to T.
    rt::Array old{Value(rt::Array{Value("ALLOWCSALE "), Value("L"), Value(1), Value(0)})};
    EXPECT_TRUE(rt::is_true(rt::send(*c, "POSTCHANGE"_sym, {Value(old), Value()})));
    EXPECT_EQ(column("CATMST", "ALLOWCSALE"), (Texts{"F", "T"}));
}

TEST_F(CategoryTables, UnitUpgradeRenumbersUnitsAndRepointsProducts) {
    check("PRODUCT");
    {
        auto p = open("PRODUCT");
        // CD and AB are units in the old table below and ZZ is not, so the products should end
        // with 00002, blank and 00001.
        for (const char* unit : {"CD", "ZZ", "AB"}) {
            ASSERT_TRUE(p->APPEND(Value()));
            p->put("UNITCD"_sym, Value(unit));
            p->COMMITANDUNLOCK();
        }
        p->CLOSE();
    }
    // The factors lie on both sides of the limit for SELL_LOOSE: 1 and 0.5 give F, 10 gives T.
    old_table(
        "C_UNIT.DBF", {"UNITCD C 5 0", "UNIT1 C 10 0", "UNIT2 C 10 0", "CONVFACTOR N 9 4"},
        {{{"UNITCD", Value("AB")}, {"UNIT1", Value("Strip")}, {"CONVFACTOR", Value(1)}},
         {{"UNITCD", Value("CD")}, {"UNIT1", Value("Strip")}, {"UNIT2", Value("Tabs")}, {"CONVFACTOR", Value(10)}},
         {{"UNITCD", Value("EF")}, {"UNIT1", Value("Box")}, {"CONVFACTOR", Value(0.5)}}});
    check("C_UNIT");
    EXPECT_EQ(column("C_UNIT", "UNITCD"), (Texts{"00001", "00002", "00003"}));
    EXPECT_EQ(column("C_UNIT", "OLDCD"), (Texts{"AB", "CD", "EF"}));
    EXPECT_EQ(column("C_UNIT", "SELL_LOOSE"), (Texts{"F", "T", "F"}));
    EXPECT_EQ(column("PRODUCT", "UNITCD"), (Texts{"00002", "", "00001"}));
    // The order on the old codes stays on disk after the upgrade.
    EXPECT_TRUE(dir.exists("OLDCD.CDX"));

    // The unit key: both names upper-cased in 10 characters, then the factor in 9 with 4 decimals.
    auto u = open("C_UNIT", Value(true), Value("UN_NM"));
    EXPECT_TRUE(u->seek(Value(rt::padr("STRIP", 10) + rt::padr("TABS", 10) + "  10.0000"), false));
    EXPECT_EQ(shown(u->get("UNITCD"_sym)), "00002");
}

TEST_F(CategoryTables, NewUnitTableAsksTheMainWindowForTheDefaultUnits) {
    // Only the check that creates the table sends the command; the second finds the table there
    // and the log stays at one entry.
    check("C_UNIT");
    EXPECT_EQ(command_log(), (Texts{"CREATEUNITMASTER"}));
    check("C_UNIT");
    EXPECT_EQ(command_log().size(), 1u);

    auto u = open("C_UNIT", Value(false));
    EXPECT_TRUE(rt::is_true(rt::send(*u, "QZPOSTCHANGENEWDBF"_sym)));
    EXPECT_EQ(column("C_UNIT", "UNITCD"), (Texts{"STRIP"}));
    EXPECT_EQ(column("C_UNIT", "UNIT2"), (Texts{"TABLET"}));
    EXPECT_EQ(column("C_UNIT", "CONVFACTOR"), (Texts{"1.0000"}));
}

TEST_F(CategoryTables, LinkUpgradeCopiesTheCodesKeptUnderEarlierNames) {
    old_table("PDLINK.DBF", {"SUPCD C 7 0", "SUPPDCD C 20 0", "MSTPDCD C 12 0"},
              {{{"SUPCD", Value("S1")}, {"SUPPDCD", Value("X-1")}, {"MSTPDCD", Value("P1")}}});
    check("PDLINK");
    EXPECT_EQ(column("PDLINK", "PDLSUPCODE"), (Texts{"S1"}));
    EXPECT_EQ(column("PDLINK", "PDLSPDCODE"), (Texts{"X-1"}));
    EXPECT_EQ(column("PDLINK", "PDLMPDCODE"), (Texts{"P1"}));
    auto l = open("PDLINK", Value(true), Value("PDL_SP"));
    // The supplier code was 7 characters wide under its old name but is 10 wide in the key, hence
    // the padding to 10.
    EXPECT_TRUE(l->seek(Value(rt::padr("S1", 10) + "X-1"), false));
}

TEST_F(CategoryTables, UnitCodesColoursAndLinkNames) {
    check("C_UNIT");
    auto units = rt::ref_cast<C_UNIT>(open("C_UNIT", Value(true), Value("UN_NM")));
    EXPECT_EQ(units->NEWUNITCD(), "00001");
    // The highest code is added first, so taking the last record instead of the last in code order
    // would give 00004 and not 00018.
    add(*units, {{"UNITCD", Value("00017")}, {"UNIT1", Value("STRIP")}});
    add(*units, {{"UNITCD", Value("00003")}, {"UNIT1", Value("BOX")}});
    // In name order the top row is BOX with 00003, while NEWUNITCD has to visit 00017. The
    // unchanged record number thus shows that the row was really restored.
    units->go_top();
    const long record = units->recno();
    EXPECT_EQ(units->NEWUNITCD(), "00018");
    EXPECT_EQ(units->recno(), record);
    // UN_NM is the second order of the table's index, so 2 means that the caller's order is back.
    EXPECT_EQ(shown(rt::send(*units, "INDEXORD"_sym)), "2");
    ASSERT_TRUE(units->RECLOCK(Value()));
    // This rewrites the BOX row, still the current one, and makes 00020 the highest code.
    units->UPDATEDATA(Value("00020"), Value("BOTTLE"), Value("ML"), Value(100), Value(true));
    units->COMMITANDUNLOCK();
    EXPECT_EQ(units->NEWUNITCD(), "00021");
    EXPECT_EQ(text(*units, "UNIT2"), "ML        ");
    units->CLOSE();

    check("CATMST");
    auto cats = rt::ref_cast<CATMST>(open("CATMST"));
    add(*cats, {{"PDCATCD", Value("M")}});
    // The colour is still blank here, which gives NIL whether or not the brush class exists.
    EXPECT_TRUE(cats->PDCATCOLORBACKGROUND().is_nil());
    EXPECT_TRUE(cats->PDCATCOLORCONDITION(Value(), Value()));
    gui::register_classes();  // the window library's value classes, as the program has them
    edit(*cats, {{"PDCATCOLOR", Value("255000000")}});
    const Value brush = cats->PDCATCOLORBACKGROUND();
    ASSERT_TRUE(brush.is_object());
    EXPECT_EQ(brush.object_value()->class_name().name(), "BRUSH");
    cats->CLOSE();

    check("PRODUCT");
    check("PDLINK");
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Syrup")}, {"PDPACKING", Value("100ML")}});
    auto links = rt::ref_cast<PDLINK>(open("PDLINK"));
    // The link table does not open the products itself; its user attaches them, here in PD_CD
    // order.
    links->PD1MSTTBL = Value(products);
    add(*links, {{"PDLMPDCODE", Value("P1")}});
    EXPECT_EQ(shown(links->MSTPDNAME()), "Syrup");
    EXPECT_EQ(shown(links->MSTPDPACKING()), "100ML");
    // P9 has no product, so the name comes back empty and not as the Syrup found before.
    edit(*links, {{"PDLMPDCODE", Value("P9")}});
    EXPECT_EQ(shown(links->MSTPDNAME()), "");
    links->CLOSE();
    products->CLOSE();
}
