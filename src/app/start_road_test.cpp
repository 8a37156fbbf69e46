// The road from the start to the main window on the headless backend, as a
// user walks it: the package dialog, the main window with its caption and
// status bar, the company list over the program folder's company table, the
// choice of a company (or the retail package's own company), and the way
// out. Steps after the package choice run as jobs of the event loop, as the
// user's input does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "admin/curpcompany.h"
#include "app/backup.h"
#include "app/fullstart.h"
#include "app/mainwindow.h"
#include "app/start.h"
#include "core/appid.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/archive.h"
#include "platform/os/drives.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/inifile.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// The application object of the tests: the user's next steps are queued
// as the event loop starts, so they run as the loop's first work.
class TESTAPP : public gui::APP {
    RT_CLASS(TESTAPP)
public:
    static std::function<void()> next;
    rt::Value EXEC(rt::Args a) override {
        if (next) gui::model().post_job(std::exchange(next, nullptr));
        return gui::APP::EXEC(a);
    }
};
std::function<void()> TESTAPP::next;

const rt::Class& TESTAPP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTAPP>("TESTAPP", gui::APP::static_class()).creatable().method("EXEC", &TESTAPP::EXEC).build();
    return c;
}

class StartRoad : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program, windows, cdrive;
    std::string home = std::filesystem::current_path().string();
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        TESTAPP::static_class();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        cdrive.map_drive('C');
        os::set_windows_dir(windows.str());
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        keep_constants(program.win());
    }
    // A parameter table holding the first edition's constants, so that the
    // road does not stop in the system parameters dialog of a company
    // without any.
    static void keep_constants(const std::string& folder) {
        std::string before = rt::settings().default_dir;
        rt::settings().default_dir = folder;
        settings::create_knparam(names::KNPARAM::Tag::PP_FP());
        settings::ParamTable::open()->append("WUCONST.DBF", "1", "MULTIPCOMP", "F");
        rt::settings().default_dir = before;
    }
    void TearDown() override {
        (void)os::change_dir(home);
        for (Value* g : {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST,
                         &GOSYSCONST, &GOINIFILE, &GOCURPCOMPANY})
            *g = Value();
        TESTAPP::next = nullptr;
        boxes.reset();
        robot.reset();
    }

    // Companies in the program folder's table.
    void add_company(const char* code, const char* name, const char* dir, const char* super_pw = "",
                     const char* data_pw = "") {
        add_company_to(program, code, name, dir, super_pw, data_pw);
    }
    // A company in the company table of the program folder given.
    void add_company_to(const testkit::TempDir& folder, const char* code, const char* name, const char* dir,
                        const char* super_pw = "", const char* data_pw = "") {
        rt::settings().default_dir = folder.win();
        Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        ASSERT_TRUE(s && s->used());
        ASSERT_TRUE(s->APPEND(Value()));
        auto pw = [](const char* p) { return Value(ENCRYPT(Value(rt::padr(p, 8)))); };
        s->put("COISNO"_sym, Value(code));
        s->put("CONAME"_sym, Value(name));
        s->put("CODIR"_sym, Value(dir));
        int32_t today = rt::today();
        rt::Ymd y = rt::day_to_ymd(today);
        int32_t start = rt::ymd_to_day(y.month < 4 ? y.year - 1 : y.year, 4, 1);
        s->put("COSTARTDT"_sym, Value::date(start));
        s->put("COENDDT"_sym, Value::date(rt::ymd_to_day(rt::day_to_ymd(start).year + 1, 3, 31)));
        s->put("COSUPERPWD"_sym, pw(super_pw));
        s->put("COPASSWORD"_sym, pw(data_pw));
        s->COMMITANDUNLOCK();
        s->CLOSE();
        std::filesystem::create_directories(folder.file(dir));
        keep_constants(os::to_windows(folder.file(dir)) + "\\");
        rt::settings().default_dir.clear();
    }

    // The user's next step, run by the event loop once the set-up after the
    // package choice is done.
    static void then(std::function<void()> step) { TESTAPP::next = std::move(step); }
    static rt::Value run() { return app::run_program("TESTAPP"_sym); }

    void choose(const char* radio) {
        std::string r = radio;
        robot->on_modal(Match::cls("VRQFIRSTWIN").caption("Select Package"), [r](Dialog& d) {
            if (!r.empty()) d.click(r);
            d.click("PBSELECT");
        });
    }
    MAINWINDOW& main_window() {
        auto* w = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
        if (!w) throw std::runtime_error("no main window");
        return *w;
    }
    std::string item(rt::Symbol name) { return main_window().status_bar->item_text(name); }
    // Where a window's top left outer corner stands on the screen.
    static std::pair<int, int> screen_corner(gui::WINDOW& w) {
        const gui::Rect r = w.screen_rect();
        return {r.x, r.y};
    }
    void check_list_geometry(gui::Size screen, int button_width);
    // The boxes of a company's index deletion, answered: each table of the
    // catalogue this program does not have (yet) named in a box, then "Run
    // Indexing" (run_indexing). Any other box goes to odd_boxes.
    std::function<void(Dialog&)> deletion_answer;
    std::vector<std::string> odd_boxes;
    bool run_indexing = false;
    void expect_index_deletion() {
        run_indexing = false;
        deletion_answer = [this](Dialog& b) {
            const std::string box = robot->where(b.window());
            const bool refused_row = b.window().caption() == "Error: Unable to Delete File";
            const bool error_box = rt::is_instance_of(b.window(), "TBERRORBOX"_sym);
            b.click("PBYES");
            if (refused_row) {
                const size_t end = box.find(" Server Not Created");
                const size_t start = end == std::string::npos ? end : box.find_last_of(" \n|", end - 1);
                if (start == std::string::npos || rt::is_class(rt::Symbol(box.substr(start + 1, end - start - 1))))
                    odd_boxes.push_back(box);
                robot->on_modal(Match::any(), deletion_answer);
            } else if (error_box && box.find("Run Indexing") != std::string::npos) {
                run_indexing = true;
            } else {
                odd_boxes.push_back(box);
            }
        };
        robot->on_modal(Match::any(), deletion_answer);
    }
    // Chooses a company whose parameter table holds settings of its own
    // and checks they are the session's (package radio as for choose()).
    void choose_company_with_stored_settings(const char* radio);
    // Where the main window's canvas begins on the screen: its top left
    // corner.
    std::pair<int, int> canvas_corner() {
        gui::Point p = main_window().client_to_screen({0, main_window().client_size().height});
        return {p.x, p.y};
    }
};

// A new company of the second edition gets its tables at its first open
// and offers its master data, which the user declines.
void decline_master_data(Robot& robot) {
    robot.on_modal(Match::cls("TBYESNOBOX").caption("New Company").text("Do You Want To Load 'MASTER DATA' In This Company?"),
                   [](Dialog& d) { d.click("PBNO"); });
}

// The backup prompt when work in a company starts and when the program
// ends, answered with the button named. When the answer writes the day's
// archive (No, or Yes before that archive is in the folder, a company
// being open), a box says where it went.
void backup_prompt(Robot& robot, const char* button) {
    std::string b = button;
    robot.on_modal(Match::cls("BACKUPDATAATSTART").caption("Do You Have Back Up?"), [b, &robot](Dialog& d) {
        const std::string data = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, "DIR"_sym)));
        const Value day = core::setting(GOGLOBALCONST, "CURRENTDATE"_sym);
        const std::string folder = rt::alltrim(d.text("MPATH"));
        const std::string name = app::backup_date_name(day.is_date() ? day.date_value() : rt::today(), ".ZIP");
        const bool there = os::is_file(os::resolve(folder + "\\" + name));
        if (!data.empty() && data != "." && (b == "PBNO" || !there))
            robot.on_modal_next(Match::cls("TBINFOBOX").text("The backup " + name + " was written in " + folder + "."),
                                [](Dialog& m) { m.click("PBYES"); });
        d.click(b);
    });
}

TEST_F(StartRoad, ExitFromThePackageDialogStartsNothing) {
    robot->on_modal(Match::cls("VRQFIRSTWIN"), [](Dialog& d) { d.click("PBEXIT"); });
    Value r = run();
    EXPECT_TRUE(r.is_nil());
    EXPECT_TRUE(robot->all_expectations_met());
    // The settings objects exist, nothing else does.
    EXPECT_TRUE(GOSYSCONST.is_object());
    EXPECT_TRUE(GOKNCONST.is_object());
    EXPECT_TRUE(GOQXCONST.is_object());
    EXPECT_TRUE(GOCURPCOMPANY.is_object());
    EXPECT_FALSE(GOGLOBALCONST.is_object());
    EXPECT_FALSE(GOMAINWINDOW.is_object());
    EXPECT_FALSE(std::filesystem::exists(program.file("MRWLTEMP")));
}

