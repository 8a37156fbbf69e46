// The retail database's MRP/PTR extraction end to end: the transfer menu,
// the window's settings and connection, the statement run against a real
// SQL server (PostgreSQL started for the test, with the retail tables), the
// month's file read back by an independent DBF reader.
#include "transfer/windows/retail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/ado/ado.h"
#include "platform/ado/retail_schema.h"
#include "platform/ado/test_server.h"
#include "platform/gui/control.h"
#include "platform/os/archive.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "settings/secrets.h"
#include "transfer/lastmonthkit.h"
#include "transfer/retailrow.h"
#include "transfer/testkit.h"
#include "transfer/windows/obrix.h"

namespace {

using namespace transfertest;
using ado::test::PgServer;
using tablestest::date;

const char* kPassword = "p;w}d{=x 'q\"";  // no connection string carries it unquoted

// The T-SQL date-only comparison has no PostgreSQL spelling; its nearest
// form is CAST(x AS DATE). The one rewrite of the program's statements.
std::string postgres_dialect(const std::string& tsql) {
    static const std::regex convert(
        R"(CAST\(Convert\(VARCHAR\(Max\),\s*('[^']*'|\?|[A-Za-z_.]+)\s*,101\) AS\s+DATETIME\))");
    return std::regex_replace(tsql, convert, "CAST($1 AS DATE)");
}

class RetailExtraction : public TransferFixture {
protected:
    static void SetUpTestSuite() {
        PgServer* s = PgServer::get();
        if (!s) return;
        std::string role = "CREATE ROLE sa LOGIN PASSWORD '";
        for (const char* p = kPassword; *p; ++p) role += *p == '\'' ? std::string("''") : std::string(1, *p);
        loaded_ = s->psql("postgres", role + "';CREATE DATABASE retail OWNER sa;") &&
                  s->psql("retail", std::string("SET ROLE sa;") + ado::test::kRetailSchema);
    }

    void SetUp() override {
        TransferFixture::SetUp();
        // The test's own secret store: the user's is shared with every other
        // program of the user running now.
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        previous_secrets = settings::set_secret_store(secrets.get());
        server = PgServer::get();
        if (!server) {
            if (!PgServer::skip_reason().empty()) GTEST_SKIP() << PgServer::skip_reason();
            FAIL() << "The PostgreSQL test server could not be started: " << PgServer::error();
        }
        ASSERT_TRUE(loaded_) << server->log();
        ado::register_library();
        ado::set_sql_server_driver("PostgreSQL Unicode", "CommLog=0;Debug=0;", ado::Braces::PasswordOnly);
        ado::set_datetime_as_date(false);
        transfer::set_retail_dialect(postgres_dialect);
        // Working date 10 April 2014: the default period is 26 March to 25 April.
        set_global("CURRENTDATE"_sym, date(2014, 4, 10));
        set_global("PDCDWIDTH"_sym, Value(6));
        std::filesystem::create_directories(dir.file("OUT"));
    }
    void TearDown() override {
        settings::set_secret_store(previous_secrets);
        transfer::set_retail_dialect(nullptr);
        ado::set_sql_server_driver("FreeTDS");
        TransferFixture::TearDown();
    }

    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous_secrets = nullptr;

    Dialog open_window() {
        rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
        answer_stockist("0123");
        frame().choose_menu(31053);  // "MRP/PTR Data Transfer"
        return robot->find(Match::cls("VRQLARKSPINDLEMRPPTR"));
    }
    void set(Dialog& d, const char* name, const std::string& text) {
        rt::assign(Value(&d.control(name)), "VALUE"_sym, Value(text));
    }

    std::string folder() const { return dir.win() + "OUT"; }
    std::string out(const std::string& name) const { return dir.file("OUT/" + name); }
    // The box of a run that wrote rows: the export folder, then each file
    // with its rows, the closing row not counted.
    std::string written(std::initializer_list<std::pair<const char*, long>> files) const {
        std::string text = "info: Written in " + folder() + ":";
        for (const auto& [name, rows] : files)
            text += "\r\n" + std::string(name) + ": " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
        return text;
    }
    // The retail window of the menu item for the stockist code, connected
    // to the test's server and exporting into OUT.
    Dialog connected_window(int item, const char* cls, const char* code) {
        rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
        answer_stockist(code);
        frame().choose_menu(item);
        Dialog d = robot->find(Match::cls(cls));
        set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
        set(d, "ODBCDATANAME", "retail");
        set(d, "MPASSWARD", kPassword);
        set(d, "MPATH", folder());
        return d;
    }
    // The bytes of every file of the export folder, by name.
    std::map<std::string, std::string> folder_bytes() const {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
            bytes[e.path().filename().string()] = testkit::read_file(e.path().string());
        return bytes;
    }

