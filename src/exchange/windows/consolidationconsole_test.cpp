// The transaction consolidation window against a head office in
// PostgreSQL (started by the test, with the procedures as functions): its
// rows for the accounts user and the others, the period's refusals, a run
// that goes through and closes the window with its times, and a run that
// cannot go, which leaves the window open and says why.
#include "exchange/windows/consolidationconsole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "admin/register.h"
#include "exchange/consolidation/transactions/headoffice_schema.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/windows/register.h"
#include "platform/ado/ado.h"
#include "platform/ado/test_server.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using ado::test::PgServer;
using exchange_windows::VELMORACONSOLE;
using gui::test::Dialog;

// The password holds a semicolon, braces, a space and a quote, which have a meaning in a
// connection string or an SQL literal. A login that works shows they were escaped on both ways.
const char* kUser = "branchw";
const char* kPassword = "w;x}y{ 'z";

// The role and the database are made once for all the tests here; the company, the folders, the
// settings and the table rows are set up again for each test.
class ConsolidationWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    // Says nothing when the server is missing or a step fails: loaded_ stays false, and SetUp
    // reports it test by test.
    static void SetUpTestSuite() {
        PgServer* s = PgServer::get();
        if (!s || loaded_) return;
        std::string role = std::string("CREATE ROLE ") + kUser + " LOGIN PASSWORD '";
        // Doubles each quote for the SQL literal: a'b is written as a''b.
        for (const char* p = kPassword; *p; ++p) role += *p == '\'' ? std::string("''") : std::string(1, *p);
        // The role must exist before it can own the database, and the schema is loaded under that
        // role so that its objects belong to the user who logs in. The && stops at the first
        // failure.
        loaded_ = s->psql("postgres", role + "';CREATE DATABASE headofficew OWNER " + kUser + ";") &&
                  s->psql("headofficew", std::string("SET ROLE ") + kUser + ";" + consolidationtest::kHeadOfficeSchema);
    }
    void SetUp() override {
        TablesFixture::SetUp();
        server = PgServer::get();
        if (!server) {
            // A known reason for having no server skips the test; a server that should have
            // started and did not fails it.
            if (!PgServer::skip_reason().empty()) GTEST_SKIP() << PgServer::skip_reason();
            FAIL() << "The PostgreSQL test server could not be started: " << PgServer::error();
        }
        ASSERT_TRUE(loaded_) << server->log();
        admin::register_classes();
        exchange_windows::register_classes();
        // The code under test speaks to a SQL Server driver; here PostgreSQL's takes its place
        // until TearDown names FreeTDS again.
        ado::set_sql_server_driver("PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly,
                                   ado::Dialect::PostgreSql);
        robot = std::make_unique<gui::test::Robot>();
        auto cur = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(Value(cur), "ISNO"_sym, Value("1001"));
        GOCURCOMPANY = Value(cur);
        // The period checks rest on these three dates: 30/03/2023 lies before the year's first
        // day, and 05/05/2023 after the working date.
        set_global("STARTFY"_sym, date(2023, 4, 1));
        set_global("ENDFY"_sym, date(2024, 3, 31));
        set_global("CURRENTDATE"_sym, date(2023, 4, 30));
        // The real drive and Windows folder are remembered before they are replaced, for TearDown
        // to put back.
        drive_c = os::drive('C');
        std::filesystem::create_directories(dir.file("c"));
        os::set_drive('C', dir.file("c"));
        windows_before = os::windows_dir();
        std::filesystem::create_directories(dir.file("c/Windows"));
        os::set_windows_dir("C:\\Windows");
        // The port follows a comma, as SQL Server writes a data source.
        set_sys("ODBCDATASOURCE"_sym, Value("127.0.0.1," + std::to_string(server->port())));
        set_sys("ODBCDATANAME"_sym, Value("headofficew"));
        set_sys("ODBCUSERNAME"_sym, Value(kUser));
        set_sys("ODBCPASSWORD"_sym, Value(kPassword));
        auto accounts = open("ACCOUNT", Value(2));
        // The name holds an apostrophe, an ampersand and angle brackets, which SQL or XML treats
        // specially.
        add(*accounts, {{"ACISNO", Value("D000001")}, {"ACNAME", Value("Shah & Sons' <Agency>")}});
        accounts->CLOSE();
        auto ledger = open("GRLEDGER", Value(2));
        // One ledger row for each day of the period the tests send: voucher 000003 of 3 April with
        // 30.00 and 000004 of 4 April with 40.00.
        for (int d = 3; d <= 4; ++d)
            add(*ledger, {{"GLVTSERIES", Value("SA")}, {"GLVHNO", Value("00000" + std::to_string(d))},
                          {"GLDATE", date(2023, 4, d)}, {"GLACISNO", Value("D000001")}, {"GLAMOUNT", Value(10.0 * d)}});
        ledger->CLOSE();
    }
    void TearDown() override {
        robot.reset();
        ado::set_sql_server_driver("FreeTDS");
        // GoogleTest calls TearDown even when SetUp skipped or failed early. With neither value
        // remembered, nothing was replaced and nothing is put back.
        if (drive_c || !windows_before.empty()) {
            os::set_windows_dir(windows_before);
            os::set_drive('C', drive_c ? drive_c->root : std::string(),
                          drive_c ? drive_c->type : os::DriveType::Fixed);
        }
        TablesFixture::TearDown();
    }
    // Call it before open_window: SHOW reads the user code to decide on the checkbox row.
    void as_user(const char* code) { set_global("CUSERCODE"_sym, Value(code)); }
    // On return the login has already been tried, so a refusal is waiting in boxes().
    rt::Ref<VELMORACONSOLE> open_window() {
        auto w = rt::ref_cast<VELMORACONSOLE>(rt::create("VELMORACONSOLE"_sym, {GOMAINWINDOW}));
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    // Takes the boxes shown since the last call and empties the list, so each check sees only what
    // its own click brought up.
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }

    PgServer* server = nullptr;
    std::unique_ptr<gui::test::Robot> robot;
    std::optional<os::Drive> drive_c;
    std::string windows_before;
    static bool loaded_;
};

