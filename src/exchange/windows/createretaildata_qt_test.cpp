// The retail data-set window on the Qt backend, at 1024 x 768 and at 1280 x
// 1024, offscreen and on a real X server: drawn whole (every text in its
// room, no control over another, the window on the screen), a folder that
// cannot take the data set refused with the window left open, and Esc with
// Ctrl held leaving it open while Esc alone closes it.
#include <gtest/gtest.h>

#include "exchange/windows/createretaildata.h"
#include "exchange/windows/qtwindows_testkit.h"
#include "exchange/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace createretaildata_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_CREATERETAILDATA_SCREEN";

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(CreateRetailDataOnQt, kScreenEnv, "CreateRetailDataOnQt.DrawnWholeRefusesAndClosesOnEsc")

TEST(CreateRetailDataOnQt, DrawnWholeRefusesAndClosesOnEsc) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    exchange_windows::register_classes();
    auto w = rt::ref_cast<exchange_windows::CREATERETAILDATA>(
        rt::create("CREATERETAILDATA"_sym, {Value(company.shell)}));
    ASSERT_TRUE(w);
    exwinqt::expect_shown_whole(*w, "Create Data For Larkspindle");

    // The company's own folder is refused and nothing is written there.
    rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(company.folder.win()));
    qtgui::click(exwinqt::element(*w, "OCCPBOK"));
    for (int i = 0; i < 50 && company.quiet.boxes.empty(); ++i) pump();
    ASSERT_EQ(company.quiet.boxes.size(), 1u);
    EXPECT_NE(company.quiet.boxes[0].find("company's own folder"), std::string::npos) << company.quiet.boxes[0];
    EXPECT_TRUE(w->alive());

    exwinqt::expect_closed_by_esc_alone(*w, exwinqt::element(*w, "ODCPATH"));
}

}  // namespace createretaildata_qt_test
