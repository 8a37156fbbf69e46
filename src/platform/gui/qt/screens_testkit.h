// For window tests on the Qt backend at a given screen size: the test
// program run again in a child process on a screen of that size (offscreen)
// or on a real X server of the test's own (x11_testkit.h), with a flag that
// tells the child's run apart; the two screen sizes every window is checked
// at, and the pair of tests that runs a window's test at both, offscreen and
// on Xvfb (VRQ_AT_TWO_SCREEN_SIZES); the toolkit given time to draw; a script
// run on the event loop (run_on_loop); and the
// check that a window drawn on the toolkit shows every text in its room, no
// control over another and the window inside its area (and the lighter
// checks that texts and a caption fit as Qt measures them).
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"

namespace screenkit {

inline std::string self_exe() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// The screen sizes a window is checked at: the smallest the program
// supports and a common larger one.
inline constexpr std::pair<int, int> kScreenSizes[] = {{1024, 768}, {1280, 1024}};

// Lets the toolkit draw what is pending.
inline void pump(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) gui::model().backend().process_pending_input();
}

// Runs the script once the event loop is up, and a second one a moment
// later; the loop ends once `settled` holds (checked every 20 ms, so a
// slow build gets the time it needs), ten seconds at most. Whether the
// script ran. The callbacks hold their state themselves and do nothing
// once the run is over, so a timer that fires late (in a slow build, or
// after the loop was ended otherwise) touches nothing of a finished test.
inline bool run_on_loop(std::function<void()> script, std::function<void()> then = {},
                        std::function<bool()> settled = {}) {
    struct State {
        bool ran = false;
        bool running = true;
        std::function<void()> script, then;
        std::function<bool()> settled;
        std::function<void()> poll;
    };
    auto st = std::make_shared<State>();
    st->script = std::move(script);
    st->then = std::move(then);
    st->settled = std::move(settled);
    // What the keys posted is handled before the loop ends.
    st->poll = [w = std::weak_ptr<State>(st)] {
        auto s = w.lock();
        if (!s || !s->running) return;
        if (!s->settled || s->settled())
            gui::model().backend().quit_main_loop();
        else
            qtgui::after(20, s->poll);
    };
    qtgui::after(0, [st] {
        if (!st->running) return;
        st->ran = true;
        st->script();
        qtgui::after(50, [st] {
            if (!st->running) return;
            if (st->then) st->then();
            qtgui::after(50, st->poll);
        });
    });
    qtgui::after(10000, [st] {
        if (st->running) gui::model().backend().quit_main_loop();
    });
    gui::model().backend().run_main_loop();
    st->running = false;
    return st->ran;
}

struct ChildRun {
    std::string output;
    bool passed = false;
};

// Runs the one test `test` ("Suite.Name") of this program again with
// `flag_env`=1, on an offscreen screen of width x height, or on the X
// server `x_display` when one is given.
inline ChildRun run_at_screen(const char* flag_env, const std::string& test, int width, int height,
                              const std::string& x_display = {}) {
    static int runs = 0;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path() /
                                      ("vrq_screen_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    std::filesystem::create_directories(tmp);
    const std::string config = (tmp / "screen.json").string(), log = (tmp / "log.txt").string();
    std::ofstream(config) << "{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": " << width
                          << ", \"height\": " << height
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    const std::string platform = x_display.empty() ? "-u DISPLAY QT_QPA_PLATFORM=offscreen:configfile=" + config
                                                   : "DISPLAY=" + x_display + " QT_QPA_PLATFORM=xcb";
    const std::string cmd = "env -u WAYLAND_DISPLAY -u GTEST_OUTPUT " + platform + " " + flag_env + "=1 '" +
                            self_exe() + "' --gtest_filter=" + test + " >'" + log + "' 2>&1";
    ChildRun r;
    const int rc = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    r.output = out.str();
    r.passed = rc == 0 && r.output.find("[  PASSED  ] 1 test") != std::string::npos;
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);
    return r;
}

// The tests `tests` run at each of the screen sizes, offscreen; each must
// pass at every one.
inline void expect_passes_at_screen_sizes(const char* flag_env, std::span<const char* const> tests) {
    for (auto [width, height] : kScreenSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        for (const char* test : tests) {
            SCOPED_TRACE(test);
            const ChildRun r = run_at_screen(flag_env, test, width, height);
            EXPECT_TRUE(r.passed) << r.output;
        }
    }
}

