// The second edition's sales posting on a small company: bill by bill and
// by day, cash and credit invoices, a cash return, a refused invoice, and
// a day posted again or posted by day after bill by bill.
#include "accounts/salesposting.h"

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

#include "accounts/bank/pdcrepost.h"
#include "accounts/deletion.h"
#include "accounts/journal.h"
#include "accounts/office_testkit.h"
#include "accounts/postingrange.h"
#include "accounts/salesposting_testkit.h"
#include "accounts/trialkit.h"
#include "platform/gui/robot.h"
#include "platform/runtime/settings.h"
#include "ui/register.h"
#include "util/words.h"

using namespace accountstest;
using namespace salestest;

namespace {

class SalesPosting : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        second_edition();
        for (const char* c : salestest::posting_accounts()) account(c);
        salestest::sales_books();
    }
    static bool run(bool bill_by_bill, int from = 2, int upto = 2) { return salestest::post(bill_by_bill, from, upto); }
};

}  // namespace

TEST_F(SalesPosting, BillByBillEachDocumentIsAVoucher) {
    ASSERT_TRUE(run(true));
    const std::string once = ledger_text();
    EXPECT_EQ(once,
              "rRA|000001|128,129|CASH|52.50||\n"
              "rRA|000001|128,130|SALES|-50.00||\n"
              "rRA|000001|128,131|OUTVAT|-2.50||\n"
              "rSA|000001|128,129|CASH|-105.00||\n"
              "rSA|000001|128,130|SALES|100.00||\n"
              "rSA|000001|128,131|OUTVAT|5.00||\n"
              "rSA|000002|128,129|PAT1|-210.00|Invoice No. A-000002|\n"
              "rSA|000002|128,130|SALES|200.00||\n"
              "rSA|000002|128,131|OUTVAT|10.00||\n");
    EXPECT_EQ(ledger_faults(), "");
    ASSERT_TRUE(run(true));
    EXPECT_EQ(ledger_text(), once);
}

TEST_F(SalesPosting, ByDayTheDocumentsOfADayAreOneVoucherAndReplaceTheBillVouchers) {
    ASSERT_TRUE(run(true));
    ASSERT_TRUE(run(false));
    const std::string cash_sale = "Cash Sale Dated " + DTWORDS(date(2024, 5, 2));
    const std::string day_return = "Cash Sale Return Dated " + DTWORDS(date(2024, 5, 2));
    EXPECT_EQ(ledger_text(), "rRA|240502|128,129|CASH|52.50|" + day_return + "|\n" +
                                 "rRA|240502|128,130|SALES|-50.00||\n"
                                 "rRA|240502|128,131|OUTVAT|-2.50||\n"
                                 "rSA|240502|128,129|CASH|-105.00|" +
                                 cash_sale + "|\n" +
                                 "rSA|240502|128,130|PAT1|-210.00|Invoice No. A-000002|\n"
                                 "rSA|240502|128,131|SALES|300.00||\n"
                                 "rSA|240502|128,132|OUTVAT|15.00||\n");
    EXPECT_EQ(ledger_faults(), "");
    const std::string once = ledger_text();
    ASSERT_TRUE(run(false));
    EXPECT_EQ(ledger_text(), once);
}

