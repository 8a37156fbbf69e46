// Charts on the Qt backend without a screen, on screens of 1024 x 768 and
// 1280 x 1024 and on an X server: the chart front end's options window
// picks the chart type; the chart window as the toolkit draws it (grabbed
// to a picture: the columns, bars, lines and slices in their colours where
// the chart drawing puts them), its tool tip under the mouse, its scroll
// bar over a wide chart, a change of type, the chart printed on one PDF
// page (read back with poppler's pdfinfo, pdftotext and pdftoppm) and its
// Exit button and Escape.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbgraph.h"
#include "reports/windows/graphwindow.h"
#include "ui/boxes.h"
#include "ui/dialogs/paramwin.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace chart_qt_test {

using rt::Value;

namespace {

Value arr(std::initializer_list<Value> l) { return Value(rt::Array(l)); }

std::string run_command(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        ::pclose(p);
    }
    return out;
}

const char* const kScreenEnv = "VRQ_CHART_SCREEN";

struct QtCharts : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::string home = std::filesystem::current_path().string();
    std::unique_ptr<ui::WindowUi> screen_ui;
    std::unique_ptr<util::UiScope> scope;

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        qtcompany::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        rt::settings().default_dir = program.win();
        screen_ui = std::make_unique<ui::WindowUi>();
        scope = std::make_unique<util::UiScope>(*screen_ui);
    }
    void TearDown() override {
        scope.reset();
        gui::Model::reset(gui::make_headless_backend());
        (void)os::change_dir(home);
    }
    // Runs the script on the event loop, then `then` a moment later; ends
    // when `settled` holds, ten seconds at most.
    static void run(std::function<void()> script, std::function<void()> then, std::function<bool()> settled) {
        struct State {
            bool running = true;
            std::function<void()> poll;
        };
        auto st = std::make_shared<State>();
        st->poll = [w = std::weak_ptr<State>(st), settled] {
            auto s = w.lock();
            if (!s || !s->running) return;
            if (settled()) gui::model().backend().quit_main_loop();
            else qtgui::after(20, s->poll);
        };
        qtgui::after(0, [st, script, then] {
            if (!st->running) return;
            script();
            qtgui::after(100, [st, then] {
                if (!st->running) return;
                then();
                qtgui::after(50, st->poll);
            });
        });
        qtgui::after(10000, [st] {
            if (st->running) gui::model().backend().quit_main_loop();
        });
        gui::model().backend().run_main_loop();
        st->running = false;
    }
};

GRAPHWINDOW* open_chart_window() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* g = dynamic_cast<GRAPHWINDOW*>(w); g && g->alive()) return g;
    return nullptr;
}

gui::Element& element(const Value& v) { return *dynamic_cast<gui::Element*>(v.object_value()); }

gui::Point middle(const GRAPHWINDOW::Tip& t) {
    return {static_cast<int>(std::lround((t.x1 + t.x2) / 2)), static_cast<int>(std::lround((t.y1 + t.y2) / 2))};
}

// A point inside a column or bar clear of the tick written on the zero
// level at its middle: a quarter of the way across, half way along.
gui::Point inside(const GRAPHWINDOW::Tip& t) {
    return {static_cast<int>(std::lround(t.x1 + (t.x2 - t.x1) / 4)), static_cast<int>(std::lround((t.y1 + t.y2) / 2))};
}

std::string rgb_text(gui::ColorRef c) {
    return std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," + std::to_string((c >> 16) & 0xFF);
}

// Whether the colour is drawn at the point or right beside it.
bool drawn_near(const qtgui::Picture& p, gui::Point at, gui::ColorRef c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (p.at({at.x + dx, at.y + dy}) == c) return true;
    return false;
}

