// A new, empty company of each edition opened through its company-open
// check is complete on that first open: the schedules every account names,
// the bank account, the voucher types and books, the units and the medicine
// masters, as python3-dbfread reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <strings.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

class NewCompanyOpen : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company, program;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    std::string home = std::filesystem::current_path().string();

    void SetUp() override {
        // The program folder, where the company list and the release notes
        // are written.
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
    }
    void TearDown() override {
        (void)os::change_dir(home);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOGLOBALTABLE, &GOMAINWINDOW})
            *g = Value();
        boxes.reset();
        robot.reset();
    }
    void settings(const char* edition) {
        // The second edition's settings come before the system settings,
        // the first edition's after them.
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition)}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
        rt::assign(GOSYSCONST, "LOCKEXMONTH"_sym, Value(90));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    }
    // The company's constants file, as the system parameters left it.
    void constants_file(const Value& holder) {
        const std::string name = rt::string_or_empty(rt::access(holder, "CONSTDBF"_sym));
        ASSERT_FALSE(name.empty());
        std::ofstream(company.file(name)) << "";
    }

    std::string on_disk(const std::string& name) const {
        for (const auto& e : std::filesystem::directory_iterator(company.str()))
            if (strcasecmp(e.path().filename().c_str(), name.c_str()) == 0) return e.path().string();
        return "";
    }
    // The rows of a table file as python3-dbfread reads them, the fields
    // joined by "|".
    std::vector<std::string> rows(const std::string& name, const std::string& fields) const {
        const std::string path = on_disk(name);
        EXPECT_FALSE(path.empty()) << name << " is not in the company folder";
        if (path.empty()) return {};
        const std::string cmd =
            "/usr/bin/python3 -c 'import sys, dbfread\n"
            "for r in dbfread.DBF(sys.argv[1], char_decode_errors=\"replace\"):\n"
            "    print(\"|\".join(str(r[n]).rstrip() for n in sys.argv[2].split(\",\")))' '" +
            path + "' '" + fields + "'";
        std::vector<std::string> out;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return out;
        char line[1024];
        while (std::fgets(line, sizeof line, p)) {
            std::string s(line);
            while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
            out.push_back(s);
        }
        EXPECT_EQ(::pclose(p), 0) << cmd;
        return out;
    }

    // What both editions' new companies hold; the units are the built-in
    // ones and, in the second edition, its default unit.
    void expect_complete_masters(size_t units) {
        const std::vector<std::string> schedules = rows("SCHEDULE.DBF", "SCISNO");
        EXPECT_EQ(schedules.size(), 21u);
        const std::set<std::string> numbers(schedules.begin(), schedules.end());
        const std::vector<std::string> accounts = rows("ACCOUNT.DBF", "ACISNO,ACSCISNO");
        for (const std::string& a : accounts)
            EXPECT_TRUE(numbers.count(a.substr(a.find('|') + 1))) << a << " names no schedule";
        const std::set<std::string> codes = [&] {
            std::set<std::string> c;
            for (const std::string& a : accounts) c.insert(a.substr(0, a.find('|')));
            return c;
        }();
        for (const char* code : {"BANK", "ROA", "VPAYAC", "EDUCAC", "HECAC", "DEPAC"})
            EXPECT_TRUE(codes.count(code)) << code;
        const std::vector<std::string> types = rows("VNTYPE.DBF", "VTSERIES");
        for (const char* series : {"RC", "PY", "DP", "WD", "JV", "CN", "DN"})
            EXPECT_NE(std::find(types.begin(), types.end(), series), types.end()) << series;
        const std::vector<std::string> books = rows("BKTYPE.DBF", "BKISNO");
        for (const char* book : {"JB", "CB", "BB"})
            EXPECT_NE(std::find(books.begin(), books.end(), book), books.end()) << book;
        EXPECT_EQ(rows("C_UNIT.DBF", "UNITCD").size(), units);
        EXPECT_EQ(rows("SHDMAS.DBF", "SHDCODE"), std::vector<std::string>{"H1"});
        EXPECT_EQ(rows("GENMAST.DBF", "GENCODE").size(), 436u);
        EXPECT_EQ(rows("BRAND.DBF", "BRAND").size(), 25u);
    }
};

TEST_F(NewCompanyOpen, AFirstEditionCompanyIsCompleteOnItsFirstOpen) {
    settings("KN");
    constants_file(GOKNCONST);
    rt::Ref<rt::Object> cmd = rt::create("TEMPCLASS"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(*cmd, "CHECKKNDATASECURITY"_sym)));
    expect_complete_masters(171);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(NewCompanyOpen, ASecondEditionCompanyIsCompleteOnItsFirstOpen) {
    settings("QX");
    constants_file(GOQXCONST);
    robot->answer_box(Match::any().caption("New Company").text("Do You Want To Load 'MASTER DATA' In This Company?"),
                      Box::No);
    rt::Ref<rt::Object> cmd = rt::create("TEMPCLASS"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(*cmd, "CHECKQXDATASECURITY"_sym)));
    expect_complete_masters(172);
    const std::vector<std::string> units = rows("C_UNIT.DBF", "UNITCD,UNIT1");
    EXPECT_NE(std::find(units.begin(), units.end(), "***|*DEFAULT*"), units.end());
    const std::vector<std::string> groups = rows("GROUP.DBF", "GPCODE,GPNAME");
    EXPECT_NE(std::find(groups.begin(), groups.end(), "***|*DEFAULT*"), groups.end());
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

// The data-transfer edition keeps a second-edition company's constants in
// the first edition's file: the company it makes gets the tables its export
// reads all the same.
TEST_F(NewCompanyOpen, ASecondEditionCompanyOfTheTransferEditionIsCompleteOnItsFirstOpen) {
    settings("QX");
    rt::assign(GOKNCONST, "VRQSALETRANSFER"_sym, Value(true));
    constants_file(GOKNCONST);
    robot->answer_box(Match::any().caption("New Company").text("Do You Want To Load 'MASTER DATA' In This Company?"),
                      Box::No);
    rt::Ref<rt::Object> cmd = rt::create("TEMPCLASS"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(*cmd, "CHECKQXDATASECURITY"_sym)));
    const std::vector<std::string> groups = rows("GROUP.DBF", "GPCODE,GPNAME");
    EXPECT_NE(std::find(groups.begin(), groups.end(), "***|*DEFAULT*"), groups.end());
    for (const char* table : {"PRODUCT.DBF", "BATCH.DBF", "C_STOCK.DBF", "C_SIHDR.DBF", "CUSTOMER.DBF", "TAXTYPE.DBF"})
        EXPECT_FALSE(on_disk(table).empty()) << table;
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

}  // namespace
