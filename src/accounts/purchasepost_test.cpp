// Re-posting of second-edition purchase invoices on a small company: the
// voucher of each invoice from its stock lines, the tax and amount
// differences, invoices kept out of the accounts, numbers without an
// invoice, bad accounts, posting twice, a run killed half way, on a full
// disk and beside a second station, and four
// stations re-posting and deleting the postings at once while one at a
// time is killed.
#include "accounts/purchasepost.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "accounts/deletion.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/trialkit.h"
#include "tables/accounts/ledgertexts.h"
#include "trade/taxsystem.h"

using namespace accountstest;

namespace {

class PurchaseReposting : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        second_edition();
        for (const char* cls : {"C_PIHDR", "C_STOCK", "C_CNDTL", "SUPPLIER", "TAXTYPE", "BATCH"}) check(cls);
        for (const char* c : {"CASH", "SUP1", "PURCH", "VAT", "PURCH0", "DIFF"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        for (const char* s : {"PDISCAC", "PTAXDIFFAC", "PAMTDIFFAC", "POTHADJAC", "SECRETEPURSR", "TRISR", "TRISREXP"})
            set_sys(rt::Symbol(s), Value(""));
        auto taxes = open("TAXTYPE");
        add(*taxes, {{"TXSEQNO", Value("P5")},
                     {"TXFLAG", Value("P")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("PURCH")},
                     {"TXTAXAC", Value("VAT")}});
        add(*taxes, {{"TXSEQNO", Value("P0")},
                     {"TXFLAG", Value("P")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("PURCH0")},
                     {"TXTAXAC", Value("")}});
        taxes->CLOSE();
        auto suppliers = open("SUPPLIER");
        add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("Supplier")}, {"SUACISNO", Value("SUP1")}});
        add(*suppliers, {{"SUCODE", Value("S9")}, {"SUNAME", Value("Unknown")}, {"SUACISNO", Value("NOSUCH")}});
        suppliers->CLOSE();
    }
    // An invoice with its lines {tax code, quantity, rate, discount %}.
    struct Line {
        const char* code;
        double qty, rate, disc;
    };
    void invoice(const char* series, long no, double net, double tax, std::vector<Line> lines,
                 const char* supplier = "S1", const char* mode = "R") {
        auto h = open("C_PIHDR");
        add(*h, {{"PHSSR", Value(series)},
                 {"PHSEQNO", Value(no)},
                 {"PHDATE", date(2024, 5, 1 + no % 28)},
                 {"SUPCD", Value(supplier)},
                 {"BILLNO", Value("B" + std::to_string(no))},
                 {"BILLDT", date(2024, 4, 30)},
                 {"PYMTMODE", Value(mode)},
                 {"NETAMT", Value(net)},
                 {"TAXAMT", Value(tax)},
                 {"DUEDT", date(2024, 6, 30)}});
        h->CLOSE();
        auto st = open("C_STOCK");
        std::string item{static_cast<char>(128), static_cast<char>(128)};
        for (const Line& l : lines) {
            item[1] = static_cast<char>(item[1] + 1);
            add(*st, {{"STSR", Value("P")},
                      {"STSEQSR", Value(series)},
                      {"STSEQNO", Value(no)},
                      {"STISEQNO", Value(item)},
                      {"TXCD", Value(l.code)},
                      {"TOTQTY1", Value(l.qty)},
                      {"CONVFACTOR", Value(1)},
                      {"RATE", Value(l.rate)},
                      {"DISCRT", Value(l.disc)},
                      {"NETDISCRT", Value(l.disc)}});
        }
        st->CLOSE();
    }
    double header_tax(const char* series, long no) {
        auto h = open("C_PIHDR", Value(true));
        h->lib_setorder(Value("PH_NO"));
        EXPECT_TRUE(h->seek(Value(std::string(series) + rt::padl(std::to_string(no), 6, '0')), false));
        const double t = number(*h, "TAXAMT");
        h->CLOSE();
        return t;
    }
    long run(const char* series, long first, long last, bool recalc = false) {
        return accounts::repost_purchases({series, first, last, recalc});
    }
    // Invoices 1 and 2 of series A, and number 3 with a voucher but no
    // invoice any more.
    void three_numbers() {
        invoice("A", 1, 997.50, 47.50, {{"P5", 10, 100, 5}});
        invoice("A", 2, 210, 10, {{"P0", 2, 100, 0}});
        ASSERT_TRUE(LEDGERPOST({Value("rPA"), Value(3), date(2024, 6, 3),
                                Value(rt::Array{Value("SUP1"), Value("PURCH")}), Value(rt::Array{Value(50.0), Value(-50.0)})}));
    }
    // The three re-posted with the tax worked out again: TRUE when each was.
    std::function<bool()> repost_three = [this] { return run("A", 1, 3, true) == 3; };
};

}  // namespace

