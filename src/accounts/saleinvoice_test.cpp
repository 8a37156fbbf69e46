// The voucher of a first-edition sale invoice from its header and its
// sales tax system: credit and cash sales, other adjustment, round-off and
// an invoice with nothing to post.
#include "accounts/saleinvoice.h"

#include "accounts/testkit.h"
#include "trade/sales.h"

using namespace accountstest;

namespace {

// Sets up one taxed item, sales 1000 and tax 180, so that an invoice of net 1180 balances. Each
// test then changes only the settings or amounts it is about.
class SaleInvoiceVoucher : public PostingFixture {
protected:
    rt::Ref<DBFSERVER> taxes;
    rt::Ref<SITAXSYSTEM> system;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* c : {"CASH", "C1", "SALES", "VAT", "OTH"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        // Blank accounts switch the optional lines off until a test names one.
        for (const char* s : {"OTH_AC", "DISC_AC", "CDISC_AC", "ROUND_AC", "FREIGHT_AC", "OCT_AC"})
            set_sys(rt::Symbol(s), Value(""));
        set_sys("ROUNDIT"_sym, Value(false));
        set_sys("MULTIPCOMP"_sym, Value(false));
        set_kn("PCOMP"_sym, Value(""));
        set_kn("DBLINVOPT"_sym, Value(false));
        check("TAXTYPE");
        taxes = open("TAXTYPE");
        // The row is added before the tax system is created from the table, and the size check
        // below expects exactly one item from it.
        add(*taxes, {{"TXSEQNO", Value("T18")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(18)}});
        taxes->lib_setorder(Value("TX_NO"));
        system = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
        ASSERT_EQ(system->ATAXTYPE.size(), 1u);
        SITAXSYSITEM& it = *system->sale_item(1);
        it.SALEAC = Value("SALES"), it.TAXAC = Value("VAT"), it.ABTAC = Value("");
        // Zero surcharge rates keep those lines out, and equal DISTDISC and WODISCVAL mean no
        // discount.
        it.TAXRT = 18, it.SCRT = 0, it.ADSCRT = 0;
        it.DISTDISC = 1000, it.WODISCVAL = 1000, it.TAXVAL = 180;
    }
    void TearDown() override {
        taxes->CLOSE();
        PostingFixture::TearDown();
    }
    // The default "R" is simply not "C", so the customer is debited for whatever cash does not
    // cover.
    accounts::SaleInvoice invoice(double net, const char* cash_credit = "R", double cash = 0) {
        accounts::SaleInvoice inv;
        inv.taxes = Value(taxes);
        inv.kind = "S", inv.series = "A", inv.customer = "C1", inv.cash_credit = cash_credit;
        inv.number = 123, inv.date = date(2024, 5, 3), inv.net = net, inv.cash = cash;
        return inv;
    }
};

}  // namespace

TEST_F(SaleInvoiceVoucher, CreditCashAndPartPaidSales) {
    accounts::post_sale_invoice(*system, invoice(1180));
    EXPECT_EQ(ledger_text(),
              "SA |000123|128,129|C1|-1180.00||\n"
              "SA |000123|128,130|SALES|1000.00||\n"
              "SA |000123|128,131|VAT|180.00||\n");
    // Posting the same series and number again replaces the earlier voucher: the expected text
    // holds only the new four lines, with 1180 - 300 = 880 left to the customer.
    accounts::post_sale_invoice(*system, invoice(1180, "R", 300));
    EXPECT_EQ(ledger_text(),
              "SA |000123|128,129|CASH|-300.00||\n"
              "SA |000123|128,130|C1|-880.00||\n"
              "SA |000123|128,131|SALES|1000.00||\n"
              "SA |000123|128,132|VAT|180.00||\n");
    // A cash sale with an other adjustment: no customer line.
    set_sys("OTH_AC"_sym, Value("OTH"));
    // The cash line takes net and adjustment together, 1180 + 10 = 1190, balanced by the separate
    // OTH credit of 10.
    accounts::SaleInvoice cash = invoice(1180, "C");
    cash.other = 10;
    accounts::post_sale_invoice(*system, cash);
    EXPECT_EQ(ledger_text(),
              "SA |000123|128,129|CASH|-1190.00||\n"
              "SA |000123|128,130|SALES|1000.00||\n"
              "SA |000123|128,131|VAT|180.00||\n"
              "SA |000123|128,132|OTH|10.00||\n");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(SaleInvoiceVoucher, RoundOffWithoutItsAccountGoesToTheFirstCreditLine) {
    set_sys("ROUNDIT"_sym, Value(true));
    // Earlier than the invoice's date of 3 May 2024, so the round-off applies.
    set_sys("ROUNDDT"_sym, date(2024, 4, 1));
    accounts::SaleInvoice inv = invoice(1180.40);
    inv.round_off = 0.40;
    accounts::post_sale_invoice(*system, inv);
    EXPECT_EQ(ledger_text(),
              "SA |000123|128,129|C1|-1180.40||\n"
              "SA |000123|128,130|SALES|1000.40||\n"
              "SA |000123|128,131|VAT|180.00||\n");
    EXPECT_EQ(ledger_faults(), "");
    // Nothing but the party line: the earlier voucher goes.
    SITAXSYSITEM& it = *system->sale_item(1);
    // Zero amounts open no lines, which leaves the party line alone and leads to the deletion.
    it.DISTDISC = it.WODISCVAL = it.TAXVAL = 0;
    accounts::post_sale_invoice(*system, invoice(0));
    EXPECT_EQ(ledger_text(), "");
}

TEST_F(SaleInvoiceVoucher, TheAccountOfASalesperson) {
    check("SPMAS");
    auto people = open("SPMAS");
    add(*people, {{"SPCODE", Value("S1")}, {"SPACISNO", Value("SP1")}});
    // This row has no account, so the code is found but the answer still falls back to "CASH".
    add(*people, {{"SPCODE", Value("S2")}});
    people->CLOSE();
    // The account comes back as stored, so trailing blanks are trimmed before comparing.
    EXPECT_EQ(rt::rtrim(GETSPACCODE(Value("S1"))), "SP1");
    EXPECT_EQ(GETSPACCODE(Value("S2")), "CASH");
    EXPECT_EQ(GETSPACCODE(Value("NOBODY")), "CASH");
}
