// Re-posting of first-edition purchase invoices: the voucher rebuilt from
// the stock lines, the lines re-dated, the hand-edited-voucher refusal.
#include "accounts/purchaseposting.h"

#include "accounts/trialkit.h"

using namespace accountstest;

namespace {

class FirstEditionPurchases : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls : {"PIHDR", "STOCK", "TAXTYPE", "BATCH", "SUPPLIER", "PURMAS", "CR2HDR", "CR2DTL"})
            check(cls);
        for (const char* c : {"CASH", "SUP", "PURCH", "VAT"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        set_kn("PCOMP"_sym, Value(""));
        set_sys("DEFAULTSSR"_sym, Value("A"));
        set_sys("MULTISERIES"_sym, Value(false));
        set_sys("EDTPIVOUCHER"_sym, Value(false));
        auto taxes = open("TAXTYPE");
        add(*taxes, {{"TXSEQNO", Value("P5")},
                     {"TXFLAG", Value("P")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("PURCH")},
                     {"TXTAXAC", Value("VAT")}});
        taxes->CLOSE();
        auto s = open("SUPPLIER");
        add(*s, {{"SUCODE", Value("S1")}, {"SUACISNO", Value("SUP")}});
        s->CLOSE();
        auto h = open("PIHDR");
        add(*h, {{"PISERIES", Value("A")},
                 {"PISEQNO", Value(4)},
                 {"PIDATE", date(2024, 6, 2)},
                 {"PISPCD", Value("S1")},
                 {"PIINVNO", Value("B77")},
                 {"PINETAMT", Value(1050.0)},
                 {"PITAXAMT", Value(50.0)}});
        h->CLOSE();
        auto st = open("STOCK");
        add(*st, {{"STSR", Value("P")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(4)},
                  {"STDATE", date(2024, 6, 1)},
                  {"STTXSEQNO", Value("P5")},
                  {"STQTYIN", Value(10)},
                  {"STRATE", Value(100)},
                  {"STBOXSIZE", Value(1)}});
        st->CLOSE();
    }
    void repost(bool edit_flag = false) {
        rt::call_function("PURCHASEPOST"_sym,
                          {Value("P"), Value(true), date(2024, 6, 1), date(2024, 6, 30), Value(edit_flag), Value("A")});
    }
};

}  // namespace

TEST_F(FirstEditionPurchases, ThePurchaseVoucherIsRebuiltFromTheStockLines) {
    repost();
    EXPECT_EQ(ledger_text(),
              "PA |000004|128,129|SUP|1050.00||\n"
              "PA |000004|128,130|PURCH|-1000.00||\n"
              "PA |000004|128,131|VAT|-50.00||\n");
    auto st = open("STOCK");
    EXPECT_EQ(column(*st, "STDATE"), "20240602");
    st->CLOSE();
    repost();
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(balance("SUP"), 1050);
}

TEST_F(FirstEditionPurchases, HandEditedVouchersAreNotRepostedOverTheUsersWill) {
    set_sys("EDTPIVOUCHER"_sym, Value(true));
    repost(true);
    EXPECT_EQ(ledger_text(), "");
    // The re-posting command of purchases is refused outright.
    EXPECT_TRUE(repost_command("P"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RePosting Not Available, Purchase Voucher Is Editable");
    ui.shown.clear();
}

TEST_F(FirstEditionPurchases, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    const TrialCount n = kill_at_each_step([&] {
        repost();
        return true;
    });
    EXPECT_GT(n.trials, 5);
}

// Re-posted from its window on a disk full from each of its writes on,
// every error answered so that the run goes on: it never ends saying
// "Completed", it says that the re-posting was not completed and what
// stands.
TEST_F(FirstEditionPurchases, OnAFullDiskTheRepostingNeverSaysItIsComplete) {
    set_sys("DEFAULTSSR"_sym, Value("A"));
    auto run = [&] {
        accounts::PurchaseReposting r;
        r.from = date(2024, 6, 1), r.to = date(2024, 6, 30);
        r.direct = false;
        accounts::repost_purchases(r);
    };
    expect_done_only_when_whole(run, "Completed", 3);
    EXPECT_EQ(ledger_faults(), "");
}
