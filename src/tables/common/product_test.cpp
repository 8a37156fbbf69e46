/*
 * Checks the product table and its neighbours on table files in the test directory: field widths,
 * index keys, quantity texts, views, the upgrade of an older file and the group table. Tests that
 * store rows first call check on a table, then open it, append a row, put its fields and commit.
 * Results are compared as exact text including padding, so a changed width or picture fails here
 * even when the number is right.
 */
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class ProductTable : public TablesFixture {
protected:
    // A product row of the open table.
    static void add_product(DBFSERVER& p, const char* code, const char* name, const char* group, int order) {
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(p.APPEND(Value()));
        p.put("PDCODE"_sym, Value(code));
        p.put("PDNAME"_sym, Value(name));
        p.put("PDGPCODE"_sym, Value(group));
        p.put("PDPRINTORD"_sym, Value(order));
        ASSERT_TRUE(p.COMMITANDUNLOCK());
    }
};

TEST_F(ProductTable, QuantityWidthsFollowTheSettingAndAWiderFileIsKept) {
    auto p = open("PRODUCT", Value(false));
    auto width = [&](const char* field) {
        // The description is asked for on each call, so width sees a setting changed after the
        // table was opened. Position 1 of a row is the field name, position 3 its length.
        for (const Value& r : p->FIELDDESCSTRUCT())
            if (rt::string_or_empty(r.array_value().get(1)) == field) return r.array_value().get(3).as_int();
        // No field has this width, so a missing field fails the comparison.
        return int64_t{-1};
    };
    EXPECT_EQ(width("PDOPQTY"), 8);
    EXPECT_EQ(width("PDCURQTY"), 8);
    EXPECT_EQ(width("PDTRANSFER"), 7);
    EXPECT_EQ(width("PDCURQTY2"), 7);
    global->STQTYWIDTH = Value(7);
    EXPECT_EQ(width("PDOPQTY"), 10);
    EXPECT_EQ(width("PDMINSTOCK"), 9);
    check("PRODUCT");
    // The file was checked while the setting was 7. With the narrower 5 it must still count as
    // unchanged, or its quantities would be cut.
    global->STQTYWIDTH = Value(5);
    auto again = open("PRODUCT", Value(false));
    EXPECT_FALSE(again->ISSTRUCTURECHANGED(Value(again->GETDBSTRUCT())));
}

TEST_F(ProductTable, GroupOrderPutsThePrintOrderAsTwoDigits) {
    check("PRODUCT");
    auto p = open("PRODUCT", Value(true), Value("PD_GP"));
    add_product(*p, "P1", "Zinc", "G1", 3);
    add_product(*p, "P2", "Acid", "G1", 10);
    add_product(*p, "P3", "Base", "G1", 0);
    // The key is the group in 7 columns, the print order as two digits and the name in 40, so 3 is
    // sought as "03".
    EXPECT_TRUE(p->seek(Value(rt::padr("G1", 7) + "03" + rt::padr("Zinc", 40)), false));
    EXPECT_TRUE(p->seek(Value(rt::padr("G1", 7) + "00Base"), false));
    EXPECT_EQ(column(*p, "PDCODE"), (Texts{"P1", "P2", "P3"}));
    // column has just listed the rows as appended, so the walk selects the index order itself.
    p->lib_setorder(Value("PD_GP"));
    Texts walked;
    for (p->go_top(); !p->eof(); p->skip(1)) walked.push_back(shown(p->get("PDCODE"_sym)));
    // The keys hold "00", "03" and "10". Without the leading zero "10" would sort before "3" and
    // P2 would come ahead of P1.
    EXPECT_EQ(walked, (Texts{"P3", "P1", "P2"}));
}

