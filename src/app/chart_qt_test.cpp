// Charts on the Qt backend without a screen, on screens of 1024 x 768 and
// 1280 x 1024: the chart front end's options window picks the chart type,
// the chart window shows the report's rows in a chart view with its series,
// legend and axes, follows a change of type, prints the chart on one PDF
// page (read back with poppler's pdfinfo and pdftotext) and closes from its
// Exit button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/start.h"
#include "app/x11_testkit.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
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
#include "util/context.h"
#include "util/testkit.h"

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

std::string self_exe() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

struct QtCharts : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::string home = std::filesystem::current_path().string();
    std::unique_ptr<ui::WindowUi> screen_ui;
    std::unique_ptr<util::UiScope> scope;

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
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

// Run in a process of its own on a screen of the size the parent gives.
TEST_F(QtCharts, DISABLED_OnThisScreen) {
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
            auto* chart_control = dynamic_cast<gui::Element*>(w->OCHART.object_value());
            ASSERT_NE(chart_control, nullptr);
            std::optional<qtgui::DrawnChart> d = qtgui::drawn_chart(*chart_control);
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->visible);
            EXPECT_EQ(d->kind, "bar");
            EXPECT_EQ(d->series, (std::vector<std::string>{"Qty", "Free Qty"}));
            EXPECT_EQ(d->legend, (std::vector<std::string>{"Qty", "Free Qty"}));
            EXPECT_EQ(d->categories, (std::vector<std::string>{"APR\n2024", "MAY", "JUN\n2025", "JUL"}));
            EXPECT_EQ(d->axis_min, 0);
            EXPECT_EQ(d->axis_max, 50);  // 5000 in hundreds
            EXPECT_EQ(d->axis_ticks, 11);
            EXPECT_EQ(d->value_title, "Strips (100's) ---->");
            EXPECT_EQ(d->category_title, "Month Year Wise ---->");
            // Four clusters of two bars, each bar 6% of the height at most.
            EXPECT_NEAR(d->bar_width, 0.48, 1e-9);
            EXPECT_TRUE(d->category_line);
            EXPECT_FALSE(d->zero_line);
            EXPECT_FALSE(d->scrolls);
            // The texts 2.4% of the window high, as the screen's size makes it.
            EXPECT_NEAR(d->font_px, 0.024 * w->client_size().height, 1.0);
            // The chart fills the window above its two buttons.
            const gui::Size client = w->client_size();
            EXPECT_EQ(d->size.width, client.width);
            EXPECT_GT(d->size.height, client.height * 8 / 10);
            for (const Value& b : {w->OPRINTBUTTON, w->OEXITBUTTON}) {
                auto* e = dynamic_cast<gui::Element*>(b.object_value());
                ASSERT_NE(e, nullptr);
                EXPECT_TRUE(qtgui::widget_visible(*e));
                const gui::Rect r = qtgui::widget_rect(*e);
                EXPECT_GT(r.y, d->size.height - 2);
                EXPECT_LT(r.y + r.height, client.height + 1);
            }
            // The tool tip of a bar comes up a second after the mouse rests on it.
            EXPECT_TRUE(qtgui::hover_chart_value(*chart_control, 1, 3));
            EXPECT_EQ(qtgui::chart_tip(*chart_control), "");
            qtgui::after(1300, [&, chart_control] {
                EXPECT_EQ(qtgui::chart_tip(*chart_control), "JUL, 2025 Free Qty = 600 Strips");
                // A click shows the tip of the bar under it at once.
                EXPECT_TRUE(qtgui::click_chart_value(*chart_control, 0, 1));
                EXPECT_EQ(qtgui::chart_tip(*chart_control), "MAY, 2024 Qty = 2400 Strips");
                // Another type draws at once.
                rt::assign(Value(w), "TYPE"_sym, Value("DRAWLINE"_sym));
                std::optional<qtgui::DrawnChart> d = qtgui::drawn_chart(*chart_control);
                ASSERT_TRUE(d);
                EXPECT_EQ(d->kind, "line");
                EXPECT_EQ(d->series, (std::vector<std::string>{"Qty", "Free Qty"}));
                // Printed on one page of a PDF file.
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
                // Exit closes the window.
                qtgui::click(*dynamic_cast<gui::Element*>(w->OEXITBUTTON.object_value()));
            });
        },
        [&] { return !open_chart_window(); });
    EXPECT_TRUE(options_seen);
    EXPECT_EQ(open_chart_window(), nullptr);

    // A pie of one series: a slice per record, no legend, the total above.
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
            EXPECT_EQ(pw->caption(), "Product Wise Qty Information");
            std::optional<qtgui::DrawnChart> d = qtgui::drawn_chart(*dynamic_cast<gui::Element*>(pw->OCHART.object_value()));
            ASSERT_TRUE(d);
            EXPECT_EQ(d->kind, "pie");
            EXPECT_EQ(d->series, (std::vector<std::string>{"ASPIRIN 75", "CROCIN  500", "DOLO 650"}));
            EXPECT_TRUE(d->legend.empty());
            EXPECT_EQ(d->title, "Total Qty = 4 Box");
            auto* view = dynamic_cast<gui::Element*>(pw->OCHART.object_value());
            EXPECT_TRUE(qtgui::hover_chart_value(*view, 0, 2));
            qtgui::after(1300, [view] {
                EXPECT_EQ(qtgui::chart_tip(*view), "DOLO 650 Qty = 2 Box (50%)");
                // Escape closes the window.
                qtgui::key(gui::VK_ESCAPE);
            });
        },
        [&] { return !pw->alive(); });
    EXPECT_FALSE(pw->alive());

    // Forty products and a return below zero: the chart is 40/30 of the
    // window wide and the window scrolls over it; the zero line stands in
    // for the axis along the products.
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
            EXPECT_FALSE(ww->LFITSWINDOW);
            std::optional<qtgui::DrawnChart> d = qtgui::drawn_chart(*dynamic_cast<gui::Element*>(ww->OCHART.object_value()));
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->scrolls);
            EXPECT_NEAR(d->chart_size.width, d->size.width * 40.0 / 30, 2);
            EXPECT_LT(d->chart_size.height, d->size.height);  // room for the scroll bar
            EXPECT_TRUE(d->zero_line);
            EXPECT_FALSE(d->category_line);
            EXPECT_EQ(d->categories.size(), 40u);
            qtgui::key(gui::VK_ESCAPE);
        },
        [&] { return !ww->alive(); });
    EXPECT_FALSE(ww->alive());
}

