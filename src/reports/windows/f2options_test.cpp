// The report's print options dialog on the headless backend: what it
// loads from the report, what OK writes into the report, the global
// settings and the option file, Quit writing nothing, a DOS-only report,
// and the page range put right when an edit is left.
#include "reports/windows/f2options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/context.h"
#include "core/register.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "settings/register.h"
#include "ui/boxes.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/params.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

// Runs the print options dialog without a screen and checks what its closing leaves behind in the
// report, the global settings object and the option file. SetUp builds a fresh set of global
// objects and a report with known print values, inside a temporary folder. A test first gives the
// robot a handler for the modal dialog, then opens the dialog, and makes its remaining checks once
// the handler has closed it with PBOK or DESTROY. The handler has to be in place before the dialog
// opens, because the opening call does not come back until the dialog is closed.
class PrintOptions : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this one outlasts the temporary
    // folder, the robot, the boxes and the report.
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Ref<TBWINREPORT> report;

    // The classes are registered before the first create, since objects are made here by the
    // symbol of their class. The robot and the boxes exist before the main window is shown.
    void SetUp() override {
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        settings::register_library();
        reports::register_classes();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        // The option file is written under this folder, which is where file() looks for it and
        // where RESTPARAMSREP reads it back.
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("SHELLWINDOW"_sym));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
        // The port is set in the global settings and not in the report, so the LPT2 that the
        // dialog shows can be traced to the global object.
        rt::assign(GOGLOBALCONST, "F2PRINTERPORT"_sym, Value("LPT2"));
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->PRINTMODE = "S";
        report->PRINTCOMP = true;
        report->PRINTDATE = false;
        report->PRINTERTYPE = "D";
        // The blanks on both sides matter: the dialog must show the bare word, while OK stores a
        // title padded on the right to a fixed width.
        report->OPTREPONAME = "  Stock  ";
        report->STARTPGNO = 1;
        report->STARTPAGE = 1;
        report->ENDPAGE = 9;
        report->NCOPIES = 1;
        report->PGMARGIN = 3;
        report->VALROUNDEDBY = -5;
        report->FONTFACE = Value("Courier New");
        report->FONTSIZE = 10;
        report->DOSBASED = true;
    }
    // The report goes first, while the global objects and the robot still exist. The four globals
    // outlive the fixture, so they are emptied by hand; OK changes GOGLOBALCONST, and a new one
    // for each test keeps those changes from reaching the next.
    void TearDown() override {
        report.reset();
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    // Opens the dialog on the fixture's report, with nil as the mode and the report as second
    // argument. The check afterwards fails if the dialog never appeared, in which case the checks
    // inside the handler would have been skipped silently.
    void show() {
        rt::Ref<rt::Object> w = rt::create("F2OPTIONSWINDOW"_sym, {GOMAINWINDOW});
        rt::send(*w, "SHOW"_sym, {Value(), Value(report.get())});
        EXPECT_TRUE(robot->all_expectations_met());
    }
    std::string file() const { return company.file("F2TBWINREPORT.REP"); }
    static std::string text(const Value& v) { return rt::string_or_empty(v); }
};

