// The head office's database reached as the consolidation reaches it: a
// PostgreSQL server the test starts, with functions of the procedures'
// names that read the data sets with xmltable (headoffice_schema.h). The
// branch's work tables go over as XML, the corrections of P1 and R1 as
// statements, and every row the head office keeps is read back and
// compared, texts with apostrophes, "&", "<" and code page 437 letters.
#include "exchange/consolidation/transactions/headoffice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "exchange/consolidation/transactions/headoffice_schema.h"
#include "exchange/consolidation/transactions/run.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/consolidation/transactions/xmlexport.h"
#include "exchange/register.h"
#include "platform/ado/ado.h"
#include "platform/ado/test_server.h"
#include "platform/ado/test_support.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/os/config.h"
#include "platform/runtime/settings.h"
#include "tables/exchange/consolidation.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using ado::test::PgServer;

// The branch's login, with a password no connection string carries unquoted.
const char* kUser = "branch01";
// The semicolon would end a connection string value, the closing brace a braced one, and with both
// kinds of quote inside neither can simply wrap it. The single quote also has to be doubled in the
// SQL that creates the role.
const char* kPassword = "h;o}f{=x 'q\"";

// Joins a real PostgreSQL server to a temporary branch company. The database is built once, while
// each test starts with empty head office tables, fresh work files and its own C: drive. Tests
// fill work tables, send them through HeadOffice and read the result back over a separate
// connection.
class HeadOfficeTest : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }

    // RunTest inherits this, so it is called once for each suite. Without a server it returns
    // quietly and leaves it to SetUp to skip or fail each test.
    static void SetUpTestSuite() {
        PgServer* s = PgServer::get();
        if (!s || loaded_) return;  // made once for the binary, whichever suite comes first
        std::string role = std::string("CREATE ROLE ") + kUser + " LOGIN PASSWORD '";
        // Each single quote is doubled, as an SQL text literal needs, or the password would end at
        // its own quote.
        for (const char* p = kPassword; *p; ++p) role += *p == '\'' ? std::string("''") : std::string(1, *p);
        // The schema is loaded under the branch's role, so that role owns the tables and functions
        // it later calls and needs no grants. The database must exist first, hence the two calls
        // joined by a short-circuit.
        loaded_ = s->psql("postgres", role + "';CREATE DATABASE headoffice OWNER " + kUser + ";") &&
                  s->psql("headoffice", std::string("SET ROLE ") + kUser + ";" + consolidationtest::kHeadOfficeSchema);
    }

    void SetUp() override {
        TablesFixture::SetUp();
        server = PgServer::get();
        // A stated skip reason means the server is not meant to run here and the test is skipped;
        // a null server without one is a failure.
        if (!server) {
            if (!PgServer::skip_reason().empty()) GTEST_SKIP() << PgServer::skip_reason();
            FAIL() << "The PostgreSQL test server could not be started: " << PgServer::error();
        }
        // The schema is checked apart from the server: it can be running while the role, database
        // or functions were not made, and its log then tells why.
        ASSERT_TRUE(loaded_) << server->log();
        exchange_data::register_classes();
        ado::register_library();
        // The code under test asks for the SQLOLEDB provider; this setting sends it to the
        // PostgreSQL ODBC driver instead, with the matching brace style and SQL dialect. It is
        // global, so TearDown has to set it back.
        ado::set_sql_server_driver("PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly,
                                   ado::Dialect::PostgreSql);
        auto cur = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(Value(cur), "ISNO"_sym, Value(" 1001 "));
        GOCURCOMPANY = Value(cur);
        set_global("STARTFY"_sym, date(2023, 4, 1));
        // The present C: mapping is kept before it is replaced. From here on paths on C: lead into
        // the test's temporary folder, which is where the XML files then land.
        drive_c = os::drive('C');
        std::filesystem::create_directories(dir.file("c"));
        os::set_drive('C', dir.file("c"));
        windows_before = os::windows_dir();
        std::filesystem::create_directories(dir.file("c/Windows"));
        os::set_windows_dir("C:\\Windows");
        // Host and port are joined by a comma, the way a SQL Server data source writes them.
        set_sys("ODBCDATASOURCE"_sym, Value("127.0.0.1," + std::to_string(server->port())));
        // These settings are what head_office_login reads, so the tests log in by the same path as
        // the program.
        set_sys("ODBCDATANAME"_sym, Value("headoffice"));
        set_sys("ODBCUSERNAME"_sym, Value(kUser));
        set_sys("ODBCPASSWORD"_sym, Value(kPassword));
        // The server and its tables outlive a single test, so rows of an earlier one would
        // otherwise show up in this test's counts.
        ASSERT_TRUE(server->psql("headoffice",
                                 "TRUNCATE Connect_Account, Connect_Voucher, Connect_Party, Connect_StockMaster, "
                                 "Connect_StockDetail, Connect_Run;"));
        // CREATEFILES answers with a problem text, so the empty string means the work tables were
        // made.
        ASSERT_EQ(consolidation::CREATEFILES(), "");
        ASSERT_TRUE(consolidation::make_xml_folder());
    }
    void TearDown() override {
        ado::set_sql_server_driver("FreeTDS");
        // When SetUp skipped or failed early nothing was saved or changed, and both values are
        // still empty; restoring then would overwrite the real mapping.
        if (drive_c || !windows_before.empty()) {
            os::set_windows_dir(windows_before);
            // A C: drive that was not mapped before is put back as an empty root.
            os::set_drive('C', drive_c ? drive_c->root : std::string(),
                          drive_c ? drive_c->type : os::DriveType::Fixed);
        }
        TablesFixture::TearDown();
    }

    // Rows appended to a work table, values in file order from the first field.
    void fill(const std::string& table, const std::vector<std::vector<Value>>& rows) {
        // The file is written through the table layer directly, so these tests do not depend on
        // the exports that normally fill it.
        auto t = dbf::Table::open(dir.file(table + ".DBF"), false, false);
        // Every fill replaces what the table held, so a second fill in one test never adds to the
        // first.
        t->zap();
        std::string rec(t->record_length(), ' ');
        for (const auto& row : rows) {
            t->blank_record(rec.data());
            // Values go by position, so their order must follow the table's structure. Fields
            // after the last value given keep the blanks from blank_record.
            for (size_t i = 0; i < row.size(); ++i) t->put(rec.data(), i, row[i]);
            t->append_record(rec.data());
        }
        t->commit();
        t->close();
    }
    // A work table handed over as the run hands it: its XML file, then the
    // procedure with the file's text.
    consolidation::Answer send(consolidation::HeadOffice& ho, const std::string& procedure, const std::string& table,
                               const std::string& xml, const Value& day) {
        // The 01 after the name is the branch, so Voucher becomes Voucher01 here, and run adds the
        // .xml ending to the same name.
        const auto o = consolidation::EXPORTTOXML(dir.win(), consolidation::xml_folder(), table,
                                                  consolidation::work_structure(table), xml + "01");
        // A failed export is noted but does not stop the helper; the call after it then reports
        // the file as missing or sends an older one.
        EXPECT_TRUE(o.done) << o.problem;
        return ho.run(procedure, xml + "01", "01", day);
    }

    // The head office's rows, each column's text joined by "|" (NULL as "-").
    std::vector<std::string> rows(const std::string& select) {
        using namespace ado::test;
        // A connection of its own reads the rows, so what a test sees has really been committed
        // and does not hang on the state of the HeadOffice object under test.
        Value c = make("ADOCONNECTION");
        set(c, "CONNECTIONSTRING",
            Value("Data Source=" + ado::quote_value("127.0.0.1," + std::to_string(server->port())) +
                  ";Initial Catalog=headoffice;User Id=" + kUser + ";Password=" + ado::quote_value(kPassword) + ";"));
        set(c, "PROVIDER", Value("SQLOLEDB"));
        call(c, "OPEN");
        Value cmd = make("ADOCOMMAND");
        set(cmd, "ACTIVECONNECTION", c);
        set(cmd, "COMMANDTEXT", Value(select));
        set(cmd, "COMMANDTYPE", Value(1));
        Value rs = call(cmd, "EXECUTE", {Value(), Value(rt::Array{})});
        std::vector<std::string> out;
        while (!rt::is_true(get(rs, "EOF"))) {
            std::string line;
            // Columns count from 1 and their number is not asked for: reading one past the last
            // raises an error, and that ends the line.
            for (int i = 1;; ++i) {
                Value v;
                try {
                    v = call(rs, "FIELDGET", {Value(i)});
                } catch (const rt::Error&) {
                    break;
                }
                if (i > 1) line += "|";
                line += v.is_nil() ? std::string("-") : rt::string_or_text(v);
            }
            out.push_back(line);
            call(rs, "MOVENEXT");
        }
        call(c, "CLOSE");
        return out;
    }

    PgServer* server = nullptr;
    std::optional<os::Drive> drive_c;
    std::string windows_before;
    // Shared by this class and RunTest, so whichever suite runs first builds the database for
    // both.
    static bool loaded_;
};

