#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

// The first edition's masters of schemes, remarks, rates and small lists.
class FirstEditionLists : public TablesFixture {
protected:
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    static Texts walk(DBFSERVER& s, const char* order, const char* field) {
        Texts out;
        s.lib_setorder(Value(order));
        for (s.go_top(); !s.eof(); s.skip(1)) out.push_back(shown(s.get(rt::Symbol(field))));
        return out;
    }
};

TEST_F(FirstEditionLists, SchemeUpgradeAndOrder) {
    old_table("SCHMAS.DBF", {"SMSR C 1 0", "SMPDCODE C 12 0", "SMBASEQTY N 4 0", "SMSTOCKIST C 7 0"},
              {{{"SMSR", Value("S")}, {"SMPDCODE", Value("P1")}, {"SMBASEQTY", Value(10)}},
               {{"SMSR", Value("S")}, {"SMPDCODE", Value("P1")}, {"SMBASEQTY", Value(5)}, {"SMSTOCKIST", Value("C1")}},
               {{"SMSR", Value("P")}, {"SMPDCODE", Value("P1")}, {"SMBASEQTY", Value(5)}}});
    check("SCHMAS");
    EXPECT_EQ(column("SCHMAS", "SMCATEGORY"), (Texts{"ABC", "", ""}));
    EXPECT_EQ(column("SCHMAS", "SMAUTO"), (Texts{"T", "T", "T"}));
    auto s = open("SCHMAS");
    add(*s, {{"SMSR", Value("S")}, {"SMPDCODE", Value("P1")}, {"SMBASEQTY", Value(5)}});
    EXPECT_EQ(walk(*s, "SM_CD", "SMBASEQTY"), (Texts{"5", "5", "5", "10"}));
    EXPECT_EQ(walk(*s, "SM_SI", "SMSTOCKIST"), (Texts{"", "", "", "C1"}));  // general rows first
    s->CLOSE();

    // An upgrade of a file that had both fields changes no row.
    auto again = open("SCHMAS", Value(false));
    rt::Array old{Value(rt::Array{Value("SMCATEGORY"), Value("C"), Value(3), Value(0)}),
                  Value(rt::Array{Value("SMAUTO"), Value("L"), Value(1), Value(0)})};
    {
        auto w = open("SCHMAS");
        w->lib_setorder(Value(0));
        w->go_top();
        ASSERT_TRUE(w->RECLOCK(Value()));
        w->put("SMAUTO"_sym, Value(false));
        w->COMMITANDUNLOCK();
    }
    rt::send(*again, "POSTCHANGE"_sym, {Value(old), Value()});
    EXPECT_EQ(column("SCHMAS", "SMAUTO"), (Texts{"F", "T", "T", "F"}));

    auto view = rt::ref_cast<DBFSERVER>(rt::create("PDSCHMAS"_sym, {Value("ELSE")}));
    ASSERT_TRUE(view->used());
    EXPECT_EQ(column(*view, "SMSR").size(), 4u);
    EXPECT_TRUE(rt::is_access(*view, "PRODUCT"_sym));
}

TEST_F(FirstEditionLists, RemarkUpgradeGivesSubSeries) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    old_table("NOTE.DBF", {"NTSR C 1 0", "NTNO N 6 0", "NTNOTE C 80 0"},
              {{{"NTSR", Value("S")}}, {{"NTSR", Value("K")}}, {{"NTSR", Value("P")}}});
    check("NOTE");
    EXPECT_EQ(column("NOTE", "NTSERIES"), (Texts{"S", "A", "P"}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Note Please Wait....", "4:"}));
    auto n = open("NOTE", Value(true), Value("NT_NO"));
    add(*n, {{"NTSR", Value("S")}, {"NTSERIES", Value("A")}, {"NTNO", Value(42)}});
    EXPECT_TRUE(n->seek(Value("SA000042"), false));
}

TEST_F(FirstEditionLists, AgentRemarkUpgradeKeepsOnlyPurchaseLetters) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    set_kn("YOMFLAG"_sym, Value(true));
    old_table("NOTE.DBF", {"NTSR C 1 0"}, {{{"NTSR", Value("S")}}, {{"NTSR", Value("I")}}});
    check("NOTE");
    EXPECT_EQ(column("NOTE", "NTSERIES"), (Texts{"A", "I"}));
}

TEST_F(FirstEditionLists, ItemRateUpgradeGivesDocumentsTheDefaultSubSeries) {
    set_sys("DEFAULTSSR"_sym, Value("B"));
    old_table(
        "ITEMRT.DBF", {"IRPDCODE C 12 0", "IRCUCODE C 7 0", "IRSICMSR C 1 0", "IRSICMNO N 6 0"},
        {{{"IRSICMSR", Value("S")}, {"IRSICMNO", Value(5)}}, {{"IRSICMSR", Value("S")}}, {{"IRSICMNO", Value(5)}}});
    check("ITEMRT");
    EXPECT_EQ(column("ITEMRT", "IRSICMSERI"), (Texts{"B", "", ""}));
}