TEST_F(PrintOptions, OkWritesTheReportTheGlobalSettingsAndTheOptionFile) {
    robot->on_modal(Match::cls("F2OPTIONSWINDOW").caption("Print Options"), [](Dialog& d) {
        // Loaded from the report: the title without its blanks, the port
        // from the global settings, the font as face and size.
        EXPECT_EQ(d.text("OPTREPONAME"), "Stock");
        EXPECT_EQ(text(d.peek("PRINTMODE")), "S");
        EXPECT_EQ(text(d.peek("F2PRINTERPORT")), "LPT2");
        EXPECT_EQ(d.text("REPORTFONT"), "Courier New,10");
        EXPECT_EQ(d.peek("VALROUNDEDBY").number_value(), -5);
        EXPECT_TRUE(rt::is_true(d.peek("DOSBASED")));
        // A code-defined report of the second edition has no box option.
        EXPECT_FALSE(d.control("REPORTINBOX").visible());
        // These clicks and edits change the dialog's own controls; the report takes the values
        // over when PBOK is clicked.
        d.click("PRINTERTYPEH");
        d.click("PRINTMODED");
        d.click("PRINTDATE");
        d.set("OPTREPONAME", "Sales");
        d.set("NCOPIES", "3");
        d.set("F2PRINTERPORT", "LPT1");
        d.click("PBOK");
    });
    show();
    EXPECT_EQ(report->PRINTERTYPE, "H");
    // Nothing here ticks a page skip: choosing printer type H brings it along when OK is clicked.
    EXPECT_TRUE(report->PAGESKIP);
    EXPECT_EQ(report->PRINTMODE, "D");
    EXPECT_TRUE(report->PRINTDATE);
    // The title is padded to 132 characters: 5 for "Sales" and 127 blanks.
    EXPECT_EQ(report->OPTREPONAME, "Sales" + std::string(127, ' '));
    EXPECT_EQ(report->NCOPIES, 3);
    EXPECT_EQ(report->F2PRINTERPORT, "LPT1");
    EXPECT_EQ(text(report->FONTFACE), "Courier New");
    EXPECT_EQ(report->FONTSIZE, 10);
    EXPECT_EQ(text(rt::access(GOGLOBALCONST, "PRINTERTYPE"_sym)), "H");
    EXPECT_EQ(text(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)), "LPT1");
    // DOSBASED was true in the report and was left alone in the dialog, and OK passes it on to the
    // settings as LUSEDOTMATRIX.
    EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "LUSEDOTMATRIX"_sym)));
    EXPECT_EQ(rt::access(GOGLOBALCONST, "PGMARGIN"_sym).number_value(), 3);

    // RESTPARAMSREP fills the 16 values through pointers, so the array must stay in place while
    // the slots are in use. The name is passed without its extension. The slot numbers are the
    // order in which OK saved the values, so a change of that order breaks the checks below.
    Value v[16];
    std::vector<Value*> slots;
    for (Value& x : v) slots.push_back(&x);
    RESTPARAMSREP(Value("F2TBWINREPORT"), slots);
    EXPECT_EQ(text(v[0]), "D");
    EXPECT_EQ(text(v[4]), "H");
    EXPECT_EQ(v[5].number_value(), 3);
    EXPECT_TRUE(rt::is_true(v[8]));
    EXPECT_EQ(text(v[9]), "LPT1");
    EXPECT_EQ(text(v[10]), "Sales" + std::string(127, ' '));
    EXPECT_EQ(v[12].number_value(), -5);
    EXPECT_EQ(text(v[13]), "Courier New");
    EXPECT_EQ(v[15].number_value(), 10);
}

// The handler alters a printer type and a number of copies before leaving, so an early write to
// the report would show up here.
TEST_F(PrintOptions, QuitWritesNothing) {
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        d.click("PRINTERTYPEB");
        d.set("NCOPIES", "4");
        d.click("DESTROY");
    });
    show();
    EXPECT_EQ(report->PRINTERTYPE, "D");
    EXPECT_EQ(report->NCOPIES, 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // SetUp gives the global printer type no value, so the check is that the type picked in the
    // dialog did not get there.
    EXPECT_NE(text(rt::access(GOGLOBALCONST, "PRINTERTYPE"_sym)), "B");
}