TEST_F(StartRoad, FirstEditionShowsTheMainWindowAndTheCompanyListThenLeavingTheListEndsTheProgram) {
    add_company("01", "ACME PHARMA", "FIRM1");
    add_company("02", "BETA DRUGS", "FIRM2");
    choose("");
    bool walked = false;
    then([&] {
        MAINWINDOW& w = main_window();
        EXPECT_EQ(w.caption(), "V.R.Q. : Merrowind (India) Pvt. Ltd.");
        EXPECT_TRUE(rt::is_instance_of(*w.menu().object_value(), "EMPTYENTRYMENU"_sym));
        EXPECT_EQ(item("SBVERSION"_sym), "VRQ 14.1");
        EXPECT_EQ(item("SBDATEITEM"_sym), app::status_date_text(Value::date(rt::today())));
        ASSERT_EQ(w.status_bar->items.size(), 4u);
        EXPECT_EQ(w.status_bar->items[0]->NAMESYM, "SBTXTITEM"_sym);
        EXPECT_EQ(w.status_bar->items[0]->WIDTH, 800);
        EXPECT_TRUE(w.status_bar->clock);
        // The package's settings and application object.
        EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "PACKAGE"_sym)), "KN");
        EXPECT_TRUE(rt::is_true(rt::access(GOKNCONST, "VRQSALETRANSFER"_sym)));
        Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
        EXPECT_EQ(rt::access(app, "SYMMAINMENU"_sym).symbol_value(), "VRQEMPTYMENUSEP"_sym);
        EXPECT_EQ(rt::string_or_empty(rt::access(app, "CHELPFILENAME"_sym)), "C:\\Window\\Kestrune.HLP");
        EXPECT_TRUE(std::filesystem::exists(program.file("MRWLTEMP")));
        EXPECT_TRUE(std::filesystem::exists(program.file("PADATA")));
        Dialog list = robot->find(Match::cls("COMPANYBROWSER").caption("Company List"));
        EXPECT_EQ(rt::access(Value(&list.window()), "TOTALCOMPANY"_sym).number_value(), 2);
        // The list stands at the top left corner of the main window's canvas.
        EXPECT_EQ(screen_corner(list.window()), canvas_corner());
        // While the list is open, files named in the default folder (the
        // mail settings' email.sys, say) are the program folder's.
        EXPECT_EQ(os::resolve(rt::settings().default_dir + "email.sys"), program.file("email.sys"));
        walked = true;
        // Leaving the list with no company open ends the program.
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(GOGLOBALTABLE.is_object());
}

// The company list on a screen of the size: its toolbar buttons as wide as
// given, the list half the screen less 80 pixels wide (or as wide as its
// toolbar needs), at the top left corner of the main window's canvas, and back there
// when dragged away.
void StartRoad::check_list_geometry(gui::Size screen, int button_width) {
    robot->backend().screen = screen;
    add_company("01", "ACME PHARMA", "FIRM1");
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        gui::WINDOW& w = list.window();
        auto number = [&](const char* name) { return int(rt::access(Value(&w), rt::Symbol(name)).number_value()); };
        EXPECT_EQ(number("TBTBWIDTH"), button_width);
        // The buttons keep their width, with 3 pixels more between each two
        // (their frames would touch on this toolkit).
        const int toolbar = number("NTBBUTTONS") * button_width + 60 + number("NTBGAPS") * number("TBTBGAPSIZE") +
                            (number("NTBBUTTONS") - 1) * 3;
        const int width = std::max(screen.width / 2 - 80, toolbar);
        EXPECT_EQ(w.size().width, width);
        gui::CONTROL* remove = w.control("TBREMOVE"_sym);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->size().width, button_width);
        EXPECT_EQ(screen_corner(w), canvas_corner());
        rt::assign(Value(&w), "ORIGIN"_sym, gui::make_point({120, 90}));
        robot->run_until_idle();
        EXPECT_EQ(screen_corner(w), canvas_corner());
        EXPECT_EQ(w.size().width, width);
        walked = true;
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(StartRoad, OnAnEightHundredPixelScreenTheCompanyListHasNarrowButtons) { check_list_geometry({800, 600}, 37); }

TEST_F(StartRoad, OnAWideScreenTheCompanyListIsHalfTheScreenLessEightyPixelsWide) {
    check_list_geometry({1280, 1024}, 45);
}

TEST_F(StartRoad, F10DeletesTheHighlightedCompanysIndexFilesInItsOwnFolderOnly) {
    add_company("01", "ACME PHARMA", "FIRM1");
    add_company("02", "BETA DRUGS", "FIRM2");
    auto touch = [&](const std::string& name) { std::ofstream(program.file(name)) << "x"; };
    for (const char* f : {"FIRM1/ACCOUNT.CDX", "FIRM1/PRODUCT.CDX", "FIRM1/ACCOUNT.DBF", "FIRM1/NOTES.CDX",
                          "FIRM2/ACCOUNT.CDX", "ACCOUNT.CDX"})
        touch(f);
    // The second company has been worked in: it has its number table.
    rt::settings().default_dir = program.win() + "FIRM2\\";
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    rt::settings().default_dir.clear();
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        list.focus("BROWSER");
        const char* question = "Delete Indexes of ACME PHARMA From FIRM1";
        // No deletes nothing.
        robot->on_modal(Match::cls("TBYESNOBOX").text(question), [](Dialog& b) { b.click("PBNO"); });
        list.key(gui::VK_F10);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_TRUE(std::filesystem::exists(program.file("FIRM1/ACCOUNT.CDX")));
        // Yes deletes the company's index files, then asks for an indexing
        // run. The catalogue's tables this program does not have (yet) are
        // named on the way, each in a box.
        robot->on_modal(Match::cls("TBYESNOBOX").text(question), [](Dialog& b) { b.click("PBYES"); });
        expect_index_deletion();
        list.key(gui::VK_F10);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_TRUE(run_indexing);
        for (const std::string& n : odd_boxes) ADD_FAILURE() << n;
        EXPECT_FALSE(std::filesystem::exists(program.file("FIRM1/ACCOUNT.CDX")));
        EXPECT_FALSE(std::filesystem::exists(program.file("FIRM1/PRODUCT.CDX")));
        for (const char* kept :
             {"FIRM1/ACCOUNT.DBF", "FIRM1/NOTES.CDX", "FIRM2/ACCOUNT.CDX", "ACCOUNT.CDX", "COMPANY.CDX"})
            EXPECT_TRUE(std::filesystem::exists(program.file(kept))) << kept;
        // While another station works in a company its index files stay.
        testkit::OtherStation other(program.file("FIRM2/GLOBAL.DBF"), false);
        ASSERT_TRUE(other.ready());
        EXPECT_EQ(list.focus_name(), "BROWSER");
        list.key(gui::VK_DOWN);
        robot->on_modal(Match::cls("TBYESNOBOX").text("Delete Indexes of BETA DRUGS From FIRM2"),
                        [](Dialog& b) { b.click("PBYES"); });
        robot->on_modal(Match::any().caption("Sharing By Others").text("First Close program from all nodes"),
                        [](Dialog& b) { b.click("PBYES"); });
        robot->on_modal(Match::cls("TBERRORBOX").text("Run Indexing"), [](Dialog& b) { b.click("PBYES"); });
        list.key(gui::VK_F10);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_TRUE(std::filesystem::exists(program.file("FIRM2/ACCOUNT.CDX")));
        EXPECT_EQ(other.release(), 0);
        // The current company is untouched: leaving the list still ends the program.
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "");
        walked = true;
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(GOGLOBALTABLE.is_object());
}

TEST_F(StartRoad, F12PointsTheListAtAnotherProgramFoldersCompanyTable) {
    testkit::TempDir other;
    add_company("01", "ACME PHARMA", "FIRM1");
    add_company("02", "BETA DRUGS", "FIRM2");
    add_company_to(other, "09", "GAMMA MEDS", "FIRM9");
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
        const std::string program_dir = rt::string_or_empty(rt::access(app, "EXECUTABLEDIR"_sym));
        auto answer = [&](const std::string& folder) {
            robot->on_modal(Match::cls("INPUTBOX").caption("Change Application Directory to"),
                            [folder, program_dir](Dialog& d) {
                                EXPECT_EQ(d.text("CONTROL"), rt::padr(program_dir, 80));
                                d.set("CONTROL", folder);
                                d.click("PBOK");
                            });
            list.key(gui::VK_F12);
            EXPECT_TRUE(robot->all_expectations_met());
        };
        // A list opened while a company was current (its default folder
        // then the company's) asks nothing.
        Value opened_in = rt::access(Value(&list.window()), "PDEFAULTDIR"_sym);
        rt::assign(Value(&list.window()), "PDEFAULTDIR"_sym, Value(program.win() + "FIRM1\\"));
        list.key(gui::VK_F12);
        rt::assign(Value(&list.window()), "PDEFAULTDIR"_sym, opened_in);
        // The folders typed as a clerk types them, in drive form, which the
        // box's 80 characters hold under any temporary folder.
        const testkit::DriveLetter w_drive('W', windows.str()), o_drive('O', other.str());
        // A folder without a company table changes nothing.
        answer(w_drive.win());
        EXPECT_EQ(rt::string_or_empty(rt::access(app, "EXECUTABLEDIR"_sym)), program_dir);
        EXPECT_EQ(rt::access(Value(&list.window()), "TOTALCOMPANY"_sym).number_value(), 2);
        // The other installation's folder: its companies are listed.
        answer(o_drive.win());
        EXPECT_EQ(os::slash_ended(rt::string_or_empty(rt::access(app, "EXECUTABLEDIR"_sym))), o_drive.win());
        EXPECT_EQ(rt::access(Value(&list.window()), "TOTALCOMPANY"_sym).number_value(), 1);
        EXPECT_EQ(rt::settings().default_dir, o_drive.win());
        walked = true;
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met());
}