TEST_F(SalesPosting, BillByBillAfterByDayReplacesBothDayVouchers) {
    ASSERT_TRUE(run(true));
    const std::string bills = ledger_text();
    ASSERT_TRUE(run(false));
    ASSERT_NE(ledger_text(), bills);
    // The invoices' and the returns' day vouchers go: nothing is counted twice.
    ASSERT_TRUE(run(true));
    EXPECT_EQ(ledger_text(), bills);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(SalesPosting, AnInvoiceWithoutAPostingAccountIsLeftOutAndTheDayStillBalances) {
    invoice(3, 1, 100, 105, 0, "Walk-in");
    ASSERT_TRUE(run(false));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Wrong Posting ! Patient Walk-inin Invoice No. A-000003 doesn't have Posting Account. Specify it.");
    ui.shown.clear();
    EXPECT_NE(ledger_text().find("rSA|240502|128,131|SALES|300.00||"), std::string::npos);
    EXPECT_EQ(ledger_faults(), "");
}

// Several bills on May 2 and 3, one credit bill of May 2 of a patient with
// no posting account: by day and bill by bill, the run says why the bill
// is refused, posts every other bill, leaves May 2 pending and ends naming
// the bill, never "Completed". With the patient's account set the next run
// posts the bill once and every other bill still once, and says it is
// complete.
namespace {
class SalesPostingRefusedBill : public SalesPosting {
protected:
    void trial(bool bill_by_bill) {
        account("PAT2");
        {
            auto patients = make_server("C_PATMST", Value(2));
            add(*patients, {{"PTCD", Value("P0002")}, {"PTNAME", Value("Second")}, {"ACISNO", Value("")}});
            patients->CLOSE();
        }
        invoice(5, 1, 100, 105, 0, "P0002");
        invoice(6, 3, 10, 31.5, 31.5, "");
        invoice(7, 1, 60, 63, 63, "", "A", 3);
        invoice(8, 1, 80, 84, 0, "P0001", "A", 3);
        set_sys("POSTBILLBYBILL"_sym, Value(bill_by_bill));
        const Value upto = date(2024, 5, 3);
        auto first = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
        EXPECT_TRUE(first->START({Value(), date(2024, 5, 2), upto, Value(true)}));
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].text,
                  "Wrong Posting ! Patient Secondin Invoice No. A-000005 doesn't have Posting Account. Specify it.");
        EXPECT_EQ(ui.shown[1].kind, "error");
        EXPECT_EQ(ui.shown[1].text,
                  "The posting was not completed: Invoice No. A-000005 of 02/05/2024 was not posted, as its box "
                  "said. Its day stays pending: once what was asked for is set, run the posting again from that "
                  "day to post it.");
        ui.shown.clear();
        EXPECT_TRUE(pending(2));
        EXPECT_FALSE(pending(3));
        EXPECT_EQ(days_done_text(*first), "posted days: begun 2 3 finished 3\n");
        const std::string left_out = ledger_text();
        EXPECT_EQ(left_out.find("A-000005"), std::string::npos) << left_out;
        EXPECT_EQ(left_out.find("PAT2"), std::string::npos) << left_out;
        const std::string day_sales =
            bill_by_bill ? "rSA|000006|128,130|SALES|30.00||" : "rSA|240502|128,131|SALES|330.00||";
        for (const std::string& kept : {day_sales, std::string("rRA|")})
            EXPECT_NE(left_out.find(kept), std::string::npos) << kept << " not in\n" << left_out;
        EXPECT_EQ(ledger_faults(), "");

        {
            auto patients = make_server("C_PATMST", Value(2));
            patients->lib_setorder(Value("PT_CD"));
            ASSERT_TRUE(patients->seek(Value("P0002"), false));
            ASSERT_TRUE(patients->RECLOCK(Value()));
            patients->put("ACISNO"_sym, Value("PAT2"));
            patients->COMMITANDUNLOCK();
            patients->CLOSE();
        }
        auto second = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
        EXPECT_TRUE(second->START({Value(), date(2024, 5, 2), upto, Value(true)}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Completed... !");
        ui.shown.clear();
        EXPECT_FALSE(pending(2));
        const std::string whole = ledger_text();
        const std::string bill_line = bill_by_bill ? "rSA|000005|128,129|PAT2|-105.00|Invoice No. A-000005|"
                                                   : "rSA|240502|128,131|PAT2|-105.00|Invoice No. A-000005|";
        const size_t at = whole.find(bill_line);
        EXPECT_NE(at, std::string::npos) << whole;
        EXPECT_EQ(whole.find("PAT2", at + bill_line.size()), std::string::npos) << whole;
        if (!bill_by_bill) {
            EXPECT_NE(whole.find("rSA|240502|128,132|SALES|430.00||"), std::string::npos) << whole;
        }
        // Every bill posted before is there once still: only the refused
        // bill's lines were added.
        std::string without_bill;
        std::istringstream lines(whole);
        for (std::string l; std::getline(lines, l);)
            if (l.find("A-000005") == std::string::npos && l.find("rSA|000005|") == std::string::npos &&
                l.find("rSA|240502|") == std::string::npos)
                without_bill += l + "\n";
        std::string before_without_day;
        std::istringstream old_lines(left_out);
        for (std::string l; std::getline(old_lines, l);)
            if (l.find("rSA|240502|") == std::string::npos) before_without_day += l + "\n";
        EXPECT_EQ(without_bill, before_without_day);
        EXPECT_EQ(ledger_faults(), "");
        // Posted again, nothing changes.
        ASSERT_TRUE(run(bill_by_bill, 2, 3));
        EXPECT_EQ(ledger_text(), whole);
    }
};
}  // namespace

TEST_F(SalesPostingRefusedBill, ByDay) { trial(false); }
TEST_F(SalesPostingRefusedBill, BillByBill) { trial(true); }

// A credit return of that patient ends the run at its day: the day stays
// pending, the next day is not posted, and the end box names the day and
// the return.
TEST_F(SalesPostingRefusedBill, ARefusedReturnEndsTheRunAndSaysSo) {
    for (const bool bill_by_bill : {false, true}) {
        SCOPED_TRACE(bill_by_bill ? "bill by bill" : "by day");
        if (!bill_by_bill) {
            auto patients = make_server("C_PATMST", Value(2));
            add(*patients, {{"PTCD", Value("P0002")}, {"PTNAME", Value("Second")}, {"ACISNO", Value("")}});
            patients->CLOSE();
            sale_return(9, "A", 1, 40, "P0002");
            invoice(7, 1, 60, 63, 63, "", "A", 3);
        }
        set_sys("POSTBILLBYBILL"_sym, Value(bill_by_bill));
        auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
        EXPECT_FALSE(p->START({Value(), date(2024, 5, 2), date(2024, 5, 3), Value(true)}));
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].text,
                  "Wrong Posting !Patient Secondin Sale Return No. A-000009 doesn't have Posting Account. Specify it.");
        EXPECT_EQ(ui.shown[1].kind, "error");
        EXPECT_EQ(ui.shown[1].text,
                  "The posting was not completed: 02/05/2024 could not be posted. Run the posting again from that day "
                  "to finish it. Not posted, as its box said: Sale Return No. A-000009 of 02/05/2024.");
        ui.shown.clear();
        EXPECT_TRUE(pending(2));
        EXPECT_EQ(day_lines(3, "r"), "");
        EXPECT_EQ(days_done_text(*p), "posted days: begun 2 finished\n");
    }
}

