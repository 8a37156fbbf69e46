// The head office's masters window on the Qt backend, at 1024 x 768 and at
// 1280 x 1024, offscreen and on a real X server: opened as the main window
// opens a class named by a menu item, drawn whole with its texts in their
// room, the schedule entry window over it likewise; a branch account
// re-mapped in the grid is written to ACCMAST and, once the window closes,
// to ACSUM.
#include <gtest/gtest.h>

#include "exchange/windows/homasters.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace homasters_qt_test {

using rt::Value;
using namespace qtcompany;

const char* const kScreenEnv = "VRQ_HOMASTERS_SCREEN";

std::vector<std::string> field_of(rt::Symbol cls, const char* field) {
    std::vector<std::string> out;
    auto t = table(cls);
    for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::alltrim(rt::string_or_text(t->get(rt::Symbol(field)))));
    t->CLOSE();
    return out;
}

VRQ_AT_TWO_SCREEN_SIZES(HeadOfficeMastersOnQt, kScreenEnv, "HeadOfficeMastersOnQt.DrawnWholeAndARemapIsWritten")

TEST(HeadOfficeMastersOnQt, DrawnWholeAndARemapIsWritten) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto s = table("SCHMAST"_sym);
        row(*s, {{"SCISNO", Value(17)}, {"SCNEWISNO", Value(17)}, {"SCNAME", Value("HO Cash")}});
        row(*s, {{"SCISNO", Value(18)}, {"SCNEWISNO", Value(18)}, {"SCNAME", Value("HO Bank")}});
        s->CLOSE();
        auto m = table("ACCMAST"_sym);
        row(*m, {{"ACISNO", Value("B1")},
                 {"BRCODE", Value("02")},
                 {"ACNAME", Value("SBI")},
                 {"ACNEWISNO", Value("0000009")},
                 {"ACNEWNAME", Value("Own Bank")},
                 {"SCNEWISNO", Value(17)}});
        row(*m, {{"ACISNO", Value("C01")},
                 {"BRCODE", Value("01")},
                 {"ACNAME", Value("Cash")},
                 {"ACNEWISNO", Value("0000001")},
                 {"ACNEWNAME", Value("Bank HO")},
                 {"SCNEWISNO", Value(18)}});
        m->CLOSE();
        auto a = table("ACSUM"_sym);
        row(*a, {{"BRCODE", Value("02")},
                 {"ACISNO", Value("B1")},
                 {"OLDACISNO", Value("B1")},
                 {"ACNAME", Value("SBI")},
                 {"SCISNO", Value(7)},
                 {"AMTCR", Value(250.75)}});
        a->CLOSE();
    }
    // No menu names it: the main window's rule opens a class of the name.
    ASSERT_TRUE(gui::run_command(*company.shell, "SHOWVELMORAMASTER"_sym));
    pump();
    auto* w =
        dynamic_cast<SHOWVELMORAMASTER*>(screenkit::window_of_class("SHOWVELMORAMASTER"_sym, company.shell.get()));
    ASSERT_NE(w, nullptr);
    const qtgui::DrawnWindow drawn = qtgui::drawn_window(*w);
    screenkit::expect_drawn_whole(drawn);
    screenkit::expect_caption_fits(*w);
    EXPECT_EQ(drawn.title, "Masters");

    rt::send(*w, "PBADD"_sym);
    pump();
    auto* entry = dynamic_cast<SCMSTWIN*>(screenkit::window_of_class("SCMSTWIN"_sym, company.shell.get()));
    ASSERT_NE(entry, nullptr);
    screenkit::expect_drawn_whole(qtgui::drawn_window(*entry));
    rt::send(*entry, "PBCANCEL"_sym);
    pump();

    // SBI of branch 02 re-mapped to the head office's 0000001.
    auto* branches = ui::as<gui::BBROWSER>(ui::control(*w, "ODCMACCMASTBROWSER2"_sym));
    ASSERT_NE(branches, nullptr);
    qtgui::click(*branches);
    pump();
    branches->set_column(5);
    qtgui::key(gui::VK_F2);
    pump();
    EXPECT_TRUE(branches->editing());
    for (int i = 0; i < 8; ++i) qtgui::key(gui::VK_BACK, "\b");
    for (char c : std::string("0000001")) qtgui::key(c, std::string(1, c));
    pump();
    EXPECT_EQ(branches->edit_text(), "0000001");
    qtgui::key(gui::VK_RETURN);
    pump();
    EXPECT_FALSE(branches->editing());
    EXPECT_EQ(field_of("ACCMAST"_sym, "ACNEWNAME"), (std::vector<std::string>{"Bank HO", "Bank HO"}));
    EXPECT_EQ(field_of("ACSUM"_sym, "ACISNO"), (std::vector<std::string>{"B1"}));
    auto* ok = dynamic_cast<gui::Element*>(ui::control(*w, "OCCDESTROY"_sym).object_value());
    ASSERT_NE(ok, nullptr);
    qtgui::click(*ok);
    pump();
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(field_of("ACSUM"_sym, "ACISNO"), (std::vector<std::string>{"0000001"}));
    EXPECT_EQ(field_of("ACSUM"_sym, "SCNAME"), (std::vector<std::string>{"HO Bank"}));
    EXPECT_TRUE(company.quiet.boxes.empty());
}

}  // namespace homasters_qt_test