TEST_F(ProductTable, QuantityTextsAndPacking) {
    check("PRODUCT");
    auto p = open("PRODUCT");
    ASSERT_TRUE(p->APPEND(Value()));
    p->put("PDCURQTY"_sym, Value(25));
    p->put("PDCURQTY2"_sym, Value(3));
    p->put("PDOPQTY"_sym, Value(123456));
    p->put("PDOPFRQTY"_sym, Value(2.5));
    p->put("PDCURFRQTY"_sym, Value(4.25));
    p->put("PDBOXSIZE"_sym, Value(10));
    p->put("PDPACKING"_sym, Value("10 TAB"));
    p->put("PDLOWUNIT"_sym, Value(10));
    p->put("PDCASELOT"_sym, Value(12));
    ASSERT_TRUE(p->COMMITANDUNLOCK());

    EXPECT_EQ(text(access(*p, "CURQTY")), "      25 - 3   ");
    EXPECT_EQ(text(access(*p, "OPQTY")), "  123456 - 0   ");
    // Both box settings off: the plain quantity in the two parts' width.
    EXPECT_EQ(text(access(*p, "PDBOXLOOSECTQTY")), "            25");
    EXPECT_EQ(text(access(*p, "PDBOXLOOSECFQTY")), "          4.25");
    set_sys("SALESINBOX"_sym, Value(true));
    // 25 pieces in boxes of 10 make 2 boxes and 5 loose, each part 7 columns wide around the plus
    // sign.
    EXPECT_EQ(text(access(*p, "PDBOXLOOSECTQTY")), "      2+      5");
    EXPECT_EQ(text(access(*p, "PDBOXLOOSECFQTY")), "      0+   4.25");
    EXPECT_EQ(text(access(*p, "PDBOXLOOSEOTQTY")), "  12345+      6");
    EXPECT_EQ(text(access(*p, "PDBOXLOOSEOFQTY")), "      0+   2.50");
    // The commit above released the record, so it is locked again before the change.
    ASSERT_TRUE(p->RECLOCK(Value()));
    p->put("PDBOXSIZE"_sym, Value(1));
    p->COMMITANDUNLOCK();
    // A box of one piece isn't counted as a box: all 25 stay loose.
    EXPECT_EQ(text(access(*p, "PDBOXLOOSECTQTY")), "      0+     25");

    rt::Array pack = access(*p, "PACKINGDETAIL").array_value();
    ASSERT_EQ(pack.size(), 4u);
    EXPECT_EQ(shown(pack.get(1)), "10 TAB");
    EXPECT_EQ(shown(pack.get(2)), "10.000");
    // The box size as just changed, no longer 10.
    EXPECT_EQ(shown(pack.get(3)), "1");
    EXPECT_EQ(shown(pack.get(4)), "12");
}

TEST_F(ProductTable, ViewsOpenTheProductFile) {
    check("PRODUCT");
    {
        auto p = open("PRODUCT");
        add_product(*p, "P1", "Zinc", "G1", 1);
    }
    for (const char* view : {"PD1_GPGEN", "PD1_GROUPGEN", "PDGROUPGEN", "STENTRYWIN_PD1MST"}) {
        SCOPED_TRACE(view);
        // The views are given another file name and must ignore it: they open PRODUCT, and no
        // OTHER.DBF may appear.
        auto v = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(view), {Value("OTHER")}));
        ASSERT_TRUE(v->used());
        EXPECT_EQ(rt::upper(v->CNAMEWITHOUTEXT()), "PRODUCT");
        EXPECT_EQ(column(*v, "PDCODE"), (Texts{"P1"}));
        EXPECT_TRUE(rt::is_access(*v, "BATCHTBL"_sym) || rt::is_access(*v, "PDTYPETBL"_sym));
    }
    EXPECT_FALSE(dir.exists("OTHER.DBF"));
}

TEST_F(ProductTable, UpgradeFillsEmptyBoxSizes) {
    old_table("PRODUCT.DBF", {"PDCODE C 12 0", "PDNAME C 40 0", "PDBOXSIZE N 3 0", "PDLTI L 1 0"},
              {{{"PDCODE", Value("P1")}, {"PDBOXSIZE", Value(0)}}, {{"PDCODE", Value("P2")}, {"PDBOXSIZE", Value(6)}}});
    check("PRODUCT");
    // The upgrade turns the box size 0 into 1 and leaves the 6 alone.
    EXPECT_EQ(column("PRODUCT", "PDBOXSIZE"), (Texts{"1", "6"}));
    EXPECT_EQ(column("PRODUCT", "PDCODE"), (Texts{"P1", "P2"}));
}

TEST_F(ProductTable, ShortProductListHasItsOwnFile) {
    check("C_PDMST");
    EXPECT_TRUE(dir.exists("C_PDMST.DBF"));
    EXPECT_TRUE(dir.exists("C_PDMST.CDX"));
}

TEST_F(ProductTable, GroupAnswersItsSupplierAsPartyCode) {
    check("GROUP");
    auto g = open("GROUP", Value(true), Value("GP_GP"));
    ASSERT_TRUE(g->APPEND(Value()));
    g->put("GPCODE"_sym, Value("G1"));
    g->put("GPMGPCODE"_sym, Value("G1"));
    g->put("GPNAME"_sym, Value("Alpha"));
    // PARTYCD is assigned like a field, but the value lands in SUPCD, padded to 7 columns.
    rt::assign(*g, "PARTYCD"_sym, Value("S01"));
    ASSERT_TRUE(g->COMMITANDUNLOCK());
    EXPECT_EQ(text(g->get("SUPCD"_sym)), "S01    ");
    EXPECT_EQ(text(access(*g, "PARTYCD")), "S01    ");
    EXPECT_EQ(text(g->get("GPCODE"_sym)), "G1     ");
    EXPECT_TRUE(g->seek(Value("G1"), false));  // its own master group
    g->lib_setorder(Value("GP_NM"));
    // The name was stored as "Alpha"; the key holds it in upper case.
    EXPECT_TRUE(g->seek(Value("ALPHA"), false));
}
