// The chart front end's options window and the chart window on the
// headless window layer: the chart type picked in the options window, the
// options kept for the next time, the chart the window holds for its
// control, and the printed page with and without its heading lines.
#include "reports/windows/graphwindow.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/chart.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "reports/tbgraph.h"
#include "reports/windows/register.h"
#include "ui/dialogs/paramwin.h"
#include "ui/testkit.h"

using namespace uitest;
using rt::Value;

namespace {

Value arr(std::initializer_list<Value> l) { return Value(rt::Array(l)); }

class ChartWindows : public UiFixture {
protected:
    void SetUp() override { reports_windows::register_classes(); }

    static std::vector<GRAPHWINDOW*> chart_windows() {
        std::vector<GRAPHWINDOW*> out;
        for (gui::WINDOW* w : gui::model().top_windows())
            if (auto* g = dynamic_cast<GRAPHWINDOW*>(w); g && g->alive()) out.push_back(g);
        return out;
    }
    static const gui::ChartSpec& shown(GRAPHWINDOW& w) {
        return dynamic_cast<gui::CHARTVIEW&>(*w.OCHART.object_value()).chart();
    }
    // Three products of one series, sold in two months.
    static Value rows() {
        return arr({arr({arr({Value("ASPIRIN 75"), Value("APR")}), arr({Value(10)})}),
                    arr({arr({Value("CROCIN  500"), Value("APR")}), arr({Value(30)})}),
                    arr({arr({Value("DOLO 650"), Value("MAY")}), arr({Value(60)})})});
    }
};

TEST_F(ChartWindows, OptionsWindowPicksTheTypeAndKeepsItsChoices) {
    rt::Ref<TBGRAPH> g = rt::ref_cast<TBGRAPH>(rt::create(
        "TBGRAPH"_sym, {Value(), Value("Sales Graph"), arr({arr({Value("Qty"), Value(true)})}),
                        arr({Value("Product"), Value("Month")}), Value("Box")}));
    for (const Value& r : rows().array_value()) g->ADDDATAINGRAPH({r.array_value().get(1), r.array_value().get(2)});
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Graph Options"), [](Dialog& d) {
        d.click("LLINE");
        d.click("LSHOWROWCAPTION2");
        d.click("PBOK");
    });
    g->SHOW({});
    std::vector<GRAPHWINDOW*> open = chart_windows();
    ASSERT_EQ(open.size(), 1u);
    GRAPHWINDOW& w = *open[0];
    EXPECT_EQ(w.TYPE, "DRAWLINE"_sym);
    EXPECT_TRUE(w.LSHOWALLCAPTION1);
    EXPECT_FALSE(w.LSHOWALLCAPTION2);
    EXPECT_EQ(w.NROWCOUNT, 3);
    EXPECT_EQ(w.NSERIESCOUNT, 1);
    EXPECT_EQ(w.NMAXDATA, 60);
    EXPECT_EQ(w.NMINDATA, 10);
    EXPECT_EQ(w.NTOTALDATA, 100);
    const gui::ChartSpec& c = shown(w);
    EXPECT_EQ(c.kind, gui::ChartSpec::Kind::Line);
    EXPECT_EQ(c.categories, (std::vector<std::string>{"ASPIRIN 75\nAPR", "CROCIN  500", "DOLO 650\nMAY"}));
    EXPECT_EQ(c.series[0].tips[1], "CROCIN  500, APR Qty = 30 Box");
    // A change of type draws the other chart.
    rt::assign(Value(&w), "TYPE"_sym, Value("DRAWPIE"_sym));
    EXPECT_EQ(shown(w).kind, gui::ChartSpec::Kind::Pie);
    EXPECT_EQ(w.caption(), "Product Month Wise Qty Information");
    rt::send(w, "PBEXIT"_sym);
    EXPECT_TRUE(chart_windows().empty());

    // The next time the window opens with the line chart ticked; Exit
    // opens no chart.
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [](Dialog& d) {
        auto* line = dynamic_cast<gui::CONTROL*>(
            dynamic_cast<ui::PARAMETERWINDOW&>(d.window()).control_named(Value("LLINE"_sym)).object_value());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(rt::is_true(line->value()));
        d.click("PBDESTROY");
    });
    g->SHOW({});
    EXPECT_TRUE(chart_windows().empty());
    EXPECT_EQ(g->GRAPHOPT, "L");
}

