// The two reposting commands from their windows and without: the date
// range, the "Warning!!" question (Cancel keeps the window open and changes
// nothing), "Completed" only after a run from the window, the list of
// disagreements, the net-amount question, and the classes by name.
#include "trade/windows/validation/repostings.h"

#include <vector>

#include "platform/os/paths.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace repostings_test {

// One slip with two disagreements, one that the packing repair can mend and one that it can only
// list. The tests tell from the stock rows whether a repair ran.
class Repostings : public TradeWindowFixture {
protected:
    rt::Ref<DBFSERVER> stock, packing, slips;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
        // SHOW takes its date range from these two. The rows below are dated 2 May 2026, inside
        // the year, so a run over the unchanged dates covers them.
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("ISKNRUNNING"_sym, Value(true));
        set_sys("DEFAULTSSR"_sym, Value("A"));
        set_sys("DEFLOCATION"_sym, Value("01"));
        // With one series the packing run takes the default and opens no series list, which would
        // need an answer of its own.
        set_sys("MULTISERIES"_sym, Value(false));
        stock = open("STOCK", Value(2));
        packing = open("PACKING", Value(2));
        slips = open("PKHDR", Value(2));
        // The stored net amount of 7 is wrong on purpose: the slip's line comes to 4 x 10 = 40, so
        // a recalculation shows.
        add(*slips, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(1)}, {"PHDATE", date(2026, 5, 2)},
                     {"PHSTOCKIST", Value("C 01")}, {"PHNETAMT", Value(7)}});
        // An open slip line without its "K" line, and an invoice line from
        // a slip that is gone.
        add(*packing, {{"PKSERIES", Value("A")}, {"PKSEQNO", Value(1)}, {"PKISEQNO", Value(1)},
                       {"PKDATE", date(2026, 5, 2)}, {"PKPDCODE", Value("P1")}, {"PKBHNO", Value("B1")},
                       {"PKQTY", Value(4)}, {"PKRATE", Value(10)}, {"PKBOXSIZE", Value(1)}, {"PKTXSEQNO", Value("T0")}});
        // This line points to slip 6 of series A, for which PACKING has no line. It is the one
        // reported as "SA000006", the number filled up to six digits.
        add(*stock, {{"STSR", Value("S")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(3)}, {"STOSEQNO", Value(1)},
                     {"STDATE", date(2026, 5, 2)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value("B1")},
                     {"STQTYIN", Value(1)}, {"STCHSERIES", Value("A")}, {"STCHSEQNO", Value(6)}});
        for (auto* t : {&stock, &packing, &slips}) (*t)->commit();
    }
    // Without dbfread the test is marked as failed and gets an empty list, so the caller's
    // comparison can still go on.
    std::vector<std::string> read(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), file), fields);
        if (!rows) ADD_FAILURE() << "dbfread is not installed";
        return rows ? *rows : std::vector<std::string>{};
    }
    std::vector<std::string> stock_rows() { return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STOSEQNO,STQTYIN"); }
};

const std::vector<std::string> kBefore{"S|A|3|1|1"};
// The repair adds the "K" line of series A, slip 1, item 1, with the packed quantity of 4. The
// invoice line stays as it was.
const std::vector<std::string> kAfter{"S|A|3|1|1", "K|A|1|1|4"};

}  // namespace repostings_test

using namespace repostings_test;

TEST_F(Repostings, FromTheWindowCancelKeepsItOpenAndOkRunsToCompleted) {
    auto command = rt::ref_cast<trade_windows::PACKINGREPOSTING>(rt::create("PACKINGREPOSTING"_sym));
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Repost Packing Slip"), [&](Dialog& d) {
        // Queued before the click, because the question is asked while the click on OK is still
        // being handled.
        robot->answer_box(Match::cls("TBOKCANCELBOX").caption("Warning!!").text("Please Take Backup before"),
                          Box::Cancel);
        EXPECT_TRUE(d.has("IDATE"));
        EXPECT_TRUE(d.has("LDATE"));
        d.click("PUSHOKBUTTON");
        // Declined: nothing changed and the window is still there.
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(stock_rows(), kBefore);
        // Two answers this time: the warning comes before the repair and "Completed" after it.
        robot->answer_box(Match::cls("TBOKCANCELBOX").caption("Warning!!"), Box::Ok);
        robot->answer_box(Match::cls("TBINFOBOX").caption("Information").text("Completed"), Box::Ok);
        d.click("PUSHOKBUTTON");
    });
    // Returns once the window has closed, so the checks below see the finished run.
    rt::send(*command, "SHOW"_sym);
    EXPECT_EQ(stock_rows(), kAfter);
    // The invoice line from the slip that is gone is listed.
    ASSERT_EQ(command->AERR.array_value().size(), 1u);
    // The first element has the index 1. The size is asserted before it, since an empty list would
    // have nothing to read.
    EXPECT_EQ(rt::string_or_empty(command->AERR.array_value().get(1)), "SA000006");
    EXPECT_TRUE(dir.exists("ChkPkST.PRN"));
    // The flag starts as true, so false shows that SHOW switched the object to running from its
    // window.
    EXPECT_FALSE(command->LDIRECTFLAG);
}