bool HeadOfficeTest::loaded_ = false;

// The ampersand, angle bracket and apostrophe test XML escaping and SQL quoting. The two bytes
// above 127 become longer sequences in UTF-8 and must arrive as the same letters. The whole is 25
// characters long.
const std::string kHard = "Ram & Shyam's <Agency> " + testkit::bytes({0x82, 0x9C});

TEST_F(HeadOfficeTest, TheLoginComesFromTheSettingsAndAFailedOneSaysWhyWithoutThePassword) {
    consolidation::HeadOfficeLogin l = consolidation::head_office_login();
    EXPECT_EQ(l.database, "headoffice");
    EXPECT_EQ(l.user, kUser);
    EXPECT_EQ(l.password, kPassword);
    // A user name of blanks only must count as unset, so the shipped one takes its place.
    set_sys("ODBCUSERNAME"_sym, Value("  "));
    EXPECT_EQ(consolidation::head_office_login().user, "Larkspindle");

    consolidation::HeadOffice ho;
    EXPECT_TRUE(ho.open(l).done());
    EXPECT_TRUE(ho.is_open());

    l.password = "wrong;secret";
    // The same object is still connected from the open above. The failed login must leave it
    // closed, not on the old connection.
    consolidation::Answer a = ho.open(l);
    EXPECT_FALSE(a.done());
    EXPECT_FALSE(ho.is_open());
    EXPECT_NE(a.problem.find("The head office's database could not be opened: "), std::string::npos) << a.problem;
    // Neither the password typed nor the keyword that precedes it in the connection string may
    // show up in the message.
    EXPECT_EQ(a.problem.find("wrong;secret"), std::string::npos) << a.problem;
    EXPECT_EQ(a.problem.find("Password"), std::string::npos) << a.problem;

    // The server name is checked before any login is tried, so the wrong password still in l plays
    // no part here.
    l.server = "";
    EXPECT_EQ(ho.open(l).problem,
              "The head office's server is not set: enter its Data Source Name among the default values");
    // Without a connection nothing is sent, and that is said.
    EXPECT_FALSE(ho.run("SpConnectOpIntoMaster", "", "01", date(2023, 3, 31)).done());
}

