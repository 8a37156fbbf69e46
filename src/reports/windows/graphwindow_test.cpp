// The chart front end's options window and the chart window on the
// headless window layer: the chart type picked in the options window and
// kept for the next time; what each chart type draws and where, on a
// window whose client area is 1000 x 600 (graph area at 100,90, 830 x 468;
// the chart font 6 x 14) and on a printed page; the scroll bars of a chart
// larger than the window; the tool tips, the buttons and printing.
#include "reports/windows/graphwindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "reports/tbgraph.h"
#include "reports/windows/register.h"
#include "ui/dialogs/paramwin.h"
#include "ui/testkit.h"

using namespace uitest;
using rt::Value;
using Items = std::vector<gui::DisplayItem>;
using K = gui::DisplayItem::Kind;
using Strings = std::vector<std::string>;

namespace {

Value arr(std::initializer_list<Value> l) { return Value(rt::Array(l)); }

Value series(std::initializer_list<const char*> names) {
    rt::Array out;
    for (const char* n : names) out.add(arr({Value(n), Value(true)}));
    return Value(out);
}

struct RowSpec {
    std::vector<std::string> captions;
    std::vector<double> values;
};
Value rows(std::initializer_list<RowSpec> spec) {
    rt::Array out;
    for (const RowSpec& r : spec) {
        rt::Array caps, vals;
        for (const std::string& c : r.captions) caps.add(Value(c));
        for (double v : r.values) vals.add(Value(v));
        out.add(arr({Value(caps), Value(vals)}));
    }
    return Value(out);
}

// What was drawn, one line each ("RECT 125,90 50x47"), of one kind and,
// for shapes, of one fill colour (texts and lines: any).
Strings drawn(const Items& items, K kind, std::optional<gui::ColorRef> colour = std::nullopt) {
    Strings out;
    for (const gui::DisplayItem& it : items)
        if (it.kind == kind && (!colour || (kind == K::Line ? it.pen_color : it.brush_color) == *colour))
            out.push_back(it.describe());
    return out;
}
bool has(const Strings& s, const std::string& one) { return std::find(s.begin(), s.end(), one) != s.end(); }
const gui::DisplayItem* text_item(const Items& items, const std::string& t) {
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Text && it.text == t) return &it;
    return nullptr;
}
// The angle of a wedge's edge point, in degrees clockwise from straight up.
double edge_angle(const gui::DisplayItem& pie, gui::Point p) {
    const double cx = pie.a.x + pie.size.width / 2.0, cy = pie.a.y + pie.size.height / 2.0;
    double a = std::atan2(p.x - cx, p.y - cy) * 180 / 3.141592653589793;
    return a < 0 ? a + 360 : a;
}

constexpr gui::ColorRef kPale = gui::rgb(255, 255, 220);
constexpr gui::ColorRef kGrid = gui::rgb(238, 225, 187);

class ChartWindows : public UiFixture {
protected:
    void SetUp() override { reports_windows::register_classes(); }

    static std::vector<GRAPHWINDOW*> chart_windows() {
        std::vector<GRAPHWINDOW*> out;
        for (gui::WINDOW* w : gui::model().top_windows())
            if (auto* g = dynamic_cast<GRAPHWINDOW*>(w); g && g->alive()) out.push_back(g);
        return out;
    }
    // A chart window with a client area of 1000 x 600.
    rt::Ref<GRAPHWINDOW> chart(const char* type, Value names, Value data, Value captions = arr({Value("Product")}),
                               const char* unit = "Box", bool all1 = false, bool all2 = true) {
        rt::Ref<GRAPHWINDOW> w =
            make<GRAPHWINDOW>("GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value(rt::Symbol(type)),
                                              Value("Sales Graph"), names, data, captions, Value(unit), Value(all1),
                                              Value(all2)});
        const gui::Size c = w->client_size(), s = w->size();
        rt::assign(Value(w.get()), gui::msg::SIZE(),
                   gui::make_dimension({s.width + 1000 - c.width, s.height + 600 - c.height}));
        EXPECT_EQ(w->client_size(), (gui::Size{1000, 600}));
        return w;
    }
    static void mouse(GRAPHWINDOW& w, gui::Model::Mouse kind, gui::Point at) {
        gui::model().mouse_input(w, kind, 1, at);
        gui::model().pump();
    }
    static gui::CONTROL& control(const Value& v) { return dynamic_cast<gui::CONTROL&>(*v.object_value()); }
    // Three products of one series, sold in two months.
    static Value products() {
        return rows({{{"ASPIRIN 75", "APR"}, {10}}, {{"CROCIN  500", "APR"}, {30}}, {{"DOLO 650", "MAY"}, {60}}});
    }
};

TEST_F(ChartWindows, OptionsWindowPicksTheTypeAndKeepsItsChoices) {
    rt::Ref<TBGRAPH> g = rt::ref_cast<TBGRAPH>(
        rt::create("TBGRAPH"_sym, {Value(), Value("Sales Graph"), series({"Qty"}),
                                   arr({Value("Product"), Value("Month")}), Value("Box")}));
    for (const Value& r : products().array_value()) g->ADDDATAINGRAPH({r.array_value().get(1), r.array_value().get(2)});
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
    w.paint();
    ASSERT_EQ(w.tips.size(), 3u);
    EXPECT_EQ(w.tips[1].text, "CROCIN  500, APR Qty = 30 Box");
    // A change of type draws the other chart.
    rt::assign(Value(&w), "TYPE"_sym, Value("DRAWPIE"_sym));
    w.paint();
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

// The options window's "&Values" and records buttons show the front end's
// lists over it; what is ticked there is charted. Escape closes it with
// nothing taken and no chart.
TEST_F(ChartWindows, OptionsWindowButtonsChooseTheSeriesAndEscapeTakesNothing) {
    rt::Ref<TBGRAPH> g =
        rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value("Sales Graph"), series({"Qty", "Free Qty"}),
                                                         arr({Value("Product")}), Value("Box")}));
    for (const Value& r : products().array_value()) {
        const rt::Array v = r.array_value().get(2).array_value();
        g->ADDDATAINGRAPH({r.array_value().get(1), arr({v.get(1), Value(v.get(1).number_value() / 10)})});
    }
    std::string records, list_caption;
    const gui::WINDOW* options = nullptr;
    const gui::WINDOW* list_owner = nullptr;
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Graph Options"), [&](Dialog& d) {
        options = &d.window();
        records = rt::string_or_empty(rt::access(Value(&d.control("SELECTRECORD")), "CAPTION"_sym));
        EXPECT_FALSE(d.has("LSHOWROWCAPTION2")) << "one caption name, one switch";
        d.click("SELECTVALUES");
        d.click("PBOK");
    });
    robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& d) {
        list_caption = d.window().caption();
        list_owner = d.window().owner_window();
        d.focus("SELECTIONLIST");
        d.click("PBSELECT");  // the first series off
        d.click("PBOK");
    });
    g->SHOW({});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(records, "&Product");
    EXPECT_EQ(list_caption, "Select values.");
    EXPECT_EQ(list_owner, options);
    EXPECT_TRUE(g->PARAMWINDOW.is_nil());
    std::vector<GRAPHWINDOW*> open = chart_windows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->NSERIESCOUNT, 1);
    EXPECT_EQ(open[0]->NMAXDATA, 6);
    rt::send(*open[0], "PBEXIT"_sym);

    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Graph Options"), [](Dialog& d) {
        d.click("LPIE");
        d.key(gui::VK_ESCAPE);
    });
    g->SHOW({});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(chart_windows().empty());
    EXPECT_EQ(g->GRAPHOPT, "C");
    EXPECT_TRUE(g->PARAMWINDOW.is_nil());
}

