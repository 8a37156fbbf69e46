// The main job of a new user on a real X server, driven the way a user
// drives it: the test starts Xvfb at 1024x768 with a window manager
// (openbox), runs the program's own start in a process of its own on it,
// and a driver thread sends real mouse clicks and key strokes to the X
// server (xdotool, through the XTEST extension). The driver finds where
// to click from the widgets Qt shows, and waits (with a time limit) for the
// screen to show each next window before it goes on.
//
// The road: the package dialog, the form of the first company typed in
// field by field (its books those of the year of the month it exports), the
// company list, the supervisor password, the new company's system
// parameters, the login with that password, the sales transfer menu with
// its stockist code, the export window's group list while the company has
// no groups yet, the export of a month of sales for every product group,
// the same export refused for a month outside the books and for no group
// ticked, then asking before it replaces the month with the empty month of
// a group without sales (No keeps the month), the viewer with
// the month's rows, the transfer window archiving the month for e-mail, the
// e-mail window with the archive attached, its SMTP settings typed in, Send
// (the user's internet connection turned on when the program offers it),
// the mail delivered to a real mail server that the road starts (aiosmtpd,
// STARTTLS and a login), then the same transfer once more with that server
// stopped, and the end of the program. On the way: no box the user did not
// ask for, passwords hidden, every control clicked reachable where the user
// clicks it, every window inside the screen (and inside the main window's
// client area when it is one of its windows), "Completed" after the mail
// that went and a box naming the server, without "Completed", after the
// mail that did not. A picture of the screen at every step is kept in the
// build folder (road-NN-name.png). What went to disk and to the mail server
// is checked with readers we did not write: python3-dbfread for the tables
// (the company table, the exported month, the mail queue), unzip for the
// archive and Python's mail parser for the message received.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/mainwindow.h"
#include "app/roadscreen_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/qt/xdriver_testkit.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/gui/winconst.h"
#include "platform/net/test_servers.h"
#include "platform/os/config.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqtestkit.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/testkit.h"

extern char** environ;

namespace road_x11_qt_test {

using rt::Value;

namespace {

using roadscreen::box_texts;
using roadscreen::cut_texts;
using roadscreen::descendants;
using roadscreen::out_of_proportion;
using roadscreen::reach;
using roadscreen::screen_report;
using roadscreen::shown_box;
using roadscreen::shown_control;
using roadscreen::shown_window;

// Tells the run on the X server apart, and gives it the test's folder.
const char* const kRoadChildFlag = "VRQ_X11_ROAD_CHILD";
const char* const kRoadDirVar = "VRQ_X11_ROAD_DIR";
// The exit status of a run whose road stopped half-way (1: it came to its
// end with failed checks on the way).
const int kRoadStopped = 3;
// Set for the second run, under the other package.
const char* const kOtherPackageVar = "VRQ_X11_ROAD_OTHER_PACKAGE";
// Set for the road at the larger screen: the windows of the clerk's road
// again, without the steps that only the mail and the disk tell apart.
const char* const kLargeScreenVar = "VRQ_X11_ROAD_LARGE";
bool large_screen() { return std::getenv(kLargeScreenVar) != nullptr; }

// What the user types.
const char* const kCompany = "Road Pharma";
const char* const kAlias = "RP1";
const char* const kFolder = "ROAD1";
// The company of the second edition the second run makes.
const char* const kSecondCompany = "Brask Road Traders";
const char* const kSecondFolder = "ROAD2";
const char* const kAddress = "12 MG Road, Kochi";
const char* const kSuperPassword = "abc";  // typed in lower case
const char* const kOperatorPassword = "clerk";
const char* const kStockist = "A12";
const char* const kMonth = "03/2024";
// A month of the books without sales.
const char* const kEmptyMonth = "02/2024";
const char* const kBooksFrom = "01/04/2023";
const char* const kBooksUpTo = "31/03/2024";
const char* const kMailTo = "orders@example.com";
// The SMTP account typed into the e-mail window's settings: the road's
// mail server knows it.
const char* const kMailUser = "sender@example.test";
const char* const kMailPassword = "s3cret pass";

// The month's archive and its sales file, by the stockist code and month.
const char* const kArchive = "0A12034S.zip";
const char* const kSalesFile = "S0A12034.Dbf";

// ---- what the screen shows (on the GUI thread only) ----------------------

// The controls of a shown window (its pages included) not drawn in the
// dialog face's own bitmap, MS Sans Serif: "name (face)" for each; a text
// drawn narrower to fit its control (in the outline face that stands behind
// the bitmap) counts as the dialog face, and a control the program gives a
// font of its own (a code column in Courier New) draws in that.
std::string faces_other_than_the_dialog_face(const std::string& cls) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return "the window is not shown";
    std::string out;
    for (gui::CONTROL* c : descendants(*w)) {
        if (!qtgui::widget_visible(*c) || rt::is_instance_of(*c, "BBROWSER"_sym) || !c->font().is_nil()) continue;
        const std::string face = qtgui::widget_font_family(*c);
        if (face == "MS Sans Serif" || qtgui::widget_narrowed(*c)) continue;
        out += (c->name_symbol().is_null() ? "#" + std::to_string(c->control_id()) : c->name_symbol().name()) +
               " (" + face + ") ";
    }
    return out;
}

// The controls of a shown window whose text is not drawn at the points
// given: "name (N px)" for each, N the em the toolkit draws it with.
// Labels (fixed texts) alone, or the other controls alone, when asked.
enum class Which { All, Labels, NotLabels };
std::string not_at_points(const std::string& cls, int points, Which which = Which::All) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return "the window is not shown";
    const int want = qtgui::points_to_pixels(points);
    std::string out;
    for (gui::CONTROL* c : descendants(*w)) {
        if (!qtgui::widget_visible(*c)) continue;
        const bool label = dynamic_cast<gui::FIXEDTEXT*>(c) != nullptr;
        if ((which == Which::Labels && !label) || (which == Which::NotLabels && label)) continue;
        const int px = qtgui::widget_font_pixels(*c);
        if (px != want)
            out += (c->name_symbol().is_null() ? "#" + std::to_string(c->control_id()) : c->name_symbol().name()) +
                   " (" + std::to_string(px) + " px, not " + std::to_string(want) + ") ";
    }
    return out;
}

// Whether a shown data window's form surface is wider than the window
// shows it: "surface N px in a frame of M" when it is.
std::string surface_past_its_window(const std::string& cls) {
    auto* w = dynamic_cast<gui::DATAWINDOW*>(shown_window(cls));
    if (!w || !w->surface() || !w->form_frame()) return "no data window shown";
    const int surface = qtgui::widget_rect(*w->surface()).width;
    const int frame = qtgui::widget_rect(*w->form_frame()).width;
    return surface <= frame ? std::string()
                            : "surface " + std::to_string(surface) + " px in a frame of " + std::to_string(frame);
}

// ---- the driver (its own thread) -----------------------------------------

using RoadStop = xdriver::Stop;

class Driver : public xdriver::Driver {
public:
    // The pictures are numbered on from `first`.
    explicit Driver(std::string shots, int first = 0, std::string prefix = "road-")
        : shots_(std::move(shots)), prefix_(std::move(prefix)), shots_taken_(first) {}

    // Waits until a condition (checked on the GUI thread) holds; a picture
    // and the windows shown go into the report when it does not in time.
    // The time is that of a machine running other tests on every core: a
    // road that holds goes on the moment the screen shows what it waits for.
    void wait(const std::string& what, std::function<bool()> cond, int ms = 60000) {
        if (!try_wait(cond, ms)) stop("the screen did not show " + what);
    }
    [[noreturn]] void stop(const std::string& why) {
        shot("failed");
        std::string report = on_gui([] { return screen_report(); }).value_or("  (the program did not answer)\n");
        throw RoadStop(why + "; on the screen:\n" + report);
    }

