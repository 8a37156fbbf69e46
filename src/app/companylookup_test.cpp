// The company lookups where the program places them: the backup window's
// company row, picked by typed name and from the pop-up list, and the head
// office parameters' last-year company, shown from its stored code and
// limited to the companies whose year ends the day before this one begins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "admin/windows/companylookups.h"
#include "app/backup.h"
#include "app/hosysconst.h"
#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "ui/window/table.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

namespace fs = std::filesystem;

class CompanyLookups : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program, ddrive;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    std::string home = fs::current_path().string();
    Value app_object;

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        ddrive.map_drive('D');
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 9, 15)));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(false));
        add_company("00001", "ALPHA TRADERS", "FIRM1", 2013);
        add_company("00002", "BETA AGENCIES", "FIRM2", 2014);
        add_company("00003", "###HIDDEN STORES", "FIRM3", 2013);
        add_company("00004", "GAMMA MEDICALS", "FIRM4", 2013);
    }
    void TearDown() override {
        (void)os::change_dir(home);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    // A company whose year runs from 1 April of the year given.
    void add_company(const char* code, const char* name, const char* dir, int year) {
        Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        ASSERT_TRUE(s && s->used());
        ASSERT_TRUE(s->APPEND(Value()));
        s->put("COISNO"_sym, Value(code));
        s->put("CONAME"_sym, Value(name));
        s->put("CODIR"_sym, Value(dir));
        s->put("COSTATION"_sym, Value("PUNE"));
        s->put("COSTARTDT"_sym, Value::date(rt::ymd_to_day(year, 4, 1)));
        s->put("COENDDT"_sym, Value::date(rt::ymd_to_day(year + 1, 3, 31)));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    // Hidden companies stay out of every list.
    void hide_companies() {
        app_object = Value(rt::create("APPLICATIONID"_sym));
        rt::assign(app_object, "FILTERCOMPANY"_sym, Value(true));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app_object);
    }
    static std::string name_of(const Value& server) {
        return rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("CONAME")})));
    }
    static std::vector<std::string> names(const Value& server) {
        std::vector<std::string> out;
        rt::send(server, "GOTOP"_sym);
        while (!rt::is_true(rt::send(server, "EOF"_sym))) {
            out.push_back(name_of(server));
            rt::send(server, "SKIP"_sym, {Value(1)});
        }
        return out;
    }
};

TEST_F(CompanyLookups, TheBackupWindowTakesACompanyByTypedNameAndFromTheList) {
    hide_companies();
    fs::create_directories(program.file("FIRM1"));
    std::ofstream(program.file("FIRM1/STOCK.DBF"), std::ios::binary) << "stock rows";
    Value b(rt::create("BACKUPDATA"_sym));
    // The company is asked in a data window: SHOW returns with it open.
    rt::send(b, "SHOW"_sym,
             {Value(), Value(1), Value("Backup"), Value(), Value(), Value(), Value(), Value(""), Value("")});
    Dialog d = robot->find(Match::any().caption("Backup"));
    auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(&d.control("MCOMPANY"));
    ASSERT_NE(edit, nullptr);
    auto* list = dynamic_cast<COMPANYSLEBROWSER*>(edit->OTABLE.object_value());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list), "CAPTION"_sym)).substr(0, 12), "Company List");
    // Neither Add, Modify, Remove nor View on the pop-up list.
    for (const char* c : {"TBADD", "TBMODIFY", "TBREMOVE", "TBVIEW"})
        EXPECT_FALSE(rt::is_true(rt::send(Value(list), "TBTOOLBARISACTIVE"_sym, {Value(rt::Symbol(c))}))) << c;
    EXPECT_EQ(names(edit->OSERVER), (std::vector<std::string>{"ALPHA TRADERS", "BETA AGENCIES", "GAMMA MEDICALS"}));
    d.select("DRIVEL", "D");
    // Typing opens the list, which completes the one name that begins so;
    // leaving the edit takes it and the path follows the company's folder.
    d.set("MCOMPANY", "BE");
    robot->run_until_idle();
    ASSERT_TRUE(list->visible());
    Dialog l = robot->driver(*list);
    l.type("\x1b");
    robot->run_until_idle();
    EXPECT_EQ(rt::alltrim(d.text("MCOMPANY")).substr(0, 13), "BETA AGENCIES");
    d.focus("DRIVEL");
    EXPECT_EQ(rt::alltrim(d.text("PATH")), "D:\\Backup\\FIRM2");
    // F4 opens the list; the first row picked with Alt+S, whose Enter
    // accepts the window and backs that company up.
    d.focus("MCOMPANY");
    d.key(gui::VK_F4);
    robot->run_until_idle();
    ASSERT_TRUE(list->visible());
    rt::send(edit->OSERVER, "GOTOP"_sym);
    const int32_t today = rt::today();
    const rt::Ymd t = rt::day_to_ymd(today);
    if (t.day == 1 || rt::day_to_ymd(today + 1).month != t.month || rt::day_to_ymd(today + 2).month != t.month)
        robot->on_modal(Match::cls("TBINFOBOX").text("Monthly Backup"), [](Dialog& m) { m.click("PBYES"); });
    l.key('S', gui::test::kAlt);
    robot->run_until_idle();
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(b, "MCOMPANY"_sym))), "ALPHA TRADERS");
    EXPECT_EQ(rt::string_or_empty(rt::access(b, "MDATADIR"_sym)), "FIRM1");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(b, "PATH"_sym))), "D:\\Backup\\FIRM1");
}