// A fresh drive map has no Windows folder: the start makes it, so the INI
// file is kept there and no box stops the user.
TEST_F(StartRoad, AFreshDriveMapGetsItsWindowsFolderAndKeepsTheIniFile) {
    add_company("01", "ACME PHARMA", "FIRM1");
    os::set_windows_dir("C:\\Windows");
    ASSERT_FALSE(std::filesystem::exists(cdrive.file("Windows")));
    choose("");
    bool walked = false;
    then([&] {
        auto* ini = dynamic_cast<INIFILESPEC*>(GOINIFILE.object_value());
        ASSERT_NE(ini, nullptr);
        EXPECT_TRUE(ini->available());
        EXPECT_TRUE(ini->WRITESTRING(Value("Grid"), Value("Cols001"), Value("CODE,NAME")));
        walked = true;
        robot->find(Match::cls("COMPANYBROWSER")).key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(testkit::read_file(cdrive.file("Windows/MRWLAPP.INI")), "[Grid]\r\nCols001=CODE,NAME\r\n");
}

// The window system makes the frame active after the form for the first
// company has shown (and again whenever the user comes back to the
// program): the form keeps the focus in its first field and checks
// nothing; the field is checked when the user leaves it.
TEST_F(StartRoad, TheFirstCompanyFormChecksNoFieldWhenTheFrameBecomesActive) {
    choose("");
    bool walked = false;
    then([&] {
        Dialog form = robot->find(Match::cls("COMPANYWINDOW").caption("Company Information"));
        auto focused = [] {
            gui::Element* f = gui::model().focus();
            return f ? f->name_symbol().name() : std::string();
        };
        ASSERT_EQ(focused(), "MCONAME");
        gui::model().activate(&main_window());
        robot->run_until_idle();
        EXPECT_EQ(focused(), "MCONAME");
        EXPECT_EQ(gui::model().active_window(), &form.window());
        // Leaving the name empty is still refused, naming the field.
        robot->on_modal(Match::cls("TBERRORBOX").text("Empty Company:").text("Not Allowed"),
                        [](Dialog& b) { b.click("PBYES"); });
        form.focus("MCOADDRESS");
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(focused(), "MCONAME");
        walked = true;
        form.set("MCONAME", "Alpha Traders");
        backup_prompt(*robot, "PBNO");
        robot->driver(main_window()).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, AMissingCompanyTableIsCreatedAndTheFirstCompanyIsEnteredInTheCompanyForm) {
    choose("MBRASK");
    bool walked = false;
    then([&] {
        EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "PACKAGE"_sym)), "QX");
        // No company yet: the list opens its entry form for a new one.
        Dialog form = robot->find(Match::cls("COMPANYWINDOW").caption("Company Information"));
        rt::Ymd today = rt::day_to_ymd(rt::today());
        int first_year = today.month >= 4 ? today.year : today.year - 1;
        std::string yy = std::to_string(first_year).substr(2);
        form.set("MCONAME", "Alpha Traders");
        form.focus("MCOADDRESS");
        // Leaving the name proposed the code and the folder.
        auto text = [&form](const char* c) {
            return rt::alltrim(rt::string_or_empty(rt::access(Value(&form.control(c)), "TEXTVALUE"_sym)));
        };
        EXPECT_EQ(text("MCOISNO"), "A01" + yy);
        EXPECT_EQ(text("MCODIR"), "A01" + yy);
        form.set("MCOADDRESS", "1 Market Road");
        // A click into the supervisor password and eight letters typed:
        // all taken, in capitals, the edit masked.
        EXPECT_TRUE(form.control("MCOSUPERPWD").has_style(gui::ES_PASSWORD));
        form.click("MCOSUPERPWD");
        form.type("boss1234");
        EXPECT_EQ(text("MCOSUPERPWD"), "BOSS1234");
        form.set("MCOSUPERPWD", "BOSS");
        form.set("MCOSUPERPWDCONFIRM", "BOSS");
        form.set("MCOPASSWORD", "CLERK");
        // A confirmation left different is refused at OK.
        form.set("MCOPASSWORDCONFIRM", "CLARK");
        // Leaving the confirmation reports it, and so does the check at OK.
        robot->on_modal(Match::cls("TBERRORBOX").text("Operator Password Mismatch"),
                        [](Dialog& b) { b.click("PBYES"); });
        robot->on_modal(Match::cls("TBERRORBOX").text("Operator Password Mismatch"),
                        [](Dialog& b) { b.click("PBYES"); });
        form.key('O', gui::test::kAlt);
        EXPECT_TRUE(form.is_open());
        form.set("MCOPASSWORDCONFIRM", "CLERK");
        form.key('O', gui::test::kAlt);
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        EXPECT_EQ(rt::access(Value(&list.window()), "TOTALCOMPANY"_sym).number_value(), 1);
        walked = true;
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_TRUE(program.exists("COMPANY.DBF"));
    EXPECT_TRUE(program.exists("COMPANY.CDX"));
    // The row with its passwords scrambled as stored, and the empty folder.
    auto a = dbf::WorkArea::open(program.file("COMPANY.DBF"), dbf::OpenOptions{true, true, false, "COCHECK"});
    ASSERT_EQ(a->lastrec(), 1u);
    a->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(a->get(2))), "Alpha Traders");
    std::string code = rt::alltrim(rt::string_or_empty(a->get(1)));
    EXPECT_EQ(ENCRYPT(a->get(22)), "BOSS    ");
    EXPECT_EQ(ENCRYPT(a->get(21)), "CLERK   ");
    a->close();
    EXPECT_TRUE(std::filesystem::is_directory(program.file(code)));
}

// Data Dir, proposed from the code, holds ten characters: typed past them
// the edit refuses at once, naming the field, and keeps what it holds,
// which OK then saves. The form's boxes stand over its middle, and a rule
// that calls a field otherwise than its label names the label.
TEST_F(StartRoad, TheCompanyFormRefusesWhatAFieldCannotHoldAsItIsTyped) {
    choose("");
    bool walked = false;
    std::string folder;
    then([&] {
        Dialog form = robot->find(Match::cls("COMPANYWINDOW").caption("Company Information"));
        auto text = [&form](const char* c) {
            return rt::string_or_empty(rt::access(Value(&form.control(c)), "TEXTVALUE"_sym));
        };
        auto centred = [&form](Dialog& box) {
            const gui::Rect f = form.window().screen_rect(), b = box.window().screen_rect();
            EXPECT_NEAR(b.x + b.width / 2, f.x + f.width / 2, 1) << box.window().caption();
            EXPECT_NEAR(b.y + b.height / 2, f.y + f.height / 2, 1) << box.window().caption();
        };
        form.set("MCONAME", "Test Co");
        form.focus("MCOISNO");
        const std::string code = rt::alltrim(text("MCOISNO"));
        ASSERT_EQ(code.size(), 5u);
        EXPECT_EQ(rt::alltrim(text("MCODIR")), code);
        form.click("MCODIR");
        form.key(gui::VK_END);
        // Data Dir holds ten characters: the eleventh key is refused with a
        // beep, and no box.
        const int beeps = robot->backend().beeps;
        form.type("TESTCO");
        EXPECT_EQ(robot->backend().beeps, beeps + 1);
        EXPECT_EQ(text("MCODIR"), code + "TESTC");
        folder = code + "TESTC";
        // OK with the address left empty: the rule's text, and the label.
        robot->on_modal(Match::cls("TBERRORBOX").text("Blank Company Address\r\n(Address For Report)"),
                        [&](Dialog& b) {
                            centred(b);
                            b.click("PBYES");
                        });
        form.key('O', gui::test::kAlt);
        EXPECT_TRUE(form.window().visible());
        EXPECT_EQ(form.focus_name(), "MCOADDRESS");
        form.set("MCOADDRESS", "1 Market Road");
        for (const char* pw : {"MCOSUPERPWD", "MCOSUPERPWDCONFIRM", "MCOPASSWORD", "MCOPASSWORDCONFIRM"})
            form.set(pw, "BOSS");
        form.key('O', gui::test::kAlt);
        EXPECT_FALSE(form.window().visible()) << "the form refused what Data Dir holds";
        walked = true;
        robot->find(Match::cls("COMPANYBROWSER")).key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(program.file(folder)));
}

TEST_F(StartRoad, ADamagedCompanyTableIsReportedAndLeftAsItWas) {
    const std::string garbage = "this is not a table at all, just some bytes";
    { std::ofstream(program.file("COMPANY.DBF"), std::ios::binary) << garbage; }
    // The program folder on a drive of its own: the box names the table as
    // the program names its files, by drive, however deep the folder lies.
    program.map_drive('P');
    struct Unmap {
        ~Unmap() { os::set_drive('P', ""); }
    } unmap;
    choose("");
    bool walked = false;
    then([&] {
        walked = true;
        robot->driver(main_window()).close();
    });
    // The error names the table and is logged; the user quits the work and
    // sends no report; the program keeps running with the main window, which
    // the user then closes.
    robot->answer_box(Match::any().caption("ERROR").text("Filename: P:\\COMPANY.DBF\r\n"), Box::Ok);
    robot->answer_box(Match::cls("TBYESNOBOX").caption("Error").text("Send Error Report to"), "Don't Send");
    backup_prompt(*robot, "PBNO");  // at the close, with no company to keep
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(testkit::read_file(program.file("COMPANY.DBF")), garbage);
    std::string log = testkit::read_file(program.file("MRWLERR.LOG"));
    EXPECT_EQ(log.rfind("***********************ERROR", 0), 0u) << log;
    EXPECT_NE(log.find("P:\\COMPANY.DBF"), std::string::npos);
    EXPECT_EQ(log.find(program.str()), std::string::npos) << log;
}

TEST_F(StartRoad, ASelectedCompanyWithAPasswordAsksForIt) {
    add_company("01", "ACME PHARMA", "FIRM1", "SUP", "DAT");
    choose("");
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        // A wrong password leaves the list open and no company current.
        robot->on_modal(Match::cls("PASSWORDDIALOG").caption("Enter PassWord"), [this](Dialog& d) {
            d.type("MPASSWORD", "XYZ");
            robot->answer_box(Match::cls("TBRETRYCANCELBOX").caption("Warning").text("Invalid PassWord"), "&Cancel");
            d.click("OK");
        });
        list.double_click("BROWSER");
        EXPECT_TRUE(list.is_open());
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "");
        list.key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, ModifyingACompanyAsksForItsSupervisorPassword) {
    add_company("01", "ACME PHARMA", "FIRM1", "SUP", "DAT");
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        list.focus("BROWSER");
        // The operator password does not open the form.
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [this](Dialog& d) {
            d.type("MPASSWORD", "DAT");
            robot->answer_box(Match::cls("TBRETRYCANCELBOX").text("Invalid PassWord"), "&Cancel");
            d.click("OK");
        });
        EXPECT_FALSE(rt::is_true(rt::send(Value(&list.window()), "TBMODIFY"_sym)));
        Value form_value = rt::access(Value(&list.window()), "TBWINDOW"_sym);
        auto* unopened = dynamic_cast<gui::WINDOW*>(form_value.object_value());
        EXPECT_TRUE(!unopened || !unopened->visible());
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            // The user lets go of Alt before typing.
            d.key_up(gui::VK_MENU);
            d.type("MPASSWORD", "SUP");
            d.click("OK");
        });
        // Alt+M reaches the command once: one question, one form.
        list.key('M', gui::test::kAlt);
        robot->run_until_idle();
        Dialog form = robot->find(Match::cls("COMPANYWINDOW"));
        EXPECT_TRUE(form.window().visible());
        EXPECT_FALSE(form.control("MCOISNO").enabled());
        walked = true;
        form.key('C', gui::test::kAlt);
        robot->find(Match::cls("COMPANYBROWSER")).key('X', gui::test::kAlt);
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

