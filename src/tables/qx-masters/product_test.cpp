/*
 * Checks the QX product master's computed quantities, its discontinuation warning and its filtered
 * name order. Rows are added under the declared field names and the methods are called by symbol
 * through the runtime, so the registration in static_class() is tested along with the methods.
 */
#include "tables/qx-masters/product.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SecondEditionProduct : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(SecondEditionProduct, ProductRowAnswersItsQuantitiesAndDiscontinuation) {
    auto p = open("C_PD1MST");
    ASSERT_TRUE(p->used());
    add(*p, {{"PDCD", Value("P1")},
             {"CURQTY1", Value(250)},
             {"CURQTY2", Value(3)},
             {"OPQTY1", Value(7)},
             {"DISDATE", date(2015, 4, 1)}});
    Value v(p);
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "CURQTY"_sym)), "     250 - 3   ");
    // OPQTY2 was left out of the row and reads as 0, which still gets its four-character place.
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "OPQTY"_sym)), "       7 - 0   ");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(p->get("PDCODE"_sym))), "P1");  // the stored name

    EXPECT_TRUE(rt::is_true(rt::send(v, "CHKDISCONTINUED"_sym, {date(2015, 3, 31)})));
    EXPECT_EQ(ui.count("warning"), 0u);
    EXPECT_TRUE(rt::is_true(rt::send(v, "CHKDISCONTINUED"_sym, {date(2015, 4, 1)})));
    EXPECT_TRUE(ui.showed("warning", "Product already Discontinued"));
    // With no argument the method falls back on this setting; 2016 lies after the 2015 limit, so
    // the second warning appears.
    set_global("CURRENTDATE"_sym, date(2016, 1, 1));
    EXPECT_TRUE(rt::is_true(rt::send(v, "CHKDISCONTINUED"_sym, {})));
    EXPECT_EQ(ui.count("warning"), 2u);

    // The new row becomes the current one and has no DISDATE, so even a date in 2099 adds no
    // warning.
    add(*p, {{"PDCD", Value("P2")}});
    EXPECT_TRUE(rt::is_true(rt::send(v, "CHKDISCONTINUED"_sym, {date(2099, 1, 1)})));
    EXPECT_EQ(ui.count("warning"), 2u);  // not discontinued
}

TEST_F(SecondEditionProduct, GeneratedCodesStayOutOfTheNameOrder) {
    auto p = open("C_PD1MST");
    // The literal is split because a hex escape takes in all hex digits that follow; joined, the
    // zeros would become part of \x80.
    add(*p, {{"PDCD", Value("\x80\x80"
                            "00001")},
             {"PDNAME", Value("AUTO")}});
    add(*p, {{"PDCD", Value("P1")}, {"PDNAME", Value("Aspirin")}});
    EXPECT_TRUE(p->SETORDER(Value("PD1_NM1"), Value()));
    EXPECT_FALSE(p->seek(Value("AUTO"), false));
    EXPECT_TRUE(p->seek(Value("ASPIRIN"), false));
    EXPECT_TRUE(p->SETORDER(Value("PD_NM"), Value()));
    EXPECT_TRUE(p->seek(Value("AUTO"), false));
}
