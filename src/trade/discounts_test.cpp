/*
 * Checks the discount getters of both editions against real line rows, and the quantity helpers
 * against plain numbers. line() opens a table of the named class, adds one row and wraps the table
 * as the Value a getter takes. Settings are written with set_sys before the getters run, and since
 * they are read at each call, one line can be read again under other settings. Some functions are
 * also called by name through the function table.
 */
#include "trade/discounts.h"

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class LineDiscounts : public TradeFixture {
protected:
    // A line of the class holding the values, current.
    Value line(const char* cls, const Row& row) {
        auto t = open(cls);
        add(*t, row);
        return Value(t);
    }
};

}  // namespace

TEST_F(LineDiscounts, FirstEditionMainTypeIsTheLinesOwnOnlyWhenTheSettingsAllowIt) {
    struct Case {
        const char* disctype;
        bool editable;
        const char* own;
        const char* expected;
    };
    const Case cases[] = {
        {"%", false, "R", "%"},   // lines may not carry a type
        {"", false, "R", "%"},    //
        {"W", false, "W", "W"},   // "W" is contained in "RW"
        {"RW", false, "R", "R"},  //
        {"W", false, "", "%"},    // a blank type reads as "%"
        {"W", false, "X", "%"},   // an unknown one too
        {"%", true, "R", "R"},    // EDTDISCTYPE honours the line whatever DISCTYPE holds
        {"WR", false, "R", "%"},  // "WR" is not contained in "RW"
    };
    for (const Case& c : cases) {
        // Both settings are written for every case, since a value left from the case before could
        // decide the result.
        set_sys("DISCTYPE"_sym, Value(c.disctype));
        set_sys("EDTDISCTYPE"_sym, Value(c.editable));
        SCOPED_TRACE(std::string(c.disctype) + "/" + c.own);
        // PACKING and STOCK name the field differently, so each case runs on both to cover both
        // symbol sets.
        EXPECT_EQ(trade::GETDISCTYPE(line("PACKING", {{"PKDISCTYPE", Value(c.own)}})), c.expected);
        EXPECT_EQ(trade::GETDISCTYPE(line("STOCK", {{"STDISCTYPE", Value(c.own)}})), c.expected);
    }
}

TEST_F(LineDiscounts, FirstEditionSchemeAndLotDiscountsIgnoreTheSettings) {
    // This value makes the main type read "%", so the "R" below shows that the scheme type does
    // not follow the setting.
    set_sys("DISCTYPE"_sym, Value("%"));
    const Value note =
        line("CRDRDTL", {{"CDSDISCTYP", Value("R")}, {"CDSDISCOUN", Value(4.5)}, {"CDLOTDISC", Value(2)}});
    EXPECT_EQ(trade::GETSDISCTYPE(note), "R");
    EXPECT_DOUBLE_EQ(trade::GETSCHDISC(note), 4.5);
    EXPECT_DOUBLE_EQ(trade::GETLOTDISC(note), 2);
    // The unknown type "Q" falls back to "%", but the scheme discount of 3 beside it is still
    // read.
    const Value stock =
        line("STOCK", {{"STSDISCTYP", Value("Q")}, {"STSDISCOUN", Value(3)}, {"STLOTDISC", Value(1.25)}});
    EXPECT_EQ(trade::GETSDISCTYPE(stock), "%");
    EXPECT_DOUBLE_EQ(trade::GETSCHDISC(stock), 3);
    EXPECT_DOUBLE_EQ(trade::GETLOTDISC(stock), 1.25);
    // Through the function table, as stored texts and the tables call them.
    EXPECT_EQ(rt::string_or_empty(rt::call_function("GETSDISCTYPE"_sym, {note})), "R");
    EXPECT_DOUBLE_EQ(rt::call_function("GETLOTDISC"_sym, {stock}).number_value(), 1.25);
}