// Columns of 10, 30 and 60: the axis runs to 100 in tens (K 10), a column
// is 6% of 830 (49.8) with half a column between clusters.
TEST_F(ChartWindows, ColumnChartDrawsItsFrameColumnsCaptionsAndLegend) {
    rt::Ref<GRAPHWINDOW> w = chart("DRAWCOLUMN", series({"Qty"}), products(), arr({Value("Product")}));
    const Items items = w->paint();
    ASSERT_EQ(w->colors.size(), 1u);
    const gui::ColorRef qty = w->colors[0];
    EXPECT_EQ(drawn(items, K::Rectangle, kPale), Strings{"RECT 100,90 830x468"});
    // Columns on the axis, in the series colour and outlined in it; then
    // the legend's box.
    EXPECT_EQ(drawn(items, K::Rectangle, qty),
              (Strings{"RECT 125,90 50x47", "RECT 200,90 49x140", "RECT 274,90 50x281", "RECT 713,541 53x11"}));
    std::vector<gui::ColorRef> outlines;
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Rectangle && it.brush_color == qty) outlines.push_back(it.pen_color);
    EXPECT_EQ(outlines, (std::vector<gui::ColorRef>{qty, qty, qty, 0}));
    // Nine dotted grid lines (none on the axis or the top edge), labels 0
    // to 10 ending at the axis, centred on their lines.
    Strings grid = drawn(items, K::Line, kGrid);
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[0], "LINE 100,137 930,137");
    EXPECT_EQ(grid[8], "LINE 100,511 930,511");
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Line && it.pen_color == kGrid) {
            EXPECT_EQ(std::pair(it.pen_style, it.pen_width), std::pair(2, 2));
        }
    const Strings texts = drawn(items, K::Text);
    EXPECT_TRUE(has(texts, "TEXT 94,83 '0'"));
    EXPECT_TRUE(has(texts, "TEXT 88,551 '10'"));
    EXPECT_TRUE(has(texts, "TEXT 94,317 '5'"));
    // Both axes in black.
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 100,90 930,90"));
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 100,90 100,558"));
    // A tick under every cluster; only the first and the last row named,
    // centred under their cluster.
    for (const char* tick : {"TEXT 150,83 '|'", "TEXT 225,83 '|'", "TEXT 299,83 '|'"}) EXPECT_TRUE(has(texts, tick)) << tick;
    EXPECT_TRUE(has(texts, "TEXT 120,72 'ASPIRIN 75'"));
    EXPECT_TRUE(has(texts, "TEXT 275,72 'DOLO 650'"));
    EXPECT_EQ(text_item(items, "CROCIN  500"), nullptr);
    // The group captions below them: APR at the first, MAY at the last row.
    EXPECT_TRUE(has(texts, "TEXT 125,59 '| APR'"));
    EXPECT_TRUE(has(texts, "TEXT 274,59 '| MAY'"));
    EXPECT_TRUE(has(texts, "TEXT 249,59 '|'"));  // closes APR
    EXPECT_TRUE(has(texts, "TEXT 324,59 '|'"));  // the end of the last row
    // The legend's name beside its box at the top right.
    EXPECT_TRUE(has(texts, "TEXT 784,541 'Qty'"));
    // The axis texts: the values' up the left, running downwards, the
    // categories' under the chart; the line under it all.
    const gui::DisplayItem* up = text_item(items, "Box (10's) ---->");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->a, (gui::Point{26, 300}));
    EXPECT_EQ(up->font.angle, 2700);
    EXPECT_EQ(std::pair(up->font.width, up->font.height), std::pair(6, 14));
    EXPECT_TRUE(has(texts, "TEXT 500,36 'Product ---->'"));
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 0,36 1000,36"));
    // Every column's tip area runs from its foot to its top.
    ASSERT_EQ(w->tips.size(), 3u);
    EXPECT_EQ(w->tips[2].text, "DOLO 650, MAY Qty = 60 Box");
    EXPECT_NEAR(w->tips[2].x1, 274.3, 1e-9);
    EXPECT_NEAR(w->tips[2].y1, 90, 1e-9);
    EXPECT_NEAR(w->tips[2].x2, 274.3 + 49.8, 1e-9);
    EXPECT_NEAR(w->tips[2].y2, 90 + 280.8, 1e-9);
    // Every row named when asked.
    rt::Ref<GRAPHWINDOW> all = chart("DRAWCOLUMN", series({"Qty"}), products(), arr({Value("Product")}), "Box", true);
    EXPECT_TRUE(has(drawn(all->paint(), K::Text), "TEXT 192,72 'CROCIN  500'"));
}

