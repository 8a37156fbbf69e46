#include "trade/mrpamounts.h"

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// A product code as the tables hold it (and batch keys begin with it).
std::string code12(const char* code) { return rt::padr(code, 12); }

class MrpAmounts : public TradeFixture {
protected:
    // Positions 1 to 11 of a line form; the rest as given.
    std::vector<Value> args(const char* code, double qty, double free, Value unit_mrp, Value lti,
                            std::initializer_list<Value> rest = {}) {
        std::vector<Value> a{Value(taxes),        Value(batches), Value(qty), Value(free), Value(5), Value(code),
                             Value(code12("P1")), Value("B1"),    Value(),    unit_mrp,    lti};
        a.insert(a.end(), rest);
        return a;
    }
};

}  // namespace

TEST_F(MrpAmounts, IcBaseOnMrpWithAndWithoutFreeGoods) {
    tax("IC", {{"TXABTONMRP", Value(true)}});
    tax("ICF", {{"TXABTONMRP", Value(true)}, {"TXICFQFLAG", Value(true)}});
    tax("OFF", {{"TXICFQFLAG", Value(true)}, {"TXMRPFLAG", Value(true)}});
    struct Case {
        const char* code;
        double qty, free, sign;
        double expected, free_part;
    };
    const Case cases[] = {
        {"IC", 10, 2.03, 1, 119.64, 0},    // charged 10 - 0.03 = 9.97
        {"ICF", 10, 2.03, 1, 144, 24.36},  // 10 + 2 whole free units; free share 2.03 x 12
        {"ICF", 10, 2.03, -1, -144, -24.36},
        {"IC", -5, 2.5, 1, 0, 0},      // nothing charged on a negative quantity
        {"ICF", -5, 2.5, 1, -36, 30},  // (-5 + 2) x 12
        {"IC", 0, 0, 1, 0, 0},
        {"OFF", 10, 2.03, 1, 0, 0},  // no I.C. on the MRP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.qty));
        double free_part = -1;
        const auto a = args(c.code, c.qty, c.free, Value(12), Value(false), {Value(), Value(false), Value(c.sign)});
        EXPECT_DOUBLE_EQ(trade::GETABTTAXABLE(rt::Args(a), &free_part), c.expected);
        EXPECT_DOUBLE_EQ(free_part, c.free_part);
    }
}

TEST_F(MrpAmounts, AbatementReducesTheMrpForLocalTaxIncludedBatchesOrLteTypes) {
    tax("AB", {{"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}});
    tax("ABL", {{"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}, {"TXLTEFLAG", Value(true)}});
    struct Case {
        const char* code;
        bool lti;
        Value apply;
        double expected;
    };
    const Case cases[] = {
        {"AB", false, Value(), 20},       // neither flag: MRP 10 stays
        {"AB", true, Value(), 12},        // the batch's flag: 10 - 40% = 6
        {"ABL", false, Value(), 12},      // the tax type's LTE flag
        {"AB", true, Value(false), 20},   // abatement not applied
        {"ABL", false, Value(true), 12},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.lti ? " lti" : ""));
        const auto a = args(c.code, 2, 0, Value(10), Value(c.lti), {Value(), c.apply});
        EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a)), c.expected);
    }
}

TEST_F(MrpAmounts, MrpTaxableAddsTheIcAmountUnroundedWhenTheTypeSaysSo) {
    tax("MI", {{"TXMRPFLAG", Value(true)}, {"TXMRPINCIC", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    tax("M", {{"TXMRPFLAG", Value(true)}});
    double free_part = 0;
    auto a = args("MI", 3, 1.5, Value(3.3367), Value(false), {Value(), Value(), Value(1.005)});
    // (3 + 1) x 3.3367 = 13.3468 -> 13.35, then + 1.005
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a), &free_part), 13.35 + 1.005);
    EXPECT_DOUBLE_EQ(free_part, 5.01);  // 1.5 x 3.3367 = 5.00505 -> 5.01
    a = args("MI", 3, 1.5, Value(3.3367), Value(false), {Value(), Value(), Value(1.005), Value(-1)});
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a)), -13.35 + 1.005);
    a = args("M", 3, 1.5, Value(3.3367), Value(false), {Value(), Value(), Value(1.005)});
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a)), 8.34);  // (3 - 0.5) x 3.3367 = 8.34175; no I.C.
    // An unknown code reads as a blank tax type.
    a = args("NONE", 3, 1.5, Value(3.3367), Value(true));
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a)), 0);
}