TEST_F(LineDiscounts, SecondEditionTwinsKnowOnlyRAndAreGatedBySchemeAndLotSettings) {
    set_sys("EDITSCHDISC"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(true));
    const Value stock = line(
        "C_STOCK", {{"DISCTYPE", Value("W")}, {"SDISCTYPE", Value("R")}, {"SDISCRT", Value(5)}, {"LOTDISC", Value(7)}});
    EXPECT_EQ(trade::CGETDISCTYPE(stock), "%");  // "W" is not "R"
    EXPECT_EQ(trade::CGETSDISCTYPE(stock), "R");
    EXPECT_DOUBLE_EQ(trade::CGETSCHDISC(stock), 5);
    EXPECT_DOUBLE_EQ(trade::CGETLOTDISC(stock), 7);
    EXPECT_EQ(trade::CGETDISCTYPE(line("C_PKDTL", {{"DISCTYPE", Value("R")}})), "R");

    // The same row is read again with the switches off. It still holds "R", 5 and 7, so the
    // neutral results come from the settings alone.
    set_sys("EDITSCHDISC"_sym, Value(false));
    set_sys("EDITLOTDISC"_sym, Value(false));
    EXPECT_EQ(trade::CGETSDISCTYPE(stock), "%");
    EXPECT_DOUBLE_EQ(trade::CGETSCHDISC(stock), 0);
    EXPECT_DOUBLE_EQ(trade::CGETLOTDISC(stock), 0);
}

TEST_F(LineDiscounts, ALineOfTheOtherEditionReadsNeutral) {
    // Every switch is on and the fields hold values, so only the class of the line can make the
    // results neutral.
    set_sys("DISCTYPE"_sym, Value("R"));
    set_sys("EDITSCHDISC"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(true));
    const Value second = line("C_STOCK", {{"DISCTYPE", Value("R")}, {"SDISCRT", Value(5)}, {"LOTDISC", Value(7)}});
    const Value first = line("STOCK", {{"STDISCTYPE", Value("R")}, {"STSDISCOUN", Value(5)}, {"STLOTDISC", Value(7)}});
    EXPECT_EQ(trade::GETDISCTYPE(second), "%");
    EXPECT_DOUBLE_EQ(trade::GETSCHDISC(second), 0);
    EXPECT_DOUBLE_EQ(trade::GETLOTDISC(second), 0);
    EXPECT_EQ(trade::CGETDISCTYPE(first), "%");
    EXPECT_DOUBLE_EQ(trade::CGETSCHDISC(first), 0);
    EXPECT_DOUBLE_EQ(trade::CGETLOTDISC(first), 0);
    // An empty Value has no line behind it and must read as "%" too, here with line types allowed,
    // so the call gets past the settings check.
    EXPECT_EQ(trade::GETDISCTYPE(Value()), "%");
}

TEST(QuantityHelpers, FractionAndPacksWithLooseUnits) {
    // This test has no fixture, so it registers the classes itself before calling DECCDQTY by
    // name.
    trade::register_classes();
    struct Case {
        double n;
        double decpart;
    };
    // 0.004 rounds away to 0, and -2.05 keeps its sign.
    for (const Case& c : {Case{2.05, 0.05}, Case{2.057, 0.06}, Case{7, 0}, Case{0.004, 0}, Case{-2.05, -0.05}})
        EXPECT_NEAR(trade::decpart(c.n), c.decpart, 1e-12) << c.n;
    struct Packs {
        Value qty, pack;
        double expected;
    };
    // The two decimals of a quantity count loose units, not a fraction: 2.05 in packs of 10 is 2
    // packs and 5 units, or 2.5. In packs of 4, 2.30 is 2 + 30/4 = 9.5. With an empty or zero pack
    // the quantity comes back as it is, which avoids a division by zero. 2.057 first becomes 2.06,
    // then 2 + 6/10 = 2.6.
    const Packs packs[] = {
        {Value(2.05), Value(10), 2.5},
        {Value(2.05), Value(), 2.05},
        {Value(2.05), Value(0), 2.05},
        {Value(5), Value(10), 5},
        {Value(3.10), Value(12), 3 + 10.0 / 12},
        {Value(2.30), Value(4), 9.5},    // loose units beyond the pack are not carried
        {Value(2.057), Value(10), 2.6},  // the quantity is rounded to 2 decimals first
    };
    for (const Packs& p : packs)
        EXPECT_NEAR(rt::call_function("DECCDQTY"_sym, {p.qty, p.pack}).number_value(), p.expected, 1e-9)
            << p.qty.number_value();
}
