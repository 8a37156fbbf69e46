// The batch field of second-edition entry over the batch pick list: the
// batches listed by document kind, in expiry order, a typed batch number
// found or taken as new, a batch picked from the list, rows coloured by MRP.
#include "ui/picklists/batchlookup.h"

#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/picklists/batchlist.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;

namespace {

// A sale window cut down to the batch field and a quantity field after it. Focus arriving on the
// quantity is how the tests see that a batch was accepted.
class BATCHENTRYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(BATCHENTRYWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        // The batch edit is looked up by name, so this has to follow begin, which sets the window
        // up from kWindow.
        rt::send(ui::control(*this, "ODCBATCH"_sym), "CREATETABLE"_sym, {Value(), Value()});
        finish(kWindow, a);
        return rt::Value();
    }
    // Validation runs when an edit loses the focus: the gain is ignored, and the control being
    // left goes to LASTCONTROLVALIDATION, whose answer becomes the answer of the event. An event
    // of another type goes the same way with NIL for the control.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBATCH", &plc::EBATCHARRPXSLE, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "Batch"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"BatchEntryWin", {0, 0, 200, 50}, "Sale", {"MS Shell Dlg", 8}, kControls};
};

// A product code as the product table holds it.
const char* const kP1 = "P1          ";

class BatchLookup : public PickFixture {
protected:
    rt::Ref<BATCHENTRYWIN> win;
    ui::EBATCHARRPXSLE* edit = nullptr;