TEST_F(MrpAmounts, MissingMrpAndFlagComeFromTheBatch) {
    tax("AB", {{"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}});
    batch("P1", "B1", {{"BHMRP", Value(120)}, {"BHBOXSIZE", Value(10)}, {"BHLTI", Value(true)}});
    // Unit MRP 120 / 10 = 12, abated by 40% to 7.2 because the batch is local-tax-included.
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(args("AB", 5, 0, Value(), Value()))), 36);
    // Through the function table with the positions a stored text passes.
    EXPECT_DOUBLE_EQ(
        rt::call_function("GETMRPTAXABLE"_sym, rt::Args(args("AB", 5, 0, Value(), Value()))).number_value(), 36);
    // The given flag wins; the MRP still comes from the batch.
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(args("AB", 5, 0, Value(), Value(false)))), 60);
    // A batch the table does not hold: MRP 0.
    auto a = args("AB", 5, 0, Value(), Value());
    a[7] = Value("NOSUCH");
    EXPECT_DOUBLE_EQ(trade::GETMRPTAXABLE(rt::Args(a)), 0);
}

TEST_F(MrpAmounts, PromotionOnFreeGoodsRoundsPerUnitThenTheTotal) {
    tax("PR", {{"TXPROMORT", Value(10)}});
    tax("NP", {});
    batch("P1", "B1", {{"BHMRP", Value(123.4)}, {"BHBOXSIZE", Value(10)}});
    struct Case {
        const char* code;
        double free;
        Value mrp, sign;
        double expected;
    };
    const Case cases[] = {
        {"PR", 3, Value(12.34), Value(), 3.69},     // 1.234 -> 1.23 per unit
        {"PR", 3, Value(12.34), Value(-1), -3.69},  //
        {"PR", 3, Value(), Value(), 3.69},          // MRP from the batch: 123.4 / 10
        {"PR", 0, Value(12.34), Value(), 0},        // no free goods
        {"NP", 3, Value(12.34), Value(), 0},        // no promotion rate
        {"PR", 2.5, Value(12.34), Value(0), 3.08},  // sign 0 counts as missing: 2.5 x 1.23 = 3.075
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.free));
        const auto a = args(c.code, 99, c.free, c.mrp, Value(), {Value(), c.sign});
        EXPECT_DOUBLE_EQ(trade::GETPROMOAMT(rt::Args(a)), c.expected);
    }
}

TEST_F(MrpAmounts, IcSettingsOfATaxType) {
    tax("IC", {{"TXABTFLAG", Value("B")}, {"TXABTRATE", Value(4.5)}, {"TXABTONMRP", Value(true)}});
    trade::IcSettings s = trade::GETABTRT(Value(taxes), Value("IC"));
    EXPECT_EQ(rt::string_or_empty(s.flag), "B");
    EXPECT_DOUBLE_EQ(s.rate, 4.5);
    EXPECT_TRUE(s.on_mrp);
    s = trade::GETABTRT(Value(taxes), Value("NONE"));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(s.flag)), "");
    EXPECT_DOUBLE_EQ(s.rate, 0);
    EXPECT_FALSE(s.on_mrp);
}

namespace {

class NoteMrpAmounts : public MrpAmounts {
protected:
    // A note line: category, quantity, scheme b + f, price, box, product,
    // batch, MRP per box and flag; then the form's own positions.
    std::vector<Value> note(const char* category, double qty, double b, double f, const char* product, const char* bhno,
                            double mrp, double box, Value lti, const char* code,
                            std::initializer_list<Value> rest = {}) {
        std::vector<Value> a{
            Value(taxes), Value(batches), Value(category),        Value(qty),  Value(b), Value(f),   Value(50), Value(),
            Value(box),   Value(code),    Value(code12(product)), Value(bhno), Value(),  Value(mrp), lti};
        a.insert(a.end(), rest);
        return a;
    }
};

}  // namespace