// Bill by bill over May 2 and 3 with the patient's account gone from the
// chart: the bills of May 2 that name it are refused, each said, and May 2
// stays pending; May 3 is posted whole. An office's posting station counts
// the run not done (the posting's end box is not shown there, and the run
// answers TRUE: no day was left to another station), and logs which days it
// began and finished; the judge counts May 3 posted bill by bill by that
// run, May 2 cut short by it, and no day of it as left alone.
TEST_F(SalesPosting, ARunNotCompletedTellsTheDaysItFinishedAndTheJudgeCountsThem) {
    salestest::more_days();
    check("POSTDUE");
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("PAT1   "), false));
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->delete_record();
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    // As an office's posting station runs it.
    office::StationUi user;
    bool answered = true;
    {
        core::UiScope telling(user);
        answered = salestest::PostedDays::run("bills", 2, 3, user);
    }
    EXPECT_FALSE(answered) << "a run with vouchers refused was counted done:\n" << user.text;
    EXPECT_NE(user.text.find("Voucher rSA-000002 names account PAT1"), std::string::npos) << user.text;
    EXPECT_NE(user.text.find("posted days: begun 2 3 finished 3\n"), std::string::npos) << user.text;
    EXPECT_TRUE(salestest::pending(2));
    EXPECT_FALSE(salestest::pending(3));
    const salestest::DaysDone done = salestest::days_done(user.text);
    EXPECT_TRUE(done.told);
    EXPECT_EQ(done.finished, (std::set<int>{3}));
    const std::string told = user.text;

    office::Attempt a;
    a.kind = 'P';
    a.words = {"bills", "2", "3"};
    a.begun = 1, a.ended = 2;
    a.answer = office::Attempt::Refused;
    a.told = told;
    const std::vector<office::Attempt> log{a};
    const std::vector<office::Version> third = salestest::PostedDays::day_writes(log, 3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_TRUE(third[1].promised && !third[1].refused_clean) << office::writes_text(third);
    EXPECT_TRUE(office::may_stand(third, 1)) << office::writes_text(third);
    EXPECT_TRUE(office::lost(third, 1).empty());
    const std::vector<office::Version> second = salestest::PostedDays::day_writes(log, 2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(!second[1].promised && !second[1].refused_clean) << "cut short: " << office::writes_text(second);
    // A run that never began a day of its range left it alone.
    a.told = "The posting was not completed: 02/05/2024 is being posted at another station.\n"
             "posted days: begun finished\n";
    EXPECT_TRUE(salestest::PostedDays::day_writes({a}, 3)[1].refused_clean);
    ui.shown.clear();
}

TEST_F(SalesPosting, PendingDatesOutsideTheRangeAreOfferedAndPickedOnes) {
    auto due = open("POSTDUE");
    for (int day : {1, 5, 10}) add(*due, {{"PPSR", Value("P")}, {"PPDATE", date(2024, 4, day)}});
    add(*due, {{"PPSR", Value("F")}, {"PPDATE", date(2024, 4, 2)}});
    due->CLOSE();
    auto dates = [](const rt::Array& rows) {
        std::string out;
        for (const Value& r : rows)
            out += rt::dtos(r.array_value().get(1).date_value()).substr(6) + "-" +
                   rt::dtos(r.array_value().get(3).date_value()).substr(6) +
                   (rt::is_true(r.array_value().get(2)) ? "*" : "") + " ";
        return out;
    };
    // No pending date outside the range: the range alone, nothing asked.
    EXPECT_EQ(dates(accounts::ranges_with_pending(date(2024, 4, 1), date(2024, 4, 10), Value())), "01-10* ");
    EXPECT_TRUE(ui.shown.empty());
    // Yes, and only 10/04 picked.
    ui.yes_no_answers = {true};
    ui.on_select = [](const rt::Array& choices, const rt::Array& rows) {
        EXPECT_EQ(choices.size(), 2u);
        rows.get(2).array_value().at(2) = Value(true);
        return true;
    };
    EXPECT_EQ(dates(accounts::ranges_with_pending(date(2024, 4, 5), date(2024, 4, 8), Value())),
              "01-01 10-10* 05-08* ");
    // No: the range alone.
    ui.yes_no_answers = {false};
    EXPECT_EQ(dates(accounts::ranges_with_pending(date(2024, 4, 5), date(2024, 4, 8), Value())), "05-08* ");
    ui.shown.clear();
}

TEST_F(SalesPosting, InvoicesStillAtTheCashCounterAreLeftOutOfTheDay) {
    check("CASHDTLC");
    auto counter = open("CASHDTLC");
    add(*counter, {{"INVNO", Value("000A000002")}});
    counter->CLOSE();
    set_sys("CASHCOUNTER"_sym, Value(true));
    ASSERT_TRUE(run(false));
    const std::string posted = ledger_text();
    EXPECT_EQ(posted.find("PAT1"), std::string::npos) << posted;
    EXPECT_NE(posted.find("rSA|240502|128,129|CASH|-105.00|"), std::string::npos) << posted;
    EXPECT_EQ(ledger_faults(), "");
    // Bill by bill the listed invoice is not posted either.
    set_sys("POSTBILLBYBILL"_sym, Value(true));
    auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
    ASSERT_TRUE(
        p->START({Value(), date(2024, 5, 2), date(2024, 5, 2), Value(false), Value("S"), Value("A"), Value(2)}));
    EXPECT_EQ(ledger_text().find("rSA|000002"), std::string::npos);
    // Once it has left the counter it is posted.
    set_sys("CASHCOUNTER"_sym, Value(false));
    ASSERT_TRUE(run(false));
    EXPECT_NE(ledger_text().find("PAT1|-210.00"), std::string::npos);
}

// Started without dates, the posting asks for the range from the day after
// the last one it began: tomorrow the first time (no resume point kept
// yet), and after a run the day after the run's last day began.
TEST_F(SalesPosting, WithoutDatesTheRangeAskedStartsAfterTheLastDayPostingBegan) {
    ui::register_classes();
    rt::settings().date_format = "DD/MM/YYYY";
    gui::test::Robot robot;
    std::vector<std::string> proposed;
    auto ask = [&] {
        robot.on_modal(gui::test::Match::any().caption("Invoice Posting"), [&](gui::test::Dialog& d) {
            proposed.push_back(d.text("MDATEFROM") + "-" + d.text("MDATEUPTO"));
            d.click("PUSHEXITBUTTON");
        });
        auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
        EXPECT_FALSE(p->START({Value(), Value(), Value(), Value(false)}));
        EXPECT_TRUE(robot.all_expectations_met());
    };
    ask();
    // The company posts three days, 2 to 4 May.
    ASSERT_TRUE(run(true, 2, 4));
    ask();
    EXPECT_EQ(proposed, (std::vector<std::string>{"03/05/2024-03/05/2024", "04/05/2024-04/05/2024"}));
}

// Postings killed at each of their steps, then done again to their end:
// the same ledger as a posting never cut short, nothing counted twice, and
// a day whose posting was cut short is listed as pending until it is done.
namespace {

class SalesPostingCutShort : public SalesPosting {
protected:
    void SetUp() override {
        SalesPosting::SetUp();
        more_days();
    }
    // An office posting its sales at once: four stations run `kinds` over
    // ranges of days ("bills": posting bill by bill, "days": by day,
    // "delete": the postings of sales and returns deleted), again and again
    // while one of them at a time is killed and started again
    // (office_testkit.h). The company opened afterwards holds balances equal
    // to their lines and whole indexes, as readers we did not write read
    // them; each day is as one whole run of a kind leaves it (the kind of the
    // last run answered done over it, or of one still under way when that
    // ended) or listed as pending; and one posting by day then leaves the
    // books of one posting alone.
    void four_stations(const std::vector<std::string>& kinds) {
        // Four days more, with bills and returns of both kinds.
        office_days();
        constexpr int kFirst = kOfficeFirst, kLast = kOfficeLast;
        GLOBALCLOSE();
        FolderSnapshot start(dir.str());
        // The days as each kind of whole posting leaves them.
        PostedDays posted;
        ASSERT_TRUE(posted.learn());
        const std::string whole = books();
        start.restore();
        ui.shown.clear();

        const office::Station station = office::range_station(kinds, kFirst, kLast, PostedDays::run);
        auto judge = [&](const std::vector<office::Attempt>& attempts) {
            std::map<std::string, office::TableDump> dump;
            std::map<std::string, std::vector<const office::Row*>> lines_of;
            std::string faults = office::read_books(dir.str(), {"GRLEDGER", "ACCOUNT"}, dump, lines_of);
            faults += blank_rows();
            // Each day: one whole posting's, or pending; and the kind the log allows.
            faults += posted.faults(attempts);
            faults += office::opening_faults(ui, errors);
            // One posting by day now leaves the books of one posting alone.
            if (!run(false, kFirst, kLast)) faults += "the posting after the run was refused\n";
            if (books() != whole) faults += "a posting after the run leaves other books:\n" + books() + "\n---\n" + whole;
            ui.shown.clear();
            return faults;
        };
        EXPECT_EQ(office::station_trials(4, dir.str(), [&] { start.restore(); }, station, judge, "postings"), 0);
    }
    // Kills `then` at each step, after `before` was posted whole.
    void trial(const char* before, bool then_bill_by_bill) {
        if (std::string(before) != "") {
            ASSERT_TRUE(run(std::string(before) == "bills", 2, 3));
        }
        ASSERT_EQ(ledger_faults(), "");
        // The days as they are now and as a whole posting leaves them (the
        // trial's own run without a kill).
        std::string before_run[2], whole[2];
        for (int d : {2, 3}) before_run[d - 2] = day_lines(d);
        const TrialCount n = kill_at_each_step(
            [&] { return run(then_bill_by_bill, 2, 3); },
            [&] {
                std::string out;
                for (int d : {2, 3}) {
                    const std::string now = day_lines(d);
                    if (now != whole[d - 2] && now != before_run[d - 2] && !pending(d))
                        out += "May " + std::to_string(d) + " is half posted and not listed as pending\n";
                }
                return out;
            },
            1,
            [&] {
                for (int d : {2, 3}) whole[d - 2] = day_lines(d);
            });
        EXPECT_GT(n.trials, testkit::least_steps_tried(20));
    }
    // A posting by day of May 2 and 3 that meets a refused step on the 2nd:
    // it writes none of the `unwritten` vouchers nor any of the 3rd, leaves
    // the day pending and ends saying which day to post again, never that
    // it is complete.
    void expect_stopped_at(int day, const std::vector<std::string>& unwritten) {
        set_sys("POSTBILLBYBILL"_sym, Value(false));
        ui.shown.clear();
        auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
        EXPECT_FALSE(p->START({Value(), date(2024, 5, 2), date(2024, 5, 3), Value(true)}));
        const std::string now = ledger_text();
        std::vector<std::string> absent = unwritten;
        for (const char* voucher : {"rSA|240503|", "rRA|240503|"}) absent.push_back(voucher);
        for (const std::string& voucher : absent)
            EXPECT_EQ(now.find(voucher), std::string::npos) << voucher << " in\n" << now;
        EXPECT_TRUE(pending(day));
        ASSERT_FALSE(ui.shown.empty());
        for (const auto& s : ui.shown) EXPECT_EQ(s.text.find("Completed"), std::string::npos) << s.text;
        EXPECT_EQ(ui.shown.back().kind, "error");
        EXPECT_EQ(ui.shown.back().text, "The posting was not completed: 0" + std::to_string(day) +
                                            "/05/2024 could not be posted. Run the posting again from that day "
                                            "to finish it.");
        ui.shown.clear();
    }
    // With the ledger, the days still pending: none once a posting is whole.
    std::string books() override {
        std::string out = TrialFixture::books() + "pending:";
        for (int d : {2, 3})
            if (pending(d)) out += " " + std::to_string(d);
        return out;
    }
};

}  // namespace

TEST_F(SalesPostingCutShort, ByDayAfterBillByBill) { trial("bills", false); }
TEST_F(SalesPostingCutShort, BillByBillAfterByDay) { trial("days", true); }
TEST_F(SalesPostingCutShort, ByDayTheFirstTime) { trial("", false); }
TEST_F(SalesPostingCutShort, ByDayAgain) { trial("days", false); }

TEST_F(SalesPostingCutShort, TwoStationsPostingTheSamePeriodKeepEveryBalanceWithItsLines) {
    ASSERT_TRUE(run(true, 2, 3));
    FolderSnapshot start(dir.str());
    ASSERT_TRUE(run(false, 2, 3));
    const std::string whole = books();
    // Ten times from the books posted bill by bill: one station posts the
    // days by day again and again while the other re-posts them, bill by
    // bill and by day in turn (beginning with either).
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        start.restore();
        {
            OtherWriters others;
            const pid_t a = testkit::spawn([&] {
                for (int i = 0; i < 6; ++i)
                    if (!run(false, 2, 3)) return 1;
                return 0;
            });
            const pid_t b = testkit::spawn([&] {
                for (int i = 0; i < 6; ++i)
                    if (!run((i + round) % 2 == 0, 2, 3)) return 1;
                return 0;
            });
            EXPECT_EQ(testkit::wait_for(a), 0);
            EXPECT_EQ(testkit::wait_for(b), 0);
        }
        EXPECT_EQ(ledger_faults(), "");
        EXPECT_EQ(blank_rows(), "");
        // A posting by day now leaves the books as one posting alone.
        ASSERT_TRUE(run(false, 2, 3));
        EXPECT_EQ(books(), whole);
        if (HasFailure()) break;
    }
}

