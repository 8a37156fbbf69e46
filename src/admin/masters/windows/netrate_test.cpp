// The batch net-rate update as the clerk meets it: the parameter window with
// its two ticks, OK running the update, and the closing box saying what was
// changed against what the batch table holds afterwards (read by dbfread).
// The boxes are the framework's own, answered by the robot.
#include "admin/masters/windows/netrate.h"

#include <gtest/gtest.h>

#include "admin/masters/netrate_testkit.h"
#include "admin/masters/windows/register.h"
#include "platform/gui/robot.h"
#include "ui/boxes.h"

namespace {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

class NetRateWindow : public netratetest::NetRateCompany {
protected:
    void SetUp() override {
        NetRateCompany::SetUp();
        masters_windows::register_classes();
        // A batch whose rate is right already.
        auto b = open("BATCH", Value(2));
        add(*b, {{"BHPDCODE", Value("P 3")}, {"BHNO", Value("L1")}, {"BHNPRICE", Value(12)}});
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        line(*s, "P 3", "L1", "P", 3, 12);
        s->CLOSE();
    }
};

TEST_F(NetRateWindow, OkUpdatesTheTickedBatchesAndTheBoxSaysWhatChanged) {
    gui::test::Robot robot;
    ui::WindowBoxes boxes;
    const struct {
        bool untick_all;  // leave only "Replace Only Zero Net Rate" ticked
        const char* said;
        std::vector<std::string> rows;
    } runs[] = {
        {true,
         "Completed\r\n1 batch(es) given the net rate of their latest purchase.",
         {"P1|B1|20.0", "P1|B2|7.5", "AB 2|X 9|3.0", "P 3|L1|12.0"}},
        {false,
         "Completed\r\n1 batch(es) given the net rate of their latest purchase.\r\n"
         "2 batch(es) had that rate already.\r\n1 batch(es) without a purchase kept their rate.",
         {"P1|B1|20.0", "P1|B2|11.0", "AB 2|X 9|3.0", "P 3|L1|12.0"}},
        {false,
         "Completed\r\nNothing needed changing.\r\n3 batch(es) had that rate already.\r\n"
         "1 batch(es) without a purchase kept their rate.",
         {"P1|B1|20.0", "P1|B2|11.0", "AB 2|X 9|3.0", "P 3|L1|12.0"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.said);
        std::string said;
        bool ticks_shown = false;
        robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Update Net Rate"), [&](Dialog& d) {
            // Every new window starts with both ticks.
            ticks_shown = rt::is_true(d.peek("MALL")) && rt::is_true(d.peek("MZERO"));
            if (run.untick_all) d.click("MALL");
            robot.on_modal_next(Match::cls("TBINFOBOX").caption("Information"), [&](Dialog& box) {
                said = box.text("CTEXT");
                box.click("PBYES");
            });
            d.click("PUSHOKBUTTON");
            EXPECT_FALSE(d.is_open()) << "OK closes the window";
        });
        auto command = rt::ref_cast<UPDNETRATE>(rt::create("UPDNETRATE"_sym));
        ASSERT_TRUE(command);
        command->SHOW({});
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_TRUE(ticks_shown);
        EXPECT_EQ(said, std::string("\r\n") + run.said);
        EXPECT_EQ(rates(), run.rows);
        EXPECT_EQ(command->MALL, !run.untick_all);
        EXPECT_TRUE(command->MZERO);
    }
}

}  // namespace
