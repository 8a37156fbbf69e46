#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class NoteTables : public TablesFixture {
protected:
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    static Texts walk(DBFSERVER& s, const char* field) {
        Texts out;
        for (s.go_top(); !s.eof(); s.skip(1)) out.push_back(shown(s.get(rt::Symbol(field))));
        return out;
    }
};

TEST_F(NoteTables, SupplierNotesTakeTheCustomerNotesOrderNames) {
    check("CR2HDR");
    auto h = open("CR2HDR", Value(true), Value("CH_DT"));
    ASSERT_TRUE(h->used());
    add(*h, {{"CHSERIES", Value("t")}, {"CHSEQNO", Value(2)}, {"CHDATE", date(2024, 1, 1)}});
    add(*h, {{"CHSERIES", Value("p")}, {"CHSEQNO", Value(1)}, {"CHDATE", date(2024, 2, 1)}});
    EXPECT_EQ(walk(*h, "CHSEQNO"), (Texts{"2", "1"}));  // by date
    EXPECT_TRUE(rt::is_true(rt::send(*h, "SETORDER"_sym, {Value(" ch_no ")})));
    EXPECT_EQ(walk(*h, "CHSEQNO"), (Texts{"1", "2"}));
    EXPECT_TRUE(rt::is_true(rt::send(*h, "SETORDER"_sym, {Value("CH2_DT")})));
    EXPECT_EQ(walk(*h, "CHSEQNO"), (Texts{"2", "1"}));
    EXPECT_TRUE(rt::is_true(rt::send(*h, "SETORDER"_sym, {Value(1)})));
    EXPECT_EQ(walk(*h, "CHSEQNO"), (Texts{"1", "2"}));
    EXPECT_TRUE(rt::is_true(rt::access(*h, "LCR2HDR"_sym)));
    EXPECT_TRUE(ui.shown.empty());

    check("CRDRHDR");
    auto c = open("CRDRHDR", Value(true), Value("CH_ST"));
    EXPECT_FALSE(rt::is_true(rt::access(*c, "LCR2HDR"_sym)));
    EXPECT_FALSE(rt::is_true(rt::send(*c, "SETORDER"_sym, {Value("CH2_NO")})));  // not translated here
    EXPECT_EQ(ui.count("error"), 1u);

    check("CR2DTL");
    auto d = open("CR2DTL", Value(true), Value("CD_ST"));
    add(*d, {{"CDSTOCKIST", Value("B")}, {"CDSICMSR", Value("S")}, {"CDSICMNO", Value(7)}});
    add(*d, {{"CDSTOCKIST", Value("A")}});
    EXPECT_EQ(walk(*d, "CDSTOCKIST"), (Texts{"A", "B"}));
    EXPECT_TRUE(rt::is_true(rt::send(*d, "SETORDER"_sym, {Value(" cd_sino ")})));
    EXPECT_TRUE(d->seek(Value("S 000007"), false));
}

TEST_F(NoteTables, HeaderUpgradeFillsLocationsSubSeriesAndStamps) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    set_sys("DEFLOCATION"_sym, Value("01"));
    old_table("CRDRHDR.DBF",
              {"CHSERIES C 1 0", "CHSEQNO N 6 0", "CHDATE D 8 0", "CHSSR C 1 0", "CHSICMSR C 1 0", "CHSICMNO N 6 0",
               "CHPHSEQNO N 6 0"},
              {{{"CHSERIES", Value("u")},
                {"CHSSR", Value("X")},
                {"CHSICMSR", Value("S")},
                {"CHSICMNO", Value(4)},
                {"CHDATE", date(2024, 3, 3)}},
               {{"CHSERIES", Value("t")}, {"CHSSR", Value("B")}, {"CHPHSEQNO", Value(9)}},
               {{"CHSERIES", Value("t")}},
               {{"CHSERIES", Value("C")}, {"CHSSR", Value("Z")}}});
    check("CRDRHDR");
    EXPECT_EQ(column("CRDRHDR", "CHSSR"), (Texts{"O", "B", "A", "Z"}));
    EXPECT_EQ(column("CRDRHDR", "CHSICMSERI"), (Texts{"S", "", "", ""}));
    EXPECT_EQ(column("CRDRHDR", "CHPHSSR"), (Texts{"", "P", "", ""}));
    EXPECT_EQ(column("CRDRHDR", "CHLOCCODE"), (Texts{"01", "01", "01", "01"}));
    EXPECT_EQ(column("CRDRHDR", "CHMODIFYDT"), (Texts{"20240303", "", "", ""}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Cr/Dr Note Please Wait..", "4:", "4:Updating Cr/Dr Note Please Wait..",
                                   "4:", "4:Updating  modify date Please Wait....",
                                   "4:", "4:Updating  modify time Please Wait....", "4:"}));
}