    PgServer* server = nullptr;
    static bool loaded_;
};

bool RetailExtraction::loaded_ = false;

std::string row_text(const DbfRow& r) {
    std::string out;
    for (const char* f :
         {"STK_CODE", "INV_NO", "INV_DATE", "PROD_CODE", "PROD_NAME", "PACK_SIZE", "COMP_NAME", "COMP_CODE", "BATCHNUM",
          "EXPDATE", "PTS", "PTR", "MRP", "MRP_INCVAT", "PTR_INCVAT", "VAT_VALUE"}) {
        auto it = r.find(f);
        out += (out.empty() ? "" : ";") + (it == r.end() ? std::string("?") : it->second);
    }
    return out;
}

TEST_F(RetailExtraction, MrpPtrFileFromThePurchasesOfThePeriod) {
    Dialog d = open_window();
    EXPECT_EQ(d.window().caption(), "VRQ For Larkspindle MRP/PTR");
    // First use: the defaults.
    EXPECT_EQ(d.text("MUSERNAME"), "sa");
    EXPECT_EQ(d.text("MPATH"), "C:\\RETAIL\\Retail");
    EXPECT_EQ(d.text("ODBCDATASOURCE"), "");
    EXPECT_EQ(rt::access(Value(&d.control("MDATEFROM")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 3, 26));
    EXPECT_EQ(rt::access(Value(&d.control("MDATEUPTO")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 4, 25));
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.click("PBSAVE");
    // The password is not kept in the settings file as typed.
    {
        std::ifstream in(dir.file("VRQRETAIL.DBF"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_NE(s.str().find("retail"), std::string::npos);
        EXPECT_EQ(s.str().find("w}d{"), std::string::npos);
    }
    d.click("PBOK");
    EXPECT_EQ(boxes(), std::vector<std::string>{written({{"M0123044.Dbf", 4}})});
    EXPECT_TRUE(errors.empty());
    // Worked out from the retail tables: entries of 26 March 09:00, 10 April
    // (no lines: one row of empty detail) and 25 April 18:00 (two lines);
    // 26 April is after the period. Entry-date order; the two lines of one
    // entry in either order.
    std::vector<DbfRow> rows = read_dbf(out("M0123044.Dbf"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(row_text(rows[0]),
              "0123;GR-1;2014-03-25;1234;Paracetamol 500 Tablets;10x10;Sun Pharma;SUN;B01;2017-08-31;8.0;9.5;12.0;N;"
              "N;5.0");
    EXPECT_EQ(row_text(rows[1]), "0123;GR-4;;;;;;;;;0.0;0.0;0.0;N;Y;0.0");
    std::vector<std::string> last = {row_text(rows[2]), row_text(rows[3])};
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last[0], "0123;GR-2;2014-04-24;1300;Cough Syrup;100ml;;;B02;;45.0;50.0;60.0;Y;Y;0.0");
    EXPECT_EQ(last[1], "0123;GR-2;2014-04-24;1400;Amoxicillin;;Cipla;CIP;;2016-12-31;18.0;20.0;25.0;N;N;12.5");
    d.click("PBEXIT");

    // The settings come back in the next window, the password with them.
    Dialog again = open_window();
    EXPECT_EQ(again.text("MPATH"), folder());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(&again.control("MPASSWARD")), "VALUE"_sym)), kPassword);
    // A refused login: the database layer's error, and the month's file as it was.
    set(again, "MPASSWARD", "wrong");
    try {
        again.click("PBOK");
    } catch (const rt::Error& e) {
        errors.push_back(e);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].description.find("password authentication failed"), std::string::npos) << errors[0].description;
    EXPECT_EQ(boxes(), std::vector<std::string>{written({{"M0123044.Dbf", 4}})});  // nothing more said as done
    EXPECT_EQ(read_dbf(out("M0123044.Dbf")).size(), 4u);
    for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
        EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
    // A server that cannot be reached: the same, and nothing written.
    errors.clear();
    set(again, "MPASSWARD", kPassword);
    set(again, "ODBCDATASOURCE", "127.0.0.1,1");
    try {
        again.click("PBOK");
    } catch (const rt::Error& e) {
        errors.push_back(e);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].subsystem, "ADO");
    EXPECT_EQ(read_dbf(out("M0123044.Dbf")).size(), 4u);
    set(again, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    // An export folder that does not exist: "Can not Create" with the full name.
    ui.shown.clear();
    set(again, "MPATH", dir.win() + "NOWHERE");
    again.click("PBOK");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Can not Create " + dir.win() + "NOWHERE\\M0123044.Dbf"});
    again.click("PBEXIT");
}

}  // namespace

namespace {

std::vector<std::string> sales_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end - start), joined, field;
        std::stringstream fs(line);
        while (std::getline(fs, field, '|')) joined += (joined.empty() ? "" : "|") + rt::alltrim(field);
        out.push_back(joined);
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return out;
}

TEST_F(RetailExtraction, ObrixSalesFileFromTheStoredProcedure) {
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("OBRIX Data Transfer/OBRIX Data Transfer");
    Dialog d = robot->find(Match::cls("OBRIXLARKSPINDLE"));
    EXPECT_EQ(d.window().caption(), "Export OBRIX Data From Larkspindle");
    // The dates start empty.
    EXPECT_EQ(rt::access(Value(&d.control("MDATEFROM")), "VALUE"_sym).date_value(), 0);
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.set("MDATEFROM", "01/04/2014");
    d.set("MDATEUPTO", "30/04/2014");
    d.click("PBEXPORT");
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + folder() + "\\S0130044.zip:\r\nS0130044.TXT: 3 rows"});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(std::filesystem::exists(out("S0130044.TXT")));
    const std::string zip = out("S0130044.zip");
    ASSERT_TRUE(std::filesystem::exists(zip));
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    ASSERT_TRUE(os::extract_zip(zip, dir.file("got")).ok());
    // Worked out from the retail tables for April: product 1234 sold 10 + 5
    // (1 free), bought 30 on 26 April; 1300 sold 2.5, bought 50; 1400 bought
    // 20 (its sale of invoice 58 series 2 has no such invoice). Numbers keep
    // the decimals the procedure sends: its sums and rates two, its
    // constant columns (opening, returns, shortage) none.
    const std::vector<std::string> expected = {
        "H1|1.0|0123|01042014|30042014",
        "T1|1|Sun Pharma|Sun Pharma|P1234|Paracetamol 500 Tablets|10 TAB||9.50|8.00|12.00|0|15.00|1.00|0|0|0|0|0|"
        "30.00|0|0|0|15.00",
        "T1|2|||P1300|Cough Syrup|10 TAB||50.00|45.00|60.00|0|2.50|0.00|0|0|0|0|0|50.00|0|0|0|47.50",
        "T1|3|Cipla|Cipla||Amoxicillin|10 TAB||20.00|18.00|25.00|0|0.00|0.00|0|0|0|0|0|20.00|0|0|0|20.00",
        "F1|COMPLETED",
        "H2|1.0|0123|01042014|30042014",
        "F2|COMPLETED",
        "H3|1.0|0123|01042014|30042014",
        "F3|COMPLETED",
        "FF|KES03",
    };
    EXPECT_EQ(sales_lines(dir.file("got/S0130044.TXT")), expected);
    d.click("PBEXIT");
    recordedkit::expect_recorded("retail-obrix", {zip});
}

}  // namespace