// The days posted by day once, then again at a second station stopped in
// the middle of a voucher (a balance moved off, its lines not yet out),
// while a third re-posts the cheques, whose balance validation sums the
// ledger: the re-posting waits for the posting's voucher rather than
// freezing a sum the posting then moves again, and once both have ended
// every balance is its opening plus its lines, as after the postings alone.
TEST_F(SalesPostingCutShort, AChequeRepostingWaitsForAPostingHalfWayThroughAVoucher) {
    for (const char* cls : {"PDCHDR", "PDCDTL", "VHEADER"}) check(cls);
    ASSERT_TRUE(run(false, 2, 3));
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    ASSERT_TRUE(run(false, 2, 3));
    const std::string whole = books();
    start.restore();
    GLOBALCLOSE();
    OtherWriters others;
    testkit::StoppedWriter posting("balance off", [&] { return run(false, 2, 3) ? 0 : 1; });
    ASSERT_TRUE(posting.stopped());
    testkit::StoppedWriter repost("balances awaited", [&] {
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2025, 3, 31)};
        return accounts::bank::repost_cheques(r) ? 0 : 1;
    });
    EXPECT_TRUE(repost.stopped()) << "the re-posting ran to its end beside the posting";
    EXPECT_EQ(posting.go_on(), 0);
    EXPECT_EQ(repost.go_on(), 0);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(books(), whole);
}

TEST_F(SalesPostingCutShort, FourStationsPostingAtOnceWhileOneAtATimeIsKilled) { four_stations({"days", "bills"}); }
TEST_F(SalesPostingCutShort, FourStationsPostingAndDeletingAtOnceWhileOneAtATimeIsKilled) {
    four_stations({"days", "bills", "delete"});
}

// A posting killed in the middle of a voucher while another station waits
// for its day: the other, once it has the day, finds the dead station's
// voucher finished before it posts the day again, so that no opening of
// the company later brings that voucher back beside the day's new posting.
// The posting bill by bill is stopped at each of its steps in turn, the
// other station's posting by day started meanwhile, the stopped one killed;
// then the company is opened: each day is as a posting by day leaves it,
// or pending.
TEST_F(SalesPostingCutShort, ADayTakenOverFromAKilledPostingKeepsNoVoucherOfItsLater) {
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    ASSERT_TRUE(run(false, 2, 3));
    const std::map<int, std::string> by_day{{2, day_lines(2)}, {3, day_lines(3)}};
    OtherWriters others;
    int trials = 0;
    for (int step = 1;; ++step) {
        start.restore();
        GLOBALCLOSE();
        testkit::StoppedWriter killed("#" + std::to_string(step), [&] { return run(true, 2, 3) ? 0 : 1; });
        if (!killed.stopped()) break;
        ++trials;
        const pid_t other = testkit::spawn([&] { return run(false, 2, 3) ? 0 : 1; });
        // The other station reaches the day the stopped one holds, or ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        killed.kill();
        EXPECT_EQ(testkit::wait_for(other), 0) << "step " << step;
        EXPECT_EQ(open_company(), "") << "step " << step;
        for (const auto& [d, lines] : by_day)
            if (day_lines(d) != lines && !pending(d))
                ADD_FAILURE() << "killed at step " << step << ": May " << d << " holds other lines and is not pending:\n"
                              << day_lines(d) << "---\n"
                              << lines;
        ui.shown.clear();
        errors.clear();
        if (HasFailure()) break;
    }
    EXPECT_GT(trials, 10);
}