// Logs in at the login window: each entry {name, password}; every entry
// but the last is refused with its message.
struct Entry {
    const char* name;
    const char* password;
    const char* refusal;  // nullptr for the accepted one
};

// A new second-edition company's master data are declined after the login.
void expect_login(Robot& robot, std::vector<Entry> entries, bool new_second_edition = false) {
    robot.on_modal(Match::cls("LOGINWINDOW").caption("User Login "), [&robot, entries, new_second_edition](Dialog& d) {
        for (const Entry& e : entries) {
            d.set("MURNAME", e.name);
            d.set("MURPASSWORD", e.password);
            if (e.refusal)
                robot.on_modal(Match::cls("TBERRORBOX").text(e.refusal), [](Dialog& box) { box.click("PBYES"); });
            else if (new_second_edition)
                decline_master_data(robot);
            d.click("PBOK");
            if (e.refusal) {
                EXPECT_TRUE(d.is_open()) << e.refusal;
            }
        }
    });
}

TEST_F(StartRoad, FirstEditionCompanyChosenLogsTheUserInAndReachesTheEditionsStart) {
    add_company("01", "ACME PHARMA", "FIRM1", "BOSS", "CLERK");
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            d.type("MPASSWORD", "BOSS");
            d.click("OK");
        });
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"", "", "Empty User Name"},
                              {"NOBODY", "", "Invalid User Name"},
                              {"ADMIN", "WRONG", "Sorry, Wrong Password"},
                              {"ADMIN", "BOSS", nullptr}});
        list.double_click("BROWSER");
        EXPECT_FALSE(list.is_open());
        MAINWINDOW& w = main_window();
        // The company is current: its folder, the caption of an open company,
        // the user in the status bar, the workstation's identity.
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "01");
        EXPECT_NE(rt::settings().default_dir.find("FIRM1"), std::string::npos);
        // The login made the application the first edition's product.
        EXPECT_EQ(w.caption().substr(0, 18), "KESTRUNE : #MRWL# ");
        EXPECT_NE(w.caption().find("ACME PHARMA"), std::string::npos);
        EXPECT_EQ(item("SBUSER"_sym), "ADMIN");
        EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "CUSERCODE"_sym)), "ADMIN");
        EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "USERSUPER"_sym)));
        std::string session = rt::string_or_empty(rt::access(GOGLOBALCONST, "SESSIONID"_sym));
        EXPECT_EQ(session.size(), 15u);
        EXPECT_EQ(rt::access(GOGLOBALCONST, "MACHINEID"_sym).to_text(), session);
        EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "PRVPACKAGE"_sym)), "KN");
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURPCOMPANY, "OLDPCCODE"_sym))), "1");
        EXPECT_TRUE(GOGLOBALTABLE.is_object());
        // The default principal and the built-in users with the company's passwords.
        Value p(rt::create("PCOMPANY"_sym));
        rt::send(p, "SETORDER"_sym, {Value("PC_CD")});
        EXPECT_TRUE(rt::is_true(rt::send(p, "SEEK"_sym, {Value("1")})));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(p, "FIELDGET"_sym, {Value("PCNAME")}))), "NO PRINCIPLE");
        rt::send(p, "CLOSE"_sym);
        Value u = rt::send(GOMAINWINDOW, "GETUSERTABLE"_sym, {Value("UR_CD")});
        ASSERT_TRUE(rt::is_true(rt::send(u, "SEEK"_sym, {Value("USER ")})));
        EXPECT_EQ(ENCRYPT(rt::send(u, "FIELDGET"_sym, {Value("URPASSWORD")})), "CLERK   ");
        rt::send(u, "CLOSE"_sym);
        walked = true;
        // Yes at the close: today's archive is there already, none is made.
        backup_prompt(*robot, "PBYES");
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_FALSE(GOMAINWINDOW.is_object());
    // The backup taken at the start: the company list and the company's
    // tables, read back whole.
    std::vector<os::ZipEntry> entries;
    const std::string archive = program.file("FIRM1") + "/" + app::backup_date_name(rt::today(), ".ZIP");
    ASSERT_TRUE(os::test_zip(archive, &entries).ok()) << archive;
    auto has = [&entries](const std::string& name) {
        for (const os::ZipEntry& e : entries)
            if (rt::upper(e.name) == name) return true;
        return false;
    };
    EXPECT_TRUE(has("COMPANY.DBF"));
    EXPECT_TRUE(has("FIRM1/USER.DBF"));
    EXPECT_TRUE(has("FIRM1/PCOMPANY.DBF"));
    // The close left its marker in the company folder and logged off.
    EXPECT_TRUE(std::filesystem::exists(program.file("FIRM1") + "/DRUNNING.TMP"));
    EXPECT_EQ(testkit::read_file(program.file("FIRM1") + "/DRUNNING.TMP"), "");
    EXPECT_FALSE(GOGLOBALTABLE.is_object());
}

