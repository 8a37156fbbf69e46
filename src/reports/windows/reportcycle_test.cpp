// A report's run cycle through its real parameter window on the robot: the
// dialog closes after a run and the data window stays for the next one
// (unless the report closes it), the OK button is off while a run goes, a
// report without a routine of its own ends at once, a run that breaks is
// told by the program's error handler and leaves no half file and the
// window ready for the next run, and a page range emits only its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"
#include "reports/windows/declared_report_testkit.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"

using rt::Value;
using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// A party ledger written straight into its output file; it can fail half
// way, and it notes whether its window's OK button could be pressed while
// it ran.
class CYCLEREPORT : public TBWINREPORT {
    RT_CLASS(CYCLEREPORT)
public:
    std::string file;  // the File target's name
    int runs = 0;
    int fail_at = -1;  // a runtime error before that line
    bool close_after_run = false;
    bool ok_usable_in_run = true;

    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], Value(file)}); }
    Value UPDATEPARAM(rt::Args a) {
        if (close_after_run) LKEEPPARAMWINDOW = false;
        return TBWINREPORT::UPDATEPARAM(a);
    }
    Value START(rt::Args) override {
        ++runs;
        REPONAME = "Party Ledger";
        const Value ok = rt::send(*this, "GETCONTROL"_sym, {Value("PUSHREPOKBUTTON"_sym)});
        ok_usable_in_run = ok.is_object() && rt::is_true(rt::send(ok, "ISENABLED"_sym));
        const char* rows[] = {"SHAH MEDICALS     1,250.00", "A B AGENCIES        310.75", "PATEL & SONS         0.00"};
        for (int i = 0; i < 3; ++i) {
            if (i == fail_at) throw rt::Error::arg("START", {}, "Argument error");
            if (!PTRHANDLE.is_nil()) rt::file_write(PTRHANDLE.as_long(), std::string("\r\n") + rows[i]);
            ++LINECOUNT;
        }
        return rt::send(*this, "PRINTOFF"_sym);
    }
};

}  // namespace

const rt::Class& CYCLEREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<CYCLEREPORT>("CYCLEREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("PRINTON", &CYCLEREPORT::PRINTON)
                                    .method("UPDATEPARAM", &CYCLEREPORT::UPDATEPARAM)
                                    .method("START", &CYCLEREPORT::START)
                                    .build();
    return c;
}

namespace {

class ReportCycle : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        CYCLEREPORT::static_class();
        LEDGERDECL::static_class();
        robot = std::make_unique<gui::test::Robot>();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("LUSEDOTMATRIX"_sym, Value(true));
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    std::unique_ptr<gui::test::Robot> robot;

    // A report whose parameter window lives inside its owner.
    rt::Ref<CYCLEREPORT> in_window(const char* file) {
        auto r = rt::ref_cast<CYCLEREPORT>(rt::create("CYCLEREPORT"_sym, {Value(), Value(false), Value(false)}));
        r->PRINTOPT = 3;
        r->file = file;
        return r;
    }
    Dialog driver(TBWINREPORT& r) { return robot->driver(*dynamic_cast<gui::WINDOW*>(r.PARAMWINDOW().object_value())); }
    bool shown(TBWINREPORT& r) { return rt::is_true(rt::send(r.PARAMWINDOW(), "ISVISIBLE"_sym)); }
    bool ok_enabled(TBWINREPORT& r) {
        return rt::is_true(rt::send(rt::send(r, "GETCONTROL"_sym, {Value("PUSHREPOKBUTTON"_sym)}), "ISENABLED"_sym));
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
    std::vector<std::string> folder() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().extension() != ".DBF" && e.path().extension() != ".CDX") names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(ReportCycle, AReportWithoutARoutineEndsAtOnce) {
    // As a dialog: OK ends the report and closes the dialog.
    auto dialog = rt::create("TBWINREPORT"_sym);
    bool closed = false;
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        d.click("PUSHREPOKBUTTON");
        closed = !d.is_open();
    });
    EXPECT_TRUE(rt::is_true(rt::send(*dialog, "EXPOSE"_sym, {Value("Account List")})));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(robot->all_expectations_met());

    // Inside its owner: the window is there again for the next run.
    auto inside = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(false)}));
    rt::send(*inside, "EXPOSE"_sym, {Value("Account List")});
    Dialog d = driver(*inside);
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(d.is_open());
    EXPECT_TRUE(shown(*inside));
    EXPECT_TRUE(ok_enabled(*inside));
    EXPECT_TRUE(ui.shown.empty());
    d.click("PUSHREPEXITBUTTON");
    EXPECT_FALSE(d.is_open());
}

