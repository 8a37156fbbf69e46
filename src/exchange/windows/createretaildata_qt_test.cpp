// The retail data-set window on the Qt backend, at 1024 x 768 and at 1280 x
// 1024, offscreen and on a real X server: drawn whole (every text in its
// room, no control over another, the window on the screen), a folder that
// cannot take the data set refused with the window left open, and Esc with
// Ctrl held leaving it open while Esc alone closes it.
#include <gtest/gtest.h>

#include "exchange/windows/createretaildata.h"
#include "exchange/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

using rt::Value;

namespace createretaildata_qt_test {
const char* const kScreenEnv = "VRQ_CREATERETAILDATA_SCREEN";
}  // namespace createretaildata_qt_test

using namespace createretaildata_qt_test;
using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(CreateRetailDataOnQt, kScreenEnv, "CreateRetailDataOnQt.DrawnWholeRefusesAndClosesOnEsc")

TEST(CreateRetailDataOnQt, DrawnWholeRefusesAndClosesOnEsc) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    exchange_windows::register_classes();
    auto w = rt::ref_cast<exchange_windows::CREATERETAILDATA>(
        rt::create("CREATERETAILDATA"_sym, {Value(company.shell)}));
    ASSERT_TRUE(w);
    rt::send(*w, "SHOW"_sym);
    pump();
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Create Data For Larkspindle");

    auto ctl = [&](const char* m) -> gui::Element& {
        return *dynamic_cast<gui::Element*>(ui::control(*w, rt::Symbol(m)).object_value());
    };
    // The company's own folder is refused and nothing is written there.
    rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(company.folder.win()));
    qtgui::click(ctl("OCCPBOK"));
    for (int i = 0; i < 50 && company.quiet.boxes.empty(); ++i) pump();
    ASSERT_EQ(company.quiet.boxes.size(), 1u);
    EXPECT_NE(company.quiet.boxes[0].find("company's own folder"), std::string::npos) << company.quiet.boxes[0];
    EXPECT_TRUE(w->alive());

    qtgui::click(ctl("ODCPATH"));
    pump();
    qtgui::key_hold(gui::VK_CONTROL, true);
    qtgui::key(gui::VK_ESCAPE);
    qtgui::key_hold(gui::VK_CONTROL, false);
    pump();
    EXPECT_TRUE(w->alive()) << "Ctrl+Esc closed the window";
    qtgui::key(gui::VK_ESCAPE);
    pump();
    EXPECT_FALSE(w->alive()) << "Esc did not close the window";
}
