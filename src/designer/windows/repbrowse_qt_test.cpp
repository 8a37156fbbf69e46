// A report definition's browse run on the Qt backend: its parameter window
// (the rows the definition's parameter rows give, a date, an amount, a
// combo box, a check box and a push button, above the print menu), then
// the result grid its run to the screen asks for, both drawn whole at
// 1024 x 768 and at 1280 x 1024 and on a real X server.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "designer/report/tables.h"
#include "designer/windows/report/repbrowseface.h"
#include "designer/windows/report/repprint_testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "ui/qtcompany_testkit.h"

namespace repbrowse_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_REPBROWSE_SCREEN";

using screenkit::expect_drawn_whole;

// KN / LIST1: the accounts of an opening balance of a minimum amount, the
// parties picked by a push button.
void browse_definition() {
    repprinttest::definition({.code = "LIST1", .name = "Balances Listed", .aligned_total = false, .parties = true});
}

using qtcompany::pump;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(RepBrowseOnQt, kScreenEnv, "RepBrowseOnQt.WindowsDrawn")

TEST(RepBrowseOnQt, WindowsDrawn) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes and OnAnXServer";
    qtcompany::Company company;
    browse_definition();
    auto r = rt::ref_cast<REP_PRINTBROWSE>(
        rt::create("REP_PRINTBROWSE"_sym, {Value(company.shell), Value(false), Value(false)}));
    rt::send(*r, "EXPOSE"_sym, {Value("LIST1"), Value("KN")});
    pump();
    auto drawn = [](const Value& page) {
        auto* w = page.is_object() ? dynamic_cast<gui::WINDOW*>(page.object_value()) : nullptr;
        EXPECT_NE(w, nullptr);
        return w ? qtgui::drawn_window(*w) : qtgui::DrawnWindow{};
    };
    auto keyed = [](const qtgui::DrawnWindow& d) {
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        return by_key;
    };
    {
        const qtgui::DrawnWindow d = drawn(r->PARAMWINDOW());
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Balances Listed");
        auto by_key = keyed(d);
        for (const char* key : {"DASON", "NMINAMT", "CKIND", "LDETAIL", "PB1", "ZZONSCREEN", "PUSHREPOKBUTTON"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The rows keep the order of their row numbers, above the print menu.
        EXPECT_LT(by_key["DASON"].rect.y, by_key["NMINAMT"].rect.y);
        EXPECT_LT(by_key["CKIND"].rect.y, by_key["LDETAIL"].rect.y);
        EXPECT_LT(by_key["LDETAIL"].rect.y, by_key["PB1"].rect.y);
        EXPECT_LT(by_key["PB1"].rect.y, by_key["ZZONSCREEN"].rect.y);
    }
    // The amount as the window hands it over on OK, the rows to the screen.
    r->take({.report = "LIST1", .client = "KN", .values = {{"nMinAmt", Value(100.0)}}});
    ASSERT_TRUE(r->run_to(1));
    pump();
    EXPECT_EQ(r->COLARRAY.size(), 2u);
    {
        const qtgui::DrawnWindow d = drawn(r->OPARAMWINDOW);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Balances Listed");
        auto by_key = keyed(d);
        for (const char* key : {"MBROWSER", "PBPRINT", "PBEXIT"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_LT(by_key["MBROWSER"].rect.y, by_key["PBEXIT"].rect.y);
    }
    rt::try_send(r->OPARAMWINDOW, "DESTROY"_sym);
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace repbrowse_qt_test
