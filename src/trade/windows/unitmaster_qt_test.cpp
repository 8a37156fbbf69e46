// The unit master on the Qt backend over a distributor's units: the list
// with its columns and the one-row entry form opened for a new unit and for
// a stored one, drawn whole at 1024 x 768 and at 1280 x 1024, and on a real
// X server: every text in its room, no control over another, the window on
// the screen.
#include <gtest/gtest.h>

#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "trade/windows/productmasters/unitmaster.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"

namespace unitmaster_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_UNITMASTER_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(UnitMasterOnQt, kScreenEnv, "UnitMasterOnQt.DrawnWithItsUnits")

TEST(UnitMasterOnQt, DrawnWithItsUnits) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    {
        auto u = table("C_UNIT"_sym);
        row(*u, {{"UNITCD", Value("00001")},
                 {"UNIT1", Value("STRIP")},
                 {"UNIT2", Value("TABLET")},
                 {"CONVFACTOR", Value(10.0)},
                 {"SELL_LOOSE", Value(true)}});
        row(*u, {{"UNITCD", Value("00002")},
                 {"UNIT1", Value("BOTTLE")},
                 {"UNIT2", Value("ML")},
                 {"CONVFACTOR", Value(100.0)}});
        u->CLOSE();
    }
    auto list = rt::ref_cast<UNITBROWSER>(rt::create("UNITBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Unit Master");
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_EQ(list->grid()->shown_texts().size(), 2u);
    }
    for (const char* command : {"TBADD", "TBMODIFY"}) {
        SCOPED_TRACE(command);
        rt::send(list->server(), "GOTOP"_sym);
        rt::send(*list, rt::Symbol(command));
        auto* form = dynamic_cast<UNITWINDOW*>(list->TBWINDOW.object_value());
        ASSERT_NE(form, nullptr);
        pump();
        {
            const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
            expect_drawn_whole(d, {"TBCANCEL"});
            std::map<std::string, qtgui::DrawnControl> by_key;
            for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
            // Side by side in the order of the list's columns; the code unseen.
            const char* keys[] = {"MUNIT1", "MCONVFACTOR", "MUNIT2", "MSELL_LOOSE"};
            for (const char* key : keys) EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
            for (size_t i = 1; i < std::size(keys); ++i)
                EXPECT_GE(by_key[keys[i]].rect.x, by_key[keys[i - 1]].rect.x + by_key[keys[i - 1]].rect.width)
                    << keys[i];
            EXPECT_FALSE(by_key.count("MUNITCD") && by_key["MUNITCD"].visible);
        }
        rt::send(*form, "TBCANCEL"_sym);
        pump();
    }
    rt::send(*list, "TBEXIT"_sym);
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace unitmaster_qt_test
