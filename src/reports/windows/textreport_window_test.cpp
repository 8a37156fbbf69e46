// The text-mode report's parameter window in the window model: the print
// menu follows the destination and the page width, the date range starts
// from the report's dates, Exit closes without a run; without the print
// menu the window has its own OK and Exit and the screen is the
// destination, and OK runs the report into the preview.
#include "reports/tbreport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"

using gui::test::Match;
using rt::Value;
using tablestest::date;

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

}  // namespace
