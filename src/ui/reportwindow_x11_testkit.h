// For tests that drive report parameter windows on a real X server as a
// clerk does (through xdriver_testkit.h): each window is opened as its
// command or its list opens it, drawn whole (every row shown, every text in
// its room, no control over another), tabbed through, its lookups typed into
// with real key strokes and left by Tab or by a click, refused input checked
// against the box the program shows, and run with OK to a file named in the
// file dialog, whose text is checked. A test lists its windows as Cases and
// walks each on the driver's thread.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/qt/xdriver_testkit.h"
#include "platform/gui/shell.h"
#include "platform/os/paths.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/window/table.h"

namespace reportroad {

// The driven test `child` (a gtest filter) run in a child process on an X
// server of its own with a window manager, once at each screen size (given
// to the child in `size_env`; screenkit::child_screen reads it there).
inline void run_on_x_at_screen_sizes(const std::string& child, const char* child_flag, const char* size_env,
                                     int timeout_seconds) {
    for (auto [w, h] : screenkit::kScreenSizes) {
        SCOPED_TRACE(w);
        x11kit::Xvfb x(w, h);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
        ::setenv(size_env, (std::to_string(w) + "x" + std::to_string(h)).c_str(), 1);
        EXPECT_EQ(x11kit::run_child(child, x.display(), child_flag, timeout_seconds), 0);
    }
}

using qtcompany::QuietUi;
using rt::Value;

// ---- what the screen shows (GUI thread) ---------------------------------

// The shown parameter window whose events go to a report of the class.
inline gui::WINDOW* param_window(rt::Symbol cls) {
    auto fits = [cls](gui::WINDOW* w) {
        if (!w || !w->alive() || !qtgui::widget_visible(*w) || !rt::is_access(*w, "EVENTTARGET"_sym)) return false;
        const Value t = rt::access(Value(w), "EVENTTARGET"_sym);
        return t.is_object() && rt::is_instance_of(*t.object_value(), cls);
    };
    return xdriver::first_window(
        fits, dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr));
}

inline rt::Object* report_of(gui::WINDOW& w) { return rt::access(Value(&w), "EVENTTARGET"_sym).object_value(); }

inline gui::CONTROL* control_of(rt::Symbol cls, const std::string& name) {
    gui::WINDOW* w = param_window(cls);
    return w ? w->control(rt::Symbol(name)) : nullptr;
}

inline std::string text_of(rt::Symbol cls, const std::string& name) {
    gui::CONTROL* c = control_of(cls, name);
    return c ? rt::alltrim(qtgui::widget_text(*c)) : std::string("(none)");
}

inline std::string read(const std::string& path) {
    std::ostringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// ---- the windows -------------------------------------------------------

// One thing the clerk does in the window, in order:
// - Click: clicks the control `field`;
// - Type: clicks into the edit `field`, types `keys` over what it shows and
//   leaves it with Tab (a real focus move); then it shows `shows` (when
//   given), the report holds `held_expected` (read by `held`, when given),
//   and its refusal is the box `refusal`, or none when empty; a lookup
//   that finds no such code opens its list on the nearest, where `list`
//   is pressed (Return takes the line, Escape leaves the list);
// - Refused: clicks OK, which is refused with the box `refusal`, the window
//   staying open;
// - Key: the key strokes `keys` where the focus is;
// - Pick: clicks the button `field`, which opens the selection window, where
//   every tick is taken off, the row beginning with `keys` is clicked, then
//   Select and OK.
struct Step {
    enum Kind { Click, Type, Refused, Key, Pick } kind;
    std::string field{};
    std::string keys{};
    std::string shows{};
    std::string refusal{};
    std::function<std::string(rt::Object&)> held{};
    std::string held_expected{};
    std::string list{};
    std::string leave_by{};  // left with a click on this control, not with Tab
};

struct Case {
    std::string name{};   // of the picture
    rt::Symbol cls{};     // the report class of the window
    std::string title{};  // the window's caption
    std::function<void(gui::SHELLWINDOW&)> open{};
    // Or a list, shown on the main window, whose row showing `list_row` (its
    // first row when empty) is clicked and then its Print button.
    std::function<rt::Ref<rt::Object>(gui::SHELLWINDOW&)> list{};
    std::string list_row{};
    bool form_print = false;
    // Or the clerk's own way there, driven by the test.
    std::function<void(xdriver::Driver&)> open_by{};  // the list opens its entry form, whose Print is clicked
    std::vector<std::string> rows{};                  // controls every one of which is shown
    std::vector<Step> steps{};
    std::string file{};  // OK runs the report to this file of the company's folder
    std::vector<std::string> printed{};
    std::vector<std::string> not_printed{};
    std::function<void(const std::string&)> check{};  // further checks of the file's text
    bool stays = false;  // the window stays open after its run, for another (closed with Exit)
};

// The text another control of the report's window shows.
inline std::string shown_in(rt::Object& report, const char* field) {
    const Value c = rt::send(report, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
    auto* e = c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr;
    return e ? rt::alltrim(qtgui::widget_text(*e)) : std::string("(none)");
}

inline std::string number_text(const Value& v) {
    return v.is_number() ? std::to_string(static_cast<long long>(v.number_value())) : std::string("-");
}

inline Step click(std::string field) { return {.kind = Step::Click, .field = std::move(field)}; }
inline Step type(std::string field, std::string keys, std::string shows, std::string refusal = {},
                 std::function<std::string(rt::Object&)> held = {}, std::string held_expected = {}) {
    return {.kind = Step::Type,
            .field = std::move(field),
            .keys = std::move(keys),
            .shows = std::move(shows),
            .refusal = std::move(refusal),
            .held = std::move(held),
            .held_expected = std::move(held_expected)};
}
// The same for a code the lookup does not find: its list opens, and `list`
// is pressed there.
inline Step listed(std::string field, std::string keys, std::string list, std::string shows = {},
                   std::function<std::string(rt::Object&)> held = {}, std::string held_expected = {}) {
    Step s = type(std::move(field), std::move(keys), std::move(shows), {}, std::move(held), std::move(held_expected));
    s.list = std::move(list);
    return s;
}
inline Step refused(std::string box) { return {.kind = Step::Refused, .refusal = std::move(box)}; }
inline Step keys(std::string k) { return {.kind = Step::Key, .keys = std::move(k)}; }
inline Step pick(std::string button, std::string row) {
    return {.kind = Step::Pick, .field = std::move(button), .keys = std::move(row)};
}

// ---- the road ---------------------------------------------------------

// The boxes are kept and, once `on_screen` (while the windows are driven),
// shown as the program's own boxes, which the road answers; a list to pick
// rows from is the program's own selection window, on the screen.
class DrivenUi : public QuietUi {
public:
    std::atomic<bool> on_screen{false};
    void error_box(const Value& owner, const std::string& text) override {
        boxes.push_back(text);
        if (on_screen) real_.error_box(owner, text);
    }
    void info_box(const Value& owner, const std::string& caption, const std::string& text) override {
        boxes.push_back(text);
        if (on_screen) real_.info_box(owner, caption, text);
    }
    void warning_box(const Value& owner, const std::string& caption, const std::string& text) override {
        boxes.push_back(text);
        if (on_screen) real_.warning_box(owner, caption, text);
    }
    bool select_rows_at(const Value& owner, const rt::Array& choices, const rt::Array& rows, const std::string& caption,
                        const Value& origin, int lines, int width) override {
        rt::Ref<rt::Object> w = rt::create("SELECTIONWINDOW"_sym, {owner});
        return rt::is_true(
            rt::send(*w, "SHOW"_sym,
                     {Value(), Value(choices), Value(rows), Value(caption), origin, Value(lines), Value(width)}));
    }

private:
    ui::WindowUi real_;
};

// The message box shown, if any.
inline gui::WINDOW* shown_box() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && qtgui::widget_visible(*w))
            for (const char* cls : {"TBERRORBOX", "TBINFOBOX", "TBWARNINGBOX"})
                if (rt::is_instance_of(*w, rt::Symbol(cls))) return w;
    return nullptr;
}

// The box on the screen, with the keyboard: it shows `text` (among its
// texts), and Return closes it.
inline void answer_box(xdriver::Driver& d, const std::string& text) {
    std::string shown;
    d.wait("the box " + text, [&shown] {
        gui::WINDOW* b = shown_box();
        if (!b) return false;
        shown.clear();
        for (const auto& c : b->controls())
            if (qtgui::widget_visible(*c)) shown += qtgui::widget_text(*c) + "|";
        return qtgui::window_active(*b);
    });
    EXPECT_NE(shown.find(text), std::string::npos) << shown;
    d.key("Return");
    d.wait("the box " + text + " closed", [] { return shown_box() == nullptr; });
}