TEST_F(ChartWindows, PrintsOnePageWithOrWithoutItsHeadings) {
    gui::PrinterSettings pdf;
    pdf.device = "Office Laser";
    robot.backend().printer_list = {pdf};
    for (bool heading : {true, false}) {
        rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
            "GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value("DRAWBAR"_sym), Value("Sales Graph"),
                            arr({arr({Value("Qty"), Value(true)})}), rows(), arr({Value("Product")}), Value("Box"),
                            Value(), Value(), Value(heading)});
        w->COMPANY = "SHARMA MEDICAL AGENCIES";
        w->COADDRESS = "12 STATION ROAD, NAGPUR";
        robot.backend().printed.clear();
        rt::send(*w, "PBPRINT"_sym);
        ASSERT_EQ(robot.backend().printed.size(), 1u);
        const gui::PrintJob& job = robot.backend().printed[0];
        EXPECT_EQ(job.name, "Graph");
        ASSERT_EQ(job.pages.size(), 1u);
        const gui::Page& page = job.pages[0];
        EXPECT_EQ(page.texts(), heading ? (std::vector<std::string>{"SHARMA MEDICAL AGENCIES", "12 STATION ROAD, NAGPUR",
                                                                    "Sales Graph"})
                                        : std::vector<std::string>{});
        size_t charts = 0;
        for (const gui::DisplayItem& it : page.items)
            if (it.kind == gui::DisplayItem::Kind::Chart) {
                ++charts;
                ASSERT_TRUE(it.chart);
                EXPECT_EQ(it.chart->kind, gui::ChartSpec::Kind::Bar);
                // Below the heading lines, inside the page.
                EXPECT_LT(it.a.y + it.size.height, page.size.height * 94 / 100);
                EXPECT_LE(it.a.x + it.size.width, page.size.width);
            }
        EXPECT_EQ(charts, 1u);
        rt::send(*w, "PBEXIT"_sym);
    }
    // No printer: nothing printed, the user told.
    robot.backend().printer_list.clear();
    robot.backend().printed.clear();
    rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
        "GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value(), Value("Sales Graph"),
                        arr({arr({Value("Qty"), Value(true)})}), rows(), arr({Value("Product")}), Value("Box")});
    EXPECT_EQ(w->TYPE, "DRAWCOLUMN"_sym);
    robot.answer_box(Match::any().text("Printer not ready."), Box::Ok);
    rt::send(*w, "PBPRINT"_sym);
    EXPECT_TRUE(robot.backend().printed.empty());
    rt::send(*w, "PBEXIT"_sym);
}

