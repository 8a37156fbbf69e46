// Re-posting of first-edition sale invoices: taxes and net worked out from
// the stock lines, the net written back, the voucher written again, the
// date-wise day voucher removed, a transfer-out invoice unposted.
#include "accounts/salesrepost.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/trialkit.h"

using namespace accountstest;

namespace {

class SalesReposting : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls : {"SIHDR", "TOHDR", "STOCK", "TAXTYPE", "BATCH", "CUSTOMER", "CRDRHDR", "CRDRDTL"})
            check(cls);
        for (const char* c : {"CASH", "C1", "SALES", "VAT"}) account(c);
        first_edition_sales("");
        set_sys("DEFAULTSSR"_sym, Value("A"));
    }
    void invoice(const char* table, const char* kind, long no, double stored_net, bool posting = true) {
        auto h = open(table);
        add(*h, {{"SISERIES", Value("A")},
                 {"SINO", Value(no)},
                 {"SIDATE", date(2024, 5, 3)},
                 {"SISTOCKIST", Value("K1")},
                 {"SICASHCR", Value("R")},
                 {"SIPOSTING", Value(posting)},
                 {"SINETAMT", Value(stored_net)}});
        h->CLOSE();
        auto st = open("STOCK");
        add(*st, {{"STSR", Value(kind)},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(no)},
                  {"STDATE", date(2024, 5, 1)},
                  {"STTXSEQNO", Value("V")},
                  {"STQTYIN", Value(10)},
                  {"STRATE", Value(100)},
                  {"STBOXSIZE", Value(1)}});
        st->CLOSE();
    }
    // Two wholesale memos of May 3 for the first principal, posted by date.
    void wholesale_day() {
        check("CMHDR");
        check("POSTDUE");
        set_kn("PCOMP"_sym, Value("1"));
        set_sys("WPOSTMETHOD"_sym, Value("B"));
        invoice("CMHDR", "C", 7, 0);
        invoice("CMHDR", "C", 8, 0);
        ASSERT_TRUE(LEDGERPOST({Value("1CA"), Value("240503"), date(2024, 5, 3),
                                Value(rt::Array{Value("C1"), Value("SALES")}),
                                Value(rt::Array{Value(-2200.0), Value(2200.0)})}));
    }
    // Whether the pending register lists May 3 as pending.
    bool pending() {
        auto due = open("POSTDUE");
        bool found = false;
        for (due->go_top(); !due->eof(); due->skip(1))
            found = found || (text(*due, "PPSR") == "P" && due->get("PPDATE"_sym).is_date() &&
                              due->get("PPDATE"_sym).date_value() == date(2024, 5, 3).date_value());
        due->CLOSE();
        return found;
    }
    void repost(const char* kind) {
        rt::call_function("SALEPOST"_sym, {Value(kind), Value(true), date(2024, 5, 1), date(2024, 5, 31)});
    }
    // The re-posting of May's documents of the kind as a trial runs it (the
    // run says nothing of itself).
    std::function<bool()> reposting(const char* kind) {
        return [this, kind] {
            repost(kind);
            return true;
        };
    }
    // The check of a trial over the wholesale day: May 3 as it is now, as
    // a whole re-posting of its memos leaves it, or listed as pending.
    std::function<std::string()> day_whole_or_pending() {
        const std::string before = ledger_text();
        std::string whole;
        {
            FolderSnapshot start(dir.str());
            repost("C");
            whole = ledger_text();
            start.restore();
        }
        return [this, before, whole] {
            const std::string now = ledger_text();
            return now == before || now == whole || pending() ? ""
                                                              : "May 3 is half posted and not listed as pending:\n" + now;
        };
    }
    // Two sale invoices of May 3 and a voucher of the series of no invoice.
    void two_invoices() {
        invoice("SIHDR", "S", 7, 999);
        invoice("SIHDR", "S", 8, 1100);
        ASSERT_TRUE(LEDGERPOST({Value("SA"), Value("240503"), date(2024, 5, 3),
                                Value(rt::Array{Value("C1"), Value("SALES")}), Value(rt::Array{Value(-5.0), Value(5.0)})}));
    }
};

}  // namespace

TEST_F(SalesReposting, InvoicesOfTheRangeAreWorkedOutAgainAndPosted) {
    invoice("SIHDR", "S", 7, 999);
    // A day voucher of the date-wise posting of that date and series goes.
    ASSERT_TRUE(LEDGERPOST({Value("SA"), Value("240503"), date(2024, 5, 3),
                            Value(rt::Array{Value("C1"), Value("SALES")}), Value(rt::Array{Value(-5.0), Value(5.0)})}));
    repost("S");
    EXPECT_EQ(ledger_text(),
              "SA |000007|128,129|C1|-1100.00||\n"
              "SA |000007|128,130|SALES|1000.00||\n"
              "SA |000007|128,131|VAT|100.00||\n");
    auto h = open("SIHDR");
    EXPECT_EQ(column(*h, "SINETAMT"), "1100.00");
    h->CLOSE();
    // The stock line takes the invoice's date.
    auto st = open("STOCK");
    EXPECT_EQ(column(*st, "STDATE"), "20240503");
    st->CLOSE();
    repost("S");
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(balance("C1"), -1100);
}

