/*
 * Builds a small stock ledger for each test and asks LASTPIDETAIL what was last paid for a product
 * or batch. The helpers write stock lines and document headers, rate() puts the question and
 * returns the answer as text, and ui.shown collects the boxes that were raised. Since ui.shown
 * keeps growing within a test, it is cleared before a further box is expected.
 */
#include "trade/lastpurchase.h"

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class LastPurchase : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> stock;

    void SetUp() override {
        TradeFixture::SetUp();
        set_sys("BTNAME"_sym, Value("Batch No. "));
        stock = open("STOCK");
        auto product = open("PRODUCT");
        // The margin values a unit through the product's sales tax type.
        tax("ST", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        add(*product, {{"PDCODE", Value("P1")}, {"PDSTXSEQNO", Value("ST")}});
        add(*open("PURMAS"), {{"PMNAME", Value("LOCAL")}, {"PMEXFLAG", Value("N")}, {"PMTDFLAG", Value("R")}});
    }
    // The rate is per box of 10, so 120 comes back as "12.00" a unit. Quantity, free quantity and
    // discount are the same on each line; the test chooses the rest.
    void line(const char* sr, const char* product, const char* bhno, int day, double rate, int seqno) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(seqno)},
                     {"STPDCODE", Value(product)},
                     {"STBHNO", Value(bhno)},
                     {"STDATE", date(2026, 1, day)},
                     {"STQTYIN", Value(12)},
                     {"STFREEQTY", Value(2.02)},
                     {"STRATE", Value(rate)},
                     {"STBOXSIZE", Value(10)},
                     {"STDISCOUNT", Value(5)}});
    }
    // Series A and the entry number repeat those of the stock line that the header belongs to.
    void header(const char* cls, int seqno, const char* supplier) {
        add(*open(cls), {{"PISERIES", Value("A")},
                         {"PISEQNO", Value(seqno)},
                         {"PIDATE", date(2026, 1, 9)},
                         {"PISPCD", Value(supplier)},
                         {"PIPMNAME", Value("LOCAL")}});
    }
    std::string rate(const char* product, const char* bhno, bool show = false) {
        return rt::string_or_empty(trade::LASTPIDETAIL(Value(product), Value(bhno), Value(show)));
    }
};

}  // namespace

TEST_F(LastPurchase, TheLatestPurchaseOfTheBatch) {
    line("P", "P1", "B1", 1, 100, 7);
    line("P", "P1", "B1", 5, 120, 8);
    line("S", "P1", "B1", 9, 300, 9);  // a sale is not a purchase
    line("P", "P1", "B2", 7, 150, 10);
    header("PIHDR", 8, "SUP1");
    // Within B1 day 5 beats day 1, and 120 / 10 gives 12.00. Day 7 is another batch and day 9 a
    // sale, so neither counts although both are later.
    EXPECT_EQ(rate("P1", "B1", true), "12.00");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Last Purchase Detail");
    const std::string& text = ui.shown[0].text;
    EXPECT_EQ(text.rfind("Entry No. : 000008\r\nEntry Dt. : ", 0), 0u) << text;
    // 11.98 charged, shown with one decimal.
    EXPECT_NE(text.find("\r\nQuantity  : 12.0-2.0\r\nRate      : 12.00\r\nBatch No. : B1\r\n"
                        "Discount  : 5.00%\r\nSch.Disc. : 0.00%\r\nLot Disc. : 0.00\r\n____________________\r\n"
                        "Margin    : "),
              std::string::npos)
        << text;
    // Without a batch: the product's latest purchase of any batch.
    EXPECT_EQ(rate("P1", ""), "15.00");
    // rate() leaves show at false unless told otherwise, so the count stays at the one box from
    // before.
    EXPECT_EQ(ui.shown.size(), 1u);
    // Through the function table, as the manufacturer export calls it.
    EXPECT_EQ(rt::string_or_empty(rt::call_function("LASTPIDETAIL"_sym, {Value("P1"), Value("B2"), Value(false)})),
              "15.00");
}

TEST_F(LastPurchase, TransferInThenOpeningStockThenNothing) {
    line("I", "P1", "B3", 2, 90, 4);
    header("TIHDR", 4, "BR1");
    EXPECT_EQ(rate("P1", "B3", true), "9.00");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("Entry No. : I-000004\r\n", 0), 0u) << ui.shown[0].text;

    // B4 has no stock line at all, which leaves the opening figures of the batch row: 80 / 10 =
    // 8.00, and 12 less the 2 free is shown as 10.0-2.0.
    batch(rt::padr("P1", 12).c_str(), "B4",
          {{"BHPPRICE", Value(80)}, {"BHBOXSIZE", Value(10)}, {"BHOPQTY", Value(12)}, {"BHOPFRQTY", Value(2)}});
    ui.shown.clear();
    EXPECT_EQ(rate("P1", "B4", true), "8.00");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("Entry No. : Op.Bal\r\n", 0), 0u) << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("Quantity  : 10.0-2.0"), std::string::npos);

    ui.shown.clear();
    EXPECT_EQ(rate("P9", "", true), "0.00");  // never bought: no message
    EXPECT_TRUE(ui.shown.empty());
    // Asked directly, because rate() would turn the answer into text and hide that it is a number
    // here.
    EXPECT_TRUE(trade::LASTPIDETAIL(Value(""), Value("B1"), Value(true)).is_number());
}
