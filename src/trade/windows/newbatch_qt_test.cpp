// The new-batch dialog of transaction entry on the Qt backend: its first
// line, the batch detail strip and the OK button drawn whole at 1024 x 768
// and at 1280 x 1024, and on a real X server, with a changed MRP carrying
// the rates along on the real toolkit.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/runtime/date.h"
#include "tables/kit/values.h"
#include "trade/windows/entrydialogs/batchwins.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace newbatch_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_NEWBATCH_SCREEN";

using screenkit::expect_drawn_whole;

double value_of(NEWBATCHWINDOW& w, const char* member) {
    return tables::num(rt::access(ui::control(w, rt::Symbol(member)), "VALUE"_sym));
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(NewBatchOnQt, kScreenEnv, "NewBatchOnQt.DrawnWithItsRates")

TEST(NewBatchOnQt, DrawnWithItsRates) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    for (const char* s : {"SALESINBOX", "USEEXPIRY"}) rt::assign(GOSYSCONST, rt::Symbol(s), Value(true));
    rt::assign(GOSYSCONST, "BTNAME"_sym, Value("Batch"));
    table("BATCH"_sym)->CLOSE();

    auto w = rt::ref_cast<NEWBATCHWINDOW>(rt::create("NEWBATCHWINDOW"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*w, "INITRATES"_sym,
             {Value("AX 12"), day(2014, 7, 1), Value("B"), Value(100.0), Value(80.0), Value(88.0), Value(85.0),
              Value(70.0), Value(75.0), day(2016, 3, 1), day(2014, 1, 1), Value(0.0), Value(0.0), Value("")});
    std::vector<Value> flags{Value(true), Value(true)};
    for (int i = 0; i < 11; ++i) flags.push_back(Value(true));
    flags.push_back(Value(true));

    auto late = std::make_shared<bool>(false);
    bool checked = false;
    qtgui::after(0, [&] {
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "New Batch Entry");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key :
             {"MBHNO", "MBHBOX", "MBHLOOSE", "MLTI", "MLTE", "MBHSTOCKDT", "MBHMRP", "MBHPPRICE", "MBHTPRICE",
              "MBHSPRICE", "MBHIPRICE", "MBHNPRICE", "MBHMFG", "MBHEXPIRY", "MBHEXDUTY", "MBHTPR", "RETURNTOOWNER"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_FALSE(by_key.count("MBHBOXSIZE") && by_key["MBHBOXSIZE"].visible);
        // The rates in one strip, left to right, the OK button below it.
        EXPECT_LT(by_key["MBHMRP"].rect.x, by_key["MBHTPR"].rect.x);
        EXPECT_GE(by_key["RETURNTOOWNER"].rect.y, by_key["MBHMRP"].rect.y + by_key["MBHMRP"].rect.height);
        // A new MRP typed on the toolkit carries the rates along.
        rt::send(ui::control(*w, "ODCMBHMRP"_sym), "SETFOCUS"_sym);
        pump();
        rt::assign(ui::control(*w, "ODCMBHMRP"_sym), "TEXTVALUE"_sym, Value("120"));
        rt::send(ui::control(*w, "ODCMBHTPRICE"_sym), "SETFOCUS"_sym);
        pump();
        EXPECT_DOUBLE_EQ(value_of(*w, "ODCMBHTPRICE"), 96);
        EXPECT_DOUBLE_EQ(value_of(*w, "ODCMBHPPRICE"), 84);
        checked = true;
        rt::send(*w, "RETURNTOOWNER"_sym);
    });
    rt::Ref<NEWBATCHWINDOW> keep(w);
    qtgui::after(10000, [keep, late] {
        if (keep->alive()) {
            *late = true;
            rt::send(*keep, "DESTROY"_sym);
        }
    });
    rt::send(*w, "SHOW"_sym, rt::Args(flags.data(), flags.size()));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(*late) << "the dialog did not close";
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace newbatch_qt_test