// Checks the three ways run passes its parameters, and that sending the same day twice leaves one
// copy of it.
TEST_F(HeadOfficeTest, ADaysDataSetsArriveWithTheirTextsAsTypedAndADaySentAgainReplacesIt) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    const Value day = date(2023, 4, 5);
    // The values stand in the order branch, date, voucher, account, name, amount, group. The two
    // lines balance, 1180 against -1180.
    fill("T2", {{Value("01"), day, Value("SA000012"), Value("A000001"), Value(kHard), Value(1180.0), Value("Debtors")},
                {Value("01"), day, Value("SA000012"), Value("S000001"), Value("Sales 12.5%"), Value(-1180.0),
                 Value("")}});
    // Three documents of two series on the day, one with several lines.
    fill("M3", {{Value("01"), day, Value("SA00012"), Value("R-17"), Value("DR1"), Value(1180.0)},
                {Value("01"), day, Value("SB00003"), Value("Walk_In"), Value(""), Value(90.5)},
                {Value("01"), day, Value("PA00001"), Value("V0001"), Value(""), Value(5000.0)}});
    std::vector<Value> line{Value("01"), day, Value("SA00012"), Value("P00001"), Value("B 01"), Value(25.5)};
    // Quantity in and quantity out are the last two values: the sale lines fill only the second,
    // the purchase line only the first. The empty date before them fills a field the head office
    // functions do not read.
    fill("T1", {{Value("01"), day, Value("SA00012"), Value("P00001"), Value("B 01"), Value(25.5), Value::empty_date(),
                 Value(0.0), Value(10.0)},
                {Value("01"), day, Value("SA00012"), Value("P00002"), Value("X'1&<2"), Value(12.0), Value::empty_date(),
                 Value(0.0), Value(2.5)},
                {Value("01"), day, Value("PA00001"), Value("P00001"), Value("B 01"), Value(25.5), Value::empty_date(),
                 Value(100.0), Value(0.0)}});
    // The second pass sends identical data. The detail table has no key that would refuse
    // duplicates, so only the delete in its procedure keeps three lines from becoming six.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(send(ho, "SpConnectVoucherXml", "T2", "Voucher", day).problem, "");
        EXPECT_EQ(send(ho, "SpConnectStockMasterXml", "M3", "StockMaster", day).problem, "");
        EXPECT_EQ(send(ho, "SpConnectStockDetailXml", "T1", "StockDetail", day).problem, "");
    }
    // The amount columns have no fixed scale, so the text shows the decimals the XML carried: two
    // for amounts here, four for the quantities further down.
    EXPECT_EQ(rows("SELECT BranchID, VoucherDate::text, VoucherID, AccountCode, AccountName, Amount::text, GroupName "
                   "FROM Connect_Voucher ORDER BY AccountCode"),
              (std::vector<std::string>{"01|2023-04-05|SA000012|A000001|" + kHard + "|1180.00|Debtors",
                                        "01|2023-04-05|SA000012|S000001|Sales 12.5%|-1180.00|"}));
    EXPECT_EQ(rows("SELECT TransactionID, BranchID, TransDate::text, PartyName, DoctorName, Amount::text "
                   "FROM Connect_StockMaster "
                   "ORDER BY TransactionID"),
              (std::vector<std::string>{"PA00001|01|2023-04-05|V0001||5000.00", "SA00012|01|2023-04-05|R-17|DR1|1180.00",
                                        "SB00003|01|2023-04-05|Walk_In||90.50"}));
    // The batch with an apostrophe, ampersand and angle bracket must come back unchanged, since
    // corrections later find a line by its batch number.
    EXPECT_EQ(rows("SELECT TransactionID, ProductCode, BatchNo, QtyIn::text, QtyOut::text, Mrp::text FROM Connect_StockDetail "
                   "ORDER BY TransactionID, ProductCode"),
              (std::vector<std::string>{"PA00001|P00001|B 01|100.0000|0.0000|25.50",
                                        "SA00012|P00001|B 01|0.0000|10.0000|25.50",
                                        "SA00012|P00002|X'1&<2|0.0000|2.5000|12.00"}));

    // A procedure without a file gets the branch and the date as eight digits.
    EXPECT_TRUE(ho.run("SpConnectOpIntoMaster", "", "01", consolidation::opening_date()).done());
    // The year starts on 1 April 2023, and the opening date that arrives is the day before it.
    EXPECT_EQ(rows("SELECT BranchID, OpeningDate::text FROM Connect_Run"), (std::vector<std::string>{"01|2023-03-31"}));
    // One with a file and no date gets the text alone.
    fill("M4", {{Value("01"), day, Value("DR1"), Value("Dr. D'Souza & Co")}});
    // The nil date makes run leave out the branch as well. SpConnectDoctorXml takes one parameter,
    // so a call with three would find no function.
    EXPECT_TRUE(send(ho, "SpConnectDoctorXml", "M4", "Doctor", Value()).done());
    EXPECT_EQ(rows("SELECT Kind, BranchID, Code, Name FROM Connect_Party"),
              (std::vector<std::string>{"D|01|DR1|Dr. D'Souza & Co"}));
}

TEST_F(HeadOfficeTest, AMissingFileOrAProcedureThatRaisesIsReportedAndNothingIsTakenForIt) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    // No export ran in this test and its XML folder is new, so the file cannot exist. The message
    // gives the full path, and the server is never reached.
    consolidation::Answer a = ho.run("SpConnectVoucherXml", "Voucher01", "01", date(2023, 4, 5));
    EXPECT_EQ(a.problem, "The head office's procedure SpConnectVoucherXml was not called: the file "
                         "C:\\QX\\MrwlTemp\\Voucher01.xml does not exist");

    // The replacement refuses just one day and passes every other on to the usual worker, so the
    // same function serves for both the failing and the working call.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE plpgsql AS $$ BEGIN IF d = '20230406' THEN RAISE EXCEPTION "
                             "'stock of day % refused', d; END IF; RETURN ho_masters(x, b, d, false); END $$;"));
    // Only four of the fields are given; the doctor and amount stay blank, and the head office
    // turns the blank amount into zero.
    fill("M3", {{Value("01"), date(2023, 4, 6), Value("SA00013"), Value("R-18")}});
    a = send(ho, "SpConnectStockMasterXml", "M3", "StockMaster", date(2023, 4, 6));
    EXPECT_FALSE(a.done());
    EXPECT_NE(a.problem.find("The head office's procedure SpConnectStockMasterXml failed: "), std::string::npos)
        << a.problem;
    // The server's own words have to reach the user, with the day as the eight digits it was sent
    // in.
    EXPECT_NE(a.problem.find("stock of day 20230406 refused"), std::string::npos) << a.problem;
    // The error is raised before the worker runs, so no part of the refused day may be left
    // behind.
    EXPECT_TRUE(rows("SELECT * FROM Connect_StockMaster").empty());
    // The connection still serves the next call.
    EXPECT_TRUE(send(ho, "SpConnectStockMasterXml", "M3", "StockMaster", date(2023, 4, 7)).done());
    // The schema is loaded only once and SetUp empties just the tables, so a changed function
    // would otherwise stay in force for later tests.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE sql AS $$SELECT ho_masters(x, b, d, false)$$;"));
}