TEST_F(StartRoad, ACompanyTypedWithLeadingBlanksStillOpensAndItsPasswordsStillMatch) {
    // Stored as the company form took them before leading blanks were
    // dropped: the name, the folder and both passwords with blanks before
    // them; the folder itself was made without the blank.
    add_company("A0126", " ALPHA TRADERS", " 0126", "     ABC", "     XYZ");
    std::filesystem::rename(program.file(" 0126"), program.file("0126"));
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            d.type("MPASSWORD", "abc");
            d.click("OK");
        });
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"ADMIN", "ABD", "Sorry, Wrong Password"}, {"ADMIN", "abc", nullptr}});
        list.double_click("BROWSER");
        EXPECT_FALSE(list.is_open());
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "A0126");
        EXPECT_NE(rt::settings().default_dir.find("0126"), std::string::npos);
        EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "SUPERPWD"_sym)));
        // The stored passwords are kept as they were.
        Value u = rt::send(GOMAINWINDOW, "GETUSERTABLE"_sym, {Value("UR_CD")});
        ASSERT_TRUE(rt::is_true(rt::send(u, "SEEK"_sym, {Value("ADMIN")})));
        EXPECT_EQ(ENCRYPT(rt::send(u, "FIELDGET"_sym, {Value("URPASSWORD")})), "     ABC");
        rt::send(u, "CLOSE"_sym);
        walked = true;
        backup_prompt(*robot, "PBNO");
        robot->driver(main_window()).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, TheUserChangesTheOwnPasswordAndThenTheUserFromTheMainWindow) {
    add_company("01", "ACME PHARMA", "FIRM1", "BOSS", "CLERK");
    choose("");
    bool walked = false;
    then([&] {
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            d.type("MPASSWORD", "BOSS");
            d.click("OK");
        });
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"ADMIN", "BOSS", nullptr}});
        list.double_click("BROWSER");
        robot->on_modal(Match::cls("CHANGEPASSWORDWINDOW").caption("Change Password"), [](Dialog& d) {
            d.set("MOLDPWD", "BOSS");
            d.set("MNEWPWD", "NEWPW");
            d.set("MCONFIRMPWD", "NEWPW");
            d.click("PBOK");
        });
        rt::send(GOMAINWINDOW, "CHANGEUSERPASSWORD"_sym);
        Value u = rt::send(GOMAINWINDOW, "GETUSERTABLE"_sym, {Value("UR_CD")});
        ASSERT_TRUE(rt::is_true(rt::send(u, "SEEK"_sym, {Value("ADMIN")})));
        EXPECT_EQ(ENCRYPT(rt::send(u, "FIELDGET"_sym, {Value("URPASSWORD")})), "NEWPW   ");
        rt::send(u, "CLOSE"_sym);
        // The menu rights editor opens only for a super user's name and password.
        robot->on_modal(Match::cls("USERPASSWORDWIN").caption("User Window"), [this](Dialog& d) {
            d.set("MURNAME", "USER");
            d.set("MURPASSWORD", "CLERK");
            robot->on_modal(Match::cls("TBERRORBOX").text("Invalid User Name or Invalid Password"),
                            [](Dialog& box) { box.click("PBYES"); });
            d.click("PBOK");
            EXPECT_TRUE(d.is_open());
            d.set("MURNAME", "ADMIN");
            d.set("MURPASSWORD", "NEWPW");
            d.click("PBOK");
        });
        rt::send(GOMAINWINDOW, "USEROPTIONSELECTION"_sym);
        Dialog upper = robot->find(Match::cls("USERACCESSWINDOW"));
        EXPECT_FALSE(main_window().enabled());
        upper.click("PBEXIT");
        EXPECT_TRUE(main_window().enabled());
        // Another user signs in in place of ADMIN.
        expect_login(*robot, {{"USER", "WRONG", "Sorry, Wrong Password"}, {"USER", "CLERK", nullptr}});
        EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "CHANGEUSER"_sym)));
        EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "CUSERCODE"_sym)), "USER ");
        EXPECT_EQ(rt::alltrim(item("SBUSER"_sym)), "USER");
        walked = true;
        backup_prompt(*robot, "PBNO");
        robot->driver(main_window()).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, TheLogOffClosesThisSessionsLoginRowsOnly) {
    rt::settings().default_dir = program.win();
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "SESSIONID"_sym, Value("PC7      0000  "));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
    auto add = [](const char* cls, int id, const char* machine) {
        Value t(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("LOGID"), Value(id)});
        rt::send(t, "FIELDPUT"_sym, {Value("USERID"), Value("ADMIN")});
        rt::send(t, "FIELDPUT"_sym, {Value("LOGMACHID"), Value(machine)});
        if (std::string(cls) == "LOGDTL") rt::send(t, "FIELDPUT"_sym, {Value("LOGSTATUS"), Value("C")});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    };
    add("LOGDTL", 7, "PC7      0000  ");
    add("LOGDTL", 8, "OTHER    0001  ");
    add("LOGHIS", 7, "PC7      0000  ");
    add("LOGHIS", 8, "OTHER    0001  ");
    auto status = [](int id) {
        Value t(rt::create("LOGDTL"_sym, {Value(), Value(), Value(), Value(), Value("LG_ID")}));
        char key[8];
        std::snprintf(key, sizeof key, "%06d", id);
        EXPECT_TRUE(rt::is_true(rt::send(t, "SEEK"_sym, {Value(key)})));
        std::string s = rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("LOGSTATUS")})) + "|" +
                        rt::send(t, "FIELDGET"_sym, {Value("LOGOFFDATE")}).to_text();
        rt::send(t, "CLOSE"_sym);
        return s;
    };
    for (int id : {7, 8}) {
        rt::assign(GOGLOBALCONST, "USERLOGID"_sym, Value(id));
        EXPECT_TRUE(rt::is_true(rt::call_function("UPDURLOGOUT"_sym, {Value("ADMIN")})));
    }
    EXPECT_EQ(status(7), "F|15/07/2014");
    EXPECT_EQ(status(8).substr(0, 2), "C|");  // another workstation session's login
}

TEST_F(StartRoad, SecondEditionCompanyChosenLogsInWithTheSecondEditionsMenuAndEnds) {
    add_company("01", "ACME PHARMA", "FIRM1");
    choose("MBRASK");
    bool walked = false;
    then([&] {
        backup_prompt(*robot, "PBYES");
        expect_login(*robot, {{"USER", "", nullptr}}, true);
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        MAINWINDOW& w = main_window();
        EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "PACKAGE"_sym)), "QX");
        Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
        EXPECT_EQ(rt::access(app, "SYMMAINMENU"_sym).symbol_value(), "VRQEMPTYMENUBRASKSEP"_sym);
        EXPECT_EQ(w.caption().substr(0, 5), "BRASK");  // the second edition's product
        EXPECT_NE(w.caption().find(" : #MRWL# "), std::string::npos);
        EXPECT_EQ(item("SBUSER"_sym), "USER ");  // the user code as the user table holds it
        EXPECT_FALSE(rt::is_true(rt::access(GOGLOBALCONST, "USERSUPER"_sym)));
        walked = true;
        backup_prompt(*robot, "PBYES");  // the backup offered at the end too
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

// The company's own settings (cash account, closing-stock schedule, lock
// date), stored in its parameter table, are the session's once the company
// is chosen.
void StartRoad::choose_company_with_stored_settings(const char* radio) {
    add_company("01", "ACME PHARMA", "FIRM1");
    rt::settings().default_dir = os::to_windows(program.file("FIRM1")) + "\\";
    {
        std::unique_ptr<settings::ParamTable> t = settings::ParamTable::open();
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append("REZU.DBF", " ", "CASH", "CASHBK"));
        ASSERT_TRUE(t->append("REZU.DBF", " ", "CLSTKSNO", "21"));
        ASSERT_TRUE(t->append("REZU.DBF", " ", "LOCKDATE", "30/06/2014"));
    }
    rt::settings().default_dir.clear();
    choose(radio);
    bool walked = false;
    then([&] {
        backup_prompt(*robot, "PBYES");
        expect_login(*robot, {{"USER", "", nullptr}}, std::string(radio) == "MBRASK");
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        MAINWINDOW& w = main_window();
        EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "CASH"_sym)), "CASHBK ");
        EXPECT_EQ(rt::access(GOGLOBALCONST, "CLSTKSNO"_sym).number_value(), 21);
        Value lock = rt::access(GOGLOBALCONST, "LOCKDATE"_sym);
        EXPECT_TRUE(lock.is_date() && lock.date_value() == rt::ymd_to_day(2014, 6, 30)) << lock.to_text();
        walked = true;
        backup_prompt(*robot, "PBYES");
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, ChoosingAFirstEditionCompanyRestoresTheSettingsStoredForIt) {
    choose_company_with_stored_settings("");
}

TEST_F(StartRoad, ChoosingASecondEditionCompanyRestoresTheSettingsStoredForIt) {
    choose_company_with_stored_settings("MBRASK");
}

