/*
 * Runs the order and counter tables through the test fixture: a table is opened by class name,
 * records are added, and the computed members are read by symbol, as late-bound callers would.
 * Each computed value is read right after its record is added, so it speaks for that record. One
 * test starts from a file of older layout instead.
 */
#include "tables/second-edition-sales/orders.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class OrdersAndCounters : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(OrdersAndCounters, OrderLineAmountIsRateTimesFirstQuantityUnrounded) {
    auto d = open("C_ORDDTL");
    ASSERT_TRUE(d->used());
    add(*d, {{"RATE", Value(10.25)}, {"QTY1", Value(1.5)}, {"QTY2", Value(3)}});
    EXPECT_DOUBLE_EQ(rt::access(Value(d), "ORDAMOUNT"_sym).number_value(), 15.375);
    // Without QTY1 the product is 10.25 x 0, which shows that QTY2 does not step in for it.
    add(*d, {{"RATE", Value(10.25)}, {"QTY2", Value(3)}});
    EXPECT_DOUBLE_EQ(rt::access(Value(d), "ORDAMOUNT"_sym).number_value(), 0);
    EXPECT_EQ(rt::string_or_empty(open("SALESORDERDETAIL_ORDDTL", Value(true))->CNAME), "C_ORDDTL.DBF");
    EXPECT_EQ(rt::string_or_empty(open("ORDHDR_CUMST")->CNAME), "C_ORDHDR.DBF");
}

TEST_F(OrdersAndCounters, TokenNumberDecodesItsTwoCharacters) {
    auto c = open("C_COUNT");
    ASSERT_TRUE(c->used());
    struct Case {
        const char* code;
        const char* shown;
    };
    // Each character counts as its code less 128, the first one times 128: "\xFF\xFF" is 127 x 128
    // + 127 = 16383. "A" lies below 128 and counts as 0.
    for (const Case& k : {Case{"\x80\x80", "000000"}, Case{"\x80\x81", "000001"}, Case{"\x81\x80", "000128"},
                          Case{"\xFF\xFF", "016383"}, Case{"A\x81", "000001"}}) {
        add(*c, {{"SSEQNO", Value(k.code)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(c), "SEQUENCENO"_sym)), k.shown);
    }
    // A blank SSEQNO yields a number, not padded text, hence the type check before the value.
    add(*c, {{"SSEQNO", Value("  ")}});
    Value one = rt::access(Value(c), "SEQUENCENO"_sym);
    EXPECT_TRUE(one.is_number());
    EXPECT_EQ(one.as_int(), 1);
}

TEST_F(OrdersAndCounters, OlderCounterFileKeepsItsNumbers) {
    // Differently padded texts are compared as numbers, so only the value must survive opening.
    old_file("C_COUNTER.DBF", {C("SEQNO", 6), D("SDATE")}, {{{"SEQNO", Value(" 41")}}, {{"SEQNO", Value("0042")}}});
    auto c = open("C_COUNTER");
    ASSERT_TRUE(c->used());
    EXPECT_EQ(numbers(*c, "SEQNO"), (std::vector<double>{41, 42}));
}

TEST_F(OrdersAndCounters, TokenCashListShowsNumberAndSeriesWithoutLookingUp) {
    auto t = open("CCASHDTL");
    add(*t, {{"INVNO", Value("ABCDE0042")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "SHINVNO"_sym)), "0042");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "SHSSR"_sym)), "Z");
    // Characters 6 to 9 are "42" and two blanks, already four wide, so right-aligning moves
    // nothing.
    add(*t, {{"INVNO", Value("ABCDE42")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "SHINVNO"_sym)), "42  ");  // as the field stores it
}
