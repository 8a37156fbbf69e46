// The common command forms and the market-research transfer commands: a
// carried class opens with its arguments, a missing one does nothing, the
// VRQ file name from the stockist code and a date.
#include "app/commands.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Match;
using rt::Value;

namespace {

class MainCommands : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        rt::dyn::set_public("GCSTOCKIST"_sym, Value());
        boxes.reset();
        robot.reset();
    }
    MAINWINDOW& main() { return *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value()); }
    const rt::Object* call_class() { return main().CALLCLASS.is_object() ? main().CALLCLASS.object_value() : nullptr; }
};

TEST_F(MainCommands, TheVrqFileNameIsTheStockistCodeTheMonthAndTheYearsLastDigit) {
    struct Case {
        const char* code;
        int year, month;
        const char* name;
    };
    const Case cases[] = {{"AB", 2008, 3, "AB00038.Dbf"},
                          {"ABCDE", 2010, 12, "ABCD120.Dbf"},
                          {"", 2009, 1, "0000019.Dbf"},
                          {" XY ", 2020, 10, "XY00100.Dbf"}};
    for (const Case& c : cases) {
        rt::dyn::set_public("GCSTOCKIST"_sym, Value(c.code));
        EXPECT_EQ(rt::string_or_empty(
                      rt::call_function("VRQFILENAME"_sym, {Value::date(rt::ymd_to_day(c.year, c.month, 17))})),
                  c.name)
            << c.code;
    }
}

TEST_F(MainCommands, AViewerOpensWithItsCaptionAndAMissingWindowClassDoesNothing) {
    const rt::Object* before = call_class();
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWPURCHTRANSFILE"_sym)));
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("Purchase Transaction File")).is_open());
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWMRPPTRFILE"_sym)));
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("MRP/PTR Data File")).is_open());
    EXPECT_EQ(call_class(), before);  // local windows leave it alone

    // Not carried by this program: nothing opens, the answer is still TRUE.
    ASSERT_FALSE(rt::is_class("EXPORTCSV"_sym));
    ASSERT_FALSE(rt::is_class("EXPORTINV"_sym));
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "EXPORTINVCSV"_sym)));
    EXPECT_EQ(call_class(), before);
}

TEST_F(MainCommands, AMissingSiblingGivesTrueAndANoticeIsShownAndGivesNil) {
    EXPECT_TRUE(rt::is_true(app::sibling_command(main(), "NOSUCHCOMMAND"_sym)));
    robot->on_modal(Match::caption("Vat Form 49"), [](gui::test::Dialog& d) { d.close(); });
    EXPECT_TRUE(app::notice_command("Vat Form 49", "This Will Be Delivered in New Version").is_nil());
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace
