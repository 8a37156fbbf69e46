// Re-posting of first-edition receipts: the voucher with its narrations,
// the bill links added once, the party line's linked total, and receipt
// vouchers whose receipt is gone.
#include "accounts/fereceipts.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "accounts/bank/balvalid.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/trialkit.h"

using namespace accountstest;

namespace {

class FirstEditionReceipts : public TrialFixture {
protected:
    // The bill links, one a line: "payer>bill amount".
    // The links as a set, in key order: a receipt re-posted after a killed
    // run may write its links to two bills in the other order, the same
    // links all the same.
    std::string links_text() {
        auto links = open("LINK");
        std::vector<std::string> rows;
        for (links->go_top(); !links->eof(); links->skip(1))
            rows.push_back(text(*links, "LINKGLSR") + text(*links, "LINKGLVN") + ">" + text(*links, "LINKEDGLSR") +
                           text(*links, "LINKEDGLVN") + " " + std::to_string(number(*links, "LINKAMOUNT")) + "\n");
        links->CLOSE();
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (const auto& r : rows) out += r;
        return out;
    }
    std::string books() override { return TrialFixture::books() + links_text(); }
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls : {"RCHDR", "RCDTL1", "RCDTL2", "CUSTOMER"}) check(cls);
        for (const char* c : {"CASH", "C1", "SALES", "REB"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
        set_sys("MULTISERIES"_sym, Value(true));
        rt::settings().date_format = "DD/MM/YYYY";
        auto customers = open("CUSTOMER");
        add(*customers, {{"CUCODE", Value("K1")}, {"CUACISNO", Value("C1")}});
        customers->CLOSE();
        // Two bills of the customer.
        for (int n : {1, 2})
            ASSERT_TRUE(LEDGERPOST({Value("1CC"), Value(n), date(2012, 4, n == 1 ? 15 : 20),
                                    Value(rt::Array{Value("C1"), Value("SALES")}),
                                    Value(rt::Array{Value(-100.0 * n), Value(100.0 * n)})}));
        auto h = open("RCHDR");
        add(*h, {{"RHSEQNO", Value(4)},
                 {"RHDATE", date(2012, 5, 2)},
                 {"RHCASHAC", Value("CASH")},
                 {"RHREBATEAC", Value("REB")}});
        h->CLOSE();
        auto d1 = open("RCDTL1");
        add(*d1, {{"RD1SEQNO", Value(4)},
                  {"RD1TYPE", Value("B")},
                  {"RD1SR", Value("A")},
                  {"RD1RCPTNO", Value(1)},
                  {"RD1CUCODE", Value("K1")},
                  {"RD1AMTRECD", Value(295.0)},
                  {"RD1REBATE", Value(5.0)}});
        d1->CLOSE();
        auto d2 = open("RCDTL2");
        for (int n : {1, 2})
            add(*d2, {{"RD2SR", Value("A")},
                      {"RD2RCPTNO", Value(1)},
                      {"RD2BILLSR", Value("1CC")},
                      {"RD2BILLNO", Value(n)},
                      {"RD2GLVHNO", Value(rt::padl(std::to_string(n), 6, '0'))},
                      {"RD2GLISNO", Value(serial(128, 129))},
                      {"RD2AMTRECD", Value(n == 1 ? 95.0 : 200.0)},
                      {"RD2REBATE", Value(n == 1 ? 5.0 : 0.0)}});
        d2->CLOSE();
    }
    // A voucher of the receipts' series that no receipt has.
    void stale_voucher() {
        ASSERT_TRUE(
            LEDGERPOST({Value("Rc "), Value("A00009"), date(2012, 5, 3), Value(rt::Array{Value("C1"), Value("CASH")}),
                        Value(rt::Array{Value(50.0), Value(-50.0)})}));
    }
    // The receipts of April and May re-posted: TRUE when whole (what it
    // says of itself taken).
    std::function<bool()> repost_april_and_may = [this] {
        const bool done = accounts::repost_dated_receipts(date(2012, 4, 1), date(2012, 5, 31), Value());
        ui.shown.clear();
        return done;
    };
};

}  // namespace