    // Waits for a window of the class to be shown, active and in its place
    // (the window manager has placed it: the same place twice running).
    void window(const std::string& cls, bool active = true) {
        auto placed = roadscreen::placed(cls, active);
        if (active && !try_wait(placed, 10000)) {
            // Shown while none of the program's windows has the focus: the
            // window manager gave it to none when the window before closed
            // (seen on a loaded machine). A user clicks the window's title.
            if (auto title = on_gui([cls] { return roadscreen::title_to_click(cls); }).value_or(std::nullopt)) {
                std::printf("[ road     ] no window had the focus with %s shown: its title clicked\n", cls.c_str());
                std::fflush(stdout);
                click_at(title->first, title->second);
            }
        }
        wait("a window " + cls, placed);
        // It is where the user can see all of it: on the screen, and a
        // window of the main window inside its client area.
        const std::string misplaced = on_gui([cls] {
                                          gui::WINDOW* w = shown_window(cls);
                                          if (!w) return std::string("gone");
                                          gui::Rect r = qtgui::widget_screen_rect(*w);
                                          const gui::Size screen = gui::model().backend().screen_size();
                                          gui::Rect area{0, 0, screen.width, screen.height};
                                          auto* main = dynamic_cast<gui::SHELLWINDOW*>(
                                              GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
                                          if (main && w != main)
                                              for (gui::WINDOW* k : main->children_windows())
                                                  if (k == w) area = qtgui::widget_screen_rect(*main);
                                          auto text = [](const gui::Rect& x) {
                                              return std::to_string(x.x) + "," + std::to_string(x.y) + " " +
                                                     std::to_string(x.width) + "x" + std::to_string(x.height);
                                          };
                                          if (r.x >= area.x && r.y >= area.y && r.right() <= area.right() &&
                                              r.bottom() <= area.bottom())
                                              return std::string();
                                          return text(r) + " outside " + text(area);
                                      }).value_or("");
        if (!misplaced.empty()) {
            shot("misplaced-" + cls);
            ADD_FAILURE() << cls << " is not where the user sees all of it: " << misplaced;
        }
    }
    void gone(const std::string& cls) {
        wait("the end of " + cls, [cls] { return shown_window(cls) == nullptr; });
    }

    // Where a control is on the screen, once it is shown.
    gui::Rect where(const std::string& cls, const std::string& control) {
        gui::Rect r;
        wait(cls + "." + control, [&r, cls, control] {
            gui::CONTROL* c = shown_control(cls, control);
            if (c) r = qtgui::widget_screen_rect(*c);
            return c && r.width > 0 && r.height > 0;
        });
        return r;
    }
    // How many beeps the program gave so far.
    int beeps() {
        return on_gui([] { return qtgui::beeps_given(); }).value_or(-1);
    }
    // Whether an edit shows its text masked.
    bool masked(const std::string& cls, const std::string& control) {
        return on_gui([cls, control] {
                   gui::CONTROL* c = shown_control(cls, control);
                   return c && qtgui::widget_masked(*c);
               })
            .value_or(false);
    }
    // How many characters an edit shows (a password edit: its masks).
    int shown(const std::string& cls, const std::string& control) {
        return on_gui([cls, control] {
                   gui::CONTROL* c = shown_control(cls, control);
                   return c ? qtgui::widget_shown_length(*c) : -1;
               })
            .value_or(-1);
    }
    // The window's title bar holds the title it is given (its caption, or
    // the short form of a caption too long for the window) whole, at the
    // width the window manager gave the window.
    void caption_whole(const std::string& cls) {
        const std::string cut = on_gui([cls] {
                                    gui::WINDOW* w = shown_window(cls);
                                    if (!w) return std::string("the window is gone");
                                    const gui::Backend& b = gui::model().backend();
                                    const std::string title = qtgui::widget_title(*w);
                                    const int width =
                                        qtgui::widget_screen_rect(*w).width + 2 * b.frame_metrics().border;
                                    const int need = b.caption_bar_width(title);
                                    if (!title.empty() && need <= width) return std::string();
                                    return "\"" + title + "\" needs " + std::to_string(need) +
                                           " px of title bar, the window is " + std::to_string(width);
                                }).value_or("(no answer)");
        EXPECT_EQ(cut, "") << cls << ": its caption is cut in its title bar";
    }
    std::string text(const std::string& cls, const std::string& control) {
        return on_gui([cls, control] {
                   gui::CONTROL* c = shown_control(cls, control);
                   return c ? qtgui::widget_text(*c) : std::string("(not shown)");
               })
            .value_or("(no answer)");
    }

    // Real input through the X server; an xdotool that fails stops the road
    // with a picture.
    void xdo(std::vector<std::string> args) {
        try {
            xdriver::Driver::xdo(std::move(args));
        } catch (const xdriver::Stop& e) {
            stop(e.what());
        }
    }
    using xdriver::Driver::click;
    void click(const gui::Rect& r, int clicks = 1) { click_at(r.x + r.width / 2, r.y + r.height / 2, clicks); }
    // Where a user clicks a control: in its middle, or for a combo box on
    // its closed line. A control that another covers there, or that is off
    // the screen, is reported (and clicked all the same).
    std::pair<int, int> point_of(const std::string& cls, const std::string& control) {
        gui::Rect r = where(cls, control);
        const bool combo = on_gui([cls, control] {
                               gui::CONTROL* c = shown_control(cls, control);
                               return c && rt::is_instance_of(*c, "COMBOBOX"_sym);
                           }).value_or(false);
        const int x = r.x + r.width / 2, y = combo ? r.y + std::min(r.height / 2, 10) : r.y + r.height / 2;
        const bool reachable = on_gui([cls, control, x, y] {
                                   gui::CONTROL* c = shown_control(cls, control);
                                   return c && qtgui::widget_reachable_at(*c, x, y);
                               }).value_or(false);
        if (!reachable) {
            shot("covered-" + control);
            ADD_FAILURE() << cls << "." << control << " cannot be clicked: it is covered or off the screen at " << x
                          << "," << y;
        }
        return {x, y};
    }
    void click(const std::string& cls, const std::string& control) {
        const auto [x, y] = point_of(cls, control);
        click_at(x, y);
    }
    void move_to(int x, int y) {
        xdo({"mousemove", std::to_string(x > 0 ? x - 1 : x + 1), std::to_string(y)});
        xdo({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
    }

    // Clicks into an edit as a user does (in its middle) and types.
    void fill(const std::string& cls, const std::string& control, const std::string& value) {
        click(cls, control);
        focus_on(cls, control);
        type(value);
        shown_typed(cls, control, value);
    }
    // The same, replacing what the edit shows: the text is selected first
    // (End, then Shift+Home) and typed over.
    void replace(const std::string& cls, const std::string& control, const std::string& value) {
        click(cls, control);
        focus_on(cls, control);
        key("End");
        key("shift+Home");
        type(value);
        shown_typed(cls, control, value);
    }
    // A user moves on once the edit shows what was typed: on a loaded
    // machine the program can still be taking the keys when the next click
    // comes. A masked edit shows no text; one that shows it otherwise (a
    // picture, capitals) is given a moment and then left to the checks that
    // follow.
    void shown_typed(const std::string& cls, const std::string& control, const std::string& value) {
        try_wait(
            [cls, control, value] {
                gui::CONTROL* c = shown_control(cls, control);
                return c && (qtgui::widget_masked(*c) || qtgui::widget_text(*c).find(value) != std::string::npos);
            },
            1500);
    }
    void focus_on(const std::string& cls, const std::string& control) {
        wait("the keyboard in " + cls + "." + control, [cls, control] {
            gui::CONTROL* c = shown_control(cls, control);
            return c && (qtgui::widget_has_focus(*c) || gui::model().focus() == c);
        });
    }

    // Chooses an item of the main window's menu: the menu bar's caption,
    // then the pop-up's.
    void menu(const std::string& bar, const std::string& item) {
        gui::Rect r;
        wait("the menu " + bar, [&r, bar] {
            gui::WINDOW* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
            if (main) r = qtgui::menu_bar_item_rect(*main, bar);
            return r.width > 0;
        });
        click(r);
        popup(item);
    }
    // Chooses an item of the open pop-up (a menu or a combo box's list).
    void popup(const std::string& item) {
        gui::Rect r;
        wait("the pop-up item " + item, [&r, item] {
            r = qtgui::popup_item_rect(item);
            return r.width > 0;
        });
        click(r);
    }

    // Opens a combo box's list with a click and chooses an item. A click
    // that came while the window was still busy with the field left before
    // (its check on leaving) opens nothing; the user clicks again.
    void choose(const std::string& cls, const std::string& combo, const std::string& item) {
        gui::Rect r;
        // A list that opens late (a loaded machine, other tests beside
        // this one on every core) is waited for, not closed again by the
        // next click.
        for (int attempt = 0; attempt < 6 && r.width == 0; ++attempt) {
            // A click on a window that is not the active one may only
            // activate it: the window is let become active first.
            try_wait(
                [cls] {
                    gui::WINDOW* w = shown_window(cls);
                    return w && qtgui::window_active(*w);
                },
                3000);
            // The list opens on the button's press, under the pointer. A
            // click's release that the program sees late, over the list
            // just opened, chooses the line already chosen and closes the
            // list again (a starved machine did that at every attempt), so
            // the button is held down while the list opens and let go over
            // the item, as a user drags to a line.
            const bool pressed = !on_gui([] { return qtgui::popup_open(); }).value_or(false);
            if (pressed) {
                const auto [x, y] = point_of(cls, combo);
                move_to(x, y);
                xdo({"mousedown", "1"});
            }
            try_wait(
                [&r, item] {
                    r = qtgui::popup_item_rect(item);
                    return r.width > 0;
                },
                10000);
            const auto opened = std::chrono::steady_clock::now();
            if (!pressed) continue;
            if (r.width == 0) {
                xdo({"mouseup", "1"});
                continue;
            }
            move_to(r.x + r.width / 2, r.y + r.height / 2);
            // A release soon after the list opened is taken for the end of
            // the click that opened it and leaves the list open (the item is
            // then clicked); a later one chooses the line under the pointer.
            std::this_thread::sleep_until(opened + std::chrono::milliseconds(800));
            xdo({"mouseup", "1"});
            if (try_wait([] { return !qtgui::popup_open(); }, 5000)) return;
        }
        if (r.width == 0) stop("the list of " + cls + "." + combo + " with " + item);
        click(r);
    }

    // A message box shown now (or within the time), with the keyboard: its
    // caption and texts. A box the window manager has not given the
    // keyboard yet takes no Return: with the window manager late, the key
    // went elsewhere and the box stayed open.
    std::optional<std::string> box(int ms) {
        std::string seen;
        if (!try_wait(
                [&seen] {
                    gui::WINDOW* b = shown_box();
                    if (b) seen = box_texts(*b);
                    return b != nullptr && qtgui::window_active(*b);
                },
                ms))
            return std::nullopt;
        return seen;
    }
    // Presses a box's button by its caption (without "&").
    void press_box_button(const std::string& caption) {
        gui::Rect r;
        wait("a box with " + caption, [&r, caption] {
            gui::WINDOW* b = shown_box();
            if (!b) return false;
            for (const auto& c : b->controls()) {
                std::string t;
                for (char ch : qtgui::widget_text(*c))
                    if (ch != '&') t += ch;
                if (t == caption && qtgui::widget_visible(*c)) {
                    r = qtgui::widget_screen_rect(*c);
                    return r.width > 0;
                }
            }
            return false;
        });
        click(r);
    }

    // The box shown stands over the middle of a window of the class.
    void expect_box_centred_on(const std::string& cls) {
        const std::string off = on_gui([cls] {
                                    gui::WINDOW* b = shown_box();
                                    gui::WINDOW* w = shown_window(cls);
                                    if (!b || !w) return std::string("no box or no ") + cls;
                                    const gui::Rect br = qtgui::widget_screen_rect(*b);
                                    const gui::Rect wr = qtgui::widget_screen_rect(*w);
                                    const int dx = (br.x + br.width / 2) - (wr.x + wr.width / 2);
                                    const int dy = (br.y + br.height / 2) - (wr.y + wr.height / 2);
                                    if (std::abs(dx) <= 30 && std::abs(dy) <= 40) return std::string();
                                    return "the box is " + std::to_string(dx) + "," + std::to_string(dy) +
                                           " off the middle of " + cls;
                                }).value_or("(no answer)");
        if (!off.empty()) ADD_FAILURE() << off;
    }

    // A picture of the whole screen: road-NN-name.png in the build folder;
    // its file.
    std::string shot(const std::string& name) {
        char file[160];
        std::snprintf(file, sizeof file, "%s%02d-%s.png", prefix_.c_str(), ++shots_taken_, name.c_str());
        std::string path = shots_ + "/" + file;
        // Qt draws what it was asked to before the picture is taken.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        on_gui([path] { return qtgui::save_screen_png(path); });
        return path;
    }
    // The colour of an edit's field in a picture of the screen: near its
    // right end, clear of its frame and of a short text.
    static gui::ColorRef field_colour(const std::string& picture, const gui::Rect& r) {
        return qtgui::png_pixel(picture, r.x + r.width - 5, r.y + r.height / 2).value_or(0xFFFFFFFFu);
    }

private:
    std::string shots_;
    std::string prefix_;
    int shots_taken_ = 0;
};

// A cell of the first row of a shown window's grid, once it is shown.
gui::Rect first_row_cell(Driver& d, const std::string& what, const std::string& cls, const std::string& grid,
                         int column) {
    gui::Rect cell;
    d.wait(what, [&cell, cls, grid, column] {
        gui::CONTROL* g = shown_control(cls, grid);
        cell = g ? qtgui::grid_cell_rect(*g, 0, column) : gui::Rect{};
        return cell.width > 0;
    });
    return cell;
}

// The month of sales and purchases of the transfer tests, written into the
// open company's folder as its clerks would have entered it.
struct MonthOfSales : vrqtest::VrqFixture {
    void TestBody() override {}
    void write() {
        masters();
        first_edition_month();
        // A group of no product, first by name in the group list.
        rows("GROUP", {{{"GPCODE", Value("G00")}, {"GPNAME", Value("AAA NO SALES")}}});
    }
};

// The same month of the second edition: its invoices and their lines.
struct SecondEditionMonthOfSales : vrqtest::VrqFixture {
    void TestBody() override {}
    void write() {
        masters();
        second_edition_month();
    }
};

// The month typed into a window at once, as it opens or as the month is
// given back to the clerk, with no click first: it replaces the month the
// window proposed, without a beep or a box; a picture when named.
void type_month_at_once(Driver& d, const std::string& cls, const std::string& control, const std::string& picture,
                        const std::string& month = kMonth) {
    d.focus_on(cls, control);
    const int beeps = d.beeps();
    d.type(month);
    d.shown_typed(cls, control, month);
    if (!picture.empty()) d.shot(picture);
    EXPECT_EQ(rt::alltrim(d.text(cls, control)), month) << cls << ": the month typed at once";
    EXPECT_EQ(d.beeps(), beeps) << cls << ": the month typed at once was refused";
    if (auto b = d.box(300)) {
        ADD_FAILURE() << cls << ": a box while the month was typed: " << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
}

// The road itself, run by the driver thread. Steps that show what a user
// sees are checked as they pass; a step that does not come stops the road.
void walk(Driver& d, const std::string& root, nettest::SmtpServer& smtp) {
    // 1. The package dialog: the first edition, Select.
    d.window("VRQFIRSTWIN");
    d.shot("package-dialog");
    d.caption_whole("VRQFIRSTWIN");
    EXPECT_EQ(d.on_gui([] { return qtgui::active_window_caption(); }).value_or(""), "Select Package");
    // One face for every dialog: the one the layouts were drawn in.
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("VRQFIRSTWIN"); }).value_or("?"), "");
    d.click("VRQFIRSTWIN", "MKESTRUNE");
    d.click("VRQFIRSTWIN", "PBSELECT");

    // 2. No company yet: the form of the first company, with no box over it.
    d.window("COMPANYWINDOW", false);
    d.shot("company-form");
    if (auto b = d.box(1000)) {
        ADD_FAILURE() << "a box is open over the new company's form before anything is typed: " << *b;
        d.shot("company-form-box");
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
    d.window("COMPANYWINDOW");
    // Scaled to the screen, the form keeps its controls where it was drawn:
    // they reach across and down the window as they do in its layout, in
    // the dialog face, every text whole.
    {
        const auto [across, down] = d.on_gui([] { return reach("COMPANYWINDOW"); }).value_or(std::pair<int, int>{});
        EXPECT_GE(across, 90) << "the form's controls end at " << across << " % of its width";
        EXPECT_GE(down, 85) << "the form's controls end at " << down << " % of its height";
        EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("COMPANYWINDOW"); }).value_or("?"), "");
        EXPECT_EQ(d.on_gui([] { return cut_texts("COMPANYWINDOW"); }).value_or("?"), "");
        // An entry form's edits take the program's 10 points, on either
        // screen: the form grows, its texts do not; the company form's
        // labels keep their bold 8 points, drawn as every dialog's 8 points.
        EXPECT_EQ(d.on_gui([] { return not_at_points("COMPANYWINDOW", 10, Which::NotLabels); }).value_or("?"), "");
        EXPECT_EQ(d.on_gui([] { return not_at_points("COMPANYWINDOW", 8, Which::Labels); }).value_or("?"), "");
        EXPECT_EQ(d.on_gui([] {
                      std::string out;
                      if (gui::WINDOW* w = shown_window("COMPANYWINDOW"))
                          for (gui::CONTROL* c : descendants(*w))
                              if (dynamic_cast<gui::FIXEDTEXT*>(c) && qtgui::widget_visible(*c) &&
                                  (qtgui::widget_font_family(*c) != "MS Sans Serif" || !qtgui::widget_font_bold(*c)))
                                  out += c->name_symbol().name() + " ";
                      return out;
                  }).value_or("?"),
                  "");
    }
    // Typed field by field, each after a click into it.
    d.fill("COMPANYWINDOW", "MCONAME", kCompany);
    // The field with the focus is marked, and only while it has it: after
    // Tab the mark moves on and the field left looks as one never entered.
    {
        const gui::Rect name = d.where("COMPANYWINDOW", "MCONAME");
        const gui::Rect plain = d.where("COMPANYWINDOW", "MCOSIGNAUTH");
        std::string picture = d.shot("company-form-focus");
        const gui::ColorRef marked = Driver::field_colour(picture, name);
        const gui::ColorRef unmarked = Driver::field_colour(picture, plain);
        EXPECT_NE(marked, unmarked) << "the field with the focus is not marked";
        d.key("Tab");
        d.focus_on("COMPANYWINDOW", "MCOISNO");
        // The alias proposed from the name shows whole, all five letters.
        const bool alias_whole = d.try_wait(
            [] {
                gui::CONTROL* c = shown_control("COMPANYWINDOW", "MCOISNO");
                return c && rt::alltrim(qtgui::widget_text(*c)).size() == 5 &&
                       qtgui::widget_text_size(*c).width <= qtgui::widget_rect(*c).width;
            },
            3000);
        EXPECT_TRUE(alias_whole) << "the proposed alias \"" << d.text("COMPANYWINDOW", "MCOISNO")
                                 << "\" does not show whole";
        picture = d.shot("company-form-tab");
        EXPECT_EQ(Driver::field_colour(picture, name), unmarked)
            << "the Company field keeps the focus colour after Tab";
        EXPECT_EQ(Driver::field_colour(picture, plain), unmarked);
    }
    d.replace("COMPANYWINDOW", "MCOISNO", kAlias);
    // Data Dir, proposed from the code, takes what its field can hold: ten
    // characters. Typed past them, the edit refuses each key with a beep
    // and no box, as an edit of the platform does.
    const std::string proposed = rt::alltrim(d.text("COMPANYWINDOW", "MCODIR"));
    EXPECT_EQ(proposed.size(), 5u) << proposed;
    d.click("COMPANYWINDOW", "MCODIR");
    d.focus_on("COMPANYWINDOW", "MCODIR");
    d.key("End");
    const int beeps = d.beeps();
    d.type("TESTCO");
    d.shown_typed("COMPANYWINDOW", "MCODIR", proposed + "TESTC");
    if (auto b = d.box(1500)) {
        d.shot("company-form-too-long-box");
        ADD_FAILURE() << "a box for a key Data Dir has no room for: " << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
    d.shot("company-form-too-long");
    EXPECT_EQ(d.beeps(), beeps + 1) << "the eleventh character was not refused with a beep";
    EXPECT_EQ(d.text("COMPANYWINDOW", "MCODIR"), proposed + "TESTC");
    d.replace("COMPANYWINDOW", "MCODIR", kFolder);
    // OK before the address is typed: the form's rule, with the label of
    // the field it means, over the middle of the form; the focus goes there.
    d.click("COMPANYWINDOW", "TBOK");
    if (auto b = d.box(3000)) {
        d.shot("company-form-no-address");
        EXPECT_NE(b->find("Blank Company Address"), std::string::npos) << *b;
        EXPECT_NE(b->find("(Address For Report)"), std::string::npos) << *b;
        d.expect_box_centred_on("COMPANYWINDOW");
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
        d.focus_on("COMPANYWINDOW", "MCOADDRESS");
    } else {
        ADD_FAILURE() << "OK without the address said nothing";
    }
    d.fill("COMPANYWINDOW", "MCOADDRESS", kAddress);
    // An empty password field shows no mask, a typed one a mask a letter.
    EXPECT_EQ(d.shown("COMPANYWINDOW", "MCOSUPERPWD"), 0);
    d.fill("COMPANYWINDOW", "MCOSUPERPWD", kSuperPassword);
    EXPECT_EQ(d.shown("COMPANYWINDOW", "MCOSUPERPWD"), static_cast<int>(std::strlen(kSuperPassword)));
    d.fill("COMPANYWINDOW", "MCOSUPERPWDCONFIRM", kSuperPassword);
    d.fill("COMPANYWINDOW", "MCOPASSWORD", kOperatorPassword);
    d.fill("COMPANYWINDOW", "MCOPASSWORDCONFIRM", kOperatorPassword);
    // The books of the year whose month the road exports.
    d.replace("COMPANYWINDOW", "MCOSTARTDT", kBooksFrom);
    d.replace("COMPANYWINDOW", "MCOENDDT", kBooksUpTo);
    // What the form shows: the texts as typed, the passwords hidden.
    EXPECT_EQ(rt::rtrim(d.text("COMPANYWINDOW", "MCONAME")), kCompany);
    EXPECT_EQ(rt::rtrim(d.text("COMPANYWINDOW", "MCOADDRESS")), kAddress);
    EXPECT_EQ(rt::alltrim(d.text("COMPANYWINDOW", "MCOISNO")), kAlias);
    EXPECT_EQ(rt::alltrim(d.text("COMPANYWINDOW", "MCODIR")), kFolder);
    EXPECT_TRUE(d.masked("COMPANYWINDOW", "MCOSUPERPWD"))
        << "the supervisor password is shown in clear";
    {
        // Its Ok and Cancel stand apart, under the rule over them, not on it.
        const std::string picture = d.shot("company-form-typed");
        const gui::Rect ok = d.where("COMPANYWINDOW", "TBOK"), cancel = d.where("COMPANYWINDOW", "TBCANCEL");
        EXPECT_GE(cancel.x - ok.right(), 3) << "Ok and Cancel touch";
        for (const gui::Rect& b : {ok, cancel})
            for (int y = b.y + 2; y < b.y + b.height / 3; ++y)
                EXPECT_NE(qtgui::png_pixel(picture, b.x + 4, y).value_or(1), 0u)
                    << "the rule line runs over a button at " << y << " (its top at " << b.y << ")";
    }
    d.click("COMPANYWINDOW", "TBOK");
    // Whatever the form asks about the new folder is answered Yes.
    while (auto b = d.box(1500)) {
        d.shot("company-form-question");
        if (b->find("Yes") == std::string::npos) {
            ADD_FAILURE() << "the company form refused to save: " << *b;
            d.stop("the company was not saved");
        }
        d.press_box_button("Yes");
    }
    d.gone("COMPANYWINDOW");

    // 3. The company list with the new company; Select asks for its password.
    // It stands at the top left of the main window's client area.
    d.window("COMPANYBROWSER");
    d.shot("company-list");
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("COMPANYBROWSER"); }).value_or("?"), "");
    // Narrowed to half the screen, the list's form is as wide as its window.
    EXPECT_EQ(d.on_gui([] { return surface_past_its_window("COMPANYBROWSER"); }).value_or("?"), "");
    {
        const std::string place = d.on_gui([] {
                                      gui::WINDOW* l = shown_window("COMPANYBROWSER");
                                      auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value());
                                      if (!l || !main) return std::string("no list");
                                      const gui::Rect lr = qtgui::widget_screen_rect(*l);
                                      const gui::Point top = main->client_to_screen({0, main->client_size().height});
                                      // The child's frame lies around its widget.
                                      return std::abs(lr.y - top.y) <= 40 && std::abs(lr.x - top.x) <= 12
                                                 ? std::string()
                                                 : std::to_string(lr.x - top.x) + "," + std::to_string(lr.y - top.y) +
                                                       " from the client area's top left";
                                  }).value_or("?");
        EXPECT_EQ(place, "") << "the company list does not stand at the top left of the main window";
    }
    gui::Rect row;
    d.wait("the new company in the list", [&row] {
        gui::CONTROL* g = shown_control("COMPANYBROWSER", "BROWSER");
        if (!g) return false;
        auto rows = qtgui::grid_texts(*g);
        bool listed = false;
        for (auto& r : rows)
            for (auto& c : r) listed = listed || rt::alltrim(c) == kCompany;
        row = qtgui::grid_cell_rect(*g, 0, 0);
        return listed && row.width > 0;
    });
    // Chosen with a double click on its row.
    d.click(row, 2);
    d.window("PASSWORDDIALOG");
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("PASSWORDDIALOG"); }).value_or("?"), "");
    // The prompt asks its question in its client area and shows its whole
    // caption.
    EXPECT_EQ(d.text("PASSWORDDIALOG", "PROMPT"), "Enter PassWord");
    d.caption_whole("PASSWORDDIALOG");
    EXPECT_EQ(d.shown("PASSWORDDIALOG", "MPASSWORD"), 0);
    d.fill("PASSWORDDIALOG", "MPASSWORD", kSuperPassword);
    EXPECT_EQ(d.shown("PASSWORDDIALOG", "MPASSWORD"), static_cast<int>(std::strlen(kSuperPassword)));
    EXPECT_TRUE(d.masked("PASSWORDDIALOG", "MPASSWORD"))
        << "the company's password prompt shows the password in clear";
    d.shot("company-password");
    d.click("PASSWORDDIALOG", "OK");
    d.gone("PASSWORDDIALOG");

    // 4. A new company has no system parameters yet: their dialog comes
    // first, with its closed combo boxes as tall as a line, and is taken
    // as it proposes.
    d.window("DEFKNCONST");
    d.shot("system-parameters");
    // Before anyone has logged in no user is named in the caption; scaled
    // to the screen, the tab control fills the dialog, its pages with it,
    // and every text of the page shows whole, in the dialog face.
    EXPECT_EQ(d.on_gui([] {
                   gui::WINDOW* w = shown_window("DEFKNCONST");
                   return w ? rt::alltrim(w->caption()) : std::string("?");
               }).value_or("?"),
              "System Parameters");
    {
        const auto [across, down] = d.on_gui([] { return reach("DEFKNCONST"); }).value_or(std::pair<int, int>{});
        EXPECT_GE(across, 95) << "the tab control ends at " << across << " % of the dialog's width";
        EXPECT_GE(down, 90) << "the dialog's controls end at " << down << " % of its height";
        EXPECT_EQ(d.on_gui([] { return cut_texts("DEFKNCONST"); }).value_or("?"), "");
        EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("DEFKNCONST"); }).value_or("?"), "");
    }
    const std::string tall = d.on_gui([] {
                                  std::string out;
                                  gui::WINDOW* w = shown_window("DEFKNCONST");
                                  if (w)
                                      for (gui::CONTROL* c : descendants(*w))
                                          if (rt::is_instance_of(*c, "COMBOBOX"_sym) && qtgui::widget_visible(*c) &&
                                              qtgui::widget_screen_rect(*c).height > 30)
                                              out += c->name_symbol().name() + " ";
                                  return out;
                              }).value_or("?");
    EXPECT_EQ(tall, "") << "combo boxes drawn taller than a line";
    // Every page of the dialog, brought forward in turn, shows its texts
    // whole in the dialog face, scaled with the dialog.
    {
        const auto tabs = [] {
            gui::WINDOW* w = shown_window("DEFKNCONST");
            if (w)
                for (gui::CONTROL* c : descendants(*w))
                    if (auto* t = dynamic_cast<gui::TABCONTROL*>(c)) return t;
            return static_cast<gui::TABCONTROL*>(nullptr);
        };
        const std::vector<rt::Symbol> pages = d.on_gui([tabs] {
                                                   std::vector<rt::Symbol> out;
                                                   if (gui::TABCONTROL* t = tabs())
                                                       for (const auto& tab : t->tabs()) out.push_back(tab.name);
                                                   return out;
                                               }).value_or(std::vector<rt::Symbol>{});
        EXPECT_GE(pages.size(), 8u);
        for (const rt::Symbol& page : pages) {
            SCOPED_TRACE(page.name());
            d.on_gui([tabs, page] {
                if (gui::TABCONTROL* t = tabs()) rt::send(*t, "SELECTTAB"_sym, {Value(page)});
                return true;
            });
            d.shot("system-parameters-page");
            EXPECT_EQ(d.on_gui([tabs, page] {
                           gui::TABCONTROL* t = tabs();
                           if (t)
                               for (const auto& tab : t->tabs())
                                   if (tab.name == page && tab.page.is_object())
                                       if (auto* w = dynamic_cast<gui::WINDOW*>(tab.page.object_value()))
                                           return out_of_proportion(*w);
                           return std::string("no page");
                       }).value_or("?"),
                      "");
            EXPECT_EQ(d.on_gui([] { return cut_texts("DEFKNCONST"); }).value_or("?"), "");
            EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("DEFKNCONST"); }).value_or("?"), "");
        }
        if (!pages.empty())
            d.on_gui([tabs, first = pages.front()] {
                if (gui::TABCONTROL* t = tabs()) rt::send(*t, "SELECTTAB"_sym, {Value(first)});
                return true;
            });
    }
    d.click("DEFKNCONST", "SYSTEMPARAMOK");
    d.gone("DEFKNCONST");

    // 5. The backup question, then the login with the supervisor password.
    d.window("BACKUPDATAATSTART");
    d.shot("backup-question");
    d.click("BACKUPDATAATSTART", "PBYES");
    // Yes writes the day's archive into the company's folder, and says so.
    if (auto b = d.box(10000)) {
        d.shot("backup-written");
        EXPECT_NE(b->find("The backup BK"), std::string::npos) << *b;
        EXPECT_NE(b->find(".ZIP was written in "), std::string::npos) << *b;
        EXPECT_NE(b->find(std::string("\\") + kFolder + "."), std::string::npos) << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "the backup prompt does not say where it wrote its archive";
    }
    d.window("LOGINWINDOW");
    d.shot("login");
    d.caption_whole("LOGINWINDOW");
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("LOGINWINDOW"); }).value_or("?"), "");
    d.fill("LOGINWINDOW", "MURNAME", "ADMIN");
    EXPECT_EQ(d.shown("LOGINWINDOW", "MURPASSWORD"), 0);
    d.fill("LOGINWINDOW", "MURPASSWORD", kSuperPassword);
    EXPECT_EQ(d.shown("LOGINWINDOW", "MURPASSWORD"), static_cast<int>(std::strlen(kSuperPassword)));
    EXPECT_TRUE(d.masked("LOGINWINDOW", "MURPASSWORD"))
        << "the login shows the password in clear";
    // Opening a new company first builds its tables' indexes, which takes
    // far longer on a busy machine than any other step: the login window
    // and the opening are given the time that takes.
    // Return presses the default button, OK.
    d.key("Return");
    if (!d.try_wait([] { return shown_window("LOGINWINDOW") == nullptr; }, 15000)) {
        ADD_FAILURE() << "Return in the login's password did not log in";
        d.shot("login-after-return");
        d.click("LOGINWINDOW", "PBOK");
    }
    d.wait(
        "the company opened in the main window",
        [] {
            auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
            return main && shown_window("LOGINWINDOW") == nullptr && main->caption().rfind("KESTRUNE : ", 0) == 0;
        },
        90000);
    d.shot("main-window");
    d.caption_whole("MAINWINDOW");
    const std::string caption = d.on_gui([] {
                                     auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
                                     return main ? main->caption() : std::string();
                                 }).value_or("");
    EXPECT_NE(caption.find(kCompany), std::string::npos) << caption;

    // 6. The sales transfer: the stockist code, then the export of the month.
    d.menu("VRQ Data Transfer", "Transfer Sales Data");
    d.window("INPUTBOX");
    // The value asked for is named beside its edit.
    EXPECT_EQ(d.text("INPUTBOX", "PROMPT"), "Stockist Code");
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("INPUTBOX"); }).value_or("?"), "");
    d.fill("INPUTBOX", "CONTROL", kStockist);
    d.shot("stockist-code");
    d.click("INPUTBOX", "PBOK");
    d.gone("INPUTBOX");
    d.menu("Sales", "Export Data To VRQ Files");
    d.window("VRQEXPORTFILESSEP");
    EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("VRQEXPORTFILESSEP"); }).value_or("?"), "");
    type_month_at_once(d, "VRQEXPORTFILESSEP", "MDATEFROM", "export-month-typed-at-once", kEmptyMonth);
    // A new company has no product groups yet: the group list says where
    // they come from.
    d.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
    if (auto b = d.box(5000)) {
        d.shot("export-no-groups-yet");
        EXPECT_NE(b->find("No Item Exist"), std::string::npos) << *b;
        EXPECT_NE(b->find("The company has no product groups: its groups are entered with its products"),
                  std::string::npos)
            << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "the empty group list said nothing";
    }
    EXPECT_FALSE(d.try_wait([] { return shown_window("SELECTIONWINDOW") != nullptr; }, 500));
    // Then the company's month, as its clerks entered it.
    const bool written = d.on_gui([] {
                              const ::testing::TestResult* r =
                                  ::testing::UnitTest::GetInstance()->current_test_info()->result();
                              const int before = r->total_part_count();
                              MonthOfSales m;
                              m.write();
                              return r->total_part_count() == before;
                          }).value_or(false);
    if (!written) d.stop("the company's month could not be written");

    // The month typed as the window opens replaces the one it proposes,
    // without a beep. A month fills its edit: a key typed after it is
    // refused with a beep and no box; in overwrite mode (Insert) the month
    // is typed over from its start.
    {
        const std::string month = rt::alltrim(d.text("VRQEXPORTFILESSEP", "MDATEFROM"));
        EXPECT_EQ(month.size(), 7u) << month;
        d.click("VRQEXPORTFILESSEP", "MDATEFROM");
        d.focus_on("VRQEXPORTFILESSEP", "MDATEFROM");
        d.key("End");
        const int before = d.beeps();
        d.type("12");
        if (auto b = d.box(1500)) {
            d.shot("export-month-full-box");
            ADD_FAILURE() << "a box for a key the month has no room for: " << *b;
            d.key("Return");
            d.wait("the box closed", [] { return shown_box() == nullptr; });
        }
        EXPECT_TRUE(d.try_wait([&] { return qtgui::beeps_given() >= before + 2; }, 3000))
            << "the keys after the full month were not refused with a beep";
        EXPECT_EQ(rt::alltrim(d.text("VRQEXPORTFILESSEP", "MDATEFROM")), month);
        d.key("Insert");
        d.key("Home");
        d.type(kMonth);
        d.shown_typed("VRQEXPORTFILESSEP", "MDATEFROM", kMonth);
        d.shot("export-month-typed-over");
        EXPECT_EQ(rt::alltrim(d.text("VRQEXPORTFILESSEP", "MDATEFROM")), kMonth);
        EXPECT_FALSE(d.box(500)) << "a box while the month was typed over";
        d.key("Insert");
    }
    d.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
    // Every product group of the company.
    d.window("SELECTIONWINDOW");
    // Its buttons stand inside the frame around them.
    EXPECT_EQ(d.on_gui([] { return roadscreen::controls_on_frames("SELECTIONWINDOW"); }).value_or("?"), "");
    d.click("SELECTIONWINDOW", "PBSELECTALL");
    d.shot("export-groups");
    // A click on a group's name leaves the ticks in sight: the list's column
    // ends inside it, nothing scrolls sideways.
    d.click(first_row_cell(d, "the first group's name", "SELECTIONWINDOW", "SELECTIONLIST", 1), 1);
    d.shot("export-group-clicked");
    const std::pair<int, int> ticks = d.on_gui([] {
                                           gui::CONTROL* g = shown_control("SELECTIONWINDOW", "SELECTIONLIST");
                                           if (!g) return std::pair<int, int>{-1, 0};
                                           return std::pair<int, int>{qtgui::grid_horizontal_scroll(*g).maximum,
                                                                      qtgui::grid_cell_rect(*g, 0, 0).width};
                                       }).value_or(std::pair<int, int>{-1, 0});
    EXPECT_EQ(ticks.first, 0) << "the group list scrolls sideways";
    EXPECT_GT(ticks.second, 0) << "the ticks went out of sight at a click on a name";
    d.click("SELECTIONWINDOW", "PBOK");
    d.gone("SELECTIONWINDOW");
    d.shot("export");
    d.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
    // The export tells where it wrote the month and the rows of each file.
    if (auto b = d.box(20000)) {
        d.shot("export-rows");
        EXPECT_FALSE(d.on_gui([] { return shown_window("SCROLLBARPROCESS") != nullptr; }).value_or(true))
            << "the export's progress window stands behind its result";
        EXPECT_NE(b->find(std::string("\\") + kFolder + ":"), std::string::npos) << *b;
        for (const char* file : {"S0A12034.Dbf: 6 rows", "P0A12034.Dbf: ", "C0A12034.Dbf: "})
            EXPECT_NE(b->find(file), std::string::npos) << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "the export does not say what it wrote";
    }
    d.gone("VRQEXPORTFILESSEP");
    while (auto b = d.box(1500)) {
        d.shot("export-box");
        ADD_FAILURE() << "a box after the export: " << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }

    if (!large_screen()) {
        // 6b. What could only give an empty or a wrong month is refused, and an
        // empty month does not replace the month on disk unless the clerk says
        // so: a month outside the books, then no group ticked, then the group
        // without sales alone, whose question is answered No.
        d.menu("Sales", "Export Data To VRQ Files");
        d.window("VRQEXPORTFILESSEP");
        d.replace("VRQEXPORTFILESSEP", "MDATEFROM", "03/2034");
        d.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
        d.window("SELECTIONWINDOW");
        d.click("SELECTIONWINDOW", "PBDESELECTALL");
        d.click("SELECTIONWINDOW", "PBOK");
        d.gone("SELECTIONWINDOW");
        const auto refused = [&d](const char* name, const char* text) {
            d.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
            auto b = d.box(5000);
            d.shot(name);
            if (!b) d.stop(std::string("no word on ") + name);
            EXPECT_NE(b->find(text), std::string::npos) << *b;
            d.key("Return");
            d.wait("the box closed", [] { return shown_box() == nullptr; });
            d.window("VRQEXPORTFILESSEP");
        };
        refused("export-outside-the-books", "03/2034 is not in the company's financial year 01/04/2023 to 31/03/2024");
        d.replace("VRQEXPORTFILESSEP", "MDATEFROM", kMonth);
        refused("export-no-group", "Select Groups for Data Transfer");
        d.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
        d.window("SELECTIONWINDOW");
        d.click("SELECTIONWINDOW", "PBSELECT");  // the first row: AAA NO SALES
        d.click("SELECTIONWINDOW", "PBOK");
        d.gone("SELECTIONWINDOW");
        d.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
        if (auto b = d.box(10000)) {
            d.shot("export-empty-month");
            EXPECT_NE(b->find("No sales found for 03/2024 in the chosen groups"), std::string::npos) << *b;
            EXPECT_NE(b->find("S0A12034.Dbf on disk holds 6 rows"), std::string::npos) << *b;
            d.press_box_button("No");
        } else {
            d.stop("no question before the empty month");
        }
        d.gone("VRQEXPORTFILESSEP");
    }

    // 7. The viewer shows the month's rows. Return in the month moves on to
    // a control that shows it has the focus.
    d.menu("Sales", "View Transaction File");
    d.window("VIEWFILEWINDOWSEP");
    d.replace("VIEWFILEWINDOWSEP", "MTRANDATE", kMonth);
    d.key("Return");
    {
        const bool seen = d.try_wait(
            [] {
                gui::Element* f = gui::model().focus();
                auto* c = dynamic_cast<gui::CONTROL*>(f);
                return c && c->window() == shown_window("VIEWFILEWINDOWSEP") && qtgui::widget_visible(*c) &&
                       qtgui::widget_shows_focus(*c) &&
                       c->name_symbol() != rt::Symbol("MTRANDATE");
            },
            5000);
        d.shot("viewer-month-return");
        EXPECT_TRUE(seen) << "after Return in the month no control of the viewer shows the focus: "
                          << d.on_gui([] { return screen_report(); }).value_or("");
    }
    d.click("VIEWFILEWINDOWSEP", "PBSHOW");
    std::vector<std::vector<std::string>> rows;
    d.wait("the month's rows in the viewer", [&rows] {
        gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
        rows.clear();
        if (g)
            for (auto& r : qtgui::grid_texts(*g)) {
                std::string line;
                for (auto& c : r) line += rt::alltrim(c) + "|";
                if (line.find_first_not_of('|') != std::string::npos) rows.push_back(r);
            }
        return rows.size() >= 5;
    });
    d.shot("viewer");
    std::string shown;
    for (auto& r : rows)
        for (auto& c : r) shown += rt::alltrim(c) + "|";
    for (const char* invoice : {"CA000001", "CA000003", "SB000007", "AC000009"})
        EXPECT_NE(shown.find(invoice), std::string::npos) << invoice << " not shown: " << shown;
    // A button of the viewer's title bar, once it is there.
    const auto title_button = [&d](qtgui::TitleButton b) {
        gui::Rect r;
        d.wait("the viewer's title bar", [&r, b] {
            gui::WINDOW* w = shown_window("VIEWFILEWINDOWSEP");
            r = w ? qtgui::title_button_rect(*w, b) : gui::Rect{};
            return r.width > 0;
        });
        return r;
    };
    if (!large_screen()) {
        // 7a. The columns follow the arrow keys sideways: the last one, "Tax",
        // comes into sight and the first goes out of it.
        // (On the GUI thread.) Whether a column's first cell is in the grid's
        // sight, whole.
        const auto cell_in_grid = [](int column) {
            gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
            if (!g) return false;
            const gui::Rect c = qtgui::grid_cell_rect(*g, 0, column), r = qtgui::widget_screen_rect(*g);
            return c.width > 0 && c.x >= r.x && c.right() <= r.right();
        };
        const auto horizontal = [&d] {
            return d.on_gui([] {
                        gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
                        return g ? qtgui::grid_horizontal_scroll(*g) : qtgui::GridScroll{};
                    }).value_or(qtgui::GridScroll{});
        };
        EXPECT_FALSE(d.on_gui([&] { return cell_in_grid(10); }).value_or(true))
            << "the viewer's columns all fit: nothing to scroll";
        EXPECT_EQ(horizontal().value, 0);
        d.click(d.on_gui([] {
                     gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
                     return g ? qtgui::grid_cell_rect(*g, 0, 1) : gui::Rect{};
                 }).value_or(gui::Rect{}));
        for (int i = 0; i < 10; ++i) d.key("Right");
        if (!d.try_wait([&] { return cell_in_grid(10); }, 15000))
            ADD_FAILURE() << "the last column did not come into sight";
        EXPECT_FALSE(d.on_gui([&] { return cell_in_grid(0); }).value_or(true))
            << "the first column stays in sight after ten columns to the right";
        // The scroll bar's thumb stands at its end with the last column.
        const qtgui::GridScroll across = horizontal();
        EXPECT_GT(across.maximum, 0);
        EXPECT_EQ(across.value, across.maximum);
        d.shot("viewer-last-column");
        // 7b. Closed by its title bar's close button, the viewer takes its
        // column captions with it from the status bar.
        d.click(title_button(qtgui::TitleButton::Close));
        d.gone("VIEWFILEWINDOWSEP");
        const std::string status = d.on_gui([] {
                                        auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
                                        return main ? qtgui::status_bar_text(*main) : std::string();
                                    }).value_or("");
        d.shot("viewer-closed");
        EXPECT_EQ(status.find("Tax"), std::string::npos) << "the status bar keeps \"" << status << "\"";
    }
    // 7c. Maximised, the grid takes the room the window gains.
    if (large_screen()) {
        d.click("VIEWFILEWINDOWSEP", "DESTROY");
        d.gone("VIEWFILEWINDOWSEP");
    }
    d.menu("Sales", "View Transaction File");
    d.window("VIEWFILEWINDOWSEP");
    d.replace("VIEWFILEWINDOWSEP", "MTRANDATE", kMonth);
    d.click("VIEWFILEWINDOWSEP", "PBSHOW");
    // Change gives the month back: the month typed at once replaces it.
    d.wait("the month's rows and the viewer's Change", [] {
        gui::CONTROL* b = shown_control("VIEWFILEWINDOWSEP", "PBSHOW");
        gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
        return b && qtgui::widget_text(*b).find("Change") != std::string::npos && g &&
               !qtgui::grid_texts(*g).empty() && gui::model().focus() == g;
    });
    d.click("VIEWFILEWINDOWSEP", "PBSHOW");
    type_month_at_once(d, "VIEWFILEWINDOWSEP", "MTRANDATE", "viewer-month-typed-at-once", kEmptyMonth);
    d.replace("VIEWFILEWINDOWSEP", "MTRANDATE", kMonth);
    d.click("VIEWFILEWINDOWSEP", "PBSHOW");
    d.wait("the month's rows again", [] {
        gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
        return g && !qtgui::grid_texts(*g).empty();
    });
    d.click(title_button(qtgui::TitleButton::Maximize));
    const auto gaps = [&d] {
        return d.on_gui([] {
                   gui::WINDOW* w = shown_window("VIEWFILEWINDOWSEP");
                   gui::CONTROL* g = shown_control("VIEWFILEWINDOWSEP", "MSERVERBROWSER");
                   if (!w || !g) return std::pair<int, int>{-1, -1};
                   const gui::Rect wr = qtgui::widget_screen_rect(*w), gr = qtgui::widget_screen_rect(*g);
                   return std::pair<int, int>{wr.right() - gr.right(), wr.bottom() - gr.bottom()};
               })
            .value_or(std::pair<int, int>{-1, -1});
    };
    const bool fills = d.try_wait(
        [&d] {
            gui::WINDOW* w = shown_window("VIEWFILEWINDOWSEP");
            return w && qtgui::widget_screen_rect(*w).width > 900;
        },
        5000);
    d.shot("viewer-maximised");
    EXPECT_TRUE(fills) << "the viewer did not maximise";
    // The main window's title, the viewer's caption joined to it, is cut at
    // its end where the bar is too narrow, not in its middle.
    d.caption_whole("MAINWINDOW");
    const auto [right, below] = gaps();
    EXPECT_TRUE(right >= 0 && right <= 12 && below >= 0 && below <= 12)
        << "the maximised viewer leaves " << right << " px right of its grid and " << below << " below";
    d.click("VIEWFILEWINDOWSEP", "DESTROY");
    d.gone("VIEWFILEWINDOWSEP");

    // 8. The transfer window archives the month for e-mail (into C:\VRQDATA).
    auto transfer_by_mail = [&d](bool pictures) {
        d.menu("Sales", "Transfer Files To VRQ");
        d.window("PARAMETERDATAWINDOW");
        if (pictures) {
            // A month that is none is refused in words that say why.
            type_month_at_once(d, "PARAMETERDATAWINDOW", "MTRANDATE", "", "13/2026");
            d.click("PARAMETERDATAWINDOW", "PUSHOKBUTTON");
            if (auto b = d.box(5000)) {
                d.shot("transfer-no-month");
                EXPECT_NE(b->find("13 is no month: enter the month as MM/YYYY, 01 to 12."), std::string::npos) << *b;
                d.key("Return");
                d.wait("the box closed", [] { return shown_box() == nullptr; });
            } else {
                ADD_FAILURE() << "the transfer took 13/2026 without a word";
            }
            d.window("PARAMETERDATAWINDOW");
            d.replace("PARAMETERDATAWINDOW", "MTRANDATE", kMonth);
        } else {
            type_month_at_once(d, "PARAMETERDATAWINDOW", "MTRANDATE", "");
        }
        if (pictures) {
            d.shot("transfer");
            EXPECT_EQ(d.on_gui([] { return faces_other_than_the_dialog_face("PARAMETERDATAWINDOW"); }).value_or("?"),
                      "");
        }
        d.choose("PARAMETERDATAWINDOW", "DRIVEL", "E-Mail");
        d.wait("the archive's folder", [] {
            gui::CONTROL* c = shown_control("PARAMETERDATAWINDOW", "PATH");
            return c && rt::alltrim(qtgui::widget_text(*c)) == "C:\\VRQDATA";
        });
        if (pictures) d.shot("transfer-email");
        d.click("PARAMETERDATAWINDOW", "PUSHOKBUTTON");
    };
    transfer_by_mail(true);

    // 9. The e-mail window with the archive attached. The user sets up the
    // SMTP account first ("Configure SMTP Server").
    d.window("EMAILWINDOW");
    // It comes up in the middle of the main window, its From (the account,
    // not to be typed in) drawn as a disabled field.
    {
        const gui::Rect at = d.on_gui([] {
                                  gui::WINDOW* w = shown_window("EMAILWINDOW");
                                  return w ? qtgui::widget_screen_rect(*w) : gui::Rect{};
                              }).value_or(gui::Rect{});
        const gui::Rect main = d.on_gui([] {
                                    auto* m = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
                                    return m ? qtgui::widget_screen_rect(*m) : gui::Rect{};
                                }).value_or(gui::Rect{});
        const std::string picture = d.shot("email-window");
        EXPECT_LE(std::abs((at.x + at.width / 2) - (main.x + main.width / 2)), 40)
            << "the e-mail window is not centred: " << at.x << "," << at.y << " " << at.width << "x" << at.height;
        EXPECT_LE(std::abs((at.y + at.height / 2) - (main.y + main.height / 2)), 60)
            << "the e-mail window is not centred: " << at.x << "," << at.y << " " << at.width << "x" << at.height;
        const gui::Rect from = d.where("EMAILWINDOW", "MFROMADDRESS");
        const gui::Rect cc = d.where("EMAILWINDOW", "MCC");
        const gui::ColorRef face = d.on_gui([] { return gui::sys_color(15); }).value_or(0);
        EXPECT_NE(Driver::field_colour(picture, from), Driver::field_colour(picture, cc))
            << "the disabled From is drawn as an editable field";
        EXPECT_EQ(Driver::field_colour(picture, from), face) << "the disabled From is not drawn on the button face";
        // The body's face (Fixedsys, of one size on the platform) no larger
        // than the window's own texts: a line of it at most two pixels
        // taller than a line of the dialog face.
        const int body = d.on_gui([] {
                              gui::CONTROL* b = shown_control("EMAILWINDOW", "RTBODY");
                              return b ? qtgui::widget_font_pixels(*b) : 0;
                          }).value_or(0);
        EXPECT_GT(body, 0);
        EXPECT_LE(body, qtgui::points_to_pixels(8) + 2) << "the mail body is drawn in a larger face than its window";
    }
    EXPECT_NE(d.text("EMAILWINDOW", "MATTACHMENT").find(kArchive), std::string::npos)
        << d.text("EMAILWINDOW", "MATTACHMENT");
    EXPECT_NE(d.text("EMAILWINDOW", "MSUBJECT").find("Stockist: A12"), std::string::npos);
    d.click("EMAILWINDOW", "PBEMAILCONFIG");
    d.window("EMAILCONFIG");
    // Over the middle of the e-mail window; the focused field marked apart
    // from the fields that cannot be typed in yet (the login's, until the
    // server asks for one).
    {
        const std::string off = d.on_gui([] {
                                    gui::WINDOW* c = shown_window("EMAILCONFIG");
                                    gui::WINDOW* e = shown_window("EMAILWINDOW");
                                    if (!c || !e) return std::string("no windows");
                                    const gui::Rect cr = qtgui::widget_screen_rect(*c), er = qtgui::widget_screen_rect(*e);
                                    const int dx = (cr.x + cr.width / 2) - (er.x + er.width / 2);
                                    const int dy = (cr.y + cr.height / 2) - (er.y + er.height / 2);
                                    return std::abs(dx) <= 30 && std::abs(dy) <= 40
                                               ? std::string()
                                               : std::to_string(dx) + "," + std::to_string(dy) + " off the middle";
                                }).value_or("(no answer)");
        EXPECT_EQ(off, "") << "the SMTP settings are not over the middle of the e-mail window";
        d.click("EMAILCONFIG", "SLEFULLNAME");
        d.focus_on("EMAILCONFIG", "SLEFULLNAME");
        const gui::Rect focused = d.where("EMAILCONFIG", "SLEFULLNAME");
        const gui::Rect disabled = d.where("EMAILCONFIG", "SLESMTPUSERNAME");
        const std::string picture = d.shot("smtp-settings-new");
        EXPECT_NE(Driver::field_colour(picture, focused), Driver::field_colour(picture, disabled))
            << "the focused field is drawn as the fields that cannot be typed in";
    }
    d.fill("EMAILCONFIG", "SLEFULLNAME", kCompany);
    d.fill("EMAILCONFIG", "SLEEMAIL", kMailUser);
    d.click("EMAILCONFIG", "AUTHENTICATION");
    d.fill("EMAILCONFIG", "SLESMTPUSERNAME", kMailUser);
    d.fill("EMAILCONFIG", "SLESMTPPASSWORD", kMailPassword);
    d.fill("EMAILCONFIG", "SLESMTPSERVER", smtp.address());
    EXPECT_TRUE(d.masked("EMAILCONFIG", "SLESMTPPASSWORD"))
        << "the SMTP password is shown in clear";
    d.shot("smtp-settings");
    d.click("EMAILCONFIG", "PBOK");
    d.gone("EMAILCONFIG");
    d.window("EMAILWINDOW");
    EXPECT_EQ(rt::alltrim(d.text("EMAILWINDOW", "MFROMADDRESS")), std::string(kCompany) + " ( " + kMailUser + " )");
    d.fill("EMAILWINDOW", "MTO", kMailTo);
    d.shot("email");
    d.click("EMAILWINDOW", "SENDEMAIL");
    // A new user is not connected to the internet: the program says so and
    // offers the supervisor to connect him.
    if (auto b = d.box(5000)) {
        d.shot("email-internet-off");
        EXPECT_NE(b->find("Internet connection is off for this user (ADMIN)."), std::string::npos) << *b;
        EXPECT_NE(b->find("The mail was queued and not sent."), std::string::npos) << *b;
        d.press_box_button("Yes");
    } else {
        ADD_FAILURE() << "nothing tells the user that his internet connection is off";
    }
    d.wait("the mail sent", [] { return shown_window("EMAILWINDOW") == nullptr; }, 30000);
    // The transfer window tells that its work is done: the mail went.
    if (auto b = d.box(10000)) {
        d.shot("email-sent");
        EXPECT_NE(b->find("Completed"), std::string::npos) << "the box after Send: " << *b;
        EXPECT_NE(b->find(std::string("The archive ") + kArchive + " was mailed; it is kept in C:\\VRQDATA."),
                  std::string::npos)
            << "the box after Send: " << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "nothing tells the user that the transfer is done";
    }
    while (auto b = d.box(1000)) {
        d.shot("after-email");
        ADD_FAILURE() << "a box after the transfer: " << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
    d.gone("PARAMETERDATAWINDOW");
    // The main window's caption tells the connection now on.
    const std::string connected = d.on_gui([] {
                                       auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
                                       return main ? main->caption() : std::string();
                                   }).value_or("");
    EXPECT_NE(connected.find("Internet :Active  User Rights:Yes"), std::string::npos) << connected;
    // What the mail server received: the archive, byte for byte as on disk.
    const std::string zip = root + "/home/drives/c/VRQDATA/" + kArchive;
    const std::vector<nettest::Received> got = smtp.messages();
    if (got.size() != 1) {
        ADD_FAILURE() << got.size() << " mails arrived; events: " << smtp.events();
    } else {
        EXPECT_EQ(got[0].rcpt, std::vector<std::string>{kMailTo});
        const std::string parsed = nettest::parse_mail(got[0].raw, smtp.dir());
        const std::string bytes = testkit::read_file(zip);
        EXPECT_FALSE(bytes.empty());
        // From the sender's name and address; the subject names the year.
        EXPECT_NE(parsed.find("From: " + std::string(kCompany) + " <" + kMailUser + ">\n"), std::string::npos)
            << parsed;
        EXPECT_NE(parsed.find("Subject: Sales Data for Stockist: A12 for the month of March 2024\n"),
                  std::string::npos)
            << parsed;
        EXPECT_NE(parsed.find("Attachment: " + std::string(kArchive) + " " + nettest::hex(bytes) + "\n"),
                  std::string::npos)
            << parsed.substr(0, 400);
    }
    EXPECT_NE(smtp.events().find(std::string("AUTH ") + kMailUser + " tls=True ok=True"), std::string::npos)
        << smtp.events();

    if (!large_screen()) {
        // 10. The same transfer with the mail server stopped: a box names the
        // server, and nothing says "Completed".
        const std::string server = smtp.address();
        smtp.stop();
        transfer_by_mail(false);
        d.window("EMAILWINDOW");
        d.fill("EMAILWINDOW", "MTO", kMailTo);
        d.click("EMAILWINDOW", "SENDEMAIL");
        if (auto b = d.box(30000)) {
            d.shot("email-server-down");
            EXPECT_NE(b->find("The mail server " + server + " could not be reached"), std::string::npos) << *b;
            EXPECT_NE(b->find("The mail was queued and not sent."), std::string::npos) << *b;
            EXPECT_EQ(b->find("Completed"), std::string::npos) << *b;
            // What the connection said, said once.
            const std::string said = "Couldn't connect to server";
            const size_t first = b->find(said);
            EXPECT_TRUE(first == std::string::npos || b->find(said, first + said.size()) == std::string::npos) << *b;
            d.key("Return");
            d.wait("the box closed", [] { return shown_box() == nullptr; });
        } else {
            ADD_FAILURE() << "nothing tells the user that the mail did not go";
        }
        // The e-mail window stays as it was filled, for a retry; the clerk
        // leaves it for another day.
        d.window("EMAILWINDOW");
        EXPECT_EQ(rt::alltrim(d.text("EMAILWINDOW", "MTO")), kMailTo);
        d.click("EMAILWINDOW", "DESTROY");
        d.gone("EMAILWINDOW");
        while (auto b = d.box(1500)) {
            d.shot("after-unsent-email");
            ADD_FAILURE() << "a box after the mail that did not go: " << *b;
            d.key("Return");
            d.wait("the box closed", [] { return shown_box() == nullptr; });
        }
        d.gone("PARAMETERDATAWINDOW");
    }

    // 10b. The menu's Send E-Mail tells where the files are mailed from, in
    // a box whose title is not the name of the program's file.
    d.menu("E-Mail", "Send E-Mail");
    if (auto b = d.box(5000)) {
        d.shot("send-email-menu");
        EXPECT_NE(b->find("mailed from their transfer window"), std::string::npos) << *b;
        EXPECT_NE(d.on_gui([] {
                       gui::WINDOW* w = shown_box();
                       return w ? rt::alltrim(qtgui::widget_title(*w)) : std::string("?");
                   }).value_or("?"),
                  "vrq");
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "Send E-Mail said nothing";
    }

    // 11. The end: Exit from the menu, the backup question answered Yes.
    d.shot("before-exit");
    d.menu("Exit", "Yes");
    d.window("BACKUPDATAATSTART");
    d.click("BACKUPDATAATSTART", "PBYES");
}

