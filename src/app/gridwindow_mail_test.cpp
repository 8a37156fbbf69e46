// The grid report window's mail: E-mail writes the grid's rows as text
// under a name made from the report's name, the date and the time and hands
// the file to the program's e-mail window; a Text File export answered Yes
// mails the chosen file; a bare name is looked for in the default folder
// with ".PRN", and a missing file is reported instead of mailed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "reports/tbwinreport.h"
#include "reports/windows/gridwindow.h"
#include "reports/windows/preview.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

namespace fs = std::filesystem;

// Copies the array into a TBARRAY through its ADD message, keeping the order; an empty array gives
// an empty list.
Value list_of(const rt::Array& a) {
    Value l(rt::create("TBARRAY"_sym));
    for (const Value& v : a) rt::send(l, "ADD"_sym, {v});
    return l;
}

// Makes one grid row whose cells are all strings, the first being the row's marker.
Value row(std::initializer_list<const char*> cells) {
    rt::Array r;
    for (const char* c : cells) r.add(Value(c));
    return Value(r);
}

class GridReportMail : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    // Read when the fixture is constructed, before SetUp changes the directory, so TearDown knows
    // where to return.
    std::string home = fs::current_path().string();
    rt::Ref<TBWINREPORT> report;

    void SetUp() override {
        // The assertion stops SetUp at once if the change fails, so that nothing is written into
        // the directory the tests were started from.
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        // The classes have to be registered before the rt::create calls below can find them by
        // symbol.
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        // Both tests compare mailed paths with this folder; SettingsScope is a member, so it spans
        // the change.
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // The main window is made after the three settings globals and released with them in
        // TearDown.
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
        report = rt::Ref<TBWINREPORT>(new TBWINREPORT);
        report->REPONAME = "Sales Register";
        report->COLUMNLIST = list_of({});
        report->GRIDDATALIST = list_of({});
        report->GRIDPROPERTYLIST = list_of({});
        rt::send(*report, "CLEARCOLUMNLIST"_sym);
        for (auto [sym, caption, len] : {std::tuple{"PCODE", "Code", 6}, std::tuple{"PNAME", "Product Name", 20}})
            rt::send(*report, "ADDCOLUMN"_sym,
                     {Value(rt::Symbol(sym)), Value(caption),
                      Value(rt::create("FIELDSPEC"_sym, {Value(), Value("C"), Value(len), Value(0)})), Value(), Value(1),
                      Value("FONTNORMAL"_sym)});
        // Each row has a marker before its two column values: "C" for the caption row, "D" for
        // data. The same row goes into both lists, which keeps them equally long and matched by
        // index.
        for (const Value& v : rt::Array{row({"C", "Code", "Product Name"}), row({"D", "P01", "PARACIP 500 TAB"}),
                                        row({"D", " 7", "B-COMPLEX CAP"})}) {
            rt::send(report->GRIDDATALIST, "ADD"_sym, {v});
            rt::send(report->GRIDPROPERTYLIST, "ADD"_sym, {v});
        }
    }
    void TearDown() override {
        (void)os::change_dir(home);
        // The globals outlive the fixture, so they are emptied to let go of this test's objects
        // before the boxes and the robot go.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    rt::Ref<GRIDWINDOW> window() {
        return rt::ref_cast<GRIDWINDOW>(rt::create("GRIDWINDOW"_sym, {Value(), Value(), Value(), Value(report)}));
    }
    // The mail window's caption, subject and attachment, closed unsent.
    struct Mail {
        std::string caption, subject, attachment;
    };
    // Must be called before the command that opens the mail window, because the handler runs while
    // that window is modal. It fills the caller's Mail by reference, so that object must live
    // until the command returns. DESTROY closes the window and lets the command go on.
    void expect_mail(Mail& m) {
        robot->on_modal(Match::cls("EMAILWINDOW"), [&m](Dialog& d) {
            m.caption = d.window().caption();
            m.subject = d.text("MSUBJECT");
            m.attachment = d.text("MATTACHMENT");
            d.click("DESTROY");
        });
    }
    // Binary mode keeps the line ends as they were written. A file that cannot be opened reads as
    // an empty string, so the searches for its text then fail.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(GridReportMail, EmailWritesTheRowsUnderAStampedNameAndMailsThem) {
    auto w = window();
    Mail m;
    expect_mail(m);
    EXPECT_TRUE(rt::is_true(w->EMAILREP({})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(m.caption, "E-Mail - [Sales Register]");
    EXPECT_EQ(m.subject, "Sales Register");
    // The report's name cut to ten characters ("Sales Regi") without its
    // blanks, the date and the time.
    const std::string name = m.attachment.substr(m.attachment.rfind('\\') + 1);
    // The clock decides the digits, so only their number is fixed, at 14.
    EXPECT_TRUE(std::regex_match(name, std::regex("SalesRegi[0-9]{14}\\.PRN"))) << name;
    // The prefix includes the last backslash. Were there none, rfind's npos plus 1 would wrap to
    // 0, the prefix would be empty and the comparison would fail.
    EXPECT_EQ(m.attachment.substr(0, m.attachment.rfind('\\') + 1), program.win());
    const std::string text = read(program.file(name));
    // The code column is 6 long: "P01" is filled with three blanks, and a fourth parts it from the
    // name.
    EXPECT_NE(text.find("P01    PARACIP 500 TAB"), std::string::npos) << text;
    w->DESTROY({});
}

TEST_F(GridReportMail, ATextFileAnsweredYesIsMailedAndABareNameIsAPrnFileOfTheDefaultFolder) {
    auto w = window();
    // The answers are queued in advance: first the file dialog gives the name, then the question
    // that quotes this name is answered Yes, which leads to the mail window.
    robot->answer_save_file(program.win() + "SALES.TXT");
    robot->answer_box(Match::any().caption("Export To Text").text("Email " + program.win() + "SALES.TXT"), Box::Yes);
    Mail m;
    expect_mail(m);
    EXPECT_TRUE(rt::send(*w, "PBEXPORTTOTEXTFILE"_sym).is_object());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(m.attachment, program.win() + "SALES.TXT");
    EXPECT_NE(read(program.file("SALES.TXT")).find("B-COMPLEX CAP"), std::string::npos);
    w->DESTROY({});

    // Written directly, without an export, to show that EMAILFILE finds a file already there.
    // "STOCK" has neither folder nor extension, and both must appear in the attachment.
    std::ofstream(program.file("STOCK.PRN"), std::ios::binary) << "stock\r\n";
    Mail bare;
    expect_mail(bare);
    EXPECT_TRUE(reports::EMAILFILE(Value("Stock"), Value("Stock"), Value("STOCK")));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(bare.attachment, program.win() + "STOCK.PRN");
    // No file of this name was written and no mail window is expected, only the error box with the
    // completed path. The call still answers true, so its result does not tell a mailed file from
    // a missing one.
    robot->answer_box(Match::cls("TBERRORBOX").text(program.win() + "GONE.PRN file not found."), Box::Ok);
    EXPECT_TRUE(reports::EMAILFILE(Value("Stock"), Value("Stock"), Value("GONE")));
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace
