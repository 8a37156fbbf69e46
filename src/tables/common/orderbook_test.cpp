#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class OrderBook : public TablesFixture {};

TEST_F(OrderBook, AmountAndPartyCode) {
    check("C_FDDTL");
    auto o = open("C_FDDTL");
    ASSERT_TRUE(o->APPEND(Value()));
    o->put("RATE"_sym, Value(12.5));
    o->put("QTY1"_sym, Value(4));
    rt::assign(*o, "PARTYCD"_sym, Value("S9"));
    EXPECT_DOUBLE_EQ(access(*o, "FDAMOUNT").number_value(), 50);
    EXPECT_EQ(shown(o->get("SUPCD"_sym)), "S9");
    EXPECT_EQ(text(access(*o, "PARTYCD")), "S9     ");
    o->COMMITANDUNLOCK();

    for (const char* view : {"ORDERBOOKDETAILBROWSER_FDDTL", "PURCHASEORDERDETAIL_FDDTL"}) {
        auto v = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(view), {Value("ELSEWHERE")}));
        ASSERT_TRUE(v->used()) << view;
        EXPECT_EQ(column(*v, "SUPCD"), (Texts{"S9"}));
    }
}

TEST_F(OrderBook, UpgradeTakesDatesSuppliersAndLineNumbersFromTheOrderForms) {
    old_table("C_FHHDR.DBF", {"FHSR C 1 0", "FHSSR C 1 0", "FHSEQNO N 6 0", "FHDATE D 8 0", "SUPCD C 7 0"},
              {{{"FHSR", Value("E")},
                {"FHSSR", Value("A")},
                {"FHSEQNO", Value(123)},
                {"FHDATE", date(2024, 5, 6)},
                {"SUPCD", Value("S1")}}});
    make_tag("C_FHHDR.DBF", "FH_NO", "FHSR+FHSSR+PadL(FHSEQNO,6,'0')");
    old_table("C_FDDTL.DBF", {"FDSR C 1 0", "FDSSR C 1 0", "FDSEQNO N 6 0", "PDCD C 12 0", "INVSEQNO N 6 0"},
              {{{"FDSEQNO", Value(123)}, {"PDCD", Value("P1")}, {"INVSEQNO", Value(7)}},
               {{"FDSR", Value("X")}, {"FDSSR", Value("B")}, {"FDSEQNO", Value(9)}, {"PDCD", Value("P2")}},
               {{"FDSEQNO", Value(123)}, {"PDCD", Value("P3")}}});
    set_kn("PCOMP"_sym, Value("2"));
    set_sys("DEFAULTSSR"_sym, Value("Q"));
    check("C_FDDTL");
    EXPECT_EQ(column("C_FDDTL", "FDSR"), (Texts{"E", "X", "E"}));
    EXPECT_EQ(column("C_FDDTL", "FDSSR"), (Texts{"A", "B", "A"}));
    // Rows of a known order form take its date and supplier and new line numbers.
    EXPECT_EQ(column("C_FDDTL", "FDDATE"), (Texts{"20240506", "", "20240506"}));
    EXPECT_EQ(column("C_FDDTL", "SUPCD"), (Texts{"S1", "", "S1"}));
    EXPECT_EQ(column("C_FDDTL", "FDISEQNO"), (Texts{"1", "0", "2"}));
    EXPECT_EQ(column("C_FDDTL", "INVSEQSR"), (Texts{"Q", "", ""}));
    EXPECT_EQ(column("C_FDDTL", "FDPCCODE"), (Texts{"2", "2", "2"}));
    // The order forms' header table, opened with the structure check, is
    // upgraded first (its own status texts), then the order book.
    EXPECT_EQ(status_log(),
              (Texts{"4:Updating  time Please Wait....", "4:", "4:Updating  modify date Please Wait....", "4:",
                     "4:Updating  modify time Please Wait....", "4:", "4:Updating C_FDDTL Please Wait... ", "4:",
                     "4:Updating C_FDDTL FDPCCODE Please Wait... ", "4:"}));
}

TEST_F(OrderBook, UpgradeFromTextEntryNumbersKeepsThemInASideFile) {
    old_table("C_FDDTL.DBF",
              {"FDSR C 1 0", "FDSSR C 1 0", "FDSEQNO C 6 0", "FDISEQNO N 6 0", "INVSEQSR C 1 0", "FDPCCODE C 1 0"},
              {{{"FDSR", Value("E")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value("000123")}},
               {{"FDSR", Value("E")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value("45")}}});
    check("C_FDDTL");
    EXPECT_EQ(column("C_FDDTL", "FDSEQNO"), (Texts{"123", "45"}));
    EXPECT_FALSE(dir.exists("SEQFDD.DBF"));
    EXPECT_EQ(status_log(),
              (Texts{"1:Appending C_FDDTL Invoice NoPlease Wait ", "1:Appending C_FDDTL Invoice NoPlease Wait ",
                     "1:", "1:Updating C_FDDTL Invoice No Please Wait.... ",
                     "1:Updating C_FDDTL Invoice No Please Wait.... ", "1:"}));
}

TEST_F(OrderBook, SideFileLeftByAnInterruptedUpgradeIsUsed) {
    old_table("SEQFDD.DBF", {"INVNO N 6 0"}, {{{"INVNO", Value(55)}}});
    old_table("C_FDDTL.DBF",
              {"FDSR C 1 0", "FDSSR C 1 0", "FDSEQNO C 6 0", "FDISEQNO N 6 0", "INVSEQSR C 1 0", "FDPCCODE C 1 0"},
              {{{"FDSR", Value("E")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value("000123")}}});
    check("C_FDDTL");
    EXPECT_EQ(column("C_FDDTL", "FDSEQNO"), (Texts{"55"}));
    EXPECT_FALSE(dir.exists("SEQFDD.DBF"));
}
