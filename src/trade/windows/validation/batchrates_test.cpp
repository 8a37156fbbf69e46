// The batch rate update windows: OK without a group is refused and the
// window stays, the group picker keeps its choice, No to the question
// closes the window with nothing written, Yes runs the update and says so.
#include "trade/windows/validation/batchrates.h"

#include <vector>

#include "platform/gui/control.h"
#include "platform/os/paths.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace {

// Each test starts from one product P1 in group G1, with one batch B1 whose net rate is 0 and one
// purchase of it at 20 less 10%. One batch means one row to compare, and a rate that starts at 0
// makes any write to it show.
class BatchRateWindows : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
        // These two settings end up in the window captions the tests match, such as "Update Inst.
        // Price In Batch No.", so changing a text here breaks the matches below.
        set_sys("BTNAME"_sym, Value("Batch No. "));
        set_sys("OTHPRICE"_sym, Value("Inst."));
        auto products = open("PRODUCT", Value(2));
        auto stock = open("STOCK", Value(2));
        auto invoices = open("PIHDR", Value(2));
        auto groups = open("GROUP", Value(2));
        // No rows are added to these tables here; they are opened and committed so that their
        // files stand beside the filled ones.
        for (const char* t : {"PURMAS", "ATTRIBS", "ATLIST", "EXBATCH"}) open(t, Value(2))->commit();
        // The tax type carries a zero rate, so the expected net rate is the discounted price
        // alone.
        tax("T0", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(0)}, {"TXPOSTAC", Value("PURCH")}});
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha")}});
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Para")}, {"PDGPCODE", Value("G1")}});
        batch("P1", "B1", {{"BHMRP", Value(30)}, {"BHBOXSIZE", Value(1)}, {"BHNPRICE", Value(0)}});
        // Series A, number 1 and the date repeat in the stock row below, which ties the purchase
        // line to its invoice.
        add(*invoices, {{"PISERIES", Value("A")}, {"PISEQNO", Value(1)}, {"PIDATE", date(2026, 5, 1)}});
        add(*stock, {{"STSR", Value("P")},     {"STSERIES", Value("A")},  {"STSEQNO", Value(1)},
                     {"STDATE", date(2026, 5, 1)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value("B1")},
                     {"STQTYIN", Value(10)},   {"STRATE", Value(20)},     {"STBOXSIZE", Value(1)},
                     {"STDISCOUNT", Value(10)}, {"STTXSEQNO", Value("T0")}});
        // The commits come last because rates() reads the file from disk with a separate reader
        // and would miss rows still held in memory.
        for (auto* t : {&products, &stock, &invoices, &groups}) (*t)->commit();
        taxes->commit();
        batches->commit();
    }
    // Gives one string for each batch with the fields joined by a bar, such as "B1|18.0". Without
    // the reader it marks the test failed and returns an empty list, so two empty lists that
    // compare equal can't pass unnoticed.
    std::vector<std::string> rates() {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "BATCH.DBF"), "BHNO,BHNPRICE");
        if (!rows) ADD_FAILURE() << "dbfread is not installed";
        return rows ? *rows : std::vector<std::string>{};
    }
};

}  // namespace