TEST_F(ChartWindows, ColumnsOfNegativeZeroAndMissingValuesAndManySeries) {
    // 120, -30 and 0: the axis from -200 to 200, zero 234 above the axis;
    // the negative column hangs from the zero line, the zero leaves its
    // slot empty.
    rt::Ref<GRAPHWINDOW> w =
        chart("DRAWCOLUMN", series({"Qty"}), rows({{{"A"}, {120}}, {{"B"}, {-30}}, {{"C"}, {0}}}));
    Items items = w->paint();
    const gui::ColorRef qty = w->colors[0];
    EXPECT_EQ(drawn(items, K::Rectangle, qty), (Strings{"RECT 125,324 50x140", "RECT 200,289 49x35", "RECT 713,541 53x11"}));
    ASSERT_EQ(w->tips.size(), 2u);
    EXPECT_DOUBLE_EQ(w->tips[1].y1, 324);
    EXPECT_NEAR(w->tips[1].y2, 324 - 35.1, 1e-9);
    // The zero line in black, no axis along the bottom; labels -20 to 20.
    const Strings black = drawn(items, K::Line, 0);
    EXPECT_TRUE(has(black, "LINE 100,324 930,324"));
    EXPECT_FALSE(has(black, "LINE 100,90 930,90"));
    EXPECT_TRUE(has(black, "LINE 100,90 100,558"));
    const Strings texts = drawn(items, K::Text);
    EXPECT_TRUE(has(texts, "TEXT 82,83 '-20'"));
    EXPECT_TRUE(has(texts, "TEXT 94,317 '0'"));
    EXPECT_TRUE(has(texts, "TEXT 88,551 '20'"));
    // Ticks on the zero level, captions under it.
    EXPECT_TRUE(has(texts, "TEXT 150,317 '|'"));
    EXPECT_TRUE(has(texts, "TEXT 147,306 'A'"));
    // The hit test follows the sign: inside the hanging column, not above it.
    auto tip_under = [&](gui::Point p) {
        rt::Ref<gui::MOUSEEVENT> m(new gui::MOUSEEVENT);
        m->position = p;
        w->SHOWHIDETOOLTIP({Value(m.get()), Value(true)});
        return w->NTIPSHOWN;
    };
    EXPECT_EQ(tip_under({220, 300}), 2);
    EXPECT_EQ(tip_under({220, 330}), 0);
    EXPECT_EQ(tip_under({150, 400}), 1);

    // All zero: the axis from -10 to 0 undivided, nothing drawn on it, the
    // legend up from the bottom of the area.
    w = chart("DRAWCOLUMN", series({"Qty"}), rows({{{"A"}, {0}}, {{"B"}, {0}}}));
    items = w->paint();
    EXPECT_TRUE(drawn(items, K::Rectangle, w->colors[0]).size() == 1u);  // the legend's box only
    EXPECT_TRUE(w->tips.empty());
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 82,83 '-10'"));
    EXPECT_TRUE(has(drawn(items, K::Rectangle, w->colors[0]), "RECT 713,107 53x11"));
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 784,107 'Qty'"));
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 26,300 'Box ---->'"));

    // One value: the column 6% of the width at the left, the rest empty.
    w = chart("DRAWCOLUMN", series({"Amount"}), rows({{{"  ASPIRIN 75"}, {3.5}}}), arr({Value("Product")}), "Rs.");
    items = w->paint();
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[0])[0], "RECT 125,90 50x164");
    EXPECT_EQ(w->tips[0].text, "ASPIRIN 75 Amount = 3.50 Rs.");
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 120,72 '  ASPIRIN 75'"));  // as stored, centred by its text

    // Two rows of three series: clusters of three columns in the series'
    // colours, one legend row each. B = 830 / (6 + 1.5) = 110.67, capped at
    // 49.8.
    w = chart("DRAWCOLUMN", series({"Cash", "Credit", "Returns"}),
              rows({{{"JAN"}, {300, 100, 50}}, {{"FEB"}, {200, 0, 20}}}), arr({Value("Month")}), "Rs.");
    items = w->paint();
    ASSERT_EQ(w->colors.size(), 3u);
    // The axis to 500 in tens.
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[0])[0], "RECT 125,90 50x281");
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[1])[0], "RECT 175,90 50x94");
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[2])[0], "RECT 225,90 49x47");
    // FEB: Cash at 124.9 + 3 x 49.8 + 24.9, Credit's slot empty, Returns after it.
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[0])[1], "RECT 299,90 50x187");
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[1]).size(), 2u);  // JAN's column and the legend's box
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[2])[1], "RECT 399,90 50x19");
    EXPECT_EQ(w->tips.size(), 5u);
    for (const char* name : {"Cash", "Credit", "Returns"}) EXPECT_NE(text_item(items, name), nullptr) << name;
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 784,508 'Returns'"));
}

// Bars of 10, 30 and 60 up from the bottom: a bar 6% of 468 high (28.08),
// the values along the bottom.
TEST_F(ChartWindows, BarChartRunsTheValuesAcross) {
    rt::Ref<GRAPHWINDOW> w = chart("DRAWBAR", series({"Qty"}), products(), arr({Value("Product"), Value("Month")}));
    Items items = w->paint();
    const gui::ColorRef qty = w->colors[0];
    EXPECT_EQ(drawn(items, K::Rectangle, qty),
              (Strings{"RECT 100,104 83x28", "RECT 100,146 249x28", "RECT 100,188 498x28", "RECT 713,541 53x11"}));
    ASSERT_EQ(w->tips.size(), 3u);
    EXPECT_NEAR(w->tips[0].y1, 104.04, 1e-9);
    EXPECT_NEAR(w->tips[0].x2, 183, 1e-9);
    // Solid grid lines up, labels centred under them.
    Strings grid = drawn(items, K::Line, kGrid);
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[0], "LINE 183,90 183,558");
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Line && it.pen_color == kGrid) {
            EXPECT_EQ(it.pen_style, 0);
        }
    const Strings texts = drawn(items, K::Text);
    EXPECT_TRUE(has(texts, "TEXT 97,75 '0'"));
    EXPECT_TRUE(has(texts, "TEXT 924,75 '10'"));
    // Ticks on the axis, the captions before it but not off the canvas
    // (ASPIRIN 75 would start at 39, the edge is 40).
    EXPECT_TRUE(has(texts, "TEXT 96,116 '_'"));
    EXPECT_TRUE(has(texts, "TEXT 40,111 'ASPIRIN 75'"));
    EXPECT_TRUE(has(texts, "TEXT 51,195 'DOLO 650'"));
    // The group captions down the left edge in a turned font.
    const gui::DisplayItem* apr = text_item(items, "| APR");
    ASSERT_NE(apr, nullptr);
    EXPECT_EQ(apr->a, (gui::Point{38, 104}));
    EXPECT_EQ(apr->font.angle, 2700);
    EXPECT_EQ(std::pair(apr->font.width, apr->font.height), std::pair(6, 12));
    EXPECT_TRUE(has(texts, "TEXT 38,188 '| MAY'"));
    EXPECT_TRUE(has(texts, "TEXT 38,216 '| '"));  // the end of the last bar
    // The categories up the left, the values along the bottom.
    EXPECT_TRUE(has(texts, "TEXT 26,300 'Product Month Wise ---->'"));
    EXPECT_TRUE(has(texts, "TEXT 500,36 'Box (10's) ---->'"));

    // Negative data: the zero line up the middle, negative bars to its
    // left; a caption that does not fit before the zero line starts at 4%.
    w = chart("DRAWBAR", series({"Balance"}),
              rows({{{"SHARMA MEDICAL STORES"}, {-30}}, {{"NEW LIFE"}, {120}}}), arr({Value("Party")}));
    items = w->paint();
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[0])[0], "RECT 453,104 62x28");
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 515,90 515,558"));
    EXPECT_FALSE(has(drawn(items, K::Line, 0), "LINE 100,90 100,558"));
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 388,111 'SHARMA MEDICAL STORES'"));
    // The hit test of a bar left of zero.
    rt::Ref<gui::MOUSEEVENT> m(new gui::MOUSEEVENT);
    m->position = {480, 118};
    w->SHOWHIDETOOLTIP({Value(m.get()), Value(true)});
    EXPECT_EQ(w->NTIPSHOWN, 1);
    EXPECT_EQ(rt::string_or_text(rt::access(w->OTOOLTIP, gui::msg::CAPTION())), "SHARMA MEDICAL STORES Balance = -30 Box");
}

