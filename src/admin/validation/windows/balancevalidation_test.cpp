// The second edition's balance validation as the user meets it: the option
// window (nothing ticked is refused, the two balance boxes exclude each
// other), the missing batches listed in their window, re-created by "Ok"
// and left alone when the window is closed without it. Read back by
// dbfread.
#include "admin/validation/windows/balancevalidation.h"

#include <gtest/gtest.h>

#include "admin/validation/testkit.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "ui/picklists/register.h"
#include "ui/windecl.h"

namespace {

using namespace validationtest;
using gui::test::Dialog;
using gui::test::Match;

// Seeds the tables so that two of the three stock rows name a batch BATCH does not hold: product
// P1 has B1 and B2 in stock but just B1 in the master, and ZZ 1 with Q1 is in neither PRODUCT nor
// BATCH. The counts and rows expected below rest on this.
class BalanceWindow : public SecondEdition {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        SecondEdition::SetUp();
        ui::register_picklist_classes();
        validation_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_sys("BHPRMPT"_sym, Value("Batch     "));
        auto p = open("PRODUCT", Value(2));
        add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACIP 500")}});
        p->CLOSE();
        // B1 gets neither price nor MRP here, so it reads back as None in both and shows whether a
        // correction touched an existing batch.
        auto b = open("BATCH", Value(2));
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}});
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        for (const char* bh : {"B1", "B2"})
            add(*s, {{"PDCD", Value("P1")}, {"BHNO", Value(bh)}, {"STSR", Value("P")}, {"STDATE", date(2026, 4, 2)},
                     {"RATE", Value(12.5)}, {"LT", Value("Y")}});
        // This row has another STSR than the two above and no LT. Its rate of 40 is expected back
        // in BHMRP, while the 12.5 of B2 is expected in BHPPRICE.
        add(*s, {{"PDCD", Value("ZZ 1")}, {"BHNO", Value("Q1")}, {"STSR", Value("S")}, {"STDATE", date(2026, 4, 3)},
                 {"RATE", Value(40)}});
        s->CLOSE();
    }
    // The robot goes before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        robot.reset();
        SecondEdition::TearDown();
    }
    rt::Ref<validation_windows::BALANCEVALIDATION> command() {
        return rt::ref_cast<validation_windows::BALANCEVALIDATION>(rt::create("BALANCEVALIDATION"_sym));
    }
    std::vector<std::string> batches() { return read("BATCH.DBF", "BHPDCODE,BHNO,BHPPRICE,BHMRP,LT"); }
};

TEST_F(BalanceWindow, NothingTickedIsRefusedAndTheBalanceBoxesExcludeEachOther) {
    auto c = command();
    rt::send(*c, "SHOW"_sym, {GOMAINWINDOW});
    // SHOW leaves the option window in OPARAMWIN; the assertion stops the test before a null
    // window is used.
    auto* w = c->OPARAMWIN.is_object() ? dynamic_cast<gui::WINDOW*>(c->OPARAMWIN.object_value()) : nullptr;
    ASSERT_TRUE(w);
    {
        Dialog d(*robot, *w);
        // Both boxes are ticked and unticked in turn, so nothing is ticked when UPDATEPARAM is
        // sent below.
        d.click("MCHECKBAL");
        EXPECT_FALSE(rt::is_true(d.peek("MUPDATEADJQTY")));
        EXPECT_FALSE(d.control("MUPDATEADJQTY").enabled());
        d.click("MCHECKBAL");
        EXPECT_TRUE(d.control("MUPDATEADJQTY").enabled());
        d.click("MUPDATEADJQTY");
        EXPECT_FALSE(d.control("MCHECKBAL").enabled());
        d.click("MUPDATEADJQTY");
        EXPECT_TRUE(d.control("MCHECKBAL").enabled());
    }
    EXPECT_FALSE(rt::is_true(rt::send(*c, "UPDATEPARAM"_sym, {Value()})));
    EXPECT_TRUE(ui.showed("error", "Please Select Atleast One"));
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(BalanceWindow, MissingBatchesAreListedAndOkRecreatesThem) {
    auto c = command();
    c->MCHECKBHNO = true;
    // The handler is set before BALVALIDATION, because the modal window opens and closes inside
    // that call.
    robot->on_modal(Match::cls("BALANCEVALIDWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(rt::string_or_empty(rt::access(d.window(), "CAPTION"_sym)), "Not Exist in Batch Master");
        auto* g = dynamic_cast<gui::BBROWSER*>(ui::control(d.window(), "ODCBALVALIDBROWSER"_sym).object_value());
        ASSERT_TRUE(g);
        auto* s = dynamic_cast<gui::BARRAYSERVER*>(g->server_object().object_value());
        ASSERT_TRUE(s);
        // The two rows are P1 with B2 and ZZ 1 with Q1; B1 is in the master and is not listed.
        EXPECT_EQ(s->last_rec(), 2);
        d.click("CORRECTBALANCES");
    });
    c->BALVALIDATION();
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(batches(), (std::vector<std::string>{"P1|B1|None|None|", "P1|B2|12.5|0.0|Y", "ZZ 1|Q1|0.0|40.0|"}));
}

TEST_F(BalanceWindow, ClosingTheMissingBatchWindowWritesNothing) {
    const auto before = batches();
    auto c = command();
    c->MCHECKBHNO = true;
    // The window is closed without its button, so the rows must equal those read before the run.
    robot->on_modal(Match::cls("BALANCEVALIDWINDOW"), [&](Dialog& d) { d.close(); });
    c->BALVALIDATION();
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(batches(), before);
}

}  // namespace
