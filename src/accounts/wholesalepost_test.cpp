// Re-posting of second-edition wholesale invoices on a small company: the
// sales value as a credit, the discount and the round-off, cash bills,
// series kept out of the accounts.
#include "accounts/wholesalepost.h"

#include "accounts/trialkit.h"

using namespace accountstest;

namespace {

class WholesaleReposting : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        second_edition();
        for (const char* cls : {"C_INVHDR", "C_STOCK", "C_CNDTL", "TAXTYPE", "BATCH"}) check(cls);
        for (const char* c : {"CASH", "C1", "SALES", "OUTVAT", "WDISC", "ROUND"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        for (const char* s : {"WDISCAC", "WOTHADJAC", "WROUNDOFFAC", "SECRETEWHSR", "TROSR", "TROSREXP"})
            set_sys(rt::Symbol(s), Value(""));
        auto taxes = open("TAXTYPE");
        add(*taxes, {{"TXSEQNO", Value("S5")},
                     {"TXFLAG", Value("S")},
                     {"TXRSTRATE", Value(5)},
                     {"TXPOSTAC", Value("SALES")},
                     {"TXTAXAC", Value("OUTVAT")}});
        taxes->CLOSE();
    }
    // Ten at 100 less 5 %: 950 and 47.50 of tax.
    void invoice(long no, double net, const char* mode = "R", double other = 0) {
        auto h = open("C_INVHDR");
        add(*h, {{"SISSR", Value("A")},
                 {"SISEQNO", Value(no)},
                 {"SIDATE", date(2024, 5, 2)},
                 {"CUCD", Value("C1")},
                 {"PYMTMODE", Value(mode)},
                 {"NETAMT", Value(net)},
                 {"OTHADJ", Value(other)},
                 {"DUEDT", date(2024, 6, 1)}});
        h->CLOSE();
        auto st = open("C_STOCK");
        add(*st, {{"STSR", Value("I")},
                  {"STSEQSR", Value("A")},
                  {"STSEQNO", Value(no)},
                  {"STISEQNO", Value(serial(128, 129))},
                  {"TXCD", Value("S5")},
                  {"TOTQTY1", Value(10)},
                  {"CONVFACTOR", Value(1)},
                  {"RATE", Value(100)},
                  {"DISCRT", Value(5)},
                  {"NETDISCRT", Value(5)}});
        st->CLOSE();
    }
    // Invoices 1 to 3 of series A, the third paid in cash.
    void three_invoices() {
        invoice(1, 997.50);
        invoice(2, 998.00);
        invoice(3, 997.50, "C");
    }
    // The three re-posted: TRUE when each was.
    std::function<bool()> repost_three = [] { return accounts::repost_wholesale("A", 1, 3) == 3; };
};

}  // namespace

TEST_F(WholesaleReposting, SalesValueTaxDiscountAndRoundOff) {
    invoice(1, 997.50);
    invoice(2, 998.00);
    invoice(3, 997.50, "C");
    EXPECT_EQ(accounts::repost_wholesale("A", 1, 3), 3);
    EXPECT_EQ(ledger_text(),
              "rIA|000001|128,129|C1|-997.50||20240601\n"
              "rIA|000001|128,130|SALES|950.00||\n"
              "rIA|000001|128,131|OUTVAT|47.50||\n"
              // Without a round-off account the rest stays on the sales line.
              "rIA|000002|128,129|C1|-998.00||20240601\n"
              "rIA|000002|128,130|SALES|950.50||\n"
              "rIA|000002|128,131|OUTVAT|47.50||\n"
              "rIA|000003|128,129|CASH|-997.50||20240601\n"
              "rIA|000003|128,130|SALES|950.00||\n"
              "rIA|000003|128,131|OUTVAT|47.50||\n");
    EXPECT_EQ(ledger_faults(), "");
    set_sys("WDISCAC"_sym, Value("WDISC"));
    set_sys("WROUNDOFFAC"_sym, Value("ROUND"));
    accounts::repost_wholesale("A", 2, 2);
    EXPECT_EQ(ledger_text().substr(ledger_text().find("rIA|000002")),
              "rIA|000002|128,129|C1|-998.00||20240601\n"
              "rIA|000002|128,130|SALES|1000.00||\n"
              "rIA|000002|128,131|OUTVAT|47.50||\n"
              "rIA|000002|128,132|WDISC|-50.00||\n"
              "rIA|000002|128,133|ROUND|0.50||\n"
              "rIA|000003|128,129|CASH|-997.50||20240601\n"
              "rIA|000003|128,130|SALES|950.00||\n"
              "rIA|000003|128,131|OUTVAT|47.50||\n");
    EXPECT_EQ(ledger_faults(), "");
    // A series kept out of the accounts loses its vouchers.
    set_sys("SECRETEWHSR"_sym, Value("A"));
    accounts::repost_wholesale("A", 1, 3);
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(balance("C1"), 0);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(WholesaleReposting, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    three_invoices();
    const TrialCount n = kill_at_each_step(repost_three);
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(WholesaleReposting, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    three_invoices();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(repost_three, 10);
}