// The row of the company list that shows a company's name, once shown.
gui::Rect company_row(Driver& d, const std::string& name) {
    gui::Rect row;
    d.wait("the company " + name + " in the list", [&row, name] {
        gui::CONTROL* g = shown_control("COMPANYBROWSER", "BROWSER");
        if (!g) return false;
        const auto rows = qtgui::grid_texts(*g);
        for (size_t r = 0; r < rows.size(); ++r)
            for (const std::string& c : rows[r])
                if (rt::alltrim(c) == name) {
                    row = qtgui::grid_cell_rect(*g, static_cast<int>(r), 0);
                    return row.width > 0;
                }
        return false;
    });
    return row;
}

// A new company of the second edition, made from the company list of the
// program started for it, as a clerk makes one: its form, its system
// parameters, the login; the master data it is offered are declined; its
// first month of sales exported for every group. Then the end.
// The second edition's quick-launch panel, open over the new company: a
// button whose window is not part of this edition says so, and the panel
// stays as it was (not minimised for a window that never comes).
void quick_launch_outside_the_edition(Driver& d) {
    const char* const panel = "CMAINOPTIONWINDOW";
    if (!d.try_wait([panel] { return shown_window(panel) != nullptr; }, 5000)) {
        ADD_FAILURE() << "the quick-launch panel did not open with the company";
        return;
    }
    // A button whose command neither the panel, the windows above it nor a
    // window class of this edition answers.
    std::string label;
    const std::string button = d.on_gui([panel, &label] {
                                   gui::WINDOW* w = shown_window(panel);
                                   if (!w) return std::string();
                                   for (const auto& c : w->controls()) {
                                       const rt::Symbol n = c->name_symbol();
                                       if (n.is_null() || !rt::is_instance_of(*c, "PUSHBUTTON"_sym) ||
                                           !qtgui::widget_visible(*c) || rt::is_class(n))
                                           continue;
                                       bool answered = false;
                                       for (Value t(w); t.is_object() && !answered;) {
                                           answered = rt::is_method(*t.object_value(), n);
                                           auto* e = dynamic_cast<gui::Element*>(t.object_value());
                                           t = e ? e->owner() : Value();
                                       }
                                       if (answered) continue;
                                       label = gui::label_parts(c->hyperlabel()).caption;
                                       return n.name();
                                   }
                                   return std::string();
                               }).value_or("");
    if (button.empty()) {
        ADD_FAILURE() << "every button of the quick-launch panel opens something of this edition";
        return;
    }
    SCOPED_TRACE(button);
    d.click(panel, button);
    if (auto b = d.box(5000)) {
        d.shot("quick-launch-outside-the-edition");
        // Named by the label under its picture.
        EXPECT_NE(b->find("\"" + label + "\" is not part of this edition of the program."), std::string::npos)
            << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "the quick-launch button " << button << " said nothing";
    }
    EXPECT_TRUE(d.on_gui([panel] {
                     gui::WINDOW* p = shown_window(panel);
                     return p && p->show_state() != gui::kShowMinimized;
                 }).value_or(false))
        << "the quick-launch panel was minimised for a window that did not open";
}

