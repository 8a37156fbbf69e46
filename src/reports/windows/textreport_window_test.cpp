// The text-mode report's parameter window in the window model: the print
// menu follows the destination and the page width, the date range starts
// from the report's dates, Exit closes without a run; without the print
// menu the window has its own OK and Exit and the screen is the
// destination, and OK runs the report into the preview.
#include "reports/tbreport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "mail/windows/register.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"
#include "ui/dialogs/waitwin.h"

using gui::test::Match;
using rt::Value;
using tablestest::date;

// A text-mode report as they are written: after the base OK has opened the
// output it writes its rows and ends; it notes each run's destination.
class TESTGODOWNREPORT : public TBREPORT {
    RT_CLASS(TESTGODOWNREPORT)
public:
    std::vector<int> runs;
    std::vector<std::string> wait_lines;  // the wait window's first line during each run
    Value UPDATEPARAM(rt::Args a) {
        if (!rt::is_true(TBREPORT::UPDATEPARAM(a))) return Value(false);
        runs.push_back(PRINTOPT);
        rt::send(*this, "PRINTHEADING"_sym);
        for (const char* row : {"A01  Crocin 500", "A02  Dolo 650"}) rt::send(*this, "QOUT"_sym, {Value(row)});
        if (auto* w = dynamic_cast<ui::WAITWINDOW*>(OWAITWINDOW.object_value())) wait_lines.push_back(w->message(1));
        rt::send(*this, "PRINTOFF"_sym);
        return Value(true);
    }
};

const rt::Class& TESTGODOWNREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTGODOWNREPORT>("TESTGODOWNREPORT", TBREPORT::static_class())
                                    .creatable()
                                    .method("UPDATEPARAM", &TESTGODOWNREPORT::UPDATEPARAM)
                                    .build();
    return c;
}

namespace {

class TextReportWindowTest : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<TBREPORT> report;

    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("MACHINEID"_sym, Value(""));
        // The financial year 2024-25.
        set_global("SDATE"_sym, date(2024, 4, 1));
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_global("IDATE"_sym, date(2024, 4, 1));
        set_global("LDATE"_sym, date(2024, 4, 30));
        report = rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {Value()}));
        report->REPONAME = "STOCK LIST";
    }
    void TearDown() override {
        report.reset();
        robot.reset();
        TablesFixture::TearDown();
    }
};

TEST_F(TextReportWindowTest, PrintMenuFollowsTheReport) {
    report->PRINTOPT = 3;
    report->PAGEWIDTH = 132;
    report->LGETDATERANGE = true;
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Stock Statement"), [&](gui::test::Dialog& d) {
        EXPECT_EQ(rt::string_or_empty(d.peek("ZZPRINTOPT")), "F");
        EXPECT_TRUE(rt::is_true(d.peek("ZZONFILE")));
        EXPECT_FALSE(rt::is_true(d.peek("ZZONSCREEN")));
        EXPECT_EQ(rt::rtrim(d.text("ZZONPRINTER")), "Printer (132 Cols)");
        EXPECT_EQ(rt::date_or_zero(d.peek("ZZDATEFROM")), rt::date_or_zero(date(2024, 4, 1)));
        EXPECT_EQ(rt::date_or_zero(d.peek("ZZDATEUPTO")), rt::date_or_zero(date(2024, 4, 30)));
        for (const char* b : {"F2OPTIONS", "PRINTINGDEVICESETUP", "PUSHREPOKBUTTON", "PUSHREPEXITBUTTON"})
            EXPECT_TRUE(d.has(b)) << b;
        EXPECT_FALSE(d.has("PUSHOKBUTTON"));  // the print menu brings its own buttons
        d.click("PUSHREPEXITBUTTON");
    });
    EXPECT_FALSE(rt::is_true(report->READPARAM({Value("Stock Statement")})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(std::filesystem::exists(dir.file("REPTMP.PRN")));
}

TEST_F(TextReportWindowTest, WithoutPrintMenuOkRunsToTheScreen) {
    report->LSHOWPRINTMENU = false;
    report->PRINTOPT = 0;
    std::vector<Value> own{Value(1), Value(2), Value("Godown"), Value(10), Value("MGODOWN"_sym), Value(10),
                           Value("MAIN")};
    own.resize(14);
    rt::send(*report, "ADDPARAM"_sym, rt::Args(own.data(), own.size()));
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](gui::test::Dialog& d) {
        EXPECT_FALSE(d.has("ZZPRINTOPT"));
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(report->READPARAM({Value("Stock Statement")})));
    EXPECT_EQ(report->PRINTOPT, 1);
    EXPECT_TRUE(robot->all_expectations_met());
    // The base OK opened the spool file and left the run to the subclass.
    EXPECT_EQ(report->OUTPUTFILE, dir.win() + "REPTMP.PRN");
    EXPECT_TRUE(report->LSETPRINTON);
    rt::send(*report, "QOUT"_sym, {Value("A01  Crocin 500")});
    rt::send(*report, "PRINTOFF"_sym);
    gui::test::Dialog preview = robot->find(Match::cls("PREVIEWWINDOW").caption("STOCK LIST"));
    EXPECT_NE(preview.text("CTEXT").find("A01  Crocin 500"), std::string::npos);
    preview.close();
}