TEST_F(FirstEditionLists, MasterGroupSeedAndMessageOrder) {
    check("MSGROUP");
    EXPECT_EQ(column("MSGROUP", "MGCODE"), Texts{});
    TempDir qx;
    rt::settings().default_dir = qx.win();
    set_sys("PACKAGE"_sym, Value("QX"));
    check("MSGROUP");
    EXPECT_EQ(column("MSGROUP", "MGCODE"), (Texts{"***"}));
    EXPECT_EQ(column("MSGROUP", "MGNAME"), (Texts{"*DEFAULT*"}));
    check("MSGROUP");
    EXPECT_EQ(column("MSGROUP", "MGCODE").size(), 1u);

    check("MSGINFO");
    auto m = open("MSGINFO");
    add(*m, {{"MSGSR", Value("AB")}, {"MSGISNO", Value(10)}});
    add(*m, {{"MSGSR", Value("AB")}, {"MSGISNO", Value(2)}});
    EXPECT_EQ(walk(*m, "MSG_SR", "MSGISNO"), (Texts{"2", "10"}));
}

TEST_F(FirstEditionLists, RepresentativeTargetsOfOneMonthShareAKey) {
    check("MP");
    auto t = open("MP", Value(true), Value("MP_PD"));
    add(*t, {{"MPMRCODE", Value("R1")}, {"MPPDCODE", Value("P1")}, {"MPMONTH", date(2023, 5, 1)}});
    add(*t, {{"MPMRCODE", Value("R1")}, {"MPPDCODE", Value("P1")}, {"MPMONTH", date(2024, 5, 1)}});
    EXPECT_TRUE(t->seek(Value(rt::padr("R1", 5) + rt::padr("P1", 12) + "05"), false));
    EXPECT_EQ(walk(*t, "MP_PD", "MPMONTH"), (Texts{"20230501", "20240501"}));
    auto v = rt::ref_cast<DBFSERVER>(rt::create("PDMP"_sym, {}));
    ASSERT_TRUE(v->used());
    EXPECT_EQ(column(*v, "MPMRCODE").size(), 2u);

    check("MSR");
    auto r = open("MSR", Value(true), Value("MR_NM"));
    add(*r, {{"MRCODE", Value("R2")}, {"MRNAME", Value("zed")}});
    add(*r, {{"MRCODE", Value("R1")}, {"MRNAME", Value("Amit")}});
    EXPECT_EQ(walk(*r, "MR_NM", "MRCODE"), (Texts{"R1", "R2"}));
    check("DM");
    check("MS");
    EXPECT_TRUE(rt::is_access(*open("MS", Value(false)), "MSRTBL"_sym));
}

TEST_F(FirstEditionLists, RemarkTextWidthAndTransporterSeed) {
    set_sys("INVREMPROMPT"_sym, Value("Batch to Print "));
    global->INVREMWIDTH = Value(6);
    auto p = open("STPART", Value(false));
    EXPECT_EQ(p->FIELDDESCSTRUCT().at(1).array_value().get(3).as_int(), 10);
    EXPECT_EQ(text(p->fielddesc().at(1).array_value().get(4)), "Batch to Print ");
    global->INVREMWIDTH = Value(40);
    EXPECT_EQ(p->FIELDDESCSTRUCT().at(1).array_value().get(3).as_int(), 40);

    check("CUSTOMER");
    {
        auto c = open("CUSTOMER");
        add(*c, {{"CUCODE", Value("C1")}, {"CUTRANS", Value("T1")}, {"CUSTATION", Value("Pune")}});
        add(*c, {{"CUCODE", Value("C2")}, {"CUTRANS", Value("T1")}, {"CUSTATION", Value("Goa")}});
        add(*c, {{"CUCODE", Value("C3")}});
        add(*c, {{"CUCODE", Value("C4")}, {"CUTRANS", Value("T2")}});
    }
    check("TRANMAS");
    EXPECT_EQ(column("TRANMAS", "TRANNAME"), (Texts{"T1", "T2"}));
    EXPECT_EQ(column("TRANMAS", "TRANSTN"), (Texts{"Pune", ""}));
    check("TCSINFO");
    check("TGOOD");
    EXPECT_TRUE(dir.exists("TGOOD.CDX"));
}

TEST_F(FirstEditionLists, SeriesAndItemDescriptionKeys) {
    check("SERIES");
    auto s = open("SERIES", Value(true), Value("SR_SR"));
    add(*s, {{"SRSERIES", Value("S")}, {"SRLOCCODE", Value("02")}});
    add(*s, {{"SRSERIES", Value("S")}, {"SRLOCCODE", Value("01")}});
    EXPECT_EQ(walk(*s, "SR_SR", "SRLOCCODE"), (Texts{"01", "02"}));
    check("PRODDTL");
    auto d = open("PRODDTL", Value(true), Value("PL_CD"));
    add(*d, {{"PLPDCODE", Value("P1")}, {"PLCD", Value("02")}});
    add(*d, {{"PLPDCODE", Value("P1")}, {"PLCD", Value("01")}});
    EXPECT_EQ(walk(*d, "PL_CD", "PLCD"), (Texts{"01", "02"}));
}
