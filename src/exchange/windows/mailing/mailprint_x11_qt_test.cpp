// The address book's list print on a real X server, driven as a clerk
// drives it: the test starts Xvfb at 1024 x 768 and at 1280 x 1024 and runs
// the window in a process of its own on each, over an address book of two
// categories. The window is opened from the address book's list, drawn
// whole, tabbed through, a category and then one party of it picked in the
// program's selection windows, and run to a file whose text is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "exchange/windows/mailing/labelsprint.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "ui/qtcompany_testkit.h"
#include "ui/reportwindow_x11_testkit.h"

namespace mailprint_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_MAILPRINT_CHILD";
const char* const kSizeEnv = "VRQ_X11_MAILPRINT_SIZE";

std::vector<Case> cases() {
    return {{.name = "maillist",
             .cls = "CSPRINT"_sym,
             .title = "Mailing List Print",
             // The address book's list and its Print.
             .list = [](gui::SHELLWINDOW& main) { return rt::create("MAILINGLISTBROWSER"_sym, {Value(&main)}); },
             .rows = {"PBCATEGORYLIST", "PBCSLIST", "ZZONFILE", "PUSHREPOKBUTTON"},
             // The chemists, and of them one shop.
             .steps = {pick("PBCATEGORYLIST", "CHEMISTS"), pick("PBCSLIST", "GANESH MEDICALS")},
             .file = "MAILLIST.TXT",
             .printed = {"Mailing List", "GANESH MEDICALS", "CHEMISTS", "NASIK - 422001"},
             .not_printed = {"DR RK MEHTA", "SHREE MEDICOS"},
             .stays = true}};
}

void fill_address_book() {
    auto c = table("PROF"_sym);
    row(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
    row(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
    c->CLOSE();
    auto b = table("NAME"_sym);
    struct P {
        const char *code, *category, *name, *address, *place, *pin;
    } parties[] = {{"A0001", "DR", "DR RK MEHTA", "12 MG ROAD", "PUNE", "411001"},
                   {"A0002", "CH", "GANESH MEDICALS", "SHOP 4, STATION ROAD", "NASIK", "422001"},
                   {"A0003", "CH", "SHREE MEDICOS", "2 CAMP", "SATARA", "415001"}};
    for (const P& p : parties)
        row(*b, {{"CSCD", Value(p.code)},
                 {"CSPFCD", Value(p.category)},
                 {"CSNAME", Value(p.name)},
                 {"CSADDR1", Value(p.address)},
                 {"CSPLNAME", Value(p.place)},
                 {"CSPIN", Value(p.pin)}});
    b->CLOSE();
}

TEST(MailingListPrintOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    for (auto [w, h] : screenkit::kScreenSizes) {
        SCOPED_TRACE(w);
        x11kit::Xvfb x(w, h);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
        ::setenv(kSizeEnv, (std::to_string(w) + "x" + std::to_string(h)).c_str(), 1);
        EXPECT_EQ(x11kit::run_child("MailingListPrintOnXServer.*", x.display(), kChildFlag, 120), 0);
    }
}

// Runs in the process the test above starts, on its X server.
TEST(MailingListPrintOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    company.set("CURRENTDATE"_sym, day(2024, 4, 30));
    company.set("PRINTMODE"_sym, Value("D"));
    company.set("PGMARGIN"_sym, Value(2));
    company.set("DIRECTADDMODE"_sym, Value(false));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    fill_address_book();
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
}

}  // namespace mailprint_x11