// The date range follows the typing: leaving From sets the program's period
// start at once, a date out of the financial year is refused once, and OK
// takes both dates. Print to File asks the file's name: Cancel returns to
// the window without a word, a name runs the report into that file.
TEST_F(TextReportWindowTest, DatesFollowTheTypingAndPrintToFileAsksTheName) {
    report->LGETDATERANGE = true;
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](gui::test::Dialog& d) {
        d.set("ZZDATEFROM", "10/04/2024");
        d.key(gui::VK_TAB);
        EXPECT_EQ(rt::date_or_zero(rt::access(GOGLOBALCONST, "IDATE"_sym)), rt::date_or_zero(date(2024, 4, 10)));
        d.set("ZZDATEUPTO", "15/05/2025");
        d.key(gui::VK_TAB);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Invalid Date. Date out of financial year.");
        EXPECT_EQ(d.focus_name(), "ZZDATEUPTO");
        EXPECT_EQ(rt::date_or_zero(rt::access(GOGLOBALCONST, "LDATE"_sym)), rt::date_or_zero(date(2024, 4, 30)));
        d.set("ZZDATEUPTO", "30/04/2024");
        d.key(gui::VK_TAB);
        d.click("ZZONFILE");
        robot->answer_save_file(std::nullopt);
        d.click("PUSHREPOKBUTTON");
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(ui.shown.size(), 1u);  // a cancelled name is not a fault
        robot->answer_save_file(dir.win() + "GODOWN.PRN");
        d.click("PUSHREPOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(report->READPARAM({Value("Stock Statement")})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(rt::date_or_zero(report->DATEFROM), rt::date_or_zero(date(2024, 4, 10)));
    EXPECT_EQ(rt::date_or_zero(report->DATEUPTO), rt::date_or_zero(date(2024, 4, 30)));
    EXPECT_EQ(rt::date_or_zero(rt::access(GOGLOBALCONST, "LDATE"_sym)), rt::date_or_zero(date(2024, 4, 30)));
    EXPECT_EQ(report->PRINTOPT, 3);
    EXPECT_EQ(report->OUTPUTFILE, dir.win() + "GODOWN.PRN");
    rt::send(*report, "QOUT"_sym, {Value("A01  Crocin 500")});
    rt::send(*report, "PRINTOFF"_sym);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].caption, "STOCK LIST");
    EXPECT_EQ(ui.shown[1].text, "Completed....\r\nThe report was written to " + dir.win() + "GODOWN.PRN.");
    EXPECT_TRUE(std::filesystem::exists(dir.file("GODOWN.PRN")));
}

// READPARAM asked not to wait runs the report at once; Print from the
// preview of a report whose parameters sat on a dialog prints what the
// preview shows and says where it went, and Graph without a chart says so.
TEST_F(TextReportWindowTest, RunAtOnceAndThePreviewsPrintAndRefusal) {
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](gui::test::Dialog& d) { d.window().paint(); });
    EXPECT_TRUE(rt::is_true(report->READPARAM({Value("Stock Statement"), Value(), Value(), Value(), Value(), Value(false)})));
    EXPECT_EQ(report->OUTPUTFILE, dir.win() + "REPTMP.PRN");
    rt::send(*report, "QOUT"_sym, {Value("A01  Crocin 500")});
    rt::send(*report, "PRINTOFF"_sym);
    gui::test::Dialog preview = robot->find(Match::cls("PREVIEWWINDOW").caption("STOCK LIST"));
    auto& headless = static_cast<gui::HeadlessBackend&>(gui::Model::get().backend());
    headless.raw_printed.clear();
    rt::send(*report, "PREVIEWPRINT"_sym);
    rt::send(*report, "PREVIEWGRAPH"_sym);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "The report was sent to the default printer (PRN).");
    ASSERT_EQ(headless.raw_printed.size(), 1u);
    EXPECT_NE(headless.raw_printed[0].bytes.find("A01  Crocin 500"), std::string::npos);
    EXPECT_EQ(ui.shown[1].text, "Create Instance of Graph.");
    preview.close();
}