// The same on an X server of its own for each screen size, or with
// `first_only` for the first.
inline void expect_passes_on_x_servers(const char* flag_env, std::span<const char* const> tests,
                                       bool first_only = false) {
    for (auto [width, height] : std::span(kScreenSizes).first(first_only ? 1 : std::size(kScreenSizes))) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        x11kit::Xvfb x(width, height);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        for (const char* test : tests) {
            SCOPED_TRACE(test);
            const ChildRun r = run_at_screen(flag_env, test, width, height, x.display());
            EXPECT_TRUE(r.passed) << r.output;
        }
    }
}

// The same for one test.
inline void expect_passes_at_screen_sizes(const char* flag_env, const std::string& test) {
    const char* const one[] = {test.c_str()};
    expect_passes_at_screen_sizes(flag_env, one);
}
inline void expect_passes_on_x_servers(const char* flag_env, const std::string& test) {
    const char* const one[] = {test.c_str()};
    expect_passes_on_x_servers(flag_env, one);
}

// On one X server of its own at the first screen size.
inline void expect_passes_on_an_x_server(const char* flag_env, std::span<const char* const> tests) {
    expect_passes_on_x_servers(flag_env, tests, true);
}
inline void expect_passes_on_an_x_server(const char* flag_env, const std::string& test) {
    const char* const one[] = {test.c_str()};
    expect_passes_on_x_servers(flag_env, one, true);
}

// Whether this run is the child a driver started (the window's own test
// runs there and is skipped in the parent).
inline bool in_child(const char* flag_env) { return std::getenv(flag_env) != nullptr; }

// Two controls overlap by more than the border line or two they may share
// (rows a dialog unit apart): 2 pixels, more in a window scaled to the
// screen, where a dialog unit is larger.
inline bool overlap(const gui::Rect& a, const gui::Rect& b, double scale = 1) {
    const int slack = std::max(2, static_cast<int>(std::ceil(2 * scale)));
    const int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > slack && h > slack;
}

// Every text in its room, no two controls over each other (a closed combo
// box at an edit's height), the window inside its area. Controls named in
// `apart` are left out of the check.
inline void expect_drawn_whole(const qtgui::DrawnWindow& d, const std::vector<std::string>& apart = {}) {
    ASSERT_TRUE(d.ok);
    EXPECT_GE(d.frame.x, d.area.x);
    EXPECT_GE(d.frame.y, d.area.y);
    EXPECT_LE(d.frame.x + d.frame.width, d.area.x + d.area.width) << d.title;
    EXPECT_LE(d.frame.y + d.frame.height, d.area.y + d.area.height)
        << d.title << " " << d.frame.x << "," << d.frame.y << " " << d.frame.width << "x" << d.frame.height;
    auto closed = [](const qtgui::DrawnControl& c) {
        gui::Rect r = c.rect;
        if (c.kind == qtgui::DrawnControl::Combo) r.height = std::min(r.height, c.edit_height);
        return r;
    };
    auto left_out = [&](const qtgui::DrawnControl& c) {
        // A control given no room at all (the commands of a form without
        // a toolbar row) is not drawn.
        const bool no_room = c.rect.width <= 0 || c.rect.height <= 0;
        return !c.visible || no_room || std::find(apart.begin(), apart.end(), c.key) != apart.end();
    };
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const qtgui::DrawnControl& c = d.controls[i];
        if (left_out(c)) continue;
        EXPECT_LE(c.need_width, c.room_width) << c.key << " '" << c.text << "'";
        EXPECT_LE(c.need_height, c.room_height + 1) << c.key << " '" << c.text << "'";
        if (c.kind == qtgui::DrawnControl::Group) continue;
        for (size_t j = i + 1; j < d.controls.size(); ++j) {
            const qtgui::DrawnControl& o = d.controls[j];
            if (!left_out(o) && o.kind != qtgui::DrawnControl::Group && o.container == c.container) {
                EXPECT_FALSE(overlap(closed(c), closed(o), d.scale)) << c.key << " and " << o.key;
            }
        }
    }
}

// The element's text shows whole in its widget, as Qt measures it, and the
// widget lies in the window's client area.
inline void expect_text_fits(gui::WINDOW& w, gui::Element& c, const std::string& what) {
    const gui::Rect r = qtgui::widget_rect(c);
    const gui::Size need = qtgui::widget_text_size(c);
    const gui::Size client = qtgui::widget_size(w);
    EXPECT_LE(need.width, r.width) << what << ": \"" << c.caption() << "\"";
    EXPECT_LE(need.height, r.height) << what << ": \"" << c.caption() << "\"";
    EXPECT_GE(r.x, 0) << what;
    EXPECT_GE(r.y, 0) << what;
    EXPECT_LE(r.x + r.width, client.width) << what << ": \"" << c.caption() << "\"";
    EXPECT_LE(r.y + r.height, client.height) << what << ": \"" << c.caption() << "\"";
}