    // The tables are filled before the window is made. SHOW comes before the lookup of the edit,
    // and the ASSERT stops a test early when ODCBATCH is not of the expected class.
    void SetUp() override {
        PickFixture::SetUp();
        BATCHENTRYWIN::static_class();
        using tablestest::date;
        // Each row is there for one filter: B1 has stock but expired in 2020, B2 is valid until
        // 2027 but has no quantity, B3 is valid and in stock, and C1 belongs to another product.
        // By expiry they run B1, B3, B2 and by number B1, B2, B3, so the two orders cannot be
        // mistaken for each other.
        fill("BATCH",
             {{{"BHPDCODE", Value("P1")},
               {"BHNO", Value("B1")},
               {"BHEXPIRY", date(2020, 1, 31)},
               {"BHCURQTY", Value(5)},
               {"BHMRP", Value(10)}},
              {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHEXPIRY", date(2027, 7, 31)}, {"BHMRP", Value(12)}},
              {{"BHPDCODE", Value("P1")},
               {"BHNO", Value("B3")},
               {"BHEXPIRY", date(2026, 12, 31)},
               {"BHCURQTY", Value(3)},
               {"BHMRP", Value(15)}},
              {{"BHPDCODE", Value("P2")}, {"BHNO", Value("C1")}, {"BHCURQTY", Value(3)}}});
        fill("C_SCHMST", {});
        win = make<BATCHENTRYWIN>("BATCHENTRYWIN");
        rt::send(*win, "SHOW"_sym);
        edit = ui::as<ui::EBATCHARRPXSLE>(ui::control(*win, "ODCBATCH"_sym));
        ASSERT_NE(edit, nullptr);
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    // The batches listed, in the array's current order.
    std::vector<std::string> batches() {
        std::vector<std::string> out;
        for (const std::string& b : column_texts(edit->OSERVER, "BHNO")) out.push_back(rt::alltrim(b));
        return out;
    }
    // Fills the list as of 1 June 2025, which puts B1 past its expiry and B2 and B3 before theirs.
    // Order 1, by expiry, is set again after each fill, so an order chosen earlier does not change
    // the result. The second quantity stays 0.
    std::vector<std::string> fill_with(const char* given, const char* mode, double q1 = 0) {
        rt::send(Value(edit), "FILLBATCHES"_sym,
                 {Value(kP1), Value(given), Value(mode), tablestest::date(2025, 6, 1), Value(q1), Value(0)});
        rt::send(edit->OSERVER, "SETORDER"_sym, {Value(1)});
        return batches();
    }
};

}  // namespace

const rt::Class& BATCHENTRYWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<BATCHENTRYWIN>("BATCHENTRYWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

TEST_F(BatchLookup, TheListHoldsTheBatchesTheDocumentKindAllowsInExpiryOrder) {
    using V = std::vector<std::string>;
    // The settings carry over from one fill to the next, so the expectations below hold only in
    // this sequence.
    set_sys("NEGQTYBATCH"_sym, Value(false));
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("CONTROLSTOCK"_sym, Value("3"));
    // "P" is none of the filtering modes, so the expired batch and the one without stock are both
    // listed.
    EXPECT_EQ(fill_with("", "P"), (V{"B1", "B3", "B2"}));
    EXPECT_EQ(fill_with("", "S", 2), (V{"B3"}));           // not expired and with stock
    // B1 expired in 2020 and is kept only because it was given. The leading blank in " B1" does
    // not stop the match.
    EXPECT_EQ(fill_with(" B1", "S", 2), (V{"B1", "B3"}));  // the given batch always stays
    EXPECT_EQ(fill_with("", "S"), (V{"B3", "B2"}));        // no quantity, no stock control: not expired
    set_sys("NEGQTYBATCH"_sym, Value(true));
    // With NEGQTYBATCH on, missing stock no longer shuts B2 out, while B1 still fails on its
    // expiry.
    EXPECT_EQ(fill_with("", "S", 2), (V{"B3", "B2"}));
    set_sys("CONTROLSTOCK"_sym, Value("1"));
    // With CONTROLSTOCK "1" and no quantity asked for, a sale lists nothing, and in the next check
    // nothing but the given batch.
    EXPECT_EQ(fill_with("", "S"), (V{}));
    EXPECT_EQ(fill_with("B2", "S"), (V{"B2"}));
    set_sys("NEGQTYBATCH"_sym, Value(false));
    // Mode "Q" looks at stock and not at expiry: expired B1 with 5 stays, B2 without a quantity
    // goes.
    EXPECT_EQ(fill_with("", "Q"), (V{"B1", "B3"}));
    set_sys("USEEXPIRY"_sym, Value(false));
    EXPECT_EQ(fill_with("", "E"), (V{"B1", "B3", "B2"}));
    // Both orders exist after a fill; the second is code and batch.
    rt::send(edit->OSERVER, "SETORDER"_sym, {Value(2)});
    EXPECT_EQ(batches(), (V{"B1", "B2", "B3"}));
    // No product: nothing listed.
    rt::send(Value(edit), "CLEARBATCHES"_sym);
    EXPECT_TRUE(batches().empty());
}

TEST_F(BatchLookup, ATypedBatchIsFoundOrTakenAsNewAndF4PicksFromTheList) {
    // Here the product comes from assigning PDCD, with no call of FILLBATCHES by the test.
    rt::assign(Value(edit), "PDCD"_sym, Value(kP1));
    Dialog d = drive(*win);
    d.set("BATCH", "B3");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
    // Accepting the typed number also leaves the server on the row of that batch, from which its
    // other fields can be read.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(edit->OSERVER, "FIELDGET"_sym, {Value("BHNO")}))), "B3");
    d.set("BATCH", "NEW9");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");  // a new batch is accepted
    EXPECT_EQ(rt::alltrim(d.text("BATCH")), "NEW9");
    // F4: the list in expiry order; Enter takes the row.
    d.focus("BATCH");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    auto* list = ui::as<ui::CBATCHARRAYBROWSER>(edit->OTABLE);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->visible());
    Dialog l = drive(*list);
    // Home and Down reach the second row by expiry, B3. In order of number the second row would be
    // B2, so the check below also proves the order. Alt+S takes the row.
    l.key(gui::VK_HOME);
    l.key(gui::VK_DOWN);
    l.key('S', gui::test::kAlt);
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(rt::alltrim(d.text("BATCH")), "B3");
    // Esc leaves the value as it was.
    d.focus("BATCH");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(list->visible());
    // The highlight is moved first, so that Esc is tried on a list in which the user has already
    // moved.
    drive(*list).key(gui::VK_DOWN);
    drive(*list).type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(rt::alltrim(d.text("BATCH")), "B3");
}

TEST_F(BatchLookup, RowsAreColouredByTheirMrp) {
    rt::assign(Value(edit), "PDCD"_sym, Value(kP1));
    rt::send(Value(edit), "SETCOLORFORROW"_sym, {Value(12)});
    ui::TBBROWSER* g = edit->table()->grid();
    ASSERT_NE(g, nullptr);
    auto* rows = ui::as<gui::BARRAYSERVER>(edit->OSERVER);
    // Expiry order fixes the places in bg: 0 is B1, 1 is B3 and 2 is B2.
    rows->set_order(1);
    std::vector<uint32_t> bg;
    // The colours asked for belong to the row the server stands on, so one cell of the first
    // column is read again after each skip.
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        bg.push_back(g->cell_colors(*g->open_columns().front()).background);
    ASSERT_EQ(bg.size(), 3u);  // B1 10, B3 15, B2 12
    // B2 has the given MRP of 12 and stays white. B1 below it and B3 above it get two different
    // colours, neither of them white.
    EXPECT_EQ(bg[2], 0xFFFFFFu);
    EXPECT_NE(bg[0], bg[1]);
    EXPECT_NE(bg[0], 0xFFFFFFu);
    EXPECT_NE(bg[1], 0xFFFFFFu);
}
