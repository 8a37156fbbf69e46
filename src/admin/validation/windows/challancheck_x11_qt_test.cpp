// The purchase challan check's window on a real X server, driven as a clerk
// drives it: the test starts Xvfb at 1024 x 768 and at 1280 x 1024 and runs
// the window in a process of its own on each, over a second-edition company
// with a challan of two lines (one invoiced) whose pending quantities are
// wrong. The window is opened by the main window's command, drawn whole,
// tabbed through, its boxes turned round by clicks, and run to a file whose
// text is checked; the challan's lines are read back by dbfread.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/register.h"
#include "admin/validation/windows/balancevalidation.h"
#include "admin/validation/windows/challancheck.h"
#include "admin/validation/windows/challancheck_testkit.h"
#include "core/context.h"
#include "core/register.h"
#include "core/testkit.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/os/files.h"
#include "reports/register.h"
#include "tables/register.h"
#include "trade/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"
#include "ui/reportwindow_x11_testkit.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    trade::register_classes();
    reports::register_classes();
    validation_windows::register_classes();
}

namespace challancheck_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_CHALLANCHECK_CHILD";
const char* const kSizeEnv = "VRQ_X11_CHALLANCHECK_SIZE";

std::vector<Case> cases() {
    return {{.name = "challancheck",
             .cls = "CHLNSTCHECK"_sym,
             .title = "Check Purchase Challan",
             .open = [](gui::SHELLWINDOW& main) { rt::send(main, "CHLNSTCHECK"_sym); },
             .rows = {"RECALCPENDINGCHALLAN", "LUPDATEDTL", "LUPDATEINV", "ZZONFILE", "PUSHREPOKBUTTON"},
             // Neither the pending challans nor the header data, but the
             // invoice lists.
             .steps = {click("RECALCPENDINGCHALLAN"), click("LUPDATEDTL"), click("LUPDATEINV")},
             .file = "CHLN.TXT",
             .printed = {"Check Purchase Challan", "Purchase Entry No.P000777 & Challan Entry No A000001"},
             .not_printed = {"rerun this option"}}};
}

TEST(ChallanCheckOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    reportroad::run_on_x_at_screen_sizes("ChallanCheckOnXServer.*", kChildFlag, kSizeEnv, 120);
}

// Runs in the process the test above starts, on its X server.
TEST(ChallanCheckOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    // The second edition's settings.
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    for (auto [k, v] : {std::pair{"BHNOWIDTH", 10}, std::pair{"STRATEWIDTH", 8}, std::pair{"STQTYWIDTH", 5},
                        std::pair{"PDBOXWIDTH", 3}, std::pair{"PR3DECIMAL", 2}})
        company.set(rt::Symbol(k), Value(v));
    company.set("PRINTMODE"_sym, Value("D"));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    challantest::fill_challan();
    validation_windows::add_challan_check_command(gui::SHELLWINDOW::static_class());
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
    // The invoice lists completed; the pending quantities left as they were.
    EXPECT_EQ(testkit::rows_by_dbfread(os::find_case_insensitive(company.folder.str(), "C_PKDTL.DBF"),
                                       "LDISEQNO,CHALANNO,PHSEQNO,PENDQTY1")
                  .value_or(std::vector<std::string>{"dbfread missing"}),
              (std::vector<std::string>{"01|||0", "02||P000123,P000777|5"}));
    GOQXCONST = Value();
}

}  // namespace challancheck_x11