TEST_F(ChartWindows, GroupCaptionsOfManyGroupsPutOff) {
    rt::Array r;
    for (const char* g : {"A", "A", "B", "B", "C", "C"}) r.add(arr({arr({Value("JAN"), Value(g)}), arr({Value(1)})}));
    rt::Ref<GRAPHWINDOW> w =
        chart("DRAWCOLUMN", series({"Qty"}), Value(r), arr({Value("Month"), Value("Year")}), "Box", false, false);
    const Items items = w->paint();
    // Six rows: B = 830 / 9.5 = 87.37, capped at 49.8; a cluster every 74.7.
    Strings strip;
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Text && it.a.y == 59) strip.push_back(it.describe());
    std::sort(strip.begin(), strip.end());
    EXPECT_EQ(strip, (Strings{"TEXT 125,59 '| A'", "TEXT 249,59 '|'", "TEXT 274,59 '|'", "TEXT 399,59 '|'",
                              "TEXT 424,59 '| C'", "TEXT 424,59 '|'", "TEXT 548,59 '|'"}));
}

// Two rows: a point every W / 2.5, at X + 0.2 W and X + 0.6 W.
TEST_F(ChartWindows, LineChartPlotsEveryValueZeroIncluded) {
    rt::Ref<GRAPHWINDOW> w = chart("DRAWLINE", series({"Qty", "Free"}),
                                   rows({{{"APR", "2024"}, {40, 0}}, {{"MAY", "2024"}, {0, 0}}}), arr({Value("Month")}));
    const Items items = w->paint();
    ASSERT_EQ(w->colors.size(), 2u);
    // Each series a line of width 2 through its points, a marker at each.
    Strings qty = drawn(items, K::Line, w->colors[0]);
    EXPECT_EQ(qty, (Strings{"LINE 266,464 266,464", "LINE 266,464 598,90"}));
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Line && it.pen_color == w->colors[0]) {
            EXPECT_EQ(it.pen_width, 2);
        }
    Strings markers = drawn(items, K::Ellipse);
    EXPECT_EQ(markers, (Strings{"ELLIPSE 264,461 6x6", "ELLIPSE 596,87 6x6", "ELLIPSE 264,87 6x6", "ELLIPSE 596,87 6x6"}));
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Ellipse) {
            EXPECT_EQ(it.brush_color, gui::rgb(7, 0, 0));
        }
    // The zero gets its point and its tip; the squares around the points.
    ASSERT_EQ(w->tips.size(), 4u);
    EXPECT_EQ(w->tips[1].text, "MAY, 2024 Qty = 0 Box");
    EXPECT_DOUBLE_EQ(w->tips[1].x1, 598 - 5);
    EXPECT_DOUBLE_EQ(w->tips[1].y2, 90 + 5);
    // Ticks under the points; the captions trimmed.
    const Strings texts = drawn(items, K::Text);
    EXPECT_TRUE(has(texts, "TEXT 266,83 '|'"));
    EXPECT_TRUE(has(texts, "TEXT 598,83 '|'"));
    EXPECT_TRUE(has(texts, "TEXT 257,72 'APR'"));
    // The group caption once, the end mark at the last point.
    EXPECT_TRUE(has(texts, "TEXT 266,59 '| 2024'"));
    EXPECT_TRUE(has(texts, "TEXT 598,59 '|'"));
    // Where the two series' points lie on each other, the first series' tip.
    rt::Ref<gui::MOUSEEVENT> m(new gui::MOUSEEVENT);
    m->position = {598, 92};
    w->SHOWHIDETOOLTIP({Value(m.get()), Value(true)});
    EXPECT_EQ(w->NTIPSHOWN, 2);

    // Negative data: the zero line drawn before the axes, points below it.
    w = chart("DRAWLINE", series({"Qty"}), rows({{{"APR"}, {-30}}, {{"MAY"}, {120}}}));
    const Items neg = w->paint();
    size_t zero = neg.size(), axis = neg.size();
    for (size_t i = 0; i < neg.size(); ++i) {
        if (neg[i].describe() == "LINE 100,324 930,324") zero = std::min(zero, i);
        if (neg[i].describe() == "LINE 100,90 100,558") axis = std::min(axis, i);
    }
    ASSERT_LT(zero, neg.size());
    EXPECT_LT(zero, axis);
    EXPECT_FALSE(has(drawn(neg, K::Line, 0), "LINE 100,90 930,90"));
    EXPECT_EQ(drawn(neg, K::Ellipse)[0], "ELLIPSE 264,286 6x6");  // 324 - 35.1
}

