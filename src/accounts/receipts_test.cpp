// Second-edition receipts re-posted on a small company, killed, on a full
// disk and beside a second station, four stations
// re-posting them and deleting their postings at once while one at a time
// is killed, and the patients' balances worked out afresh from their
// documents.
#include "accounts/receipts.h"

#include "accounts/deletion.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/trialkit.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "platform/runtime/faultstep.h"
#include "tables/accounts/ledgertexts.h"

using namespace accountstest;

namespace {

class Receipts : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        second_edition();
        for (const char* cls : {"C_RCHDR", "C_RCDTL", "C_PATMST", "C_SIHDR", "C_SRHDR"}) check(cls);
        for (const char* c : {"CASH", "C1", "SRTN", "REBATE", "INTR"}) account(c);
        set_sys("SRTNAC"_sym, Value("SRTN"));
        set_sys("REBATEAC"_sym, Value("REBATE"));
        set_sys("INTRAC"_sym, Value("INTR"));
        set_sys("PTPRMPT"_sym, Value("Patient"));
    }
    void receipt(long no, double total, double cash, double rebate = 0, double interest = 0, int day = 9) {
        auto h = open("C_RCHDR");
        add(*h, {{"RCNO", Value(no)},
                 {"RCDATE", date(2024, 7, day)},
                 {"CASHBANKAC", Value("CASH")},
                 {"ACISNO", Value("C1")},
                 {"TOTAMT", Value(total)},
                 {"CASHRECD", Value(cash)},
                 {"REBATE", Value(rebate)},
                 {"INTEREST", Value(interest)}});
        h->CLOSE();
    }
    // Two receipts of July 9, the first setting off a return, the second
    // with a rebate and interest.
    void two_receipts() {
        rt::settings().date_format = "DD/MM/YYYY";
        receipt(1, 400, 400);
        receipt_line(1, "R", "A", 7, 100);
        receipt_line(1, "S", "A", 9, 500);
        receipt(2, 100, 94, 10, 4);
    }
    // The receipts 1 to 3 re-posted: TRUE when each was.
    static bool repost_all() { return accounts::repost_receipts(1, 3) == 3; }
    void receipt_line(long no, const char* sr, const char* ssr, long doc, double amount, const char* patient = "") {
        auto d = open("C_RCDTL");
        add(*d, {{"RCNO", Value(no)},
                 {"SR", Value(sr)},
                 {"SRSSR", Value(ssr)},
                 {"SRNO", Value(doc)},
                 {"PTCD", Value(patient)},
                 {"AMOUNT", Value(amount)}});
        d->CLOSE();
    }
};

}  // namespace