// The report starts with Courier New in size 10, yet the font control is disabled and empty, and
// OK then clears the face and sets the size to 0.
TEST_F(PrintOptions, ADosOnlyReportKeepsDotMatrixAndHasNoFont) {
    rt::assign(Value(report.get()), "DOSBASEDONLY"_sym, Value(true));
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        EXPECT_TRUE(rt::is_true(d.peek("DOSBASED")));
        EXPECT_FALSE(d.control("DOSBASED").enabled());
        EXPECT_FALSE(d.control("REPORTFONT").enabled());
        EXPECT_EQ(d.text("REPORTFONT"), "");
        d.click("PBOK");
    });
    show();
    EXPECT_TRUE(report->DOSBASED);
    EXPECT_EQ(text(report->FONTFACE), "");
    EXPECT_EQ(report->FONTSIZE, 0);
}

// The start of 1 lies below the first page number 3 and is raised to 3. The end of 2 is then below
// the new start and becomes 3 as well. The order counts: against the old start of 1, an end of 2
// would have been in range.
TEST_F(PrintOptions, ThePageRangeIsPutRightWhenAnEditIsLeft) {
    report->STARTPGNO = 3;
    report->ENDPAGE = 2;
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        d.focus("STARTPAGE");
        d.key(gui::VK_TAB);
        EXPECT_EQ(d.peek("STARTPAGE").number_value(), 3);
        // After the correction the focus is back on the corrected edit, although Tab was pressed.
        EXPECT_EQ(d.focus_name(), "STARTPAGE");
        d.focus("ENDPAGE");
        d.key(gui::VK_TAB);
        EXPECT_EQ(d.peek("ENDPAGE").number_value(), 3);
        d.click("PBOK");
    });
    show();
    EXPECT_EQ(report->STARTPAGE, 3);
    EXPECT_EQ(report->ENDPAGE, 3);
}

// A browse report of the text-mode kind opens the dialog from its Options
// button: no box option and no font, dot matrix fixed; OK stores the
// printer codes and the port among the report's own variables, the next
// opening shows them, the option file records the font it has not (empty),
// and the title entered heads the report's pages.
TEST_F(PrintOptions, ATextModeBrowseReportKeepsWhatItDoesNotDeclare) {
    rt::Ref<rt::Object> browse = rt::create("TBFMTREPORT"_sym, {GOMAINWINDOW});
    const Value r(browse.get());
    rt::assign(r, "REPONAME"_sym, Value("STOCK LIST"));
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        EXPECT_FALSE(d.control("REPORTINBOX").visible());
        EXPECT_TRUE(rt::is_true(d.peek("DOSBASED")));
        EXPECT_FALSE(d.control("DOSBASED").enabled());
        EXPECT_FALSE(d.control("REPORTFONT").enabled());
        EXPECT_FALSE(rt::is_true(d.peek("PRINTPRINTERCODES")));
        // The test assigns no rounding to this report, so 2 is what it brings itself; the same 2
        // must come back from slot 12 of the option file.
        EXPECT_EQ(d.peek("VALROUNDEDBY").number_value(), 2);
        d.click("PRINTPRINTERCODES");
        d.click("PRINTERTYPEH");
        d.set("OPTREPONAME", "Godown Stock");
        d.set("F2PRINTERPORT", "LPT1");
        d.click("PBOK");
    });
    // F2OPTIONS is the report's own way into the dialog, and it returns the owner window it was
    // given.
    EXPECT_EQ(rt::send(r, "F2OPTIONS"_sym, {GOMAINWINDOW}).object_value(), GOMAINWINDOW.object_value());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(rt::is_true(rt::access(r, "PRINTPRINTERCODES"_sym)));
    EXPECT_EQ(text(rt::access(r, "F2PRINTERPORT"_sym)), "LPT1");
    EXPECT_TRUE(rt::is_true(rt::access(r, "PAGESKIP"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(r, "DOSBASED"_sym)));

    // A handler serves one opening, so the second opening needs its own. It leaves by DESTROY, so
    // the option file read below is still the one from the first OK.
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        EXPECT_TRUE(rt::is_true(d.peek("PRINTPRINTERCODES")));
        EXPECT_EQ(d.text("OPTREPONAME"), "Godown Stock");
        EXPECT_EQ(text(d.peek("PRINTERTYPE")), "H");
        d.click("DESTROY");
    });
    rt::send(r, "F2OPTIONS"_sym, {GOMAINWINDOW});
    EXPECT_TRUE(robot->all_expectations_met());

    Value v[16];
    std::vector<Value*> slots;
    for (Value& x : v) slots.push_back(&x);
    RESTPARAMSREP(Value("F2TBFMTREPORT"), slots);
    EXPECT_EQ(text(v[4]), "H");
    EXPECT_EQ(text(v[9]), "LPT1");
    // The same width of 132 as for the other report: 12 characters and 120 blanks.
    EXPECT_EQ(text(v[10]), "Godown Stock" + std::string(120, ' '));
    EXPECT_EQ(v[12].number_value(), 2);
    for (int i : {13, 14, 15}) EXPECT_TRUE(v[i].is_nil() || text(v[i]).empty()) << i;

    // The title entered replaces the report's own in its heading.
    ASSERT_TRUE(rt::is_true(rt::send(r, "PRINTON"_sym, {Value(3), Value("STOCK.TXT")})));
    rt::send(r, "PRINTHEADING"_sym);
    // The answer is prepared before PRINTOFF, which raises the completion box while it runs. The
    // box still carries the report's own name as caption; the entered title replaces it in the
    // printed heading.
    robot->answer_box(Match::cls("TBINFOBOX").caption("STOCK LIST").text("Completed...."), gui::test::Box::Ok);
    rt::send(r, "PRINTOFF"_sym, {Value(false)});
    EXPECT_TRUE(robot->all_expectations_met());
    std::ifstream in(company.file("STOCK.TXT"), std::ios::binary);
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find("Godown Stock"), std::string::npos) << out;
    EXPECT_EQ(out.find("STOCK LIST"), std::string::npos) << out;
}