TEST_F(PurchaseReposting, EachInvoiceBecomesABalancedVoucherAndPostingAgainChangesNothing) {
    // 10 x 100 less 5 %: 950 and 47.50 of tax.
    invoice("A", 1, 997.50, 47.50, {{"P5", 10, 100, 5}});
    // An item without a tax account: one purchase line with its tax.
    invoice("A", 2, 210, 10, {{"P0", 2, 100, 0}});
    // Paid in cash.
    invoice("A", 3, 105, 5, {{"P5", 1, 100, 0}}, "S1", "C");
    EXPECT_EQ(run("A", 1, 4), 4);
    const std::string once = ledger_text();
    EXPECT_EQ(once,
              "rPA|000001|128,129|SUP1|997.50||20240630\n"
              "rPA|000001|128,130|PURCH|-950.00||\n"
              "rPA|000001|128,131|VAT|-47.50||\n"
              "rPA|000002|128,129|SUP1|210.00||20240630\n"
              "rPA|000002|128,130|PURCH0|-210.00||\n"
              "rPA|000003|128,129|CASH|105.00||20240630\n"
              "rPA|000003|128,130|PURCH|-100.00||\n"
              "rPA|000003|128,131|VAT|-5.00||\n");
    {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(l->seek(Value("rPA000001" + serial(128, 129)), false));
        EXPECT_EQ(rt::rtrim(text(*l, "GLREFVNO")), "B1");
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("rPA"), Value("000001"), Value("  "), Value(true)})),
                  "Bill No.B1 Dated Apr 30,2024");
        l->CLOSE();
    }
    EXPECT_EQ(balance("PURCH"), -1050);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(run("A", 1, 3), 3);
    EXPECT_EQ(ledger_text(), once);
    EXPECT_EQ(balance("PURCH"), -1050);
    EXPECT_EQ(balance("SUP1"), 1207.5);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PurchaseReposting, DifferencesOfTaxAndAmountAndTheRecalculatedTax) {
    // Stored tax 50 against 47.50 worked out: the 2.50 goes to the tax line.
    invoice("A", 1, 1000, 50, {{"P5", 10, 100, 5}});
    // A paisa more than the lines: it lands on the second line.
    invoice("A", 2, 997.51, 47.50, {{"P5", 10, 100, 5}});
    run("A", 1, 2);
    EXPECT_EQ(ledger_text(),
              "rPA|000001|128,129|SUP1|1000.00||20240630\n"
              "rPA|000001|128,130|PURCH|-950.00||\n"
              "rPA|000001|128,131|VAT|-50.00||\n"
              "rPA|000002|128,129|SUP1|997.51||20240630\n"
              "rPA|000002|128,130|PURCH|-950.01||\n"
              "rPA|000002|128,131|VAT|-47.50||\n");
    // With a tax difference account the difference goes there.
    set_sys("PTAXDIFFAC"_sym, Value("DIFF"));
    run("A", 1, 1);
    EXPECT_EQ(balance("DIFF"), -2.5);
    EXPECT_EQ(balance("VAT"), -95);
    // Recalculated: the stored tax becomes the worked-out one, no difference.
    run("A", 1, 1, true);
    EXPECT_EQ(header_tax("A", 1), 47.5);
    EXPECT_EQ(balance("DIFF"), 0);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PurchaseReposting, InvoicesKeptOutOfTheAccountsAndNumbersWithoutAnInvoiceLoseTheirVouchers) {
    invoice("A", 1, 997.50, 47.50, {{"P5", 10, 100, 5}});
    invoice("A", 2, 997.50, 47.50, {{"P5", 10, 100, 5}});
    run("A", 1, 2);
    // Invoice 2 goes; series A is kept out of the accounts.
    {
        auto h = open("C_PIHDR");
        h->lib_setorder(Value("PH_NO"));
        ASSERT_TRUE(h->seek(Value("A000002"), false));
        ASSERT_TRUE(h->RECLOCK(Value()));
        h->delete_record();
        h->COMMITANDUNLOCK();
        h->CLOSE();
    }
    run("A", 2, 2);
    EXPECT_EQ(ledger_text().find("000002"), std::string::npos);
    set_sys("SECRETEPURSR"_sym, Value("AB"));
    run("A", 1, 1, true);
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(header_tax("A", 1), 47.5);
    EXPECT_EQ(balance("SUP1"), 0);
    EXPECT_EQ(ledger_faults(), "");
    // An empty range.
    EXPECT_EQ(run("A", 5, 4), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Purchase Inv. Posting Data does't Exist");
    ui.shown.clear();
}

TEST_F(PurchaseReposting, AnAccountMissingFromTheChartKeepsTheEarlierPosting) {
    invoice("A", 1, 997.50, 47.50, {{"P5", 10, 100, 5}});
    run("A", 1, 1);
    const std::string before = ledger_text();
    {
        auto h = open("C_PIHDR");
        h->lib_setorder(Value("PH_NO"));
        ASSERT_TRUE(h->seek(Value("A000001"), false));
        edit(*h, {{"SUPCD", Value("S9")}, {"NETAMT", Value(1000.0)}});
        h->CLOSE();
    }
    run("A", 1, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Voucher rPA-000001 names account NOSUCH, which is not in the chart of accounts. Nothing was saved.");
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), before);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PurchaseReposting, ARunKilledHalfWayIsFinishedByTheNextRun) {
    for (long n = 1; n <= 60; ++n)
        invoice("A", n, 997.50 + n, 47.50, {{"P5", 10, 100, 5}, {"P0", 1, static_cast<double>(n) - 5, 0}});
    // Two states of the invoices: the rates as entered, and one more.
    auto shift_rates = [&](double by) {
        auto st = open("C_STOCK");
        st->lib_setorder(Value(0));
        for (st->go_top(); !st->eof(); st->skip(1)) edit(*st, {{"RATE", Value(number(*st, "RATE") + by)}});
        st->CLOSE();
    };
    run("A", 1, 60);
    const std::string first = ledger_text();
    shift_rates(1);
    run("A", 1, 60);
    const std::string second = ledger_text();
    ASSERT_NE(first, second);
    ASSERT_EQ(ledger_faults(), "");
    int killed = 0;
    for (int delay_ms : {2, 10, 30, 80}) {
        shift_rates(-1);
        run("A", 1, 60);
        ASSERT_EQ(ledger_text(), first);
        // A child re-posts the changed invoices and is killed on the way.
        shift_rates(1);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run("A", 1, 60);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        killed += WIFSIGNALED(status);
        // The next run leaves the ledger as one posting of them would.
        run("A", 1, 60);
        EXPECT_EQ(ledger_faults(), "") << delay_ms;
        EXPECT_EQ(ledger_text(), second) << delay_ms;
    }
    EXPECT_GT(killed, 0);
}

