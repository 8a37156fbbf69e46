/*
 * Pins the layout of tax codes with small tables of cases: slab digits, the type letter read back
 * from a code, joining the parts, the pick lists, and the standard code suggested for a tax type.
 * Most checks call the functions directly with plain values. The captions need the rate settings
 * filled in first, and the last test writes tax type rows and reads the suggestion from the
 * table's current row.
 */
#include "trade/taxcodes.h"

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// Takes column n of each row, counted from 1: column 1 is the caption and column 2 the letter or
// digit.
std::vector<std::string> row_values(const rt::Array& rows, size_t n) {
    std::vector<std::string> out;
    for (const Value& r : rows) out.push_back(rt::string_or_empty(r.array_value().at(n)));
    return out;
}

class TaxCodes : public TradeFixture {};

}  // namespace

TEST_F(TaxCodes, RateDigits) {
    struct Case {
        double rate;
        bool between, zero_unlisted;
        const char* digit;
    };
    // 12.5 appears with all three outcomes: "2" within a state, "0" between states, and "4"
    // between states when unlisted rates are not to become zero. 5 and 14 have no slab within a
    // state and fall to "4".
    const Case cases[] = {{12.5, false, true, "2"}, {4, false, true, "1"},    {1, false, true, "3"},
                          {0, false, true, "0"},    {5, false, true, "4"},    {3, true, true, "3"},
                          {12.5, true, true, "0"},  {12.5, true, false, "4"}, {12.5, false, true, "2"},
                          {14, false, true, "4"}};
    for (const Case& c : cases)
        EXPECT_EQ(trade::GETTAXRATE(c.rate, c.between, c.zero_unlisted), c.digit) << c.rate << " " << c.between;
    // By name the third argument defaults to TRUE.
    EXPECT_EQ(rt::string_or_empty(rt::call_function("GETTAXRATE"_sym, {Value(12.5), Value(true)})), "0");
}

TEST_F(TaxCodes, TypeLetterOfACode) {
    struct Case {
        const char* code;
        const char* type;
    };
    // Covers the three ways to an answer: a slab digit in third place points to the second letter,
    // any other third character is tried itself, and a code under three characters gives V. PC3XY
    // shows that characters after the third are ignored.
    for (const Case& c : {Case{"SV1", "V"}, Case{"PM2", "M"}, Case{"  SR4  ", "R"}, Case{"I21", "S"}, Case{"IW0", "S"},
                          Case{"SV7", "S"}, Case{"VAT", "T"}, Case{"S1", "V"}, Case{"", "V"}, Case{"PC3XY", "C"}})
        EXPECT_EQ(trade::GETTAXTYPE(Value(c.code)), c.type) << c.code;
}

TEST_F(TaxCodes, ComposingACode) {
    EXPECT_EQ(trade::GETTAXCODE(Value("S"), false, Value("V"), Value("W"), Value("3"), Value("1")), "SV1");
    // The form letter W fills the second place, so the blank rate digit plays no part; in the next
    // case the form is C and the blank becomes 0.
    EXPECT_EQ(trade::GETTAXCODE(Value("S"), true, Value("V"), Value("W"), Value(""), Value("2")), "IW2");
    EXPECT_EQ(trade::GETTAXCODE(Value("P"), true, Value("V"), Value("C"), Value(""), Value("0")), "C00");
    EXPECT_EQ(trade::GETTAXCODE(Value("P"), true, Value("V"), Value("C"), Value("3"), Value("1")), "C31");
}

TEST_F(TaxCodes, PickListsAndStandardCodes) {
    EXPECT_EQ(row_values(trade::FILLFORMTYPEARRAY(false), 2), (std::vector<std::string>{"V", "M", "R", "C", "T", "S"}));
    EXPECT_EQ(row_values(trade::FILLFORMTYPEARRAY(true), 1),
              (std::vector<std::string>{"C Form", "Without C Form", "Export Sales(5)", "F Form(No use)",
                                        "A:3(a) CST Act", "B:3(b) CST Act", "Stock Transfer"}));
    EXPECT_EQ(trade::FILLTAXRATE(Value("W")).size(), 0u);
    EXPECT_EQ(trade::FILLTAXRATE(Value("")).size(), 0u);
    EXPECT_EQ(row_values(trade::FILLTAXRATE(Value("C")), 1), (std::vector<std::string>{"0%", "1%", "2%", "3%", "4%"}));
    // Set before the captions are asked for, because they are read from these settings at the time
    // of the call.
    set_global("TAXRATE4"_sym, Value(4));
    set_global("TAXRATE12"_sym, Value(12.5));
    set_global("TAXRATE1"_sym, Value(1));
    EXPECT_EQ(row_values(trade::FILLTAXRATEWITHINSTATE(), 1),
              (std::vector<std::string>{"Vat0  0%", "Vat1    4.00%", "Vat2  12.50%", "Vat3   1.00%", "Vat4  OTHER"}));
    const std::string& s = trade::standard_sale_codes();
    // 80 codes of three characters, each with its slash.
    EXPECT_EQ(s.size(), 80u * 4);
    EXPECT_EQ(s.rfind("SV0/SV1/", 0), 0u);
    EXPECT_EQ(s.substr(s.size() - 4), "IT4/");
    EXPECT_NE(s.find("/I00/"), std::string::npos);
    // The type S is offered in the pick list but has no standard code.
    EXPECT_EQ(s.find("SS"), std::string::npos);
    const std::string& p = trade::standard_purchase_codes();
    EXPECT_EQ(p.rfind("PV0/", 0), 0u);
    // Spans the point where the codes with a rate digit end and those with a form letter begin,
    // which fixes the order of the two groups.
    EXPECT_NE(p.find("/C44/CW0/"), std::string::npos);
    EXPECT_EQ(p.substr(p.size() - 4), "CT4/");
}

TEST_F(TaxCodes, StandardCodeSuggestedForATaxType) {
    struct Case {
        const char* seq;
        Row row;
        const char* code;
    };
    // Each row drives one rule. CE3 keeps its slab although the rate is 2; IX has no form letter,
    // so it counts as form C and gives I33; SS has a zero rate and takes the slab of TXABTRATE 4;
    // SSX is a sale of type S whose TXMRPFLAG turns the type into R, while 5% falls to slab 4.
    const Case cases[] = {
        {"PV1", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXMRPFLAG", Value(true)}}, "PR1"},
        {"CE3", {{"TXFLAG", Value("P")}, {"TXCSTFLAG", Value(true)}, {"TXRSTRATE", Value(2)}}, "CE3"},
        {"IX", {{"TXFLAG", Value("S")}, {"TXCSTFLAG", Value(true)}, {"TXRSTRATE", Value(3)}}, "I33"},
        {"CW", {{"TXFLAG", Value("P")}, {"TXCSTFLAG", Value(true)}, {"TXRSTRATE", Value(12.5)}}, "CW4"},
        {"VAT12", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}}, "ST2"},
        {"SS", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(0)}, {"TXABTRATE", Value(4)}}, "SV1"},
        {"SC3", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(0)}}, "SC0"},
        {"PC3", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(0)}, {"TXABTONMRP", Value(true)}}, "PR0"},
        {"SSX", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXMRPFLAG", Value(true)}}, "SR4"},
    };
    for (const Case& c : cases) {
        tax(c.seq, c.row);
        // Reads the row the table stands on, so this has to follow the tax() call for the same
        // case directly.
        EXPECT_EQ(trade::standard_code_of(*taxes).code, c.code) << c.seq;
    }
}