TEST_F(HeadOfficeTest, CorrectionsAreSentOnceEachAndAReturnLineRemovesOneDetailRow) {
    // Invoice SA00012 exists in branches 01 and 02, which shows whether the branch is part of the
    // match. Return SR00002 has three equal lines, which shows whether a correction removes one or
    // all of them.
    ASSERT_TRUE(server->psql("headoffice",
                             "INSERT INTO Connect_StockMaster (TransactionID, BranchID, PartyName, DoctorName) VALUES "
                             "('SA00012', '01', 'R-17', 'Dr A'), ('SA00012', '02', 'R-99', 'Dr B'), "
                             "('SR00002', '01', 'R-17', ''), ('SR00003', '01', 'R-18', '');"
                             "INSERT INTO Connect_StockDetail (TransactionID, BranchID, ProductCode, BatchNo) VALUES "
                             "('SR00002', '01', 'P00001', 'B 01'), ('SR00002', '01', 'P00001', 'B 01'), "
                             "('SR00002', '01', 'P00001', 'B 01'), ('SR00003', '01', 'P00002', 'X1');"));
    auto p1 = open("P1", Value(2));
    add(*p1, {{"Z", Value("01")}, {"C", Value("SA00012")}, {"S", Value("O'Neil-7")}, {"NN", Value(kHard)},
                {"U", Value(false)}});
    // This row follows the first and names the same invoice, so if its sent mark were ignored, its
    // texts would overwrite the correct names.
    add(*p1, {{"Z", Value("01")}, {"C", Value("SA00012")}, {"S", Value("SENT")}, {"NN", Value("SENT")},
                {"U", Value(true)}});
    p1->commit();
    p1->CLOSE();
    auto r1 = open("R1", Value(2));
    // Two equal lines remove two of the three equal detail rows; a header
    // deletion removes the document too.
    for (int i = 0; i < 2; ++i)
        add(*r1, {{"Z", Value("01")}, {"C", Value("SR00002")}, {"P", Value("P00001")}, {"B", Value("B 01")},
                    {"H", Value(false)}, {"U", Value(false)}});
    // Its H is set, so both the header of SR00003 and its only line must go.
    add(*r1, {{"Z", Value("01")}, {"C", Value("SR00003")}, {"P", Value("P00002")}, {"B", Value("X1")},
                {"H", Value(true)}, {"U", Value(false)}});
    r1->commit();
    // The tables are closed here because HeadOffice opens P1 and R1 for itself and has to find the
    // rows written.
    r1->CLOSE();

    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    std::vector<std::string> shown;
    auto status = [&](const std::string& t) { shown.push_back(t); };
    EXPECT_EQ(ho.update_patients(status).problem, "");
    EXPECT_EQ(ho.update_returns(status).problem, "");
    // P1 shows its text twice although one row is sent, because update_patients reports before it
    // looks at the sent mark. update_returns looks first, so its three texts stand for three rows
    // sent.
    EXPECT_EQ(shown, (std::vector<std::string>{"Update Invoice Party Name Please Wait......",
                                               "Update Invoice Party Name Please Wait......",
                                               "Update Returns Please Wait......", "Update Returns Please Wait......",
                                               "Update Returns Please Wait......"}));
    // The new names arrive with the blanks of their fields, since only the keys are trimmed before
    // sending, so the query trims them. Branch 02 keeps its names and SR00003 is gone.
    EXPECT_EQ(rows("SELECT TransactionID, BranchID, rtrim(PartyName), rtrim(DoctorName) FROM Connect_StockMaster "
                   "ORDER BY TransactionID, BranchID"),
              (std::vector<std::string>{"SA00012|01|O'Neil-7|" + kHard, "SA00012|02|R-99|Dr B", "SR00002|01|R-17|"}));
    // Two of the three equal lines were removed, one for each R1 row, and one is left.
    EXPECT_EQ(rows("SELECT TransactionID, ProductCode FROM Connect_StockDetail ORDER BY TransactionID"),
              (std::vector<std::string>{"SR00002|P00001"}));

    // Every row is marked sent: a second run sends nothing.
    ASSERT_TRUE(server->psql("headoffice", "UPDATE Connect_StockMaster SET PartyName = 'kept';"));
    // The braces make an empty status function, which the updates must test before calling.
    EXPECT_TRUE(ho.update_patients({}).done());
    EXPECT_TRUE(ho.update_returns({}).done());
    EXPECT_EQ(rows("SELECT count(*)::text FROM Connect_StockDetail"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(rows("SELECT DISTINCT PartyName FROM Connect_StockMaster"), (std::vector<std::string>{"kept"}));
}

// ---- The run --------------------------------------------------------------------------------

// A work table of the current company folder.
std::string work_file(const std::string& table) {
    // The path follows the current default folder, so after company has run it leads to that
    // branch's own table.
    return dbf::resolve_path(rt::settings().default_dir + table + ".DBF");
}

// A branch company: its own folder and code, its ledger over a week.
class RunTest : public HeadOfficeTest {
protected:
    void SetUp() override {
        HeadOfficeTest::SetUp();
        // A skip or fatal failure in the parent's SetUp ends only that function, so it has to be
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        set_global("ENDFY"_sym, date(2024, 3, 31));
        // 30 April is the working date, the last day the period checks accept in these tests.
        set_global("CURRENTDATE"_sym, date(2023, 4, 30));
    }
    // Makes the company of the code the current one, in its own folder.
    void company(const std::string& code) {
        const std::string folder = dir.file("co" + code);
        std::filesystem::create_directories(folder);
        // The closing backslash is needed because file names are simply appended to this folder.
        rt::settings().default_dir = os::to_windows(folder) + "\\";
        // Both the folder and the code must be set before CREATEFILES, which makes the work tables
        // of whatever company is current. Code 1001 stands for branch 01.
        rt::assign(GOCURCOMPANY, "ISNO"_sym, Value(code));
        ASSERT_EQ(consolidation::CREATEFILES(), "");
    }
    // Ledger lines of the company: per day of April, a two-line voucher
    // whose names carry what a clerk types.
    void week_of_vouchers(const std::string& tag) {
        // The tag goes into the account name, so vouchers of one branch that landed under the
        // other would show up in the comparison.
        auto accounts = open("ACCOUNT", Value(2));
        add(*accounts, {{"ACISNO", Value("D000001")}, {"ACNAME", Value(tag + " O'Brien & <Sons> " +
                                                                     testkit::bytes({0x82}))}});
        add(*accounts, {{"ACISNO", Value("S000001")}, {"ACNAME", Value("Sales")}});
        accounts->CLOSE();
        auto ledger = open("GRLEDGER", Value(2));
        // Seven days, 3 to 9 April, each with one balanced voucher: on the 3rd 300 to D000001 and
        // -300 to S000001.
        for (int d = 3; d <= 9; ++d) {
            // The day is a single digit, so this makes a six-digit number such as 000003.
            const std::string no = "00000" + std::to_string(d);
            add(*ledger, {{"GLVTSERIES", Value("SA")}, {"GLVHNO", Value(no)}, {"GLDATE", date(2023, 4, d)},
                          {"GLACISNO", Value("D000001")}, {"GLAMOUNT", Value(100.0 * d)}});
            add(*ledger, {{"GLVTSERIES", Value("SA")}, {"GLVHNO", Value(no)}, {"GLDATE", date(2023, 4, d)},
                          {"GLACISNO", Value("S000001")}, {"GLAMOUNT", Value(-100.0 * d)}});
        }
        ledger->CLOSE();
    }
    // The company's ledger as the head office should hold it.
    std::vector<std::string> ledger_rows(const std::string& branch) {
        // The expected rows come straight from the ledger and account tables, without the export,
        // so a mistake in the export cannot hide in both sides.
        auto ledger = open("GRLEDGER");
        auto accounts = open("ACCOUNT");
        accounts->SETORDER(Value("AC_SR"), Value());
        std::vector<std::string> out;
        for (ledger->go_top(); !ledger->eof(); ledger->skip(1)) {
            // The ledger holds only the account's code; the seek on the code order brings the name
            // that the head office should show.
            accounts->seek(ledger->get("GLACISNO"_sym), false);
            // The voucher id pads the series to three and takes five digits after the first one,
            // so SA with 000003 becomes SA, a blank and 00003.
            out.push_back(branch + "|" + rt::dtos(ledger->get("GLDATE"_sym).date_value()) + "|" +
                          // The series and, for numbers below 100,000, their last five digits.
                          rt::padr(rt::rtrim(rt::string_or_text(ledger->get("GLVTSERIES"_sym))), 3) +
                          rt::string_or_text(ledger->get("GLVHNO"_sym)).substr(1, 5) + "|" +
                          rt::alltrim(rt::string_or_text(ledger->get("GLACISNO"_sym))) + "|" +
                          rt::alltrim(rt::string_or_text(accounts->get("ACNAME"_sym))) + "|" +
                          shown(ledger->get("GLAMOUNT"_sym)));
        }
        ledger->CLOSE();
        accounts->CLOSE();
        // Sorting puts the lines by branch, date, voucher and account, the order in which the head
        // office query returns its own.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> head_office_vouchers(const std::string& branch) {
        // Op00001 holds the opening balances, which a run can send as well but which are no lines
        // of the ledger.
        return rows("SELECT BranchID, to_char(VoucherDate, 'YYYYMMDD'), VoucherID, AccountCode, AccountName, "
                    "Amount::text FROM Connect_Voucher WHERE BranchID = '" + branch +
                    "' AND VoucherID <> 'Op00001' ORDER BY 1, 2, 3, 4");
    }
    // The day's stock documents as the stock export leaves them: a sale of
    // the day with two lines.
    static std::string stock_of(const Value& day) {
        // The bare day number goes into the ids below, so 5 April gives document SA0005 for party
        // R-5.
        const std::string d = std::to_string(rt::day_to_ymd(day.date_value()).day);
        auto m3 = dbf::Table::open(work_file("M3"), false, false);
        // The run calls this once per day and sends whatever the table holds, so the rows of the
        // day before must go first.
        m3->zap();
        std::string rec(m3->record_length(), ' ');
        m3->blank_record(rec.data());
        // The pairs are field positions and values; position 4, the doctor, is left blank. The
        // amount depends only on the date, so a day sent again carries the same one.
        for (auto [i, v] : std::vector<std::pair<size_t, Value>>{{0, Value(consolidation::branch_id())}, {1, day},
                                                                 {2, Value("SA000" + d)}, {3, Value("R-" + d)},
                                                                 {5, Value(10.0 * (day.date_value() % 7))}})
            m3->put(rec.data(), i, v);
        m3->append_record(rec.data());
        m3->close();
        auto t1 = dbf::Table::open(work_file("T1"), false, false);
        t1->zap();
        // Two products for each day, which is why later checks count two detail rows per day.
        for (const char* product : {"P00001", "P00002"}) {
            std::string line(t1->record_length(), ' ');
            t1->blank_record(line.data());
            for (auto [i, v] : std::vector<std::pair<size_t, Value>>{{0, Value(consolidation::branch_id())}, {1, day},
                                                                     {2, Value("SA000" + d)}, {3, Value(product)},
                                                                     {4, Value("B1")}, {8, Value(2.0)}})
                t1->put(line.data(), i, v);
            t1->append_record(line.data());
        }
        t1->close();
        // The empty answer tells the run that the export succeeded.
        return {};
    }
};

TEST_F(RunTest, TwoBranchesWeeksOfVouchersArriveAsTheirLedgersHoldThem) {
    consolidation::HeadOffice ho;
    // One login serves both branches in turn, so only the branch id in the data keeps their rows
    // apart.
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    std::map<std::string, std::vector<std::string>> expected;
    for (const std::string code : {"1001", "1002"}) {
        company(code);
        week_of_vouchers("Branch " + code);
        const std::string branch = code.substr(2);
        // Taken before the run, so the comparison would also show a run that had changed the
        // ledger.
        expected[branch] = ledger_rows(branch);
        // The accounts user sends accounts and vouchers; nothing is locked or kept.
        const consolidation::PeriodCheck period =
            consolidation::check_period(date(2023, 4, 3), date(2023, 4, 9), Value(), true);
        ASSERT_EQ(period.kind, consolidation::PeriodCheck::Kind::Run);
        std::vector<std::string> shown_texts;
        consolidation::TransactionRun run(ho, {}, [&](const std::string& t) { shown_texts.push_back(t); });
        const consolidation::RunReport r = run.run(period, Value(), true, false);
        ASSERT_TRUE(r.completed) << r.problem;
        // Both ends of the period count: 3 to 9 April are seven days.
        EXPECT_EQ(r.days_sent.size(), 7u);
        EXPECT_EQ(shown_texts.back(), "Completed");
        // A run for the accounts user must not move the mark of the last day sent; day number 0
        // means that none is noted.
        EXPECT_EQ(consolidation::last_day_sent().date_value(), 0);
    }
    // Compared only after both runs, so that the second branch's data would also be caught if it
    // replaced rows of the first.
    for (const auto& [branch, rows] : expected) EXPECT_EQ(head_office_vouchers(branch), rows) << branch;
    // The closing step adds one row per run, with the day before the year's start as its date.
    EXPECT_EQ(rows("SELECT BranchID, to_char(OpeningDate, 'YYYYMMDD') FROM Connect_Run ORDER BY 1"),
              (std::vector<std::string>{"01|20230331", "02|20230331"}));
}

// Two branches' weeks of stock documents made from their own tables: every
// header and line the head office keeps is the one the branch's tables
// hold, typed names as typed, a return inside a purchase with its invoice,
// and an invoice numbered past 99999 under an id of its own.
TEST_F(RunTest, TwoBranchesWeeksOfStockDocumentsArriveAsTheirTablesHoldThem) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    std::vector<std::string> masters, details;
    for (const std::string code : {"1001", "1002"}) {
        company(code);
        week_of_vouchers("Branch " + code);
        const std::string branch = code.substr(2);
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value(kHard)}, {"PDPACKING", Value("10's")}});
        products->CLOSE();
        auto suppliers = make_server("C_SUPMST", Value(2), Value(), Value("Supplier"));
        add(*suppliers, {{"SUPCD", Value("V0001")}, {"SUPNAME", Value("Patel & Patel's <Pharma>")}});
        suppliers->CLOSE();
        auto sales = open("C_SIHDR", Value(2));
        auto purchases = open("C_PIHDR", Value(2));
        auto stock = open("C_STOCK", Value(2));
        // Adds one stock line. The batch number carries an apostrophe and the day, so a line filed
        // under the wrong day can be told from the right one.
        auto line = [&](const char* sr, long no, const char* item, int day, int qty, double rate) {
            add(*stock, {{"STSR", Value(sr)},
                         {"STSEQSR", Value("A")},
                         {"STSEQNO", Value(no)},
                         {"STISEQNO", Value(item)},
                         {"STDATE", date(2023, 4, day)},
                         {"PDCD", Value("P1")},
                         {"BHNO", Value("B'" + std::to_string(day))},
                         {"TOTQTY1", Value(qty)},
                         {"NETRT", Value(rate)},
                         {"RATE", Value(rate)}});
        };
        // Cut to 20 characters, the name ends inside the bracketed word, leaving an opening angle
        // bracket without its partner; the branch is added behind it.
        const std::string name = kHard.substr(0, 20) + " " + branch;
        // The packing keeps its field width of ten, so four characters are followed by six blanks.
        // With the name's 25 characters this makes 37, short of the cut at 50.
        const std::string product = kHard + "(10's      )";
        for (int d = 3; d <= 9; ++d) {
            // The last day's invoice has six digits, one more than the five that usually follow
            // the series in an id. The other days use 103 to 108.
            const long no = d == 9 ? 123456 : 100 + d;
            const std::string id = tables::transfer_id('S', 'A', no), day = "2023040" + std::to_string(d);
            add(*sales, {{"SHSSR", Value("A")},
                         {"SHINVNO", Value(no)},
                         {"SHDATE", date(2023, 4, d)},
                         {"PATIENT", Value(name)},
                         {"REGNO", Value("R-" + std::to_string(d))},
                         {"NETAMT", Value(20.0 * d)}});
            // The two lines differ only in their item number, which the head office table does not
            // keep, so both must still arrive as separate rows.
            line("S", no, "01", d, d, 10.0);
            line("S", no, "02", d, d, 10.0);
            // The amount is the sum of the two lines: on the 3rd twice 3 at 10.00, which gives
            // 60.00.
            masters.push_back(id + "|" + branch + "|" + day + "|S|R-" + std::to_string(d) + "|" + name + "|" +
                              std::to_string(20 * d) + ".00");
            for (int i = 0; i < 2; ++i)
                details.push_back(id + "|" + branch + "|" + day + "|P1|B'" + std::to_string(d) + "|0.0000|" +
                                  std::to_string(d) + ".0000|" + product);
        }
        // A purchase with a return taken inside it.
        add(*purchases, {{"PHSSR", Value("A")},
                         {"PHSEQNO", Value(1)},
                         {"PHDATE", date(2023, 4, 5)},
                         {"SUPCD", Value("V0001")},
                         {"NETAMT", Value(45.0)}});
        // Ten pieces at 5.00 less one returned at 5.00 give the purchase's net amount of 45.
        line("P", 1, "01", 5, 10, 5.0);
        // The lower-case series letter marks the return and shares number 1 with the purchase, so
        // the two ids differ only in the case of their first letter.
        line("t", 1, "01", 5, 1, 5.0);
        masters.push_back("PA00001|" + branch + "|20230405|P|V0001|Patel & Patel's <Pharma>|45.00");
        // The return arrives as a document of its own, though it has no header in the branch's
        // tables; party and supplier name are those of the purchase.
        masters.push_back("tA00001|" + branch + "|20230405|t|V0001|Patel & Patel's <Pharma>|5.00");
        details.push_back("PA00001|" + branch + "|20230405|P1|B'5|10.0000|0.0000|" + product);
        // The returned piece is counted as a negative quantity in, not as a quantity out.
        details.push_back("tA00001|" + branch + "|20230405|P1|B'5|-1.0000|0.0000|" + product);
        sales->CLOSE();
        purchases->CLOSE();
        stock->CLOSE();

        consolidation::PeriodCheck period =
            consolidation::check_period(date(2023, 4, 3), date(2023, 4, 9), Value(), false);
        // With no day sent before, check_period starts earlier than the date typed. Setting the
        // start back to the 3rd keeps the run to the seven days that hold data.
        period.from = date(2023, 4, 3);
        consolidation::TransactionRun run(ho, {}, {});
        const consolidation::RunReport r = run.run(period, Value(), false, false);
        ASSERT_TRUE(r.completed) << r.problem;
        EXPECT_EQ(r.days_sent.size(), 7u);
    }
    // The documents were listed by branch and day while the server returns its rows in any order,
    // so both sides are sorted as text before comparing.
    std::sort(masters.begin(), masters.end());
    std::sort(details.begin(), details.end());
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(rows("SELECT TransactionID, BranchID, to_char(TransDate, 'YYYYMMDD'), Kind, PartyName, "
                          "PatientName, Amount::text FROM Connect_StockMaster")),
              masters);
    EXPECT_EQ(sorted(rows("SELECT TransactionID, BranchID, to_char(TransDate, 'YYYYMMDD'), ProductCode, BatchNo, "
                          "QtyIn::text, QtyOut::text, ProductName FROM Connect_StockDetail")),
              details);
}

