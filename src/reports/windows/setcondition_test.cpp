// The row-condition dialog of the grid printing report: bounds, width and
// total saved into the caller's rows, a logical column with its lower
// bound only, the total only for numbers, and Save on the blank entry or
// with Apply unchecked storing nothing.
#include "reports/windows/setcondition.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/register.h"
#include "ui/boxes.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

Value entry(const char* caption, const char* type, int width, int dec) {
    return Value(rt::Array{Value(caption), Value(true), Value(type), Value(width), Value(dec), Value(), Value(),
                           Value(false), Value("COL"_sym)});
}

class SetConditionTest : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Array rows;

    void SetUp() override {
        rt::register_library();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rows = rt::Array{entry("Code", "C", 6, 0), entry("Closing Qty", "N", 10, 0), entry("Stock Ok", "L", 1, 0),
                         entry("Bill Date", "D", 10, 0)};
    }
    void TearDown() override {
        boxes.reset();
        robot.reset();
    }
    void run(std::function<void(Dialog&)> script) {
        robot->on_modal(Match::cls("SETCONDITIONWINDOW"), std::move(script));
        rt::Ref<rt::Object> w = rt::create("SETCONDITIONWINDOW"_sym, {Value(), Value(rows)});
        EXPECT_EQ(rt::string_or_empty(rt::access(*w, "CAPTION"_sym)), "Set Condition for the columns to Print");
        rt::send(*w, "SHOW"_sym);
        EXPECT_TRUE(robot->all_expectations_met());
    }
    rt::Array row(size_t i) { return rows.get(i).array_value(); }
};

TEST_F(SetConditionTest, BoundsWidthAndTotalAreSavedIntoTheCallersRows) {
    run([](Dialog& d) {
        d.click("PBSAVE");  // the blank entry: nothing is written
        d.select("COLUMNLIST", "Closing Qty");
        EXPECT_TRUE(d.control("PRINTTOTAL").enabled());
        EXPECT_FALSE(d.control("VAL1").enabled());
        d.click("APPLY1");
        EXPECT_TRUE(d.control("VAL1").enabled());
        d.set("VAL1", "10");
        d.click("APPLY2");
        d.set("VAL2", "20");
        d.click("PRINTTOTAL");
        d.set("MWIDTH", "12");
        d.click("PBSAVE");
        // A logical column has only the lower bound.
        d.select("COLUMNLIST", "Stock Ok");
        EXPECT_FALSE(d.control("APPLY2").enabled());
        EXPECT_FALSE(d.control("PRINTTOTAL").enabled());
        EXPECT_EQ(d.text("MTYPE"), "L");
        // A text column: no total; Save with Apply unchecked stores no bound.
        d.select("COLUMNLIST", "Code");
        EXPECT_FALSE(d.control("PRINTTOTAL").enabled());
        d.click("APPLY1");
        d.set("VAL1", "P01");
        d.click("APPLY1");
        EXPECT_FALSE(d.control("VAL1").enabled());
        d.click("PBSAVE");
        d.click("PBEXIT");
    });
    EXPECT_EQ(row(2).get(6).number_value(), 10);
    EXPECT_EQ(row(2).get(7).number_value(), 20);
    EXPECT_TRUE(rt::is_true(row(2).get(8)));
    EXPECT_EQ(row(2).get(4).number_value(), 12);
    EXPECT_TRUE(row(1).get(6).is_nil());
    EXPECT_FALSE(rt::is_true(row(1).get(8)));
    EXPECT_EQ(row(1).get(4).number_value(), 6);
    EXPECT_TRUE(row(3).get(6).is_nil());
}

TEST_F(SetConditionTest, UnsavedChangesAreLostAndADateBoundIsADate) {
    rows.get(2).array_value().at(8) = Value(true);  // the quantity already totalled
    run([](Dialog& d) {
        // Changes to one column are dropped when another is chosen unsaved.
        d.select("COLUMNLIST", "Closing Qty");
        EXPECT_TRUE(rt::is_true(d.peek("PRINTTOTAL")));
        d.click("APPLY1");
        d.set("VAL1", "99");
        d.select("COLUMNLIST", "Code");
        // A text column: the total is off and cannot be set; saved, it is
        // stored off.
        EXPECT_FALSE(rt::is_true(d.peek("PRINTTOTAL")));
        EXPECT_FALSE(d.control("PRINTTOTAL").enabled());
        d.click("PBSAVE");
        // The width takes three digits at most.
        d.set("MWIDTH", "1234");
        EXPECT_EQ(rt::alltrim(d.text("MWIDTH")), "123");
        d.select("COLUMNLIST", "Bill Date");
        d.click("APPLY1");
        d.set("VAL1", "01/04/2014");
        d.click("PBSAVE");
        d.click("PBEXIT");
    });
    EXPECT_TRUE(row(2).get(6).is_nil());
    EXPECT_TRUE(rt::is_true(row(2).get(8)));
    EXPECT_FALSE(rt::is_true(row(1).get(8)));
    EXPECT_EQ(row(1).get(4).number_value(), 6);
    ASSERT_TRUE(row(4).get(6).is_date());
    EXPECT_EQ(row(4).get(6).date_value(), rt::ymd_to_day(2014, 4, 1));
    EXPECT_TRUE(row(4).get(7).is_nil());
}

}  // namespace