TEST_F(NoteMrpAmounts, SchemeSplitOfTheNoteQuantity) {
    tax("M", {{"TXMRPFLAG", Value(true)}});
    tax("MF", {{"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    tax("ICF", {{"TXABTONMRP", Value(true)}, {"TXICFQFLAG", Value(true)}});
    struct Case {
        const char* code;
        const char* category;
        double qty, b, f;
        double expected, free_part;
    };
    // Unit MRP 120 / 10 = 12 throughout.
    const Case cases[] = {
        {"M", "R", 11, 10, 1, 120, 0},     // s = 10, free 1, charged 10
        {"MF", "R", 11, 10, 1, 132, 12},   // with free goods: 10 + 1
        {"M", "R", 5.5, 10, 1, 60, 0},     // s = 5, free 0.5, charged 5.5 -> taxable 5
        {"MF", "R", 5.5, 10, 1, 66, 6},    // 5.5 + 0 whole free units
        {"M", "E", 4, 0, 0, 48, 0},        // no scheme: all charged
        {"M", "P", 11, 10, 1, 0, 0},       // price difference: nothing
        {"MF", "P", 11, 10, 1, 0, 0},      //
        {"ICF", "B", 11, 10, 1, 132, 12},  // the I.C. form splits alike
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.category + " " + std::to_string(c.qty));
        const auto a = note(c.category, c.qty, c.b, c.f, "P1", "B1", 120, 10, Value(false), c.code);
        double free_part = -1;
        if (std::string(c.code) == "ICF")
            EXPECT_DOUBLE_EQ(trade::GETRABTTAXABLE(rt::Args(a), &free_part), c.expected);
        else
            EXPECT_DOUBLE_EQ(trade::GETRMRPTAXABLE(rt::Args(a), &free_part), c.expected);
        EXPECT_DOUBLE_EQ(free_part, c.free_part);
    }
}

TEST_F(NoteMrpAmounts, MissingFlagIsLookedUpAndTheNotesMrpUsedWhenTheBatchIsNotHeld) {
    tax("AB", {{"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}});
    batch("P1", "B1", {{"BHMRP", Value(500)}, {"BHBOXSIZE", Value(1)}, {"BHLTI", Value(true)}});
    Value flag;
    // The batch itself: its MRP (500) and flag (abated to 300).
    EXPECT_DOUBLE_EQ(
        trade::GETRMRPTAXABLE(rt::Args(note("R", 2, 0, 0, "P1", "B1", 100, 10, Value(), "AB")), nullptr, &flag), 600);
    EXPECT_TRUE(rt::is_true(flag));
    // No batch of that number: the flag of the product's first batch, the
    // note's own MRP 100 / 10 = 10, abated to 6.
    EXPECT_DOUBLE_EQ(
        trade::GETRMRPTAXABLE(rt::Args(note("R", 2, 0, 0, "P1", "ZZ", 100, 10, Value(), "AB")), nullptr, &flag), 12);
    EXPECT_TRUE(rt::is_true(flag));
    // A product without batches: flag FALSE, no abatement.
    EXPECT_DOUBLE_EQ(
        trade::GETRMRPTAXABLE(rt::Args(note("R", 2, 0, 0, "P0", "ZZ", 100, 10, Value(), "AB")), nullptr, &flag), 20);
    EXPECT_FALSE(rt::is_true(flag));
    // A given flag: the note's MRP, no look-up.
    EXPECT_DOUBLE_EQ(trade::GETRMRPTAXABLE(rt::Args(note("R", 2, 0, 0, "P1", "B1", 100, 10, Value(false), "AB"))), 20);
}

TEST_F(NoteMrpAmounts, PromotionOfANoteAppliesToTheFreeShareOfTheSplit) {
    tax("PR", {{"TXPROMORT", Value(10)}});
    // 11 under 10 + 1: free share 1 at 12.34 -> 1.23.
    EXPECT_DOUBLE_EQ(trade::GETRPROMOAMT(rt::Args(note("R", 11, 10, 1, "P1", "B1", 123.4, 10, Value(false), "PR"))),
                     1.23);
    EXPECT_DOUBLE_EQ(
        trade::GETRPROMOAMT(rt::Args(note("R", 11, 10, 1, "P1", "B1", 123.4, 10, Value(false), "PR", {Value(-1)}))),
        -1.23);
    EXPECT_DOUBLE_EQ(trade::GETRPROMOAMT(rt::Args(note("P", 11, 10, 1, "P1", "B1", 123.4, 10, Value(false), "PR"))), 0);
    EXPECT_DOUBLE_EQ(trade::GETRPROMOAMT(rt::Args(note("R", 11, 0, 0, "P1", "B1", 123.4, 10, Value(false), "PR"))), 0);
}
