// The version check of a company folder: a release recorded, a new one
// recorded, a later release of this program or of the DOS generation
// refused with the program's end, and the user declining the first start.
#include "app/verinfo.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

class VersionCheck : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    int32_t released = rt::ymd_to_day(2014, 9, 3);

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
    }
    void TearDown() override {
        boxes.reset();
        robot.reset();
    }
    // A row as an earlier run left it.
    void add_row(const char* id, bool windows, const char* package = "KN", const char* name = "") {
        Value t(rt::create("VERINFO"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        ASSERT_TRUE(s->APPEND(Value()));
        s->put("VERID"_sym, Value(id));
        s->put("VERNAME"_sym, Value(name));
        s->put("VERDATE"_sym, Value::date(released));
        s->put("VERWINFLAG"_sym, Value(windows));
        s->put("VERPCCODE"_sym, Value("1"));
        s->put("VERFLAG"_sym, Value(windows ? "W" : "D"));
        s->put("VERPKFLAG"_sym, Value(package));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    // The check of "VRQ 14.1" for the first edition, with an empty data file.
    bool check(const char* version = "VRQ 14.1", const char* data = "") {
        Value args[8] = {Value("#Release 14.1# Sep 2014"),
                         Value(version),
                         Value::date(released),
                         Value(),
                         Value(data),
                         Value("1"),
                         Value("KN"),
                         Value::date(rt::today())};
        return app::update_version_info(rt::Args(args, 8));
    }
    int rows() {
        Value t(rt::create("VERINFO"_sym));
        int n = static_cast<int>(rt::send(t, "RECCOUNT"_sym).number_value());
        rt::send(t, "CLOSE"_sym);
        return n;
    }
    // An empty table: the data of a brand-new company.
    std::string empty_table() {
        Value t(rt::create("ATEST"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        rt::send(t, "CLOSE"_sym);
        return company.win() + "ATEST.DBF";
    }
};

TEST_F(VersionCheck, IdentifiersShowAsTheyAreNamed) {
    EXPECT_EQ(app::version_display("VRQ ", "013002004"), "VRQ 13.2.4");
    EXPECT_EQ(app::version_display("VRQ ", "014001"), "VRQ 14.1");
    EXPECT_EQ(app::version_display("VRQ ", "000000000"), "");
    EXPECT_LT(app::version_value("013002004   "), app::version_value("014001000"));
}

TEST_F(VersionCheck, ANewReleaseOnNewDataIsRecordedOnceWithoutAQuestion) {
    std::string data = empty_table();
    EXPECT_TRUE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 1);
    Value t(rt::create("VERINFO"_sym));
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERID")})), "014001000   ");
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERFLAG")})), "W");
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERPKFLAG")})), "KN");
    rt::send(t, "CLOSE"_sym);
    // The same release again: nothing asked, nothing written.
    EXPECT_FALSE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 1);
}

TEST_F(VersionCheck, ALaterReleaseAlreadyRunEndsTheProgram) {
    add_row("015001000", true);
    robot->on_modal(Match::cls("TBERRORBOX").text("Windows version VRQ 14.1").text("later windows version VRQ 15.1"),
                    [](Dialog& d) { d.click("PBYES"); });
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rows(), 1);
}

TEST_F(VersionCheck, ALaterDosReleaseEndsTheProgram) {
    add_row("014001005", false);
    robot->on_modal(Match::cls("TBERRORBOX").text("windows version VRQ 14.1").text("later Dos version VRQ 14.1.5"),
                    [](Dialog& d) { d.click("PBYES"); });
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(VersionCheck, DecliningTheFirstStartOfANewReleaseEndsTheProgramAndWritesNothing) {
    add_row("013002000", true);
    add_row("", false, "KN", "13.1");  // a DOS row named only by its release text
    robot->on_modal(Match::cls("TBYESNOBOX").caption("New Version").text("New Windows Version VRQ 14.1"),
                    [](Dialog& d) { d.click("PBNO"); });
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rows(), 2);
}

TEST_F(VersionCheck, AnotherPackagesRowsDoNotCount) {
    add_row("015001000", true, "QX");
    std::string data = empty_table();
    EXPECT_TRUE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 2);
}

}  // namespace