// Posted on a disk full from each of its writes on, every error answered
// so that the run goes on: the run never ends saying "Completed... !", it
// says that the posting was not completed and what stands.
TEST_F(SalesPostingCutShort, OnAFullDiskThePostingNeverSaysItIsComplete) {
    set_sys("POSTBILLBYBILL"_sym, Value(false));
    int trials = 0;
    const std::string faults = end_text_on_a_full_disk(
        [&] {
            auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
            p->START({Value(), date(2024, 5, 2), date(2024, 5, 3), Value(true)});
        },
        "Completed... !", trials);
    EXPECT_EQ(faults, "");
    EXPECT_GT(trials, 10);
    // Uncut, it says so.
    ui.shown.clear();
    auto p = rt::ref_cast<SHPOSTING>(rt::create("SHPOSTING"_sym));
    ASSERT_TRUE(p->START({Value(), date(2024, 5, 2), date(2024, 5, 3), Value(true)}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed... !");
    ui.shown.clear();
}

// A posting by day that cannot remove a bill's voucher (another station is
// finishing it) writes nothing more of that day: the bill's voucher stands
// alone, the day stays pending and the run ends there saying so; posted
// again once the voucher is free, the day is posted whole. For an
// invoice's voucher and a return's.
TEST_F(SalesPostingCutShort, ADayWhoseBillVoucherCannotBeRemovedStaysPending) {
    struct Held {
        const char* series;
        const char* number;
        const char* account;
        double amount;
        // The vouchers of the day the run must not write, and the bill
        // vouchers that still stand after it (the one refused, those after
        // it and the later day's).
        std::vector<std::string> unwritten, kept;
    };
    const Held cases[] = {
        {"rSA",
         "000002",
         "PAT1   ",
         210,
         {"rSA|240502|", "rSB|240502|", "rRA|240502|"},
         {"rSA|000002|", "rSA|000003|", "rSA|000004|", "rSB|000001|", "rRA|000001|", "rRA|000002|", "rSA|000009|",
          "rRA|000003|"}},
        {"rRA", "000002", "PAT1   ", 21, {"rRA|240502|"}, {"rRA|000002|", "rSA|000009|", "rRA|000003|"}}};
    for (const Held& held : cases) {
        SCOPED_TRACE(held.series);
        GLOBALCLOSE();
        FolderSnapshot start(dir.str());
        ASSERT_TRUE(run(true, 2, 3));
        const std::string by_bill = ledger_text();
        for (const std::string& voucher : held.kept)
            ASSERT_NE(by_bill.find(voucher), std::string::npos) << voucher << " not in\n" << by_bill;
        GLOBALCLOSE();
        FolderSnapshot posted(dir.str());
        ASSERT_TRUE(run(false, 2, 3));
        const std::string whole = books();
        posted.restore();
        {
            OtherWriters others;
            OtherStation finishing([&](const std::function<void(bool)>& hold) {
                accounts::PostVoucher v;
                v.series = held.series, v.number = held.number, v.date = date(2024, 5, 2), v.narration = "Bill";
                v.lines.push_back({serial(128, 129), held.account, -held.amount});
                v.lines.push_back({serial(128, 130), "SALES  ", held.amount});
                accounts::Journal j(v, {}, {});
                hold(j.ok());
                j.drop();
            });
            ASSERT_TRUE(finishing.ready());
            expect_stopped_at(2, held.unwritten);
            const std::string now = ledger_text();
            for (const std::string& voucher : held.kept)
                EXPECT_NE(now.find(voucher), std::string::npos) << voucher << " not in\n" << now;
            ASSERT_EQ(finishing.release(), 0);
        }
        ASSERT_TRUE(run(false, 2, 3));
        EXPECT_EQ(books(), whole);
        EXPECT_EQ(ledger_faults(), "");
        start.restore();
        if (HasFailure()) break;
    }
}

// Posted by day over days posted bill by bill, on a disk full from each of
// its writes on (each error answered so that the run goes on, the first
// breaking it off, or the disk freed as the first is answered): each day is
// as it was, posted whole, or pending; and the posting done again leaves
// the books of one run.
TEST_F(SalesPostingCutShort, ByDayOnADiskFullAtEachWriteLeavesEachDayWholeOrPending) {
    ASSERT_TRUE(run(true, 2, 3));
    std::string before[2], whole[2];
    for (int d : {2, 3}) before[d - 2] = day_lines(d);
    {
        GLOBALCLOSE();
        FolderSnapshot start(dir.str());
        ASSERT_TRUE(run(false, 2, 3));
        for (int d : {2, 3}) whole[d - 2] = day_lines(d);
        start.restore();
    }
    TrialCount count;
    const std::string faults = disk_full_at_each_write(
        [&] { return run(false, 2, 3); }, count,
        [&] {
            std::string out;
            for (int d : {2, 3}) {
                const std::string now = day_lines(d);
                if (now != before[d - 2] && now != whole[d - 2] && !pending(d))
                    out += "May " + std::to_string(d) + " is half posted and not listed as pending:\n" + now;
                // Pending or not, no bill is in its own voucher and the day's.
                std::set<std::string> bills, days;
                for (size_t at = 0; at + 9 <= now.size(); at = now.find('\n', at) + 1) {
                    const std::string series = now.substr(at, 3), number = now.substr(at + 3, 6);
                    (number == rt::dtos(date(2024, 5, d).date_value()).substr(2) ? days : bills).insert(series);
                }
                for (const std::string& series : days)
                    if (bills.count(series))
                        out += "May " + std::to_string(d) + " holds bill vouchers of " + series +
                               " beside its day's:\n" + now;
            }
            return out;
        },
        {DiskAnswer::GoOn, DiskAnswer::BreakOff, DiskAnswer::Freed});
    EXPECT_EQ(faults, "");
    EXPECT_GT(count.trials, 20);
}

// A disk found full in the middle of a removal of a bill's voucher (freed
// by the clerk before the error is answered) stops the day there: no
// voucher of the day is written over the half-removed one, which the next
// opening finishes; posted again, the day is as one whole posting leaves it.
// Full from the write after the removal's journal, and from the write
// after its first line went.
namespace {
std::string full_after;
std::string full_folder;
void fill_disk_after(const char* step) {
    if (!full_after.empty() && full_after == step) {
        full_after.clear();
        writefault::arm(full_folder, 1, writefault::Mode::Full);
    }
}
}  // namespace

TEST_F(SalesPostingCutShort, ADiskFullInTheRemovalOfABillsVoucherStopsTheDay) {
    ASSERT_TRUE(run(true, 2, 3));
    GLOBALCLOSE();
    FolderSnapshot posted(dir.str());
    ASSERT_TRUE(run(false, 2, 3));
    const std::string whole = books();
    for (const char* step : {"journal", "line out"}) {
        SCOPED_TRACE(step);
        posted.restore();
        {
            rt::ErrorHandlerScope freed([&](rt::Error& e) {
                writefault::disarm();
                errors.push_back(e);
                return Value(false);
            });
            full_after = step, full_folder = dir.str();
            tables::accounts::watch_steps(fill_disk_after);
            expect_stopped_at(2, {"rSA|240502|", "rSB|240502|", "rRA|240502|"});
            tables::accounts::watch_steps(nullptr);
            writefault::disarm();
            EXPECT_TRUE(full_after.empty());
        }
        EXPECT_FALSE(errors.empty());
        errors.clear();
        EXPECT_EQ(open_company(), "");
        ASSERT_TRUE(run(false, 2, 3));
        EXPECT_EQ(books(), whole);
        EXPECT_EQ(ledger_faults(), "");
        ui.shown.clear();
        if (HasFailure()) break;
    }
}
