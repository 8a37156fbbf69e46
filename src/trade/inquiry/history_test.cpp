#include "trade/inquiry/history.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <tuple>

#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/dbf/workarea.h"
#include "settings/edconst.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace inquiry_history_test {

using HistoryRow = std::tuple<std::string, std::string, std::string, double, double, double, double>;

// A distributor's first week of April: customer codes shorter than their
// field, a batch with an inner blank, sales on invoices of three kinds.
void fill_week() {
    auto cm = make_server("CMHDR", Value(2));
    add(*cm, {{"CMSERIES", Value("A")}, {"CMNO", Value(2)}, {"CMSTOCKIST", Value("C10")}});
    auto si = make_server("SIHDR", Value(2));
    add(*si, {{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SISTOCKIST", Value("C1")}});
    add(*si, {{"SISERIES", Value("A")}, {"SINO", Value(3)}, {"SISTOCKIST", Value("C1")}});
    auto pk = make_server("PKHDR", Value(2));
    add(*pk, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(5)}, {"PHSTOCKIST", Value("C2")}});
    auto stock = make_server("STOCK", Value(2));
    auto line = [&](const char* sr, int no, int day, const char* product, double qty, double free = 0) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(no)},
                     {"STDATE", date(2026, 4, day)},
                     {"STPDCODE", Value(product)},
                     {"STBHNO", Value("B 1")},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)},
                     {"STBOXSIZE", Value(10)}});
    };
    line("S", 1, 1, "P1", 10, 1.05);  // 10 charged and one whole free box: 11
    line("S", 1, 1, "P1", 5);         // the same key on the same day: one row
    line("C", 2, 1, "P1", 3);
    line("S", 3, 3, "P1", 4);
    line("P", 9, 3, "P1", 50);  // a purchase is not a sale
    line("K", 5, 3, "P10", 7);
    line("S", 8, 3, "P1", 6);  // an invoice no header holds: no customer
    auto notes = make_server("CRDRDTL", Value(2));
    auto note = [&](const char* type, int no, int day, const char* party, const char* product, double qty) {
        add(*notes, {{"CDTYPE", Value(type)},
                     {"CDSERIES", Value("s")},
                     {"CDSEQNO", Value(no)},
                     {"CDDATE", date(2026, 4, day)},
                     {"CDSTOCKIST", Value(party)},
                     {"CDPDCODE", Value(product)},
                     {"CDBHNO", Value("B 1")},
                     {"CDQTY", Value(qty)}});
    };
    note("R", 1, 2, "C1", "P1", 2);  // a day without sales still counts its notes
    note("R", 2, 3, "C1", "P1", 1);
    note("E", 3, 3, "C10", "P1", 1);
    note("R", 4, 3, "C3", "P1", 9);   // no history for C3: ignored
    note("R", 5, 3, "C2", "P10", 1);  // the row appended the same day
    note("B", 6, 4, "C2", "P10", 2);
    note("R", 0, 4, "C1", "P1", 5);  // no entry number
    for (auto* t : {&cm, &si, &pk, &stock, &notes}) (*t)->CLOSE();
}

const std::vector<HistoryRow> kWorkedOut = {
    {"C1", "P1", "B 1", 20, 3, 0, 0},
    {"C10", "P1", "B 1", 3, 0, 0, 1},
    {"C2", "P10", "B 1", 7, 1, 2, 0},
};

std::vector<HistoryRow> history_rows() {
    std::vector<HistoryRow> out;
    auto h = make_server("HISTORY", Value(2), Value("HT_CUPD"));
    for (h->go_top(); !h->eof(); h->skip(1)) {
        auto t = [&](const char* f) { return rt::rtrim(rt::string_or_text(h->get(rt::Symbol(f)))); };
        auto n = [&](const char* f) { return h->get(rt::Symbol(f)).as_number(); };
        out.emplace_back(t("HTCUCODE"), t("HTPDCODE"), t("HTBHNO"), n("HTSALEQTY"), n("HTRTNQTY"), n("HTBKGQTY"),
                         n("HTEXPQTY"));
    }
    h->CLOSE();
    return out;
}

trade::HistoryResult run_week() {
    trade::HistoryUpdate u;
    u.first = date(2026, 4, 1);
    u.last = date(2026, 4, 6);
    return trade::update_history(u);
}

int32_t marker() {
    RESKNCONST();
    const Value v = rt::access(GOSYSCONST, "HISTORYDT"_sym);
    return v.is_date() ? v.date_value() : 0;
}

class SalesHistory : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        SAVEKNCONST();
        fill_week();
    }
};

}  // namespace inquiry_history_test

using namespace inquiry_history_test;