TEST_F(SalesReposting, ATransferOutInvoiceNotToBePostedLosesItsVoucher) {
    invoice("TOHDR", "O", 3, 0, false);
    ASSERT_TRUE(LEDGERPOST({Value("OA"), Value("000003"), date(2024, 5, 3),
                            Value(rt::Array{Value("C1"), Value("SALES")}), Value(rt::Array{Value(-5.0), Value(5.0)})}));
    repost("O");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(SalesReposting, ADirectRepostingByDateBringsTheSalesHistoryUpOrIsRefusedWhenLocked) {
    check("HISTORY");
    set_kn("HISTORY"_sym, Value(true));
    set_sys("HISTNODAYS"_sym, Value(0));
    set_global("STARTFY"_sym, date(2024, 4, 1));
    invoice("SIHDR", "S", 7, 0);
    set_sys("HISTORYDT"_sym, date(2024, 5, 1));
    repost("S");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Data Is Locked Till 01/05/2024");
    ui.shown.clear();
    EXPECT_EQ(ledger_text(), "");
    set_sys("HISTORYDT"_sym, date(2024, 4, 30));
    repost("S");
    EXPECT_NE(ledger_text().find("SA |000007|"), std::string::npos);
    auto h = open("HISTORY");
    EXPECT_EQ(rt::rtrim(column(*h, "HTCUCODE")) + ":" + column(*h, "HTSALEQTY"), "K1:10.00");
    h->CLOSE();
    EXPECT_EQ(rt::dtos(util::setting_of(GOSYSCONST, "HISTORYDT"_sym, Value()).date_value()), "20240531");
}

// For the first principal ("1") a wholesale invoice's voucher goes under
// "1CA": where its payable amount reads the bill adjustments of its party
// line, and where the day-wise posting of the same memos writes. Posting it
// again rewrites that one voucher; no second one appears beside it.
TEST_F(SalesReposting, AWholesaleInvoiceIsPostedWhereItsPayableAmountLooksForIt) {
    check("CMHDR");
    set_kn("PCOMP"_sym, Value("1"));
    set_sys("WPOSTMETHOD"_sym, Value("B"));
    invoice("CMHDR", "C", 7, 0);
    // The day voucher of the date-wise posting of that date and series.
    ASSERT_TRUE(LEDGERPOST({Value("1CA"), Value("240503"), date(2024, 5, 3),
                            Value(rt::Array{Value("C1"), Value("SALES")}), Value(rt::Array{Value(-5.0), Value(5.0)})}));
    const std::string posted =
        "1CA|000007|128,129|C1|-1100.00||\n"
        "1CA|000007|128,130|SALES|1000.00||\n"
        "1CA|000007|128,131|VAT|100.00||\n";
    repost("C");
    EXPECT_EQ(ledger_text(), posted);
    repost("C");
    EXPECT_EQ(ledger_text(), posted);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(balance("C1"), -1100);

    // A receipt of 400 adjusted against the voucher's party line, as posted.
    auto l = open("GRLEDGER");
    l->lib_setorder(Value("GL_SR"));
    l->go_top();
    auto link = open("LINK");
    add(*link, {{"LINKGLSR", l->get("GLVTSERIES"_sym)},
                {"LINKGLVN", l->get("GLVHNO"_sym)},
                {"LINKGLIS", l->get("GLISNO"_sym)},
                {"LINKAMOUNT", Value(-400)}});
    l->CLOSE();
    auto h = open("CMHDR");
    h->go_top();
    rt::assign(*h, "OLINK"_sym, Value(link));
    EXPECT_DOUBLE_EQ(rt::access(*h, "SINETPAYAMT"_sym).number_value(), 700);
    h->CLOSE();
    link->CLOSE();
}

TEST_F(SalesReposting, ARunKilledAtEachStepAndDoneAgainLeavesTheLedgerOfOneRun) {
    two_invoices();
    const TrialCount n = kill_at_each_step(reposting("S"));
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// On a disk full from each of its writes on (each error passed over, or
// the first breaking the run off), the company opened and the run done
// again leave the ledger of one run; and a second station re-posting
// beside a run stopped at each of its steps leaves it too.
TEST_F(SalesReposting, OnAFullDiskOrBesideASecondStationTheRunLeavesTheLedgerOfOneRun) {
    two_invoices();
    expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(reposting("S"), 10);
}
// The same beside a second station re-posting the wholesale memos of a day
// posted by date: the day is whole or pending all the while.
TEST_F(SalesReposting, ASecondStationBesideAWholesaleRepostingLeavesTheDayWholeOrPending) {
    wholesale_day();
    EXPECT_GT(second_station_at_each_step(reposting("C"), day_whole_or_pending()).trials, 10);
}

// Wholesale memos re-posted bill by bill take the place of their day's
// voucher of the posting by date: a re-posting killed between two memos of
// the day, after the day's voucher went, leaves the day listed as pending
// so that it is posted again; a whole one leaves it posted.
TEST_F(SalesReposting, AWholesaleRepostingKilledHalfWayThroughADayLeavesTheDayPending) {
    wholesale_day();
    const std::string before = ledger_text();
    std::string whole;
    const TrialCount n = kill_at_each_step(
        [&] {
            repost("C");
            return true;
        },
        [&] {
            const std::string now = ledger_text();
            return now == before || now == whole || pending() ? ""
                                                              : "May 3 is half posted and not listed as pending:\n" + now;
        },
        1,
        [&] {
            whole = ledger_text();
            EXPECT_FALSE(pending());
        });
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// A posting of the day at another station and the re-posting of its memos
// take turns: while the other station holds the day's turn the re-posting
// leaves the day alone, and it posts the day once the turn is free.
TEST_F(SalesReposting, AWholesaleRepostingWaitsForTheDaysPostingAtAnotherStation) {
    wholesale_day();
    const std::string before = ledger_text();
    OtherWriters others;
    int hold[2], release[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = testkit::spawn([&] {
        accounts::PostingDay turn(date(2024, 5, 3).date_value());
        char c = turn.held() ? 'h' : 'n';
        if (::write(hold[1], &c, 1) != 1) return 2;
        if (::read(release[0], &c, 1) != 1) return 3;
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);
    ASSERT_EQ(c, 'h');
    const pid_t reposting = testkit::spawn([&] {
        repost("C");
        return 0;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(ledger_text(), before);
    c = 'r';
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    EXPECT_EQ(testkit::wait_for(reposting), 0);
    for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
    const std::string after = ledger_text();
    EXPECT_EQ(after.find("1CA|240503"), std::string::npos) << after;
    EXPECT_NE(after.find("1CA|000008|128,129|C1|-1100.00"), std::string::npos) << after;
    EXPECT_FALSE(pending());
    EXPECT_EQ(ledger_faults(), "");
}

// A re-posting whose removal of the day's voucher of the posting by date
// is refused (another station is finishing that voucher) leaves the day
// pending, its memos' vouchers beside the day's until the day is posted
// again; done again once the voucher is free, it leaves the memos' alone.
TEST_F(SalesReposting, AWholesaleRepostingThatCannotRemoveTheDaysVoucherLeavesTheDayPending) {
    wholesale_day();
    OtherWriters others;
    {
        OtherStation finishing([](const std::function<void(bool)>& held) {
            accounts::PostVoucher v;
            v.series = "1CA", v.number = "240503", v.date = date(2024, 5, 3), v.narration = "Day";
            v.lines.push_back({std::string{static_cast<char>(128), static_cast<char>(129)}, "C1     ", -2200});
            v.lines.push_back({std::string{static_cast<char>(128), static_cast<char>(130)}, "SALES  ", 2200});
            accounts::Journal j(v, {}, {});
            held(j.ok());
            j.drop();
        });
        ASSERT_TRUE(finishing.ready());
        repost("C");
        EXPECT_NE(ledger_text().find("1CA|240503"), std::string::npos) << ledger_text();
        EXPECT_TRUE(pending());
        EXPECT_FALSE(ui.shown.empty());
        ui.shown.clear();
        ASSERT_EQ(finishing.release(), 0);
    }
    repost("C");
    const std::string after = ledger_text();
    EXPECT_EQ(after.find("1CA|240503"), std::string::npos) << after;
    EXPECT_NE(after.find("1CA|000008|128,129|C1|-1100.00"), std::string::npos) << after;
    EXPECT_FALSE(pending());
    EXPECT_EQ(ledger_faults(), "");
}

// On a disk full from each of its writes on (each error answered so that
// the run goes on, or the first breaking it off), a re-posting of the
// wholesale memos leaves the day whole or pending, and done again the
// books of one run.
TEST_F(SalesReposting, AWholesaleRepostingOnAFullDiskLeavesTheDayWholeOrPending) {
    wholesale_day();
    TrialCount count;
    EXPECT_EQ(disk_full_at_each_write(reposting("C"), count, day_whole_or_pending()), "");
    EXPECT_GT(count.trials, 10);
}

// Re-posted from its window on a disk full from each of its writes on,
// every error answered so that the run goes on: it never ends saying
// "Completed", it says that the re-posting was not completed and what
// stands.
TEST_F(SalesReposting, OnAFullDiskTheRepostingNeverSaysItIsComplete) {
    wholesale_day();
    auto run = [&] {
        accounts::SalesReposting r =
            accounts::direct_sales_reposting(Value("C"), date(2024, 5, 1), date(2024, 5, 31), Value(), Value());
        r.direct = false;
        accounts::repost_sales(r);
    };
    expect_done_only_when_whole(run, "Completed", 5);
}