TEST_F(BatchRateWindows, TheNetRateUpdateAsksForAGroupThenForConsent) {
    const auto before = rates();
    auto command = make<trade_windows::UPDATENETRATE>("UPDATENETRATE");
    // The handler is registered before SHOW because SHOW returns only once the window has closed;
    // the clicks run inside that call.
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Net Rate In Batch On Basis Of Last Purchase"),
                    [&](Dialog& d) {
                        EXPECT_TRUE(d.has("UPDATE"));
                        // Each box's answer is queued before the click that raises it, since the
                        // click doesn't return until the box is answered.
                        robot->answer_box(Match::cls("TBERRORBOX").text("Select Group From Group List"), "&Ok");
                        d.click("PUSHOKBUTTON");
                        EXPECT_TRUE(d.is_open());
                        // The picker is queued just before its button is clicked; choosing all
                        // takes G1, the one group added, and lets the next OK get past the
                        // refusal.
                        robot->on_modal_next(Match::cls("SELECTIONWINDOW").caption("Group List"), [](Dialog& s) {
                            s.click("PBSELECTALL");
                            s.click("PBOK");
                        });
                        d.click("PBGPLIST");
                        robot->answer_box(Match::cls("TBYESNOBOX")
                                              .caption("UPDATING NET RATE IN BATCH NO.")
                                              .text("This Process Will Take\r\n   Quiet Some Time\r\nDo You Want To Continue ?"),
                                          Box::No);
                        d.click("PUSHOKBUTTON");
                    });
    // No closes the window as well, so the false answer and the unchanged file are what tell it
    // from a completed run.
    EXPECT_FALSE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    EXPECT_EQ(rates(), before);

    // Yes: 20 less 10%, and the closing box.
    auto again = make<trade_windows::UPDATENETRATE>("UPDATENETRATE");
    // A new object starts with empty group arrays, so this run has to pick its group again before
    // OK.
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        robot->on_modal_next(Match::cls("SELECTIONWINDOW"), [](Dialog& s) {
            s.click("PBSELECTALL");
            s.click("PBOK");
        });
        d.click("PBGPLIST");
        robot->answer_box(Match::cls("TBYESNOBOX"), Box::Yes);
        robot->answer_box(Match::cls("TBINFOBOX").caption("Update Net Rate").text("Updation Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(again->SHOW({GOMAINWINDOW})));
    // 20 less 10% is 18, and the zero tax adds nothing; the reader prints it as 18.0.
    EXPECT_EQ(rates(), (std::vector<std::string>{"B1|18.0"}));
}

// Checks the captions, the question and the true answer only; the rates written to the batch
// aren't read back.
TEST_F(BatchRateWindows, TheInstitutionRateWindowNamesThePricesOfTheSettings) {
    auto command = make<trade_windows::UPDATEINSTRATE>("UPDATEINSTRATE");
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Inst. Price In Batch No."), [&](Dialog& d) {
        robot->on_modal_next(Match::cls("SELECTIONWINDOW"), [](Dialog& s) {
            s.click("PBSELECTALL");
            s.click("PBOK");
        });
        d.click("PBGPLIST");
        // The setting's text appears here unchanged in the middle of the capitals, so the match
        // depends on its exact case.
        robot->answer_box(Match::cls("TBYESNOBOX")
                              .caption("UPDATING Inst. RATE IN BATCH NO.")
                              .text("THIS Process Will Take\r\n   Quiet Some Time\r\nDO You Want TO Continue ?"),
                          Box::Yes);
        robot->answer_box(Match::cls("TBINFOBOX").caption("Update Inst. Rate").text("Updation Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
}

// The first box clears and disables the second; OK copies every tax type.
TEST_F(BatchRateWindows, TheTaxTypeWindowCouplesItsBoxes) {
    auto products = open("PRODUCT", Value(2));
    products->go_top();
    // The record is locked before the two puts and released by the commit; go_top lands on P1, the
    // only product.
    products->RECLOCK(Value());
    // The two codes differ so that a swap of the purchase and sales types would show in the batch.
    products->put("PDPTXSEQNO"_sym, Value("PV"));
    products->put("PDSTXSEQNO"_sym, Value("SV"));
    products->COMMITANDUNLOCK();
    products->commit();
    auto command = make<trade_windows::UPDATEBATCH>("UPDATEBATCH");
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Batch Tax Type"), [&](Dialog& d) {
        EXPECT_EQ(rt::rtrim(d.text("MALL")), "Replace All Batch No. Tax Type With Product Tax Type");
        EXPECT_TRUE(d.control("MBLANK").enabled());
        // The second box is ticked first, so that the next click has something to clear as well as
        // disable.
        d.click("MBLANK");
        d.click("MALL");
        EXPECT_FALSE(d.control("MBLANK").enabled());
        EXPECT_FALSE(rt::is_true(d.peek("MBLANK")));
        d.click("MALL");
        EXPECT_TRUE(d.control("MBLANK").enabled());
        // The third click leaves the first box ticked for OK, after the second had switched it off
        // again.
        d.click("MALL");
        robot->answer_box(Match::cls("TBINFOBOX").caption("Update Batch No.").text("Updation Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "BATCH.DBF"), "BHNO,BHPTXSEQNO,BHSTXSEQNO");
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (std::vector<std::string>{"B1|PV|SV"}));
}

TEST_F(BatchRateWindows, TheSchemeWindowOffersTheCurrentYearFirst) {
    auto command = make<trade_windows::UPDATEBATCHPART>("UPDATEBATCHPART");
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Update Scheme"), [&](Dialog& d) {
        // The preset comes from the object's own VALUEBY, which starts as "C".
        EXPECT_EQ(rt::string_or_empty(d.peek("VALUEBY")), "C");
        d.select("VALUEBY", "Last Years");
        robot->answer_box(Match::cls("TBINFOBOX").caption("Information").text("Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    // The chosen text comes back into the object as its one-letter code, "L" for "Last Years".
    EXPECT_EQ(command->VALUEBY, "L");
}