TEST_F(SalesHistory, BuiltDayByDayFromTheLedgerAndTheNotes) {
    const auto r = run_week();
    EXPECT_EQ(r.days, 6);
    EXPECT_EQ(history_rows(), kWorkedOut);
    EXPECT_EQ(marker(), date(2026, 4, 6).date_value());
    // A second run over the same days adds nothing.
    run_week();
    EXPECT_EQ(history_rows(), kWorkedOut);
    // The temporary day orders are gone from the ledger's index.
    auto stock = open("STOCK", Value(2));
    ASSERT_TRUE(stock->area());
    ASSERT_GT(stock->area()->order_count(), 0u);
    for (size_t i = 1; i <= stock->area()->order_count(); ++i)
        EXPECT_NE(rt::upper(stock->area()->order_name(i)), "ST_DT2");
}

TEST_F(SalesHistory, TheEstimateOfTheQuestion) {
    EXPECT_EQ(trade::history_minutes(0), 1);
    EXPECT_EQ(trade::history_minutes(34000), 3);
    EXPECT_EQ(trade::history_minutes(9999), 0);
    EXPECT_EQ(trade::history_question(34000), "This Process Will Take Approx.3  Minutes ,Are You Sure To Continue");
}

TEST_F(SalesHistory, AnInterruptedRunFinishesWithTheSameTable) {
    // The marker a stop leaves is the last day whose writing was finished;
    // a stop among the days that write nothing (5 and 6) leaves it at the
    // last day written, and the next run walks those days again.
    struct Case {
        int step, day, left;
    } cases[] = {{1, 3, 2}, {2, 1, 0}, {2, 3, 2}, {3, 3, 2}, {4, 1, 1}, {0, 5, 4}, {0, 6, 4}};
    for (const Case& c : cases) {
        // A fresh copy of the company for each stop.
        testkit::TempDir here;
        rt::settings().default_dir = here.win();
        rt::assign(GOSYSCONST, "HISTORYDT"_sym, Value::empty_date());
        SAVEKNCONST();
        fill_week();
        static Case stop;
        stop = c;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            trade::history_step_hook = [](int s, int32_t day) {
                if (s == stop.step && day == date(2026, 4, stop.day).date_value()) ::kill(::getpid(), SIGKILL);
            };
            run_week();
            ::_exit(3);  // never stopped: the step was not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << c.step << " day " << c.day;
        EXPECT_EQ(marker(), c.left ? date(2026, 4, c.left).date_value() : 0)
            << "stopped at step " << c.step << " of day " << c.day;
        run_week();
        EXPECT_EQ(history_rows(), kWorkedOut) << "stopped at step " << c.step << " of day " << c.day;
        EXPECT_EQ(marker(), date(2026, 4, 6).date_value());
    }
}

TEST_F(SalesHistory, ARunOnAnotherStationIsRefusedWhileOneIsWriting) {
    // A station killed while it wrote its first day holds nothing after.
    {
        testkit::StoppedWriter killed("history day#1", [] { return run_week().refused ? 1 : 0; });
        ASSERT_TRUE(killed.stopped());
    }
    // The next run finishes that day from its journal and stands in the
    // writing of the next (its day journal written, the table not yet): a
    // second run now would finish that day itself, and the first would then
    // count the later days' notes again.
    testkit::StoppedWriter first("history day#1", [] { return run_week().refused ? 1 : 0; });
    ASSERT_TRUE(first.stopped());
    const auto second = run_week();
    EXPECT_TRUE(second.refused);
    EXPECT_EQ(second.days, 0);
    EXPECT_EQ(second.refusal, "The sales history is being updated on " + rt::alltrim(core::network_name()) +
                                  ".\r\nIt can be updated again when that update has finished.");
    EXPECT_EQ(first.go_on(), 0);
    EXPECT_EQ(history_rows(), kWorkedOut);
    EXPECT_EQ(marker(), date(2026, 4, 6).date_value());
    // Once it has finished the next run goes ahead, and finds nothing new.
    EXPECT_FALSE(run_week().refused);
    EXPECT_EQ(history_rows(), kWorkedOut);
}

TEST(NetSoldQuantity, LooseUnitsBreakBoxesOpen) {
    struct Case {
        double strip, sold, ret, exp, brk, net;
    } cases[] = {
        {10, 5, 0, 0, 0, 5},    {10, 5, 1.03, 0, 0, 3.07}, {10, 5, 0.05, 0.03, 0, 4.02}, {10, 5, 2, 1, 0, 2},
        {10, 5.04, 0, 0, 0, 5}, {10, 5, 0, 0, 0.10, 4},    {10, 5, 0.06, 0.07, 0, 3.07},  // 13 loose units open two
                                                                                          // boxes of 10
    };
    for (const Case& c : cases)
        EXPECT_NEAR(trade::NETSOLDQTY(Value(c.strip), Value(c.sold), Value(c.ret), Value(c.exp), Value(c.brk)), c.net,
                    1e-9)
            << c.sold << " " << c.ret << " " << c.exp << " " << c.brk;
}