namespace {

// Each line of a scrambled rural file, its fields trimmed and joined by "|".
std::vector<std::string> rural_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // Line ends stay plain; every other piece is scrambled.
    std::string plain = transfer::restore_rural_text(s.str());
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = plain.find("\r\n", start);
        std::string line = plain.substr(start, end == std::string::npos ? std::string::npos : end - start), joined,
                    field;
        std::stringstream fs(line);
        while (std::getline(fs, field, '|')) joined += (joined.empty() ? "" : "|") + rt::alltrim(field);
        out.push_back(joined);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

TEST_F(RetailExtraction, ObrixRuralFilesFromTheFourQueries) {
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("OBRIX Data Transfer/OBRIX Data Transfer (Rural)");
    Dialog d = robot->find(Match::cls("OBRIXLARKSPINDLE"));
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.set("MDATEFROM", "01/04/2014");
    d.set("MDATEUPTO", "30/04/2014");
    d.click("PBEXPORT");
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + folder() +
                                                "\\R0130044.zip:\r\nC0104141.TXT: 2 rows\r\nP0104141.TXT: 3 rows\r\n"
                                                "T0104141.TXT: 8 rows"});
    EXPECT_TRUE(errors.empty());
    const std::string zip = out("R0130044.zip");
    ASSERT_TRUE(std::filesystem::exists(zip));
    EXPECT_FALSE(std::filesystem::exists(out("R0130044")));
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    ASSERT_TRUE(os::extract_zip(zip, dir.file("got")).ok());
    const std::string f = dir.file("got/R0130044/");
    const std::string p = "|01042014|30042014";
    // Worked out from the retail tables.
    EXPECT_EQ(rural_lines(f + "C0104141.TXT"),
              (std::vector<std::string>{
                  rural_lines(f + "C0104141.TXT")[0],
                  "0123|C10|Ravi Medicals|Shop 4  MG Road|||Pune, West|Kothrud  Pune|411001|020-111|98220|R" + p,
                  "0123||Caf\x82 Chemist||||Nashik||0|||R" + p, "COMPLETED"}));
    EXPECT_EQ(rural_lines(f + "P0104141.TXT"),
              (std::vector<std::string>{
                  rural_lines(f + "P0104141.TXT")[0], "0123|SUN|Sun Pharma|P1234||Paracetamol|10x10" + p,
                  "0123|||P1300||Cough Syrup|100ml" + p, "0123|CIP|Cipla|||Amoxicillin|" + p, "COMPLETED"}));
    // Sales in entry-date order: invoice 57 of 1 April (two lines, in
    // either order), 61 of 15 April (no lines), 58 of 30 April 23:59 with
    // its one line of series 1; the line of invoice 58 series 2 has no
    // invoice and is not written. Then the purchases: 104 of 10 April (no
    // lines), 102 of 25 April and 103 of 26 April; 101 of 26 March is
    // before the period. Quantities keep their columns' two decimals, the
    // missing ones of a header without lines too.
    std::vector<std::string> t = rural_lines(f + "T0104141.TXT");
    ASSERT_EQ(t.size(), 10u);
    std::vector<std::string> first = {t[1], t[2]};
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first[0],
              "0123|Ravi Medi|P1234|Paracetamol|10x10|01/04/2014|57|B01|082017|10.00|1.00|2.00|9.50|4.75|S" + p);
    EXPECT_EQ(first[1], "0123|Ravi Medi|P1300|Cough Syrup|100ml|01/04/2014|57|B02||2.50|0.00|0.00|50.00|0.00|S" + p);
    EXPECT_EQ(t[3], "0123|Caf\x82 Chem||||15/04/2014|61|||0.00|0.00|0.00|0.00|0.00|S" + p);
    EXPECT_EQ(t[4],
              "0123|Caf\x82 Chem|P1234|Paracetamol|10x10|30/04/2014|58|B01|082017|5.00|0.00|0.00|9.50|5.94|S" + p);
    EXPECT_EQ(t[5], "0123|Apex Phar||||10/04/2014|104|||0.00|0.00|0.00|0.00|0.00|P" + p);
    std::vector<std::string> bought = {t[6], t[7]};
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought[1], "0123|Apex Phar||Amoxicillin||25/04/2014|102|B03|122016|20.00|2.00|1.00|18.00|45.00|P" + p);
    EXPECT_EQ(bought[0], "0123|Apex Phar|P1300|Cough Syrup|100ml|25/04/2014|102|B02||50.00|0.00|0.00|45.00|0.00|P" + p);
    EXPECT_EQ(t[8],
              "0123|Apex Phar|P1234|Paracetamol|10x10|26/04/2014|103|B01|082017|30.00|0.00|0.00|8.00|12.00|P" + p);
    EXPECT_EQ(t[9], "COMPLETED");
    d.click("PBEXIT");
    recordedkit::expect_recorded("retail-rural", {zip});
}

}  // namespace

