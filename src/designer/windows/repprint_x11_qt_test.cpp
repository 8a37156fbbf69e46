// A designed report's parameter window on a real X server, driven as a
// clerk drives it: the test starts Xvfb at 1024 x 768 and at 1280 x 1024 and
// runs the window in a process of its own on each. The window is opened from
// the report list on the report's row and its Print, drawn whole, tabbed
// through, its date and amount typed into and its box clicked, and run to a
// file: the parties at or above the amount typed, the one below it left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "designer/windows/report/repprint_testkit.h"
#include "designer/windows/report/repprintface.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "ui/qtcompany_testkit.h"
#include "ui/reportwindow_x11_testkit.h"

namespace repprint_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_REPPRINT_CHILD";
const char* const kSizeEnv = "VRQ_X11_REPPRINT_SIZE";

std::vector<Case> cases() {
    return {{.name = "designedreport",
             .cls = "REP_PRINT"_sym,
             .title = "Opening Balances",
             // The report list, the report's row, and Print.
             .list = [](gui::SHELLWINDOW& main) { return rt::create("REPMASTBROWSER"_sym, {Value(&main)}); },
             .list_row = "BAL1",
             .rows = {"DASON", "NMINAMT", "CKIND", "LDETAIL", "ZZONFILE", "PUSHREPOKBUTTON"},
             .steps = {type("DASON", "30/06/2024", "30/06/2024"), type("NMINAMT", "100", ""), click("LDETAIL")},
             .file = "BAL1.TXT",
             .printed = {"SHREE BALAJI MEDICOS", "A B AGENCIES", "1250.50", "310.75"},
             .not_printed = {"OM  DISTRIBUTORS"},
             .stays = true}};
}

TEST(DesignedReportOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    reportroad::run_on_x_at_screen_sizes("DesignedReportOnXServer.*", kChildFlag, kSizeEnv, 120);
}

// Runs in the process the test above starts, on its X server.
TEST(DesignedReportOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    company.set("CURRENTDATE"_sym, day(2024, 6, 30));
    company.set("PRINTMODE"_sym, Value("D"));
    company.set("PGMARGIN"_sym, Value(2));
    company.set("DIRECTADDMODE"_sym, Value(false));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    repprinttest::definition();
    designer_windows::add_report_commands(gui::SHELLWINDOW::static_class());
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
}

}  // namespace repprint_x11
