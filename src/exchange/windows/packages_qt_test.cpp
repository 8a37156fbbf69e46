// The invoice packages' windows on the Qt backend, at 1024 x 768 and at
// 1280 x 1024, offscreen and on a real X server: the list, the package form
// over it and the rule form over the package form, each drawn whole on the
// screen; the rule read shows the fields it replaces and supplies, and a
// change made in the rule form is written.
#include <gtest/gtest.h>

#include "exchange/windows/packages.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace packages_qt_test {

using rt::Value;
using namespace qtcompany;

const char* const kScreenEnv = "VRQ_PACKAGES_SCREEN";

std::string shown(rt::Object& w, const char* member) {
    return rt::rtrim(rt::string_or_text(rt::access(ui::control(w, rt::Symbol(member)), gui::msg::VALUE())));
}

VRQ_AT_TWO_SCREEN_SIZES(PackagesOnQt, kScreenEnv, "PackagesOnQt.WindowsDrawnWholeAndARuleIsChanged")

TEST(PackagesOnQt, WindowsDrawnWholeAndARuleIsChanged) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto m = table("FILEMAP"_sym);
        row(*m, {{"PACKID", Value("HO")}, {"IMPFILE", Value("C_PIHDR")}, {"IMPFIELD", Value("BILLNO")},
                 {"EXPFILE", Value("PRODUCT")}, {"EXPFIELD", Value("PDCODE")}});
        row(*m, {{"PACKID", Value("HO")}, {"IMPFILE", Value("C_STOCK")}, {"IMPFIELD", Value("PDCD")},
                 {"EXPFILE", Value("C_STOCK")}, {"EXPBLOCK", Value("PDCD")}});
        m->CLOSE();
    }
    auto l = rt::ref_cast<EXPIMPBROWSER>(rt::create("EXPIMPBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(l);
    rt::send(*l, "SHOW"_sym);
    pump();
    const qtgui::DrawnWindow ld = qtgui::drawn_window(*l);
    screenkit::expect_drawn_whole(ld);
    EXPECT_EQ(ld.title, "Export-Import Invoice");

    rt::send(l->server(), "GOTO"_sym, {Value(1)});
    rt::send(*l, "TBMODIFY"_sym);
    pump();
    auto* f = dynamic_cast<EXPIMPWINDOW*>(l->TBWINDOW.object_value());
    ASSERT_TRUE(f);
    const qtgui::DrawnWindow fd = qtgui::drawn_window(*f);
    screenkit::expect_drawn_whole(fd);
    EXPECT_EQ(fd.title, "Export-Import Invoice");
    EXPECT_EQ(shown(*f, "ODCMPACKID"), "HO");

    rt::send(f->FILEMAPTBL, "GOTOP"_sym);
    rt::send(*f, "TBMODIFY"_sym);
    pump();
    auto* r = dynamic_cast<EXPIMPDTLWINDOW*>(f->TBDETAILWINDOW.object_value());
    ASSERT_TRUE(r);
    const qtgui::DrawnWindow rd = qtgui::drawn_window(*r);
    screenkit::expect_drawn_whole(rd);
    EXPECT_EQ(rd.title, "Export-Import Detail");
    EXPECT_EQ(shown(*r, "ODCMIMPFILE"), "C_PIHDR");
    EXPECT_EQ(shown(*r, "ODCMIMPFIELD"), "BILLNO");
    EXPECT_EQ(shown(*r, "ODCMEXPFIELD"), "PDCODE");
    rt::assign(ui::control(*r, "ODCMEXPFIELD"_sym), gui::msg::VALUE(), Value("PDNAME"));
    rt::send(*r, "TBOK"_sym);
    pump();
    rt::send(*f, "TBOK"_sym);
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty());
    {
        auto m = table("FILEMAP"_sym);
        m->go_top();
        EXPECT_EQ(rt::rtrim(rt::string_or_text(m->get("EXPFIELD"_sym))), "PDNAME");
        m->CLOSE();
    }
    EXPECT_TRUE(rt::is_true(rt::send(*l, "TBEXIT"_sym)));
    pump();
}

}  // namespace packages_qt_test
