// The chooser of every state's VAT forms on the Qt backend, at 1024 x 768
// and at 1280 x 1024 and on a real X server: its 123 buttons in their eight
// columns, each caption in its room, none over another, the window on the
// screen; with the screen setting on, the buttons in 10 points still fit.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/tax/vatformmenus.h"
#include "core/context.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/settings.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace vatchooser_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_VATCHOOSER_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(VatChooserOnQt, kScreenEnv, "VatChooserOnQt.DrawnWhole")

TEST(VatChooserOnQt, DrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    for (const bool resolution : {false, true}) {
        SCOPED_TRACE(resolution ? "screen setting on" : "screen setting off");
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(resolution));
        Value chooser(rt::create("DIRIVOZI"_sym, {Value(shell)}));
        rt::send(chooser, "SHOW"_sym);
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*dynamic_cast<gui::Element*>(chooser.object_value()));
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Vat Forms");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"VATFORM07", "VATFORMCST9B", "VATFORMJK11A", "VATFORMPUNJAB5", "VATFORMUP24TAXDETAIL",
                                "VATFORMJVAT200", "VATFORMHARLP3AC", "ENDWINDOW"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The columns left to right, the bill details beside their forms,
        // Exit under the last column.
        EXPECT_LT(by_key["VATFORM07"].rect.x, by_key["VATFORMCST9B"].rect.x);
        EXPECT_LT(by_key["VATFORMJVAT200"].rect.x, by_key["VATFORMHARLP3AC"].rect.x);
        EXPECT_EQ(by_key["JVAT404BILLDETAIL"].rect.y, by_key["VATFORMJVAT404"].rect.y);
        EXPECT_GT(by_key["JVAT404BILLDETAIL"].rect.x, by_key["VATFORMJVAT404"].rect.x);
        EXPECT_EQ(by_key["ENDWINDOW"].rect.x, by_key["VATFORMHARLP3AC"].rect.x);
        EXPECT_GT(by_key["ENDWINDOW"].rect.y, by_key["VATFORMHARST38"].rect.y);
        rt::send(chooser, "ENDWINDOW"_sym);
        pump();
    }
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace vatchooser_qt_test
