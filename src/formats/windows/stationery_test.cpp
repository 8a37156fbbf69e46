// The stationery choice on the robot: its rows with and without the
// stationery and file, the standard file put in by a new stationery choice
// (and a typed file left alone when the choice is the one in force), the
// answers taken over by OK, and Exit.
#include "formats/windows/stationery.h"

#include <gtest/gtest.h>

#include "formats/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace stationery_test {

class StationeryChoice : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        TablesFixture::SetUp();
        formats_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    // The choice as a challan print makes it.
    static rt::Ref<STATIONARYCLASS> choice(bool file, const char* stationery, const char* previous,
                                           const char* format_file) {
        return rt::ref_cast<STATIONARYCLASS>(rt::create(
            "STATIONARYCLASS"_sym, {Value(), Value("Challan"), Value(file), Value("CHPLN.PRN"), Value("CHPPR.PRN"),
                                    Value(stationery), Value(previous), Value(format_file), Value("OLD.PRN"),
                                    Value(101), Value(110), Value(1)}));
    }
    static std::string text(Dialog& d, const char* name) { return rt::alltrim(d.text(name)); }
};

TEST_F(StationeryChoice, WithoutTheFileOnlyRangeAndCopiesAreAsked) {
    auto c = choice(false, "P", "P", "MYCH.PRN");
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Select Challan Range"), [&](Dialog& d) {
        EXPECT_FALSE(d.has("MSTATIONARY"));
        EXPECT_FALSE(d.has("MFMTFILE"));
        EXPECT_EQ(d.focus_name(), "FIRST");
        EXPECT_EQ(text(d, "FIRST"), "101");
        EXPECT_EQ(text(d, "LAST"), "110");
        EXPECT_EQ(text(d, "COPIES"), "1");
        // Range on the first row, copies on the second.
        EXPECT_EQ(d.control("FIRST").rect().y, d.control("LAST").rect().y);
        EXPECT_LT(d.control("FIRST").rect().y, d.control("COPIES").rect().y);
        d.set("LAST", "104");
        d.set("COPIES", "3");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(c->SHOW());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(c->FIRST, 101);
    EXPECT_EQ(c->LAST, 104);
    EXPECT_EQ(c->COPIES, 3);
    EXPECT_EQ(c->MSTATIONARY, "P");
    EXPECT_EQ(c->MFMTFILE, "MYCH.PRN");
}

TEST_F(StationeryChoice, ANewStationeryBringsItsStandardFile) {
    auto c = choice(true, "P", "P", "MYCH.PRN");
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(text(d, "MSTATIONARY"), "Plain");
        EXPECT_EQ(text(d, "MFMTFILE"), "MYCH.PRN");
        EXPECT_EQ(d.control("MSTATIONARY").rect().y, d.control("MFMTFILE").rect().y);
        EXPECT_LT(d.control("MFMTFILE").rect().y, d.control("FIRST").rect().y);
        EXPECT_EQ(d.focus_name(), "FIRST");
        // The choice in force again: the typed file stays.
        d.select("MSTATIONARY", "Plain");
        EXPECT_EQ(text(d, "MFMTFILE"), "MYCH.PRN");
        d.select("MSTATIONARY", "Pre-Printed");
        EXPECT_EQ(text(d, "MFMTFILE"), "CHPPR.PRN");
        d.select("MSTATIONARY", "Plain");
        EXPECT_EQ(text(d, "MFMTFILE"), "CHPLN.PRN");
        d.set("FIRST", "7");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(c->SHOW());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(c->MSTATIONARY, "P");
    EXPECT_EQ(rt::alltrim(c->MFMTFILE), "CHPLN.PRN");
    EXPECT_EQ(c->FIRST, 7);
    EXPECT_EQ(c->LAST, 110);

    // A stationery given with another previous one: the previous one
    // chosen leaves the file, the given one chosen again (the list tells
    // its owner of the pick) puts its standard file in.
    auto other = choice(true, "R", "P", "MYCH.PRN");
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(text(d, "MSTATIONARY"), "Pre-Printed");
        rt::send(*other, "LISTBOXSELECT"_sym, {Value(&d.window()), Value(&d.control("MSTATIONARY"))});
        EXPECT_EQ(text(d, "MFMTFILE"), "CHPPR.PRN");
        d.set("MFMTFILE", "MYCH.PRN");
        d.select("MSTATIONARY", "Plain");
        EXPECT_EQ(text(d, "MFMTFILE"), "CHPLN.PRN");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(other->SHOW());
    EXPECT_EQ(other->MSTATIONARY, "P");
    EXPECT_EQ(rt::alltrim(other->MFMTFILE), "CHPLN.PRN");

    auto kept = choice(true, "R", "P", "MYCH.PRN");
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        d.select("MSTATIONARY", "Plain");
        EXPECT_EQ(text(d, "MFMTFILE"), "MYCH.PRN");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(kept->SHOW());
    EXPECT_EQ(kept->MSTATIONARY, "P");
    EXPECT_EQ(rt::alltrim(kept->MFMTFILE), "MYCH.PRN");
}

TEST_F(StationeryChoice, ExitKeepsWhatWasGiven) {
    auto c = choice(true, "P", "P", "MYCH.PRN");
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        d.select("MSTATIONARY", "Pre-Printed");
        d.set("FIRST", "7");
        d.click("PUSHEXITBUTTON");
    });
    EXPECT_FALSE(c->SHOW());
    EXPECT_EQ(c->MSTATIONARY, "P");
    EXPECT_EQ(c->MFMTFILE, "MYCH.PRN");
    EXPECT_EQ(c->FIRST, 101);
    // The previous stationery has followed the choice made.
    EXPECT_EQ(c->PSTATIONARY, "R");
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace stationery_test
