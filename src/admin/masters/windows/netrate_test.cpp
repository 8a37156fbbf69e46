// The batch net-rate update as the clerk meets it: the parameter window with
// its two ticks, OK running the update, and the closing box saying what was
// changed against what the batch table holds afterwards (read by dbfread).
// The boxes are the framework's own, answered by the robot.
#include "admin/masters/windows/netrate.h"

#include <gtest/gtest.h>

#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"
#include "trade/register.h"
#include "ui/boxes.h"

namespace {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

class NetRateWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        trade::register_classes();
        masters_windows::register_classes();
        // 5 % tax booked to its own account: the net rate leaves it out.
        auto t = open("TAXTYPE", Value(2));
        add(*t, {{"TXSEQNO", Value("PV")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(5)},
                 {"TXPOSTAC", Value("PUR")},
                 {"TXTAXAC", Value("VAT")}});
        t->CLOSE();
        open("PRODUCT", Value(2))->CLOSE();
        auto b = open("BATCH", Value(2));
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHNPRICE", Value(0)}});
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHNPRICE", Value(7.5)}});
        add(*b, {{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("X 9")}, {"BHNPRICE", Value(3)}});  // never bought
        add(*b, {{"BHPDCODE", Value("P 3")}, {"BHNO", Value("L1")}, {"BHNPRICE", Value(12)}});   // right already
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        auto line = [&](const char* pd, const char* bh, const char* sr, int day, double rate) {
            add(*s, {{"PDCD", Value(pd)},
                     {"BHNO", Value(bh)},
                     {"STSR", Value(sr)},
                     {"STDATE", Value::date(rt::ymd_to_day(2026, 4, day))},
                     {"TOTQTY1", Value(10)},
                     {"CONVFACTOR", Value(1)},
                     {"TXCD", Value("PV")},
                     {"RATE", Value(rate)}});
        };
        line("P1", "B1", "P", 2, 18);
        line("P1", "B1", "P", 9, 20);  // the latest purchase
        line("P1", "B1", "S", 20, 99);
        line("P1", "B2", "P", 5, 11);
        line("AB 2", "X 9", "S", 6, 40);
        line("P 3", "L1", "P", 3, 12);
        s->CLOSE();
    }
    std::vector<std::string> rates() {
        return testkit::rows_by_dbfread(dir.file("BATCH.DBF"), "BHPDCODE,BHNO,BHNPRICE")
            .value_or(std::vector<std::string>{});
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