// A pie in the middle of the area, 20 left of it: centre 495,324, radius
// 222.3; slices clockwise from straight up.
TEST_F(ChartWindows, PieSlicesLabelsAndCaption) {
    rt::Ref<GRAPHWINDOW> w =
        chart("DRAWPIE", series({"Qty"}), rows({{{"ASPIRIN 75"}, {1}}, {{"CROCIN  500"}, {1}}, {{"DOLO 650"}, {2}}}),
              arr({Value("Product")}), "Box ");
    Items items = w->paint();
    EXPECT_EQ(w->caption(), "Product Wise Qty Information");
    EXPECT_DOUBLE_EQ(w->pie_x, 495);
    EXPECT_DOUBLE_EQ(w->pie_y, 324);
    EXPECT_DOUBLE_EQ(w->NPIERADIUS, 222.3);
    ASSERT_EQ(w->colors.size(), 3u);
    std::vector<const gui::DisplayItem*> wedges;
    for (const gui::DisplayItem& it : items)
        if (it.kind == K::Pie) wedges.push_back(&it);
    ASSERT_EQ(wedges.size(), 3u);
    const double want[][2] = {{0, 90}, {90, 180}, {180, 360}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(wedges[i]->describe(), "PIE 273,102 445x445");
        EXPECT_EQ(wedges[i]->brush_color, w->colors[i]);
        // Drawn counter-clockwise from the end's edge to the start's.
        EXPECT_LT(std::fabs(std::remainder(edge_angle(*wedges[i], wedges[i]->arc_end) - want[i][0], 360)), 0.01) << i;
        EXPECT_LT(std::fabs(std::remainder(edge_angle(*wedges[i], wedges[i]->arc_start) - want[i][1], 360)), 0.01) << i;
        EXPECT_DOUBLE_EQ(w->tips[i].x1, want[i][0]);
        EXPECT_DOUBLE_EQ(w->tips[i].x2, want[i][1]);
    }
    EXPECT_EQ(w->tips[2].text, "DOLO 650 Qty = 2 Box  (50%)");
    // Only the first slice named (3 / 2 matches no count), at 0.2 of the
    // radius along its middle.
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 526,355 'ASPIRIN 75'"));
    EXPECT_EQ(text_item(items, "DOLO 650"), nullptr);
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 600,540 'Total Qty = 4 Box '"));
    EXPECT_EQ(text_item(items, "Qty"), nullptr);  // no legend
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 0,36 1000,36"));
    // The tip: inside the radius by angle, straight up is the last slice's.
    auto tip_at = [&](gui::Point p) {
        rt::Ref<gui::MOUSEEVENT> m(new gui::MOUSEEVENT);
        m->position = p;
        w->SHOWHIDETOOLTIP({Value(m.get()), Value(true)});
        return w->NTIPSHOWN;
    };
    EXPECT_EQ(tip_at({600, 330}), 1);
    EXPECT_EQ(tip_at({495, 500}), 3);
    EXPECT_EQ(tip_at({495, 200}), 2);
    EXPECT_EQ(tip_at({300, 324}), 3);
    EXPECT_EQ(tip_at({495, 560}), 0);  // beyond the radius

    // A zero between positive slices: no slice, no tip, no label; four rows
    // name the first and the N / 2-th positive one.
    w = chart("DRAWPIE", series({"Qty"}), rows({{{"A"}, {0}}, {{"B"}, {1}}, {{"C"}, {0}}, {{"D"}, {3}}}));
    items = w->paint();
    EXPECT_EQ(w->tips.size(), 2u);
    EXPECT_DOUBLE_EQ(w->tips[1].x1, 90);
    EXPECT_NE(text_item(items, "B"), nullptr);
    EXPECT_NE(text_item(items, "D"), nullptr);  // n = 2 = N / 2
    EXPECT_EQ(drawn(items, K::Pie).size(), 2u);

    // Seven slices named: 0.2, 0.4, 0.6, 0.8, 0.6, 0.4 and 0.2 of the radius.
    rt::Array seven;
    for (int i = 1; i <= 7; ++i) seven.add(arr({arr({Value("P" + std::to_string(i))}), arr({Value(1)})}));
    w = chart("DRAWPIE", series({"Qty"}), Value(seven), arr({Value("Product")}), "Box", true);
    items = w->paint();
    std::vector<int> levels;
    for (int i = 1; i <= 7; ++i) {
        const gui::DisplayItem* t = text_item(items, "P" + std::to_string(i));
        ASSERT_NE(t, nullptr);
        const double d = std::hypot(t->a.x - 495.0, t->a.y - 324.0) / (0.2 * 222.3);
        levels.push_back(static_cast<int>(std::lround(d)));
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));

    // One row of three series: a slice a series, the legend names them.
    w = chart("DRAWPIE", series({"Cash", "Credit", "Returns"}), rows({{{"JAN", "08"}, {300, 100, 0}}}),
              arr({Value("Month"), Value("Year")}), "Rs.");
    items = w->paint();
    EXPECT_EQ(w->caption(), "Month: JAN Information");
    EXPECT_EQ(drawn(items, K::Pie).size(), 2u);
    EXPECT_EQ(w->tips[1].text, "JAN, 08 Credit = 100 Rs. (25%)");
    EXPECT_TRUE(has(drawn(items, K::Rectangle, w->colors[0]), "RECT 713,541 53x11"));
    for (const char* name : {"Cash", "Credit", "Returns"}) EXPECT_NE(text_item(items, name), nullptr) << name;
    EXPECT_EQ(text_item(items, "JAN, 08"), nullptr);  // no slice labels

    // All zero: the caption, the total and the line, nothing else.
    w = chart("DRAWPIE", series({"Qty"}), rows({{{"A"}, {0}}, {{"B"}, {0}}}));
    items = w->paint();
    EXPECT_TRUE(drawn(items, K::Pie).empty());
    EXPECT_TRUE(w->tips.empty());
    EXPECT_NE(text_item(items, "Total Qty = 0 Box"), nullptr);
}