// The windows shown but for the main window's (their count).
inline size_t shown_windows() {
    size_t n = 0;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && qtgui::widget_visible(*w) && w != GOMAINWINDOW.object_value()) ++n;
    if (auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value()))
        for (gui::WINDOW* k : main->children_windows())
            if (k->alive() && qtgui::widget_visible(*k)) ++n;
    return n;
}

// The lists the report windows were opened from stay open to the end.
inline std::vector<rt::Ref<rt::Object>> open_lists;

inline void open_from_list(xdriver::Driver& d, const Case& c) {
    ui::TBTABLE* list = nullptr;
    d.run_on_gui([&c, &list] {
        rt::Ref<rt::Object> l = c.list(*dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value()));
        rt::send(*l, "SHOW"_sym);
        list = dynamic_cast<ui::TBTABLE*>(l.get());
        open_lists.push_back(l);
    });
    ASSERT_NE(list, nullptr);
    if (c.form_print) {
        d.wait("the entry form of the list for " + c.cls.name(), [list] {
            auto* f = dynamic_cast<gui::WINDOW*>(list->TBWINDOW.is_object() ? list->TBWINDOW.object_value() : nullptr);
            return f && qtgui::widget_visible(*f);
        });
        d.click(
            [list]() -> gui::Element* {
                auto* f = dynamic_cast<gui::WINDOW*>(list->TBWINDOW.object_value());
                return f ? f->control("TBPRINT"_sym) : nullptr;
            },
            "the form's Print");
        return;
    }
    d.click_in(
        [&c, list] {
            ui::TBBROWSER* g = list->grid();
            if (!g || !qtgui::widget_visible(*g)) return gui::Rect{};
            const auto rows = qtgui::grid_texts(*g);
            for (size_t i = 0; i < rows.size(); ++i)
                for (const std::string& cell : rows[i])
                    if (c.list_row.empty() || rt::alltrim(cell) == c.list_row)
                        return qtgui::grid_cell_rect(*g, static_cast<int>(i), 0);
            return gui::Rect{};
        },
        "the rows of the list for " + c.cls.name());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    d.click([list]() -> gui::Element* { return list->control("TBPRINT"_sym); }, "the list's Print");
}