void second_edition_company(Driver& d) {
    d.click("COMPANYBROWSER", "TBADD");
    d.window("COMPANYWINDOW");
    d.fill("COMPANYWINDOW", "MCONAME", kSecondCompany);
    d.replace("COMPANYWINDOW", "MCOISNO", "RP2");
    d.replace("COMPANYWINDOW", "MCODIR", kSecondFolder);
    d.fill("COMPANYWINDOW", "MCOADDRESS", kAddress);
    d.fill("COMPANYWINDOW", "MCOSUPERPWD", kSuperPassword);
    d.fill("COMPANYWINDOW", "MCOSUPERPWDCONFIRM", kSuperPassword);
    d.fill("COMPANYWINDOW", "MCOPASSWORD", kOperatorPassword);
    d.fill("COMPANYWINDOW", "MCOPASSWORDCONFIRM", kOperatorPassword);
    d.replace("COMPANYWINDOW", "MCOSTARTDT", kBooksFrom);
    d.replace("COMPANYWINDOW", "MCOENDDT", kBooksUpTo);
    d.shot("second-edition-company-form");
    d.click("COMPANYWINDOW", "TBOK");
    while (auto b = d.box(1500)) {
        if (b->find("Yes") == std::string::npos) d.stop("the second company was not saved: " + *b);
        d.press_box_button("Yes");
    }
    d.gone("COMPANYWINDOW");
    d.window("COMPANYBROWSER");
    d.click(company_row(d, kSecondCompany), 2);
    d.window("PASSWORDDIALOG");
    d.fill("PASSWORDDIALOG", "MPASSWORD", kSuperPassword);
    d.click("PASSWORDDIALOG", "OK");
    d.gone("PASSWORDDIALOG");
    d.window("DEFKNCONST");
    // The clerk wants the menu window (the quick-launch panel) with the
    // company: "Hide Menu Window" unticked on the page of the other
    // settings.
    const auto others = [] {
        gui::WINDOW* w = shown_window("DEFKNCONST");
        if (w)
            for (gui::CONTROL* c : descendants(*w))
                if (auto* t = dynamic_cast<gui::TABCONTROL*>(c))
                    for (const auto& tab : t->tabs())
                        if (tab.page.is_object() && rt::is_instance_of(*tab.page.object_value(), "SYSCONSTOTHERSTAB"_sym))
                            return std::pair<gui::TABCONTROL*, const gui::TABCONTROL::Tab*>{t, &tab};
        return std::pair<gui::TABCONTROL*, const gui::TABCONTROL::Tab*>{nullptr, nullptr};
    };
    d.on_gui([others] {
        const auto [t, tab] = others();
        if (t) rt::send(*t, "SELECTTAB"_sym, {Value(tab->name)});
        return true;
    });
    gui::Rect hide;
    d.wait("the setting Hide Menu Window", [others, &hide] {
        const auto [t, tab] = others();
        auto* page = t ? dynamic_cast<gui::WINDOW*>(tab->page.object_value()) : nullptr;
        gui::CONTROL* box = page ? page->control("MHIDEMENUWINDOW"_sym) : nullptr;
        hide = box && qtgui::widget_visible(*box) ? qtgui::widget_screen_rect(*box) : gui::Rect{};
        return hide.width > 0;
    });
    d.click({hide.x, hide.y, std::min(hide.width, 16), hide.height});
    d.shot("second-edition-menu-window-shown");
    d.click("DEFKNCONST", "SYSTEMPARAMOK");
    d.gone("DEFKNCONST");
    d.window("BACKUPDATAATSTART");
    d.click("BACKUPDATAATSTART", "PBNO");
    if (auto b = d.box(3000)) {
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
    d.window("LOGINWINDOW");
    d.fill("LOGINWINDOW", "MURNAME", "ADMIN");
    d.fill("LOGINWINDOW", "MURPASSWORD", kSuperPassword);
    d.key("Return");
    // The new company's tables are made at its first open: the master data
    // it offers are declined.
    bool offered = false;
    while (auto b = d.box(offered ? 3000 : 90000)) {
        d.shot("second-edition-company-opened");
        if (b->find("Do You Want To Load 'MASTER DATA' In This Company?") != std::string::npos) {
            offered = true;
            d.press_box_button("No");
        } else {
            ADD_FAILURE() << "a box as the second company opened: " << *b;
            d.key("Return");
        }
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    }
    EXPECT_TRUE(offered) << "the new company of the second edition was not offered its master data";
    quick_launch_outside_the_edition(d);
    d.menu("VRQ Data Transfer(Brask)", "Transfer Sales Data");
    d.window("INPUTBOX");
    d.fill("INPUTBOX", "CONTROL", kStockist);
    d.click("INPUTBOX", "PBOK");
    d.gone("INPUTBOX");
    const bool written = d.on_gui([] {
                              const ::testing::TestResult* r =
                                  ::testing::UnitTest::GetInstance()->current_test_info()->result();
                              const int before = r->total_part_count();
                              SecondEditionMonthOfSales m;
                              m.write();
                              return r->total_part_count() == before;
                          }).value_or(false);
    if (!written) d.stop("the second company's month could not be written");
    d.menu("Sales", "Export Data To VRQ Files");
    d.window("VRQEXPORTFILESSEP");
    type_month_at_once(d, "VRQEXPORTFILESSEP", "MDATEFROM", "");
    d.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
    d.window("SELECTIONWINDOW");
    d.click("SELECTIONWINDOW", "PBSELECTALL");
    d.click("SELECTIONWINDOW", "PBOK");
    d.gone("SELECTIONWINDOW");
    d.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
    if (auto b = d.box(20000)) {
        d.shot("second-edition-export");
        EXPECT_NE(b->find(std::string("\\") + kSecondFolder + ":"), std::string::npos) << *b;
        EXPECT_NE(b->find("S0A12034.Dbf: "), std::string::npos) << *b;
        EXPECT_EQ(b->find("Error"), std::string::npos) << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "the second edition's export does not say what it wrote";
    }
    d.gone("VRQEXPORTFILESSEP");
    d.menu("Exit", "Yes");
    d.window("BACKUPDATAATSTART");
    d.click("BACKUPDATAATSTART", "PBNO");
    // The backup's word; the program ends with it.
    if (d.box(5000)) d.key("Return");
}

// ---- the account kept for the clerk at the company list ---------------------

// A control of the company list's print window (a parameter window whose
// events go to the list's print), shown.
gui::Element* list_print_control(const char* name) {
    gui::WINDOW* w = roadscreen::first_shown([](gui::WINDOW* x) {
        if (!x || !x->alive() || !qtgui::widget_visible(*x) || !rt::is_access(*x, "EVENTTARGET"_sym)) return false;
        const Value t = rt::access(Value(x), "EVENTTARGET"_sym);
        return t.is_object() && rt::is_instance_of(*t.object_value(), "TBBROWSERPRINT"_sym);
    });
    gui::CONTROL* c = w ? w->control(rt::Symbol(name)) : nullptr;
    return c && qtgui::widget_visible(*c) ? c : nullptr;
}

// At the company list, before anyone has logged in: the list printed to
// the screen and mailed from its preview. The e-mail window shows the
// account the first run saved (the user's last used), Send is offered the
// internet connection (speaking of no user), the mail goes with the
// account's password and the clerk is told "Completed".
void mail_the_list_before_login(Driver& d, nettest::SmtpServer& smtp) {
    d.click("COMPANYBROWSER", "TBPRINT");
    d.wait("the list's print window", [] { return list_print_control("PUSHREPOKBUTTON") != nullptr; });
    d.click([] { return list_print_control("PUSHREPOKBUTTON"); }, "the print window's OK");
    d.window("PREVIEWWINDOW");
    d.click("PREVIEWWINDOW", "PREVIEWEMAIL");
    d.window("EMAILWINDOW");
    d.shot("list-email-before-login");
    EXPECT_EQ(rt::alltrim(d.text("EMAILWINDOW", "MFROMADDRESS")), std::string(kCompany) + " ( " + kMailUser + " )");
    d.fill("EMAILWINDOW", "MTO", kMailTo);
    d.click("EMAILWINDOW", "SENDEMAIL");
    if (auto b = d.box(5000)) {
        // No user is logged in: the question speaks of none.
        EXPECT_NE(b->find("Turn on the internet connection and send it now?"), std::string::npos) << *b;
        EXPECT_EQ(b->find("user"), std::string::npos) << *b;
        d.press_box_button("Yes");
    }
    d.wait("the list mailed", [] { return shown_window("EMAILWINDOW") == nullptr; }, 30000);
    if (auto b = d.box(10000)) {
        d.shot("list-mailed-before-login");
        EXPECT_NE(b->find("Completed"), std::string::npos) << *b;
        EXPECT_NE(b->find(" was mailed."), std::string::npos) << *b;
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        ADD_FAILURE() << "nothing tells the clerk that the list was mailed";
    }
    d.window("PREVIEWWINDOW");
    d.click("PREVIEWWINDOW", "PREVIEWDESTROY");
    d.gone("PREVIEWWINDOW");
    d.window("COMPANYBROWSER");
    // The mail arrived once, logged in with the account's whole password.
    d.wait("the mail at the server", [&smtp] { return smtp.messages().size() == 1; }, 10000);
    EXPECT_NE(smtp.events().find("AUTH " + std::string(kMailUser) + " tls=True ok=True len=11"), std::string::npos)
        << smtp.events();
}

// The second run: the program started for the second edition, the road's
// first-edition company chosen. The list says whose data they are before
// anything of the company is opened and stays.
void walk_other_package(Driver& d, nettest::SmtpServer& smtp) {
    d.window("VRQFIRSTWIN");
    d.click("VRQFIRSTWIN", "MBRASK");
    d.click("VRQFIRSTWIN", "PBSELECT");
    d.window("COMPANYBROWSER");
    d.click(first_row_cell(d, "the company in the list", "COMPANYBROWSER", "BROWSER", 0), 2);
    if (auto b = d.box(10000)) {
        d.shot("other-package");
        EXPECT_NE(b->find("are KESTRUNE data; the program was started for BRASK"), std::string::npos) << *b;
        // Wider than the list it belongs to, the box stands over the middle
        // of the main window, not at the screen's edge.
        d.expect_box_centred_on("MAINWINDOW");
        d.key("Return");
        d.wait("the box closed", [] { return shown_box() == nullptr; });
    } else {
        d.stop("no word on a company of the other edition");
    }
    EXPECT_FALSE(d.try_wait([] { return shown_window("PASSWORDDIALOG") != nullptr; }, 1000))
        << "the company of the other edition asked for its password";
    d.window("COMPANYBROWSER");
    mail_the_list_before_login(d, smtp);
    // A company of the second edition made in its place, its month exported.
    second_edition_company(d);
}

// What the second edition's new company holds after the road: its group
// table, and the month exported from it as python3-dbfread reads it.
void expect_second_edition_month(const std::string& folder) {
    EXPECT_EQ(vrqtest::dbfread(folder + "/GROUP.DBF", "GPCODE"), (std::vector<std::string>{"***", "G01", "G02", "G03"}));
    const std::vector<std::string> rows =
        vrqtest::dbfread(folder + "/" + kSalesFile, "STK_CODE,INV_NUM,CUST_CODE,PROD_CODE");
    EXPECT_EQ(rows, (std::vector<std::string>{"A12|IA00123|C001|P1", "A12|IA00123|C001|P3", "A12|IB00007|C001|P1",
                                              "A12|IB123456|C002|P2", "A12|IB00007|C002|P2", "A12|IA00125||P2",
                                              "9999||         7|"}));
}

}  // namespace