TEST_F(ChartWindows, ToolTipComesASecondAfterTheMouseAndAtOnceOnAClick) {
    rt::Ref<GRAPHWINDOW> w = chart("DRAWCOLUMN", series({"Qty"}), products());
    gui::CONTROL& tip = control(w->OTOOLTIP);
    EXPECT_EQ(tip.control_id(), 1233);
    EXPECT_TRUE(tip.has_style(gui::WS_BORDER));
    EXPECT_FALSE(tip.visible());
    // Before the chart is drawn there is nothing to name.
    mouse(*w, gui::Model::Mouse::Move, {150, 100});
    robot.advance(1.5);
    EXPECT_FALSE(tip.visible());
    w->paint();
    // Onto the first column: nothing yet, then its tip a second later, as
    // wide as its text in letters "L" (6 here), from the mouse.
    mouse(*w, gui::Model::Mouse::Move, {150, 100});
    robot.advance(0.5);
    EXPECT_FALSE(tip.visible());
    robot.advance(0.6);
    ASSERT_TRUE(tip.visible());
    EXPECT_EQ(tip.caption(), "ASPIRIN 75, APR Qty = 10 Box");
    EXPECT_EQ(tip.origin(), (gui::Point{150, 100}));
    EXPECT_EQ(tip.size(), (gui::Size{28 * 6, 16}));
    EXPECT_EQ(w->NTIPSHOWN, 1);
    // Moving on the same column changes nothing.
    mouse(*w, gui::Model::Mouse::Move, {160, 110});
    robot.advance(1.5);
    EXPECT_EQ(tip.origin(), (gui::Point{150, 100}));
    // Onto the neighbour: its tip after a second; off every column: hidden.
    mouse(*w, gui::Model::Mouse::Move, {220, 150});
    robot.advance(1.1);
    EXPECT_EQ(tip.caption(), "CROCIN  500, APR Qty = 30 Box");
    mouse(*w, gui::Model::Mouse::Move, {600, 500});
    EXPECT_FALSE(tip.visible());
    EXPECT_EQ(w->NTIPSHOWN, 0);
    // Leaving a column before its second is up shows nothing.
    mouse(*w, gui::Model::Mouse::Move, {150, 100});
    robot.advance(0.5);
    mouse(*w, gui::Model::Mouse::Move, {600, 500});
    robot.advance(1);
    EXPECT_FALSE(tip.visible());
    // A left click shows it at once, also again for the one shown.
    mouse(*w, gui::Model::Mouse::Down, {300, 200});
    ASSERT_TRUE(tip.visible());
    EXPECT_EQ(tip.caption(), "DOLO 650, MAY Qty = 60 Box");
    mouse(*w, gui::Model::Mouse::Down, {300, 200});
    EXPECT_TRUE(tip.visible());
    // The mouse over a button hides it.
    gui::model().mouse_input(control(w->OEXITBUTTON), gui::Model::Mouse::Move, 0, {2, 2});
    gui::model().pump();
    EXPECT_FALSE(tip.visible());
    // In the right half of the window the box ends at the mouse.
    rt::Ref<GRAPHWINDOW> wide = chart("DRAWCOLUMN", series({"Qty"}),
                                      rows({{{"A"}, {1}}, {{"B"}, {1}}, {{"C"}, {1}}, {{"D"}, {1}}, {{"E"}, {1}},
                                            {{"F"}, {1}}, {{"G"}, {1}}, {{"H"}, {1}}, {{"I"}, {1}}, {{"J"}, {1}}}));
    wide->paint();
    const GRAPHWINDOW::Tip last = wide->tips.back();
    const gui::Point on{static_cast<int>(last.x1 + 10), 100};
    ASSERT_GT(on.x, 500);
    mouse(*wide, gui::Model::Mouse::Down, on);
    gui::CONTROL& wide_tip = control(wide->OTOOLTIP);
    EXPECT_EQ(wide_tip.caption(), "J Qty = 1 Box");
    EXPECT_EQ(wide_tip.origin(), (gui::Point{on.x - 13 * 6, 100}));
}

TEST_F(ChartWindows, PictureButtonsUnderTheChart) {
    rt::Ref<GRAPHWINDOW> w = chart("DRAWCOLUMN", series({"Qty"}), products());
    w->paint();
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
        // At the middle of the bottom edge of the client area, 4% of its
        // width wide, 5% of its height high.
        EXPECT_EQ(c->origin().x, b.x) << b.name;
        EXPECT_EQ(c->origin().y, static_cast<int>(win.height * 0.005)) << b.name;
        EXPECT_EQ(c->size().width, static_cast<int>(client.width * 0.04)) << b.name;
        EXPECT_EQ(c->size().height, static_cast<int>(client.height * 0.05)) << b.name;
        const gui::Rect on_window = c->screen_rect(), window = w->screen_rect();
        EXPECT_GT(on_window.bottom(), window.bottom() - 30) << b.name;
    }
    EXPECT_TRUE(w->LFITSWINDOW);
    EXPECT_EQ(rt::string_or_text(rt::access(rt::access(Value(w.get()), gui::msg::ICON()), "RESOURCE"_sym)), "#5001");
    // Escape closes the window; another key does not.
    rt::send(*w, gui::msg::SHOW());
    robot.driver(*w).key(gui::VK_F5);
    EXPECT_TRUE(w->alive());
    robot.driver(*w).key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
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
        rt::Ref<GRAPHWINDOW> w = chart(c.type, series({"Qty"}), products(c.rows));
        const Items items = w->paint();
        EXPECT_EQ(w->LFITSWINDOW, c.fits) << c.type << " " << c.rows;
        EXPECT_EQ(w->HEIGHTOFSCROLLBAR, c.scroll_bar) << c.type << " " << c.rows;
        // The area 1/30 of the window's width for each value, or as high.
        const Strings area = drawn(items, K::Rectangle, kPale);
        ASSERT_EQ(area.size(), 1u);
        const std::string want = std::string(c.type) == "DRAWBAR" && !c.fits
                                     ? "RECT 100,90 830x" + std::to_string(static_cast<int>(std::lround(468.0 * c.rows / 30)))
                                 : !c.fits ? "RECT 100,104 " + std::to_string(static_cast<int>(std::lround(830.0 / 30 * c.rows))) +
                                                 "x454"
                                           : "RECT 100,90 830x468";
        EXPECT_EQ(area[0], want) << c.type << " " << c.rows;
        // The window's scroll bar: along the bottom for columns and lines,
        // up the right edge for bars.
        auto& across = dynamic_cast<gui::SCROLLBAR&>(control(w->OSCROLLBAR));
        auto& up = dynamic_cast<gui::SCROLLBAR&>(control(w->OVERTSCROLLBAR));
        const bool bars = std::string(c.type) == "DRAWBAR";
        EXPECT_EQ(across.visible(), !c.fits && !bars) << c.type;
        EXPECT_EQ(up.visible(), !c.fits && bars) << c.type;
        // The buttons stay above the scroll bar.
        EXPECT_EQ(control(w->OEXITBUTTON).origin().y, c.scroll_bar + static_cast<int>(w->size().height * 0.005));
        robot.backend().printed.clear();
        if (!c.fits) robot.answer_box(Match::any().text("Select less data to print graph."), Box::Ok);
        rt::send(*w, "PBPRINT"_sym);
        EXPECT_EQ(robot.backend().printed.size(), c.fits ? 1u : 0u) << c.type << " " << c.rows;
        // Once too wide, the window stays so: a pie drawn afterwards is not
        // printed either.
        if (!c.fits) {
            rt::assign(Value(w.get()), "TYPE"_sym, Value("DRAWPIE"_sym));
            w->paint();
            EXPECT_FALSE(across.visible());
            robot.answer_box(Match::any().text("Select less data to print graph."), Box::Ok);
            rt::send(*w, "PBPRINT"_sym);
            EXPECT_TRUE(robot.backend().printed.empty());
        }
        rt::send(*w, "PBEXIT"_sym);
    }
}