TEST_F(NoteTables, LineLayoutsFollowTheSettings) {
    set_sys("INVREMPROMPT"_sym, Value("Remark Here"));
    auto line = open("CRDRDTL", Value(false));
    rt::Array desc = line->fielddesc();
    EXPECT_EQ(shown(desc.at(7).array_value().get(1)), "CDPART");
    EXPECT_EQ(shown(desc.at(7).array_value().get(4)), "Remark Here");
    EXPECT_EQ(shown(desc.at(41).array_value().get(1)), "CDSSR");
    EXPECT_EQ(shown(open("CR2DTL", Value(false))->fielddesc().at(1).array_value().get(1)), "CDSSR");
    auto shape = [&](DBFSERVER& s, size_t pos) {
        rt::Array r = s.FIELDDESCSTRUCT().at(pos).array_value();
        return shown(r.get(2)) + " " + shown(r.get(3)) + " " + shown(r.get(4));
    };
    EXPECT_EQ(shape(*line, 19), "F 10 2");
    global->PR3DECIMAL = Value(3);
    EXPECT_EQ(shape(*line, 19), "F 11 3");
    EXPECT_EQ(shape(*line, 20), "F 11 3");
    check("CRDRDTL");
    Texts cols = testkit::columns_of(dir.file("CRDRDTL.DBF"));
    EXPECT_EQ(cols[18], "CDAMOUNT F 11 3");
    EXPECT_EQ(cols[19], "CDPRICE F 11 3");
}

TEST_F(NoteTables, LineTexts) {
    check("CRDRDTL");
    auto l = open("CRDRDTL");
    add(*l, {{"CDTYPE", Value("D")},
             {"CDPOSTAC", Value("AC1")},
             {"CDPDCODE", Value("P1")},
             {"CDBASEQTY", Value(10)},
             {"CDFREEQTY", Value(1)},
             {"CDAMOUNT", Value(-12.5)},
             {"CDPRICE", Value(4.25)},
             {"CDBOXSIZE", Value(10)},
             {"CDQTY", Value(25)}});
    EXPECT_EQ(shown(access(*l, "PRODUCTCODE")), "AC1");
    EXPECT_EQ(text(access(*l, "CDSCHEME")), "  10+1");
    EXPECT_DOUBLE_EQ(access(*l, "CDABSAMOUNT").number_value(), 12.5);
    rt::Array detail = access(*l, "CDPRICEDETAIL").array_value();
    EXPECT_EQ(shown(detail.get(1)), "4.25");
    EXPECT_EQ(shown(detail.get(2)), "10");
    EXPECT_EQ(text(access(*l, "CDBOXLOOSEFLAG")), "*");
    EXPECT_EQ(text(access(*l, "CDBOXLOOSEQTY")), "         25.00");
    set_sys("SALESINBOX"_sym, Value(true));
    EXPECT_EQ(text(access(*l, "CDBOXLOOSEQTY")), "      2+   5.00");
    add(*l, {{"CDTYPE", Value("d")}, {"CDPOSTAC", Value("AC1")}, {"CDPDCODE", Value("P1")}, {"CDBOXSIZE", Value(1)}});
    EXPECT_EQ(shown(access(*l, "PRODUCTCODE")), "P1");
    EXPECT_EQ(text(access(*l, "CDSCHEME")), "   0+0");
    EXPECT_EQ(text(access(*l, "CDBOXLOOSEFLAG")), " ");
}

