// The challan quantity option window on its layout: the check box and the
// two visible buttons, "Set Default" out of sight.
#include "reports/windows/kn/reportparawin.h"

#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"

using rt::Value;

namespace reportparawin_test {

class ReportParaWin : public tablestest::TablesFixture {};

TEST_F(ReportParaWin, ShowsItsCheckBoxAndButtons) {
    reports_windows::register_classes();
    gui::test::Robot robot;
    auto w = rt::ref_cast<REPORTPARAWIN>(rt::create("REPORTPARAWIN"_sym, {GOMAINWINDOW}));
    rt::send(*w, "SHOW"_sym);
    gui::test::Dialog d = robot.driver(*w);
    ASSERT_TRUE(d.is_open());
    EXPECT_EQ(d.window().caption(), "DataWindow Caption");
    EXPECT_TRUE(d.control("MINVCHLNQTY").visible());
    EXPECT_TRUE(d.control("PBOK").visible());
    EXPECT_TRUE(d.control("PBCANCEL").visible());
    EXPECT_FALSE(d.control("PBDEFAULT").visible());
    d.click("MINVCHLNQTY");
    EXPECT_TRUE(rt::is_true(d.peek("MINVCHLNQTY")));
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace reportparawin_test