TEST_F(RunTest, ADayTheHeadOfficeRefusesStopsTheRunUnlockedAndUnsentAndTheNextRunSendsIt) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    company("1001");
    week_of_vouchers("Branch");
    auto users = open("USER", Value(2));
    users->CLOSE();
    // Only the lines of 5 April are refused. The two days before it go through, so the test sees
    // where a run stops and what it has noted by then.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockDetailXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE plpgsql AS $$ BEGIN IF d = '20230405' THEN RAISE EXCEPTION "
                             "'no room for the lines of %', d; END IF; RETURN ho_details(x, b, d, 'day'); END $$;"));
    consolidation::RunExports exports;
    exports.stock = stock_of;
    consolidation::TransactionRun run(ho, exports, {});
    // The last day sent is still unset here, which makes this the first run of the year.
    consolidation::PeriodCheck period =
        consolidation::check_period(date(2023, 4, 3), date(2023, 4, 6), consolidation::last_day_sent(), false);
    // The first run of the year starts on its first day.
    EXPECT_EQ(period.from.date_value(), rt::ymd_to_day(2023, 4, 2));
    period.from = date(2023, 4, 3);
    consolidation::RunReport r = run.run(period, Value(), false, false);
    EXPECT_FALSE(r.completed);
    // The refused day is reported as a date of its own besides the message, and the 6th, although
    // in the period, is not tried.
    EXPECT_EQ(r.failed_day.date_value(), rt::ymd_to_day(2023, 4, 5));
    EXPECT_NE(r.problem.find("The data of 05/04/2023 were not sent: "), std::string::npos) << r.problem;
    EXPECT_NE(r.problem.find("no room for the lines of 20230405"), std::string::npos) << r.problem;
    EXPECT_EQ(r.days_sent, (std::vector<int32_t>{rt::ymd_to_day(2023, 4, 3), rt::ymd_to_day(2023, 4, 4)}));
    // The mark stands on the last day that went through completely, which is where the next run
    // picks up.
    EXPECT_EQ(rt::dtos(consolidation::last_day_sent().date_value()), "20230404");
    // The lock date is one day behind the last day sent, 3 April for the 4th, and only the
    // ordinary user gets one.
    EXPECT_EQ(column("USER", "URLOCKDATE"), (std::vector<std::string>{"", "", "20230403"}));  // ADMIN, ACCNT, USER
    EXPECT_TRUE(rows("SELECT * FROM Connect_Run").empty());  // no closing steps

    // Mended at the head office, the next run goes on from the day after the
    // last one sent, whatever date is typed.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockDetailXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE sql AS $$SELECT ho_details(x, b, d, 'day')$$;"));
    // Both typed dates are the 9th, yet the period must begin on the 5th, the day after the last
    // one sent, or the days between would never arrive.
    period = consolidation::check_period(date(2023, 4, 9), date(2023, 4, 9), consolidation::last_day_sent(), false);
    ASSERT_EQ(period.kind, consolidation::PeriodCheck::Kind::Run);
    EXPECT_EQ(rt::dtos(period.from.date_value()), "20230405");
    r = run.run(period, consolidation::last_day_sent(), false, false);
    ASSERT_TRUE(r.completed) << r.problem;
    // The 5th to the 9th make five days, the refused one among them.
    EXPECT_EQ(r.days_sent.size(), 5u);
    EXPECT_EQ(rt::dtos(consolidation::last_day_sent().date_value()), "20230409");
    EXPECT_EQ(column("USER", "URLOCKDATE"), (std::vector<std::string>{"", "", "20230408"}));
    // Vouchers of the 5th may have arrived before the refusal. Equality here shows that the
    // repeated day replaced them and did not double them.
    EXPECT_EQ(head_office_vouchers("01"), ledger_rows("01"));
    // The first run's days and the second's stand side by side, each with its two lines: none is
    // missing and none came twice.
    EXPECT_EQ(rows("SELECT to_char(TransDate, 'YYYYMMDD'), count(*)::text FROM Connect_StockDetail GROUP BY 1 "
                   "ORDER BY 1"),
              (std::vector<std::string>{"20230403|2", "20230404|2", "20230405|2", "20230406|2", "20230407|2",
                                        "20230408|2", "20230409|2"}));

    // A from-date before the last day sent asks first.
    period = consolidation::check_period(date(2023, 4, 8), date(2023, 4, 9), consolidation::last_day_sent(), false);
    // That day is already at the head office, so sending it again needs the user's consent; no run
    // may start from this answer alone.
    EXPECT_EQ(period.kind, consolidation::PeriodCheck::Kind::Question);
    EXPECT_EQ(period.text, "Data Already Exist,Do You Want To Generate Data From Date 08/04/2023");
}

