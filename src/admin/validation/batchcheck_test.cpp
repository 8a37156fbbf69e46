// The second edition's balance validation over a distributor's folder:
// batch numbers cleared of leading blanks in every table that has them, the
// batches the stock ledger names but the master lacks found with their
// rates and first-line values and re-created, the run's steps in order;
// under the maintenance lock, whole or absent after kill -9. Read back by
// dbfread.
#include "admin/validation/batchcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "admin/validation/testkit.h"
#include "core/tooltrials.h"
#include "core/testkit.h"
#include "core/undolog.h"

namespace {

using namespace tablestest;

class BalanceCheck : public validationtest::SecondEdition {
protected:
    void SetUp() override {
        SecondEdition::SetUp();
        set_sys("BHPRMPT"_sym, Value("Batch     "));
        auto p = open("PRODUCT", Value(2));
        add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACIP 500")}, {"PDLOWUNIT", Value(10)}});
        add(*p, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("COUGH SYR")}, {"PDLOWUNIT", Value(1)}});
        p->CLOSE();
        auto b = open("BATCH", Value(2));
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}});
        add(*b, {{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("  X 9")}});  // stored with leading blanks
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        auto line = [&](const char* pd, const char* bh, const char* sr, int day, double rate, const char* lt = "",
                        double lotno = 0) {
            add(*s, {{"PDCD", Value(pd)},
                     {"BHNO", Value(bh)},
                     {"STSR", Value(sr)},
                     {"STISEQSR", Value(std::string(sr) == "S" ? "S" : "")},  // a sale of stock
                     {"STDATE", date(2026, 4, day)},
                     {"TOTQTY1", Value(10)},
                     {"RATE", Value(rate)},
                     {"EXPIRY", date(2028, 1, day)},
                     {"LT", Value(lt)},
                     {"LTRT", Value(day / 2.0)},
                     {"NETRT", Value(rate - 1)},
                     {"TPR", Value(rate + 1)},
                     {"LOTNO", Value(lotno)}});
        };
        line("P1", "B1", "P", 1, 10);
        line("P1", "B2", "P", 2, 18, "Y", 111);
        line("P1", "B2", "S", 20, 30);
        line("P1", "B2", "P", 9, 20);  // the latest purchase
        line("P1", "B2", "I", 5, 25, "N", 222);  // "I" sorts first: the first line
        line("AB 2", "X 9", "S", 6, 40);
        line("ZZ", " Q1", "S", 7, 40);  // no such product; a leading blank
        s->CLOSE();
        auto k = open("C_PKDTL", Value(2));
        add(*k, {{"LDSSR", Value("A")}, {"LDSEQNO", Value(1)}, {"PDCD", Value("P1")}, {"BHNO", Value(" B7")}});
        k->CLOSE();
    }
};

TEST_F(BalanceCheck, LeadingBlanksAreClearedInEveryTableThatHasThem) {
    long changed = 0;
    ASSERT_TRUE(validation::REMOVELEDINGSPACE(&changed));
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), (std::vector<std::string>{"P1|B1", "AB 2|X 9"}));
    EXPECT_EQ(read("C_STOCK.DBF", "PDCD,BHNO").back(), "ZZ|Q1");
    EXPECT_EQ(read("C_PKDTL.DBF", "PDCD,BHNO"), (std::vector<std::string>{"P1|B7"}));
}

