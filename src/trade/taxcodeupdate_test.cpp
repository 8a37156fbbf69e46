#include "trade/taxcodeupdate.h"

#include "trade/codesuggest.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class TaxCodeUpdate : public TradeFixture {
protected:
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (taxes->go_top(); !taxes->eof(); taxes->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(taxes->get("TXSEQNO"_sym))));
        return out;
    }
};

}  // namespace

TEST_F(TaxCodeUpdate, UnusedTypesGoThenTickedSuggestionsAreApplied) {
    tax("VAT4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    tax("P12", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});
    tax("OLD", {{"TXFLAG", Value("S")}});  // used nowhere
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("VAT4")}, {"PDPTXSEQNO", Value("P12")}});
    add(*open("C_STOCK"), {{"TXCD", Value("VAT4")}});
    EXPECT_EQ(trade::delete_unused_tax_types(), 1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"P12", "VAT4"}));
    rt::Array rows = trade::GENTAXCODE();
    ASSERT_EQ(rows.size(), 2u);
    rows.at(2).array_value().at(1) = Value(true);  // tick VAT4 -> ST24 only
    EXPECT_EQ(trade::update_tax_codes(rows), 1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"P12", "ST24"}));
    auto product = open("PRODUCT");
    product->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(product->get("PDSTXSEQNO"_sym))), "ST24");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(product->get("PDPTXSEQNO"_sym))), "P12");
    auto stock = open("C_STOCK");
    stock->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(stock->get("TXCD"_sym))), "ST24");
}

TEST_F(TaxCodeUpdate, ACodeAnotherTaxTypeHoldsIsNotGivenTwice) {
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    tax("SV7", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    rt::Array row{Value(true),  Value(rt::padr("SV7", 7)),
                  Value("V"),   Value("1"),
                  Value(false), Value(""),
                  Value(""),    Value("SV1"),
                  Value(""),    Value(4),
                  Value(""),    Value(""),
                  Value(0),     Value(0),
                  Value(""),    Value(false),
                  Value("S")};
    EXPECT_EQ(trade::update_tax_codes(rt::Array{Value(row)}), 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"SV1", "SV7"}));
    // The window's composition numbers a code the master holds.
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "1", false, "", ""), "SV1_1");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", false, "", ""), "SV2");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", true, "C", "0"), "I02");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", true, "W", ""), "IW2");
}

TEST_F(TaxCodeUpdate, CleaningDeletesOnlyTickedRows) {
    tax("AA1", {});
    tax("BB1", {});
    rt::Array rows = trade::CHECKTAXMAST();
    ASSERT_EQ(rows.size(), 2u);
    rows.at(1).array_value().at(1) = Value(false);
    EXPECT_EQ(trade::clean_tax_master(rows), 1);
    EXPECT_EQ(codes(), std::vector<std::string>{"AA1"});
}
