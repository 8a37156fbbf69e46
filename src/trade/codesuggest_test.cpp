/*
 * Builds tax types and lines that use them, then checks which codes GENTAXCODE proposes and which
 * types CHECKTAXMAST reports as unused. The fixture's tax, add and open helpers fill the tables,
 * and suggestions() cuts each 17-value row down to a pair of present and proposed code. Tests
 * compare whole lists, so a missing row, an extra row or a changed order fails as surely as a
 * wrong code. The helpers that work out a type letter or rate digit are also called directly, once
 * with the current company swapped for another state.
 */
#include "trade/codesuggest.h"

#include "core/context.h"
#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class CodeSuggestion : public TradeFixture {
protected:
    // {present code, suggested code} of every row GENTAXCODE gives.
    std::vector<std::pair<std::string, std::string>> suggestions() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Value& r : trade::GENTAXCODE()) {
            rt::Array row = r.array_value();
            EXPECT_EQ(row.size(), 17u);
            // The present code is trimmed before comparing but the proposed one is not, so padding
            // on a proposal would fail the test.
            out.push_back({rt::alltrim(rt::string_or_empty(row.at(2))), rt::string_or_empty(row.at(8))});
        }
        return out;
    }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(CodeSuggestion, StandardCodesStayAndOthersGetOne) {
    EXPECT_TRUE(suggestions().empty());  // an empty tax master
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    tax("PC2", {{"TXFLAG", Value("S")}});
    tax("PV3", {{"TXFLAG", Value("P")}});
    tax("SC4", {{"TXFLAG", Value("P")}});
    // 12.5 has slab digit 2, yet SV1_1 gets no proposal: a standard code with a numbered suffix is
    // left alone even when its digit disagrees with the rate.
    tax("SV1_1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    EXPECT_TRUE(suggestions().empty());
    tax("VAT4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    tax("P12", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});
    // P12 was added after VAT4 but comes first, so the order is that of the codes and not of
    // entry.
    EXPECT_EQ(suggestions(), (Pairs{{"P12", "PS1"}, {"VAT4", "ST24"}}));
}

TEST_F(CodeSuggestion, BetweenStatesByForm) {
    tax("SV3", {{"TXFLAG", Value("S")}, {"TXCSTFLAG", Value(true)}, {"TXFORM", Value("W")}});
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXCSTFLAG", Value(true)}, {"TXFORM", Value("C")}, {"TXRSTRATE", Value(4)}});
    tax("PV2", {{"TXFLAG", Value("P")}, {"TXCSTFLAG", Value(true)}, {"TXFORM", Value("C")}, {"TXRSTRATE", Value(2)}});
    tax("SV2",
        {{"TXFLAG", Value("S")}, {"TXCSTFLAG", Value(true)}, {"TXFORM", Value("C")}, {"TXRSTRATE", Value(12.5)}});
    EXPECT_EQ(suggestions(), (Pairs{{"PV2", "C22"}, {"SV1", "I41"}, {"SV2", "I2"}, {"SV3", "IW3"}}));
}

TEST_F(CodeSuggestion, TakenCodesGetANumberedSuffix) {
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    tax("SV7", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    tax("SV8", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    // Both rows would become SV1, which the first row holds. SV7 takes SV1_1, and SV8 must then
    // skip to SV1_2 although no stored row has SV1_1: codes proposed earlier in the run count as
    // taken.
    EXPECT_EQ(suggestions(), (Pairs{{"SV7", "SV1_1"}, {"SV8", "SV1_2"}}));
    const rt::Array rows = rt::call_function("GENTAXCODE"_sym, {}).array_value();
    // Indexes start at 1, and SV1 has no row, so this is the row of SV7. Its first value is false,
    // where CHECKTAXMAST gives true.
    rt::Array first = const_cast<rt::Array&>(rows).at(1).array_value();
    EXPECT_FALSE(rt::is_true(first.at(1)));
    EXPECT_EQ(rt::string_or_empty(first.at(3)), "V");
    EXPECT_EQ(rt::string_or_empty(first.at(4)), "1");
    EXPECT_EQ(rt::string_or_empty(first.at(9)), "");
}

TEST_F(CodeSuggestion, CodeHelpers) {
    struct Case {
        const char* code;
        bool third;
        const char* type;
    };
    // The middle letter alone does not settle the type: SM5, SM7 and SMR give S, M and R.
    for (const Case& c : {Case{"SV1", false, "V"}, Case{"SM5", false, "S"}, Case{"SM7", false, "M"},
                          Case{"SMR", false, "R"}, Case{"SR1", true, "S"}, Case{"ab", false, "V"}})
        EXPECT_EQ(trade::CGETTAXTYPE(Value(c.code), c.third), c.type) << c.code;
    EXPECT_EQ(trade::CGETTAXRATE(12.5), "2");
    EXPECT_EQ(trade::CGETTAXRATE(14), "4");
    EXPECT_EQ(trade::CGETTAXRATE(3, true), "3");
    EXPECT_EQ(trade::CGETTAXRATE(12.5, true), "");
    EXPECT_EQ(trade::CGETTAXCODE(Value("S"), Value("V"), Value("1")), "SV1");
}

TEST_F(CodeSuggestion, RajasthanKeepsItsOwnSecondSlab) {
    // The company is a global that other tests read, so it is put back at the end. The checks are
    // EXPECT and not ASSERT, which would return before the restore.
    const Value saved = GOCURCOMPANY;
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    // The blanks around the name show that a padded state is still recognised.
    rt::assign(GOCURCOMPANY, "STATE"_sym, Value(" Rajasthan "));
    EXPECT_EQ(trade::CGETTAXRATE(14), "2");
    EXPECT_EQ(trade::CGETTAXRATE(12.5), "4");
    GOCURCOMPANY = saved;
}

TEST_F(CodeSuggestion, UnusedTaxTypesComePreSelected) {
    // Four of the six types are then used, each through a different table. ST1 and XX1 remain, one
    // of standard form and one not, so use alone decides.
    for (const char* code : {"SV1", "PV1", "SC1", "PC2", "ST1", "XX1"}) tax(code, {{"TXRSTRATE", Value(4)}});
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("SV1")}});
    add(*open("CATMST"), {{"TXPCD", Value("PV1")}});
    add(*open("C_STOCK"), {{"TXCD", Value("SC1")}});
    add(*open("C_DISMST"), {{"TXPCD", Value("PC2")}});  // a purchase discount alone counts as a use
    std::vector<std::string> unused;
    for (const Value& r : trade::CHECKTAXMAST()) {
        rt::Array row = r.array_value();
        // ASSERT leaves the test here on a short row, before the fixed indexes below are read.
        ASSERT_EQ(row.size(), 17u);
        EXPECT_TRUE(rt::is_true(row.at(1)));
        for (size_t i = 3; i <= 9; ++i) EXPECT_EQ(rt::string_or_empty(row.at(i)), "");
        EXPECT_DOUBLE_EQ(row.at(10).number_value(), 4);
        unused.push_back(rt::alltrim(rt::string_or_empty(row.at(2))));
    }
    EXPECT_EQ(unused, (std::vector<std::string>{"ST1", "XX1"}));
}