// A first-edition report offers its box option and keeps what is ticked; a
// report bound for the grid cannot use the dot-matrix mode, and OK says so
// to the program's settings too.
TEST_F(PrintOptions, TheBoxOfTheFirstEditionAndTheGridTarget) {
    auto kn = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym));
    kn->REPORTINBOX = true;
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        EXPECT_TRUE(d.control("REPORTINBOX").visible());
        EXPECT_TRUE(rt::is_true(d.peek("REPORTINBOX")));
        // The box is ticked from the report, so this click clears it, and OK must carry the false
        // back.
        d.click("REPORTINBOX");
        d.click("PBOK");
    });
    rt::send(Value(kn.get()), "F2OPTIONS"_sym, {GOMAINWINDOW});
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(kn->REPORTINBOX);

    // The print target of the report's parameter window is the grid.
    std::vector<Value> row{Value(1), Value(2),  Value("Output to"), Value(10), Value("ZZPRINTOPT"_sym),
                           Value(3), Value("G")};
    // The row is filled up with nil values to 14 entries before it is passed on as the arguments
    // of ADDPARAM.
    row.resize(14);
    const Value params = rt::access(Value(report.get()), "PARAMWINDOW"_sym);
    rt::send(params, "ADDPARAM"_sym, rt::Args(row.data(), row.size()));
    rt::send(params, "DRAWPARAM"_sym, {Value("Stock Statement")});
    robot->on_modal(Match::cls("F2OPTIONSWINDOW"), [](Dialog& d) {
        // SetUp left the report's DOSBASED true, so the false shown here comes from the grid
        // target, and OK writes it over the report's value.
        EXPECT_FALSE(rt::is_true(d.peek("DOSBASED")));
        EXPECT_FALSE(d.control("DOSBASED").enabled());
        d.click("PBOK");
    });
    show();
    EXPECT_FALSE(report->DOSBASED);
    EXPECT_FALSE(rt::is_true(rt::access(GOGLOBALCONST, "LUSEDOTMATRIX"_sym)));
    rt::send(params, "DESTROY"_sym);
}

}  // namespace
