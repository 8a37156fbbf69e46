// The program's error handler and its log: what passes quietly, what is
// shown, logged and settled by the user, and the layout of the log.
#include "app/errhandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "core/regsetup.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/robot.h"
#include "platform/net/test_servers.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "settings/secrets.h"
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

// The log's folder gone (a company folder taken away under the session):
// the default folder is given up and the error that says so, naming it, is
// shown and logged where the process runs; its quit breaks out before the
// first error's own box.
TEST_F(ErrorHandler, ALogWhoseFolderIsGoneGivesUpTheDefaultFolderAndSaysSo) {
    testkit::TempDir process;
    const std::string home = std::filesystem::current_path().string();
    ASSERT_TRUE(os::change_dir(process.str()).ok());
    struct Back {
        std::string home;
        ~Back() { (void)os::change_dir(home); }
    } back{home};
    const std::string gone = folder.win() + "GONE\\";
    rt::settings().default_dir = gone;
    rt::ErrorHandlerScope handler(app::TBDEFERROR);
    rt::Error e = rt::Error::make(rt::EG_ARG, "STKVAL", "bad");
    robot->answer_box(Match::any().caption("ERROR").text("Error Code:  SetDefaultDir: " + gone), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX"), "Don't Send");
    bool broke = true;
    rt::recover([&] {
        app::TBDEFERROR(e);
        broke = false;
        return Value();
    });
    EXPECT_TRUE(broke);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rt::settings().default_dir, "");
    const std::string l = testkit::read_file(process.file("MRWLERR.LOG"));
    EXPECT_NE(l.find("Description     :SetDefaultDir: " + gone + "\r\n"), std::string::npos) << l;
    EXPECT_EQ(l.find("STKVAL"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("GONE")));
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

// The report the user agrees to send goes to the maker's support at once,
// named by the installation and the company, while start-up's application
// object is set; the delivery is told in one box.
TEST_F(ErrorHandler, AReportTheUserSendsReachesSupport) {
    // The per-user settings and protected store of the test's own, put
    // back however the test ends (the default store is made once, in the
    // folder of its first use).
    testkit::TempDir config;
    std::filesystem::create_directories(config.file("vrq"));
    const std::unique_ptr<settings::SecretStore> store = settings::make_file_secret_store(config.file("vrq/secrets"));
    struct Restore {
        std::string config;
        settings::SecretStore* store;
        ~Restore() {
            settings::set_secret_store(store);
            os::set_config_dir(config);
            GOCURCOMPANY = Value();
        }
    } restore{os::config_dir(), settings::set_secret_store(store.get())};
    os::set_config_dir(config.file("vrq"));
    nettest::Certificate::trust();
    nettest::SmtpServer smtp;
    smtp.start({.user = "support@example.test", .password = ""});
    auto support = rt::ref_cast<core::REGSETUP>(rt::create("REGSETUP"_sym, {Value("Support")}));
    support->SETSTRING(Value("Mailbox"), Value("help@maker.test"));
    support->SETSTRING(Value("MailServer"), Value(smtp.address()));
    support->SETSTRING(Value("Sender"), Value("support@example.test"));
    support->SETSTRING(Value("Identification"), Value("Kochi Branch 7"));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym, {Value(rt::create("APPLICATIONID"_sym))}));
    auto company = rt::create("CURCOMPANYCLASS"_sym);
    rt::assign(Value(company), "NAME"_sym, Value("ALPHA DRUGS "));
    rt::assign(Value(company), "STATION"_sym, Value("KOCHI"));
    GOCURCOMPANY = Value(company);

    rt::Error e = rt::Error::make(rt::EG_ARG, "STKVAL", "bad");
    robot->answer_box(Match::any().caption("ERROR"), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX"), "Send");
    robot->answer_box(Match::any().caption("EMail").text("Email Send Successfully"), Box::Ok);
    EXPECT_THROW(app::TBDEFERROR(e), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    const auto got = smtp.messages();
    ASSERT_EQ(got.size(), 1u) << smtp.events();
    EXPECT_EQ(got[0].rcpt, std::vector<std::string>{"help@maker.test"});
    const std::string mail = nettest::parse_mail(got[0].raw, smtp.dir());
    EXPECT_EQ(mail.rfind("From: \"Kochi Branch 7,ALPHA DRUGS,KOCHI\" <support@example.test>\nTo: help@maker.test\n"
                         "Subject: Error in Running Application\nBody: '***********************ERROR",
                         0),
              0u)
        << mail;
    // The body is the entry the log holds.
    EXPECT_NE(mail.find("GenCode         :"), std::string::npos) << mail;
}

}  // namespace