inline void walk(xdriver::Driver& d, const Case& c, const std::string& folder, const std::string& shots, int width,
                 DrivenUi& quiet) {
    quiet.on_screen = true;
    SCOPED_TRACE(c.name);
    if (c.open_by)
        c.open_by(d);
    else if (c.list)
        open_from_list(d, c);
    else
        // Posted, not waited for: a modal window runs its own loop until
        // it closes.
        qtgui::post([&c] { c.open(*dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value())); });
    d.wait("the window of " + c.cls.name(), [&c] {
        gui::WINDOW* w = param_window(c.cls);
        return w && qtgui::window_active(*w);
    });
    // Drawn whole, every row shown.
    d.run_on_gui([&c] {
        gui::WINDOW* w = param_window(c.cls);
        const qtgui::DrawnWindow drawn = qtgui::drawn_window(*w);
        screenkit::expect_drawn_whole(drawn);
        EXPECT_EQ(drawn.title, c.title);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& k : drawn.controls) by_key[k.key] = k;
        for (const std::string& r : c.rows) EXPECT_TRUE(by_key.count(r) && by_key[r].visible) << r;
    });

    // Tabbed through: the focus goes round the window's enabled fields and
    // stays in it.
    {
        std::vector<std::string> seen;
        for (int i = 0; i < 2 * static_cast<int>(c.rows.size()) + 4; ++i) {
            d.key("Tab");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            seen.push_back(d.on_gui([&c] {
                                gui::WINDOW* w = param_window(c.cls);
                                bool inside = false;
                                for (gui::Element* p = gui::model().focus(); p && !inside; p = p->parent())
                                    inside = p == w;
                                return inside ? xdriver::focus_name() : std::string("(outside)");
                            }).value_or("(no answer)"));
        }
        std::string all;
        for (const std::string& s : seen) all += s + " ";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string("(outside)")), 0) << all;
        for (const std::string& r : c.rows) {
            const bool stop = d.on_gui([&c, r] {
                                   gui::CONTROL* k = control_of(c.cls, r);
                                   // Radio buttons are no stop of Tab in these
                                   // windows: they are chosen by click or by
                                   // their letter.
                                   return k && qtgui::widget_enabled(*k) &&
                                          !rt::is_instance_of(*k, "RADIOBUTTON"_sym) &&
                                          !rt::is_instance_of(*k, "RADIOBUTTONGROUP"_sym);
                               }).value_or(false);
            if (stop) {
                EXPECT_NE(std::find(seen.begin(), seen.end(), r), seen.end()) << r << " never reached: " << all;
            }
        }
    }

    auto boxes = [&d, &quiet] {
        return d.on_gui([&quiet] { return quiet.boxes; }).value_or(std::vector<std::string>{});
    };
    for (const Step& s : c.steps) {
        SCOPED_TRACE(s.field + " " + s.keys);
        std::printf("[ step     ] %s %d %s %s\n", c.name.c_str(), static_cast<int>(s.kind), s.field.c_str(),
                    s.keys.c_str());
        std::fflush(stdout);
        const std::string where = c.cls.name() + "." + s.field;
        auto find = [&c, &s]() -> gui::Element* { return control_of(c.cls, s.field); };
        switch (s.kind) {
            case Step::Click:
                d.click(find, where);
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                break;
            case Step::Key:
                d.key(s.keys);
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                break;
            case Step::Type: {
                d.click(find, where);
                d.wait("the keyboard in " + where, [find] {
                    gui::Element* e = find();
                    return e && gui::model().focus() == e;
                });
                const size_t before = boxes().size();
                const size_t windows = d.on_gui([] { return shown_windows(); }).value_or(0);
                d.key("End");
                d.key("shift+Home");
                d.key("BackSpace");
                if (!s.keys.empty()) d.type(s.keys);
                if (s.leave_by.empty())
                    d.key("Tab");
                else
                    d.click([&c, &s]() -> gui::Element* { return control_of(c.cls, s.leave_by); }, s.leave_by);
                if (!s.list.empty()) {
                    d.wait(
                        "the list of " + where, [windows] { return shown_windows() > windows; }, 5000);
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    d.key(s.list);
                    d.wait(
                        "the list of " + where + " closed", [windows] { return shown_windows() == windows; }, 5000);
                    if (s.list == "Escape") break;
                } else if (!s.refusal.empty()) {
                    answer_box(d, s.refusal);
                } else {
                    d.wait(
                        "the focus out of " + where,
                        [find] {
                            gui::Element* e = find();
                            return e && gui::model().focus() != e;
                        },
                        5000);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                if (!s.shows.empty()) {
                    EXPECT_EQ(d.on_gui([&c, &s] { return text_of(c.cls, s.field); }), s.shows);
                }
                if (s.held) {
                    EXPECT_EQ(d.on_gui([&c, &s] { return s.held(*report_of(*param_window(c.cls))); }), s.held_expected);
                }
                const std::vector<std::string> now = boxes();
                if (s.refusal.empty()) {
                    EXPECT_EQ(now.size(), before) << now.back();
                } else {
                    EXPECT_EQ(now.size(), before + 1);
                    if (now.size() == before + 1) {
                        EXPECT_EQ(now.back(), s.refusal);
                    }
                }
                break;
            }
            case Step::Pick: {
                d.click(find, where);
                auto selection = []() -> gui::WINDOW* {
                    for (gui::WINDOW* w : gui::model().top_windows())
                        if (w->alive() && qtgui::widget_visible(*w) && w->control("SELECTIONLIST"_sym)) return w;
                    return nullptr;
                };
                auto row = [&selection, &s] {
                    gui::WINDOW* w = selection();
                    gui::CONTROL* g = w ? w->control("SELECTIONLIST"_sym) : nullptr;
                    if (!g) return gui::Rect{};
                    const auto rows = qtgui::grid_texts(*g);
                    for (size_t i = 0; i < rows.size(); ++i)
                        for (size_t k = 0; k < rows[i].size(); ++k)
                            if (rt::alltrim(rows[i][k]).rfind(s.keys, 0) == 0)
                                return qtgui::grid_cell_rect(*g, static_cast<int>(i), static_cast<int>(k));
                    return gui::Rect{};
                };
                d.wait("the row " + s.keys + " of the selection window", [&row] { return row().width > 0; });
                // Only that row: the others' ticks taken off first.
                d.click(
                    [&selection]() -> gui::Element* {
                        gui::WINDOW* w = selection();
                        return w ? w->control("PBDESELECTALL"_sym) : nullptr;
                    },
                    "PBDESELECTALL");
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                d.click_in(row, "the row " + s.keys + " of the selection window");
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                for (const char* b : {"PBSELECT", "PBOK"})
                    d.click(
                        [&selection, b]() -> gui::Element* {
                            gui::WINDOW* w = selection();
                            return w ? w->control(rt::Symbol(b)) : nullptr;
                        },
                        b);
                d.wait("the selection window closed", [&selection] { return selection() == nullptr; });
                break;
            }
            case Step::Refused: {
                const size_t before = boxes().size();
                d.click([&c]() -> gui::Element* { return control_of(c.cls, "PUSHREPOKBUTTON"); }, "OK");
                d.wait(
                    "the refusal " + s.refusal, [&quiet, before] { return quiet.boxes.size() > before; }, 5000);
                EXPECT_EQ(boxes().back(), s.refusal);
                answer_box(d, s.refusal);
                EXPECT_TRUE(d.on_gui([&c] { return param_window(c.cls) != nullptr; }).value_or(false));
                break;
            }
        }
    }
    d.run_on_gui(
        [&] { qtgui::save_screen_png(shots + "/reportwindow-" + std::to_string(width) + "-" + c.name + ".png"); });

    // OK, to a file named in the file dialog.
    const std::string path = folder + "/" + c.file;
    std::filesystem::remove(path);
    const size_t before = boxes().size();
    d.click([&c]() -> gui::Element* { return control_of(c.cls, "ZZONFILE"); }, "File");
    d.click([&c]() -> gui::Element* { return control_of(c.cls, "PUSHREPOKBUTTON"); }, "OK");
    d.wait("the file dialog", [&c] {
        gui::WINDOW* w = param_window(c.cls);
        return !w || qtgui::active_window_caption() != qtgui::widget_title(*w);
    });
    // Its name edit holds the keyboard, and shows the whole path before Return.
    d.wait("the keyboard in the file dialog's name", [] { return qtgui::focused_line_text().has_value(); });
    d.key("ctrl+a");
    d.type(path);
    d.wait("the path typed in the file dialog", [path] { return qtgui::focused_line_text() == path; });
    d.key("Return");
    d.wait("the file " + c.file, [path] { return std::filesystem::exists(path); });
    // The run says where it wrote the file.
    answer_box(d, "The report was written to " + os::to_windows(path) + ".");
    if (c.stays) {
        auto active = [&c] {
            gui::WINDOW* w = param_window(c.cls);
            return w && qtgui::window_active(*w);
        };
        // With the window manager late, the keyboard went back to the main
        // window when the box closed, not to this one: the clerk clicks its
        // title.
        if (!d.try_wait(active, 10000))
            if (const auto title = d.on_gui([&c]() -> std::optional<std::pair<int, int>> {
                                         gui::WINDOW* w = param_window(c.cls);
                                         const gui::Rect r = w ? qtgui::widget_screen_rect(*w) : gui::Rect{};
                                         if (r.width <= 0) return std::nullopt;
                                         return std::pair{r.x + r.width / 2, std::max(r.y - 10, 0)};
                                     }).value_or(std::nullopt))
                d.click_at(title->first, title->second);
        d.wait("the window of " + c.cls.name() + " again", active);
        d.click([&c]() -> gui::Element* { return control_of(c.cls, "PUSHREPEXITBUTTON"); }, "Exit");
    }
    d.wait("the window of " + c.cls.name() + " closed after its run", [&c] { return param_window(c.cls) == nullptr; });
    const std::string text = read(path);
    for (const std::string& p : c.printed) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    for (const std::string& p : c.not_printed) EXPECT_EQ(text.find(p), std::string::npos) << p << "\n" << text;
    if (c.check) c.check(text);
    const std::vector<std::string> now = boxes();
    EXPECT_EQ(now.size(), before + 1) << now.back();
}

}  // namespace reportroad