TEST_F(FirstEditionReceipts, AReceiptAgainstTwoBillsIsPostedAndLinkedOnce) {
    // A receipt voucher in the range whose receipt no longer exists.
    ASSERT_TRUE(
        LEDGERPOST({Value("Rc "), Value("A00009"), date(2012, 5, 3), Value(rt::Array{Value("C1"), Value("CASH")}),
                    Value(rt::Array{Value(50.0), Value(-50.0)})}));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(accounts::repost_dated_receipts(date(2012, 4, 1), date(2012, 5, 31), Value()));
        EXPECT_EQ(ui.count("info"), 1);
        ui.shown.clear();
    }
    const std::string said =
        "Cash received against  Bill Nos. 1CC-000001(Re. 5.00) Dt. 15/04/12, 1CC-000002 Dt. 20/04/12";
    const std::string text = ledger_text();
    EXPECT_NE(text.find("Rc |A00001|128,129|C1|300.00|" + said + "(Rebate Allowed 5.00)|"), std::string::npos) << text;
    EXPECT_NE(text.find("Rc |A00001|128,130|REB|-5.00|Rebate allowed to Account C1|"), std::string::npos) << text;
    EXPECT_NE(text.find("Rc |A00001|128,131|CASH|-295.00|" + said + "|"), std::string::npos) << text;
    EXPECT_EQ(text.find("A00009"), std::string::npos);
    auto links = open("LINK");
    EXPECT_EQ(column(*links, "LINKAMOUNT"), "-100.00|-200.00");
    links->CLOSE();
    auto l = open("GRLEDGER");
    l->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(l->seek(Value("Rc A00001" + serial(128, 129)), false));
    EXPECT_EQ(number(*l, "GLLINK"), -300);
    l->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(FirstEditionReceipts, ARunKilledAtEachStepAndDoneAgainLeavesTheBooksOfOneRun) {
    stale_voucher();
    const TrialCount n = kill_at_each_step(repost_april_and_may);
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the books of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(FirstEditionReceipts, OnAFullDiskOrBesideASecondStationTheRunLeavesTheBooksOfOneRun) {
    stale_voucher();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(repost_april_and_may, 10);
}

// A re-posting stopped as it adds a receipt's bill link while a second
// station re-posts the same receipts: the second does not add the link
// again (it waits for the first, or finds the link keyed), and once both
// have ended each bill has its link once.
TEST_F(FirstEditionReceipts, ALinkBeingAddedAtOneStationIsNotAddedAgainAtAnother) {
    GLOBALCLOSE();
    OtherWriters others;
    testkit::StoppedWriter first("link added#1", patient_station(repost_april_and_may));
    ASSERT_TRUE(first.stopped());
    const pid_t second = testkit::spawn(patient_station(repost_april_and_may));
    // The second runs to its end, or waits for the first: let go after a while.
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 30 && !ended; ++i) {
        ended = ::waitpid(second, &status, WNOHANG) == second;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(first.go_on(), 0);
    if (!ended) ::waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(links_text(), "Rc A00001>1CC000001 -100.000000\nRc A00001>1CC000002 -200.000000\n");
    EXPECT_EQ(ledger_faults(), "");
}

// A re-posting stopped as it adds a receipt's bill link while another
// station runs the balance validation, which sums the links into the
// lines' totals: the validation waits for the receipt's links, and once
// both have ended every line's totals are what its links make and reserve.
TEST_F(FirstEditionReceipts, TheBalanceValidationWaitsForAReceiptsLinksHalfWritten) {
    GLOBALCLOSE();
    OtherWriters others;
    testkit::StoppedWriter posting("link added#1", patient_station(repost_april_and_may));
    ASSERT_TRUE(posting.stopped());
    testkit::StoppedWriter validation("balances awaited", [] {
        std::string error;
        return accounts::bank::balance_validation(true, true, &error) ? 0 : 1;
    });
    EXPECT_TRUE(validation.stopped()) << "the validation ran beside the re-posting";
    EXPECT_EQ(posting.go_on(), 0);
    EXPECT_EQ(validation.go_on(), 0);
    EXPECT_EQ(links_text(), "Rc A00001>1CC000001 -100.000000\nRc A00001>1CC000002 -200.000000\n");
    auto l = open("GRLEDGER");
    l->lib_setorder(Value("GL_SR"));
    const std::pair<std::string, std::pair<const char*, double>> totals[] = {
        {"Rc A00001", {"GLLINK", -300}}, {"1CC000001", {"GLLINKED", 100}}, {"1CC000002", {"GLLINKED", 200}}};
    for (const auto& [line, total] : totals) {
        ASSERT_TRUE(l->seek(Value(line + serial(128, 129)), false)) << line;
        EXPECT_EQ(number(*l, total.first), total.second) << line;
    }
    l->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
}

// A receipt whose row another station holds, the user giving up the wait:
// the run passes it over, writes nothing of it and says so in place of
// "Completed".
TEST_F(FirstEditionReceipts, AReceiptHeldAtAnotherStationIsPassedOverAndTold) {
    HeldRow holding(dir.str() + "/RCDTL1.DBF", 1);
    ASSERT_TRUE(holding.ready());
    EXPECT_FALSE(accounts::repost_dated_receipts(date(2012, 4, 1), date(2012, 5, 31), Value()));
    EXPECT_EQ(ledger_text().find("Rc |A00001"), std::string::npos) << ledger_text();
    EXPECT_EQ(links_text(), "");
    EXPECT_FALSE(ui.showed("info", "Completed"));
    EXPECT_TRUE(ui.showed("error", "Receipts in use at another station were not re-posted:\n000004/A000001"));
    ui.shown.clear();
    ASSERT_EQ(holding.release(), 0);
    // Free again, it is posted.
    EXPECT_TRUE(accounts::repost_dated_receipts(date(2012, 4, 1), date(2012, 5, 31), Value()));
    EXPECT_NE(ledger_text().find("Rc |A00001"), std::string::npos);
    ui.shown.clear();
}

// An office re-posting its receipts: four stations re-post the receipts of
// ranges of days and remove the receipts' vouchers of ranges of days in
// voucher entry (their bill links with them), again and again, while one
// of them at a time is killed and started again (postingoffice_testkit.h):
// each receipt's voucher is the
// one a whole re-posting writes, or absent, as the runs over it allow, the
// books are whole as readers we did not write read them, and one
// re-posting of everything then leaves the books of an uninterrupted run,
// each bill link once.
TEST_F(FirstEditionReceipts, FourStationsRepostingAtOnceWhileOneAtATimeIsKilled) {
    // The tables a voucher's removal in voucher entry reads.
    for (const char* cls : {"VHEADER", "PDCHDR", "CHQISSUE"}) check(cls);
    // Receipts 2 to 6 more, receipt n on May n + 1 (the fixture's 1 on May
    // 2) against one bill or both.
    for (int n = 2; n <= 6; ++n) {
        auto h = open("RCHDR");
        add(*h, {{"RHSEQNO", Value(10 + n)},
                 {"RHDATE", date(2012, 5, n + 1)},
                 {"RHCASHAC", Value("CASH")},
                 {"RHREBATEAC", Value("REB")}});
        h->CLOSE();
        auto d1 = open("RCDTL1");
        add(*d1, {{"RD1SEQNO", Value(10 + n)},
                  {"RD1TYPE", Value("B")},
                  {"RD1SR", Value("A")},
                  {"RD1RCPTNO", Value(n)},
                  {"RD1CUCODE", Value("K1")},
                  {"RD1AMTRECD", Value(10.0 * n)}});
        d1->CLOSE();
        auto d2 = open("RCDTL2");
        for (int bill = 1; bill <= 1 + n % 2; ++bill)
            add(*d2, {{"RD2SR", Value("A")},
                      {"RD2RCPTNO", Value(n)},
                      {"RD2BILLSR", Value("1CC")},
                      {"RD2BILLNO", Value(bill)},
                      {"RD2GLVHNO", Value(rt::padl(std::to_string(bill), 6, '0'))},
                      {"RD2GLISNO", Value(serial(128, 129))},
                      {"RD2AMTRECD", Value(10.0 * n / (1 + n % 2))}});
        d2->CLOSE();
    }
    office::RepostingOffice o;
    o.last = {{"A", 6}};
    o.first_day = 2, o.last_day = 7;
    o.day_of = [](const std::string&, int n) { return n + 1; };
    o.voucher_lines = [this](const std::string&, int n) {
        return voucher_lines("Rc |A" + rt::padl(std::to_string(n), 5, '0') + "|");
    };
    // Receipts from..upto, as the days they fall on; its word of a whole
    // run taken from what the user was told.
    o.repost = [this](const std::string&, int from, int upto) {
        const bool done = accounts::repost_dated_receipts(date(2012, 5, from + 1), date(2012, 5, upto + 1), Value());
        if (auto* user = dynamic_cast<office::StationUi*>(&core::ui())) {
            const std::string said = "Information: Completed\n";
            if (user->text.size() >= said.size() && user->text.compare(user->text.size() - said.size(), said.size(), said) == 0)
                user->text.erase(user->text.size() - said.size());
        } else if (!ui.shown.empty() && ui.shown.back().text == "Completed") {
            ui.shown.pop_back();
        }
        return done;
    };
    o.delete_days = [](int from, int upto) {
        for (int n = 1; n <= 6; ++n)
            if (from <= n + 1 && n + 1 <= upto)
                accounts::vouchers::remove_voucher("Rc ", "A" + rt::padl(std::to_string(n), 5, '0'), true);
    };
    o.books = [this] { return books(); };
    o.other_faults = [this] { return blank_rows() + shown_and_errors(); };
    EXPECT_EQ(office::reposting_office_runs(o), 0);
}