TEST_F(ChartWindows, ScrollingMovesTheChartUnderTheWindow) {
    // 40 columns: 1106.67 wide from 100, the scroll edit to 1271.67: the
    // bar scrolls 272.
    rt::Array many;
    for (int i = 1; i <= 40; ++i) many.add(arr({arr({Value("P" + std::to_string(i))}), arr({Value(10.0 * i)})}));
    rt::Ref<GRAPHWINDOW> w = chart("DRAWCOLUMN", series({"Qty"}), Value(many));
    Items items = w->paint();
    auto& bar = dynamic_cast<gui::SCROLLBAR&>(control(w->OSCROLLBAR));
    ASSERT_TRUE(bar.visible());
    EXPECT_EQ(bar.range_max, 272);
    EXPECT_EQ(bar.page, 1000);
    EXPECT_EQ(bar.origin(), (gui::Point{0, 0}));
    EXPECT_EQ(bar.size(), (gui::Size{1000, 14}));
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 784,541 'Qty'"));
    // A column of 10 of 500 over 454: 9.08 high, 18.29 wide.
    EXPECT_EQ(drawn(items, K::Rectangle, w->colors[0])[0], "RECT 109,104 18x9");
    // The user scrolls by 100: the chart moves left under the window, the
    // legend keeps its place on the screen.
    bar.user_scroll(100);
    EXPECT_EQ(w->NSCROLLX, 100);
    items = w->paint();
    EXPECT_TRUE(has(drawn(items, K::Rectangle, kPale), "RECT 0,104 1107x454"));
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 784,541 'Qty'"));
    EXPECT_DOUBLE_EQ(w->NLEGENDSHIFT, 100);
    bar.user_scroll(250);
    items = w->paint();
    EXPECT_DOUBLE_EQ(w->NLEGENDSHIFT, 250);
    EXPECT_TRUE(has(drawn(items, K::Text), "TEXT 784,541 'Qty'"));
    // The buttons stay in the middle of the window.
    EXPECT_EQ(control(w->OEXITBUTTON).origin().x, w->size().width / 2 + 1);
    // The tip under the mouse is the one under it on the scrolled chart.
    const GRAPHWINDOW::Tip t = w->tips.back();
    mouse(*w, gui::Model::Mouse::Down, {static_cast<int>(t.x1 + 5) - 250, 150});
    EXPECT_EQ(control(w->OTOOLTIP).caption(), "P40 Qty = 400 Box");

    // A tall bar chart scrolls upwards from its bottom.
    rt::Array sixty;
    for (int i = 1; i <= 60; ++i) sixty.add(arr({arr({Value("P" + std::to_string(i))}), arr({Value(5.0)})}));
    rt::Ref<GRAPHWINDOW> b = chart("DRAWBAR", series({"Qty"}), Value(sixty));
    b->paint();
    auto& up = dynamic_cast<gui::SCROLLBAR&>(control(b->OVERTSCROLLBAR));
    ASSERT_TRUE(up.visible());
    // The area 936 high from 90, the scroll edit to 1068: 468 to scroll.
    EXPECT_EQ(up.range_max, 468);
    EXPECT_EQ(up.position, 468);  // the bottom in view
    EXPECT_EQ(up.origin(), (gui::Point{986, 0}));
    up.user_scroll(0);
    EXPECT_EQ(b->NSCROLLY, 468);
    EXPECT_TRUE(has(drawn(b->paint(), K::Rectangle, kPale), "RECT 100,-378 830x936"));
}

TEST_F(ChartWindows, PrintsOnePageWithTheChartInThePagesProportions) {
    gui::PrinterSettings laser;
    laser.device = "Office Laser";
    robot.backend().printer_list = {laser};
    for (bool heading : {true, false}) {
        rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
            "GRAPHWINDOW", {Value(), Value(), Value(), Value(), Value("DRAWCOLUMN"_sym), Value("Sales Graph"),
                            series({"Qty"}), products(), arr({Value("Product")}), Value("Box"), Value(), Value(),
                            Value(heading)});
        w->COMPANY = "SHARMA MEDICAL AGENCIES";
        w->COADDRESS = "12 STATION ROAD, NAGPUR";
        w->paint();
        const gui::FontSpec screen_font = w->font10;
        robot.backend().printed.clear();
        rt::send(*w, "PBPRINT"_sym);
        ASSERT_EQ(robot.backend().printed.size(), 1u);
        const gui::PrintJob& job = robot.backend().printed[0];
        EXPECT_EQ(job.name, "Graph");
        ASSERT_EQ(job.pages.size(), 1u);
        const gui::Page& page = job.pages[0];
        ASSERT_EQ(page.size, (gui::Size{4760, 6815}));  // A4 at 600 dots an inch
        // The headings centred by their letters "L" (42 dots): the company
        // at 98%, the address at 96%, the caption a size smaller at 94%.
        const Strings texts = drawn(page.items, K::Text);
        EXPECT_EQ(has(texts, "TEXT 1897,6679 'SHARMA MEDICAL AGENCIES'"), heading);
        EXPECT_EQ(has(texts, "TEXT 1897,6542 '12 STATION ROAD, NAGPUR'"), heading);
        EXPECT_EQ(has(texts, "TEXT 2160,6406 'Sales Graph'"), heading);
        // The chart at the page's fractions: the area from 476,1022, the
        // columns 6% of its 3950.8, the texts 33 x 122 dots.
        EXPECT_EQ(drawn(page.items, K::Rectangle, kPale), Strings{"RECT 476,1022 3951x5316"});
        EXPECT_EQ(drawn(page.items, K::Rectangle, w->colors[0])[0], "RECT 595,1022 237x532");
        const gui::DisplayItem* name = text_item(page.items, "ASPIRIN 75");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::pair(name->font.width, name->font.height), std::pair(33, 122));
        EXPECT_TRUE(has(texts, "TEXT 2380,409 'Product ---->'"));
        // No line under the chart on paper; the window keeps its font.
        EXPECT_TRUE(drawn(page.items, K::Line, 0).size() == 2u);  // the axes
        EXPECT_EQ(w->font10, screen_font);
        rt::send(*w, "PBEXIT"_sym);
    }
    // No printer: nothing printed, the user told.
    robot.backend().printer_list.clear();
    robot.backend().printed.clear();
    rt::Ref<GRAPHWINDOW> w = make<GRAPHWINDOW>(
        "GRAPHWINDOW",
        {Value(), Value(), Value(), Value(), Value(), Value("Sales Graph"), series({"Qty"}), products(),
         arr({Value("Product")}), Value("Box")});
    EXPECT_EQ(w->TYPE, "DRAWCOLUMN"_sym);
    robot.answer_box(Match::any().text("Printer not ready."), Box::Ok);
    rt::send(*w, "PBPRINT"_sym);
    EXPECT_TRUE(robot.backend().printed.empty());
    rt::send(*w, "PBEXIT"_sym);
}