bool ConsolidationWindow::loaded_ = false;

TEST_F(ConsolidationWindow, TheAccountsUsersRunGoesThroughAndClosesTheWindow) {
    as_user("ACCNT");
    auto w = open_window();
    EXPECT_EQ(w->caption(), "Create Files ");
    EXPECT_EQ(w->connection_problem(), "");
    // Opening makes both files, but closing removes only M1.DBF, as the end of this test checks.
    EXPECT_TRUE(dir.exists("M1.DBF") && dir.exists("T1TEMP.DBF"));
    Dialog d = robot->driver(*w);
    EXPECT_FALSE(d.has("COLLECTADJ"));
    // Two days before the financial year begins on 01/04/2023, so the check refuses it and the
    // window stays.
    d.set("MDATEFROM", "30/03/2023");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: Date Out of Financial Year"}));
    EXPECT_FALSE(w->destroyed());
    // The first date is valid now; the last one lies past the working date, which the message
    // quotes.
    d.set("MDATEFROM", "03/04/2023");
    d.set("MDATEUPTO", "05/05/2023");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Date Should Be Less Than 30/04/2023"}));
    // 3 and 4 April make two days, hence two entries in days_sent below.
    d.set("MDATEUPTO", "04/04/2023");
    d.click("PUSHOKBUTTON");
    const auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind("Information: Start Time: ", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("\r\nProcess Completed"), std::string::npos) << b[0];
    // `w` still holds the object after the window is destroyed, so its report can be read.
    EXPECT_TRUE(w->destroyed());
    EXPECT_FALSE(dir.exists("M1.DBF"));
    EXPECT_TRUE(dir.exists("T1TEMP.DBF"));
    EXPECT_EQ(w->last_report().days_sent.size(), 2u);
    EXPECT_EQ(status_log().back(), "4:Completed");
}