TEST_F(NoteTables, LineUpgradeFillsSubSeriesAndNumbersTheLots) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    set_sys("FIRSTLOTNO"_sym, Value(1000));
    check("BATCH");
    {
        auto b = open("BATCH");
        for (auto [code, no] : {std::pair{"P2", "B1"}, std::pair{"P1", "B2"}, std::pair{"P1", "B1"}})
            add(*b, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"LOTNO", Value(5)}});
    }
    old_table("CRDRDTL.DBF",
              {"CDSERIES C 1 0", "CDSSR C 1 0", "CDPDCODE C 12 0", "CDBHNO C 10 0", "CDSICMSR C 1 0", "CDSICMNO N 6 0",
               "CDPHSEQNO N 6 0"},
              {{{"CDSERIES", Value("u")}, {"CDPDCODE", Value("P1")}, {"CDBHNO", Value("B1")}},
               {{"CDSERIES", Value("t")},
                {"CDSSR", Value("B")},
                {"CDPDCODE", Value("P2")},
                {"CDBHNO", Value(" B1")},
                {"CDSICMSR", Value("S")},
                {"CDSICMNO", Value(3)},
                {"CDPHSEQNO", Value(8)}},
               {{"CDSERIES", Value("t")}, {"CDPDCODE", Value("P9")}},
               {{"CDSERIES", Value("C")}, {"CDSSR", Value("Q")}}});
    check("CRDRDTL");
    EXPECT_EQ(column("CRDRDTL", "CDSSR"), (Texts{"O", "B", "A", "Q"}));
    EXPECT_EQ(column("CRDRDTL", "CDSICMSERI"), (Texts{"", "S", "", ""}));
    EXPECT_EQ(column("CRDRDTL", "CDPHSSR"), (Texts{"", "A", "", ""}));
    EXPECT_EQ(column("CRDRDTL", "CDLOCCODE"), (Texts{"01", "01", "01", "01"}));
    // The batches are numbered in product and batch order; each line takes its batch's lot.
    EXPECT_EQ(column("BATCH", "LOTNO"), (Texts{"1002", "1001", "1000"}));
    EXPECT_EQ(column("CRDRDTL", "CDLOTNO"), (Texts{"1000", "1002", "0", "0"}));
    EXPECT_EQ(status_log().front(), "4:Updating Cr/Dr Note Please Wait..");

    // The supplier lines with the agent flag: the default sub-series for the
    // sale letters and the adjusted invoices; the batches keep their lots.
    set_kn("YOMFLAG"_sym, Value(true));
    status_log().clear();
    old_table("CR2DTL.DBF",
              {"CDSSR C 1 0", "CDSERIES C 1 0", "CDPDCODE C 12 0", "CDBHNO C 10 0", "CDSICMSR C 1 0", "CDSICMNO N 6 0"},
              {{{"CDSERIES", Value("s")},
                {"CDPDCODE", Value("P1")},
                {"CDBHNO", Value("B2")},
                {"CDSICMSR", Value("S")},
                {"CDSICMNO", Value(1)}},
               {{"CDSERIES", Value("p")}}});
    check("CR2DTL");
    EXPECT_EQ(column("CR2DTL", "CDSSR"), (Texts{"A", "P"}));
    EXPECT_EQ(column("CR2DTL", "CDSICMSERI"), (Texts{"A", ""}));
    EXPECT_EQ(column("CR2DTL", "CDLOTNO"), (Texts{"1001", "0"}));
    EXPECT_EQ(column("BATCH", "LOTNO"), (Texts{"1002", "1001", "1000"}));
    EXPECT_EQ(status_log().front(), "4:Updating Cr/Dr Note Please Wait..");  // no text for the location step
}

TEST_F(NoteTables, ChallanTextsAndViews) {
    check("CHLNHDR");
    check("CHLNDTL");
    auto l = open("CHLNDTL");
    add(*l, {{"LDQTY", Value(25)}, {"LDFREEQTY", Value(5)}, {"LDBOXSIZE", Value(10)}});
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(text(access(*l, "LDBOXLOOSECQTY")), "     2+     5");
    EXPECT_EQ(text(access(*l, "LDBOXLOOSEFQTY")), "     0+  5.00");
    EXPECT_EQ(text(access(*l, "LDBOXLOOSEFLAG")), "*");
    l->CLOSE();
    for (auto [view, field] :
         {std::pair{"CHLNHDRBROWSERDETAIL_CHLNHDR", "LHSERIES"}, std::pair{"CHLNDTLWINDOW_CHLNDTL", "LDSERIES"}}) {
        auto v = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(view), {Value("ELSEWHERE")}));
        ASSERT_TRUE(v->used()) << view;
        EXPECT_NE(rt::upper(v->CNAMEWITHOUTEXT()).find("CHLN"), std::string::npos);
        EXPECT_FALSE(column(*v, field).size() > 1);
    }
}

