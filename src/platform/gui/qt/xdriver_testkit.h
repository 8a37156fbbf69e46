// For tests that drive windows on a real X server as a user does: a driver
// on a thread of its own sends real clicks and key strokes to the X server
// (xdotool, through the XTEST extension) while the GUI thread runs the
// program's main loop; it asks the GUI thread what the screen shows and
// waits (with a time limit) for each next state before it goes on. The
// child process runs on the Xvfb of x11_testkit.h.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"

extern char** environ;

namespace xdriver {

// A step that did not come: the script stops with the reason.
struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    // Runs a function on the GUI thread and waits (at most 5 s) for its
    // answer; nothing when the GUI thread did not answer in time.
    template <class F>
    auto on_gui(F f) -> std::optional<decltype(f())> {
        using T = decltype(f());
        auto done = std::make_shared<std::promise<T>>();
        std::future<T> answer = done->get_future();
        qtgui::post([done, f]() mutable { done->set_value(f()); });
        if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
        return answer.get();
    }
    // The same for a step that answers nothing.
    void run_on_gui(std::function<void()> f) {
        if (!on_gui([f] {
                f();
                return true;
            }))
            throw Stop("the program did not answer");
    }

    // Waits until a condition (checked on the GUI thread) holds.
    bool try_wait(std::function<bool()> cond, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (on_gui(cond).value_or(false)) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    }
    void wait(const std::string& what, std::function<bool()> cond, int ms = 20000) {
        if (!try_wait(std::move(cond), ms)) throw Stop("the screen did not show " + what);
    }