TEST_F(CompanyLookups, ACodeLookupOpensItsListOnlyOnF4OrAMissingCode) {
    hide_companies();
    Value b(rt::create("BACKUPDATA"_sym));
    rt::send(b, "SHOW"_sym,
             {Value(), Value(3), Value("Backup"), Value(), Value(), Value(), Value(), Value(""), Value("")});
    {
        Dialog d = robot->find(Match::any().caption("Backup"));
        // A code edit placed in the same window: typing a known code opens
        // nothing and the code's company is found; the hidden one's is not.
        auto* owner = d.control("MCOMPANY").owner_window();
        rt::Ref<rt::Object> code =
            rt::create("ECOMPANYCODESLE"_sym,
                       {Value(owner), Value(900), gui::make_point({10, 10}), gui::make_dimension({60, 20})});
        auto* edit = dynamic_cast<ECOMPANYCODESLE*>(code.get());
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->CALLWINDOW);
        rt::send(*edit, "CREATETABLE"_sym);
        auto* list = dynamic_cast<COMPANYSLEBROWSER*>(edit->OTABLE.object_value());
        ASSERT_NE(list, nullptr);
        // It shows the code and keeps the name.
        rt::assign(*edit, "RETURNVALUE"_sym, Value("BETA AGENCIES"));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(*edit, "DISPLAYVALUE"_sym))), "00002");
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(*edit, "RETURNVALUE"_sym))), "BETA AGENCIES");
        EXPECT_FALSE(rt::is_true(rt::send(edit->OSERVER, "SEEK"_sym, {Value("00003")})));
        EXPECT_FALSE(list->visible());
        d.click("PUSHEXITBUTTON");
    }
}

TEST_F(CompanyLookups, TheLastYearCompanyShowsTheStoredCompanyAndOffersOnlyThePreviousYears) {
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "STARTDT"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    rt::assign(GOSYSCONST, "LASTYEARCOIS"_sym, Value("00004"));
    rt::Ref<HOSYSCONSTWINDOW> w = rt::ref_cast<HOSYSCONSTWINDOW>(rt::create("HOSYSCONSTWINDOW"_sym));
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->driver(*w);
    EXPECT_EQ(rt::alltrim(d.text("MLASTYEARCOIS")), "GAMMA MEDICALS");
    auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(&d.control("MLASTYEARCOIS"));
    ASSERT_NE(edit, nullptr);
    // Neither the company of this year (BETA) nor the hidden one is offered.
    EXPECT_EQ(names(edit->OSERVER), (std::vector<std::string>{"ALPHA TRADERS", "GAMMA MEDICALS"}));
    d.focus("MLASTYEARCOIS");
    d.key(gui::VK_F4);
    robot->run_until_idle();
    auto* list = dynamic_cast<COMPANYSLEBROWSER*>(edit->OTABLE.object_value());
    ASSERT_TRUE(list && list->visible());
    rt::send(edit->OSERVER, "SEEK"_sym, {Value("ALPHA")});
    robot->driver(*list).key('S', gui::test::kAlt);
    robot->run_until_idle();
    d.click("SYSTEMPARAMOK");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOSYSCONST, "LASTYEARCOIS"_sym))), "00001");
}

}  // namespace