TEST_F(BalanceCheck, MissingBatchesCarryTheirLatestRatesAndFirstLineValues) {
    ASSERT_TRUE(validation::REMOVELEDINGSPACE());
    bool opened = false;
    const auto missing = validation::missing_batches("", nullptr, &opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(missing.size(), 2u);
    const validation::MissingBatch& m = missing[0];
    EXPECT_EQ(rt::rtrim(m.code), "P1");
    EXPECT_EQ(rt::rtrim(m.batch), "B2");
    EXPECT_EQ(rt::rtrim(m.name), "PARACIP 500");
    EXPECT_EQ(m.sale_rate, 30);
    EXPECT_EQ(m.purchase_rate, 20);
    EXPECT_EQ(m.i_rate, 25);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(m.lt)), "N");
    EXPECT_EQ(rt::rtrim(missing[1].code), "ZZ");
    EXPECT_EQ(missing[1].name, "") << "a product the master lacks";
    EXPECT_EQ(missing[1].purchase_rate, 0);

    // From a start code: that product and every product after it.
    EXPECT_EQ(validation::missing_batches("Q", nullptr).size(), 1u);

    EXPECT_EQ(validation::recreate_batches(missing), 2);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHMRP,BHPPRICE,BHIPRICE,BHEXPIRY,LT,LTRT,BHNPRICE,BHTPR,LOTNO"),
              (std::vector<std::string>{"P1|B1|None|None|None|None||None|None|None|None",
                                        "AB 2|X 9|None|None|None|None||None|None|None|None",
                                        "P1|B2|30.0|20.0|25.0|2028-01-05|N|2.5|24.0|26.0|222.0",
                                        "ZZ|Q1|40.0|0.0|0.0|2028-01-07||3.5|39.0|41.0|0.0"}));
    EXPECT_TRUE(validation::missing_batches("", nullptr).empty());
}

TEST_F(BalanceCheck, TheRunWarnsOnceAndValidatesBalancesWhenBatchesWereMissing) {
    set_global("ISQXRUNNING"_sym, Value(true));
    set_global("STARTFY"_sym, date(2026, 4, 1));
    set_global("ENDFY"_sym, date(2027, 3, 31));
    set_global("CURRENTDATE"_sym, date(2026, 9, 15));
    open("STOCK", Value(2))->CLOSE();
    int shown = 0;
    validation::BalanceOptions o;
    o.check_batches = true;
    ASSERT_TRUE(validation::run_balance_validation(o, [&](const std::vector<validation::MissingBatch>& rows) {
        ++shown;
        EXPECT_EQ(rows.size(), 2u);
        validation::recreate_batches(rows);
    }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ui.count("warning"), 1u);
    EXPECT_TRUE(ui.showed("warning", "Validate Product Balances Option will also run."));
    // Two bars: the steps above (two counted, the balances forced by the
    // warning counted in the second), each product and batch of the
    // ledger below with the step's title.
    EXPECT_TRUE(ui.progress_two_bars);
    EXPECT_EQ(ui.progress_caption, "Updating Product Balances . . .");
    EXPECT_EQ(ui.progress_main, (std::vector<std::string>{"1/2 Checking Batch in Stock...", "2/2 Updating Balances...",
                                                          "2/2 Updating Balances Completed..."}));
    // The batch and the code as stored, blanks and all.
    EXPECT_EQ(ui.progress_subtitles,
              (std::vector<std::string>{"Checking Stock... | Checking Batch X 9        of Product AB 2        ",
                                        "Checking Stock... | Checking Batch B1         of Product P1          ",
                                        "Checking Stock... | Checking Batch B2         of Product P1          ",
                                        "Checking Stock... | Checking Batch Q1         of Product ZZ          "}));
    EXPECT_NE(std::find(ui.progress_texts.begin(), ui.progress_texts.end(), "Updating balances from Stock Table"),
              ui.progress_texts.end());
    // The balance step ran: every batch of a product in the master holds
    // its ledger quantity (B2: two purchases of 10, a sale and an issue of
    // 10 each: 0, left blank); the product the master lacks is not
    // recomputed.
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHCURQTY,BHCURQTY2"),
              (std::vector<std::string>{"P1|B1|10|None", "AB 2|X 9|-10|None", "P1|B2|None|None", "ZZ|Q1|None|None"}));

    // Nothing missing any more: no window, no warning.
    ASSERT_TRUE(validation::run_balance_validation(o, [&](const auto&) { ++shown; }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ui.count("warning"), 1u);
}

TEST_F(BalanceCheck, NothingIsWrittenWhileAnotherStationEntersDocuments) {
    const auto before = read("BATCH.DBF", "BHPDCODE,BHNO");
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(validation::REMOVELEDINGSPACE());
    EXPECT_EQ(validation::recreate_batches(validation::missing_batches("", nullptr)), -1);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), before);
    EXPECT_EQ(ui.count("warning"), 2u) << "each refusal is said";
    entering.end();
    EXPECT_TRUE(validation::REMOVELEDINGSPACE());
}

// The missing batches added by a run killed after its first row are taken
// out again by the recovery; one let go adds both.
TEST_F(BalanceCheck, ARecreationKilledHalfWayIsUndoneAndOneLetGoAddsEveryBatch) {
    ASSERT_TRUE(validation::REMOVELEDINGSPACE());
    const auto before = read("BATCH.DBF", "BHPDCODE,BHNO");
    const auto run = [] { return validation::recreate_batches(validation::missing_batches("", nullptr)) == 2 ? 0 : 1; };
    {
        testkit::StoppedWriter w("batch re-created#1", run);
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), (std::vector<std::string>{"P1|B1", "AB 2|X 9", "P1|B2"}));
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), before);
    ASSERT_EQ(validation::missing_batches("", nullptr).size(), 2u);

    testkit::StoppedWriter w("batch re-created#1", run);
    ASSERT_TRUE(w.stopped());
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), (std::vector<std::string>{"P1|B1", "AB 2|X 9", "P1|B2", "ZZ|Q1"}));
    EXPECT_TRUE(validation::missing_batches("", nullptr).empty());
}

// A main window whose status bar ends the process (kill -9) when the third
// table is reached: the first two have been rewritten.
class KILLINGMAINWINDOW : public rt::Object {
    RT_CLASS(KILLINGMAINWINDOW)
public:
    int seen = 0;
    Value STATUSMESSAGE(rt::Args a) {
        if (!rt::string_or_empty(a[0]).empty() && ++seen == 3) ::raise(SIGKILL);
        return Value();
    }
};
const rt::Class& KILLINGMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<KILLINGMAINWINDOW>("KILLINGMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &KILLINGMAINWINDOW::STATUSMESSAGE)
                                    .build();
    return c;
}

TEST_F(BalanceCheck, ACleanUpKilledHalfWayIsUndoneWhole) {
    const auto before = read("BATCH.DBF", "BHPDCODE,BHNO");
    KILLINGMAINWINDOW::static_class();
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        validation::REMOVELEDINGSPACE();
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(read("BATCH.DBF", "BHPDCODE,BHNO"), before) << "the kill came after a write";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"), before);
}

}  // namespace

// The batch numbers' clean-up and the missing batches' recreation, each
// killed at each of its steps and at its writes and given a full disk from
// its writes on: once the company is opened the batch master is as before
// the run or as one whole run leaves it, and the run done again ends whole.
TEST_F(BalanceCheck, EachRunKilledAtEachStepOrOnAFullDiskIsWholeOrAbsent) {
    struct Case {
        const char* name;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"leading blanks", [] { return validation::REMOVELEDINGSPACE(); }},
        {"missing batches",
         [] { return validation::recreate_batches(validation::missing_batches("", nullptr)) >= 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = c.run;
        tool.books = [&] {
            std::string out;
            for (const std::string& r : read("BATCH.DBF", "BHPDCODE,BHNO,BHMRP")) out += r + "\n";
            return out;
        };
        tool.cuts = 20;
        const tooltrials::Counts n = tooltrials::run_trials(tool);
        EXPECT_GT(n.kills + n.fulls, 3);
        testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
        ui.shown.clear();
        errors.clear();
        ASSERT_TRUE(c.run());  // the next case starts where this one ends
    }
}
