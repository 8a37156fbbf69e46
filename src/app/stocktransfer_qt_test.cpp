// The stock location transfer dialog on the Qt backend over a company whose
// stock lies at several locations, drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server: every text in its room, no control
// over another, the dialog on the screen; a quantity entered in the grid is
// moved when OK is pressed.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/qtcompany_testkit.h"
#include "app/screens_testkit.h"
#include "app/start.h"
#include "app/x11_testkit.h"
#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "trade/windows/stocktransfer/stocktransferwin.h"
#include "ui/grid/browser.h"

using rt::Value;

namespace stocktransfer_qt_test {

const char* const kScreenEnv = "VRQ_STOCKTRANSFER_SCREEN";

using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

ChildRun run_child(int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, "StockTransferOnQt.DrawnWithItsRows", width, height, x_display);
}

}  // namespace stocktransfer_qt_test

using namespace stocktransfer_qt_test;
using namespace qtcompany;

TEST(StockTransferOnQt, AtTwoScreenSizes) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ChildRun r = run_child(width, height);
        EXPECT_TRUE(r.passed) << r.output;
    }
}

TEST(StockTransferOnQt, OnAnXServer) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    const ChildRun r = run_child(1024, 768, x.display());
    EXPECT_TRUE(r.passed) << r.output;
}

TEST(StockTransferOnQt, DrawnWithItsRows) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    stocktransfertest::stock_company();
    const auto before = stocktransfertest::stock_totals();

    const rt::Array params{Value("P1"),      Value(""), Value("02"), Value(""),    Value(1),
                           day(2014, 7, 15), Value(1),  Value(),     Value(false), Value(true)};
    auto w = rt::ref_cast<STOCKTRANSFERWIN>(
        rt::create("STOCKTRANSFERWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value(params)}));
    ASSERT_TRUE(w);
    bool drawn = false;
    auto late = std::make_shared<bool>(false);
    qtgui::after(0, [&] {
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Stock Location Transfer Detail of Product P1-Paracip 500");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"STOCKTRANSFERBROWSER", "PBCHANGEONE", "PBOK", "PBCANCEL"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The buttons below the grid.
        EXPECT_GE(by_key["PBOK"].rect.y,
                  by_key["STOCKTRANSFERBROWSER"].rect.y + by_key["STOCKTRANSFERBROWSER"].rect.height);
        auto* g = dynamic_cast<ui::TBBROWSER*>(w->control(100));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->shown_texts().size(), 4u);
        // 10 units from the main godown, the last row.
        g->end();
        rt::send(*w, "PBCHANGEONE"_sym);
        EXPECT_TRUE(g->editing());
        rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("TRNQTY"_sym), Value(10)});
        g->end_edit(false);
        drawn = true;
        rt::send(*w, "PBOK"_sym);
    });
    qtgui::after(10000, [w, late] {
        if (w->alive()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(*late) << "the dialog did not close";
    EXPECT_EQ(w->MPDCURQTY, 0);  // no batch given: the target's single row is not read
    auto at = stocktransfertest::stock_totals(true);
    EXPECT_EQ(at["P1/B1@01"], 30);
    EXPECT_EQ(at["P1/B1@02"], 22);
    EXPECT_EQ(stocktransfertest::stock_totals(), before);
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}