namespace {

TEST_F(RetailExtraction, SalesWindowOptionsAndTheViewOfTheExportFolder) {
    set_global("CURRENTDATE"_sym, date(2014, 5, 10));
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("VRQ Data Transfer/Sales Data Transfer");
    Dialog d = robot->find(Match::cls("VRQLARKSPINDLE"));
    EXPECT_EQ(d.window().caption(), "VRQ For Larkspindle");
    EXPECT_TRUE(d.control("MDATEFROM").enabled());
    // Another option greys the month and the transfer details; Export
    // brings them back.
    d.click("VIEWSALESTRANSFILE");
    for (const char* c : {"MTRANSFEROPTION", "MDATEFROM", "TRANSADDR", "TRANSDISC", "TRANSFRQTY", "TRANSTEL"})
        EXPECT_FALSE(d.control(c).enabled()) << c;
    EXPECT_EQ(open_windows("VIEWFILEWINDOW"), 0);  // choosing an option runs nothing
    // OK with "View Transaction File": the viewer on the export folder,
    // whose month has no file yet.
    set(d, "MPATH", folder());
    d.click("PBOK");
    Dialog v = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    v.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: " + folder() + "\\S0123044.Dbf Does not exist"});
    v.click("DESTROY");
    d.click("VRQEXPORTSALESFILES");
    for (const char* c : {"MTRANSFEROPTION", "MDATEFROM", "TRANSADDR", "TRANSDISC", "TRANSFRQTY", "TRANSTEL"})
        EXPECT_TRUE(d.control(c).enabled()) << c;
    d.click("PBEXIT");
}

TEST_F(RetailExtraction, SalesFilesOfTheMonth) {
    if (!rt::is_class("VRQSST"_sym)) GTEST_SKIP() << "the VRQ sales tables are not part of this build";
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("VRQ Data Transfer/Sales Data Transfer");
    Dialog d = robot->find(Match::cls("VRQLARKSPINDLE"));
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.set("MDATEFROM", "04/2014");
    for (const char* box : {"TRANSFRQTY", "TRANSDISC", "TRANSADDR"}) d.click(box);
    d.click("PBOK");
    EXPECT_EQ(boxes(), std::vector<std::string>{written({{"S0123044.Dbf", 3}, {"P0123044.Dbf", 2}, {"C0123044.Dbf", 2}})});
    EXPECT_TRUE(errors.empty());
    // Worked out from the retail tables: the lines of invoices 57 (1 April)
    // and 58 (30 April 23:59, its series-1 line); invoice 61 has no lines,
    // 59 is of May, 60 of March.
    std::vector<DbfRow> s = read_dbf(out("S0123044.Dbf"));
    ASSERT_EQ(s.size(), 4u);
    auto srow = [](const DbfRow& r) {
        std::string o;
        for (const char* f : {"STK_CODE", "CUST_CODE", "PROD_CODE", "TRAN_DATE", "INV_NUM", "BATCH_NUM", "EXP_DATE",
                              "QTY", "FREE_UNITS", "DISCOUNTS", "SALE_PRICE", "SALE_TAX", "TRAN_TYPE"})
            o += (o.empty() ? "" : ";") + r.at(f);
        return o;
    };
    std::vector<std::string> first = {srow(s[0]), srow(s[1])};
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first[0], "0123;10;1234;2014-04-01;A000057;B01;082017;10.0;1.0;2;9.5;5.0;SO");
    EXPECT_EQ(first[1], "0123;10;1300;2014-04-01;A000057;B02;;2.5;0.0;0;50.0;0.0;SO");
    EXPECT_EQ(srow(s[2]), "0123;11;1234;2014-04-30;A000058;;082017;5.0;0.0;0;9.5;12.5;SO");
    EXPECT_EQ(s[3].at("STK_CODE") + ";" + s[3].at("CUST_CODE"), "9999;         4");
    std::vector<DbfRow> p = read_dbf(out("P0123044.Dbf"));
    ASSERT_EQ(p.size(), 3u);
    std::vector<std::string> prods;
    for (size_t i = 0; i < 2; ++i)
        prods.push_back(p[i].at("PROD_CODE") + ";" + p[i].at("COMP_CODE") + ";" + p[i].at("COMP_NAME") + ";" +
                        p[i].at("PROD_NAME") + ";" + p[i].at("PACK_NAME"));
    std::sort(prods.begin(), prods.end());
    EXPECT_EQ(prods[0], "1234;SUN;Sun Pharma;Paracetamol 500 Tablets;10x10");
    EXPECT_EQ(prods[1], "1300;;;Cough Syrup;100ml");
    EXPECT_EQ(p[2].at("PROD_CODE"), "         3");
    std::vector<DbfRow> c = read_dbf(out("C0123044.Dbf"));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].at("CUST_CODE") + ";" + c[0].at("CUST_NAME") + ";" + c[0].at("CUST_ADD") + ";" + c[0].at("CITY") +
                  ";" + c[0].at("ZIP") + ";" + c[0].at("TEL"),
              "10;Ravi Medicals;Shop 4, MG Road;Pune, West;411001;020-111");
    EXPECT_EQ(c[1].at("CUST_CODE") + ";" + c[1].at("CITY") + ";" + c[1].at("ZIP"), "11;Nashik;");
    EXPECT_EQ(c[2].at("CUST_CODE"), "         3");
    d.click("PBEXIT");
    recordedkit::expect_recorded("retail-sales", {out("S0123044.Dbf"), out("P0123044.Dbf"), out("C0123044.Dbf")});
}

}  // namespace

namespace {

TEST_F(RetailExtraction, PurchaseFilesOfThePeriod) {
    if (!rt::is_class("VRQPST"_sym)) GTEST_SKIP() << "the VRQ purchase tables are not part of this build";
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("VRQ Data Transfer/Purchase Data Transfer");
    Dialog d = robot->find(Match::cls("VRQLARKSPINDLEPURCHASE"));
    EXPECT_EQ(d.window().caption(), "VRQ For Larkspindle Purchase");
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.click("PBOK");  // the default period: 26 March to 25 April
    EXPECT_EQ(boxes(), std::vector<std::string>{written({{"T0123044.Dbf", 4}, {"D0123044.Dbf", 3}})});
    EXPECT_TRUE(errors.empty());
    // Worked out from the retail tables: purchases 101 of 26 March and 102
    // of 25 April (two lines); 104 of 10 April has no lines and writes
    // nothing; 103 of 26 April is after the period. Then the return 201 of
    // 5 April (2.5 written as a whole number). Product codes padded to the
    // code width 6.
    std::vector<DbfRow> t = read_dbf(out("T0123044.Dbf"));
    ASSERT_EQ(t.size(), 5u);
    auto trow = [](const DbfRow& r) {
        std::string o;
        for (const char* f : {"STKCODE", "PRODCD", "TRANDATE", "BILLNO", "BATCHNO", "TRANTYPE", "UNITS", "PRICE"})
            o += (o.empty() ? "" : ";") + r.at(f);
        return o;
    };
    EXPECT_EQ(trow(t[0]), "0123;1234;2014-03-26;GR-1;B01;P;100;8.0");
    std::vector<std::string> mid = {trow(t[1]), trow(t[2])};
    std::sort(mid.begin(), mid.end());
    EXPECT_EQ(mid[0], "0123;1300;2014-04-25;GR-2;B02;P;50;45.0");
    EXPECT_EQ(mid[1], "0123;1400;2014-04-25;GR-2;;P;20;18.0");
    EXPECT_EQ(trow(t[3]), "0123;1234;2014-04-05;RT-1;B01;R;3;8.0");
    EXPECT_EQ(t[4].at("STKCODE") + ";" + t[4].at("PRODCD"), "9999;           5");
    std::vector<DbfRow> m = read_dbf(out("D0123044.Dbf"));
    ASSERT_EQ(m.size(), 4u);
    std::vector<std::string> prods;
    for (size_t i = 0; i < 3; ++i)
        prods.push_back(m[i].at("PRODCD") + ";" + m[i].at("SOURCECD") + ";" + m[i].at("PRODDESC"));
    std::sort(prods.begin(), prods.end());
    EXPECT_EQ(prods, (std::vector<std::string>{"1234;Apex Pharma Distributors;Paracetamol 500 Tablets 10x10",
                                               "1300;Apex Pharma Distributors;Cough Syrup 100ml",
                                               "1400;Apex Pharma Distributors;Amoxicillin"}));
    EXPECT_EQ(m[3].at("PRODCD"), "           4");
    d.click("PBEXIT");
    recordedkit::expect_recorded("retail-purchase", {out("T0123044.Dbf"), out("D0123044.Dbf")});
}

}  // namespace

