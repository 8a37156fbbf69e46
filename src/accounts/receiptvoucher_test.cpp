// A first-edition receipt posted from its own table: the voucher goes into
// the ledger through the ledger posting, the bills it pays take the amounts
// and the receipt's first line takes what was applied.
#include "accounts/testkit.h"
#include "tables/kn-documents/receipt.h"

using namespace accountstest;

namespace {

// Each test starts from the same books: two posted sale bills, with the ledger, link and bill
// tables open. The receipt's own rows are left to the test.
class PostedReceipt : public PostingFixture {
protected:
    rt::Ref<RCDTL1> receipts;
    rt::Ref<DBFSERVER> accounts, ledger, links, bills;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"RCDTL1", "RCDTL2"}) check(cls);
        for (const char* c : {"CU00001", "REBATE1", "INTR001", "CASH001", "SALES"}) account(c);
        set_global("CASH"_sym, Value("CASH001"));
        // Two sale bills of the customer.
        for (int n : {123, 130})
            ASSERT_TRUE(LEDGERPOST({Value("1SS"), Value(n), date(2024, 4, n == 123 ? 5 : 9),
                                    Value(rt::Array{Value("CU00001"), Value("SALES")}),
                                    Value(rt::Array{Value(n == 123 ? -620.0 : -400.0), Value(n == 123 ? 620.0 : 400.0)})}));
        receipts = rt::ref_cast<RCDTL1>(open("RCDTL1"));
        accounts = open("ACCOUNT");
        accounts->lib_setorder(Value("AC_SR"));
        ledger = open("GRLEDGER");
        ledger->lib_setorder(Value("GL_SR"));
        links = open("LINK");
        bills = open("RCDTL2");
        bills->lib_setorder(Value("Rd2_sr"));
    }
    // The test framework runs this even when an assertion stopped SetUp half way, so a table may
    // never have been opened and its handle is tested before CLOSE.
    void TearDown() override {
        // The cast gives the list one element type: receipts is a Ref to RCDTL1, the others are
        // Refs to DBFSERVER.
        for (DBFSERVER* t : {static_cast<DBFSERVER*>(receipts.get()), accounts.get(), ledger.get(), links.get(),
                             bills.get()})
            if (t) t->CLOSE();
        PostingFixture::TearDown();
    }
    // Adds one paid bill to receipt A 42. The bill number goes in twice, as a number and as six
    // digits (123 gives 000123), and the serial is that of the bill's customer line in the ledger.
    void bill(int number, double received, double rebate = 0) {
        add(*bills, {{"RD2SR", Value("A")},
                     {"RD2RCPTNO", Value(42)},
                     {"RD2BILLSR", Value("1SS")},
                     {"RD2BILLNO", Value(number)},
                     {"RD2GLVHNO", Value(rt::padl(std::to_string(number), 6, '0'))},
                     {"RD2GLISNO", Value(serial(128, 129))},
                     {"RD2AMTRECD", Value(received)},
                     {"RD2REBATE", Value(rebate)}});
    }
};

}  // namespace

TEST_F(PostedReceipt, PostedReceiptLinksItsBills) {
    rt::settings().date_format = "DD/MM/YYYY";
    add(*receipts, {{"RD1SEQNO", Value(17)},
                    {"RD1TYPE", Value("B")},
                    {"RD1SR", Value("A")},
                    {"RD1RCPTNO", Value(42)},
                    {"RD1CUCODE", Value("C000001")},
                    {"RD1AMTRECD", Value(1000)},
                    {"RD1REBATE", Value(20)}});
    // The 600 received and the 20 rebate settle the 620 of bill 123, and 400 settles bill 130:
    // together 1020, the receipt's 1000 received plus its 20 rebate.
    bill(123, 600, 20);
    bill(130, 400);
    // The arguments go by position. The last one, CU00001, is the account the ledger lines carry,
    // not the C000001 in the receipt's row.
    const std::vector<Value> args{Value(accounts),   Value(ledger),        Value(links),     Value(bills),
                                  date(2024, 4, 30), Value("CASH001"),     Value("REBATE1"), Value("INTR001"),
                                  Value(true),       date(2024, 4, 1),     date(2024, 4, 30), Value("CU00001")};
    ASSERT_TRUE(rt::is_true(rt::send(*receipts, "POSTVOUCHER"_sym, rt::Args(args))));

    // The voucher stands in the ledger and the balances agree with it.
    const std::string text = ledger_text();
    // The voucher's three lines sum to zero: 1020 for the customer, -20 for the rebate and -1000
    // for cash.
    EXPECT_NE(text.find("Rc |A00042|128,129|CU00001|1020.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("Bill Nos. 1SS-000123(Re. 20.00) Dt. 05/04/24, 1SS-000130 Dt. 09/04/24(Rebate Allowed 20.00)|"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Rc |A00042|128,130|REBATE1|-20.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("Rc |A00042|128,131|CASH001|-1000.00|"), std::string::npos) << text;
    EXPECT_EQ(ledger_faults(), "");
    // The bills left -620 and -400 on the customer, which the 1020 brings to zero.
    EXPECT_DOUBLE_EQ(balance("CU00001"), 0);
    // Each bill is paid once, with its link; the receipt's party line carries the whole.
    ledger->lib_setorder(Value("GL_SR"));
    // The key is the series in three characters, the number in six and the line's serial, which is
    // why the receipt's series is sought below as Rc with a blank.
    ASSERT_TRUE(ledger->seek(Value("1SS000123" + serial(128, 129)), false));
    EXPECT_DOUBLE_EQ(number(*ledger, "GLLINKED"), 620);
    ASSERT_TRUE(ledger->seek(Value("1SS000130" + serial(128, 129)), false));
    EXPECT_DOUBLE_EQ(number(*ledger, "GLLINKED"), 400);
    ASSERT_TRUE(ledger->seek(Value("Rc A00042" + serial(128, 129)), false));
    // The receipt's line carries the opposite sign to the bills' 620 and 400.
    EXPECT_DOUBLE_EQ(number(*ledger, "GLLINK"), -1020);
    EXPECT_EQ(column(*links, "LINKAMOUNT"), "-620.00|-400.00");
    EXPECT_EQ(column(*links, "LINKEDGLVN"), "000123|000130");
}