TEST(RoadOnX, ANewCompanyFromItsFormToADeliveredMail) {
    if (std::getenv(kRoadChildFlag)) GTEST_SKIP() << "the program's own process";
    const std::string here = std::filesystem::current_path().string();
    for (const auto& f : std::filesystem::directory_iterator(here))
        if (f.path().filename().string().rfind("road-", 0) == 0 && f.path().extension() == ".png")
            std::filesystem::remove(f.path());
    x11kit::Xvfb x;
    if (!x.up()) GTEST_SKIP() << "Xvfb could not be started (scripts/setup installs it)";
    testkit::TempDir root;
    for (const char* sub : {"program", "windows", "home/drives/c", "xdg/vrq"})
        std::filesystem::create_directories(root.file(sub));
    int status = -1;
    {
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
        ::setenv(kRoadDirVar, root.str().c_str(), 1);
        const auto started = std::chrono::steady_clock::now();
        status = x11kit::run_child("RoadOnXServer.*", x.display(), kRoadChildFlag, 280);
        EXPECT_EQ(status, 0) << "the road did not end well (its pictures are in " << here << ")";
        ::unsetenv(kRoadDirVar);
        std::printf("[ road     ] %.1f s on the X server\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    EXPECT_TRUE(std::filesystem::exists(here + "/road-01-package-dialog.png"));

    // The company as stored: no leading blanks, the password as typed, in
    // capitals.
    const std::string program = root.file("program");
    EXPECT_EQ(vrqtest::dbfread(program + "/COMPANY.DBF", "CONAME,COISNO,CODIR,COADDRESS"),
              (std::vector<std::string>{std::string(kCompany) + "|" + kAlias + "|" + kFolder + "|" + kAddress}));
    {
        auto a = dbf::WorkArea::open(program + "/COMPANY.DBF", dbf::OpenOptions{true, true, false, ""});
        ASSERT_TRUE(a);
        a->go_top();
        EXPECT_EQ(ENCRYPT(a->get(a->field_pos("COSUPERPWD"))), "ABC     ");
        a->close();
    }
    // The rest is there only when the road came to its end.
    ASSERT_TRUE(status == 0 || status == 1) << "the road stopped half-way";
    // The month as exported, and its archive whole as unzip reads it.
    const std::string company = program + "/" + kFolder;
    const std::vector<std::string> invoices =
        vrqtest::dbfread(company + "/" + kSalesFile, "STK_CODE,INV_NUM,CUST_CODE,PROD_CODE");
    EXPECT_EQ(invoices, (std::vector<std::string>{"A12|CA000001|C001|P1", "A12|CA000001|C001|P3", "A12|CA000003||P2",
                                                  "A12|SB000007|C001|P1", "A12|SB000007|C002|P2",
                                                  "A12|AC000009|C002|P1", "9999||         7|"}));
    // The day's backup that the prompt said it wrote, whole as unzip reads
    // it, with the company list in it.
    std::vector<std::string> backups;
    for (const auto& f : std::filesystem::directory_iterator(company))
        if (f.path().filename().string().rfind("BK", 0) == 0 && f.path().extension() == ".ZIP")
            backups.push_back(f.path().string());
    ASSERT_EQ(backups.size(), 1u) << "the backup archives in " << company;
    const std::string backed = vrqtest::run("unzip -t '" + backups[0] + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << backed;
    EXPECT_NE(vrqtest::run("unzip -Z1 '" + backups[0] + "' 2>&1").find("Company.dbf\n"), std::string::npos);
    const std::string zip = root.file("home/drives/c") + "/VRQDATA/" + kArchive;
    const std::string tested = vrqtest::run("unzip -t '" + zip + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << tested;
    EXPECT_EQ(vrqtest::run("unzip -Z1 '" + zip + "' 2>&1"), "S0A12034.Dbf\nP0A12034.Dbf\nC0A12034.Dbf\n");
    vrqtest::run("unzip -q -o -d '" + root.file("unpacked") + "' '" + zip + "' 2>&1");
    EXPECT_EQ(vrqtest::dbfread(root.file("unpacked") + "/" + kSalesFile, "STK_CODE,INV_NUM,CUST_CODE,PROD_CODE"), invoices);
    // The mail that went is marked sent; the one the stopped server did not
    // take waits in the queue.
    const std::string queued = std::string(kMailTo) + "|C:\\VRQDATA\\" + kArchive + "|";
    EXPECT_EQ(vrqtest::dbfread(company + "/MRWLMAIL.DBF", "RECEIVER,ATTACH,SENT"),
              (std::vector<std::string>{queued + "True", queued + "False"}));

    // The same company chosen in the program started for the second
    // edition: told, and nothing of the second edition made in its folder.
    {
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up());
        ::setenv(kRoadDirVar, root.str().c_str(), 1);
        ::setenv(kOtherPackageVar, "1", 1);
        EXPECT_EQ(x11kit::run_child("RoadOnXServer.*", x.display(), kRoadChildFlag, 90), 0)
            << "the road under the other package did not end well";
        ::unsetenv(kOtherPackageVar);
        ::unsetenv(kRoadDirVar);
    }
    EXPECT_TRUE(std::filesystem::exists(here + "/road-91-other-package.png"));
    EXPECT_FALSE(std::filesystem::exists(company + "/WQXCONST.DBF"));
    EXPECT_EQ(vrqtest::dbfread(company + "/" + kSalesFile, "STK_CODE,INV_NUM,CUST_CODE,PROD_CODE"), invoices);
    // The second edition's company made there: its tables, its month.
    expect_second_edition_month(program + "/" + kSecondFolder);
}

// The same road at the larger screen, 1280 x 1024, without the steps that
// only the mail server and the disk tell apart (the refused exports, the
// viewer's columns, the mail to a stopped server): the forms scaled with
// their controls, the dialog face, the boxes and windows in their places,
// as at the smaller screen, and the company refused under the other
// package. Its pictures are road1280-NN-name.png.
TEST(RoadOnX, TheClerksWindowsAtTheLargerScreen) {
    if (std::getenv(kRoadChildFlag)) GTEST_SKIP() << "the program's own process";
    const std::string here = std::filesystem::current_path().string();
    for (const auto& f : std::filesystem::directory_iterator(here))
        if (f.path().filename().string().rfind("road1280-", 0) == 0 && f.path().extension() == ".png")
            std::filesystem::remove(f.path());
    x11kit::Xvfb x(1280, 1024);
    if (!x.up()) GTEST_SKIP() << "Xvfb could not be started (scripts/setup installs it)";
    testkit::TempDir root;
    for (const char* sub : {"program", "windows", "home/drives/c", "xdg/vrq"})
        std::filesystem::create_directories(root.file(sub));
    x11kit::WindowManager wm(x.display());
    ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
    ::setenv(kRoadDirVar, root.str().c_str(), 1);
    ::setenv(kLargeScreenVar, "1", 1);
    const auto started = std::chrono::steady_clock::now();
    const int status = x11kit::run_child("RoadOnXServer.*", x.display(), kRoadChildFlag, 280);
    ::unsetenv(kLargeScreenVar);
    ::unsetenv(kRoadDirVar);
    std::printf("[ road     ] %.1f s on the X server at 1280 x 1024\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_EQ(status, 0) << "the road did not end well (its pictures are in " << here << ")";
    EXPECT_TRUE(std::filesystem::exists(here + "/road1280-01-package-dialog.png"));
    // The company under the other package: its box over the middle of the
    // main window at this screen too.
    {
        ::setenv(kRoadDirVar, root.str().c_str(), 1);
        ::setenv(kLargeScreenVar, "1", 1);
        ::setenv(kOtherPackageVar, "1", 1);
        EXPECT_EQ(x11kit::run_child("RoadOnXServer.*", x.display(), kRoadChildFlag, 90), 0)
            << "the road under the other package did not end well";
        ::unsetenv(kOtherPackageVar);
        ::unsetenv(kLargeScreenVar);
        ::unsetenv(kRoadDirVar);
    }
    EXPECT_TRUE(std::filesystem::exists(here + "/road1280-91-other-package.png"));
    expect_second_edition_month(root.file("program") + "/" + kSecondFolder);
    // The month went out once.
    const std::string company = root.file("program") + "/" + kFolder;
    const std::string queued = std::string(kMailTo) + "|C:\\VRQDATA\\" + kArchive + "|";
    EXPECT_EQ(vrqtest::dbfread(company + "/MRWLMAIL.DBF", "RECEIVER,ATTACH,SENT"),
              (std::vector<std::string>{queued + "True"}));
}

// Runs in the process the tests above start, on their X server.
TEST(RoadOnXServer, Driven) {
    if (!std::getenv(kRoadChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const char* dir = std::getenv(kRoadDirVar);
    ASSERT_TRUE(dir);
    const std::string root = dir;
    const std::string home = std::filesystem::current_path().string();
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend());
    {
        ui::WindowBoxes boxes;
        // The program and the mail sender it starts see the same drive C
        // and the same per-user store (the SMTP password).
        ::setenv("VRQ_HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/xdg").c_str(), 1);
        os::set_drive('C', root + "/home/drives/c");
        os::set_windows_dir(root + "/windows");
        os::set_config_dir(root + "/xdg/vrq");
        ASSERT_TRUE(os::change_dir(root + "/program").ok());
        // The research firm's mail server, with STARTTLS and a login; the
        // program trusts its certificate (VRQ_CA_FILE).
        nettest::Certificate::trust();
        // The second run's server listens where the first run's did: the
        // account the clerk saved names it.
        const bool other_package = std::getenv(kOtherPackageVar) != nullptr;
        const std::string port_file = root + "/smtp-port";
        const int port = other_package ? std::atoi(testkit::read_file(port_file).c_str()) : 0;
        nettest::SmtpServer smtp;
        smtp.start({.user = kMailUser, .password = kMailPassword, .port = port});
        if (!other_package) testkit::write_file(port_file, std::to_string(smtp.port()));
        Driver driver(home, other_package ? 90 : 0, large_screen() ? "road1280-" : "road-");
        std::atomic<bool> ended{false};
        std::thread road([&] {
            std::string stopped;
            try {
                if (other_package)
                    walk_other_package(driver, smtp);
                else
                    walk(driver, root, smtp);
                // The last step ends the program.
                for (int waited = 0; !ended && waited < 10000; waited += 50)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (!ended) driver.stop("the program did not end after Exit");
            } catch (const RoadStop& e) {
                stopped = e.what();
            }
            // A road that stopped half-way leaves windows open that only
            // the user could close: the report is printed and the
            // program's process ends here (the test above checks its end).
            if (!stopped.empty()) {
                ADD_FAILURE() << stopped;
                std::fflush(stdout);
                std::_Exit(kRoadStopped);
            }
        });
        app::run_program();
        ended = true;
        road.join();
        (void)os::change_dir(home);
        for (Value* g :
             {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOSYSCONST})
            *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace road_x11_qt_test