TEST_F(Repostings, TheDirectRunAsksButEndsWithoutCompleted) {
    auto command = rt::ref_cast<trade_windows::PACKINGREPOSTING>(rt::create("PACKINGREPOSTING"_sym));
    // Only the warning gets an answer. A "Completed" box would come up with none waiting.
    robot->answer_box(Match::cls("TBOKCANCELBOX").caption("Warning!!"), Box::Ok);
    // The series given is "B" while the slip is of series A, and the slip is mended all the same:
    // the repair receives the dates and no series.
    EXPECT_TRUE(rt::is_true(rt::send(*command, "PBOK"_sym, {date(2026, 4, 1), date(2027, 3, 31), Value("B")})));
    EXPECT_EQ(stock_rows(), kAfter);
    // The series given, then the default one.
    ASSERT_EQ(command->MSRRNGARRAY.array_value().size(), 2u);
    EXPECT_EQ(rt::string_or_empty(command->MSRRNGARRAY.array_value().get(1).array_value().get(1)), "B");
    // A row holds the letter, a TRUE and the location, so the third element is the DEFLOCATION set
    // in SetUp. It is there for the default series too.
    EXPECT_EQ(rt::string_or_empty(command->MSRRNGARRAY.array_value().get(2).array_value().get(3)), "01");
}

TEST_F(Repostings, TheNetAmountQuestionDeclinedChangesNothing) {
    auto command = rt::ref_cast<trade_windows::PACKINGREPOSTING>(rt::create("PACKINGREPOSTING"_sym));
    robot->answer_box(Match::cls("TBYESNOBOX").caption("Validation").text("Recalulate Packing Slip Amount?"), Box::No);
    // Sent without an argument, so the question is asked by default.
    EXPECT_FALSE(rt::is_true(rt::send(*command, "UPDATEPKNETAMT"_sym)));
    EXPECT_EQ(read("PKHDR.DBF", "PHSEQNO,PHNETAMT"), (std::vector<std::string>{"1|7.0"}));
    // Without the question: 4 x 10.
    tax("T0", {{"TXDESC", Value("NIL")}, {"TXFLAG", Value("S")}});
    // The slip's line names T0 as its tax, so the row has to be in the table before the amounts
    // are worked out.
    taxes->commit();
    set_sys("ROUNDIT"_sym, Value(false));
    // FALSE skips the question, which is why no answer is queued for it.
    EXPECT_TRUE(rt::is_true(rt::send(*command, "UPDATEPKNETAMT"_sym, {Value(false)})));
    EXPECT_EQ(read("PKHDR.DBF", "PHSEQNO,PHNETAMT"), (std::vector<std::string>{"1|40.0"}));
}

TEST_F(Repostings, TheClassesAnswerByNameAsTheIntegrityCommandsSendThem) {
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Repost Purchase Challan"), [&](Dialog& d) {
        // One series: no series button.
        EXPECT_FALSE(d.has("PBSERIES"));
        // Leaving by the exit button never reaches UPDATEPARAM, so no warning has to be answered
        // and the stock stays as it was.
        d.click("PUSHEXITBUTTON");
    });
    rt::send(Value(rt::try_create("PCHALLANREPOSTING"_sym)), "SHOW"_sym);
    EXPECT_EQ(stock_rows(), kBefore);
    // The direct run over the financial year.
    robot->answer_box(Match::cls("TBOKCANCELBOX").caption("Warning!!"), Box::Ok);
    // Object and method are both reached by name alone, without the C++ type. No window was opened
    // for this object, so the dates come from the arguments.
    rt::send(Value(rt::try_create("PACKINGREPOSTING"_sym)), "PBOK"_sym, {date(2026, 4, 1), date(2027, 3, 31), Value("A")});
    EXPECT_EQ(stock_rows(), kAfter);
}