TEST_F(Receipts, EachReceiptIsOneVoucherWithItsReturnsRebateAndInterest) {
    rt::settings().date_format = "DD/MM/YYYY";
    // 100 of a sales return set off: returns debit 100, cash 400, party credit 500.
    receipt(1, 400, 400);
    receipt_line(1, "R", "A", 7, 100);
    receipt_line(1, "S", "A", 9, 500);
    // Rebate 10 and interest 4 on accounts of their own.
    receipt(2, 100, 94, 10, 4);
    EXPECT_EQ(accounts::repost_receipts(1, 3), 3);
    EXPECT_EQ(ledger_text(),
              "rC |000001|128,129|SRTN|-100.00|S.Rtn. Adjusted with Rcpt No.000001|\n"
              "rC |000001|128,130|CASH|-400.00|Receipt No. 000001 Dated 09/07/24|\n"
              "rC |000001|128,131|C1|500.00|Receipt No. 000001 Dated 09/07/24|\n"
              "rC |000002|128,129|CASH|-94.00|Receipt No. 000002 Dated 09/07/24|\n"
              "rC |000002|128,130|C1|100.00|Receipt No. 000002 Dated 09/07/24|\n"
              "rC |000002|128,131|REBATE|-10.00|Receipt No. 000002 Dated 09/07/24|\n"
              "rC |000002|128,132|INTR|4.00|Receipt No. 000002 Dated 09/07/24|\n");
    {
        auto l = open("GRLEDGER");
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("rC "), Value("000001"), Value("  "), Value(true)})),
                  "Receipt No. 000001 Dated 09/07/2024");
        l->CLOSE();
    }
    // Without an interest account rebate and interest net on the rebate account.
    set_sys("INTRAC"_sym, Value(""));
    accounts::repost_receipts(2, 2);
    EXPECT_NE(ledger_text().find("rC |000002|128,131|REBATE|-6.00|"), std::string::npos);
    EXPECT_EQ(ledger_text().find("INTR"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
    // A receipt gone loses its voucher; posting again changes nothing else.
    {
        auto h = open("C_RCHDR");
        h->lib_setorder(Value("RCH_NO"));
        ASSERT_TRUE(h->seek(Value(2), false));
        ASSERT_TRUE(h->RECLOCK(Value()));
        h->delete_record();
        h->COMMITANDUNLOCK();
        h->CLOSE();
    }
    const std::string first = ledger_text().substr(0, ledger_text().find("rC |000002"));
    accounts::repost_receipts(1, 2);
    EXPECT_EQ(ledger_text(), first);
    EXPECT_EQ(balance("C1"), 500);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(accounts::repost_receipts(3, 2), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Receipt Posting Data does't Exist");
    ui.shown.clear();
}

TEST_F(Receipts, PatientsBalancesFromTheirOpeningInvoicesReturnsAndReceipts) {
    auto patients = open("C_PATMST");
    add(*patients, {{"PTCD", Value("P0001")}, {"PTNAME", Value("First")}, {"OPBAL", Value(-500.0)}});
    add(*patients, {{"PTCD", Value("P0002")}, {"PTNAME", Value("Second")}, {"OPBAL", Value(-500.0)}});
    add(*patients,
        {{"PTCD", Value("P0003")}, {"PTNAME", Value("Third")}, {"OPBAL", Value(75.0)}, {"CURBAL", Value(9.0)}});
    patients->CLOSE();
    auto invoices = open("C_SIHDR");
    add(*invoices, {{"PATIENT", Value("P0001")}, {"NETAMT", Value(300.0)}, {"CASHRECD", Value(100.0)}});
    add(*invoices, {{"PATIENT", Value("P0001")}, {"NETAMT", Value(80.0)}, {"POSTAC", Value("INS")}});
    invoices->CLOSE();
    auto returns = open("C_SRHDR");
    add(*returns, {{"PATIENT", Value("P0002")},
                   {"SRSSR", Value("A")},
                   {"POSTFLAG", Value("I")},
                   {"SHINVNO", Value(4)},
                   {"NETAMT", Value(40.0)}});
    add(*returns, {{"PATIENT", Value("P0002")},
                   {"SRSSR", Value("A")},
                   {"POSTFLAG", Value("I")},
                   {"NETAMT", Value(30.0)},
                   {"CASHRECD", Value(10.0)}});
    add(*returns,
        {{"PATIENT", Value("P0002")}, {"SRSSR", Value("A")}, {"POSTFLAG", Value("A")}, {"NETAMT", Value(25.0)}});
    returns->CLOSE();
    receipt_line(1, "S", "A", 1, 150, "P0001");
    receipt_line(2, "O", "O", 0, 200, "P0002");
    receipt_line(2, "A", "A", 0, 999, "P0002");
    auto run = rt::create("POSTPTCURBAL"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(Value(run), "POSTPTCURBAL"_sym)));
    patients = open("C_PATMST");
    EXPECT_EQ(column(*patients, "CURBAL"), "-550.00|-255.00|75.00");
    EXPECT_EQ(column(*patients, "DUEOPBAL"), "-500.00|-300.00|75.00");
    patients->CLOSE();
}

// An entry window saving a credit bill moves its patient's balance with
// the bill (UPDPTBAL). The recalculation beside one stopped between the two
// counted the bill twice; now it is refused while documents are open for
// entry, with the reason and nothing changed, and no document is entered
// while it runs.
TEST_F(Receipts, TheRecalculationOfPatientsBalancesAndTheEntryWindowsTakeTurns) {
    auto patients = open("C_PATMST");
    add(*patients, {{"PTCD", Value("P0001")}, {"PTNAME", Value("First")}, {"OPBAL", Value(-500.0)},
                    {"CURBAL", Value(-500.0)}});
    patients->CLOSE();
    GLOBALCLOSE();
    auto recalculate = [] {
        return rt::is_true(rt::send(Value(rt::create("POSTPTCURBAL"_sym)), "POSTPTCURBAL"_sym)) ? 0 : 1;
    };
    {
        testkit::StoppedWriter form("bill saved", [] {
            core::DocumentHold entry;
            if (!entry.take()) return 1;
            auto bills = open("C_SIHDR");
            add(*bills, {{"PATIENT", Value("P0001")}, {"NETAMT", Value(300.0)}, {"CASHRECD", Value(100.0)}});
            bills->CLOSE();
            rt::stop_point("bill saved");
            auto owed = open("C_PATMST");
            owed->lib_setorder(Value("PT_CD"));
            rt::send(Value(owed), "UPDPTBAL"_sym, {Value("P0001"), Value(-200.0)});
            owed->CLOSE();
            return 0;
        });
        ASSERT_TRUE(form.stopped());
        const pid_t tool = testkit::spawn([&] {
            testkit::RecordingUi told;
            core::UiScope scope{told};
            if (recalculate() == 0) return 1;
            return told.showed_only("warning", testkit::documents_open_warning("Re-Calculate Balances")) ? 0 : 2;
        });
        EXPECT_EQ(testkit::wait_for(tool), 0) << "1: the balances were recalculated beside the entry";
        EXPECT_EQ(form.go_on(), 0);
    }
    patients = open("C_PATMST");
    EXPECT_EQ(column(*patients, "CURBAL"), "-700.00");
    patients->CLOSE();
    GLOBALCLOSE();
    testkit::StoppedWriter tool("patients' balances worked out", recalculate);
    ASSERT_TRUE(tool.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Re-Calculate Balances"));
    EXPECT_EQ(tool.go_on(), 0);
    patients = open("C_PATMST");
    EXPECT_EQ(column(*patients, "CURBAL"), "-700.00");
    EXPECT_EQ(column(*patients, "DUEOPBAL"), "-500.00");
    patients->CLOSE();
}

TEST_F(Receipts, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    two_receipts();
    const TrialCount n = kill_at_each_step(repost_all);
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(Receipts, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    two_receipts();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(repost_all, 10);
}

// An office re-posting its receipts: four stations re-post ranges of
// receipts and delete the receipts' postings of ranges of days, again and
// again, while one of them at a time is killed and started again
// (postingoffice_testkit.h): each receipt's voucher is the one a whole
// re-posting writes, or absent, as the runs over it allow, the books are
// whole as readers we did not write read them, and one re-posting of
// everything then leaves the books of an uninterrupted run.
TEST_F(Receipts, FourStationsRepostingAndDeletingAtOnceWhileOneAtATimeIsKilled) {
    rt::settings().date_format = "DD/MM/YYYY";
    // Receipt n on July n + 1: a return set off on every third, a rebate on
    // every other.
    for (int n = 1; n <= 12; ++n) {
        const double rebate = n % 2 ? 0 : 5;
        receipt(n, 300 + n, 300 + n - rebate, rebate, 0, n + 1);
        if (n % 3 == 0) receipt_line(n, "R", "A", 7, 40);
        receipt_line(n, "S", "A", 9, 300 + n + (n % 3 ? 0 : 40));
    }
    office::RepostingOffice o;
    o.last = {{"rC", 12}};  // one series, named as its vouchers are
    o.first_day = 2, o.last_day = 13;
    o.day_of = [](const std::string&, int n) { return n + 1; };
    o.voucher_lines = [this](const std::string&, int n) {
        return voucher_lines("rC |" + rt::padl(std::to_string(n), 6, '0') + "|");
    };
    o.repost = [](const std::string&, int from, int upto) {
        return accounts::repost_receipts(from, upto) == upto - from + 1;
    };
    o.delete_days = [this](int from, int upto) { accounts::delete_postings("rC", date(2024, 7, from), date(2024, 7, upto)); };
    o.found_nothing = "Delete Posting: No Posting Data Exist\n";
    o.books = [this] { return books(); };
    o.other_faults = [this] { return blank_rows() + shown_and_errors(); };
    EXPECT_EQ(office::reposting_office_runs(o), 0);
}
