// The voucher of a first-edition purchase invoice from its header and its
// purchase tax system: tax lines, the difference, cash purchases, compare
// mode and an invoice with nothing to post.
#include "accounts/purchasevoucher.h"

#include "accounts/testkit.h"
#include "tables/accounts/ledgertexts.h"
#include "trade/purchase.h"

using namespace accountstest;

namespace {

// One tax type at 5 percent, one tax system and one purchase type are shared by all the documents
// of a test, so a change made to any of them carries over to the next posting.
class PurchaseVoucher : public PostingFixture {
protected:
    rt::Ref<DBFSERVER> taxes;
    rt::Ref<PITAXSYSTEM> system;
    Value type;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* c : {"CASH", "SUP", "PURCH", "VAT", "DIFF"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        // The company prefix makes the series key "1PA".
        set_kn("PCOMP"_sym, Value("1"));
        check("TAXTYPE");
        taxes = open("TAXTYPE");
        add(*taxes, {{"TXSEQNO", Value("P5")},
                     {"TXFLAG", Value("P")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("PURCH")},
                     {"TXTAXAC", Value("VAT")}});
        taxes->lib_setorder(Value("TX_NO"));
        // Created after the P5 row is added, since its items come from the table; the assertion
        // below stops the test before item 1 is used if there are none.
        system = rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym, {Value(taxes)}));
        ASSERT_GE(system->ATAXTYPE.size(), 1u);
        // Starts with no accounts set, so a difference is spread over the voucher's lines at
        // first.
        type = Value(rt::create("PMINFO"_sym));
    }
    void TearDown() override {
        taxes->CLOSE();
        PostingFixture::TearDown();
    }
    // Sets item 1 afresh on each call. The header tax of 50 equals 5 percent of 1000, so no tax
    // correction arises and a net other than 1050 shows up purely as the closing difference.
    accounts::PurchaseDocument document(double net) {
        PITAXSYSITEM& it = *system->purchase_item(1);
        it.PIGAMT = 1000, it.PITAXABLE = 1000;
        accounts::PurchaseDocument d;
        d.taxes = Value(taxes), d.purchase_type = type;
        d.series = "A", d.supplier = "SUP", d.bill_no = "B1", d.number = 8, d.date = date(2024, 6, 1);
        d.net = net, d.tax = 50;
        return d;
    }
};

}  // namespace

TEST_F(PurchaseVoucher, TaxLinesDifferencesAndCashPurchases) {
    EXPECT_TRUE(accounts::post_purchase_document(*system, document(1050)));
    EXPECT_EQ(ledger_text(),
              "1PA|000008|128,129|SUP|1050.00||\n"
              "1PA|000008|128,130|PURCH|-1000.00||\n"
              "1PA|000008|128,131|VAT|-50.00||\n");
    {
        auto l = open("GRLEDGER");
        // document() sets no bill date, so the narration ends after the bill number.
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("1PA"), Value("000008"), Value("  "), Value(true)})),
                  "Bill No. B1");
        l->CLOSE();
    }
    // Compare mode: the same voucher does not differ, another net does.
    accounts::PurchaseDocument same = document(1050);
    // Relies on the voucher posted above: the comparison reads it back from the ledger and writes
    // nothing.
    same.compare_only = true;
    EXPECT_FALSE(accounts::post_purchase_document(*system, same));
    accounts::PurchaseDocument other = document(1050.40);
    other.compare_only = true;
    EXPECT_TRUE(accounts::post_purchase_document(*system, other));
    // A difference of 0.40: on the purchase line, or on the difference account.
    accounts::post_purchase_document(*system, document(1050.40));
    EXPECT_NE(ledger_text().find("1PA|000008|128,130|PURCH|-1000.40||"), std::string::npos);
    // Documents made from here on carry this account, until it is blanked for the cash case.
    rt::assign(type, "MDIFFAC"_sym, Value("DIFF"));
    accounts::post_purchase_document(*system, document(1050.40));
    // The purchase line now keeps its -1000 and the 0.40 has a line of its own.
    EXPECT_NE(ledger_text().find("DIFF|-0.40|"), std::string::npos);
    // Bought for cash.
    accounts::PurchaseDocument cash = document(1050);
    cash.cash = true;
    rt::assign(type, "MDIFFAC"_sym, Value(""));
    accounts::post_purchase_document(*system, cash);
    // The cash account takes the place of the supplier on the party line, although the document
    // still names SUP.
    EXPECT_NE(ledger_text().find("1PA|000008|128,129|CASH|1050.00||"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
    // Nothing to post: the voucher goes.
    accounts::post_purchase_document(*system, document(0));
    // Every posting here used number 8 and replaced the one before, so removing that voucher
    // empties the ledger.
    EXPECT_EQ(ledger_text(), "");
}