TEST_F(RunTest, TheWindowsChecksOfThePeriod) {
    using K = consolidation::PeriodCheck::Kind;
    // Months count on past 12 into the next year, so 13 means January 2024. Month 3 is March 2023,
    // before the year begins.
    auto check = [](int fm, int fd, int um, int ud) {
        return consolidation::check_period(date(fm > 12 ? 2024 : 2023, (fm - 1) % 12 + 1, fd),
                                           date(um > 12 ? 2024 : 2023, (um - 1) % 12 + 1, ud), Value(), false);
    };
    // 30 March is earlier than the opening day, 31 March, so it lies outside the year altogether.
    consolidation::PeriodCheck c = check(3, 30, 4, 5);
    EXPECT_EQ(c.kind, K::Error);
    EXPECT_EQ(c.text, "Date Out of Financial Year");
    // 1 May is inside the year but after the working date of 30 April, hence the milder kind of
    // answer.
    c = check(4, 1, 5, 1);
    EXPECT_EQ(c.kind, K::Information);
    EXPECT_EQ(c.text, "Date Should Be Less Than 30/04/2023");
    EXPECT_EQ(check(4, 30, 4, 30).kind, K::Run);  // the working date itself
    // The day before the year's start, typed at both ends, is accepted as the opening run and kept
    // as its date.
    c = check(3, 31, 3, 31);
    EXPECT_TRUE(c.opening);
    EXPECT_EQ(rt::dtos(c.from.date_value()), "20230331");
}