TEST_F(ReportCycle, TheWindowInsideItsOwnerStaysForTheNextRunUnlessTheReportClosesIt) {
    auto r = in_window("LEDGER.TXT");
    rt::send(*r, "EXPOSE"_sym, {Value("Party Ledger")});
    Dialog d = driver(*r);
    for (int run = 1; run <= 2; ++run) {
        d.click("PUSHREPOKBUTTON");
        EXPECT_EQ(r->runs, run);
        EXPECT_FALSE(r->ok_usable_in_run);
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(shown(*r));
        EXPECT_TRUE(ok_enabled(*r));
        EXPECT_FALSE(rt::is_true(rt::send(r->OWAITWINDOW, "ISVISIBLE"_sym)));
        EXPECT_EQ(read("LEDGER.TXT").rfind("\r\nSHAH MEDICALS     1,250.00\r\nA B AGENCIES        310.75\r\n"
                                           "PATEL & SONS         0.00\r\n",
                                           0),
                  0u);
    }
    // A report that clears the keeping in its UPDATEPARAM has its window
    // close after the run, and the wait window goes with it.
    r->close_after_run = true;
    d.click("PUSHREPOKBUTTON");
    EXPECT_EQ(r->runs, 3);
    EXPECT_FALSE(d.is_open());
    EXPECT_TRUE(r->OWAITWINDOW.is_nil());
    // Each run the user asked for said where it wrote the file.
    ASSERT_EQ(ui.shown.size(), 3u);
    for (const auto& s : ui.shown) EXPECT_EQ(s.text, "The report was written to " + dir.win() + "LEDGER.TXT.");
}

TEST_F(ReportCycle, ARunThatBreaksIsToldAndLeavesNoHalfFileAndTheWindowReady) {
    // The program's handler tells the error; its Quit breaks back to the
    // run's recovery point, its other answers end the run the same way.
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit);
        std::vector<std::string> told;
        rt::ErrorHandlerScope handler([&](rt::Error& e) {
            told.push_back(e.text());
            if (quit) rt::break_with(Value());
            return Value(false);
        });
        std::filesystem::remove(dir.file("LEDGER.TXT"));
        auto r = in_window("LEDGER.TXT");
        r->DOSBASED = true;
        r->fail_at = 2;
        rt::send(*r, "EXPOSE"_sym, {Value("Party Ledger")});
        Dialog d = driver(*r);
        d.click("PUSHREPOKBUTTON");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("Argument error"), std::string::npos) << told[0];
        EXPECT_TRUE(folder().empty()) << folder().front();
        EXPECT_TRUE(r->PTRHANDLE.is_nil());
        EXPECT_TRUE(r->DOSBASED);
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(shown(*r));
        EXPECT_TRUE(ok_enabled(*r));
        EXPECT_FALSE(rt::is_true(rt::send(r->OWAITWINDOW, "ISVISIBLE"_sym)));
        // The next run goes through whole.
        r->fail_at = -1;
        d.click("PUSHREPOKBUTTON");
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(folder(), std::vector<std::string>{"LEDGER.TXT"});
        d.click("PUSHREPEXITBUTTON");
    }

    // As a dialog the run ends as any other and the dialog closes.
    std::vector<std::string> told;
    rt::ErrorHandlerScope handler([&](rt::Error& e) {
        told.push_back(e.text());
        return Value(false);
    });
    auto r = rt::ref_cast<CYCLEREPORT>(rt::create("CYCLEREPORT"_sym));
    r->PRINTOPT = 3;
    r->file = "LEDGER.TXT";
    r->fail_at = 1;
    std::filesystem::remove(dir.file("LEDGER.TXT"));
    bool closed = false;
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& dlg) {
        dlg.click("PUSHREPOKBUTTON");
        closed = !dlg.is_open();
    });
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Party Ledger")})));
    EXPECT_TRUE(closed);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(folder().empty());
}

TEST_F(ReportCycle, APageRangeEmitsOnlyItsPages) {
    declared_test::seed_ledger();
    set_global("PGMARGIN"_sym, Value(2));
    set_global("CURRENTDATE"_sym, date(2014, 5, 31));
    set_global("PRINTPAGE"_sym, Value(true));
    set_global("PRINTDATE"_sym, Value(true));
    const auto pages = declared_test::pages_by_hand(true);
    ASSERT_EQ(pages.size(), 3u);
    struct Case {
        int32_t first, last;
    } cases[] = {{1, 99999}, {3, 99999}, {2, 2}, {1, 1}, {4, 99999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
        r->PAGELENGTH = 20;
        r->STARTPAGE = c.first;
        r->ENDPAGE = c.last;
        ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
        std::string expected;
        for (int p = c.first; p <= std::min<int32_t>(c.last, 3); ++p)
            for (const std::string& l : pages[p - 1]) expected += "\r\n" + l;
        // The paper is fed on after the report's last page.
        if (c.last >= 3 && c.first <= 3) expected += "\r\n";
        EXPECT_EQ(read("LEDGER.TXT"), expected);
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ReportCycle, ABrokenRunGivesNoFileToMailOrToPrint) {
    declared_test::seed_ledger();
    std::vector<std::string> told;
    rt::ErrorHandlerScope handler([&](rt::Error& e) {
        told.push_back(e.text());
        return Value(false);
    });
    auto csv = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
    csv->fail_after = 10;
    EXPECT_FALSE(reports::write_csv(*csv, "LEDGER.CSV"));
    // The screen's DOS spool and the File target's file.
    for (int target : {1, 3}) {
        auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
        r->fail_after = 10;
        EXPECT_FALSE(reports::run_to(*r, target, "LEDGER.TXT")) << target;
        EXPECT_TRUE(r->OPREVIEWWINDOW.is_nil());
    }
    EXPECT_EQ(told.size(), 3u);
    EXPECT_TRUE(folder().empty()) << folder().front();

    // Whole, the same report writes its file.
    auto whole = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
    EXPECT_TRUE(reports::write_csv(*whole, "LEDGER.CSV"));
    EXPECT_EQ(folder(), std::vector<std::string>{"LEDGER.CSV"});
}