namespace {

std::string retail_zip_entries(const std::string& zip) {
    std::string out;
    FILE* p = popen(("unzip -Z1 '" + zip + "' 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Stockist codes of one to four characters typed at the prompt (held
// padded to 15): each retail window writes its files of April under the
// names its viewer shows and its transfer window packs, the code brought to
// four by "0" on the left, and no file or archive name holds a blank.
TEST_F(RetailExtraction, StockistCodesOfOneToFourCharactersNameTheFilesTheViewerAndTheTransferFind) {
    if (!rt::is_class("VRQSST"_sym) || !rt::is_class("VRQPST"_sym)) GTEST_SKIP() << "the VRQ tables are not part of this build";
    const std::optional<os::Drive> q_before = os::drive('Q');
    os::set_drive('Q', dir.file("target"), os::DriveType::Fixed);
    std::filesystem::create_directories(dir.file("target"));
    const struct {
        int item;
        const char* cls;
        const char* view_option;
        const char* transfer_option;
        const char* letters;
        char archive;
    } windows[] = {
        {31051, "VRQLARKSPINDLE", "VIEWSALESTRANSFILE", "TRANSFERSALESFILES", "SPC", 'S'},
        {31052, "VRQLARKSPINDLEPURCHASE", "VIEWPURCHASETRANSFILE",
         "TRANSFERPURCHASEFILES", "TD", 'P'},
        {31053, "VRQLARKSPINDLEMRPPTR", "VIEWPURCHASETRANSFILE",
         "VRQEXPORTRETAILMRPPTR", "M", 'M'},
    };
    const struct {
        const char* code;
        const char* stem;
    } codes[] = {{"7", "0007044"}, {"12", "0012044"}, {"A12", "0A12044"}, {"AB12", "AB12044"}};
    for (const auto& w : windows)
        for (const auto& c : codes) {
            SCOPED_TRACE(std::string(w.cls) + " '" + c.code + "'");
            ui.shown.clear();
            Dialog d = connected_window(w.item, w.cls, c.code);
            if (w.archive == 'S') d.set("MDATEFROM", "04/2014");
            d.click("PBOK");
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].rfind("info: Written in " + folder() + ":\r\n" + w.letters[0] + c.stem + ".Dbf: ", 0),
                      0u)
                << boxes()[0];
            std::string entries;
            for (const char* l = w.letters; *l; ++l) {
                const std::string name = std::string(1, *l) + c.stem + ".Dbf";
                EXPECT_TRUE(std::filesystem::exists(out(name))) << name;
                entries += name + "\n";
            }

            ui.shown.clear();
            d.click(w.view_option);
            d.click("PBOK");
            Dialog v = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
            v.set("MTRANDATE", "04/2014");
            v.click("PBSHOW");
            EXPECT_EQ(boxes(), std::vector<std::string>{});
            v.click("DESTROY");

            d.click(w.transfer_option);
            d.click("PBOK");
            Dialog t = robot->find(Match::cls("PARAMETERDATAWINDOW"));
            t.set("MTRANDATE", "04/2014");
            t.select("DRIVEL", "Q");
            t.click("PUSHOKBUTTON");
            EXPECT_EQ(boxes(), std::vector<std::string>{"info: Completed\r\nThe archive " + std::string(c.stem) +
                                                        w.archive + ".zip is in Q:\\VRQDATA."});
            if (t.window().alive()) t.click("PUSHEXITBUTTON");
            EXPECT_EQ(retail_zip_entries(dir.file("target/VRQDATA/" + std::string(c.stem) + w.archive + ".zip")),
                      entries);
            d.click("PBEXIT");
        }
    for (const char* f : {"OUT", "target/VRQDATA"})
        for (const auto& e : std::filesystem::directory_iterator(dir.file(f)))
            EXPECT_EQ(e.path().filename().string().find(' '), std::string::npos) << e.path();
    if (q_before)
        os::set_drive('Q', q_before->root, q_before->type);
    else
        os::set_drive('Q', "");
}

}  // namespace

namespace {

// A disk that fills while the retail MRP/PTR rows go in: the run says the
// file was not written, "Completed" is not shown, the month's earlier file
// stays as it was and no working file is left.
TEST_F(RetailExtraction, MrpPtrRunOnAFullDiskSaysSoAndKeepsTheEarlierFile) {
    Dialog d = open_window();
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.click("PBOK");
    ASSERT_EQ(boxes(), std::vector<std::string>{written({{"M0123044.Dbf", 4}})});
    const std::vector<DbfRow> before = read_dbf(out("M0123044.Dbf"));
    ASSERT_EQ(before.size(), 4u);
    ui.shown.clear();
    {
        // Room for the table's header and one row of four.
        FileSizeLimit full(1000);
        d.click("PBOK");
    }
    const std::vector<std::string> shown = boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "error: Can not Write " + folder() +
                                "\\M0123044.Dbf. M0123044.Dbf was not written.\r\nThe disk is full.");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& b) { return b.rfind("info:", 0) == 0; }),
              0);
    EXPECT_EQ(read_dbf(out("M0123044.Dbf")), before);
    for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
        EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
    errors.clear();
    d.click("PBEXIT");
}

}  // namespace

