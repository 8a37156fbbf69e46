// The text form's block lists: by edition, by the principal's codes of the
// first edition, and the cash-memo list of the first edition's invoices.
#include "formats/exchange/blocklists.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "platform/runtime/functions.h"

namespace blocklists_test {

using namespace exchangetest;

// The block names of a list, "caption=name" for the first row.
std::vector<std::string> names(const rt::Array& list) {
    std::vector<std::string> out;
    for (const Value& r : list) {
        const rt::Array row = r.array_value();
        // out is empty only at the first row, so the caption is checked there and the later
        // entries stay bare names.
        out.push_back(out.empty() ? rt::string_or_empty(row.get(1)) + "=" + rt::string_or_empty(row.get(2))
                                  : rt::string_or_empty(row.get(2)));
    }
    return out;
}

// Passes a cash-memo value in every call; the default 0 is a number and still means the invoice
// list.
std::vector<std::string> blocks(const char* code, int cash_memo = 0) {
    // Called by name, as stored text calls it.
    return names(rt::call_function("GETFMTBLOCKS"_sym, {Value(code), Value(cash_memo)}).array_value());
}

using Names = std::vector<std::string>;
// Written out in full and not taken from the tables under test, so a renamed, missing or moved
// block fails the comparison.
const Names kOldInvoice{"First Line=FirstLine",
                        "Topline",
                        "ItemLine",
                        "Descline",
                        "CFLine",
                        "BFLine",
                        "SiReturn",
                        "SiRepl",
                        "cnline",
                        "abtline",
                        "discdtlline",
                        "discline",
                        "taxline",
                        "frtline",
                        "Replline",
                        "crline",
                        "netline",
                        "POrderLine",
                        "bottomline",
                        "msgline",
                        "Lastline",
                        "blnkline"};
const Names kCashMemo{"First Line=FirstLine", "Lines", "CMFOOTER", "CmReturn", "CmRepl", "CmBlank", "ItemLine"};
// Begins its blocks with a lower-case "lines" where the cash memo has "Lines"; the comparison is
// exact.
const Names kOldReturn{"First Line=FirstLine", "lines",    "RecdHdr", "RecdFooter", "ReplHdr", "CNFooter",
                       "CNFootNote",           "RPfooter", "CrLine",  "ItemLines"};
// Expected in both editions, for "2H" and "OG" in the first and "SO" in the second.
const Names kOrderForm{"First Line=FirstLine", "ffHeader",   "HeaderLine", "SubHeader", "PageHeader",
                       "PageFooter",           "DetailLine", "ffFooter",   "FooterLine"};

class FirstEditionLists : public ExchangeFixture {};

// The prefix is set before the lookups because each call reads it anew; that also lets the test
// clear it halfway and see other answers.
TEST_F(FirstEditionLists, PlainCodesAndThePrincipalsLetters) {
    set_kn("PCOMP"_sym, Value("2"));
    EXPECT_EQ(blocks("SI"), kOldInvoice);
    EXPECT_EQ(blocks("2S"), kOldInvoice);
    // S and O both belong to the invoice letters "SCAO".
    EXPECT_EQ(blocks("2O"), kOldInvoice);
    EXPECT_EQ(blocks("2t"), kOldReturn);
    EXPECT_EQ(blocks("SR"), kOldReturn);
    EXPECT_EQ(blocks("2T"), Names{});  // the letters are case-sensitive
    EXPECT_EQ(blocks("S"), Names{});   // a letter alone names nothing while there is a prefix
    EXPECT_EQ(blocks("2K"), (Names{"First Line=FirstLine", "Lines", "PKFooter", "PkDetail", "PkRtn"}));
    EXPECT_EQ(blocks("2P"),
              (Names{"First Line=FirstLine", "Piheader", "Dtlline", "PiReturn", "PiRetDtl", "CrLine", "PiFooter"}));
    EXPECT_EQ(blocks("2H"), kOrderForm);
    EXPECT_EQ(blocks("OG"), kOrderForm);
    EXPECT_EQ(blocks("2Q"), (Names{"First Line=FirstLine", "Lines"}));
    // A fixed code that needs no prefix.
    EXPECT_EQ(blocks("HD"), (Names{"First Line=FirstLine", "PageHeader", "PageFooter", "DetailLine"}));
    // "SO" and "WS" have lists in the second edition only, so the first answers with an empty
    // array and no error.
    EXPECT_EQ(blocks("SO"), Names{});
    EXPECT_EQ(blocks("WS"), Names{});
    // One principal: the letter alone is the code.
    set_kn("PCOMP"_sym, Value(""));
    // An empty prefix plus S gives "S", the very code that named nothing above.
    EXPECT_EQ(blocks("S"), kOldInvoice);
    EXPECT_EQ(blocks("R"), (Names{"First Line=FirstLine", "Lines"}));
}

TEST_F(FirstEditionLists, ACashMemoValueChoosesTheCashMemoList) {
    // 3 stands for any number other than 0; the next line shows that 0 keeps the invoice list.
    EXPECT_EQ(blocks("SI", 3), kCashMemo);
    EXPECT_EQ(blocks("SI", 0), kOldInvoice);
    // The captions are the system's own, the blank of "Sales Return " kept.
    const rt::Array list = formats::exchange::text_format_blocks(Value("SI"), Value(1));
    // Rows and columns count from 1: row 4 is CmReturn and column 1 its caption.
    EXPECT_EQ(rt::string_or_empty(list.get(4).array_value().get(1)), "Sales Return ");
    // Row 3 also tells the lists apart, since the invoice list has "Item Line" there.
    EXPECT_EQ(rt::string_or_empty(list.get(3).array_value().get(1)), "Bottom Line");
}

class SecondEditionLists : public ExchangeFixture {
protected:
    // "QX" is the one PACKAGE value that second_edition() accepts.
    const char* edition() const override { return "QX"; }
};

TEST_F(SecondEditionLists, TheStoredListsAndTheSalesOrder) {
    // The cash-memo value 3 is passed on purpose: here it must change nothing.
    EXPECT_EQ(blocks("SI", 3), (Names{"First Line=FirstLine", "HeadLines", "ItemLines", "RetHLines", "RetDLines",
                                      "NacHLines", "NacDLines", "FootLines"}));
    EXPECT_EQ(blocks("NA"),
              (Names{"First Line=FirstLine", "HeadLines", "ItemLines", "NacHLines", "NacDLines", "FootLines"}));
    EXPECT_EQ(blocks("PF"), blocks("SI"));
    EXPECT_EQ(blocks("SO"), kOrderForm);
    // The order form goes by "SO" in this edition, and the first edition's "OF" is unknown.
    EXPECT_EQ(blocks("OF"), Names{});
    // Thirty blocks and the first line; the check of the last name guards the end of the list
    // without spelling it all out.
    EXPECT_EQ(blocks("WS").size(), 31u);
    EXPECT_EQ(blocks("WS").back(), "GridLine");
    EXPECT_EQ(blocks("CH"), (Names{"First Line=FirstLine", "Lines"}));
    EXPECT_EQ(blocks("VS"), (Names{"First Line=FirstLine", "Headlines"}));
    EXPECT_EQ(blocks("WK"),
              (Names{"First Line=FirstLine", "Lines", "PKFooter", "PkDetail", "PkRtnHeader", "PkRtnDetail"}));
    // Even with a prefix set, this edition does not recognise letter codes.
    set_kn("PCOMP"_sym, Value("2"));
    EXPECT_EQ(blocks("2S"), Names{});
}

}  // namespace blocklists_test