// Every column, bar or slice of the window's chart in its colour where the
// chart drawing put it, as the toolkit drew the window.
void expect_elements_in_their_colours(GRAPHWINDOW& w, size_t series) {
    const qtgui::Picture pic = qtgui::grab_picture(w);
    ASSERT_EQ(pic.size, w.client_size());
    ASSERT_FALSE(w.tips.empty());
    size_t seen = 0;
    for (size_t k = 0; k < w.tips.size(); ++k) {
        const gui::Point at = inside(w.tips[k]);
        const gui::Point on_screen{at.x - w.NSCROLLX, at.y - w.NSCROLLY};
        // What lies scrolled off the window is not drawn.
        if (on_screen.x < 0 || on_screen.x >= pic.size.width) continue;
        ++seen;
        EXPECT_EQ(rgb_text(pic.at(on_screen)), rgb_text(w.colors[k % series]))
            << w.tips[k].text << " at " << on_screen.x << "," << on_screen.y;
    }
    EXPECT_GT(seen, w.tips.size() / 2);
}

// Run in a process of its own on a screen of the size the parent gives.
TEST_F(QtCharts, OnThisScreen) {
    if (!screenkit::in_child(kScreenEnv)) GTEST_SKIP() << "run by QtChartScreens on each screen size";
    const gui::Size screen = gui::model().backend().screen_size();
    rt::Ref<TBGRAPH> g = rt::ref_cast<TBGRAPH>(rt::create(
        "TBGRAPH"_sym, {Value(), Value("Sales Graph"), arr({arr({Value("Qty"), Value(true)}), arr({Value("Free Qty"), Value(true)})}),
                        arr({Value("Month"), Value("Year")}), Value("Strips")}));
    const char* months[] = {"APR", "MAY", "JUN", "JUL"};
    for (int i = 0; i < 4; ++i)
        g->ADDDATAINGRAPH({arr({Value(months[i]), Value(i < 2 ? "2024" : "2025")}),
                           arr({Value(1200.0 * (i + 1)), Value(150.0 * (i + 1))})});
    GRAPHWINDOW* w = nullptr;
    bool options_seen = false;
    run(
        [&] {
            qtgui::after(300, [&] {
                auto* opts = dynamic_cast<ui::PARAMETERWINDOW*>(g->PARAMWINDOW.is_object() ? g->PARAMWINDOW.object_value() : nullptr);
                ASSERT_NE(opts, nullptr);
                options_seen = true;
                EXPECT_EQ(opts->caption(), "Graph Options");
                for (const char* name : {"LSHOWROWCAPTION1", "LSHOWROWCAPTION2", "LBAR", "LCOLUMN", "LLINE", "LPIE",
                                         "SELECTVALUES", "SELECTRECORD", "PBOK", "PBDESTROY"}) {
                    auto* c = dynamic_cast<gui::Element*>(opts->control_named(Value(rt::Symbol(name))).object_value());
                    ASSERT_NE(c, nullptr) << name;
                    EXPECT_TRUE(qtgui::widget_visible(*c)) << name;
                }
                // Every text shows whole, and no two controls but the group
                // box round its buttons overlap.
                const qtgui::DrawnWindow dw = qtgui::drawn_window(*opts);
                ASSERT_TRUE(dw.ok);
                for (const qtgui::DrawnControl& c : dw.controls) {
                    if (!c.visible) continue;
                    EXPECT_LE(c.need_width, c.room_width) << c.key << " \"" << c.text << "\"";
                    for (const qtgui::DrawnControl& o : dw.controls)
                        if (&o < &c && o.visible && c.kind != qtgui::DrawnControl::Group &&
                            o.kind != qtgui::DrawnControl::Group) {
                            const bool apart = c.rect.x >= o.rect.x + o.rect.width || o.rect.x >= c.rect.x + c.rect.width ||
                                               c.rect.y >= o.rect.y + o.rect.height || o.rect.y >= c.rect.y + c.rect.height;
                            EXPECT_TRUE(apart) << c.key << " over " << o.key;
                        }
                }
                auto* bar = dynamic_cast<gui::Element*>(opts->control_named(Value("LBAR"_sym)).object_value());
                qtgui::click(*bar);
                auto* ok = dynamic_cast<gui::Element*>(opts->control_named(Value("PBOK"_sym)).object_value());
                qtgui::click(*ok);
            });
            rt::send(*g, "SHOW"_sym);
        },
        [&] {
            w = open_chart_window();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(g->GRAPHOPT, "B");
            EXPECT_EQ(w->TYPE, "DRAWBAR"_sym);
            EXPECT_EQ(w->caption(), "Sales Graph");
            // 98% of the screen's width, 85% of its height.
            EXPECT_EQ(w->size().width, screen.width * 98 / 100);
            EXPECT_EQ(w->size().height, screen.height * 85 / 100);
            // The toolkit draws what the chart drawing gives: the light
            // yellow area, the bars in their series' colours, the texts in
            // the chart font, 2.4% of the window high.
            expect_elements_in_their_colours(*w, 2);
            ASSERT_EQ(w->tips.size(), 8u);
            const gui::Size client = w->client_size();
            const qtgui::Picture pic = qtgui::grab_picture(*w);
            EXPECT_EQ(rgb_text(pic.at({static_cast<int>(client.width * 0.1) + 5, static_cast<int>(client.height * 0.93) - 5})),
                      "255,255,220");
            EXPECT_EQ(w->font10.height, static_cast<int>(client.height * 0.024));
            // The buttons at the middle of the bottom edge, shown.
            for (const Value& b : {w->OPRINTBUTTON, w->OEXITBUTTON}) {
                EXPECT_TRUE(qtgui::widget_visible(element(b)));
                const gui::Rect r = qtgui::widget_rect(element(b));
                EXPECT_GT(r.y, client.height * 9 / 10);
                EXPECT_LT(std::abs(r.x + r.width / 2 - client.width / 2), client.width / 10);
            }
            // The tool tip of a bar comes up a second after the mouse rests on it.
            const gui::Point on = middle(w->tips[7]);
            ASSERT_TRUE(qtgui::mouse_at(*w, on));
            EXPECT_FALSE(qtgui::widget_visible(element(w->OTOOLTIP)));
            qtgui::after(1300, [&, w, on, client] {
                gui::Element& tip = element(w->OTOOLTIP);
                EXPECT_TRUE(qtgui::widget_visible(tip));
                EXPECT_EQ(qtgui::widget_text(tip), "JUL, 2025 Free Qty = 600 Strips");
                // Light yellow behind its text, over the chart where the mouse is.
                const gui::Rect r = qtgui::widget_rect(tip);
                EXPECT_EQ(r.x, on.x);  // in the left half it starts at the mouse
                EXPECT_EQ(r.y + r.height, client.height - on.y);
                const qtgui::Picture shown = qtgui::grab_picture(*w);
                int pale = 0;
                for (int x = r.x; x < r.x + r.width; ++x)
                    for (int y = r.y; y < r.y + r.height; ++y)
                        pale += shown.at({x, client.height - 1 - y}) == gui::rgb(255, 255, 220);
                EXPECT_GT(pale, r.width * r.height / 2);
                // A click shows the tip of the bar under it at once.
                ASSERT_TRUE(qtgui::mouse_at(*w, middle(w->tips[2]), true));
            });
            qtgui::after(1500, [&, w] {
                gui::Element& tip = element(w->OTOOLTIP);
                EXPECT_EQ(qtgui::widget_text(tip), "MAY, 2024 Qty = 2400 Strips");
                // Printed on one page of a PDF file: the same drawing on the page.
                w->COMPANY = "SHARMA MEDICAL AGENCIES";
                w->COADDRESS = "12 STATION ROAD, NAGPUR";
                const std::string pdf = program.file("graph.pdf");
                rt::Ref<rt::Object> device = rt::create("PRINTINGDEVICE"_sym);
                auto* pd = dynamic_cast<gui::PRINTINGDEVICE*>(device.get());
                ASSERT_NE(pd, nullptr);
                pd->settings.device = "PDF";
                pd->settings.port = pdf;
                pd->valid = true;
                rt::Ref<rt::Object> printer = rt::create("GRAPHPRINTER"_sym, {Value("Graph"), Value(device), Value(w)});
                EXPECT_TRUE(rt::is_true(rt::send(*printer, "PRINT"_sym)));
                rt::send(*printer, "DESTROY"_sym);
                printer = nullptr;
                const std::string info = run_command("pdfinfo '" + pdf + "' 2>&1");
                const size_t pages = info.find("Pages:");
                ASSERT_NE(pages, std::string::npos) << info;
                EXPECT_EQ(rt::alltrim(info.substr(pages + 6, info.find('\n', pages) - pages - 6)), "1") << info;
                const std::string text = run_command("pdftotext -layout '" + pdf + "' - 2>&1");
                for (const char* want : {"SHARMA MEDICAL AGENCIES", "12 STATION ROAD, NAGPUR", "Sales Graph", "Free Qty",
                                         "APR", "JUL", "Strips (100's)", "Month Year Wise"})
                    EXPECT_NE(text.find(want), std::string::npos) << want << " not in:\n" << text;
                // The page rendered by poppler: every bar in its colour where
                // the drawing put it on the page (600 dots an inch, drawn at 50).
                const std::string png = program.file("graph");
                run_command("pdftoppm -r 50 -png -singlefile '" + pdf + "' '" + png + "' 2>&1");
                const qtgui::Picture page = qtgui::load_picture(png + ".png");
                ASSERT_GT(page.size.width, 0);
                ASSERT_EQ(w->tips.size(), 8u);
                for (size_t k = 0; k < w->tips.size(); ++k) {
                    const gui::Point at = inside(w->tips[k]);
                    const gui::Point p{at.x * 50 / 600, at.y * 50 / 600};
                    EXPECT_EQ(rgb_text(page.at(p)), rgb_text(w->colors[k % 2])) << w->tips[k].text;
                }
                // Another type draws at once: each series' line through its
                // points in its colour.
                rt::assign(Value(w), "TYPE"_sym, Value("DRAWLINE"_sym));
                const qtgui::Picture lines = qtgui::grab_picture(*w);
                ASSERT_EQ(w->tips.size(), 8u);
                for (size_t j = 0; j < 2; ++j)
                    for (size_t i = 0; i + 1 < 4; ++i) {
                        const gui::Point a = middle(w->tips[j * 4 + i]), b = middle(w->tips[j * 4 + i + 1]);
                        EXPECT_TRUE(drawn_near(lines, {(a.x + b.x) / 2, (a.y + b.y) / 2}, w->colors[j])) << j << " " << i;
                    }
                // Exit closes the window.
                qtgui::click(element(w->OEXITBUTTON));
            });
        },
        [&] { return !open_chart_window(); });
    EXPECT_TRUE(options_seen);
    EXPECT_EQ(open_chart_window(), nullptr);

    // A pie of one series: a slice per record in its colour, its tip.
    rt::Array rows;
    for (auto [name, qty] : {std::pair{"ASPIRIN 75", 1}, std::pair{"CROCIN  500", 1}, std::pair{"DOLO 650", 2}})
        rows.add(arr({arr({Value(name)}), arr({Value(qty)})}));
    Value pie(rt::create("GRAPHWINDOW"_sym, {Value(), Value(), Value(), Value(), Value("DRAWPIE"_sym), Value("Graph"),
                                             arr({arr({Value("Qty"), Value(true)})}), Value(rows),
                                             arr({Value("Product")}), Value("Box"), Value(false), Value(true)}));
    auto* pw = dynamic_cast<GRAPHWINDOW*>(pie.object_value());
    ASSERT_NE(pw, nullptr);
    rt::send(pie, "SHOW"_sym);
    run(
        [] {},
        [&] {
            const qtgui::Picture pic = qtgui::grab_picture(*pw);
            EXPECT_EQ(pw->caption(), "Product Wise Qty Information");
            ASSERT_EQ(pw->tips.size(), 3u);
            constexpr double kPi = 3.141592653589793;
            for (size_t k = 0; k < 3; ++k) {
                const double mid = (pw->tips[k].x1 + pw->tips[k].x2) / 2 * kPi / 180;
                const gui::Point at{static_cast<int>(std::lround(pw->pie_x + std::sin(mid) * pw->NPIERADIUS * 0.6)),
                                    static_cast<int>(std::lround(pw->pie_y + std::cos(mid) * pw->NPIERADIUS * 0.6))};
                EXPECT_EQ(rgb_text(pic.at(at)), rgb_text(pw->colors[k])) << k;
            }
            // Outside the pie, the area's light yellow.
            EXPECT_EQ(rgb_text(pic.at({static_cast<int>(std::lround(pw->pie_x)),
                                        static_cast<int>(std::lround(pw->pie_y + pw->NPIERADIUS + 8))})),
                      "255,255,220");
            // The last slice's tip a second after the mouse rests on it.
            ASSERT_TRUE(qtgui::mouse_at(*pw, {static_cast<int>(pw->pie_x - 20), static_cast<int>(pw->pie_y)}));
            qtgui::after(1300, [pw] {
                EXPECT_EQ(qtgui::widget_text(element(pw->OTOOLTIP)), "DOLO 650 Qty = 2 Box (50%)");
                // Escape closes the window.
                qtgui::key(gui::VK_ESCAPE);
            });
        },
        [&] { return !pw->alive(); });
    EXPECT_FALSE(pw->alive());

    // Forty products and a return below zero: the chart is 40/30 of the
    // window wide and the window's scroll bar moves over it.
    rt::Array many;
    for (int i = 1; i <= 40; ++i)
        many.add(arr({arr({Value("P" + std::to_string(i) + "  ")}), arr({Value(i == 7 ? -15.0 : 10.0 * i)})}));
    Value wide(rt::create("GRAPHWINDOW"_sym, {Value(), Value(), Value(), Value(), Value("DRAWCOLUMN"_sym), Value("Graph"),
                                              arr({arr({Value("Qty"), Value(true)})}), Value(many),
                                              arr({Value("Product")}), Value("Box")}));
    auto* ww = dynamic_cast<GRAPHWINDOW*>(wide.object_value());
    ASSERT_NE(ww, nullptr);
    rt::send(wide, "SHOW"_sym);
    run(
        [] {},
        [&] {
            expect_elements_in_their_colours(*ww, 1);
            EXPECT_FALSE(ww->LFITSWINDOW);
            gui::Element& bar = element(ww->OSCROLLBAR);
            ASSERT_TRUE(qtgui::widget_visible(bar));
            EXPECT_EQ(qtgui::widget_rect(bar).y + qtgui::widget_rect(bar).height, ww->client_size().height);
            ASSERT_TRUE(qtgui::drag_scroll_bar(bar, 200));
            EXPECT_EQ(ww->NSCROLLX, 200);
            qtgui::after(100, [ww] {
                // The columns moved left under the window, in their colours.
                expect_elements_in_their_colours(*ww, 1);
                qtgui::key(gui::VK_ESCAPE);
            });
        },
        [&] { return !ww->alive(); });
    EXPECT_FALSE(ww->alive());
}

// The chart window on each screen size, each in a process of its own,
// since Qt's offscreen screen is fixed when Qt starts; offscreen and on a
// real X server of the test's own.
VRQ_AT_TWO_SCREEN_SIZES(QtChartScreens, kScreenEnv, "QtCharts.OnThisScreen")

}  // namespace

}  // namespace chart_qt_test
