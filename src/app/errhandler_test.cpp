// The program's error handler and its log: what passes quietly, what is
// shown, logged and settled by the user, and the layout of the log.
#include "app/errhandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/robot.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

class ErrorHandler : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = folder.win();
        dbf::set_neterr(false);
    }
    void TearDown() override {
        GOGLOBALCONST = Value();
        boxes.reset();
        robot.reset();
    }
    std::string log() { return testkit::read_file(folder.file("MRWLERR.LOG")); }
    static rt::Error open_error(int oscode) {
        rt::Error e = rt::Error::file(rt::EG_OPEN, "C:\\KN\\FIRM1\\STOCK.DBF", "Open error", oscode);
        e.candefault = true;
        return e;
    }
};

TEST_F(ErrorHandler, AFileHeldByAnotherStationPassesQuietly) {
    for (int os : {32, 33}) {
        rt::Error e = open_error(os);
        Value r = app::TBDEFERROR(e);
        EXPECT_TRUE(r.is_logical() && !r.logical_value());
        EXPECT_TRUE(dbf::neterr());
        dbf::set_neterr(false);
    }
    // A wait for another station's index lock that the user gave up at the
    // engine's question: the operation fails without a further box.
    rt::Error e = rt::Error::file(rt::EG_LOCK, "C:\\KN\\FIRM1\\STOCK.CDX", "The file is locked by another station", 33);
    e.candefault = true;
    Value r = app::TBDEFERROR(e);
    EXPECT_TRUE(r.is_logical() && !r.logical_value());
    EXPECT_TRUE(dbf::neterr());
    EXPECT_FALSE(folder.exists("MRWLERR.LOG"));
}

TEST_F(ErrorHandler, OtherErrorsAreShownLoggedAndRetriedOrBrokenOutOf) {
    // Retry offered and chosen: TRUE.
    rt::Error e = open_error(2);
    e.canretry = true;
    robot->answer_box(Match::any().caption("ERROR").text("Error Code:  21 [ ").text("Filename: C:\\KN\\FIRM1\\STOCK.DBF"),
                      Box::Retry);
    EXPECT_TRUE(rt::is_true(app::TBDEFERROR(e)));
    // Quit inside a recovery point: the report is offered, then the break.
    rt::Error again = open_error(2);
    robot->answer_box(Match::any().caption("ERROR"), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX").caption("Error").text("Safe option is to Quit and reload the program"),
                      "Don't Send");
    bool broke = true;
    rt::recover([&] {
        app::TBDEFERROR(again);
        broke = false;
        return Value();
    });
    EXPECT_TRUE(broke);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    // Two entries, the second after an empty line.
    std::string l = log();
    size_t first = l.find("***********************ERROR");
    size_t second = l.find("\r\n\r\n***********************ERROR");
    EXPECT_EQ(first, 0u);
    EXPECT_NE(second, std::string::npos);
    EXPECT_NE(l.find("CanRetry        :.T.\r\n"), std::string::npos);
    EXPECT_NE(l.find("FileName        :C:\\KN\\FIRM1\\STOCK.DBF\r\n"), std::string::npos);
}

TEST_F(ErrorHandler, MessageAndEntryLayout) {
    rt::Error e = rt::Error::make(0, "DOIT", "Something odd");
    e.gencode = 0;
    EXPECT_EQ(app::TBERRORMESSAGE(e).substr(0, 27), "Error Code:  Something odd\r");
    e.gencode = rt::EG_NOVAR;
    e.description = "";
    e.severity = rt::ES_WARNING;
    e.filename = std::string(50, 'F');
    std::string m = app::TBERRORMESSAGE(e);
    EXPECT_EQ(m.rfind("WARNING :  14 [ ", 0), 0u) << m;
    EXPECT_NE(m.find("Filename: " + std::string(40, 'F') + "\r\n"), std::string::npos);
    std::string entry = app::TBERRORLOGSTR(e);
    // No settings object yet: the application's line is empty.
    EXPECT_EQ(entry.rfind("***********************ERROR********************************\r\n\r\n", 0), 0u) << entry;
    EXPECT_NE(entry.find("\r\n \r\nError Object created:\r\n--------------------\r\n"), std::string::npos);
    EXPECT_NE(entry.find("GenCode         :14 [ "), std::string::npos);
    EXPECT_NE(entry.find("FileName        :" + std::string(50, 'F') + "\r\n"), std::string::npos);
    EXPECT_NE(entry.find("Call Stack: \r\nTBERRORLOGSTR Line 0\r\n"), std::string::npos) << entry;
}

TEST_F(ErrorHandler, AnUndefinedVariableIsNeverRetried) {
    rt::Error e = rt::Error::make(rt::EG_NOVAR, "X", "");
    e.canretry = true;
    // Only the quit choice: an OK box.
    robot->answer_box(Match::any().caption("ERROR"), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX"), "Don't Send");
    rt::recover([&] { return app::TBDEFERROR(e); });
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_NE(log().find("CanRetry        :.F.\r\n"), std::string::npos);
}

TEST_F(ErrorHandler, WithNowhereToBreakToTheProgramEnds) {
    rt::Error e = rt::Error::make(rt::EG_ARG, "X", "bad");
    robot->answer_box(Match::any().caption("ERROR"), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX"), "Don't Send");
    EXPECT_THROW(app::TBDEFERROR(e), app::ProgramEnd);
}

}  // namespace
