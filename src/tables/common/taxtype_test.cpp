#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class TaxTypeTable : public TablesFixture {};

TEST_F(TaxTypeTable, RatesAsCentralOrLocalAndTheChargeText) {
    check("TAXTYPE");
    auto t = open("TAXTYPE");
    ASSERT_TRUE(t->APPEND(Value()));
    t->put("TXRSTRATE"_sym, Value(12.5));
    t->put("TXABTFLAG"_sym, Value("A"));
    t->put("TXABTRATE"_sym, Value(12.5));
    t->put("TXINCL"_sym, Value(1.5));  // stored as TXINCLINRT
    EXPECT_DOUBLE_EQ(access(*t, "CSTRATE").number_value(), 0);
    EXPECT_DOUBLE_EQ(access(*t, "RSTRATE").number_value(), 12.5);
    EXPECT_FALSE(rt::is_true(access(*t, "ISCST")));
    EXPECT_TRUE(rt::is_true(access(*t, "ISLST")));
    EXPECT_EQ(text(access(*t, "TAXDESC")), "A12.50");
    t->put("TXCSTFLAG"_sym, Value(true));
    t->put("TXABTFLAG"_sym, Value("B"));
    t->put("TXABTRATE"_sym, Value(4));
    EXPECT_DOUBLE_EQ(access(*t, "CSTRATE").number_value(), 12.5);
    EXPECT_DOUBLE_EQ(access(*t, "RSTRATE").number_value(), 0);
    EXPECT_TRUE(rt::is_true(access(*t, "ISCST")));
    EXPECT_EQ(text(access(*t, "TAXDESC")), "B 4.00");
    t->put("TXABTDESC"_sym, Value("Charge"));
    EXPECT_EQ(shown(access(*t, "TAXDESC")), "Charge");
    t->COMMITANDUNLOCK();
    EXPECT_EQ(shown(t->get("TXINCL"_sym)), "1.50000");
    EXPECT_TRUE(rt::send(*t, "FIELDPOS"_sym, {Value("TXINCLINRT")}).as_int() > 0);
}

TEST_F(TaxTypeTable, UpgradeFromTheLayoutWithASeparateCentralRate) {
    global->COMMODITY = Value("DRUGS");
    old_table(
        "TAXTYPE.DBF",
        {"TXSEQNO C 7 0", "TXDESC C 10 0", "TXABTRATE N 9 5", "TXABTFLAG C 1 0", "TXABTDESC C 15 0", "TXABTAC C 7 0",
         "TXRSTRATE N 8 4", "TXTAXAC C 7 0", "TXFLAG C 1 0", "TXCSTRATE N 8 4", "TXMRPFLAG L 1 0"},
        {{{"TXSEQNO", Value("L1")},
          {"TXCSTRATE", Value(4)},
          {"TXRSTRATE", Value(12.5)},
          {"TXTAXAC", Value("TAXAC")},
          {"TXABTRATE", Value(1)},
          {"TXFLAG", Value("S")}},
         {{"TXSEQNO", Value("C1")}, {"TXCSTRATE", Value(4)}, {"TXTAXAC", Value("TAXAC")}},
         {{"TXSEQNO", Value("C2")}, {"TXDESC", Value("cst nil")}},
         {{"TXSEQNO", Value("L2")},
          {"TXDESC", Value("VAT nil")},
          {"TXMRPFLAG", Value(true)},
          {"TXRSTRATE", Value(5)},
          {"TXABTRATE", Value(12.5)}}});
    check("TAXTYPE");
    EXPECT_EQ(column("TAXTYPE", "TXRSTRATE"), (Texts{"12.5000", "4.0000", "0.0000", "5.0000"}));
    EXPECT_EQ(column("TAXTYPE", "TXABTRATE"), (Texts{"5.00000", "0.00000", "0.00000", "12.50000"}));
    EXPECT_EQ(column("TAXTYPE", "TXABTFLAG"), (Texts{"A", "", "", ""}));
    EXPECT_EQ(column("TAXTYPE", "TXCSTFLAG"), (Texts{"F", "T", "T", "F"}));
    EXPECT_EQ(column("TAXTYPE", "TXABTAC"), (Texts{"TAXAC", "TAXAC", "", ""}));
    EXPECT_EQ(column("TAXTYPE", "TXCSTRATE"), (Texts{"0.0000", "0.0000", "0.0000", "0.0000"}));
    // The charge text is made from the rate before the central rate joins it.
    EXPECT_EQ(column("TAXTYPE", "TXABTDESC"), (Texts{"IC @ 1%", "I.C.", "I.C.", "IC @12.50%"}));
    EXPECT_EQ(column("TAXTYPE", "TXITEMDESC"), (Texts{"DRUGS", "DRUGS", "DRUGS", "DRUGS"}));
    EXPECT_EQ(column("TAXTYPE", "TXABATERT"), (Texts{"0.00000", "0.00000", "0.00000", "5.00000"}));
    EXPECT_EQ(column("TAXTYPE", "TXSCON"), (Texts{"T", "T", "T", "T"}));
    EXPECT_EQ(column("TAXTYPE", "TXTAXDESC"), (Texts{"Tax", "Tax", "Tax", "Tax"}));
    EXPECT_EQ(column("TAXTYPE", "TXADSCDESC"),
              (Texts{"Addl.Surcharge", "Addl.Surcharge", "Addl.Surcharge", "Addl.Surcharge"}));
}

TEST_F(TaxTypeTable, LaterUpgradeOnlyCompletesEmptyTexts) {
    old_table(
        "TAXTYPE.DBF",
        {"TXSEQNO C 7 0", "TXABTRATE N 9 5", "TXABTFLAG C 1 0", "TXABTDESC C 15 0", "TXRSTRATE N 8 4",
         "TXCSTFLAG L 1 0", "TXABATERT N 8 5", "TXMRPFLAG L 1 0", "TXFLAG C 1 0", "TXITEMDESC C 20 0"},
        {{{"TXSEQNO", Value("S1")},
          {"TXABTRATE", Value(4)},
          {"TXFLAG", Value("S")},
          {"TXMRPFLAG", Value(true)},
          {"TXRSTRATE", Value(5)},
          {"TXITEMDESC", Value("OWN")}},
         {{"TXSEQNO", Value("P1")}, {"TXABTRATE", Value(4)}, {"TXFLAG", Value("P")}, {"TXABTDESC", Value("Kept")}}});
    check("TAXTYPE");
    EXPECT_EQ(column("TAXTYPE", "TXABTFLAG"), (Texts{"B", ""}));
    EXPECT_EQ(column("TAXTYPE", "TXABTDESC"), (Texts{"IC @ 4%", "Kept"}));
    EXPECT_EQ(column("TAXTYPE", "TXABATERT"), (Texts{"0.00000", "0.00000"}));
    EXPECT_EQ(column("TAXTYPE", "TXITEMDESC"), (Texts{"OWN", "Drugs and Medicines"}));
    EXPECT_EQ(column("TAXTYPE", "TXTAXDESC"), (Texts{"", ""}));
}
