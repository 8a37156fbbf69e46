// The sample company as a newcomer meets it: the maker run twice into an
// empty data folder, the company list read by a DBF reader we did not write,
// then the program started there on the headless backend: the first
// edition, the company picked with its password, the login, and the month's
// VRQ exports of sales, purchases and MRP/PTR from the transfer menus. Every
// file the exports write has rows, read back by python3-dbfread.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "admin/corruption/datacheck.h"
#include "admin/curpcompany.h"
#include "app/mainwindow.h"
#include "app/samplecompany.h"
#include "app/start.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/gui/app.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/inifile.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// The application object of this test: the user's steps are queued as the
// event loop starts.
class SAMPLEROADAPP : public gui::APP {
    RT_CLASS(SAMPLEROADAPP)
public:
    static std::function<void()> next;
    rt::Value EXEC(rt::Args a) override {
        if (next) gui::model().post_job(std::exchange(next, nullptr));
        return gui::APP::EXEC(a);
    }
};
std::function<void()> SAMPLEROADAPP::next;

const rt::Class& SAMPLEROADAPP::static_class() {
    static const rt::Class& c = rt::ClassDef<SAMPLEROADAPP>("SAMPLEROADAPP", gui::APP::static_class())
                                    .creatable()
                                    .method("EXEC", &SAMPLEROADAPP::EXEC)
                                    .build();
    return c;
}

std::string output_of(const std::string& cmd, int* status) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    *status = pclose(p);
    return out;
}

// The rows of a DBF file as python3-dbfread reads them (deleted rows left
// out): the named fields joined by "|", texts without trailing blanks; "*"
// names the file's first field.
std::vector<std::string> dbf_rows(const std::string& path, const std::string& fields) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "names = [t.field_names[0] if n == '*' else n for n in sys.argv[2].split(',')]\n"
        "for r in t:\n"
        "    print('|'.join(str(r[n]).rstrip() if r[n] is not None else '' for n in names))\n";
    int status = -1;
    const std::string out = output_of(
        "/usr/bin/python3 -c \"$(cat <<'PYEOF'\n" + script + "PYEOF\n)\" '" + path + "' '" + fields + "' 2>&1",
        &status);
    EXPECT_EQ(status, 0) << path << ": " << out;
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        rows.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

// The rows of an export file without its closing row (its first field
// "9999", then the count).
std::vector<std::string> data_rows(const std::string& path, const std::string& fields) {
    std::vector<std::string> rows = dbf_rows(path, "*," + fields);
    EXPECT_FALSE(rows.empty()) << path;
    if (!rows.empty()) {
        EXPECT_EQ(rows.back().substr(0, 5), "9999|") << path;
        rows.pop_back();
    }
    for (std::string& r : rows) r.erase(0, r.find('|') + 1);
    return rows;
}

class SampleCompanyRoad : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir data, windows, cdrive, home;
    std::string cwd = std::filesystem::current_path().string();
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        SAMPLEROADAPP::static_class();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        cdrive.map_drive('C');
        os::set_windows_dir(windows.str());
    }
    void TearDown() override {
        (void)os::change_dir(cwd);
        for (Value* g : {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST,
                         &GOSYSCONST, &GOINIFILE, &GOCURPCOMPANY})
            *g = Value();
        SAMPLEROADAPP::next = nullptr;
        boxes.reset();
        robot.reset();
    }

    // The maker as the script runs it, with a home of its own.
    std::string make(int* status, const std::string& args) {
        const std::string env = "HOME='" + home.str() + "' XDG_CONFIG_HOME='" + home.file("config") +
                                "' XDG_DATA_HOME='" + home.file("share") + "' VRQ_HOME='" + home.file("vrq") + "' ";
        return output_of(env + os::test::sample_company_exe() + " " + args + " 2>&1", status);
    }

    MAINWINDOW& main_window() {
        auto* w = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
        if (!w) throw std::runtime_error("no main window");
        return *w;
    }
    Dialog frame() { return robot->driver(main_window()); }

    // A first-level transfer command with the stockist code typed into its
    // prompt; the command installs the transfer's own menu.
    template <class Item>
    void choose_transfer(Item item) {
        rt::assign(GOMAINWINDOW, "MENU"_sym, Value(rt::create("VRQEMPTYMENUSEP"_sym, {GOMAINWINDOW})));
        robot->on_modal(Match::cls("INPUTBOX").text("Enter Stockist Code"), [](Dialog& d) {
            d.set("CONTROL", app::SampleCompany::kStockist);
            d.click("PBOK");
        });
        frame().choose_menu(item);
    }
    std::string file(const std::string& name) const {
        return data.file(std::string(app::SampleCompany::kFolder) + "/" + name);
    }
};