namespace {

// The retail sales month: a discount of 100 does not fit its field and the
// run ends by saying so instead of "Completed"; on a disk too full for an
// index none of the three files takes its name and the month's earlier
// files stay as they were.
TEST_F(RetailExtraction, SalesRunSaysWhatItCouldNotWrite) {
    if (!rt::is_class("VRQSST"_sym)) GTEST_SKIP() << "the VRQ sales tables are not part of this build";
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQRETAILMENU"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("VRQ Data Transfer/Sales Data Transfer");
    Dialog d = robot->find(Match::cls("VRQLARKSPINDLE"));
    set(d, "ODBCDATASOURCE", "127.0.0.1," + std::to_string(server->port()));
    set(d, "ODBCDATANAME", "retail");
    set(d, "MPASSWARD", kPassword);
    set(d, "MPATH", folder());
    d.set("MDATEFROM", "04/2014");
    for (const char* box : {"TRANSFRQTY", "TRANSDISC", "TRANSADDR"}) d.click(box);
    const char* line = " FROM tblSalesInv_Dtl WHERE FKID = 57 AND FKProdID = 1234";
    ASSERT_TRUE(server->psql("retail", std::string("UPDATE tblSalesInv_Dtl SET TradeDisc = 100") +
                                           std::string(line).substr(std::string(line).find(" WHERE")) + ";"));
    struct Restore {
        PgServer* s;
        ~Restore() { s->psql("retail", "UPDATE tblSalesInv_Dtl SET TradeDisc = 2 WHERE FKID = 57 AND FKProdID = 1234;"); }
    } restore{server};
    d.click("PBOK");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"error: Invalid Value in DISCOUNTS Field",
                                                 written({{"S0123044.Dbf", 3}, {"P0123044.Dbf", 2}, {"C0123044.Dbf", 2}}),
                                                 "warning: Completed, but not whole.\r\nThe discount of 1 row did "
                                                 "not fit the two-digit DISCOUNTS field and was left empty."}));
    std::vector<DbfRow> s = read_dbf(out("S0123044.Dbf"));
    ASSERT_EQ(s.size(), 4u);
    std::vector<std::string> discounts;
    for (const DbfRow& r : s) discounts.push_back(r.at("PROD_CODE") + ";" + r.at("DISCOUNTS"));
    std::sort(discounts.begin(), discounts.end());
    EXPECT_EQ(discounts, (std::vector<std::string>{"1234;", "1234;0", "1300;0", ";"}));  // the closing row last

    // A disk too full for the product file's index (the index maker only
    // says so): the run stops, and the month's three files stay as they were.
    std::map<std::string, std::vector<DbfRow>> before;
    for (const char* l : {"S", "P", "C"}) before[l] = read_dbf(out(std::string(l) + "0123044.Dbf"));
    ui.shown.clear();
    {
        FileSizeLimit full(1200);
        d.click("PBOK");
    }
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"error: Unable to Create Index File ~P0123044.CDX Tag PROD_CD",
                                        "error: Can not Create " + folder() + "\\P0123044.Dbf\r\nThe disk is full."}));
    for (const char* l : {"S", "P", "C"}) EXPECT_EQ(read_dbf(out(std::string(l) + "0123044.Dbf")), before[l]) << l;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
        EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
    errors.clear();
    d.click("PBEXIT");
}

}  // namespace

