#include "tables/kn-stock/location.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class Locations : public CheckedTablesFixture {
protected:
    // The key text of a tag as the index list gives it now.
    static std::string key_of(DBFSERVER& t, const char* tag) {
        for (const Value& file : t.indexlist())
            for (const Value& row : file.array_value().get(3).array_value())
                if (rt::string_or_empty(row.array_value().get(1)) == tag)
                    return rt::string_or_empty(row.array_value().get(4));
        return "";
    }
    // "NAME length" of each column.
    static std::vector<std::string> widths(DBFSERVER& t) {
        std::vector<std::string> out;
        for (const Value& r : t.FIELDDESCSTRUCT())
            out.push_back(rt::string_or_empty(r.array_value().get(1)) + " " +
                          std::to_string(r.array_value().get(3).as_int()));
        return out;
    }
};

}  // namespace

TEST_F(Locations, BatchKeysRightAlignTheBatchNumberInTheWidthOfTheMoment) {
    auto s = open("STKLOC");
    ASSERT_TRUE(s->used());
    add(*s, {{"LCPDCODE", Value("P0001")}, {"LCBHNO", Value("B12")}, {"LCLOCCODE", Value("01")}});
    EXPECT_TRUE(s->SETORDER(Value("STK_LC"), Value()));
    EXPECT_TRUE(s->seek(Value("01" + rt::padr("P0001", 12) + std::string(7, ' ') + "B12"), false));
    EXPECT_TRUE(s->SETORDER(Value("STK_PD"), Value()));
    EXPECT_TRUE(s->seek(Value(rt::padr("P0001", 12) + std::string(7, ' ') + "B12"), false));

    set_global("BHNOWIDTH"_sym, Value(8));
    EXPECT_EQ(key_of(*s, "STK_LC"), "LCLOCCODE+LCPDCODE+PADL(ALLTRIM(LCBHNO),8)");
    auto d = open("STTFDTL", Value(false));
    EXPECT_EQ(key_of(*d, "STK_PB"), "STKPDCODE+PADL(ALLTRIM(STKBHNO),8)");
}

TEST_F(Locations, QuantityWidthsFollowTheSetting) {
    using V = std::vector<std::string>;
    auto s = open("STKLOC", Value(false));
    V narrow = widths(*s);
    EXPECT_EQ(V(narrow.begin() + 3, narrow.begin() + 9),
              (V{"OPQTY 8", "OPFRQTY 12", "OPQTY2 7", "CURQTY 8", "CURFRQTY 12", "CURQTY2 5"}));
    set_global("STQTYWIDTH"_sym, Value(7));
    V wide = widths(*s);
    EXPECT_EQ(V(wide.begin() + 3, wide.begin() + 9),
              (V{"OPQTY 10", "OPFRQTY 12", "OPQTY2 9", "CURQTY 10", "CURFRQTY 12", "CURQTY2 7"}));
}

TEST_F(Locations, TransfersKeyHeaderAndLinesBySeriesAndNumber) {
    auto h = open("STTFHDR");
    auto d = open("STTFDTL");
    ASSERT_TRUE(h->used() && d->used());
    add(*h, {{"TOSERIES", Value("A")}, {"TOSEQNO", Value(7)}, {"TOLOCCODE", Value("02")}});
    add(*d,
        {{"STKSERIES", Value("A")}, {"STKSEQNO", Value(7)}, {"STKFRLOCCD", Value("01")}, {"STKPDCODE", Value("P1")}});
    add(*d,
        {{"STKSERIES", Value("B")}, {"STKSEQNO", Value(3)}, {"STKFRLOCCD", Value("01")}, {"STKPDCODE", Value("P2")}});
    EXPECT_TRUE(h->seek(Value("A000007"), false));
    EXPECT_TRUE(d->seek(Value("A000007"), false));
    // The source location alone keys STK_LC: both lines out of 01 sit together.
    EXPECT_TRUE(d->SETORDER(Value("STK_LC"), Value()));
    EXPECT_TRUE(d->seek(Value("01"), false));
    d->skip(1);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(d->get("STKFRLOCCD"_sym))), "01");

    auto l = open("LOCATION");
    add(*l, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Current Billing")}});
    EXPECT_TRUE(l->SETORDER(Value("LC_NM"), Value()));
    EXPECT_TRUE(l->seek(Value("CURRENT"), false));
}