TEST_F(SampleCompanyRoad, MadeTwiceItIsListedOnceAndItsMonthExportsRowsIntoEveryFile) {
    int status = -1;
    std::string said = make(&status, "--month 11/2026 '" + data.str() + "'");
    ASSERT_EQ(status, 0) << said;
    EXPECT_NE(said.find("SAMPLE PHARMA DISTRIBUTORS"), std::string::npos) << said;
    EXPECT_NE(said.find("11/2026"), std::string::npos) << said;
    // A month that is not one is refused before anything is made.
    said = make(&status, "--month 13/2026 '" + data.str() + "'");
    EXPECT_NE(status, 0) << said;
    said = make(&status, "--month 11/2026 '" + data.str() + "'");
    ASSERT_EQ(status, 0) << said;
    EXPECT_EQ(dbf_rows(data.file("COMPANY.DBF"), "CONAME,COISNO,CODIR,COSTARTDT,COENDDT"),
              std::vector<std::string>{"SAMPLE PHARMA DISTRIBUTORS|SMPL|SAMPLE|2026-04-01|2027-03-31"});
    EXPECT_TRUE(std::filesystem::exists(file("WUCONST.DBF")));
    EXPECT_TRUE(std::filesystem::exists(file("ACCOUNT.DBF")));
    {
        // Its masters are those of a new company: the schedules every
        // account names, the bank account, the units and the medicine masters.
        const std::vector<std::string> schedules = dbf_rows(file("SCHEDULE.DBF"), "SCISNO");
        EXPECT_EQ(schedules.size(), 21u);
        const std::set<std::string> numbers(schedules.begin(), schedules.end());
        const std::vector<std::string> accounts = dbf_rows(file("ACCOUNT.DBF"), "ACISNO,ACSCISNO");
        EXPECT_GT(accounts.size(), 10u);
        for (const std::string& a : accounts)
            EXPECT_TRUE(numbers.count(a.substr(a.find('|') + 1))) << a << " names no schedule";
        EXPECT_NE(std::find(accounts.begin(), accounts.end(), "BANK|2"), accounts.end());
        EXPECT_EQ(dbf_rows(file("C_UNIT.DBF"), "UNITCD").size(), 171u);
        EXPECT_EQ(dbf_rows(file("SHDMAS.DBF"), "*"), std::vector<std::string>{"H1"});
        EXPECT_EQ(dbf_rows(file("GENMAST.DBF"), "*").size(), 436u);
        EXPECT_EQ(dbf_rows(file("BRAND.DBF"), "*").size(), 25u);
    }
    {
        // While a running program has the company open, it is not replaced.
        rt::Ref<APPLICATIONID> running = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        running->CAPPNAME = Value("V.R.Q.");
        ASSERT_FALSE(running->ALREADYRUNNINGINDIRECTORY(Value(false), Value(data.win() + "SAMPLE")));
        { std::ofstream(file("KEEP.TXT")) << "work"; }
        said = make(&status, "--month 11/2026 '" + data.str() + "'");
        EXPECT_NE(status, 0) << said;
        EXPECT_NE(said.find("open in a running program"), std::string::npos) << said;
        EXPECT_EQ(testkit::read_file(file("KEEP.TXT")), "work");
    }

    // The program started in the data folder.
    ASSERT_TRUE(os::change_dir(data.str()).ok());
    robot->on_modal(Match::cls("VRQFIRSTWIN").caption("Select Package"), [](Dialog& d) { d.click("PBSELECT"); });
    bool walked = false;
    SAMPLEROADAPP::next = [&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            d.type("MPASSWORD", app::SampleCompany::kSupervisorPassword);
            d.click("OK");
        });
        robot->on_modal(Match::cls("BACKUPDATAATSTART"), [this](Dialog& d) {
            // No writes the day's archive and says where.
            robot->on_modal_next(Match::cls("TBINFOBOX").text(" was written in "), [](Dialog& m) { m.click("PBYES"); });
            d.click("PBNO");
        });
        robot->on_modal(Match::cls("LOGINWINDOW"), [](Dialog& d) {
            d.set("MURNAME", app::SampleCompany::kLogin);
            d.set("MURPASSWORD", app::SampleCompany::kSupervisorPassword);
            d.click("PBOK");
        });
        list.double_click("BROWSER");
        // No constants dialog and no other question on the way in.
        ASSERT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
        EXPECT_NE(main_window().caption().find(app::SampleCompany::kName), std::string::npos);

        // Sales of November with every group ticked.
        choose_transfer("VRQ Data Transfer/Transfer &Sales Data");
        frame().choose_menu("&Sales/&Export Data To VRQ Files");
        Dialog sales = robot->find(Match::cls("VRQEXPORTFILESSEP"));
        sales.set("MDATEFROM", "11/2026");
        robot->on_modal(Match::cls("SELECTIONWINDOW").caption("Group List"), [](Dialog& s) {
            s.click("PBSELECTALL");
            s.click("PBOK");
        });
        sales.click("PBGROUPLIST");
        // The export tells the rows it wrote into each file.
        robot->on_modal(Match::cls("TBINFOBOX").caption("Information").text("S0A12116.Dbf: 9 rows"),
                        [](Dialog& b) { b.click("PBYES"); });
        sales.click("PUSHOKBUTTON");
        EXPECT_FALSE(sales.window().alive());

        // Purchases of the month; the range's start counts as its month.
        choose_transfer("VRQ Data Transfer/Transfer &Purchase Data");
        frame().choose_menu("&Purchase/&Export Data To VRQ Files");
        Dialog bought = robot->find(Match::cls("VRQEXPORTFILESSEP"));
        bought.set("MDATEFROM", "26/11/2026");
        bought.set("MDATEUPTO", "30/11/2026");
        robot->on_modal(Match::cls("TBINFOBOX").caption("Information").text("T0A12116.Dbf: "),
                        [](Dialog& b) { b.click("PBYES"); });
        bought.click("PUSHOKBUTTON");
        EXPECT_FALSE(bought.window().alive());

        // The month's MRP and PTR from its purchases.
        // (Captions with "/" in them are chosen by their ids.)
        choose_transfer(31003);      // "Transfer &MRP/PTR Data"
        frame().choose_menu(31301);  // "Export MRP/PTR Data to VRQ Files"
        Dialog prices = robot->find(Match::cls("VRQMRPPTREXPORTSEP"));
        prices.select("DATEFROM", "NOV 2026");
        prices.select("DATEUPTO", "NOV 2026");
        robot->on_modal(Match::cls("TBINFOBOX").caption("Information").text("M0A12116.Dbf: 6 rows"),
                        [](Dialog& b) { b.click("PBYES"); });
        prices.click("PUSHOKBUTTON");
        EXPECT_FALSE(prices.window().alive());

        walked = true;
        robot->on_modal(Match::cls("BACKUPDATAATSTART"), [this](Dialog& d) {
            // No writes the day's archive and says where.
            robot->on_modal_next(Match::cls("TBINFOBOX").text(" was written in "), [](Dialog& m) { m.click("PBYES"); });
            d.click("PBNO");
        });
        frame().close();
    };
    app::run_program("SAMPLEROADAPP"_sym);
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();

    // Sales: every line of the three invoice kinds but the cancelled one and
    // the return, the counter's cash sale among them.
    const std::vector<std::string> sold =
        data_rows(file("S0A12116.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,BATCH_NUM,QTY");
    EXPECT_EQ(sold.size(), 9u);
    auto has = [](const std::vector<std::string>& rows, const std::string& part) {
        for (const std::string& r : rows)
            if (r.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(sold, "AB 7|BR7|2026-11-09|CA000002|CS9|")) << sold.front();
    EXPECT_TRUE(has(sold, "CSH|AST2|2026-11-17|CA000003|AM77|5.0")) << sold.front();
    EXPECT_TRUE(has(sold, "R12|BR 9|2026-11-30|CA000004|VD 1|"));
    EXPECT_TRUE(has(sold, "R12|CF3|2026-11-22|AC000001|RB05|"));
    EXPECT_FALSE(has(sold, "CA000005"));
    EXPECT_EQ(data_rows(file("P0A12116.Dbf"), "PROD_CODE").size(), 5u);
    EXPECT_TRUE(has(data_rows(file("C0A12116.Dbf"), "CUST_CODE,CUST_NAME"), "AB 7|SHREE SAI  MEDICAL STORES"));
    // Purchases: six invoice lines and the return to the supplier.
    const std::vector<std::string> purchased =
        data_rows(file("T0A12116.Dbf"), "PRODCD,TRANDATE,BILLNO,BATCHNO,TRANTYPE,UNITS");
    EXPECT_EQ(purchased.size(), 7u);
    EXPECT_TRUE(has(purchased, "BR 9|2026-11-14|BL/77|VD 1|P|26"));
    EXPECT_TRUE(has(purchased, "BR7|2026-11-20|1|CS9|R|3"));
    EXPECT_FALSE(data_rows(file("D0A12116.Dbf"), "PRODCD").empty());
    // MRP and PTR of every purchase line, from the batches.
    const std::vector<std::string> priced = dbf_rows(file("M0A12116.Dbf"), "PROD_CODE,BATCHNUM,PTS,PTR,MRP");
    EXPECT_EQ(priced.size(), 6u);
    EXPECT_TRUE(has(priced, "AST1|PC2401|13.9|16.5|22.0"));
}

// The program's own data check, as the opening runs it after a new version,
// finds nothing in the sample company: every invoice has its customer and
// its cash or credit letter, every note line its party. Had it found
// something, every version change would ask whether to go on with
// corrupted data, and its removal would take real invoices out.
TEST_F(SampleCompanyRoad, TheProgramsDataCheckFindsNothingInIt) {
    int status = -1;
    const std::string said = make(&status, "--month 11/2026 '" + data.str() + "'");
    ASSERT_EQ(status, 0) << said;
    // On disk, read by a reader we did not write.
    for (const char* t : {"CMHDR.DBF", "SIHDR.DBF", "SI2HDR.DBF"}) {
        const std::string prefix = std::string(t) == "CMHDR.DBF" ? "CM" : "SI";
        const std::vector<std::string> heads = dbf_rows(file(t), prefix + "NO," + prefix + "STOCKIST," + prefix + "CASHCR");
        EXPECT_FALSE(heads.empty()) << t;
        for (const std::string& h : heads) {
            const std::string letter = h.substr(h.rfind('|') + 1);
            EXPECT_TRUE(letter == "C" || letter == "R") << t << ": " << h;
            EXPECT_EQ(h.find("||"), std::string::npos) << t << ": " << h << " has no customer";
        }
    }
    const std::vector<std::string> note_lines = dbf_rows(file("CR2DTL.DBF"), "CDSEQNO,CDSTOCKIST");
    EXPECT_EQ(note_lines, (std::vector<std::string>{"1|S002", "1|S002"}));

    // The check over the company's folder with the first edition's settings.
    testkit::RecordingUi told;
    util::UiScope quiet(told);
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    rt::settings().default_dir = data.win() + app::SampleCompany::kFolder + "\\";
    EXPECT_FALSE(corruption::CHECKCORRUPTION(""));
    for (const testkit::Shown& b : told.shown) ADD_FAILURE() << b.kind << ": " << b.caption << ": " << b.text;
    // The report names each table it checked and finds nothing in any.
    const std::string report = testkit::read_file(file("Corruption.txt"));
    std::string findings;
    for (size_t at = 0; at < report.size();) {
        size_t end = report.find("\r\n", at);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(at, end - at);
        at = end + 2;
        if (line.empty() || line.rfind("Checking", 0) == 0 || line.rfind("No Corruption", 0) == 0 ||
            line.rfind("Time :", 0) == 0)
            continue;
        findings += line + "\n";
    }
    EXPECT_EQ(findings, "") << report;
    for (const char* checked : {"Checking CMHDR", "Checking SIHDR", "Checking SI2HDR", "Checking CR2DTL",
                                "Checking CR2HDR", "Checking STOCK", "No Corruption in Sales Invoice"})
        EXPECT_NE(report.find(checked), std::string::npos) << checked << "\n" << report;
    GLOBALCLOSE();
}

TEST_F(SampleCompanyRoad, AFolderOrACompanyInTheSamplesWayIsLeftAsItWas) {
    // A folder of the sample's name that no company names, then a company
    // of the user's own in it: each time the maker stops and nothing of
    // theirs is lost.
    std::filesystem::create_directories(file(""));
    { std::ofstream(file("KEEP.TXT")) << "mine"; }
    int status = -1;
    std::string said = make(&status, "--month 11/2026 '" + data.str() + "'");
    EXPECT_NE(status, 0) << said;
    EXPECT_NE(said.find("nothing was changed"), std::string::npos) << said;
    EXPECT_EQ(testkit::read_file(file("KEEP.TXT")), "mine");

    rt::settings().default_dir = data.win();
    {
        rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(t && t->used());
        ASSERT_TRUE(t->APPEND(Value()));
        t->put("COISNO"_sym, Value("M0126"));
        t->put("CONAME"_sym, Value("MY OWN TRADERS"));
        t->put("CODIR"_sym, Value("SAMPLE"));
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
    said = make(&status, "--month 11/2026 '" + data.str() + "'");
    EXPECT_NE(status, 0) << said;
    EXPECT_NE(said.find("MY OWN TRADERS"), std::string::npos) << said;
    EXPECT_EQ(dbf_rows(data.file("COMPANY.DBF"), "CONAME,CODIR"), std::vector<std::string>{"MY OWN TRADERS|SAMPLE"});
    EXPECT_EQ(testkit::read_file(file("KEEP.TXT")), "mine");
}

TEST(SampleCompanyMonth, TheLastCompleteMonthBeforeTheDay) {
    const std::pair<std::array<int, 3>, std::array<int, 3>> cases[] = {
        {{2026, 12, 18}, {2026, 11, 1}}, {{2027, 1, 1}, {2026, 12, 1}}, {{2027, 3, 31}, {2027, 2, 1}}};
    for (const auto& [day, first] : cases)
        EXPECT_EQ(app::last_complete_month(rt::ymd_to_day(day[0], day[1], day[2])),
                  rt::ymd_to_day(first[0], first[1], first[2]))
            << day[0] << "-" << day[1] << "-" << day[2];
}

}  // namespace