TEST_F(RunTest, TheOpeningRunSendsTheMastersAndTheOpeningStockInPartsOfAThousand) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    company("1001");
    auto accounts = open("ACCOUNT", Value(2));
    // The one opening balance, negative on purpose, is looked for twice below: in the account
    // master and as an opening voucher.
    add(*accounts, {{"ACISNO", Value("D000001")}, {"ACNAME", Value("Patel & Patel's")}, {"ACOPBAL", Value(-2500.0)}});
    accounts->CLOSE();
    auto doctors = open("C_DOCTOR", Value(2));
    add(*doctors, {{"DTCD", Value("DR1")}, {"DTNAME", Value("Dr. <Joshi>")}});
    doctors->CLOSE();
    // One product with 2,500 batches in stock at the year's start.
    auto products = open("PRODUCT", Value(2));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Paracetamol")}, {"PDLOWUNIT", Value(10.0)}});
    products->CLOSE();
    auto batches = open("BATCH", Value(2));
    // The quantities 1 to 2500 add up to 2500 times 2501 halved, 3,126,250, so a lost or repeated
    // batch changes the sum. Numbers from 10001 up have equal length and sort as text in the same
    // order.
    for (int i = 1; i <= 2500; ++i)
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B" + std::to_string(10000 + i))},
                       {"BHOPQTY", Value(1.0 * i)}, {"BHNPRICE", Value(2.0)}});
    batches->CLOSE();
    consolidation::RunExports exports;
    std::vector<std::string> shown_texts;
    consolidation::TransactionRun run(ho, exports, [&](const std::string& t) { shown_texts.push_back(t); });
    const consolidation::PeriodCheck period =
        consolidation::check_period(date(2023, 3, 31), date(2023, 3, 31), Value(), false);
    ASSERT_TRUE(period.opening);
    const consolidation::RunReport r = run.run(period, Value(), false, false);
    ASSERT_TRUE(r.completed) << r.problem;
    // An opening run counts as no day at all: it reports none as sent and leaves the last-day mark
    // unset, so the first daily run is not affected.
    EXPECT_TRUE(r.days_sent.empty());
    EXPECT_EQ(consolidation::last_day_sent().date_value(), 0);
    // The opening lines come in several calls whose procedure only adds, so all 2500 must be
    // there; a part that replaced the one before would leave fewer.
    EXPECT_EQ(rows("SELECT count(*)::text, sum(QtyIn)::text, min(ProductCode), max(ProductCode) FROM "
                   "Connect_StockDetail WHERE TransactionID = 'Op00001' AND TransDate = '2023-03-31'"),
              (std::vector<std::string>{"2500|3126250.0000|P1|P1"}));
    EXPECT_EQ(rows("SELECT min(BatchNo), max(BatchNo) FROM Connect_StockDetail"),
              (std::vector<std::string>{"B10001|B12500"}));
    // Each part adds one dot to the message, so 2500 rows show three texts, for 1000, 1000 and 500
    // rows.
    std::vector<std::string> parts;
    for (const std::string& t : shown_texts)
        if (t.rfind("Generating StockDetail.xml Please Wait", 0) == 0) parts.push_back(t);
    EXPECT_EQ(parts, (std::vector<std::string>{"Generating StockDetail.xml Please Wait..",
                                               "Generating StockDetail.xml Please Wait...",
                                               "Generating StockDetail.xml Please Wait...."}));
    EXPECT_EQ(rows("SELECT Code, Name, OpBal::text FROM Connect_Account"),
              (std::vector<std::string>{"D000001|Patel & Patel's|-2500.00"}));
    // The opening balance also goes over as voucher Op00001, dated the day before the year starts.
    EXPECT_EQ(rows("SELECT VoucherID, to_char(VoucherDate, 'YYYYMMDD'), Amount::text FROM Connect_Voucher"),
              (std::vector<std::string>{"Op00001|20230331|-2500.00"}));
    EXPECT_EQ(rows("SELECT Kind, Code, Name FROM Connect_Party"), (std::vector<std::string>{"D|DR1|Dr. <Joshi>"}));
    EXPECT_EQ(r.completed_text().substr(0, 12), "Start Time: ");
}