// Every caption of a window's shown controls shows whole in its widget (an
// edit scrolls its text and is left out).
inline void expect_texts_fit(gui::WINDOW& w) {
    for (gui::Element* c : w.control_container()->children()) {
        if (!c->visible() || dynamic_cast<gui::EDIT*>(c)) continue;
        expect_text_fits(w, *c,
                         c->class_name().name() + " " + (c->name_symbol().is_null() ? "" : c->name_symbol().name()));
    }
}

// The window is wide enough to show its caption in the title bar: the
// caption in the bar's bold face, with room for the bar's icon and three
// buttons.
inline void expect_caption_fits(gui::WINDOW& w) {
    gui::Backend& b = gui::model().backend();
    const gui::FrameMetrics m = b.frame_metrics();
    EXPECT_TRUE(m.caption_font.bold);
    const int text = b.text_extent(m.caption_font, w.caption()).width;
    EXPECT_GE(w.size().width, text + 4 * m.caption) << w.caption();
}

// The live window of the class among the main window's children (when one
// is given), else among the top windows.
inline gui::WINDOW* window_of_class(rt::Symbol cls, gui::SHELLWINDOW* main = nullptr) {
    if (main)
        for (gui::WINDOW* w : main->children_windows())
            if (w->alive() && rt::is_instance_of(*w, cls)) return w;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, cls)) return w;
    return nullptr;
}

// A window left on a screen of width x height, whole and not empty.
inline bool inside(const gui::Rect& r, int width, int height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height && r.width > 0;
}

// Runs the child tests `filter` (flagged by `child_flag`) on an X server of
// its own at each screen size, handing the size over in `size_env`, and
// checks the screenshot "<shot>-<width>-x11.png" each child leaves.
inline void expect_shots_on_x_servers(const std::string& shot, const char* size_env, const std::string& filter,
                                      const char* child_flag) {
    for (auto [w, h] : kScreenSizes) {
        SCOPED_TRACE(w);
        const std::string file = shot + "-" + std::to_string(w) + "-x11.png";
        ::unlink(file.c_str());
        x11kit::Xvfb x(w, h);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        ::setenv(size_env, (std::to_string(w) + "x" + std::to_string(h)).c_str(), 1);
        EXPECT_EQ(x11kit::run_child(filter, x.display(), child_flag), 0);
        qtgui::PngInfo png = qtgui::read_png(file);
        ASSERT_TRUE(png.ok) << "no screenshot " << file;
        EXPECT_EQ(png.size, (gui::Size{w, h}));
        EXPECT_GT(png.colors, 8);
    }
}

// The screen size such a child runs at (1024x768 when it was not given).
inline std::pair<int, int> child_screen(const char* size_env) {
    int width = 1024, height = 768;
    if (const char* s = std::getenv(size_env)) std::sscanf(s, "%dx%d", &width, &height);
    return {width, height};
}

}  // namespace screenkit

// The two tests of a suite that run its window test `child` ("Suite.Name",
// skipped unless `flag_env` is set) in a child process at each screen size:
// Suite.AtTwoScreenSizes offscreen, Suite.OnAnXServer on Xvfb through
// screenkit::`on_x`.
#define VRQ_SCREEN_SIZE_TESTS(Suite, flag_env, child, on_x)                       \
    TEST(Suite, AtTwoScreenSizes) {                                               \
        if (screenkit::in_child(flag_env)) GTEST_SKIP() << "the child's own run"; \
        screenkit::expect_passes_at_screen_sizes(flag_env, child);                \
    }                                                                             \
    TEST(Suite, OnAnXServer) {                                                    \
        if (screenkit::in_child(flag_env)) GTEST_SKIP() << "the child's own run"; \
        screenkit::on_x(flag_env, child);                                         \
    }

// On Xvfb at each screen size.
#define VRQ_AT_TWO_SCREEN_SIZES(Suite, flag_env, child) \
    VRQ_SCREEN_SIZE_TESTS(Suite, flag_env, child, expect_passes_on_x_servers)

// On Xvfb at the first screen size only.
#define VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(Suite, flag_env, child) \
    VRQ_SCREEN_SIZE_TESTS(Suite, flag_env, child, expect_passes_on_an_x_server)