namespace {

// The retail runs without their windows: given their entries and a
// connection to the retail database, each writes its files; a run that
// opens the connection closes it again, also when it stops half-way (no
// dates, an export folder that is not there).
// Last month's files of each retail export stand byte for byte whatever
// write of its run finds the disk full.
TEST_F(RetailExtraction, AFullDiskAtEachWriteLeavesLastMonthsFiles) {
    if (!rt::is_class("VRQSST"_sym) || !rt::is_class("VRQPST"_sym))
        GTEST_SKIP() << "the VRQ tables are not part of this build";
    Value conn;
    transfer::RetailConnection link{
        [&] {
            conn = Value(rt::create("ADOCONNECTION"_sym));
            rt::assign(conn, "PROVIDER"_sym, Value("SQLOLEDB"));
            rt::assign(conn, "CONNECTIONSTRING"_sym,
                       Value("Data Source=" + ado::quote_value("127.0.0.1," + std::to_string(server->port())) +
                             ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword) + ";"));
            rt::send(conn, "OPEN"_sym);
        },
        [&] { rt::send(conn, "CLOSE"_sym); },
        [&](const std::string& statement, const rt::Array& parameters, int type, int timeout) {
            return transfer::retail_execute(conn, statement, parameters, type, timeout);
        }};
    const Value from = date(2014, 4, 1), upto = date(2014, 4, 30);
    const struct {
        std::vector<std::string> files;
        std::function<bool()> run;
    } cases[] = {
        {{"S0123044.Dbf", "P0123044.Dbf", "C0123044.Dbf", "P0123044.CDX", "C0123044.CDX"},
         [&] { return rt::is_true(transfer::RetailSalesExport{"0123", upto, folder(), true, true, true, link}.run()); }},
        {{"T0123044.Dbf", "D0123044.Dbf", "D0123044.CDX"},
         [&] { return rt::is_true(transfer::RetailPurchaseExport{"0123", from, upto, folder(), link}.run()); }},
        {{"M0123044.Dbf"},
         [&] { return rt::is_true(transfer::RetailMrpPtrExport{"0123", from, upto, folder(), link}.run()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.front());
        lastmonth::files_stand({dir.file("OUT"), c.files, c.run, &ui.shown, false});
    }
}

TEST_F(RetailExtraction, RunsWithoutTheirWindowsCloseTheConnectionTheyOpen) {
    if (!rt::is_class("VRQSST"_sym) || !rt::is_class("VRQPST"_sym))
        GTEST_SKIP() << "the VRQ tables are not part of this build";
    Value conn;
    int opened = 0, closed = 0;
    transfer::RetailConnection link{
        [&] {
            ++opened;
            conn = Value(rt::create("ADOCONNECTION"_sym));
            rt::assign(conn, "PROVIDER"_sym, Value("SQLOLEDB"));
            rt::assign(conn, "CONNECTIONSTRING"_sym,
                       Value("Data Source=" + ado::quote_value("127.0.0.1," + std::to_string(server->port())) +
                             ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword) + ";"));
            rt::send(conn, "OPEN"_sym);
        },
        [&] {
            ++closed;
            rt::send(conn, "CLOSE"_sym);
        },
        [&](const std::string& statement, const rt::Array& parameters, int type, int timeout) {
            return transfer::retail_execute(conn, statement, parameters, type, timeout);
        }};
    const Value from = date(2014, 4, 1), upto = date(2014, 4, 30), none = Value::empty_date();
    const std::string missing = dir.win() + "NOSUCH";
    struct Case {
        const char* name;
        std::function<bool()> run;
        bool done;
        int opens;  // 0: stopped before the connection was needed
        std::string last_box;  // its beginning
        const char* file;      // written in OUT when done
        rlim_t full = 0;       // a disk full past so many bytes a file
    } cases[] = {
        {"sales",
         [&] {
             return rt::is_true(transfer::RetailSalesExport{"0123", upto, folder(), true, true, true, link}.run());
         },
         true, 1, "info: Written in " + folder() + ":\r\nS0123044.Dbf: 3 rows\r\n", "S0123044.Dbf"},
        {"sales without a month",
         [&] {
             return rt::is_true(transfer::RetailSalesExport{"0123", none, folder(), false, false, false, link}.run());
         },
         false, 0, "error: Enter Transaction Month/Year", nullptr},
        {"sales into a missing folder",
         [&] {
             return rt::is_true(transfer::RetailSalesExport{"0123", upto, missing, false, false, false, link}.run());
         },
         false, 1, "error: Can not Create " + missing + "\\S0123044.Dbf", nullptr},
        {"purchases",
         [&] {
             return rt::is_true(transfer::RetailPurchaseExport{"0123", from, upto, folder(), link}.run());
         },
         true, 1, "info: Written in " + folder() + ":\r\nT0123044.Dbf: ", "T0123044.Dbf"},
        {"purchases into a missing folder",
         [&] {
             return rt::is_true(transfer::RetailPurchaseExport{"0123", from, upto, missing, link}.run());
         },
         false, 1, "error: Can not Create " + missing + "\\T0123044.Dbf", nullptr},
        {"MRP/PTR",
         [&] {
             return rt::is_true(transfer::RetailMrpPtrExport{"0123", from, upto, folder(), link}.run());
         },
         true, 1, "info: Written in " + folder() + ":\r\nM0123044.Dbf: ", "M0123044.Dbf"},
        {"MRP/PTR without dates",
         [&] {
             return rt::is_true(transfer::RetailMrpPtrExport{"0123", none, upto, folder(), link}.run());
         },
         false, 1, "error: Enter Date From and Date Upto", nullptr},
        {"MRP/PTR into a missing folder",
         [&] {
             return rt::is_true(transfer::RetailMrpPtrExport{"0123", from, upto, missing, link}.run());
         },
         false, 1, "error: Can not Create " + missing + "\\M0123044.Dbf", nullptr},
        {"OBRIX sales",
         [&] {
             return transfer::RetailObrixExport{"0123", from, upto, folder(), link}.sales();
         },
         true, 1, "info: Written in " + folder() + "\\S0130044.zip:\r\nS0130044.TXT: 3 rows", "S0130044.zip"},
        {"OBRIX rural",
         [&] {
             return transfer::RetailObrixExport{"0123", from, upto, folder(), link}.rural();
         },
         true, 1, "info: Written in " + folder() + "\\R0130044.zip:\r\nC0104141.TXT: 2 rows", "R0130044.zip"},
        {"OBRIX rural without dates",
         [&] {
             return transfer::RetailObrixExport{"0123", from, none, folder(), link}.rural();
         },
         false, 0, "error: Enter Export Date From and Export Date Upto", nullptr},
        // Each export on a full disk: the file it could not write and the
        // full disk, named as the clerk knows them; the files written above
        // stay.
        {"sales on a full disk",
         [&] {
             return rt::is_true(transfer::RetailSalesExport{"0123", upto, folder(), true, true, true, link}.run());
         },
         false, 1, "error: Can not Create " + folder() + "\\P0123044.Dbf\r\nThe disk is full.", "S0123044.Dbf", 1200},
        {"purchases on a full disk",
         [&] {
             return rt::is_true(transfer::RetailPurchaseExport{"0123", from, upto, folder(), link}.run());
         },
         false, 1, "error: Can not Create " + folder() + "\\D0123044.Dbf\r\nThe disk is full.", "T0123044.Dbf", 1200},
        {"MRP/PTR on a full disk",
         [&] {
             return rt::is_true(transfer::RetailMrpPtrExport{"0123", from, upto, folder(), link}.run());
         },
         false, 1,
         "error: Can not Write " + folder() + "\\M0123044.Dbf. M0123044.Dbf was not written.\r\nThe disk is full.",
         "M0123044.Dbf", 1000},
        {"OBRIX sales on a full disk",
         [&] {
             return transfer::RetailObrixExport{"0123", from, upto, folder(), link}.sales();
         },
         false, 1, "error: ", "S0130044.zip", 64},
        {"OBRIX rural on a full disk",
         [&] {
             return transfer::RetailObrixExport{"0123", from, upto, folder(), link}.rural();
         },
         false, 1, "error: ", "R0130044.zip", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened = closed = 0;
        ui.shown.clear();
        errors.clear();
        const std::string before = c.full && c.file ? testkit::read_file(out(c.file)) : std::string();
        {
            std::optional<FileSizeLimit> full;
            if (c.full) full.emplace(c.full);
            EXPECT_EQ(c.run(), c.done);
        }
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(closed, opened);
        const std::vector<std::string> shown = boxes();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().rfind(c.last_box, 0), 0u) << shown.back();
        if (c.full) {
            EXPECT_NE(shown.back().find("\r\nThe disk is full."), std::string::npos) << shown.back();
            EXPECT_EQ(shown.back().find(dir.str()), std::string::npos) << shown.back();
            EXPECT_EQ(testkit::read_file(out(c.file)), before) << c.file;
        }
        if (!c.done) {
            EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                    [](const std::string& b) { return b.rfind("info:", 0) == 0; }),
                      0);
        }
        if (c.file) {
            EXPECT_TRUE(std::filesystem::exists(out(c.file))) << c.file;
        }
        for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
            EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("NOSUCH")));
    errors.clear();
}

}  // namespace