// Runs the screen test in a process of its own, on an offscreen screen of
// the size or on the X display; the child's output on failure.
void run_on_screen(int width, int height, const std::string& x_display = {}) {
    testkit::TempDir tmp;
    const std::string config = tmp.file("screen.json"), log = tmp.file("log.txt");
    std::ofstream(config) << "{\"screens\": [{\"name\": \"chart\", \"x\": 0, \"y\": 0, \"width\": " << width
                          << ", \"height\": " << height
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    const std::string platform = x_display.empty() ? "-u DISPLAY QT_QPA_PLATFORM=offscreen:configfile=" + config
                                                   : "DISPLAY=" + x_display + " QT_QPA_PLATFORM=xcb";
    const std::string cmd = "env -u WAYLAND_DISPLAY -u GTEST_OUTPUT " + platform + " '" + self_exe() +
                            "' --gtest_also_run_disabled_tests --gtest_filter=QtCharts.DISABLED_OnThisScreen >'" +
                            log + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream l(log);
    std::stringstream all;
    all << l.rdbuf();
    EXPECT_EQ(rc, 0) << width << "x" << height << " " << x_display << ":\n" << all.str();
    EXPECT_NE(all.str().find("[  PASSED  ] 1 test"), std::string::npos) << all.str();
}

// The chart window on each screen size, each in a process of its own,
// since Qt's offscreen screen is fixed when Qt starts.
TEST(QtChartScreens, ChartWindowAt1024x768And1280x1024) {
    run_on_screen(1024, 768);
    run_on_screen(1280, 1024);
}

// The same on a real X server of the test's own (Xvfb, 1024 x 768).
TEST(QtChartScreens, ChartWindowOnAnXServer) {
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    run_on_screen(1024, 768, x.display());
}

}  // namespace