TEST_F(NoteTables, ChallanHeaderUpgradeAlwaysFillsSeriesAndLocation) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    old_table(
        "CHLNHDR.DBF",
        {"LHSERIES C 1 0", "LHLOCCODE C 2 0", "LHSEQNO N 4 0", "LHDATE D 8 0", "LHMODIFYDT D 8 0", "LHMODIFYTM C 8 0"},
        {{{"LHSERIES", Value("")}}, {{"LHSERIES", Value("B")}, {"LHLOCCODE", Value("05")}}});
    check("CHLNHDR");
    EXPECT_EQ(column("CHLNHDR", "LHSERIES"), (Texts{"A", "B"}));
    EXPECT_EQ(column("CHLNHDR", "LHLOCCODE"), (Texts{"01", "05"}));
    EXPECT_EQ(column("CHLNHDR", "LHMODIFYDT"), (Texts{"", ""}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Challan Please Wait... ", "4:"}));
}

TEST_F(NoteTables, ChallanLineUpgradeRecomputesTheMrpByBoxSize) {
    check("PRODUCT");
    check("BATCH");
    {
        auto p = open("PRODUCT");
        add(*p, {{"PDCODE", Value("P1")}, {"PDBOXSIZE", Value(10)}});
        auto b = open("BATCH");
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("ONE")}, {"BHBOXSIZE", Value(1)}, {"BHMRP", Value(12.5)}});
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("TEN")}, {"BHBOXSIZE", Value(10)}, {"BHMRP", Value(125)}});
    }
    old_table("CHLNDTL.DBF",
              {"LDSERIES C 1 0", "LDSEQNO N 6 0", "LDPDCODE C 12 0", "LDBHNO C 10 0", "LDBOXSIZE N 3 0", "LDMRP N 8 2",
               "LDPSEQNO N 6 0", "LDOSSR C 1 0", "LDPOSEQNO N 6 0"},
              {{{"LDPDCODE", Value("P1")},
                {"LDBHNO", Value("ONE")},
                {"LDBOXSIZE", Value(10)},
                {"LDMRP", Value(1)},
                {"LDSEQNO", Value(3)},
                {"LDPSEQNO", Value(4)}},
               {{"LDPDCODE", Value("P1")}, {"LDBHNO", Value("TEN")}, {"LDBOXSIZE", Value(1)}, {"LDPOSEQNO", Value(2)}},
               {{"LDPDCODE", Value("P1")}, {"LDBHNO", Value("TEN")}, {"LDBOXSIZE", Value(10)}},
               {{"LDPDCODE", Value("P1")}, {"LDBHNO", Value("NONE")}, {"LDBOXSIZE", Value(10)}, {"LDMRP", Value(9)}}});
    check("CHLNDTL");
    EXPECT_EQ(column("CHLNDTL", "LDMRP"), (Texts{"125.00", "12.50", "125.00", "0.00"}));
    EXPECT_EQ(column("CHLNDTL", "LDSERIES"), (Texts{"A", "A", "A", "A"}));
    EXPECT_EQ(column("CHLNDTL", "LDPSERIES"), (Texts{"P", "", "", ""}));
    EXPECT_EQ(column("CHLNDTL", "LDOSSR"), (Texts{"", "A", "", ""}));
    EXPECT_EQ(column("CHLNDTL", "LDLOCCODE"), (Texts{"01", "01", "01", "01"}));
    EXPECT_EQ(status_log().front(), "4:Updating Challan dtl Please Wait... ");
    EXPECT_EQ(status_log()[1], "4:Updating Challan No. 000003");
    EXPECT_EQ(status_log().back(), "4:");
}
