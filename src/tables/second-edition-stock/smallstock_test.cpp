/*
 * Exercises the smaller stock tables and their views by building rows in a fixture directory,
 * opening them by name and checking what comes back. The upgrade tests write an old-layout file
 * first, because the conversion they check shows up in the table that open() returns. The view
 * tests instead add rows through the base table, close it, and then open the view that computes
 * from those rows. Computed columns are read by symbol through the runtime's dynamic access.
 */
#include "tables/second-edition-stock/smallstock.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SmallStockTables : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(SmallStockTables, SecondStockTableKeepsBothNumbersThroughTheUpgrade) {
    // Both numbers are character columns here, one zero-filled and one blank-padded, so the checks
    // for 12 and 7 compare values rather than text.
    old_file("C_STOCK1.DBF", {C("STSR", 1), C("STSEQNO", 6), C("SHINVNO", 6)},
             {{{"STSEQNO", Value("000012")}, {"SHINVNO", Value(" 7")}}});
    auto t = open("C_STOCK1");
    ASSERT_TRUE(t->used());
    EXPECT_EQ(numbers(*t, "STSEQNO"), std::vector<double>{12});
    EXPECT_EQ(numbers(*t, "SHINVNO"), std::vector<double>{7});
    EXPECT_FALSE(dir.exists("SEQST1.DBF"));
}

TEST_F(SmallStockTables, OrderFormUpgradeFillsSeriesAndStamps) {
    // The first row leaves both series blank and the second fills them, which separates defaulting
    // (E and A) from keeping what was there (X and B).
    old_file("C_FHHDR.DBF", {C("FHSR", 1), C("FHSSR", 1), N("FHSEQNO", 6), D("FHDATE"), C("FHTIME", 5)},
             {{{"FHSEQNO", Value(1)}, {"FHTIME", Value("09:30")}, {"FHDATE", date(2014, 5, 1)}},
              {{"FHSR", Value("X")}, {"FHSSR", Value("B")}, {"FHSEQNO", Value(2)}}});
    auto h = open("C_FHHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "FHSR"), (std::vector<std::string>{"E", "X"}));
    EXPECT_EQ(texts(*h, "FHSSR"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "ADMIN"}));
    EXPECT_EQ(texts(*h, "FHTIME"), (std::vector<std::string>{"09:30", ""}));  // the time was there already
    // The stamp is the old time with ":00" appended, so a row without a time ends up with a bare
    // ":00".
    EXPECT_EQ(texts(*h, "FHMODIFYTM"), (std::vector<std::string>{"09:30:00", ":00"}));
    EXPECT_EQ(column(*h, "FHMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());
    h->go_top();
    ASSERT_TRUE(h->RECLOCK(Value()));
    // PARTYCD is assigned, but the value is read back from SUPCD, so the two names must reach the
    // same stored field.
    rt::assign(Value(h), "PARTYCD"_sym, Value("S1"));
    h->COMMITANDUNLOCK();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(h->get("SUPCD"_sym))), "S1");
}

TEST_F(SmallStockTables, OpeningStockViewValuesAndClosesItsMasters) {
    auto o = open("C_OPSTK");
    add(*o, {{"OPQTY", Value(4)}, {"PURRT", Value(12.5)}, {"STPERQTY", Value(0.625)}});
    o->CLOSE();
    auto v = open("OPSTK_PDSUP", Value(true));
    ASSERT_TRUE(v->used());
    Value view(v);
    // 4 units at 12.5 give 50, and 4 at 0.625 tax each give 2.5.
    EXPECT_DOUBLE_EQ(rt::access(view, "OPQTYVAL"_sym).number_value(), 50);
    EXPECT_DOUBLE_EQ(rt::access(view, "STAXAMT"_sym).number_value(), 2.5);
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "PHDATE99"_sym)), "  /  /  ");
    // 5 percent of 12.5 is 0.625, the per-unit figure stored in the row above.
    EXPECT_DOUBLE_EQ(rt::send(view, "GETSTAXPERQTY"_sym, {Value(12.5), Value(5)}).number_value(), 0.625);
    auto master = open("C_OPSTK", Value(true));
    // Once assigned, the master is closed along with the view, so a caller must not go on using it
    // afterwards.
    rt::assign(view, "PD1MSTTBL"_sym, Value(master));
    rt::send(view, "CLOSE"_sym);
    EXPECT_FALSE(v->used());
    EXPECT_FALSE(master->used());
}

TEST_F(SmallStockTables, ValuationLinesShowSchemeStatusAndEntry) {
    auto l1 = open("C_SVDTL1");
    add(*l1, {{"BASEQTY", Value(10)}, {"FREEQTY", Value(1)}, {"FLAG", Value("*")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(l1), "SV1SCHEME"_sym)), "     10+      1");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(l1), "SV1STATUS"_sym)), "Scheme & Amt Not Ok");
    add(*l1, {{"FLAG", Value("#")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(l1), "SV1STATUS"_sym)), "SCHEME NOT OK      ");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(l1->get("SV1FLAG"_sym))), "#");
    add(*l1, {});
    // Status texts are 19 characters wide, and a blank flag yields blanks of that width, not an
    // empty string.
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(l1), "SV1STATUS"_sym)), std::string(19, ' '));

    auto l2 = open("C_SVDTL2");
    add(*l2, {{"BASEQTY", Value(10)}, {"FREEQTY", Value(1)}});
    add(*l2, {{"PHSSR", Value("A")}, {"PHSEQNO", Value("123")}});
    l2->CLOSE();
    auto v = open("CSVDTL1DETAIL_SVDTL2", Value(true));
    ASSERT_TRUE(v->used());
    Value view(v);
    // Order 0 is record order, so the row without an entry number comes first and skip(1) reaches
    // the numbered one.
    v->lib_setorder(Value(0));
    v->go_top();
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "SV2SCHEME"_sym)), "     10 +       1");
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "SV2ENTRYNO"_sym)), " CurSt");
    // For a row without an entry number, VALRATE decides which stock label stands in its place.
    rt::assign(view, "VALRATE"_sym, Value("C"));
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "SV2ENTRYNO"_sym)), " OpStk");
    v->skip(1);
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "INVSEQNO"_sym)), "123  ");
    EXPECT_EQ(rt::string_or_empty(rt::access(view, "SV2ENTRYNO"_sym)), "A00012");
}