    // Real input through the X server.
    void xdo(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");

        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
            throw Stop("xdotool did not start");
        for (int waited = 0;; waited += 10) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Stop("xdotool " + args[1] + " failed");
                return;
            }
            if (waited > 10000) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                throw Stop("xdotool " + args[1] + " did not end");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // One click, or `clicks` in a row (a double click: 2); one on a window
    // of the program returns once the program has had each press (ten
    // seconds at most, then with a line in the output). The
    // window manager takes a click on a window first (its button grab, to
    // focus and raise the window) and holds the pointer until it has
    // handled it: on a loaded machine that can be a second or more, and a
    // click sent on or the pointer moved on meanwhile lost the click held
    // (a list's Select then did nothing, and its Print printed no row). A
    // click where the program has no window (the window manager's title
    // bar, another program's window) is not waited for.
    void click_at(int x, int y, int clicks = 1) {
        const long before =
            on_gui([x, y] { return qtgui::program_window_at(x, y) ? qtgui::mouse_presses_seen() : -1L; }).value_or(-1);
        // --sync waits for the pointer to move, forever when it is there
        // already (a second click on the same spot): it first steps beside
        // the spot.
        xdo({"mousemove", std::to_string(x > 0 ? x - 1 : x + 1), std::to_string(y)});
        xdo({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
        if (clicks == 1)
            xdo({"click", "1"});
        else
            xdo({"click", "--repeat", std::to_string(clicks), "--delay", "80", "1"});
        if (before < 0) return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // A program that does not answer is busy with what the click
            // began (or has ended with it).
            const std::optional<long> seen = on_gui([] { return qtgui::mouse_presses_seen(); });
            if (!seen || *seen >= before + clicks) return;
            if (std::chrono::steady_clock::now() > end) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        // What the screen then shows tells whether it came: the script's
        // next wait.
        std::printf("[ driver   ] the program has not had the click at %d,%d\n", x, y);
        std::fflush(stdout);
    }
    void type(const std::string& text) { xdo({"type", "--delay", "25", text}); }
    void key(const std::string& keys) { xdo({"key", "--delay", "40", keys}); }

    // A control of a window the caller finds on the GUI thread: clicked in
    // its middle where the user sees it; one another covers there is a
    // failure (and clicked all the same). A window just shown may still be
    // under the one before it for a moment on a loaded machine: the control
    // is given the wait's time to come on top before it counts as covered.
    void click(std::function<gui::Element*()> find, const std::string& what) {
        gui::Rect r;
        wait(what, [&r, find] {
            gui::Element* e = find();
            if (e && qtgui::widget_visible(*e)) r = qtgui::widget_screen_rect(*e);
            return e && r.width > 0 && r.height > 0;
        });
        int x = r.x + r.width / 2, y = r.y + std::min(r.height / 2, 10);
        const bool reachable = try_wait(
            [find, &x, &y] {
                gui::Element* e = find();
                if (!e || !qtgui::widget_visible(*e)) return false;
                const gui::Rect now = qtgui::widget_screen_rect(*e);
                x = now.x + now.width / 2, y = now.y + std::min(now.height / 2, 10);
                return qtgui::widget_reachable_at(*e, x, y);
            },
            5000);
        EXPECT_TRUE(reachable) << what << " cannot be clicked: covered or off the screen at " << x << "," << y;
        std::tie(x, y) = settled(
            [find]() -> std::optional<std::pair<int, int>> {
                gui::Element* e = find();
                if (!e || !qtgui::widget_visible(*e)) return std::nullopt;
                const gui::Rect now = qtgui::widget_screen_rect(*e);
                return std::pair{now.x + now.width / 2, now.y + std::min(now.height / 2, 10)};
            },
            x, y);
        click_at(x, y);
    }
    // A click in the middle of a place of the program's windows the caller
    // finds on the GUI thread (empty while it is not there), such as a row
    // of a grid.
    void click_in(std::function<gui::Rect()> where, const std::string& what) {
        gui::Rect r;
        wait(what, [&r, where] {
            r = where();
            return r.width > 0 && r.height > 0;
        });
        const auto [x, y] = settled(
            [where]() -> std::optional<std::pair<int, int>> {
                const gui::Rect now = where();
                if (now.width <= 0 || now.height <= 0) return std::nullopt;
                return std::pair{now.x + now.width / 2, now.y + now.height / 2};
            },
            r.x + r.width / 2, r.y + r.height / 2);
        click_at(x, y);
    }

private:
    // The spot x, y of a window as the program last put it, checked once
    // the program has taken every move of its windows the window system
    // made before: a window just shown is placed by the window manager,
    // and on a loaded machine the program may take that move late and
    // tell a spot where the window no longer is (a click there would miss
    // its button). The pointer is moved beside the spot; once the program has
    // seen it there, the spot is found again, until it stays.
    std::pair<int, int> settled(std::function<std::optional<std::pair<int, int>>()> spot, int x, int y) {
        for (int round = 0; round < 5; ++round) {
            const int bx = x > 0 ? x - 1 : x + 1;
            xdo({"mousemove", std::to_string(bx), std::to_string(y)});
            try_wait([bx, y] { return qtgui::pointer_seen_at(bx, y); }, 5000);
            const std::optional<std::pair<int, int>> now = on_gui(spot).value_or(std::nullopt);
            if (!now || *now == std::pair{x, y}) break;
            std::tie(x, y) = *now;
        }
        return {x, y};
    }
};

// The first of the top windows, then of the main window's children (when a
// main window is given), that fits.
template <class Fits>
gui::WINDOW* first_window(Fits fits, gui::SHELLWINDOW* main) {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (fits(w)) return w;
    if (main)
        for (gui::WINDOW* k : main->children_windows())
            if (fits(k)) return k;
    return nullptr;
}

// The focused element's name ("" for none or one without a name).
inline std::string focus_name() {
    gui::Element* f = gui::model().focus();
    return f && !f->name_symbol().is_null() ? f->name_symbol().name() : std::string();
}

// Runs the script on a driver thread while this (the GUI) thread runs the
// main loop; the loop ends with the script. The script's stop, if any,
// with a picture of the screen then kept in `failed_shot` (when given); an
// error the program raised in the loop is a stop too (the loop is run on).
inline std::string drive(std::function<void(Driver&)> script, const std::string& failed_shot = {}) {
    std::string stopped;
    std::atomic<bool> over{false};
    std::thread t([&] {
        Driver d;
        try {
            // The loop is up once it answers.
            d.wait(
                "the main loop", [] { return true; }, 30000);
            script(d);
        } catch (const std::exception& e) {
            stopped += e.what();
            if (!failed_shot.empty()) d.on_gui([&failed_shot] { return qtgui::save_screen_png(failed_shot); });
        }
        over = true;
        qtgui::post([] { gui::model().backend().quit_main_loop(); });
    });
    while (!over) {
        gui::model().backend().run_main_loop();
        try {
            gui::model().rethrow_pending();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the program raised an error: " << e.what();
        }
    }
    t.join();
    return stopped;
}

}  // namespace xdriver