// A company whose folder holds the first edition's data, chosen in the
// program started for the second edition (and the other way round): the
// list says so before anything of the company is opened, and stays; no
// table or constants file of the other edition is made in the folder.
TEST_F(StartRoad, ACompanyOfTheOtherEditionIsNotOpenedAndTheUserIsTold) {
    const struct {
        const char* radio;
        const char* table;  // a document table of the other edition, with a row
        const char* other_constants;
        const char* text;
    } cases[] = {
        {"MBRASK", "STOCK", "WQXCONST.DBF", "are KESTRUNE data; the program was started for BRASK"},
        {"", "C_STOCK", "WUCONST.DBF", "are BRASK data; the program was started for KESTRUNE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        testkit::TempDir folder;
        ASSERT_TRUE(os::change_dir(folder.str()).ok());
        keep_constants(folder.win());
        add_company_to(folder, "01", "ACME PHARMA", "FIRM1");
        {
            rt::settings().default_dir = os::to_windows(folder.file("FIRM1")) + "\\";
            Value t(rt::create(rt::Symbol(c.table),
                               {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
            ASSERT_TRUE(s && s->used());
            ASSERT_TRUE(s->APPEND(Value()));
            s->COMMITANDUNLOCK();
            s->CLOSE();
            rt::settings().default_dir.clear();
        }
        const auto before = [&] {
            std::vector<std::string> names;
            for (const auto& e : std::filesystem::directory_iterator(folder.file("FIRM1")))
                names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        }();
        choose(c.radio);
        std::string told;
        bool walked = false;
        then([&] {
            robot->on_modal(Match::cls("TBERRORBOX"), [&](Dialog& b) {
                told = robot->where(b.window());
                b.click("PBYES");
            });
            Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
            list.double_click("BROWSER");
            EXPECT_TRUE(robot->all_expectations_met());
            EXPECT_NE(told.find(c.text), std::string::npos) << told;
            EXPECT_NE(told.find("Nothing of the company was opened"), std::string::npos) << told;
            EXPECT_TRUE(list.window().alive());
            EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "");
            walked = true;
            robot->driver(main_window()).close();
        });
        run();
        EXPECT_TRUE(walked);
        std::vector<std::string> after;
        for (const auto& e : std::filesystem::directory_iterator(folder.file("FIRM1")))
            after.push_back(e.path().filename().string());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        EXPECT_FALSE(std::filesystem::exists(folder.file("FIRM1/" + std::string(c.other_constants))));
        TearDown();
        SetUp();
    }
}

TEST_F(StartRoad, CancellingTheLoginEndsTheProgram) {
    add_company("01", "ACME PHARMA", "FIRM1");
    choose("");
    then([&] {
        backup_prompt(*robot, "PBNO");
        robot->on_modal(Match::cls("LOGINWINDOW"), [](Dialog& d) {
            // The built-in users are there: no name is offered.
            EXPECT_EQ(d.text("MURNAME"), "");
            EXPECT_EQ(d.focus_name(), "MURNAME");
            d.click("PBCANCEL");
        });
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        ADD_FAILURE() << "the program went on after the login was cancelled";
    });
    run();
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(GOGLOBALTABLE.is_object());
}

TEST_F(StartRoad, ACompanyOpenInAnotherRunningCopyIsRefusedAndNothingIsLost) {
    add_company("01", "ACME PHARMA", "FIRM1");
    std::filesystem::path marker = std::filesystem::path(program.file("FIRM1")) / "KEEP.TXT";
    { std::ofstream(marker) << "data"; }
    // Another copy of the program holds the company's folder.
    rt::Ref<APPLICATIONID> other = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    other->CAPPNAME = Value("V.R.Q.");
    ASSERT_FALSE(other->ALREADYRUNNINGINDIRECTORY(Value(false), Value(program.win() + "FIRM1")));
    choose("");
    bool walked = false;
    then([&] {
        robot->answer_box(Match::any().text("Already running in the company"), Box::Ok);
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        MAINWINDOW& w = main_window();
        EXPECT_EQ(w.caption(), "V.R.Q. : Merrowind (India) Pvt. Ltd.");
        EXPECT_TRUE(rt::is_instance_of(*w.menu().object_value(), "EMPTYENTRYMENU"_sym));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "");
        walked = true;
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(testkit::read_file(marker.string()), "data");
    EXPECT_FALSE(std::filesystem::exists(program.file("FIRM1") + "/USER.DBF"));
}

TEST_F(StartRoad, F10AfterChangeCompanyLeavesTheOpenCompanyWithItsNumberTable) {
    add_company("01", "ACME PHARMA", "FIRM1");
    add_company("02", "BETA DRUGS", "FIRM2");
    std::ofstream(program.file("FIRM2/ACCOUNT.CDX")) << "x";
    choose("");
    bool walked = false;
    then([&] {
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"ADMIN", "", nullptr}});
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        ASSERT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "01");
        auto number_table = [] {
            auto* g = dynamic_cast<DBFSERVER*>(GOGLOBALTABLE.object_value());
            return g && g->used() ? g->DBFPATH() : std::string();
        };
        const std::string held = number_table();
        ASSERT_FALSE(held.empty());
        rt::send(GOMAINWINDOW, "CHANGECOMPANY"_sym);
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        list.focus("BROWSER");
        list.key(gui::VK_DOWN);
        robot->on_modal(Match::cls("TBYESNOBOX").text("Delete Indexes of BETA DRUGS From FIRM2"),
                        [](Dialog& b) { b.click("PBYES"); });
        expect_index_deletion();
        list.key(gui::VK_F10);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_TRUE(run_indexing);
        for (const std::string& n : odd_boxes) ADD_FAILURE() << n;
        EXPECT_FALSE(std::filesystem::exists(program.file("FIRM2/ACCOUNT.CDX")));
        // The open company keeps its number table, in its own folder.
        EXPECT_EQ(number_table(), held);
        list.key('X', gui::test::kAlt);
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "01");
        EXPECT_EQ(number_table(), held);
        walked = true;
        backup_prompt(*robot, "PBYES");
        robot->driver(main_window()).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(StartRoad, TheOpenCompanyPickedAgainAfterChangeCompanyOpensWhileAnotherCopyIsStillRefused) {
    add_company("01", "ACME PHARMA", "FIRM1");
    choose("");
    bool walked = false;
    then([&] {
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"ADMIN", "", nullptr}});
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        ASSERT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "01");
        // "&Change Company", and the same company again: no word of another
        // copy, the company opens as before.
        backup_prompt(*robot, "PBYES");
        expect_login(*robot, {{"ADMIN", "", nullptr}});
        rt::send(GOMAINWINDOW, "CHANGECOMPANY"_sym);
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))), "01");
        EXPECT_NE(main_window().caption().find("ACME PHARMA"), std::string::npos);
        // Another running copy still finds the folder taken.
        rt::Ref<APPLICATIONID> other = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        other->CAPPNAME = rt::access(rt::access(GOGLOBALCONST, "APPID"_sym), "CAPPNAME"_sym);
        EXPECT_TRUE(other->ALREADYRUNNINGINDIRECTORY(Value(false), Value(program.win() + "FIRM1")));
        walked = true;
        backup_prompt(*robot, "PBYES");
        robot->driver(main_window()).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    for (const std::string& t : robot->transcript()) EXPECT_EQ(t.find("Already running"), std::string::npos) << t;
}

TEST_F(StartRoad, ACompanyReindexedOnAnotherStationEndsTheOpeningAndLosesNothing) {
    add_company("01", "ACME PHARMA", "FIRM1");
    // The other station's indexing run holds the company's number table
    // open with its marker.
    rt::settings().default_dir = program.win() + "FIRM1\\";
    Value other(rt::create("GLOBALTABLE"_sym, {Value(), Value(true)}));
    ASSERT_TRUE(rt::is_true(rt::send(other, "USED"_sym)));
    rt::send(other, "ADDSTRUINDEXINGLOBAL"_sym, {Value("INDEX")});
    rt::settings().default_dir.clear();
    std::filesystem::path marker = std::filesystem::path(program.file("FIRM1")) / "KEEP.TXT";
    { std::ofstream(marker) << "data"; }
    choose("");
    then([&] {
        // The principals table cannot be made while the other station works.
        for (int i = 0; i < 2; ++i)
            robot->on_modal(Match::any().caption("Sharing By Others").text("First Close program from all nodes"),
                            [](Dialog& d) { d.click("PBYES"); });
        backup_prompt(*robot, "PBNO");
        expect_login(*robot, {{"ADMIN", "", nullptr}});
        robot->on_modal(Match::any().caption("Warning").text("Software Run Indexing"), [](Dialog& d) { d.click("PBYES"); });
        robot->find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
        ADD_FAILURE() << "the program went on into a company that is being reindexed";
    });
    run();
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_FALSE(GOGLOBALTABLE.is_object());
    EXPECT_EQ(testkit::read_file(marker.string()), "data");
    rt::send(other, "CLOSE"_sym);
}