TEST_F(ChartWindows, PrintedPieKeepsItsLabelsAndTotal) {
    gui::PrinterSettings laser;
    laser.device = "Office Laser";
    robot.backend().printer_list = {laser};
    rt::Ref<GRAPHWINDOW> w =
        chart("DRAWPIE", series({"Qty"}), rows({{{"ASPIRIN 75"}, {1}}, {{"CROCIN  500"}, {1}}, {{"DOLO 650"}, {2}}}));
    w->paint();
    rt::send(*w, "PBPRINT"_sym);
    ASSERT_EQ(robot.backend().printed.size(), 1u);
    const gui::Page& page = robot.backend().printed[0].pages[0];
    EXPECT_EQ(drawn(page.items, K::Pie).size(), 3u);
    EXPECT_NE(text_item(page.items, "ASPIRIN 75"), nullptr);
    EXPECT_TRUE(has(drawn(page.items, K::Text), "TEXT 2856,6134 'Total Qty = 4 Box'"));
    EXPECT_EQ(w->caption(), "Product Wise Qty Information");
}

}  // namespace

// The frame operations by name, as a drawing the program does not carry
// would call them: results by reference, the device the window while it
// is painted and the printer's page while it prints.
TEST_F(ChartWindows, TheFrameOperationsAnswerByNameOnTheWindowAndOnThePage) {
    static std::vector<std::vector<Value>> answers;
    auto& cls = const_cast<rt::Class&>(GRAPHWINDOW::static_class());
    if (!cls.find_method("DRAWBYNAME"_sym))
        cls.add_method("DRAWBYNAME"_sym, [](rt::Object& o, rt::Args a) {
            const Value device = a.size() ? a[0] : Value();
            std::vector<Value> range(3), at(3), area(5);
            {
                rt::ByRefCall call(range, {0, 1, 2});
                rt::send(o, "GETMAXMINDATAOFGRAPH"_sym, call.args());
            }
            at[2] = device;
            {
                rt::ByRefCall call(at, {0, 1});
                rt::send(o, "GETORIGINOFGRAPH"_sym, call.args());
            }
            area = {at[0], at[1], Value(), Value(), device};
            {
                rt::ByRefCall call(area, {0, 1, 2, 3});
                rt::send(o, "DRAWGRAPHAREA"_sym, call.args());
            }
            rt::send(o, "DRAWAXIS"_sym, {area[0], area[1], area[2], area[3], device});
            const Value legend = rt::send(o, "DRAWCOLORSUSEDINGRAPH"_sym, {area[0], area[1], area[2], device});
            rt::send(o, "DRAWUNITOFAXIS"_sym, {device, Value(10), area[0], area[2]});
            const Value pattern = rt::send(o, "TEXTING"_sym, {device});
            answers.push_back({range[0], range[1], range[2], at[0], at[1], area[2], area[3], legend, pattern});
            return Value();
        });
    auto numbers = [](const std::vector<Value>& v) {
        std::vector<double> out;
        for (size_t i = 0; i < 7; ++i) out.push_back(std::round(v[i].number_value() * 10) / 10);
        return out;
    };
    // 120 down to -30: the range rounded out and made symmetric.
    rt::Ref<GRAPHWINDOW> w = chart("DRAWCOLUMN", series({"Qty", "Free"}),
                                   rows({{{"ASPIRIN 75"}, {120, 4}}, {{"DOLO 650"}, {-30, 2}}}));
    rt::assign(Value(w.get()), "TYPE"_sym, Value("DRAWBYNAME"_sym));
    answers.clear();
    const Items items = w->paint();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(numbers(answers[0]), (std::vector<double>{200, -200, 400, 100, 90, 830, 468}));
    EXPECT_TRUE(rt::is_true(answers[0][7]) && rt::is_true(answers[0][8]));
    EXPECT_EQ(drawn(items, K::Rectangle, kPale), Strings{"RECT 100,90 830x468"});
    // Below zero the zero line stands for the horizontal axis: the upright
    // one alone, in the window's black axis pen.
    const Value pen = rt::access(Value(w.get()), "OAXISPEN"_sym);
    ASSERT_TRUE(pen.is_object());
    EXPECT_EQ(dynamic_cast<gui::PEN&>(*pen.object_value()).color, 0u);
    EXPECT_TRUE(has(drawn(items, K::Line, 0), "LINE 100,90 100,558"));
    EXPECT_FALSE(has(drawn(items, K::Line, 0), "LINE 100,90 930,90"));
    const Strings texts = drawn(items, K::Text);
    EXPECT_TRUE(has(texts, "TEXT 784,541 'Qty'"));
    EXPECT_TRUE(has(texts, "TEXT 784,525 'Free'"));
    EXPECT_NE(text_item(items, "Box (10's) ---->"), nullptr);
    const gui::DisplayItem* framed = text_item(items, "\xB3 The quick brown fox jumps over the lazy dog \xB3");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->a, (gui::Point{10, 360}));
    EXPECT_EQ(framed->font.face, "Courier New");

    // The same on the printed page, in its dots.
    gui::PrinterSettings laser;
    laser.device = "Office Laser";
    robot.backend().printer_list = {laser};
    answers.clear();
    rt::send(*w, "PBPRINT"_sym);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(numbers(answers[0]), (std::vector<double>{200, -200, 400, 476, 1022.3, 3950.8, 5315.7}));
    ASSERT_EQ(robot.backend().printed.size(), 1u);
    EXPECT_EQ(drawn(robot.backend().printed[0].pages[0].items, K::Rectangle, kPale),
              Strings{"RECT 476,1022 3951x5316"});

    // Nothing above zero, and nothing at all.
    struct Case {
        std::vector<double> values;
        std::vector<double> want;
    } cases[] = {{{-5, -70}, {0, -100, 100}}, {{0, 0}, {0, -10, 10}}, {{9.5, 2}, {10, 0, 10}}, {{10, 0}, {20, 0, 20}}};
    for (const Case& c : cases) {
        rt::Ref<GRAPHWINDOW> one =
            chart("DRAWCOLUMN", series({"Qty"}), rows({{{"A"}, {c.values[0]}}, {{"B"}, {c.values[1]}}}));
        std::vector<Value> r(3);
        rt::ByRefCall call(r, {0, 1, 2});
        rt::send(*one, "GETMAXMINDATAOFGRAPH"_sym, call.args());
        EXPECT_EQ((std::vector<double>{r[0].number_value(), r[1].number_value(), r[2].number_value()}), c.want)
            << c.values[0] << " " << c.values[1];
        rt::send(*one, "PBEXIT"_sym);
    }
    EXPECT_NEAR(rt::call_function("RADTODEG"_sym, {Value(3.141592653589793 / 4)}).number_value(), 45, 1e-12);
    rt::send(*w, "PBEXIT"_sym);
}