// Parameters on a data window: the report takes the host's origin and
// owner, runs with its wait window captioned after the parameters and
// reporting the pages, and the preview's Print runs it again to the printer.
TEST_F(TextReportWindowTest, ParametersOnADataWindowPrintFromThePreview) {
    TESTGODOWNREPORT::static_class();
    rt::Ref<rt::Object> host = rt::create("PARAMETERDATAWINDOW"_sym);
    rt::assign(Value(host.get()), "ORIGIN"_sym, gui::make_point({40, 30}));
    auto r = rt::ref_cast<TESTGODOWNREPORT>(
        rt::create("TESTGODOWNREPORT"_sym, {Value(host.get()), Value(false), Value(false)}));
    EXPECT_TRUE(r->OOWNER.is_nil());  // the host's owner
    EXPECT_EQ(gui::to_point(r->OORIGIN, "test").x, 40);
    r->REPONAME = "GODOWN STOCK";
    EXPECT_FALSE(rt::is_true(r->READPARAM({Value("Godown Stock")})));  // a data window does not wait
    auto* window = dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->class_name(), "PARAMETERDATAWINDOW"_sym);
    gui::test::Dialog params = robot->driver(*window);
    auto& printed = static_cast<gui::HeadlessBackend&>(gui::model().backend()).raw_printed;
    printed.clear();
    params.click("PUSHREPOKBUTTON");
    ASSERT_EQ(r->runs, std::vector<int>{1});
    EXPECT_EQ(rt::string_or_empty(rt::access(r->OWAITWINDOW, "CAPTION"_sym)), "Generating Godown Stock");
    EXPECT_EQ(r->wait_lines, std::vector<std::string>{"Generating [ Page No. 1 ]"});
    EXPECT_FALSE(rt::is_true(rt::send(r->OWAITWINDOW, "ISVISIBLE"_sym)));  // hidden once the run ended
    gui::test::Dialog preview = robot->find(Match::cls("PREVIEWWINDOW").caption("GODOWN STOCK"));
    EXPECT_NE(preview.text("CTEXT").find("A02  Dolo 650"), std::string::npos);
    preview.click("PREVIEWPRINT");
    ASSERT_EQ(r->runs, (std::vector<int>{1, 2}));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].bytes.find("\r\nA01  Crocin 500"), std::string::npos);
    preview.close();
}

}  // namespace

// The preview mails the report as it shows it: a print from the preview
// that wrote its printer's pages into the report's file meanwhile does not
// change what goes.
TEST_F(TextReportWindowTest, ThePreviewMailsTheReportItShows) {
    const std::string file = dir.file("R1.PRN");
    const std::string report_text = "STOCK LIST\r\nP1    PARACETAMOL 500     12\r\n";
    std::ofstream(file, std::ios::binary) << report_text;
    rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym);
    rt::send(*w, "CREATE"_sym, {Value("STOCK LIST"), Value(dir.win() + "R1.PRN")});
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "ZZPageNoZZ00001\r\nFONTLIST Arial\r\nTL1,0,0\r\n";
    mail_windows::register_classes();
    std::string attachment, mailed;
    robot->on_modal(Match::cls("EMAILWINDOW").caption("E-Mail - [STOCK LIST]"), [&](gui::test::Dialog& m) {
        attachment = m.text("MATTACHMENT");
        mailed = testkit::read_file(file);
        m.click("DESTROY");
    });
    rt::send(*w, "PREVIEWEMAIL"_sym);
    robot->run_until_idle();
    ASSERT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(attachment, dir.win() + "R1.PRN");
    EXPECT_EQ(mailed, report_text);
    EXPECT_EQ(testkit::read_file(file), report_text);
    rt::send(*w, "DESTROY"_sym);
}
