// The default cheque formats: the whole format of each edition, its one
// block of nine lines, and the amount words in normal or compressed print.
#include "formats/defaults/moneyformats_test.h"

using rt::Value;

namespace cheques_test_cpp {

using namespace moneyformats_test;

// The expected result is spelled out by hand: the layout line in FirstLine, then twelve source
// lines in Lines. A source line ending in ";" runs on into the next, so the payee and the amount
// in words take two lines apiece for one entry, and "***End Of File" is a comment. Nine printing
// entries remain, the 9 of the layout line.
Blocks cheque(const char* payee) {
    return {{"FirstLine", lines("{||Lines := 9}")},
            {"Lines", lines(std::string(R"~({||ROut(DToC(mChqDate),PageWidth(),_RIGHT)}
{||ROut(" ",6),;
   RROut()~") + payee + R"~(,PageWidth()-5,_LEFT)}
{||Rout("")}
{||ROut(" ",6),;
   RROut(Alltrim(mAmtInWords)+" Only",iif(Len(mAmtInWords)>60,(PageWidth()-6)*1.7,PageWidth()),_LEFT,iif(Len(mAmtInWords)>60,_COMPRESS,_NORMAL) )}
{||ROut(Tran(mChqAmount,"999999999.99 "),PageWidth(),_RIGHT)}
{||Rout("")}
{||ROut("===============",PageWidth(),_CENTER,_DS)}
{||ROut(" Ac/Payee Only ",PageWidth(),_CENTER,_DS)}
{||ROut("===============",PageWidth(),_CENTER,_DS)}
***End Of File)~")}};
}

class ChequeFormat : public MoneyFormatsTest {};

TEST_F(ChequeFormat, EachEditionWritesItsPayeeIntoTheSameNineLines) {
    master("CH", 0);
    for (auto [method, payee] : {std::pair{"CREATECHQUEFMT", "mPayee"}, std::pair{"CCREATECHQUEFMT", "mRemark"}}) {
        SCOPED_TRACE(method);
        Value result;
        const Blocks written = write(method, {}, &result);
        EXPECT_TRUE(result.logical_value());
        EXPECT_EQ(written, cheque(payee));
        EXPECT_TRUE(check_layout(written).empty());
        check_compiles(written);
    }
}

TEST_F(ChequeFormat, AmountWordsOverSixtyCharactersPrintCompressed) {
    master("CH", 0);
    const Blocks written = write("CREATECHQUEFMT");
    const std::vector<std::string>& source = find_block(written, "Lines")->lines;
    struct Case {
        std::string words;
        const char* font;
        double width;  // compressed words take the rest of the line in compressed characters
    };
    // The string holds 61 characters, one over the limit, and its first 60 make the other case.
    // The format tests Len(mAmtInWords)>60 before " Only" is added, so 60 characters stay in
    // normal print although 65 are printed.
    const std::string sixty = "Forty Two Thousand Three Hundred Fifty Rupees and Paise Fifty";
    ASSERT_EQ(sixty.size(), 61u);
    // The page is 80 wide here. Words of 60 characters get a cell of 80; words of 61 get
    // (80-6)*1.7 = 125.8, the line less its six-blank margin counted in compressed characters.
    for (const Case& c : {Case{sixty.substr(0, 60), "FONTNORMAL", 80}, Case{sixty, "FONTSMALL", (80 - 6) * 1.7}}) {
        SCOPED_TRACE(c.words.size());
        auto rec = rt::make<Recorder>();
        const auto printed = print(rec, source,
                                   {{"mChqDate", Value::date(rt::ymd_to_day(2024, 7, 15))},
                                    {"mPayee", Value("GUPTA MEDICAL HALL")},
                                    {"mAmtInWords", Value(c.words)},
                                    {"mChqAmount", Value(42350.5)}});
        ASSERT_EQ(printed.size(), 9u);
        EXPECT_EQ(rt::alltrim(text_of(printed[0][0])), "15/07/2024");
        // Piece 0 of this row is the six-blank margin cell, so the payee is piece 1. The row of
        // the amount in words is built the same way.
        EXPECT_EQ(printed[1][0][1].text, "GUPTA MEDICAL HALL");
        const Piece& words = printed[3][0][1];
        EXPECT_EQ(words.text, c.words + " Only");
        EXPECT_DOUBLE_EQ(words.width, c.width);
        EXPECT_EQ(words.font, c.font);
        // The picture has two decimals and a closing blank, so 42350.5 reads 42350.50 once the
        // padding is trimmed.
        EXPECT_EQ(rt::alltrim(printed[4][0][0].text), "42350.50");
        EXPECT_EQ(rt::alltrim(text_of(printed[7][0])), "Ac/Payee Only");
    }
}

}  // namespace cheques_test_cpp