namespace {

// Each retail export tells the rows it wrote into each file. A period
// without rows whose files bear the name of a month on disk that holds
// rows (April 2004 and April 2014 give the same names) asks first: No
// leaves every file of the folder as it was, byte for byte; Yes writes the
// period empty, and an empty period over empty files says so.
TEST_F(RetailExtraction, EachExportTellsItsRowsAndAsksBeforeAnEmptyPeriodReplacesThem) {
    if (!rt::is_class("VRQSST"_sym) || !rt::is_class("VRQPST"_sym)) GTEST_SKIP() << "the VRQ tables are not part of this build";
    const struct {
        int item;
        const char* cls;
        std::vector<std::pair<const char*, const char*>> full, empty;  // the period's fields
        std::vector<const char*> files;
        const char* nothing;
        const char* replace;
        const char* none_left;
    } windows[] = {
        {31051, "VRQLARKSPINDLE", {{"MDATEFROM", "04/2014"}}, {{"MDATEFROM", "04/2004"}},
         {"S0123044.Dbf", "P0123044.Dbf", "C0123044.Dbf"}, "No sales found for 04/2004",
         "Replace the period's files with files that hold no rows?", "The files hold only their closing rows."},
        {31052, "VRQLARKSPINDLEPURCHASE", {}, {{"MDATEFROM", "26/03/2004"}, {"MDATEUPTO", "25/04/2004"}},
         {"T0123044.Dbf", "D0123044.Dbf"}, "No purchases or returns to suppliers found from 26/03/2004 to 25/04/2004",
         "Replace the period's files with files that hold no rows?", "The files hold only their closing rows."},
        {31053, "VRQLARKSPINDLEMRPPTR", {}, {{"MDATEFROM", "26/03/2004"}, {"MDATEUPTO", "25/04/2004"}},
         {"M0123044.Dbf"}, "No purchases found from 26/03/2004 to 25/04/2004",
         "Replace it with a file that holds no rows?", "The file holds no rows."},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.cls);
        ui.shown.clear();
        Dialog d = connected_window(w.item, w.cls, "0123");
        for (const auto& [field, text] : w.full) d.set(field, text);
        d.click("PBOK");
        // The rows told are the rows on disk, the closing row (of the VRQ
        // files) not counted.
        const bool closing = w.files.size() > 1;
        std::string told = "info: Written in " + folder() + ":";
        for (const char* f : w.files) {
            const long rows = static_cast<long>(read_dbf(out(f)).size()) - (closing ? 1 : 0);
            EXPECT_GT(rows, 0) << f;
            told += "\r\n" + std::string(f) + ": " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
        }
        EXPECT_EQ(boxes(), std::vector<std::string>{told});
        const long first_rows = static_cast<long>(read_dbf(out(w.files[0])).size()) - (closing ? 1 : 0);
        const std::map<std::string, std::string> before = folder_bytes();

        const std::string question = "yesno: " + std::string(w.nothing) + ".\r\n" + w.files[0] + " on disk holds " +
                                     std::to_string(first_rows) + " rows of that period.\r\n" + w.replace;
        for (const auto& [field, text] : w.empty) d.set(field, text);
        ui.shown.clear();
        ui.yes_no_answers = {false};
        d.click("PBOK");
        EXPECT_EQ(boxes(), std::vector<std::string>{question});
        EXPECT_EQ(folder_bytes(), before);

        ui.shown.clear();
        ui.yes_no_answers = {true};
        d.click("PBOK");
        EXPECT_EQ(boxes(), std::vector<std::string>{question});
        for (const char* f : w.files) EXPECT_EQ(read_dbf(out(f)).size(), closing ? 1u : 0u) << f;
        ui.shown.clear();
        d.click("PBOK");
        EXPECT_EQ(boxes(), std::vector<std::string>{"info: " + std::string(w.nothing) + ".\r\n" + w.none_left});
        for (const auto& e : std::filesystem::directory_iterator(dir.file("OUT")))
            EXPECT_NE(e.path().filename().string()[0], '~') << e.path();
        d.click("PBEXIT");
        std::filesystem::remove_all(dir.file("OUT"));
        std::filesystem::create_directories(dir.file("OUT"));
    }
}

// A row's cells read as texts in one call, and what a column makes of them
// made once for each text: the same as the cells read one by one as values,
// NULLs told apart, over more texts than a column's memo holds (it starts
// again past them) and texts met again after that.
TEST_F(RetailExtraction, RowTextsAndWhatTheyMakeAreTheCellsValuesPastTheTextsAMemoHolds) {
    Value conn(rt::create("ADOCONNECTION"_sym));
    rt::assign(conn, "PROVIDER"_sym, Value("SQLOLEDB"));
    rt::assign(conn, "CONNECTIONSTRING"_sym,
               Value("Data Source=" + ado::quote_value("127.0.0.1," + std::to_string(server->port())) +
                     ";Initial Catalog=retail;User Id=sa;Password=" + ado::quote_value(kPassword) + ";"));
    rt::send(conn, "OPEN"_sym);
    const long held = static_cast<long>(transfer::RetailByText<std::string>::kHeld);
    // Codes beyond the memo's room, each met twice far apart; amounts with
    // NULLs; a text column of a few values with blanks.
    const std::string sql = "select g, g % " + std::to_string(held + 900) +
                            " as code, case when g % 7 = 0 then null else (g % 50) * 1.25 end as amount,"
                            " case when g % 11 = 0 then null else ' B' || (g % 3) end as batch"
                            " from generate_series(1, " +
                            std::to_string(2 * held + 1800) + ") g order by g";
    Value rs = transfer::retail_execute(conn, sql, {}, 1, 60);
    transfer::RetailRow cells(rs);
    transfer::RetailTexts row(cells, {"code", "amount", "batch"});
    auto padded = [](const Value& v) {
        return rt::padr(v.is_number() ? std::to_string(v.as_long()) : std::string(), 12);
    };
    // The codes through a memo of its full room and one of sixteen texts.
    transfer::RetailByText<std::string> code(0, padded), code_run(0, padded, 16);
    transfer::RetailByText<Value> amount(1, [](const Value& v) { return v.is_number() ? v : Value(0); });
    long rows = 0, nulls = 0;
    for (; !rt::is_true(rt::access(rs, "EOF"_sym)); rt::send(rs, "MOVENEXT"_sym), ++rows) {
        row.read();
        const Value c = cells.col("code"), a = cells.col("amount"), b = cells.col("batch");
        ASSERT_EQ(code(row), rt::padr(std::to_string(c.as_long()), 12)) << rows;
        ASSERT_EQ(code_run(row), code(row)) << rows;
        const Value& made = amount(row);
        ASSERT_EQ(row[1].null, a.is_nil()) << rows;
        ASSERT_EQ(made.number_value(), a.is_nil() ? 0.0 : a.number_value()) << rows;
        ASSERT_EQ(made.decimals(), a.is_nil() ? Value(0).decimals() : a.decimals()) << rows;
        ASSERT_EQ(row[2].null, b.is_nil()) << rows;
        ASSERT_EQ(row[2].text, b.is_nil() ? std::string() : rt::string_or_text(b)) << rows;
        nulls += row[1].null + row[2].null;
    }
    EXPECT_EQ(rows, 2 * held + 1800);
    EXPECT_GT(nulls, rows / 7);
    rt::send(conn, "CLOSE"_sym);
}

}  // namespace
