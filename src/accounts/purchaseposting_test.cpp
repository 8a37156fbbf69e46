// Re-posting of first-edition purchase invoices: the voucher rebuilt from
// the stock lines, the lines re-dated, the hand-edited-voucher refusal, a
// run killed, on a full disk and beside a second station, and four
// stations re-posting at once while one at a time is killed.
#include "accounts/purchaseposting.h"

#include "accounts/postingoffice_testkit.h"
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
    // The re-posting of June as a trial runs it (the run says nothing of itself).
    std::function<bool()> whole_repost = [this] {
        repost();
        return true;
    };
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
    const TrialCount n = kill_at_each_step(whole_repost);
    EXPECT_GT(n.trials, testkit::least_steps_tried(5));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(FirstEditionPurchases, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(whole_repost, 5);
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

// An office re-posting its purchases: four stations re-post ranges of days
// of the series again and again while one of them at a time is killed and
// started again (postingoffice_testkit.h): each invoice's voucher is the one
// a whole re-posting writes, or absent, as the runs over it allow, the books
// are whole as readers we did not write read them, and one re-posting of
// everything then leaves the books of an uninterrupted run, every stock line
// dated as its invoice.
TEST_F(FirstEditionPurchases, FourStationsRepostingAtOnceWhileOneAtATimeIsKilled) {
    // Invoices 1 to 8 of June 2 to 9, their stock lines of a day before:
    // the fixture's invoice 4 moved to June 5 and the others beside it.
    {
        auto h = open("PIHDR");
        h->go_top();
        edit(*h, {{"PIDATE", date(2024, 6, 5)}});
        h->CLOSE();
    }
    for (int n = 1; n <= 8; ++n) {
        if (n == 4) continue;
        auto h = open("PIHDR");
        add(*h, {{"PISERIES", Value("A")},
                 {"PISEQNO", Value(n)},
                 {"PIDATE", date(2024, 6, 1 + n)},
                 {"PISPCD", Value("S1")},
                 {"PIINVNO", Value("B" + std::to_string(n))},
                 {"PINETAMT", Value(105.0 * n)},
                 {"PITAXAMT", Value(5.0 * n)}});
        h->CLOSE();
        auto st = open("STOCK");
        for (int line = 1; line <= 2; ++line)
            add(*st, {{"STSR", Value("P")},
                      {"STSERIES", Value("A")},
                      {"STSEQNO", Value(n)},
                      {"STDATE", date(2024, 6, n)},
                      {"STTXSEQNO", Value("P5")},
                      {"STQTYIN", Value(n * line)},
                      {"STRATE", Value(100.0 / (3 - line))},
                      {"STBOXSIZE", Value(1)}});
        st->CLOSE();
    }
    office::RepostingOffice o;
    o.last = {{"A", 8}};
    o.day_of = [](const std::string&, int n) { return n + 1; };
    o.voucher_lines = [this](const std::string&, int n) {
        return voucher_lines("PA |" + rt::padl(std::to_string(n), 6, '0') + "|");
    };
    // A range of invoices re-posted as the days from the first's to the
    // last's, directly (a run that says nothing when whole).
    o.repost = [this](const std::string&, int from, int upto) {
        accounts::PurchaseReposting r;
        r.from = date(2024, 6, from + 1), r.to = date(2024, 6, upto + 1);
        return accounts::repost_purchases(r);
    };
    o.books = [this] {
        auto st = open("STOCK");
        const std::string dates = column(*st, "STDATE");
        st->CLOSE();
        return books() + "stock dated " + dates + "\n";
    };
    o.other_faults = [this] { return blank_rows() + shown_and_errors(); };
    EXPECT_EQ(office::reposting_office_runs(o), 0);
}