TEST_F(StartRoad, RetailMakesItsOwnCompanyCurrentAndCreatesItsTestTable) {
    choose("MLARKSPINDLE");
    bool walked = false;
    then([&] {
        MAINWINDOW& w = main_window();
        EXPECT_EQ(rt::string_or_empty(rt::access(GOCURCOMPANY, "NAME"_sym)), "Larkspindle");
        EXPECT_EQ(w.caption().substr(0, std::string("V.R.Q. : #MRWL# ").size()), "V.R.Q. : #MRWL# ");
        EXPECT_NE(w.caption().find("Larkspindle"), std::string::npos);
        EXPECT_TRUE(program.exists("Retail"));
        EXPECT_TRUE(std::filesystem::exists(program.file("Retail") + "/ATEST.DBF") ||
                    std::filesystem::exists(program.file("Retail") + "/ATest.dbf"));
        EXPECT_TRUE(GOGLOBALTABLE.is_object());
        Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
        EXPECT_EQ(rt::access(app, "SYMMAINMENU"_sym).symbol_value(), "VRQRETAILMENU"_sym);
        EXPECT_EQ(rt::string_or_empty(rt::access(app, "CVERSION"_sym)), "VRQ 15.1");
        walked = true;
        backup_prompt(*robot, "PBNO");
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_FALSE(GOMAINWINDOW.is_object());
}

TEST_F(StartRoad, AnErrorInACommandLeavesTheProgramRunningWithItsWindows) {
    choose("MLARKSPINDLE");
    bool after = false;
    then([] { throw rt::Error::make(rt::EG_ARG, "MENUCOMMAND", "Something went wrong"); });
    robot->answer_box(Match::any().caption("ERROR").text("Something went wrong"), Box::Ok);
    robot->on_modal(Match::cls("TBYESNOBOX").caption("Error"), [&](Dialog& d) {
        d.click("PBNO");  // Don't Send
        // The user's next input, once the event loop runs again.
        gui::model().post_job([&] {
            after = true;
            EXPECT_TRUE(main_window().alive());
            backup_prompt(*robot, "PBYES");
            robot->driver(main_window()).close();
        });
    });
    run();
    EXPECT_TRUE(after);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    // Logged in the company's folder.
    EXPECT_NE(testkit::read_file(program.file("Retail") + "/MRWLERR.LOG").find("Something went wrong"),
              std::string::npos);
}

TEST_F(StartRoad, RetailCompanyRunsFromTheFirstOfAprilToTheNextThirtyFirstOfMarch) {
    Value app(rt::create("APPLICATIONID"_sym));
    rt::Ref<rt::Object> a = rt::create("APP"_sym);
    Value company = rt::send(*a, "CURRETAILCOMPANY"_sym, {app});
    rt::Ymd now = rt::day_to_ymd(rt::today());
    EXPECT_EQ(rt::access(company, "STARTDT"_sym).date_value(), rt::ymd_to_day(now.year, 4, 1));
    EXPECT_EQ(rt::access(company, "ENDDT"_sym).date_value(), rt::ymd_to_day(now.year + 1, 3, 31));
    EXPECT_EQ(rt::string_or_empty(rt::access(company, "DIR"_sym)), "Retail");
    EXPECT_TRUE(program.exists("Retail"));
}

TEST_F(StartRoad, ADateOutsideTheYearsTwoThousandTo2079IsAskedForAgain) {
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    int32_t in2080 = rt::ymd_to_day(2080, 6, 1);
    const char* typed[] = {"01/01/1999", "31/12/2079"};
    for (const char* t : typed) {
        std::string text = t;
        robot->on_modal(Match::cls("INPUTBOX").caption("Enter Current Date"), [text](Dialog& d) {
            d.set("CONTROL", text);
            d.click("PBOK");
        });
        if (text == "01/01/1999")
            robot->on_modal(Match::cls("TBERRORBOX").text("Year of the date must be in between 2000 and 2079"),
                            [](Dialog& d) { d.click("PBYES"); });
    }
    EXPECT_TRUE(app::check_current_date(Value(), in2080));
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rt::access(GOGLOBALCONST, "CURRENTDATE"_sym).date_value(), rt::ymd_to_day(2079, 12, 31));
    EXPECT_EQ(rt::access(GOGLOBALCONST, "STMTDATE"_sym).date_value(), rt::ymd_to_day(2079, 12, 31));
}

TEST_F(StartRoad, LastSelectedFolderIsPlainTextWithoutLineEnd) {
    Value app(rt::create("APPLICATIONID"_sym));
    EXPECT_EQ(app::LASTSELECTEDDIR(app, Value(true)), "");
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "DIR"_sym, Value("FIRM1"));
    EXPECT_EQ(app::LASTSELECTEDDIR(app, Value(false)), "FIRM1");
    EXPECT_EQ(testkit::read_file(program.file("LASTSELC.DBF")), "FIRM1");
    EXPECT_EQ(app::LASTSELECTEDDIR(app, Value(true)), "FIRM1");
    EXPECT_EQ(app::LASTSELECTEDDIR(Value(), Value(true)), "");
}

}  // namespace

namespace {

// The whole road of one edition as a new user walks it: the package, the
// first company entered in the company form, its supervisor password, the
// login with a wrong password first, the system parameters of a company
// without constants changed and applied, the default data, the main window
// with the edition's menu, a menu command, and the end with the backup
// taken and the session logged off.
struct Walk {
    const char* radio;        // the package dialog's choice
    bool second;              // the second edition
    const char* main_menu;    // the edition's main menu class
    const char* transfer;     // a menu command: the transfer of sales
    const char* second_menu;  // the menu the command installs
};

class EditionWalk : public StartRoad, public ::testing::WithParamInterface<Walk> {};

// The first edition's constants dialog: the caption of the area managers
// changed on the Prompt page, then OK.
void apply_kn_constants(Robot& robot, Dialog& d) {
    Value prompt = rt::access(Value(&d.window()), "OTPSYSCONSTPROMPTTAB"_sym);
    rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym, {Value("SYSCONSTPROMPTTAB"_sym)});
    robot.driver(*dynamic_cast<gui::WINDOW*>(prompt.object_value())).set("MDMPRMPT", "Area Manager");
    d.click("OK");
    EXPECT_FALSE(d.is_open());
}

TEST_P(EditionWalk, FromThePackageToTheEndWithAParameterAppliedAndTheBackupAtExit) {
    const Walk& walk = GetParam();
    choose(walk.radio);
    bool walked = false;
    std::string folder;
    then([&] {
        // No company yet: the form for the first one, with both passwords.
        Dialog form = robot->find(Match::cls("COMPANYWINDOW").caption("Company Information"));
        form.set("MCONAME", "Road Traders");
        form.focus("MCOADDRESS");
        form.set("MCOADDRESS", "1 Market Road");
        for (const char* c : {"MCOSUPERPWD", "MCOSUPERPWDCONFIRM"}) form.set(c, "BOSS");
        for (const char* c : {"MCOPASSWORD", "MCOPASSWORDCONFIRM"}) form.set(c, "CLERK");
        form.key('O', gui::test::kAlt);
        Dialog list = robot->find(Match::cls("COMPANYBROWSER"));
        robot->on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
            d.type("MPASSWORD", "BOSS");
            d.click("OK");
        });
        // A company without constants: the constants dialog at its selection.
        robot->on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
            if (walk.second)
                d.click("OK");
            else
                apply_kn_constants(*robot, d);
        });
        // A backup is at hand when work starts; none at the end.
        backup_prompt(*robot, "PBYES");
        expect_login(*robot, {{"ADMIN", "WRONG", "Sorry, Wrong Password"}, {"ADMIN", "BOSS", nullptr}}, walk.second);
        list.double_click("BROWSER");

        MAINWINDOW& w = main_window();
        folder = rt::settings().default_dir;
        EXPECT_NE(w.caption().find("Road Traders"), std::string::npos) << w.caption();
        EXPECT_EQ(item("SBUSER"_sym), "ADMIN");
        EXPECT_TRUE(rt::is_instance_of(*w.menu().object_value(), rt::Symbol(walk.main_menu)))
            << w.menu().object_value()->class_name().name();
        // The data-transfer edition logs users in without recording sessions.
        EXPECT_EQ(rt::access(GOGLOBALCONST, "USERLOGID"_sym).number_value(), 0);
        // The parameter changed in the dialog is the one in force.
        if (!walk.second) {
            EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(GOSYSCONST, "DMPRMPT"_sym))), "Area Manager");
        }
        // Either edition's new company gets its tables and default data, its
        // chart of accounts among them, and the second edition's its default
        // product group (the transfer program keeps the second edition's
        // constants in the first edition's file).
        EXPECT_TRUE(os::is_file(os::resolve(folder + "\\ACCOUNT.DBF"))) << folder;
        EXPECT_EQ(os::is_file(os::resolve(folder + "\\GROUP.DBF")), true) << folder;
        EXPECT_TRUE(os::is_file(os::resolve(folder + "\\KNPARAM.DBF"))) << folder;

        // A command of the edition's menu.
        robot->on_modal(Match::cls("INPUTBOX"), [](Dialog& d) {
            d.set("CONTROL", "A12");
            d.click("PBOK");
        });
        robot->driver(w).choose_menu(walk.transfer);
        EXPECT_TRUE(rt::is_instance_of(*w.menu().object_value(), rt::Symbol(walk.second_menu)));

        walked = true;
        backup_prompt(*robot, "PBNO");
        robot->driver(w).close();
    });
    run();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_FALSE(GOMAINWINDOW.is_object());
    ASSERT_FALSE(folder.empty());
    const std::string company = os::resolve(folder);
    // The backup taken at the end, read back whole.
    const std::string archive = company + "/" + app::backup_date_name(rt::today(), ".ZIP");
    std::vector<os::ZipEntry> entries;
    ASSERT_TRUE(os::test_zip(archive, &entries).ok()) << archive;
    EXPECT_FALSE(entries.empty());
    // The close request left its marker in the company folder, empty.
    EXPECT_TRUE(std::filesystem::exists(company + "/DRUNNING.TMP"));
    EXPECT_EQ(testkit::read_file(company + "/DRUNNING.TMP"), "");
    rt::settings().default_dir.clear();
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionWalk,
                         ::testing::Values(Walk{"", false, "VRQEMPTYMENUSEP", "VRQ Data Transfer/Transfer &Sales Data",
                                                "VRQSALEMAINMENUSEP"},
                                           Walk{"MBRASK", true, "VRQEMPTYMENUBRASKSEP",
                                                "VRQ Data Transfer(Brask)/Transfer &Sales Data", "VRQSALEMAINMENUSEP"}),
                         [](const ::testing::TestParamInfo<Walk>& i) {
                             return i.index == 0 ? "FirstEdition" : "SecondEdition";
                         });

}  // namespace

