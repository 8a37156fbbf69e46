// The CSV export window on the Qt backend, at 1024 x 768 and at 1280 x
// 1024, offscreen and on a real X server: drawn whole (every text in its
// room, no control over another, the window on the screen), an export run
// from its "&Ok" button, and Esc with Ctrl held leaving it open while Esc
// alone closes it.
#include <gtest/gtest.h>

#include "admin/register.h"
#include "admin/windows/register.h"
#include "core/register.h"
#include "exchange/csv/csv_testkit.h"
#include "exchange/windows/exportcsv.h"
#include "exchange/windows/qtwindows_testkit.h"
#include "exchange/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "tables/register.h"
#include "ui/picklists/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"
#include "ui/windecl.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    // The company lookup of the address book's import windows.
    admin_windows::register_classes();
    exchange_windows::register_classes();
    // The table lookups of the invoice packages' rule form.
    ui::register_picklist_classes();
}

namespace exportcsv_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_EXPORTCSV_SCREEN";

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(ExportCsvOnQt, kScreenEnv, "ExportCsvOnQt.DrawnWholeExportsAndClosesOnEsc")

TEST(ExportCsvOnQt, DrawnWholeExportsAndClosesOnEsc) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    csvtest::current_company();
    {
        auto h = table("C_PIHDR"_sym);
        row(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(3L)}, {"PHDATE", day(2026, 3, 1)}, {"SUPCD", Value("S1")}});
        h->CLOSE();
    }
    testkit::TempDir out;
    auto w = rt::ref_cast<exchange_windows::EXPORTCSV>(rt::create("EXPORTCSV"_sym, {Value(company.shell)}));
    ASSERT_TRUE(w);
    exwinqt::expect_shown_whole(*w, "Export");

    rt::assign(ui::control(*w, "ODCMTRNNAME"_sym), gui::msg::VALUE(), Value("P"));
    rt::assign(ui::control(*w, "ODCINVSR"_sym), gui::msg::VALUE(), Value("A"));
    rt::assign(ui::control(*w, "ODCINVNOFROM"_sym), gui::msg::VALUE(), Value(1L));
    rt::assign(ui::control(*w, "ODCINVNOUPTO"_sym), gui::msg::VALUE(), Value(5L));
    rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(out.win()));
    qtgui::click(exwinqt::element(*w, "OCCPBOK"));
    for (int i = 0; i < 50 && company.quiet.boxes.empty(); ++i) pump();
    EXPECT_EQ(company.quiet.boxes, (std::vector<std::string>{"Export Completed"}));
    EXPECT_EQ(csvtest::read_by_python(out.file("PA000003.CSV")).size(), 2u);

    exwinqt::expect_closed_by_esc_alone(*w, exwinqt::element(*w, "ODCINVSR"));
}

VRQ_AT_TWO_SCREEN_SIZES(ExportInvOnQt, kScreenEnv, "ExportInvOnQt.DrawnWholeWithOneSeriesAndWithSeveral")

// The purchase export's parameter window, with the company's one series and
// with several (the series beside the numbers); Exit closes it.
TEST(ExportInvOnQt, DrawnWholeWithOneSeriesAndWithSeveral) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    for (bool several : {false, true}) {
        SCOPED_TRACE(several ? "several series" : "one series");
        rt::assign(GOSYSCONST, "MULTISERIES"_sym, Value(several));
        bool seen = false;
        qtgui::after(0, [&] {
            gui::WINDOW* w = nullptr;
            for (gui::WINDOW* t : gui::model().top_windows())
                if (t->alive() && rt::is_instance_of(*t, "EXPORTINV"_sym)) w = t;
            ASSERT_NE(w, nullptr);
            seen = true;
            pump();
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, "Export Purchase ");
            rt::send(*w, "PUSHEXITBUTTON"_sym);
        });
        rt::Ref<rt::Object> e = rt::create("EXPORTINV"_sym, {Value(company.shell)});
        EXPECT_FALSE(rt::is_true(rt::send(*e, "SHOW"_sym)));
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(company.quiet.boxes.empty());
}

VRQ_AT_TWO_SCREEN_SIZES(ExpImpOnQt, kScreenEnv, "ExpImpOnQt.DrawnWholeInBothModes")

// The exchange dialogs of the format and the query definitions, in export
// and in import mode; Exit closes them.
TEST(ExpImpOnQt, DrawnWholeInBothModes) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    for (auto [cls, exporting] : {std::pair{"EXPIMPWIN", true}, std::pair{"EXPIMPWIN", false},
                                  std::pair{"EXPIMPQRYWIN", true}, std::pair{"EXPIMPQRYWIN", false}}) {
        SCOPED_TRACE(std::string(cls) + (exporting ? " export" : " import"));
        bool seen = false;
        qtgui::after(0, [&] {
            gui::WINDOW* w = nullptr;
            for (gui::WINDOW* t : gui::model().top_windows())
                if (t->alive() && rt::is_instance_of(*t, rt::Symbol(cls))) w = t;
            ASSERT_NE(w, nullptr);
            seen = true;
            pump();
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, "Export Import Window");
            rt::send(*w, "PBEXIT"_sym);
        });
        rt::Ref<rt::Object> e = rt::create(rt::Symbol(cls), {Value(company.shell), Value(exporting)});
        rt::send(*e, "SHOW"_sym);
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(company.quiet.boxes.empty());
}

}  // namespace exportcsv_qt_test