TEST_F(ConsolidationWindow, ARunThatCannotGoLeavesTheWindowOpenAndSaysWhy) {
    as_user("USER");
    // The sale and its stock row belong together: series A, number 4, and 4 pieces at 10.00 make
    // the 40.00 of the header.
    auto sales = open("C_SIHDR", Value(2));
    add(*sales, {{"SHSSR", Value("A")},
                 {"SHINVNO", Value(4)},
                 {"SHDATE", date(2023, 4, 4)},
                 {"PATIENT", Value("Mohan & Sons' <Walk In>")},
                 {"NETAMT", Value(40.0)}});
    sales->CLOSE();
    auto stock = open("C_STOCK", Value(2));
    add(*stock, {{"STSR", Value("S")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(4)},
                 {"STISEQNO", Value("01")},
                 {"STDATE", date(2023, 4, 4)},
                 {"PDCD", Value("P1")},
                 {"BHNO", Value("B1")},
                 {"TOTQTY1", Value(4)},
                 {"NETRT", Value(10.0)}});
    stock->CLOSE();
    // The head office cannot take the second day's documents.
    const std::string taken =
        "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
        "integer LANGUAGE sql AS $$SELECT ho_masters(x, b, d, false)$$;";
    // Raises an error for 4 April only; other days go on to ho_masters, so the run sends 3 April
    // and then stops.
    ASSERT_TRUE(server->psql("headofficew",
                             "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE plpgsql AS $$ BEGIN IF d = '20230404' THEN RAISE EXCEPTION "
                             "'the day is closed'; END IF; RETURN ho_masters(x, b, d, false); END $$;"));
    auto w = open_window();
    Dialog d = robot->driver(*w);
    EXPECT_TRUE(d.has("COLLECTADJ"));
    d.set("MDATEFROM", "03/04/2023");
    d.set("MDATEUPTO", "04/04/2023");
    d.click("PUSHOKBUTTON");
    const auto b = boxes();
    // Put back before the checks on the boxes, because the database is shared: a failed check must
    // not leave the refusing function to later tests.
    ASSERT_TRUE(server->psql("headofficew", taken));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind("Error: The data of 04/04/2023 were not sent: ", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("the day is closed"), std::string::npos) << b[0];
    EXPECT_FALSE(w->destroyed());
    // Only the day that went moves PDATE: 3 April, not the period's end.
    EXPECT_EQ(w->PDATE.is_date() ? rt::dtos(w->PDATE.date_value()) : "", "20230403");

    // Taken now: the same period goes through, the failed day with it.
    d.click("PUSHOKBUTTON");
    // The report is the second run's alone, and it counts two days: 3 April was sent again along
    // with the 4th.
    const auto done = boxes();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].rfind("Information: Start Time: ", 0), 0u) << done[0];
    EXPECT_TRUE(w->destroyed());
    EXPECT_EQ(w->last_report().days_sent.size(), 2u);
    EXPECT_FALSE(dir.exists("M1.DBF"));
}

TEST_F(ConsolidationWindow, AHeadOfficeThatRefusesTheLoginIsSaidWhenTheWindowOpens) {
    as_user("ACCNT");
    // Changed after SetUp and before the window opens, so the first login already uses the wrong
    // password.
    set_sys("ODBCPASSWORD"_sym, Value("not it"));
    auto w = open_window();
    const auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind("Error: The head office's database could not be opened: ", 0), 0u) << b[0];
    // The message must not give away the password that was tried.
    EXPECT_EQ(b[0].find("not it"), std::string::npos);
    Dialog d = robot->driver(*w);
    d.set("MDATEFROM", "03/04/2023");
    d.set("MDATEUPTO", "04/04/2023");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes().size(), 1u);  // the refusal said again, nothing sent
    EXPECT_FALSE(w->destroyed());
    d.click("PUSHEXITBUTTON");
}

}  // namespace