TEST_F(RunTest, TheAdjustmentDocumentsGoFirstWhenAsked) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    company("1001");
    week_of_vouchers("Branch");
    auto products = open("PRODUCT", Value(2));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup")}, {"PDLOWUNIT", Value(1.0)}});
    products->CLOSE();
    auto stock = open("C_STOCK", Value(2));
    // One line of series C with 3 pieces at 15.50, which makes the 46.50 expected in the header
    // below.
    add(*stock, {{"STSR", Value("C")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(1)}, {"STISEQNO", Value("01")},
                 {"STDATE", date(2023, 4, 2)}, {"PDCD", Value("P1")}, {"BHNO", Value("B'1")}, {"TOTQTY1", Value(3)},
                 {"NETRT", Value(15.5)}});
    stock->CLOSE();
    consolidation::RunExports exports;
    exports.stock = stock_of;
    consolidation::TransactionRun run(ho, exports, {});
    consolidation::PeriodCheck period =
        consolidation::check_period(date(2023, 4, 2), date(2023, 4, 3), Value(), false);
    // The last argument asks for the adjustment documents, which the other runs here leave out.
    const consolidation::RunReport r = run.run(period, Value(), false, true);
    ASSERT_TRUE(r.completed) << r.problem;
    // The document carries the period's last day, 3 April, although its only stock line is of the
    // 2nd.
    EXPECT_EQ(rows("SELECT TransactionID, PartyName, Amount::text, to_char(TransDate, 'YYYYMMDD') FROM "
                   "Connect_StockMaster WHERE TransactionID LIKE 'Ad%'"),
              (std::vector<std::string>{"Ad00003|Counter Sales|46.50|20230403"}));
    // No packing was entered, so the brackets hold the ten blanks of the empty field.
    EXPECT_EQ(rows("SELECT TransactionID, ProductCode, BatchNo, QtyOut::text, ProductName FROM Connect_StockDetail "
                   "WHERE TransactionID LIKE 'Ad%'"),
              (std::vector<std::string>{"Ad00003|P1|B'1|3.0000|Cough Syrup(          )"}));
}

// The head office's server drops the branch's session half-way through
// the week: the run stops at that day, and once connected again the next
// run sends the rest.
TEST_F(RunTest, TheServerGoneHalfWayStopsTheRunAtThatDay) {
    consolidation::HeadOffice ho;
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    company("1001");
    week_of_vouchers("Branch");
    // On 6 April the function ends its own session, which the branch sees as a lost connection in
    // the middle of a call, not as an error raised by a procedure.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE plpgsql AS $$ BEGIN IF d = '20230406' THEN PERFORM "
                             "pg_terminate_backend(pg_backend_pid()); END IF; RETURN ho_masters(x, b, d, false); "
                             "END $$;"));
    consolidation::RunExports exports;
    exports.stock = stock_of;
    consolidation::TransactionRun run(ho, exports, {});
    consolidation::PeriodCheck period =
        consolidation::check_period(date(2023, 4, 3), date(2023, 4, 9), Value(), false);
    period.from = date(2023, 4, 3);
    consolidation::RunReport r = run.run(period, Value(), false, false);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(rt::dtos(r.failed_day.date_value()), "20230406");
    EXPECT_NE(r.problem.find("The data of 06/04/2023 were not sent: "), std::string::npos) << r.problem;
    // The 3rd, 4th and 5th were complete before the session broke, and the last-day mark must
    // agree with that.
    EXPECT_EQ(r.days_sent.size(), 3u);
    EXPECT_EQ(rt::dtos(consolidation::last_day_sent().date_value()), "20230405");
    // Still gone: the next call says so rather than pretending.
    EXPECT_FALSE(ho.run("SpConnectOpIntoMaster", "", "01", consolidation::opening_date()).done());

    // This goes over the test server's own access, so it works although the branch's session is
    // gone.
    ASSERT_TRUE(server->psql("headoffice",
                             "CREATE OR REPLACE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS "
                             "integer LANGUAGE sql AS $$SELECT ho_masters(x, b, d, false)$$;"));
    // The object still holds the broken connection. open closes it first, and close ignores the
    // error this may raise, so the same object can be used again.
    ASSERT_TRUE(ho.open(consolidation::head_office_login()).done());
    // The typed 6 April is also the day after the last one sent, so the second run covers the four
    // days left.
    period = consolidation::check_period(date(2023, 4, 6), date(2023, 4, 9), consolidation::last_day_sent(), false);
    r = run.run(period, consolidation::last_day_sent(), false, false);
    ASSERT_TRUE(r.completed) << r.problem;
    // The whole week must match, including the 6th, on which vouchers may have been sent before
    // the break and again in the second run.
    EXPECT_EQ(head_office_vouchers("01"), ledger_rows("01"));
    // Three days from the first run and four from the second give seven different dates.
    EXPECT_EQ(rows("SELECT count(DISTINCT TransDate)::text FROM Connect_StockMaster"), (std::vector<std::string>{"7"}));
}

}  // namespace
