#include "tables/kn-stock/packing.h"

#include <cmath>

#include "platform/runtime/text.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class PackingSlipLines : public CheckedTablesFixture {};

}  // namespace

TEST_F(PackingSlipLines, LineAmountsChargeTheQuantityLessTheFreeFraction) {
    auto p = open("PACKING");
    ASSERT_TRUE(p->used());
    struct Case {
        double qty, free, rate, box;
        double charged, amount;
    };
    const Case cases[] = {
        {10, 0, 50, 10, 10, 50},         {10, 0, 50, 0, 10, 500},  // box 0 counts as 1
        {12, 2.04, 10, 1, 11.96, 119.6}, {0, 1.5, 10, 1, 0, -5},   // nothing charged, the amount is not clipped
        {-2, 0, 10, 1, 0, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        add(*p, {{"PKQTY", Value(c.qty)},
                 {"PKFREEQTY", Value(c.free)},
                 {"PKRATE", Value(c.rate)},
                 {"PKBOXSIZE", Value(c.box)}});
        Value v(p);
        EXPECT_NEAR(rt::access(v, "PKCHARGEDQTY"_sym).number_value(), c.charged, 1e-9);
        EXPECT_NEAR(rt::access(v, "PKAMOUNT"_sym).number_value(), c.amount, 1e-9);
        rt::Array d = rt::access(v, "PKRATEDETAIL"_sym).array_value();
        EXPECT_DOUBLE_EQ(d.get(1).number_value(), c.rate);
        EXPECT_DOUBLE_EQ(d.get(2).number_value(), c.box);
    }
}

TEST_F(PackingSlipLines, RemarkIsCaptionedByTheRemarkPrompt) {
    set_sys("INVREMPROMPT"_sym, Value("Doctor"));
    auto p = open("PACKING", Value(false));
    rt::Array part = p->fielddesc().at(26).array_value();
    EXPECT_EQ(rt::string_or_name(part.get(2)), "PKPART");
    EXPECT_EQ(rt::string_or_empty(part.get(4)), "Doctor");
    // The detail view opens the table's own file.
    add(*open("PACKING"), {{"PKSEQNO", Value(15)}});
    auto v = open("PKHDRDETAIL_PACKING", Value(true));
    ASSERT_TRUE(v->used());
    EXPECT_EQ(v->get("PKSEQNO"_sym).as_int(), 15);
}

TEST_F(PackingSlipLines, UpgradeFillsSeriesLocationAndConvertedSeries) {
    set_sys("DEFAULTSSR"_sym, Value("B"));
    set_sys("DEFLOCATION"_sym, Value("03"));
    // An old file that lacks only the subject-to-sales flag and the MRP.
    old_file(
        "PACKING.DBF",
        {C("PKSERIES", 1), N("PKSEQNO", 6), C("PKLOCCODE", 2), N("PKISEQNO", 6), C("PKSTSR", 1), C("PKSTSERIES", 1)},
        {{{"PKSEQNO", Value(1)}, {"PKSTSR", Value("S")}},
         {{"PKSEQNO", Value(2)},
          {"PKSERIES", Value("A")},
          {"PKLOCCODE", Value("02")},
          {"PKSTSR", Value("S")},
          {"PKSTSERIES", Value("C")}},
         {{"PKSEQNO", Value(3)}}});
    auto p = open("PACKING");
    ASSERT_TRUE(p->used());
    EXPECT_EQ(texts(*p, "PKSERIES"), (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_EQ(texts(*p, "PKLOCCODE"), (std::vector<std::string>{"03", "02", "03"}));
    EXPECT_EQ(texts(*p, "PKSTSERIES"), (std::vector<std::string>{"S", "C", ""}));
    EXPECT_EQ(numbers(*p, "PKMRP"), (std::vector<double>{0, 0, 0}));  // no batch master to take it from
}

TEST(PackingMrp, MrpFollowsTheLinesBoxAgainstTheBatchsBox) {
    struct Case {
        double line_box, batch_mrp, batch_box, product_box;
        bool product_found;
        double mrp;
    };
    const Case cases[] = {
        {10, 5, 1, 10, true, 50},    // counted in boxes, batch MRP per unit
        {1, 50, 10, 10, true, 5},    // counted in units, batch MRP per box
        {10, 5, 1, 10, false, 5},    // no product: the batch's MRP
        {1, 50, 0, 10, true, 50},    // batch without a box
        {10, 50, 10, 10, true, 50},  // both in boxes
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            kn_stock::line_mrp(c.line_box, c.batch_mrp, c.batch_box, c.product_box, c.product_found).number_value(),
            c.mrp)
            << c.line_box << " " << c.batch_box;
}

// The charged quantity: the quantity less the free quantity's fraction,
// rounded to two places; whole quantities (taken as they are) the same to
// the bit as the rounding gives them.
TEST(ChargedQuantity, IsTheQuantityLessTheFreeFractionRounded) {
    const double qtys[] = {1, 12, 3.5, 0.25, 1e12, 7.125, 10.005, 99999999, -4, 0};
    const double frees[] = {0, 2, -3, 1.5, 0.333, 2.999, -0.75, 1e12, 4.5e12};
    for (double q : qtys)
        for (double f : frees) {
            const double expected = q > 0 ? rt::round_half_away(q - rt::round_half_away(f - std::trunc(f), 2), 2) : 0.0;
            const double got = kn_stock::charged_qty(q, f);
            EXPECT_EQ(got, expected) << q << " " << f;
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << q << " " << f;
        }
    EXPECT_EQ(kn_stock::charged_qty(10, 2.5), 9.5);
    EXPECT_EQ(kn_stock::charged_qty(-10, 2), 0);
}