TEST_F(ChartWindows, PictureButtonsUnderTheChart) {
    rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
        "GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value("DRAWCOLUMN"_sym), Value("Sales Graph"),
                        arr({arr({Value("Qty"), Value(true)})}), rows(), arr({Value("Product")}), Value("Box")});
    const gui::Size win = w->size(), client = w->client_size();
    struct Want {
        Value button;
        const char* name;
        const char* picture;
        const char* tip;
        int x;
    } wants[] = {{w->OPRINTBUTTON, "PBPRINT", "BMPTBPRINT", "Print Graph",
                  static_cast<int>(win.width / 2 - win.width * 0.04)},
                 {w->OEXITBUTTON, "PBEXIT", "BMPTBEXIT", "Exit from graph.", win.width / 2 + 1}};
    for (const Want& b : wants) {
        auto* c = dynamic_cast<gui::CONTROL*>(b.button.object_value());
        ASSERT_NE(c, nullptr) << b.name;
        EXPECT_EQ(c->name_symbol(), rt::Symbol(b.name));
        EXPECT_EQ(c->control_id(), 6000);
        EXPECT_EQ(rt::string_or_text(rt::access(rt::access(b.button, "IMAGE"_sym), "RESOURCE"_sym)), b.picture);
        EXPECT_EQ(c->caption(), "");  // the picture alone
        EXPECT_EQ(rt::string_or_text(rt::access(b.button, "TOOLTIPTEXT"_sym)), b.tip);
        // At the middle of the bottom edge, 4% of the width wide, 5% of the
        // height high.
        EXPECT_EQ(c->origin().x, b.x) << b.name;
        EXPECT_EQ(c->origin().y, static_cast<int>(win.height * 0.005)) << b.name;
        EXPECT_EQ(c->size().width, static_cast<int>(client.width * 0.04)) << b.name;
        EXPECT_EQ(c->size().height, static_cast<int>(client.height * 0.05)) << b.name;
    }
    // The chart over the rest of the window, its texts 2.4% of the window
    // high.
    auto* chart = dynamic_cast<gui::CHARTVIEW*>(w->OCHART.object_value());
    ASSERT_NE(chart, nullptr);
    const gui::CONTROL* exit = dynamic_cast<gui::CONTROL*>(w->OEXITBUTTON.object_value());
    EXPECT_GE(chart->origin().y, exit->origin().y + exit->size().height);
    EXPECT_EQ(chart->origin().y + chart->size().height, client.height);
    EXPECT_NEAR(shown(*w).font_share * chart->size().height, 0.024 * client.height, 1e-9);
    EXPECT_EQ(shown(*w).stretch, 1);
    EXPECT_TRUE(w->LFITSWINDOW);
    rt::send(*w, "PBEXIT"_sym);
}

TEST_F(ChartWindows, MoreThanThirtyValuesScrollAndAreNotPrinted) {
    gui::PrinterSettings laser;
    laser.device = "Office Laser";
    robot.backend().printer_list = {laser};
    // Products whose codes are shorter than the field, one with inner blanks.
    auto products = [](int n) {
        rt::Array out;
        for (int i = 1; i <= n; ++i)
            out.add(arr({arr({Value(i == 2 ? "DOLO  650 " : "P" + std::to_string(i) + "  ")}), arr({Value(10.0 * i)})}));
        return Value(out);
    };
    struct Case {
        const char* type;
        int rows;
        bool fits;
        int scroll_bar;
    } cases[] = {{"DRAWCOLUMN", 30, true, 0}, {"DRAWCOLUMN", 31, false, 14}, {"DRAWLINE", 45, false, 14},
                 {"DRAWBAR", 60, false, 0},   {"DRAWPIE", 20, true, 0}};
    for (const Case& c : cases) {
        rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
            "GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value(rt::Symbol(c.type)), Value("Sales Graph"),
                            arr({arr({Value("Qty"), Value(true)})}), products(c.rows), arr({Value("Product")}),
                            Value("Box")});
        EXPECT_EQ(w->LFITSWINDOW, c.fits) << c.type << " " << c.rows;
        EXPECT_EQ(w->HEIGHTOFSCROLLBAR, c.scroll_bar) << c.type << " " << c.rows;
        EXPECT_DOUBLE_EQ(shown(*w).stretch, c.fits ? 1.0 : c.rows / 30.0) << c.type << " " << c.rows;
        // The buttons stay above the scroll bar.
        const auto* exit = dynamic_cast<gui::CONTROL*>(w->OEXITBUTTON.object_value());
        EXPECT_EQ(exit->origin().y, c.scroll_bar + static_cast<int>(w->size().height * 0.005));
        robot.backend().printed.clear();
        if (!c.fits) robot.answer_box(Match::any().text("Select less data to print graph."), Box::Ok);
        rt::send(*w, "PBPRINT"_sym);
        EXPECT_EQ(robot.backend().printed.size(), c.fits ? 1u : 0u) << c.type << " " << c.rows;
        // Once too wide, the window stays so: a pie drawn afterwards is not
        // printed either.
        if (!c.fits) {
            rt::assign(Value(w.get()), "TYPE"_sym, Value("DRAWPIE"_sym));
            robot.answer_box(Match::any().text("Select less data to print graph."), Box::Ok);
            rt::send(*w, "PBPRINT"_sym);
            EXPECT_TRUE(robot.backend().printed.empty());
        }
        rt::send(*w, "PBEXIT"_sym);
    }
}

}  // namespace