namespace {

// The full products' starts (KNSTART, VELTSTART, QXSTART) sent to the
// tests' application object: each builds the settings and the application
// object of its product, then shows the main window with the company list.
Value start_full(rt::Symbol method, std::vector<Value> args) {
    rt::Ref<rt::Object> application = rt::create("TESTAPP"_sym);
    Value result;
    try {
        result = rt::send(*application, method, rt::Args(args.data(), args.size()));
    } catch (const app::ProgramEnd&) {
    }
    GOMAINWINDOW = Value();
    return result;
}

std::string text_of(const Value& holder, const char* name) {
    return rt::string_or_text(rt::access(holder, rt::Symbol(name)));
}

TEST_F(StartRoad, EachFullStartBuildsItsProductsSettingsAndShowsTheCompanyList) {
    struct Case {
        const char* method;
        std::vector<Value> args;
        const char* package;  // "" : no settings objects
        const char* name;
        const char* help;
        const char* menu;
        const char* constants;  // the edition constants' flags set, "NAME=1" each
        int digits;
        bool splash;
    };
    const Value T(true), F(false);
    const Case cases[] = {
        {"KNSTART", {F, F, T}, "KN", "KESTRUNE", "C:\\Window\\Kestrune.HLP", "MAINMENU",
         "KN:REPORTSONLY=1 CNFFLAG=0 SYSADMIN=1", 15, true},
        {"KNSTART", {F, T, F}, "KN", "KESTRUNE (Z.V.T.)", "C:\\Window\\Kestrune.HLP", "ZVTMAINMENU",
         "KN:REPORTSONLY=0 CNFFLAG=0 SYSADMIN=0", 15, true},
        {"KNSTART", {T, F, F}, "KN", "KESTRUNE", "C:\\Window\\Kestrune.HLP", "MAINMENU",
         "KN:REPORTSONLY=0 CNFFLAG=1 SYSADMIN=0", 15, true},
        {"VELTSTART", {}, "", "ACCOUNTING SYSTEM", "C:\\Window\\Accounts.HLP", "MAINMENU", "", 10, false},
        {"QXSTART", {}, "QX", "BRASK", "C:\\Window\\Brask.Hlp", "MAINMENU", "QX:SYSADMIN=1 BRASKVAT=0", 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.name);
        bool walked = false;
        add_company("01", "ACME PHARMA", "FIRM1");
        then([&] {
            walked = true;
            Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
            EXPECT_EQ(text_of(app, "CAPPNAME"), c.name);
            EXPECT_EQ(text_of(app, "CHELPFILENAME"), c.help);
            EXPECT_EQ(rt::access(app, "SYMMAINMENU"_sym).symbol_value(), rt::Symbol(c.menu));
            EXPECT_EQ(text_of(app, "CRDDNAME"), "DBFCDX");
            EXPECT_EQ(rt::settings().digits, c.digits);
            EXPECT_EQ(GOSYSCONST.is_object(), *c.package != 0);
            if (*c.package) {
                EXPECT_EQ(text_of(GOSYSCONST, "PACKAGE"), c.package);
            }
            std::string flags;
            if (*c.constants) {
                const std::string k = c.constants;
                const Value& holder = k.rfind("KN:", 0) == 0 ? GOKNCONST : GOQXCONST;
                flags = k.substr(0, 3);
                for (size_t at = 3; at < k.size();) {
                    const size_t eq = k.find('=', at), end = std::min(k.find(' ', at), k.size());
                    const std::string f = k.substr(at, eq - at);
                    flags += f + "=" + (rt::is_true(rt::access(holder, rt::Symbol(f))) ? "1" : "0") + (end < k.size() ? " " : "");
                    at = end + 1;
                }
            }
            EXPECT_EQ(flags, c.constants);
            bool splash = true;
            try {
                rt::send(robot->find(Match::cls("MAINSPLASH")).window(), "DESTROY"_sym);
            } catch (const std::exception&) {
                splash = false;
            }
            EXPECT_EQ(splash, c.splash);
            auto* w = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
            ASSERT_TRUE(w);
            EXPECT_EQ(w->caption(), std::string(c.name) + " : Merrowind (India) Pvt. Ltd.");
            // No company is current yet: the list is shown; leaving it
            // ends the program.
            robot->find(Match::cls("COMPANYBROWSER").caption("Company List")).key('X', gui::test::kAlt);
        });
        Value result = start_full(rt::Symbol(c.method), c.args);
        EXPECT_TRUE(walked);
        EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
        if (std::string(c.method) == "VELTSTART") {
            EXPECT_TRUE(result.is_object());
        }
        for (Value* g : {&GOKNCONST, &GOQXCONST, &GOSYSCONST, &GOGLOBALCONST}) *g = Value();
        rt::settings().digits = 10;
    }
}

TEST_F(StartRoad, TheFirstEditionsFullStartCaptionCentresTheCompanyAndSaysTheUsersConnection) {
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym, {Value(rt::create("APPLICATIONID"_sym))}));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value(" ACME PHARMA "));
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("ADMIN"));
    rt::assign(GOGLOBALCONST, "SDATE"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    const std::string centred = std::string(17, ' ') + "ACME PHARMA" + std::string(17, ' ');
    struct Case {
        bool online, rights;
        const char* tail;
    } cases[] = {{false, false, " Internet :InActive User Rights:No Access :No)"},
                 {true, false, " Internet :Active  User Rights:No Access :No)"},
                 {true, true, " Internet :Active  User Rights:Yes Access :Yes)"}};
    for (const Case& c : cases) {
        rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(c.online));
        rt::assign(GOGLOBALCONST, "USERNETCONNECT"_sym, Value(c.rights));
        EXPECT_EQ(rt::string_or_empty(app::full_start_heading()),
                  "#MRWL# " + centred + " Session : 14-15" + std::string(8, ' ') + " ( Active User : ADMIN" + c.tail);
    }
}

// The second edition's start opens the list on the folder of the last
// session (a folder no company has: the list is shown) and, at the end,
// records the folder of the company current then, without a line end.
TEST_F(StartRoad, TheSecondEditionsFullStartTakesUpTheLastSessionsFolderAndRecordsTheOneCurrentAtItsEnd) {
    testkit::write_file(program.file("LASTSELC.DBF"), "FIRM9");
    bool walked = false;
    add_company("01", "ACME PHARMA", "FIRM1");
    then([&] {
        walked = true;
        Value app = rt::access(GOGLOBALCONST, "APPID"_sym);
        EXPECT_EQ(rt::string_or_empty(core::company_folder(app)), "FIRM9");
        Dialog list = robot->find(Match::cls("COMPANYBROWSER").caption("Company List"));
        rt::assign(GOCURCOMPANY, "DIR"_sym, Value("FIRM2"));
        list.key('X', gui::test::kAlt);
    });
    start_full("QXSTART"_sym, {});
    EXPECT_TRUE(walked);
    EXPECT_EQ(testkit::read_file(program.file("LASTSELC.DBF")), "FIRM2");
}

}  // namespace