TEST_F(PurchaseReposting, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    three_numbers();
    const TrialCount n = kill_at_each_step(repost_three);
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(PurchaseReposting, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    three_numbers();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(repost_three, 10);
}

// An office re-posting its purchases: four stations re-post ranges of
// invoices of two series and delete the purchase postings of ranges of
// days, again and again, while one of them at a time is killed and started
// again (postingoffice_testkit.h). The company opened afterwards holds
// balances equal to their lines, no line twice and whole indexes, as
// readers we did not write read them; each invoice's voucher is the one a
// whole re-posting writes, or absent, as the runs over it allow; and one
// re-posting of everything then leaves the books of an uninterrupted run.
TEST_F(PurchaseReposting, FourStationsRepostingAndDeletingAtOnceWhileOneAtATimeIsKilled) {
    for (long n = 1; n <= 8; ++n)
        invoice("A", n, 997.50 + n, 47.50, {{"P5", 10, 100, 5}, {"P0", 1, static_cast<double>(n) + 5, 0}});
    for (long n = 1; n <= 6; ++n)
        invoice("B", n, 420 + n, 20, {{"P5", 4, 100, 0}, {"P0", 1, static_cast<double>(n), 0}});
    office::RepostingOffice o;
    o.last = {{"A", 8}, {"B", 6}};
    // Invoice n is dated May 1 + n.
    o.first_day = 2, o.last_day = 9;
    o.day_of = [](const std::string&, int n) { return 1 + n; };
    o.voucher_lines = [this](const std::string& series, int n) {
        return voucher_lines("rP" + series + "|" + rt::padl(std::to_string(n), 6, '0') + "|");
    };
    o.repost = [this](const std::string& series, int from, int upto) {
        return run(series.c_str(), from, upto) == upto - from + 1;
    };
    o.delete_days = [this](int from, int upto) { accounts::delete_postings("rP", date(2024, 5, from), date(2024, 5, upto)); };
    o.found_nothing = "Delete Posting: No Posting Data Exist\n";
    o.books = [this] { return books(); };
    o.other_faults = [this] { return blank_rows() + shown_and_errors(); };
    EXPECT_EQ(office::reposting_office_runs(o), 0);
}
