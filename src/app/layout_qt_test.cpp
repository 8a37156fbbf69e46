// The layout check of every window class the program registers: each is
// opened on the Qt backend over a company folder with its default data, and
// what Qt draws is measured in the fonts the widgets draw with (a data
// window's controls on its form surface, where the surface shows them; labels,
// check boxes, radio buttons, group titles, buttons and tabs show their whole
// text; no two controls of a window overlap, inside a group box or not; a
// closed combo box is as tall as a line edit; no control lies past the edge
// of its client area or page; a window laid out in the dialog face draws
// the controls given no font of their own in that face; a window scaled to
// the screen keeps its controls spread over it as its layout spreads them;
// the window lies on the screen). Message boxes are opened with a short, a long and a
// multi-line text under a long caption and must show every line.
//
// Qt's offscreen screen is 800 x 800 unless told otherwise, and the program
// sizes its fonts by the screen's width, so each screen size runs in a
// process of its own: the test starts this binary again with the offscreen
// screen set to that size, the child opens every window and writes what it
// found, and the parent holds the findings against the list of known faults.
//
// A report's parameter window is one generic class filled with the
// report's rows, so a second sweep opens every report class as the program
// opens it (its menu commands, the window whose print button opens it) and
// measures its parameter window with the same checks, and the parameter
// window of every utility a menu command opens too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/commandtable.h"
#include "app/daybook.h"
#include "app/start.h"
#include "core/appid.h"
#include "core/paramrows.h"
#include "designer/query/query_testkit.h"
#include "designer/report/tables.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"
#include "ui/dialogs/paramwin.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"
#include "util/testkit.h"

namespace layout_qt_test {

using rt::Value;

namespace {

// Where the child writes its findings, and whether a window manager frames
// its windows.
const char* const kOutEnv = "VRQ_LAYOUT_FINDINGS";
const char* const kManagedEnv = "VRQ_LAYOUT_MANAGED";

// ---- what a window class shows wrong -----------------------------------------

// One fault: the class, the check it fails ("text", "overlap", "combo",
// "page", "screen", "place", "decorated", "boxtext", "caption", "edge", "face", "frame", "empty", "open"), the control (its name
// symbol or #id; two names for an overlap) and what is wrong, in pixels.
struct Finding {
    std::string cls, check, control, detail;
};

std::string quoted(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return "\"" + s + "\"";
}

gui::Rect intersection(const gui::Rect& a, const gui::Rect& b) {
    int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= x || btm <= y) return {};
    return {x, y, r - x, btm - y};
}

// How much taller or lower than a line edit a closed combo box may be drawn.
constexpr int kComboSlack = 4;
// Controls that share a border line or two (rows of edits a dialog unit
// apart) do not overlap: 2 pixels, more in a window scaled to the screen,
// where a dialog unit is larger.
constexpr int kOverlapSlack = 2;
int overlap_slack(const qtgui::DrawnWindow& d) {
    return std::max(kOverlapSlack, static_cast<int>(std::ceil(kOverlapSlack * d.scale)));
}
// One line of text may lose its lowest row of ink (the smoothing below the
// base line) without a letter being cut.
constexpr int kLineSlack = 1;

// A rule: a fixed text of underscores (or dashes) drawn as a line across
// its place. Cut at its edge it is the same line, and the line lies along
// the foot of its line of text, not over all of its place.
bool is_rule(const qtgui::DrawnControl& c) {
    return c.kind == qtgui::DrawnControl::Label && c.text.size() >= 5 &&
           c.text.find_first_not_of("_-") == std::string::npos;
}
constexpr int kRuleInk = 3;
// A group box's frame is an etched line two pixels thick along its edges;
// what it holds keeps a pixel clear of it.
constexpr int kFrameLine = 3;

// Whether a window draws in the dialog face: laid out in it, given no font
// of its own.
bool uses_dialog_face(const qtgui::DrawnWindow& d) {
    if (d.own_font) return false;
    std::string f;
    for (char ch : d.layout_face) f += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return f == "MS SANS SERIF" || f == "MS SHELL DLG" || f == "MS SHELL DLG 2" || f == "MICROSOFT SANS SERIF";
}

// The checks of one drawn window.
std::vector<Finding> check_drawn(const std::string& cls, const qtgui::DrawnWindow& d) {
    std::vector<Finding> out;
    auto add = [&](const char* check, std::string control, std::string detail) {
        out.push_back({cls, check, std::move(control), std::move(detail)});
    };
    using K = qtgui::DrawnControl;
    for (const K& c : d.controls) {
        // A control given no room (the hidden columns of a strip laid out
        // under a row, a button of a pixel or two that only Enter presses)
        // shows nothing to cut.
        if (!c.visible || is_rule(c) || c.rect.width <= 2 || c.rect.height <= 2) continue;
        const std::string key = c.key + (c.kind == K::Tab ? "[" + c.text + "]" : "");
        if ((c.kind == K::Label || c.kind == K::Check || c.kind == K::Radio || c.kind == K::Button ||
             c.kind == K::Group || c.kind == K::Tab) &&
            !c.text.empty()) {
            if (c.need_width > c.room_width)
                add("text", key,
                    quoted(c.text) + " needs " + std::to_string(c.need_width) + " px across, has " +
                        std::to_string(c.room_width) + " (" + std::to_string(c.need_width - c.room_width) +
                        " px short)");
            if (c.need_height > c.room_height + (c.wraps ? 0 : kLineSlack))
                add("text", key,
                    quoted(c.text) + (c.wraps ? " wrapped" : "") + " needs " + std::to_string(c.need_height) +
                        " px down, has " + std::to_string(c.room_height) + " (" +
                        std::to_string(c.need_height - c.room_height) + " px short)");
        }
        // One dialog face: a window laid out in the dialog face draws every
        // control the program gave no font of its own in that face's bitmap
        // (or its outline face narrowed to fit).
        if (uses_dialog_face(d) && !c.own_font && c.kind != K::Other && c.kind != K::TabBar &&
            c.family != "MS Sans Serif" && !c.narrowed)
            add("face", key, quoted(c.text) + " drawn in " + c.family + ", not the dialog face");
        // And at the dialog face's size: a control drawn larger or smaller
        // than the face the window was laid out in stands out from every
        // window beside it.
        else if (uses_dialog_face(d) && !c.own_font && c.kind != K::Other && c.kind != K::TabBar && c.pixels > 0 &&
                 d.layout_points > 0 && c.pixels != qtgui::points_to_pixels(d.layout_points))
            add("face", key,
                quoted(c.text) + " drawn at " + std::to_string(c.pixels) + " px, the dialog face of the window at " +
                    std::to_string(qtgui::points_to_pixels(d.layout_points)));
        if (c.kind == K::Combo && std::abs(c.rect.height - c.edit_height) > kComboSlack)
            add("combo", key,
                "closed combo box drawn " + std::to_string(c.rect.height) + " px high, a line edit in its font is " +
                    std::to_string(c.edit_height) + " (" + std::to_string(std::abs(c.rect.height - c.edit_height)) +
                    (c.rect.height > c.edit_height ? " px taller)" : " px lower)"));
    }
    const int slack = overlap_slack(d);
    // Overlaps of two controls on the same client area or page; a group box
    // may hold controls, but its title must not lie under one. A combo box
    // drawn at its drop-down height is reported above and counts here at the
    // height it has closed, so that only the layout's own overlaps show.
    std::vector<gui::Rect> closed;
    for (const K& c : d.controls) {
        gui::Rect r = c.rect;
        if (c.kind == K::Combo) r.height = std::min(r.height, c.edit_height);
        if (is_rule(c)) {
            const int foot = r.y + std::min(r.height, std::max(c.need_height, kRuleInk));
            r = {r.x, foot - kRuleInk, r.width, kRuleInk};
        }
        closed.push_back(r);
    }
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const K& a = d.controls[i];
        if (!a.visible || a.kind == K::Tab) continue;
        for (size_t j = i + 1; j < d.controls.size(); ++j) {
            const K& b = d.controls[j];
            if (!b.visible || b.kind == K::Tab || a.container != b.container) continue;
            if (a.kind == K::Group && b.kind == K::Group) continue;
            if (a.kind == K::Group || b.kind == K::Group) {
                const K& g = a.kind == K::Group ? a : b;
                const K& o = a.kind == K::Group ? b : a;
                if (g.text.empty()) continue;
                const int inset = g.rect.width - 2 - g.room_width;
                const gui::Rect title{g.rect.x + inset, g.rect.y, g.need_width, g.need_height};
                const gui::Rect x = intersection(title, closed[static_cast<size_t>(&o - d.controls.data())]);
                if (x.width > slack && x.height > slack)
                    add("overlap", g.key + "/" + o.key,
                        "group title " + quoted(g.text) + " lies under " + quoted(o.text) + " by " +
                            std::to_string(x.width) + "x" + std::to_string(x.height) + " px");
                continue;
            }
            const gui::Rect x = intersection(closed[i], closed[j]);
            if (x.width > slack && x.height > slack)
                add("overlap", a.key + "/" + b.key,
                    quoted(a.text) + " and " + quoted(b.text) + " overlap by " + std::to_string(x.width) + "x" +
                        std::to_string(x.height) + " px");
        }
    }
    // A button, an edit or a combo box in a group box stays clear of the
    // box's frame: its bevel or border lies inside the frame's line, a pixel
    // clear of it, and under the line the title stands on (one that only
    // meets the box's edge from outside is no part of it). Other controls
    // are drawn in less than their place (a label's text, a radio's mark),
    // so only these show their whole place.
    for (const K& g : d.controls) {
        if (!g.visible || g.kind != K::Group || g.rect.width <= 2 || g.rect.height <= 2) continue;
        const int top = g.rect.y + (g.text.empty() ? 0 : g.need_height / 2);
        const gui::Rect inner{g.rect.x + kFrameLine, top + kFrameLine, g.rect.width - 2 * kFrameLine,
                              g.rect.bottom() - kFrameLine - (top + kFrameLine)};
        for (size_t i = 0; i < d.controls.size(); ++i) {
            const K& o = d.controls[i];
            if (!o.visible || (o.kind != K::Button && o.kind != K::Edit && o.kind != K::Combo) ||
                o.container != g.container || o.rect.width <= 2 || o.rect.height <= 2)
                continue;
            const gui::Rect& r = closed[i];
            const gui::Rect x = intersection(g.rect, r);
            if (x.width <= slack || x.height <= slack) continue;
            const int out = std::max({inner.x - r.x, inner.y - r.y, r.right() - inner.right(), r.bottom() - inner.bottom()});
            // An edit's border is a line of its own: it may take the pixel
            // kept clear of the frame, not the frame's line.
            if (out > (o.kind == K::Button ? 0 : 1))
                add("frame", g.key + "/" + o.key,
                    quoted(o.text) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                        std::to_string(r.width) + "x" + std::to_string(r.height) + " reaches " + std::to_string(out) +
                        " px onto the frame of its group box at " + std::to_string(g.rect.x) + "," +
                        std::to_string(g.rect.y) + " " + std::to_string(g.rect.width) + "x" +
                        std::to_string(g.rect.height));
        }
    }
    // A page's controls (and group titles) stay off the tab strip above it.
    for (const K& bar : d.controls) {
        if (bar.kind != K::TabBar || !bar.visible) continue;
        for (const K& o : d.controls) {
            if (!o.visible || o.container < 0 || o.container == bar.container) continue;
            const gui::Rect& page = d.pages[static_cast<size_t>(o.container)];
            gui::Rect r = closed[static_cast<size_t>(&o - d.controls.data())];
            if (o.kind == K::Group) {
                if (o.text.empty()) continue;
                r = {r.x + (o.rect.width - 2 - o.room_width), r.y, o.need_width, o.need_height};
            }
            r.x += page.x;
            r.y += page.y;
            const gui::Rect strip{bar.rect.x, bar.rect.y, bar.rect.width, bar.strip_height};
            const gui::Rect x = intersection(strip, r);
            if (x.width > slack && x.height > slack)
                add("overlap", bar.key + "/" + o.key,
                    std::string(o.kind == K::Group ? "group title " : "") + quoted(o.text) +
                        " lies on the tab strip by " + std::to_string(x.width) + "x" + std::to_string(x.height) +
                        " px");
        }
    }
    // A tab control's pages lie in its frame, under its strip of tabs: each
    // page inside the tab control it lies most on.
    for (size_t i = 0; i < d.pages.size(); ++i) {
        const gui::Rect& page = d.pages[i];
        const K* on = nullptr;
        int most = 0;
        for (const K& bar : d.controls) {
            if (bar.kind != K::TabBar || !bar.visible || bar.container >= 0) continue;
            const gui::Rect x = intersection(bar.rect, page);
            if (!on || x.width * x.height > most) on = &bar, most = x.width * x.height;
        }
        if (!on) continue;
        const gui::Rect area{on->rect.x, on->rect.y + on->strip_height, on->rect.width,
                             on->rect.height - on->strip_height};
        if (page.x < area.x || page.y < area.y || page.right() > area.right() || page.bottom() > area.bottom())
            add("page", on->key + "/page" + std::to_string(i + 1),
                "page at " + std::to_string(page.x) + "," + std::to_string(page.y) + " " + std::to_string(page.width) +
                    "x" + std::to_string(page.height) + " is not in the tab control's frame under its strip, " +
                    std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.width) + "x" +
                    std::to_string(area.height));
    }
    // A top-level window shows its whole caption in its title bar (a
    // message box's is checked with its texts).
    if (d.top && !d.title.empty() && d.title_need > d.title_room && cls.find('(') == std::string::npos)
        add("caption", "window",
            "the caption " + quoted(d.title) + " needs " + std::to_string(d.title_need) + " px in the title bar, has " +
                std::to_string(d.title_room) + " (" + std::to_string(d.title_need - d.title_room) + " px short)");
    const gui::Rect& f = d.frame;
    if (d.top && (f.width > d.screen.width || f.height > d.screen.height))
        add("screen", "window",
            std::to_string(f.width) + "x" + std::to_string(f.height) + " with its frame, the screen is " +
                std::to_string(d.screen.width) + "x" + std::to_string(d.screen.height));
    if (f.x < d.area.x || f.y < d.area.y || f.right() > d.area.right() || f.bottom() > d.area.bottom())
        add("place", "window",
            std::string(d.top ? "on the screen" : "in the main window's client area") + " at " + std::to_string(f.x) +
                "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" + std::to_string(f.height) +
                ", outside " + std::to_string(d.area.x) + "," + std::to_string(d.area.y) + " " +
                std::to_string(d.area.width) + "x" + std::to_string(d.area.height));
    // Under a window manager, the frame it drew (its title bar and borders,
    // which may be thicker than the ones the window counts) lies on the
    // screen too.
    const gui::Rect& m = d.decorated;
    if (d.top && d.managed && (m.x < 0 || m.y < 0 || m.right() > d.screen.width || m.bottom() > d.screen.height))
        add("decorated", "window",
            "its frame drawn by the window manager at " + std::to_string(m.x) + "," + std::to_string(m.y) + " " +
                std::to_string(m.width) + "x" + std::to_string(m.height) + " is not on the " +
                std::to_string(d.screen.width) + "x" + std::to_string(d.screen.height) + " screen (" +
                std::to_string(std::max({-m.x, -m.y, m.right() - d.screen.width, m.bottom() - d.screen.height})) +
                " px out)");
    return out;
}

// The controls that lie past the edge of what holds them, the client area
// or their page: cut off, or out of sight until the window is scrolled.
// Both sweeps hold their windows to this (a parameter window sizes itself
// to its rows).
// A window laid out in an 8-point face and scaled to the screen (its
// client area a sixth or more larger each way than its layout at that
// face's 6 x 13 base units): how far the controls its layout places on its
// client area reach into it, drawn against laid out, in hundredths of its
// width and height. "" when they reach as far as the layout puts them
// (within 8 hundredths) or the window is not scaled, else what the window
// grown without its controls leaves empty. Only the controls shown count,
// on both sides; `laid` gives a drawn control's place in the layout.
std::string spread_of(const gui::DialogTemplate& t, const qtgui::DrawnWindow& d,
                      const std::function<const gui::ControlTemplate*(const qtgui::DrawnControl&)>& laid) {
    if (t.du.width <= 0 || t.du.height <= 0 || t.font.point_size != 8) return {};
    if (d.client.width * 4 < t.du.width * 6 * 7 / 6 || d.client.height * 8 < t.du.height * 13 * 7 / 6) return {};
    int laid_right = 0, laid_bottom = 0, right = 0, bottom = 0;
    for (const qtgui::DrawnControl& c : d.controls) {
        if (!c.visible || c.depth != 0 || c.kind == qtgui::DrawnControl::Tab) continue;
        const gui::ControlTemplate* ct = laid(c);
        if (!ct) continue;
        laid_right = std::max(laid_right, (ct->du.x + ct->du.width) * 100 / t.du.width);
        laid_bottom = std::max(laid_bottom, (ct->du.y + ct->du.height) * 100 / t.du.height);
        right = std::max(right, c.rect.right() * 100 / d.client.width);
        bottom = std::max(bottom, c.rect.bottom() * 100 / d.client.height);
    }
    std::string out;
    if (bottom < laid_bottom - 8)
        out += "its controls reach " + std::to_string(bottom) + "% down, laid out to " + std::to_string(laid_bottom) +
               "%; ";
    if (right < laid_right - 8)
        out += "its controls reach " + std::to_string(right) + "% across, laid out to " + std::to_string(laid_right) +
               "%; ";
    if (!out.empty()) out += "the window " + std::to_string(d.client.width) + "x" + std::to_string(d.client.height);
    return out;
}

std::vector<Finding> check_edges(const std::string& cls, const qtgui::DrawnWindow& d) {
    std::vector<Finding> out;
    using K = qtgui::DrawnControl;
    for (const K& c : d.controls) {
        if (!c.visible || c.kind == K::Tab) continue;
        const gui::Size room = c.container < 0 ? d.client
                                               : gui::Size{d.pages[static_cast<size_t>(c.container)].width,
                                                           d.pages[static_cast<size_t>(c.container)].height};
        gui::Rect r = c.rect;
        if (c.kind == K::Combo) r.height = std::min(r.height, c.edit_height);
        if (r.x < -kOverlapSlack || r.y < -kOverlapSlack || r.right() > room.width + kOverlapSlack ||
            r.bottom() > room.height + kOverlapSlack)
            out.push_back({cls, "edge", c.key,
                           quoted(c.text) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                               std::to_string(r.width) + "x" + std::to_string(r.height) +
                               " lies past the edge of its " + (c.container < 0 ? "client area, " : "page, ") +
                               std::to_string(room.width) + "x" + std::to_string(room.height)});
    }
    return out;
}

// ---- how each class is opened ------------------------------------------------

// Window classes that cannot be opened on their own, with the reason: the
// bases the program registers without a factory.
const std::map<std::string, std::string> kNotOpened = {
    {"WINDOW", "the base of every window: registered without a factory"},
    {"APPWINDOW", "the base of frames and child windows: registered without a factory"},
    {"TBFORM", "the entry forms' base: only a form class over its own table is made"},
};

class LayoutSweep;

// A class opened with arguments of its own: its INIT's and its SHOW's, and
// what is sent to it between the two.
struct Opening {
    std::vector<Value> init, show;
    std::function<void(rt::Object&)> prepare = {};
};
using OpeningFn = std::function<Opening(LayoutSweep&)>;

// ---- the sweep (runs in the child process) -------------------------------------

class LayoutSweep : public tablestest::CheckedTablesFixture {
public:
    void TestBody() override {}
    void start() {
        SetUp();
        rt::register_library();
        app::register_start();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->CVERSION = Value("VRQ 14.1");
        app->YOMFLAG = Value(false);
        // The program's folder (the company list, the notices) apart from
        // the company's.
        app->SET_EXECUTABLEDIR(Value(program_dir.win()));
        set_global("APPID"_sym, Value(app));
        set_global("CURRENTDATE"_sym, tablestest::date(2026, 1, 15));
        set_global("STARTFY"_sym, tablestest::date(2025, 4, 1));
        set_global("ENDFY"_sym, tablestest::date(2026, 3, 31));
        gui::Model::reset(qtgui::make_qt_backend());
        const gui::Size screen = gui::model().backend().screen_size();
        set_global("SCREENWIDTH"_sym, Value(screen.width));
        set_global("SCREENHEIGHT"_sym, Value(screen.height));
        screen_ui.screen = screen;
        company_dir = rt::settings().default_dir;
        // One company in the company list.
        rt::settings().default_dir = program_dir.win();
        Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        rt::send(t, "APPEND"_sym);
        rt::send(t, "FIELDPUT"_sym, {Value("COISNO"_sym), Value("01")});
        rt::send(t, "FIELDPUT"_sym, {Value("CONAME"_sym), Value("ACME PHARMA DISTRIBUTORS")});
        rt::send(t, "FIELDPUT"_sym, {Value("CODIR"_sym), Value("FIRM1")});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
        rt::settings().default_dir = company_dir;
        // The program's main window, over the whole screen: data windows
        // open in its client area.
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("MAINWINDOW"_sym, {Value(), Value()}));
        GOMAINWINDOW = Value(shell);
        rt::send(*shell, "SHOW"_sym);
        settle();
    }
    void stop() {
        close_all();
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        shell = {};
        gui::Model::reset(gui::make_headless_backend());
        TearDown();
    }

    // Opens one class with arguments, measures it and closes it again.
    using Extra = std::function<void(const qtgui::DrawnWindow&, std::vector<Finding>&)>;
    std::vector<Finding> open_and_check(const std::string& cls, const std::string& label, std::vector<Value> args,
                                        std::vector<Value> show = {}, Extra extra = {},
                                        std::function<void(rt::Object&)> prepare = {}) {
        const rt::Symbol name(cls);
        return open_and_measure(
            label, [name](gui::WINDOW& w) { return w.rt_class().name() == name; },
            [&](const std::function<bool()>& measured) {
                rt::Ref<rt::Object> o = rt::create(name, rt::Args(args.data(), args.size()));
                auto* w = dynamic_cast<gui::WINDOW*>(o.get());
                if (!measured() && w && w->alive() && prepare) prepare(*w);
                if (!measured() && w && w->alive()) rt::send(*w, "SHOW"_sym, rt::Args(show.data(), show.size()));
            },
            250, extra);
    }

    // Runs what opens a window (given whether the window was measured
    // already), measures the first window that matches once it is on the
    // screen, looking every 20 ms for as many tries, and closes every
    // window again.
    std::vector<Finding> open_and_measure(const std::string& label, std::function<bool(gui::WINDOW&)> match,
                                          const std::function<void(const std::function<bool()>&)>& run, int tries,
                                          Extra extra = {}) {
        errors.clear();
        // Each class starts in the company folder (the company list moves
        // the default folder to the program's).
        rt::settings().default_dir = company_dir;
        auto probe = std::make_shared<Probe>();
        probe->match = std::move(match);
        probe->shell = shell.get();
        poll(probe, tries);
        std::string failure;
        try {
            run([probe] { return probe->done; });
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!probe->done && std::chrono::steady_clock::now() < until) {
                gui::model().backend().process_pending_input();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
        probe->done = true;
        close_all();
        std::vector<Finding> out;
        if (probe->measured) {
            out = check_drawn(label, probe->drawn);
            if (!probe->spread.empty()) out.push_back({label, "empty", "window", probe->spread});
            if (extra) extra(probe->drawn, out);
            int tabs = 0;
            for (const qtgui::DrawnControl& c : probe->drawn.controls) tabs += c.kind == qtgui::DrawnControl::Tab;
            out.push_back({label, "measured", "window",
                           std::to_string(probe->drawn.controls.size()) + " controls, " + std::to_string(tabs) +
                               " tabs, " + std::to_string(probe->drawn.pages.size()) + " pages"});
        } else {
            std::string why = !failure.empty() ? "raised: " + failure : "no such window came up on the screen";
            for (const rt::Error& e : errors) why += "; runtime error: " + e.text();
            out.push_back({label, "open", "window", why});
        }
        return out;
    }

    using CheckedTablesFixture::open;
    using CheckedTablesFixture::set_global;

    // A browser window of the main window, for the grid's own dialogs.
    rt::Ref<ui::TBTABLE> browser(const char* cls = "CATEGORYBROWSER") {
        auto b = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), {Value(shell)}));
        rt::send(*b, "SHOW"_sym);
        return b;
    }

    // Every window alive, top windows with their owned and child windows.
    static void windows_of(gui::WINDOW& w, std::vector<gui::WINDOW*>& out) {
        out.push_back(&w);
        for (gui::WINDOW* k : w.owned_windows())
            if (k->alive()) windows_of(*k, out);
        if (auto* s = dynamic_cast<gui::SHELLWINDOW*>(&w))
            for (gui::WINDOW* k : s->children_windows())
                if (k->alive()) windows_of(*k, out);
    }
    static std::vector<gui::WINDOW*> all_windows() {
        std::vector<gui::WINDOW*> out;
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) windows_of(*w, out);
        return out;
    }

    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<APPLICATIONID> app;
    std::string company_dir;
    testkit::TempDir program_dir;

private:
    // The recording boxes with the screen's real size.
    struct ScreenUi : testkit::RecordingUi {
        gui::Size screen{1024, 768};
        int screen_width() override { return screen.width; }
        int screen_height() override { return screen.height; }
    } screen_ui;
    core::UiScope screen_scope{screen_ui};

private:
    struct Probe {
        std::function<bool(gui::WINDOW&)> match;
        gui::SHELLWINDOW* shell = nullptr;
        bool done = false, measured = false;
        int frame_waits = 50;
        qtgui::DrawnWindow drawn;
        std::string spread;
    };

    // The spread check over a window of the sweep, whose drawn controls
    // are its layout's by their elements. A browse list keeps the foot of
    // its window for its tool bar, under its grid.
    static std::string spread_of(gui::WINDOW& w, const qtgui::DrawnWindow& d) {
        if (rt::is_instance_of(w, "TBTABLE"_sym) || !w.layout()) return {};
        return layout_qt_test::spread_of(*w.layout(), d, [&w, t = w.layout()](const qtgui::DrawnControl& c) {
            for (const gui::ControlTemplate& k : t->controls)
                if (w.control(k.id) == c.element) return &k;
            return static_cast<const gui::ControlTemplate*>(nullptr);
        });
    }

    // Looks for the window every 20 ms while the program runs its loops;
    // measures it once it is on the screen and closes it.
    static void poll(std::shared_ptr<Probe> p, int tries) {
        qtgui::after(20, [p, tries] {
            if (p->done) return;
            for (gui::WINDOW* w : all_windows()) {
                if (!p->match(*w) || !qtgui::widget_visible(*w)) continue;
                p->drawn = qtgui::drawn_window(*w);
                p->spread = spread_of(*w, p->drawn);
                // Under a window manager a top window is measured once the
                // manager has framed it (a few tries at most).
                if (std::getenv(kManagedEnv) && p->drawn.top && !p->drawn.managed && p->frame_waits-- > 0) break;
                p->measured = p->done = true;
                close_all(p->shell);
                return;
            }
            if (tries <= 0) {
                p->done = true;
                close_all(p->shell);
                return;
            }
            poll(p, tries - 1);
        });
    }

    // Closes every window but the main frame, the last opened first.
    static void close_all(gui::SHELLWINDOW* keep) {
        for (int round = 0; round < 4; ++round) {
            std::vector<gui::WINDOW*> open = all_windows();
            bool any = false;
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (*it == keep || !(*it)->alive()) continue;
                any = true;
                rt::Ref<gui::WINDOW> hold(*it);
                try {
                    rt::send(*hold, "DESTROY"_sym);
                } catch (const std::exception&) {
                }
            }
            if (!any) return;
        }
    }
    void close_all() {
        close_all(shell.get());
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) gui::model().backend().process_pending_input();
    }
};

// The message box classes and how their INIT takes caption and text.
struct BoxClass {
    const char* cls;
    bool has_caption;
};
const BoxClass kBoxes[] = {
    {"DLGTEXTBOX", true},       {"TBYESNOBOX", true},     {"TBOKCANCELBOX", true},
    {"TBRETRYCANCELBOX", true}, {"TBWARNINGBOX", true},   {"TBINFOBOX", true},
    {"TBERRORBOX", false},      {"TBLOGERRORBOX", false}, {"TBMESSAGEBOX", true},
};

struct BoxText {
    const char* name;
    const char* text;
};
const BoxText kBoxTexts[] = {
    {"short", "Saved"},
    {"long", "Folder not found: the data folder of the company could not be opened, check the drive and try again"},
    {"lines", "Empty / Not Allowed\r\nValue is longer than the field\r\nInsert Disk in drive A:, and then try again"},
};
const char* const kLongCaption = "Database Files of the Company Could Not Be Opened";

// A message box shows every line of its text in its labels, and its
// caption (when it was given one) in its title bar.
void check_box(const std::string& label, const char* caption, const std::string& text, const qtgui::DrawnWindow& d,
               std::vector<Finding>& out) {
    std::string shown;
    for (const qtgui::DrawnControl& c : d.controls)
        if (c.visible && c.kind == qtgui::DrawnControl::Label) shown += c.text + "\n";
    std::stringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // lines end in CR LF
        if (shown.find(line) == std::string::npos)
            out.push_back({label, "boxtext", "window",
                           "line " + std::to_string(n) + " " + quoted(line) + " is not shown (the labels show " +
                               quoted(shown) + ")"});
    }
    if (caption && d.title != caption)
        out.push_back({label, "caption", "window", "the title is " + quoted(d.title) + ", not " + quoted(caption)});
    if (caption && d.title_need > d.title_room)
        out.push_back({label, "caption", "window",
                       "the caption needs " + std::to_string(d.title_need) + " px in the title bar, has " +
                           std::to_string(d.title_room) + " (" + std::to_string(d.title_need - d.title_room) +
                           " px short)"});
}

// A selection dialog's SHOW: a dozen parties, the third one ticked.
Opening selection_rows() {
    const char* names[] = {"APEX TRADERS",    "BHARAT MEDICAL STORES", "CITY CHEMISTS",  "DEEPAK PHARMA",
                           "EAST END DRUGS",  "FORTUNE AGENCIES",      "GANGA MEDICOS",  "HIMALAYA STORES",
                           "INDIRA MEDICALS", "JANATA CHEMISTS",       "KRISHNA PHARMA", "LAKSHMI DRUG HOUSE"};
    rt::Array display, returns;
    int i = 0;
    for (const char* n : names) {
        ++i;
        display.add(Value(rt::Array{Value(n)}));
        returns.add(Value(rt::Array{Value(i), Value(i == 3), Value(n)}));
    }
    return Opening{{Value()}, {Value(), Value(display), Value(returns), Value("Select Parties")}};
}

// A depreciation chart list: its charts and the accounts its forms read,
// the list itself shown rather than a new chart at once.
Opening dep_list(LayoutSweep& s) {
    for (const char* t : {"ACCOUNT", "GRLEDGER", "DEPHDR", "DEPDTL"}) s.open(t, Value(2))->CLOSE();
    s.set_global("DIRECTADDMODE"_sym, Value(false));
    return Opening{{Value(s.shell)}, {}};
}

// The entry form of a sales document as the tax break-up reads it: its
// tax system and its totals.
class BREAKUPFORM : public rt::Object {
    RT_CLASS(BREAKUPFORM)
public:
    Value TAXSYSTEM;
    double MINVSALEAMT = 0, MINVCDAMT = 0, MINVTOTAMT = 0, MINVGROSSAMT = 0, MINVLOTDISC = 0, MINVTAXAMT = 0,
           MINVSCAMT = 0, MINVADSCAMT = 0;
};

const rt::Class& BREAKUPFORM::static_class() {
    using F = BREAKUPFORM;
    static const rt::Class& c = rt::ClassDef<F>("BREAKUPFORM")
                                    .creatable()
                                    .ivar("TAXSYSTEM", &F::TAXSYSTEM)
                                    .ivar("MINVSALEAMT", &F::MINVSALEAMT)
                                    .ivar("MINVCDAMT", &F::MINVCDAMT)
                                    .ivar("MINVTOTAMT", &F::MINVTOTAMT)
                                    .ivar("MINVGROSSAMT", &F::MINVGROSSAMT)
                                    .ivar("MINVLOTDISC", &F::MINVLOTDISC)
                                    .ivar("MINVTAXAMT", &F::MINVTAXAMT)
                                    .ivar("MINVSCAMT", &F::MINVSCAMT)
                                    .ivar("MINVADSCAMT", &F::MINVADSCAMT)
                                    .build();
    return c;
}

// The tax break-up of a sales invoice of two tax types, one with an
// amount taken on account, filled as its opener fills it before SHOW.
Opening tax_break_up(LayoutSweep&) {
    auto taxes = tablestest::make_server("TAXTYPE", Value(2), Value("TX_NO"));
    tablestest::add(*taxes, {{"TXSEQNO", Value("SV1")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
    tablestest::add(*taxes, {{"TXSEQNO", Value("SV2")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    Value ts(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
    const double values[][5] = {{1000, 900, 760, 38, 30}, {400, 400, 400, 50, 0}};
    for (int n = 1; n <= 2; ++n) {
        rt::assign(ts, "CURITEMNO"_sym, Value(n));
        const Value item = rt::access(ts, "CURITEM"_sym);
        const double* v = values[n - 1];
        rt::assign(item, "WODISCVAL"_sym, Value(v[0]));
        rt::assign(item, "DISCTVAL"_sym, Value(v[1]));
        rt::assign(item, "DISTDISC"_sym, Value(v[2]));
        rt::assign(item, "TAXVAL"_sym, Value(v[3]));
        rt::assign(item, "CDACAMT"_sym, Value(v[4]));
    }
    auto form = rt::ref_cast<BREAKUPFORM>(rt::create("BREAKUPFORM"_sym));
    form->TAXSYSTEM = ts;
    form->MINVSALEAMT = 1300, form->MINVTOTAMT = 1300, form->MINVGROSSAMT = 1160, form->MINVTAXAMT = 88;
    return Opening{{Value(), Value(form)}, {}, [keep = taxes](rt::Object& w) { rt::send(w, "INITSITAXLIST"_sym); }};
}

// Last year's company in the company list, one balance-sheet account
// closed there at 1,250.00 that this year opens at 1,000.00, and the
// setting naming that company while the check is made.
Opening opening_differences(LayoutSweep& s) {
    const std::string last = s.program_dir.file("LY2025");
    std::filesystem::create_directories(last);
    const std::string keep = rt::settings().default_dir;
    rt::settings().default_dir = s.program_dir.win();
    Value companies(
        rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    rt::send(companies, "APPEND"_sym);
    rt::send(companies, "FIELDPUT"_sym, {Value("COISNO"_sym), Value("00007")});
    rt::send(companies, "FIELDPUT"_sym, {Value("CONAME"_sym), Value("ACME PHARMA DISTRIBUTORS 2024-25")});
    rt::send(companies, "FIELDPUT"_sym, {Value("CODIR"_sym), Value("LY2025")});
    rt::send(companies, "COMMITANDUNLOCK"_sym);
    rt::send(companies, "CLOSE"_sym);
    const auto in_last = [&](const char* cls) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2), Value(last)}));
    };
    auto groups = in_last("SCHEDULE");
    tablestest::add(*groups, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}});
    groups->CLOSE();
    auto old = in_last("ACCOUNT");
    tablestest::add(*old, {{"ACISNO", Value("RAM K")},
                           {"ACNAME", Value("RAM KUMAR MEDICALS")},
                           {"ACSCISNO", Value(1)},
                           {"ACCURBAL", Value(-1250.0)}});
    old->CLOSE();
    rt::settings().default_dir = s.company_dir;
    auto now = s.open("ACCOUNT", Value(2));
    tablestest::add(*now, {{"ACISNO", Value("RAM K")},
                           {"ACNAME", Value("RAM KUMAR MEDICALS")},
                           {"ACSCISNO", Value(1)},
                           {"ACOPBAL", Value(-1000.0)}});
    now->CLOSE();
    rt::settings().default_dir = keep;
    s.set_global("LASTYEARCOIS"_sym, Value("00007"));
    return Opening{{Value(s.shell)}, {}, [&s](rt::Object&) { s.set_global("LASTYEARCOIS"_sym, Value("")); }};
}

// The classes opened with arguments of their own, and how.
const std::map<std::string, OpeningFn>& special_openings() {
    static const std::map<std::string, OpeningFn> special = {
        // The grid's dialogs, over a browser's grid.
        {"BROWSERSEARCHWINDOW",
         [](LayoutSweep& s) {
             auto b = s.browser();
             return Opening{{Value(b), Value(), Value(b->grid())}, {}};
         }},
        {"BROWSERFILTERWINDOW",
         [](LayoutSweep& s) {
             auto b = s.browser();
             return Opening{{Value(b), Value(), Value(b->grid())}, {}};
         }},
        {"BROWSERORDERWINDOW",
         [](LayoutSweep& s) {
             auto b = s.browser();
             return Opening{{Value(b)}, {b->server(), Value(rt::Array{Value()}), Value(b->grid())}};
         }},
        {"TRNLOGREMOVEWINDOW",
         [](LayoutSweep& s) {
             auto b = s.browser("TRNLOGBROWSER");
             return Opening{{Value(b)}, {Value(b)}};
         }},
        // The block editor, from the format list it edits the formats of.
        {"FORMATEDITOR",
         [](LayoutSweep& s) {
             auto b = s.browser("FORMATDESCBROWSER");
             return Opening{{Value(s.shell), Value(), b->server(), Value(b)}, {}};
         }},
        // The query's prompts, from the form of the query they belong to.
        {"QRYPARAMBROWSER",
         [](LayoutSweep& s) {
             auto b = s.browser("QUERYMASTBROWSER");
             Value form(rt::create("QUERYWIN"_sym, {Value(s.shell), Value(), b->server(), Value(b)}));
             return Opening{{Value(s.shell), Value(), Value(), form}, {}};
         }},
        // A report's parameter rows, from the designer form of the report.
        {"PARAMBROWSER",
         [](LayoutSweep& s) {
             auto b = s.browser("REPMASTBROWSER");
             Value form(rt::create("REPORTWINDOW"_sym, {Value(s.shell), Value(), b->server(), Value(b)}));
             return Opening{{Value(s.shell), Value(), Value(), form}, {}};
         }},
        // The accounts' lists over the company's accounts tables.
        {"VOUCHERBROWSER",
         [](LayoutSweep& s) {
             for (const char* t : {"ACCOUNT", "ACADDRES", "GRLEDGER", "GLPART", "VNTYPE", "VHEADER", "STDPART"})
                 s.open(t, Value(2))->CLOSE();
             // The list itself, not straight into a new voucher.
             s.set_global("DIRECTADDMODE"_sym, Value(false));
             return Opening{{Value(s.shell)}, {}};
         }},
        // The depreciation chart lists over the company's charts and
        // accounts.
        {"DEPBROWSER", [](LayoutSweep& s) { return dep_list(s); }},
        {"DEPBOOKSBROWSER", [](LayoutSweep& s) { return dep_list(s); }},
        {"DEPITBROWSER", [](LayoutSweep& s) { return dep_list(s); }},
        // The voucher form, from the voucher list it belongs to.
        {"VOUCHERWINDOW",
         [](LayoutSweep& s) {
             for (const char* t : {"ACCOUNT", "ACADDRES", "GRLEDGER", "GLPART", "VNTYPE", "VHEADER", "STDPART"})
                 s.open(t, Value(2))->CLOSE();
             auto b = s.browser("VOUCHERBROWSER");
             return Opening{{Value(s.shell), Value(), b->server(), Value(b)}, {}};
         }},
        // An entry line of a voucher and the cheque entry are shown by their
        // form, which first sets which of the controls that share one place
        // the voucher's kind shows (TBFORMAT).
        {"VOUCHERDETAILWINDOW",
         [](LayoutSweep& s) {
             return Opening{{Value(s.shell)}, {}, [](rt::Object& w) { rt::send(w, "TBFORMAT"_sym); }};
         }},
        {"PDCHDRWINDOW",
         [](LayoutSweep& s) {
             return Opening{{Value(s.shell)}, {}, [](rt::Object& w) { rt::send(w, "TBFORMAT"_sym); }};
         }},
        // The bar-code change window over the company's products, batches
        // and stock lines.
        {"CHANGELOTNOWINDOW",
         [](LayoutSweep& s) {
             for (const char* t : {"PRODUCT", "BATCH", "C_STOCK", "C_SCHMST"}) s.open(t, Value(2))->CLOSE();
             return Opening{{Value(s.shell)}, {}};
         }},
        // The opening-balance check of a company whose last year's company
        // closed an account at another balance than this year opens it at.
        {"OPBALDIFFWIN", [](LayoutSweep& s) { return opening_differences(s); }},
        // The selection dialogs show the caller's rows.
        {"SELECTIONWINDOW", [](LayoutSweep&) { return selection_rows(); }},
        {"SELECTIONWITHSELECTEDWINDOW", [](LayoutSweep&) { return selection_rows(); }},
        // The mail announcement of a saved invoice, for the schedule's row
        // of sales invoices.
        {"MAILMESSAGEWIN",
         [](LayoutSweep& s) {
             auto sch = s.open("MAILSCH", Value(2));
             tablestest::add(*sch,
                             {{"ENTRYNO", Value(1)},
                              {"MAILFLAG", Value("E")},
                              {"TRANFLAG", Value("T")},
                              {"TRANID", Value("3269")},
                              {"SENDTO", Value("CU")},
                              {"SENDTOLIST", Value("A")},
                              {"MESSAGE", Value(rt::padr("M/s &_PARTYNAME, Invoice &_INVNO of Rs. &_INVAMT", 300))}});
             sch->CLOSE();
             s.open("MAILLINK", Value(2))->CLOSE();
             s.set_global("SHOWMAILWIN"_sym, Value(true));
             const Value doc(rt::Array{Value("3269"), Value("ravi@example.test"), Value("C001"), Value("RAVI MEDICALS"),
                                       Value("SA12"), tablestest::date(2026, 1, 9), Value(1234.5),
                                       tablestest::date(2026, 2, 8), Value("9847012345"), Value("Invoice"), Value(""),
                                       Value::empty_date(), Value(""), Value("")});
             return Opening{{Value(), Value(), Value(), doc}, {}};
         }},
        // The removal window of a corruption check: two fields, one record.
        {"REMOVECORRUPTIONWINDOW",
         [](LayoutSweep& s) {
             const Value fields(rt::Array{
                 Value(rt::Array{Value(true), Value(true), Value(false), Value("Code"), Value("PDCODE"), Value("C"),
                                 Value(12), Value(0)}),
                 Value(rt::Array{Value(false), Value(true), Value(false), Value("Name"), Value("PDNAME"), Value("C"),
                                 Value(40), Value(0)})});
             const Value rows(rt::Array{Value(rt::Array{Value(false), Value(2), Value(""), Value("NO CODE")})});
             return Opening{{Value(s.shell), Value(rt::Array{fields, rows})}, {}};
         }},
        // The notices write their text into the folder they are given.
        {"DEALERNETWORK",
         [](LayoutSweep& s) {
             return Opening{{Value(), Value(s.company_dir)}, {}};
         }},
        {"DATABACKUPINFO",
         [](LayoutSweep& s) {
             return Opening{{Value(), Value(s.company_dir)}, {}};
         }},
        {"SUPPORTPOLICY",
         [](LayoutSweep& s) {
             return Opening{{Value(), Value(s.company_dir)}, {}};
         }},
        // The menu rights editor: a frame over the main window.
        {"USEROPTIONSELECTIONWINDOW",
         [](LayoutSweep& s) {
             return Opening{{Value(), Value(s.shell)}, {}};
         }},
        // The new batch dialog of a purchase row: the rates of a product's
        // batch, with the row's columns shown (all but the eleventh).
        {"QZNEWBATCHWINDOW",
         [](LayoutSweep&) {
             std::vector<Value> flags;
             for (int i = 0; i < 13; ++i) flags.push_back(Value(i != 10));
             return Opening{{Value()}, flags, [](rt::Object& w) {
                                rt::send(w, "INITRATES"_sym, {Value("P001"), Value("B1"), Value(100.0)});
                            }};
         }},
        // The scheme dialog of an entry line: prepared over its own edits,
        // as the sweep has no entry line to lend it the six quantities.
        {"FREESCHEMEWINDOW",
         [](LayoutSweep&) {
             return Opening{{Value(), Value()}, {}, [](rt::Object& w) {
                                std::vector<Value> a{Value(10)};
                                for (const char* m : {"ODCMBOXQTY", "ODCMLOOSEQTY", "ODCMBOXQTY", "ODCMLOOSEQTY",
                                                      "ODCMSCHBASEQTY", "ODCMSCHFREEQTY"})
                                    a.push_back(rt::access(Value(&w), rt::Symbol(m)));
                                rt::send(w, "ASSIGNCONTROL"_sym, rt::Args(a.data(), a.size()));
                            }};
         }},
        // The page preview of a report's pages.
        {"TBSCREEN",
         [](LayoutSweep& s) {
             Value report(rt::create("TBWINREPORT"_sym));
             rt::assign(report, "REPONAME"_sym, Value("STOCK STATEMENT"));
             rt::assign(report, "OOWNER"_sym, Value(s.shell));
             return Opening{{report}, {}};
         }},
        // The accounts block editor: the entry form of the accounts format
        // list, over the list's format table.
        {"FORMATEDITORAC",
         [](LayoutSweep& s) {
             Value list(rt::create("FORMATDESCBROWSERAC"_sym, {Value(s.shell), Value(), Value(), Value()}));
             return Opening{{Value(s.shell), Value(), rt::access(list, "SERVER"_sym), list}, {}};
         }},
        // The stock location transfer of a product whose stock lies at
        // another location, in a company that keeps stock per location
        // while the dialog is made.
        {"STOCKTRANSFERWIN",
         [](LayoutSweep& s) {
             rt::assign(GOSYSCONST, "MULTIGODOWN"_sym, Value(true));
             auto rows = s.open("STKLOC", Value(2));
             tablestest::add(*rows, {{"LCLOCCODE", Value("01")},
                                     {"LCPDCODE", Value("P001")},
                                     {"LCBHNO", Value("B1")},
                                     {"CURQTY", Value(12)}});
             rows->CLOSE();
             const rt::Array params{Value("P001"), Value(""), Value("02"), Value(""),    Value(1),
                                    Value(),       Value(1),  Value(),     Value(false), Value(true)};
             return Opening{{Value(s.shell), Value(), Value(), Value(params)}, {}, [](rt::Object&) {
                                rt::assign(GOSYSCONST, "MULTIGODOWN"_sym, Value(false));
                            }};
         }},
        // The detail strip of the product generic update, over its update
        // window.
        {"UPDDETAIL",
         [](LayoutSweep& s) {
             Value owner(rt::create("UPDGENCATEGORYWIN"_sym, {Value(s.shell), Value(), Value(), Value()}));
             return Opening{{Value(s.shell), Value(), Value(), owner}, {Value(), Value(true)}};
         }},
        {"CUPDDETAIL",
         [](LayoutSweep& s) {
             Value owner(rt::create("CUPDGENCATEGORYWIN"_sym, {Value(s.shell), Value(), Value(), Value()}));
             return Opening{{Value(s.shell), Value(), Value(), owner}, {Value(), Value(true)}};
         }},
        {"TAXCALCWINDOW", [](LayoutSweep& s) { return tax_break_up(s); }},
        // The tax descriptions of an invoice's tax types: one long enough
        // for two lines, and three short ones.
        {"TAXDETAILWINDOW",
         [](LayoutSweep&) {
             const Value descriptions(rt::Array{
                 Value("VAT 5% : drugs and medicines of the first schedule, including those sold under a "
                       "prescription at the maximum retail price printed on the pack, less the trade discount"),
                 Value("VAT 12.5% on goods of the second schedule"), Value("CST 2% against form C"),
                 Value("Exempted goods")});
             return Opening{{Value()}, {Value(), descriptions}};
         }},
        // The product list over the product rows' array server.
        {"PRODUCTBARRAYBROWSER",
         [](LayoutSweep& s) {
             Value rows(rt::create("PD_GPGENBARRAY"_sym));
             rt::send(rows, "CREATEORDER"_sym, {Value("PDCODE")});
             rt::send(rows, "CREATEORDER"_sym, {Value("PDNAME")});
             return Opening{{Value(s.shell), Value(), rows}, {}};
         }},
    };
    return special;
}

// How a window class is opened: as listed above, a child window of the
// main window, or without arguments.
Opening opening_of(LayoutSweep& s, const rt::Class& c) {
    const std::map<std::string, OpeningFn>& special = special_openings();
    auto sp = special.find(c.name().name());
    if (sp != special.end()) return sp->second(s);
    Opening how;
    const rt::Class* child = rt::find_class("CHILDAPPWINDOW"_sym);
    if (!child || c.is(*child)) how.init = {Value(s.shell)};
    return how;
}

// Chooses the first voucher type in the missing numbers' dialog of the class
// once it is on the screen (looking every 20 ms, for a while) and searches.
void search_when_shown(rt::Symbol cls, int tries = 100) {
    qtgui::after(20, [cls, tries] {
        for (gui::WINDOW* w : LayoutSweep::all_windows()) {
            if (w->rt_class().name() != cls || !qtgui::widget_visible(*w)) continue;
            rt::send(rt::access(Value(w), "ODCMVHVTSERIES"_sym), "SELECTITEM"_sym, {Value(1)});
            rt::send(*w, "PBSHOW"_sym);
            return;
        }
        if (tries > 0) search_when_shown(cls, tries - 1);
    });
}

// The edge check as an extra check of the sweep, under the label given.
LayoutSweep::Extra edges_of(const std::string& label) {
    return [label](const qtgui::DrawnWindow& d, std::vector<Finding>& found) {
        for (Finding& e : check_edges(label, d)) found.push_back(std::move(e));
    };
}

std::vector<Finding> run_sweep() {
    std::vector<Finding> out;
    LayoutSweep s;
    s.start();
    BREAKUPFORM::static_class();
    std::set<std::string> boxes;
    for (const BoxClass& b : kBoxes) boxes.insert(b.cls);
    const rt::Class& window = gui::WINDOW::static_class();
    for (const rt::Class* c : rt::list_classes()) {
        if (!c->is(window)) continue;
        const std::string name = c->name().name();
        out.push_back({name, "class", "window", ""});
        if (kNotOpened.count(name)) {
            if (c->creatable())
                out.push_back(
                    {name, "open", "window", "listed as a class that cannot be opened, but it has a factory"});
            continue;
        }
        if (!c->creatable()) {
            out.push_back({name, "open", "window", "registered without a factory and not listed with a reason"});
            continue;
        }
        if (boxes.count(name) || name == "MAINWINDOW") continue;
        const Opening how = opening_of(s, *c);
        std::vector<Finding> f = s.open_and_check(name, name, how.init, how.show, edges_of(name), how.prepare);
        out.insert(out.end(), f.begin(), f.end());
    }
    // The missing voucher numbers after a search of a series with gaps,
    // grown to show its list: measured once the search has run.
    {
        auto types = s.open("VNTYPE", Value(2));
        tablestest::add(*types, {{"VTSERIES", Value("BR ")}, {"VTNAME", Value("Bank Receipt")}});
        types->CLOSE();
        auto headers = s.open("VHEADER", Value(2));
        for (const char* no : {"000001", "000004", "000009"})
            tablestest::add(*headers, {{"VHVTSERIES", Value("BR ")}, {"VHNO", Value(no)}});
        headers->CLOSE();
        const rt::Symbol cls("MISSINGVOUCHERNO");
        const std::string label = "MISSINGVOUCHERNO(searched)";
        std::vector<Finding> f = s.open_and_measure(
            label,
            [cls](gui::WINDOW& w) {
                return w.rt_class().name() == cls &&
                       rt::is_true(rt::send(rt::access(Value(&w), "ODCLSTMISSINGNOS"_sym), "ISVISIBLE"_sym));
            },
            [cls, &s](const std::function<bool()>&) {
                search_when_shown(cls);
                rt::send(rt::create(cls, {Value(s.shell)}), "SHOW"_sym);
            },
            250, edges_of(label));
        out.insert(out.end(), f.begin(), f.end());
    }
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*s.shell);
        std::vector<Finding> f = check_drawn("MAINWINDOW", d);
        edges_of("MAINWINDOW")(d, f);
        out.insert(out.end(), f.begin(), f.end());
        out.push_back({"MAINWINDOW", "measured", "window", ""});
    }
    for (const BoxClass& b : kBoxes) {
        for (const BoxText& t : kBoxTexts) {
            const std::string label = std::string(b.cls) + "(" + t.name + ")";
            std::vector<Value> args = {Value()};
            if (b.has_caption) args.push_back(Value(kLongCaption));
            args.push_back(Value(t.text));
            std::vector<Finding> f =
                s.open_and_check(b.cls, label, args, {}, [&](const qtgui::DrawnWindow& d, std::vector<Finding>& f) {
                    check_box(label, b.has_caption ? kLongCaption : nullptr, t.text, d, f);
                    edges_of(label)(d, f);
                });
            out.insert(out.end(), f.begin(), f.end());
        }
    }
    s.stop();
    return out;
}

// ---- the reports' parameter windows ----------------------------------------------

// A report's parameter window is the one generic class filled with the
// report's own rows, so each report class is opened as the program opens
// it and its parameter window measured: by every menu command that opens
// the class (the main window's command of that name, as the menu sends
// it), or, for a class no command row opens, made as a command of the
// common form makes it (owner the main window) and exposed without
// arguments; a designed report or a stored query is run from the
// company's own definition. The classes swept are those derived from the
// two report bases and the runners that build a parameter window of their
// own; each is named in a "report" finding, each opening in a "measured"
// or "open" one, labelled "CLASS/COMMAND" (or "CLASS").
// The parameter window measured is the one whose events go to a report
// of the class opened, not a window its opener shows on the way.
std::function<bool(gui::WINDOW&)> param_window_of(const rt::Class& report) {
    return [&report](gui::WINDOW& w) {
        auto* p = dynamic_cast<ui::ParamProtocol*>(&w);
        return p && p->EVENTTARGET.is_object() && &p->EVENTTARGET.object_value()->rt_class() == &report;
    };
}

// How long a report opening is waited for: a report that shows no
// parameter window, or shows something else first, is not waited for as
// long as a window class.
constexpr int kReportTries = 100;

// The reports the program opens from a window of their own: the window's
// class, opened as the window sweep opens it, and the command its print
// button sends it, and the company table made before the window opens,
// with the one row the window prints where it prints its current row (and
// nothing when it has none).
struct FromWindow {
    const char* window;
    const char* command;
    const char* table = nullptr;
    const char* number = nullptr;
};
const std::map<std::string, FromWindow> kReportWindows = {
    {"PDCPRINT", {"PDCBROWSER", "TBPRINT"}},
    {"PDCLPRINT", {"PDCLISTBROWSER", "TBPRINT"}},
    {"CASHBOOKPRINT", {"CASHBOOKWINDOW", "TBPRINT"}},
    {"INTRPRINT", {"INTERESTCALCBROWSER", "TBPRINT", "IHEADER", "IHNO"}},
    {"ACLISTPRINT", {"ACCOUNTBROWSER", "TBPRINT"}},
    {"VOUCHERPRINT", {"VOUCHERBROWSER", "TBPRINT"}},
    {"LMPRINT", {"LETMASTBROWSER", "TBPRINT", "LETMAST", "LMNO"}},
    {"CSQRYPRINT", {"MAILINGLABELSWINDOW", "PBPRINT"}},
    {"CSPRINT", {"MAILINGLISTBROWSER", "TBPRINT"}},
    {"DEPPRINT", {"DEPBROWSER", "TBPRINT"}},
    {"INQUIRETRANPRINT", {"INQUIRETRANWINDOW", "PBPRINT"}},
    // The print of any list's rows, from a list of the main window.
    {"TBBROWSERPRINT", {"CATEGORYBROWSER", "TBPRINT", "C_PATCAT"}},
};

// The day books' reports, from the main window's day book print of a book
// of each kind: a journal book prints as an account-and-journal book, a
// multi-column book without a block of its own as columns.
void print_day_book(LayoutSweep& s, const char* code, const char* type) {
    auto books = s.open("BKTYPE", Value(2));
    tablestest::add(*books, {{"BKISNO", Value(code)}, {"BKNAME", Value("SALES DAY BOOK")}, {"BKTYPE", Value(type)}});
    books->CLOSE();
    app::bk_print_command(Value(false), Value(code));
}

// The report the company designed (client KN, code LIST1): its own report
// list read in code order, each report's name printed, from a range of
// report codes the clerk gives in two prompts. Its runners read it as the
// designer stored it.
constexpr const char* kDesignedClient = "KN";
constexpr const char* kDesignedCode = "LIST1";
void store_designed_report(LayoutSweep& s) {
    for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) s.open(t, Value(2))->CLOSE();
    const Value client(kDesignedClient), code(kDesignedCode);
    auto mast = s.open("REPMAST", Value(2));
    tablestest::add(*mast, {{"REPCODE", code}, {"REPCLCODE", client}, {"REPNAME", Value("REPORTS OF THE COMPANY")}});
    mast->CLOSE();
    auto files = s.open("REPFILES", Value(2));
    tablestest::add(*files, {{"REPCODE", code},
                             {"REPCLCODE", client},
                             {"FILENAME", Value("REPMAST")},
                             {"INDEXORDER", Value("Rep_CD")},
                             {"ISLOOP", Value(true)},
                             {"LOOPLEVEL", Value(1)}});
    files->CLOSE();
    auto cols = s.open("REPDTL", Value(2));
    tablestest::add(*cols, {{"REPCODE", code},
                            {"REPCLCODE", client},
                            {"COLUMNNO", Value(1)},
                            {"TYPE", Value("F")},
                            {"FIELDNAME", Value("REPMAST->REPNAME")},
                            {"CAPTION", Value("Report Name")},
                            {"FIELDTYPE", Value("C")},
                            {"WIDTH", Value(30)},
                            {"CDBLOCK", Value("{||oTBR:REPMAST:Fieldget('REPNAME')}")},
                            {"PRINT", Value("{||.t.}")}});
    cols->CLOSE();
    auto params = s.open("REPPARAM", Value(2));
    for (const auto& [row, caption, var] : std::vector<std::tuple<double, const char*, const char*>>{
             {1, "Report Code From", "cCodeFrom"}, {2, "Report Code Upto", "cCodeUpto"}})
        tablestest::add(*params, {{"REPCODE", code},
                                  {"REPCLCODE", client},
                                  {"ROW", Value(row)},
                                  {"COLUMN", Value(2.0)},
                                  {"CAPTION", Value(caption)},
                                  {"CAPWIDTH", Value(18)},
                                  {"VARNAME", Value(var)},
                                  {"VARTYPE", Value("TBSingleLineEdit")},
                                  {"WIDTH", Value(8)},
                                  {"FIELDSPC", Value("CHARACTER6")}});
    params->CLOSE();
    auto n = rt::ref_cast<REPNOTE>(s.open("REPNOTE", Value(2)));
    n->lib_setorder(Value("Rep_No"));
    n->store(kDesignedCode, kDesignedClient, "V", 0, "REPMAST;\r\ncCodeFrom, cCodeUpto");
    n->store(kDesignedCode, kDesignedClient, "P", 0, "oTBR:REPMAST:GoTop()");
    n->store(kDesignedCode, kDesignedClient, "L", 1, "!oTBR:REPMAST:Eof");
    n->store(kDesignedCode, kDesignedClient, "S", 1, "oTBR:REPMAST:Skip(1)");
    n->CLOSE();
}

// The company's stored query PQ: products with their group's name, from a
// range of product codes and a group code.
struct StoredQuery : querytest::QueryFixture {
    using QueryFixture::products_query;
};
void store_query(LayoutSweep& s) {
    for (const char* t : {"QRYMAST", "QRYFILES", "QRYDTL", "QRYPARAM", "QRYNOTE", "GROUP", "PRODUCT"})
        s.open(t, Value(2))->CLOSE();
    StoredQuery::products_query("PQ");
}

// Opens a list window of the main window as the window sweep opens it and
// sends it its print button's command.
void press_print_of(LayoutSweep& s, const char* window, const char* command) {
    const rt::Class* owner = rt::find_class(rt::Symbol(window));
    if (!owner) throw std::runtime_error(std::string("the program lacks ") + window);
    Opening how = opening_of(s, *owner);
    Value w(rt::create(owner->name(), rt::Args(how.init.data(), how.init.size())));
    if (how.prepare) how.prepare(*w.object_value());
    rt::send(w, "SHOW"_sym, rt::Args(how.show.data(), how.show.size()));
    rt::send(w, rt::Symbol(command));
}

// Presses OK on the parameter window of a report of the class once it is
// on the screen (looking every 20 ms, for a while), as the clerk does to
// see what the report shows next.
void press_ok_when_shown(const rt::Class& report, int tries = 100) {
    qtgui::after(20, [&report, tries] {
        for (gui::WINDOW* w : LayoutSweep::all_windows()) {
            if (!param_window_of(report)(*w) || !qtgui::widget_visible(*w)) continue;
            rt::send(*w, "PUSHOKBUTTON"_sym);
            return;
        }
        if (tries > 0) press_ok_when_shown(report, tries - 1);
    });
}

// The reports opened in ways of their own, each labelled by its opening:
// the day books from their print, the designed reports and the stored
// query with the company's own definitions, from the lists of definitions
// whose print button runs them, from the main window's commands that run
// one by its code, and the rows browse a designed report shows once its
// parameters are given.
using ReportOpening = std::pair<std::string, std::function<void(LayoutSweep&)>>;
const std::map<std::string, std::vector<ReportOpening>> kReportOpenings = {
    {"BK_PRINTACJ", {{"BK_PRINTACJ", [](LayoutSweep& s) { print_day_book(s, "01", "J"); }}}},
    {"BK_PRINTCOL", {{"BK_PRINTCOL", [](LayoutSweep& s) { print_day_book(s, "02", "M"); }}}},
    {"REP_PRINT",
     {{"REPMASTBROWSER", [](LayoutSweep& s) { press_print_of(s, "REPMASTBROWSER", "TBPRINT"); }},
      {"ONEREPUTLPRINT",
       [](LayoutSweep& s) { rt::send(*s.shell, "ONEREPUTLPRINT"_sym, {Value(std::string("KN    ") + "LIST1 ")}); }}}},
    {"REP_PRINTBROWSE",
     {{"REP_PRINTBROWSE",
       [](LayoutSweep& s) {
           rt::send(*s.shell, "REP_PRINTBROWSE"_sym, {Value(kDesignedCode), Value(kDesignedClient)});
       }}}},
    {"REPBROWSEGRID",
     {{"REP_PRINTBROWSE",
       [](LayoutSweep& s) {
           press_ok_when_shown(*rt::find_class("REP_PRINTBROWSE"_sym));
           rt::send(*s.shell, "REP_PRINTBROWSE"_sym, {Value(kDesignedCode), Value(kDesignedClient)});
       }}}},
    {"GRIDREP_PRINT",
     {{"GRIDREP_PRINT",
       [](LayoutSweep& s) {
           rt::send(*s.shell, "GRIDREP_PRINT"_sym, {Value(kDesignedCode), Value(kDesignedClient)});
       }}}},
    {"QRY_PRINT",
     {{"QUERYMASTBROWSER", [](LayoutSweep& s) { press_print_of(s, "QUERYMASTBROWSER", "TBPRINT"); }},
      {"QRY_PRINT", [](LayoutSweep& s) { rt::send(*s.shell, "QRY_PRINT"_sym, {Value("PQ")}); }}}},
};

// The runners of designed reports and stored queries, and the rows browse
// a designed report shows, build their parameter windows without either
// report base; the sweep takes them with the reports.
const std::set<std::string> kOwnParameterWindows = {"GRIDREP_PRINT", "QRY_PRINT", "REPBROWSEGRID"};

// Report classes the sweep does not open, with the reason.
const std::map<std::string, std::string> kReportsNotSwept = {
    {"TBREPORTREDIRECTION",
     "prints the rows of the grid report window or page preview it is opened from: on the printer its parameter "
     "window has no rows and presses its own OK as it shows, elsewhere it runs without one"},
};

// The utilities the menu commands open (neither windows nor reports: the
// postings, imports, transfers ...) ask for their parameters in the same
// parameter window, made by themselves or by a helper they call; the sweep
// measures the first one each command shows. Those that show none, with
// the reason:
const std::map<std::string, std::string> kUtilitiesWithoutParameterWindow = {
    {"IMPORTINVOICELP", "imports the retail product's documents at once; only a failure shows, in an error box"},
    {"CPDGENLIST", "declared with its fields only and no base: it answers every message with nothing"},
    {"PDGENLIST", "declared without fields, operations or base: it answers every message with nothing"},
    {"QXIEXPORT", "carried with its fields only and no base: it answers every message with nothing"},
    {"IMPORTKNOS", "carried with its fields only and no base: it answers every message with nothing"},
    {"CORRUPTIONHANDLER", "the tables to judge are marked in a list of the company's tables, a window of its own"},
    {"CCORRUPTIONHANDLER", "the tables to judge are marked in a list of the company's tables, a window of its own"},
    {"CHKRECPTBYINV", "checks the receipts' links at once and says what it found"},
    {"POBALVALID", "recomputes the pending orders at once, under the maintenance lock"},
    {"UPDATEREMINDER", "writes the patients' reminders at once and says what it wrote"},
    {"TRANSFERFORMATDESC", "moves the old format descriptions into the format table at once"},
    {"CTRANSFERFORMATDESC", "moves the old format descriptions into the format table at once"},
};

bool is_report(const rt::Class& c) {
    return c.is("TBWINREPORT"_sym) || c.is("TBREPORT"_sym) || kOwnParameterWindows.count(c.name().name());
}

std::vector<Finding> run_report_sweep() {
    std::vector<Finding> out;
    LayoutSweep s;
    s.start();
    store_designed_report(s);
    store_query(s);
    // The company's format table, which the format transfers fill.
    s.open("FORMAT", Value(2))->CLOSE();
    std::map<std::string, std::vector<const app::CommandRow*>> rows;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& r = app::kCommandRows[i];
        if ((r.form == app::Form::Open || r.form == app::Form::Local) && r.target) rows[r.target].push_back(&r);
    }
    for (const rt::Class* c : rt::list_classes()) {
        const std::string name = c->name().name();
        if (!is_report(*c) || !c->creatable()) continue;
        out.push_back({name, "report", "window", ""});
        if (kReportsNotSwept.count(name)) continue;
        auto measure = [&](const std::string& label, const std::function<void()>& run) {
            std::vector<Finding> f = s.open_and_measure(
                label, param_window_of(*c), [&](const std::function<bool()>&) { run(); }, kReportTries,
                edges_of(label));
            out.insert(out.end(), f.begin(), f.end());
        };
        auto it = rows.find(name);
        auto win = kReportWindows.find(name);
        auto own = kReportOpenings.find(name);
        if (own != kReportOpenings.end()) {
            for (const auto& [label, open] : own->second) measure(name + "/" + label, [&] { open(s); });
            continue;
        }
        if (it == rows.end() && win != kReportWindows.end()) {
            measure(name + "/" + win->second.window, [&] {
                if (const char* t = win->second.table) {
                    auto rows = s.open(t, Value(2));
                    if (win->second.number) tablestest::add(*rows, {{win->second.number, Value(1)}});
                    rows->CLOSE();
                }
                press_print_of(s, win->second.window, win->second.command);
            });
            continue;
        }
        // A command written in code under the class's own name.
        if (it == rows.end() && s.shell->rt_class().find_method(c->name())) {
            measure(name + "/" + name, [&] { rt::send(*s.shell, c->name()); });
            continue;
        }
        // The text-mode report base reads its parameters without an EXPOSE
        // of its own.
        if (it == rows.end()) {
            measure(name, [&] {
                Value r(rt::create(c->name(), {Value(s.shell), Value(false), Value(false)}));
                rt::send(r, c->find_method("EXPOSE"_sym) ? "EXPOSE"_sym : "READPARAM"_sym);
            });
            continue;
        }
        for (const app::CommandRow* r : it->second)
            measure(name + "/" + r->name, [&] { rt::send(*s.shell, rt::Symbol(r->name)); });
    }
    // The utilities' commands: the rows that open a class, and the commands
    // written in code under the name of the class they open.
    std::map<std::string, std::vector<const app::CommandRow*>> utility_rows = rows;
    for (size_t i = 0; i < app::kCommandRowCount; ++i) {
        const app::CommandRow& r = app::kCommandRows[i];
        if (r.form == app::Form::Hand && rt::find_class(rt::Symbol(r.name)) &&
            s.shell->rt_class().find_method(rt::Symbol(r.name)))
            utility_rows[r.name].push_back(&r);
    }
    const rt::Class& window = gui::WINDOW::static_class();
    for (const auto& [name, commands] : utility_rows) {
        const rt::Class* c = rt::find_class(rt::Symbol(name));
        if (!c || !c->creatable() || c->is(window) || is_report(*c)) continue;
        out.push_back({name, "utility", "window", ""});
        if (kUtilitiesWithoutParameterWindow.count(name)) continue;
        for (const app::CommandRow* r : commands) {
            const std::string label = name + "/" + r->name;
            std::vector<Finding> f = s.open_and_measure(
                label, [](gui::WINDOW& w) { return dynamic_cast<ui::ParamProtocol*>(&w) != nullptr; },
                [&](const std::function<bool()>&) { rt::send(*s.shell, rt::Symbol(r->name)); }, kReportTries,
                [&label](const qtgui::DrawnWindow& d, std::vector<Finding>& found) {
                    for (Finding& e : check_edges(label, d)) found.push_back(std::move(e));
                });
            out.insert(out.end(), f.begin(), f.end());
        }
    }
    s.stop();
    return out;
}

// ---- the parent: one child process for each screen size --------------------------

std::string self_exe() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Runs the sweep in a child process on an offscreen screen of the size (or
// on the X display given, `managed` when a window manager runs there); the
// findings, or nothing and a failure when the child did not finish.
std::vector<Finding> sweep_on_screen(int width, int height, const std::string& test_name, const std::string& x_display,
                                     bool managed = false) {
    testkit::TempDir tmp;
    const std::string config = tmp.file("screen.json"), found = tmp.file("findings.txt"), log = tmp.file("log.txt");
    {
        std::ofstream c(config);
        c << "{\"screens\": [{\"name\": \"layout\", \"x\": 0, \"y\": 0, \"width\": " << width
          << ", \"height\": " << height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    }
    const std::string platform = x_display.empty() ? "-u DISPLAY QT_QPA_PLATFORM=offscreen:configfile=" + config
                                                   : "DISPLAY=" + x_display + " QT_QPA_PLATFORM=xcb";
    const std::string cmd = "env -u WAYLAND_DISPLAY -u GTEST_OUTPUT " + platform +
                            (managed ? " " + std::string(kManagedEnv) + "=1" : "") + " " + kOutEnv + "=" + found +
                            " '" + self_exe() + "' --gtest_filter=" + test_name + " >'" + log + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::vector<Finding> out;
    std::ifstream in(found);
    std::string line;
    bool complete = false;
    while (std::getline(in, line)) {
        if (line == "end") {
            complete = true;
            continue;
        }
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, '\t')) f.push_back(part);
        if (f.size() == 3) f.push_back("");
        if (f.size() == 4) out.push_back({f[0], f[1], f[2], f[3]});
    }
    if (!complete) {
        std::ifstream l(log);
        std::stringstream all;
        all << l.rdbuf();
        ADD_FAILURE() << "the layout sweep did not finish (exit " << rc << "):\n" << all.str();
    }
    return out;
}

// Writes the child's findings where the parent reads them.
void write_findings(const std::vector<Finding>& found) {
    std::ofstream out(std::getenv(kOutEnv));
    for (const Finding& f : found) out << f.cls << '\t' << f.check << '\t' << f.control << '\t' << f.detail << '\n';
    out << "end\n";
}

// ---- the faults known today ------------------------------------------------------

// A known fault: the class (a message box as "CLASS(text)"), the check, the
// control (as reported; "*" for every control of the class in that check),
// the screens it shows on (0: both) and why.
struct Known {
    const char* cls;
    const char* check;
    const char* control;
    int screen;
};
struct KnownGroup {
    const char* reason;
    std::vector<Known> faults;
};

// Each is the declared layout's own, or a window the sweep cannot show as
// the program shows it, measured in the faces that share the metrics of
// those the layouts were drawn in (MS Sans Serif for the dialog face at 8
// points; positions and sizes are x, y, width, height in dialog units, y
// down); the rooms in pixels are those Qt gives at 1024 x 768 and 1280 x
// 1024 alike.
const std::vector<KnownGroup> kKnown = {
    {"the voucher line's '_' marker 41,0 5x11 lies over the right end of its account code edit 1,0 58x11, "
     "where the code's seven characters leave the edit blank",
     {
         {"VOUCHERDETAILWINDOW", "overlap", "#100/MGLACISNO", 0},
     }},
    {"the tax descriptions' window is 20 px taller than the lines its descriptions are counted in (Ht + 20), "
     "and ends its text at its client area: the longest description, 140 characters a piece, wraps once more in "
     "Arial 7 bold over 780 px, and the text needs a pixel more than the window leaves it",
     {
         {"TAXDETAILWINDOW", "text", "TAXTYPEDESC", 0},
     }},
    {"the report grid's Export To box 1,254 130x22 is filled edge to edge by its three buttons 3,262 43x13, "
     "45,262 and 87,262, a dialog unit over each other, their bottoms on the box's bottom line",
     {
         {"GRIDWINDOW", "frame", "GROUPBOX1/PBEXPORTTOEXCEL", 0},
         {"GRIDWINDOW", "frame", "GROUPBOX1/PBEXPORTTOTEXTFILE", 0},
         {"GRIDWINDOW", "frame", "GROUPBOX1/PBEXPORTTODBFFILE", 0},
     }},
    {"the cash book's list stays hidden behind the day form it opens at once (drawn as CASHBOOKWINDOW)",
     {
         {"CASHBOOKBROWSER", "open", "window", 0},
     }},
    {"the tax-code update window reads a principal's tax tables, which an empty company folder lacks: it is "
     "drawn over a company's tables in taxopbal_qt_test",
     {
         {"UPDATETAXCODE", "open", "window", 0},
     }},
    {"a letter's parameter page shows the parameters of the letter form that opens it, and nothing without one: "
     "it is drawn over its form in exchange_windows_qt_tests (mailing_qt_test)",
     {
         {"LETTYPEWINDOW", "open", "window", 0},
     }},
    {"the generic update's detail strip is one line, 484 x 28, shown maximised over the main window's client "
     "area: its controls keep to the strip's line at the top",
     {
         {"UPDDETAIL", "empty", "window", 0},
         {"CUPDDETAIL", "empty", "window", 0},
     }},
};

// The controls that lie past the edge of their client area by the layout's
// own design, measured as above.
const std::vector<KnownGroup> kKnownEdges = {
    {"the missing voucher numbers' dialog opens at its small size, 320 x 180, which leaves the column of the list, "
     "its group 210,2 80x100 and its two texts 215,9 and 215,20 70x10, past its right edge until a search grows it "
     "to 445 x 180 (measured as MISSINGVOUCHERNO(searched), where all of them show)",
     {
         {"MISSINGVOUCHERNO", "edge", "*", 0},
     }},
};

// The reports' parameter windows whose own rows are too narrow or overlap,
// measured as above; labelled "CLASS/COMMAND" as the report sweep opens
// them, and the reports that show no parameter window when opened so.
const std::vector<KnownGroup> kKnownReports = {};

// Holds the findings against the known faults: a finding not known fails,
// and so does a known fault that no longer shows.
void hold_against_known(const std::vector<Finding>& found, int screen_width,
                        const std::vector<KnownGroup>& known_faults = kKnown) {
    std::vector<std::pair<const Known*, const char*>> known;
    for (const KnownGroup& g : known_faults)
        for (const Known& k : g.faults)
            if (k.screen == 0 || k.screen == screen_width) known.push_back({&k, g.reason});
    std::vector<bool> seen(known.size(), false);
    std::map<std::string, int> by_check;
    for (const Finding& f : found) {
        bool listed = false;
        for (size_t i = 0; i < known.size(); ++i) {
            const Known& k = *known[i].first;
            if (f.cls == k.cls && f.check == k.check && (std::string(k.control) == "*" || f.control == k.control)) {
                seen[i] = listed = true;
            }
        }
        if (!listed) {
            ++by_check[f.check];
            ADD_FAILURE() << f.cls << " " << f.check << " " << f.control << ": " << f.detail;
        }
    }
    for (size_t i = 0; i < known.size(); ++i)
        if (!seen[i])
            ADD_FAILURE() << known[i].first->cls << " " << known[i].first->check << " " << known[i].first->control
                          << " is listed as a known fault (" << known[i].second
                          << ") but passes now: take it off the list";
    for (const auto& [check, n] : by_check) std::printf("unlisted %s faults: %d\n", check.c_str(), n);
}

// Runs the sweep on a screen of the size (an offscreen one, or the X
// display given, whose screen has that size) and holds what it found
// against the known faults.
void run_check(int width, int height, const std::string& x_display = {}) {
    const std::string test = std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (std::getenv(kOutEnv)) {
        write_findings(run_sweep());
        return;
    }
    std::vector<Finding> found = sweep_on_screen(width, height, test, x_display);
    // Every window class the program registers (as the child found them
    // after the program's registration) was measured, or could not be
    // opened, which is a finding.
    std::set<std::string> classes, measured;
    for (const Finding& f : found) {
        if (f.check == "class" && !kNotOpened.count(f.cls)) classes.insert(f.cls);
        if (f.check == "measured" || f.check == "open") measured.insert(f.cls.substr(0, f.cls.find('(')));
    }
    for (const std::string& c : classes) EXPECT_TRUE(measured.count(c)) << c << " was not opened";
    EXPECT_GT(classes.size(), 100u);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const Finding& f) { return f.check == "measured" || f.check == "class"; }),
                found.end());
    std::vector<KnownGroup> known = kKnown;
    known.insert(known.end(), kKnownEdges.begin(), kKnownEdges.end());
    hold_against_known(found, width, known);
}

// The same for the reports' parameter windows: every report class the
// program registers was opened, by each command that opens it, and what
// was measured holds against the reports' known faults.
void run_report_check(int width, int height, const std::string& x_display = {}, bool managed = false) {
    const std::string test = std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (std::getenv(kOutEnv)) {
        write_findings(run_report_sweep());
        return;
    }
    std::vector<Finding> found = sweep_on_screen(width, height, test, x_display, managed);
    std::set<std::string> reports, utilities, opened;
    int openings = 0, measured = 0;
    for (const Finding& f : found) {
        if (f.check == "report") reports.insert(f.cls);
        if (f.check == "utility") utilities.insert(f.cls);
        if (f.check == "measured" || f.check == "open") {
            opened.insert(f.cls.substr(0, f.cls.find('/')));
            ++openings;
            measured += f.check == "measured";
        }
    }
    for (const std::string& c : reports)
        EXPECT_TRUE(opened.count(c) || kReportsNotSwept.count(c)) << c << " was not opened";
    for (const auto& [c, why] : kReportsNotSwept)
        EXPECT_TRUE(reports.count(c)) << c << " is listed as not swept (" << why << ") but is not registered";
    for (const std::string& c : kOwnParameterWindows) EXPECT_TRUE(reports.count(c)) << c << " is not registered";
    for (const auto& [c, how] : kReportOpenings) EXPECT_TRUE(reports.count(c)) << c << " is not registered";
    for (const std::string& c : utilities)
        EXPECT_TRUE(opened.count(c) || kUtilitiesWithoutParameterWindow.count(c)) << c << " was not opened";
    for (const auto& [c, why] : kUtilitiesWithoutParameterWindow)
        EXPECT_TRUE(utilities.count(c)) << c << " is listed as showing no parameter window (" << why
                                        << ") but no command opens it";
    EXPECT_GT(reports.size(), 50u);
    EXPECT_GT(utilities.size(), 10u);
    std::printf("report classes: %zu, utilities: %zu, openings: %d, parameter windows measured: %d\n", reports.size(),
                utilities.size(), openings, measured);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const Finding& f) {
                                   return f.check == "measured" || f.check == "report" || f.check == "utility";
                               }),
                found.end());
    hold_against_known(found, width, kKnownReports);
}

}  // namespace

TEST(WindowLayoutOnQt, EveryWindowClassAt1024x768) { run_check(1024, 768); }

TEST(WindowLayoutOnQt, EveryWindowClassAt1280x1024) { run_check(1280, 1024); }

// The same on a real X server of the test's own (Xvfb, no window manager,
// or the window manager a clerk's desktop runs) at each screen size.
namespace {
void run_check_on_an_x_server(
    int width, int height,
    void (*check)(int, int, const std::string&) = [](int w, int h, const std::string& x) { run_check(w, h, x); },
    bool with_manager = false) {
    if (std::getenv(kOutEnv)) {
        check(width, height, {});
        return;
    }
    x11kit::Xvfb x(width, height);
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    std::unique_ptr<x11kit::WindowManager> wm;
    if (with_manager) {
        wm = std::make_unique<x11kit::WindowManager>(x.display());
        ASSERT_TRUE(wm->up()) << "openbox did not start (scripts/setup installs it)";
    }
    check(width, height, x.display());
}
}  // namespace

TEST(WindowLayoutOnQt, EveryWindowClassOnAnXServerAt1024x768) { run_check_on_an_x_server(1024, 768); }

TEST(WindowLayoutOnQt, EveryWindowClassOnAnXServerAt1280x1024) { run_check_on_an_x_server(1280, 1024); }

// Every report's parameter window, opened as its menu commands open it,
// offscreen and on an X server of the test's own at each screen size, the
// window manager a clerk's desktop runs (openbox) framing it there: each
// lies on the screen with the frame the manager draws around it.
TEST(ReportParameterWindowLayoutOnQt, EveryReportAt1024x768) { run_report_check(1024, 768); }

TEST(ReportParameterWindowLayoutOnQt, EveryReportAt1280x1024) { run_report_check(1280, 1024); }

TEST(ReportParameterWindowLayoutOnQt, EveryReportOnAnXServerAt1024x768) {
    run_check_on_an_x_server(
        1024, 768, [](int w, int h, const std::string& x) { run_report_check(w, h, x, true); }, true);
}

TEST(ReportParameterWindowLayoutOnQt, EveryReportOnAnXServerAt1280x1024) {
    run_check_on_an_x_server(
        1280, 1024, [](int w, int h, const std::string& x) { run_report_check(w, h, x, true); }, true);
}

// The report sweep measures a report's own rows in its parameter window: a
// row whose caption is given fewer columns than its text is found, the
// report's print menu under it is not.
TEST(ReportParameterWindowLayoutOnQt, TheSweepSeesAReportsRowTooNarrowForItsCaption) {
    LayoutSweep s;
    s.start();
    const rt::Class* report = rt::find_class("TBWINREPORT"_sym);
    ASSERT_TRUE(report);
    const std::vector<Finding> found = s.open_and_measure(
        "TEST", param_window_of(*report),
        [&](const std::function<bool()>&) {
            Value r(rt::create("TBWINREPORT"_sym, {Value(s.shell), Value(false), Value(false)}));
            core::add_param_rows(rt::access(r, "PARAMWINDOW"_sym), {{.row = 1,
                                                                     .col = 2,
                                                                     .caption = Value("Party Code From "),
                                                                     .caption_width = 3,
                                                                     .field = "ZZPARTYFROM"_sym,
                                                                     .field_width = 10,
                                                                     .value = Value("")},
                                                                    {.row = 2,
                                                                     .col = 2,
                                                                     .caption = Value("Upto "),
                                                                     .caption_width = 16,
                                                                     .field = "ZZPARTYUPTO"_sym,
                                                                     .field_width = 10,
                                                                     .value = Value("")}});
            rt::send(r, "EXPOSE"_sym);
        },
        kReportTries);
    s.stop();
    std::vector<std::string> got;
    bool measured = false;
    for (const Finding& f : found) {
        if (f.check == "measured")
            measured = true;
        else
            got.push_back(f.check + " " + f.control);
    }
    EXPECT_TRUE(measured);
    // The first row's caption label (its two ids from 5000 on).
    EXPECT_EQ(got, (std::vector<std::string>{"text TXT05000"}));
}

// The check itself, on a dialog made in code with one fault of each kind
// and controls that are right: a label and a check box too narrow for
// their texts, a word-wrapped label too low for its lines, two edits over
// each other, an edit over a group box's title, a combo box drawn at its
// list's height, a tab page over its strip of tabs and a window moved past
// the screen's right edge, an edit past the client area's right edge, a
// button on a group box's frame and the edit over the box's title on its
// frame line too; a check box and a button inside a group box and a label
// that fits are not reported.
TEST(WindowLayoutOnQt, TheCheckSeesCutTextOverlapsTallCombosAndWindowsOffTheScreen) {
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend());
    const gui::Size screen = gui::model().backend().screen_size();
    rt::Ref<rt::Object> w = rt::create("DIALOGWINDOW"_sym, {Value(), Value(), Value(false)});
    rt::assign(Value(w), "SIZE"_sym, gui::make_dimension({480, 280}));
    rt::assign(Value(w), "ORIGIN"_sym, gui::make_point({screen.width - 200, 200}));
    rt::assign(Value(w), "CAPTION"_sym, Value("Transfer"));
    struct Part {
        const char* cls;
        int id;
        gui::Point at;  // bottom-left, y up
        gui::Size size;
        const char* caption;
    };
    const Part parts[] = {
        {"FIXEDTEXT", 101, {10, 150}, {40, 20}, "Supervisor Password"},
        {"FIXEDTEXT", 102, {10, 120}, {140, 20}, "Books Up To"},
        {"SINGLELINEEDIT", 103, {10, 80}, {100, 22}, nullptr},
        {"SINGLELINEEDIT", 104, {60, 70}, {100, 22}, nullptr},
        {"COMBOBOX", 105, {10, 5}, {100, 60}, nullptr},
        {"GROUPBOX", 106, {170, 60}, {140, 120}, "Export To"},
        {"CHECKBOX", 107, {180, 100}, {120, 22}, "Floppy"},
        {"CHECKBOX", 108, {180, 20}, {60, 22}, "Transfer Customer Outstanding"},
        {"SINGLELINEEDIT", 109, {175, 172}, {60, 20}, nullptr},
        {"FIXEDTEXT", 110, {10, 200}, {60, 28}, "Insert Disk in drive A:, and then try again"},
        {"SINGLELINEEDIT", 112, {440, 10}, {80, 22}, nullptr},
        // A rule of underscores far wider than its label, its place's top
        // under the text above it: its line is neither cut nor covered.
        {"FIXEDTEXT", 113, {10, 108}, {60, 20}, "______________________________"},
        // Two buttons in the group box: one clear of its frame, one on its
        // right edge.
        {"PUSHBUTTON", 114, {180, 66}, {60, 22}, "Go"},
        {"PUSHBUTTON", 115, {262, 66}, {50, 22}, "Stop"},
    };
    // A tab control on the right, with an empty page.
    gui::resources().add(gui::DialogTemplate("LayoutCheckPage", 0, 0, 80, 60).with_style(gui::WS_CHILD));
    rt::Ref<rt::Object> tabs = rt::create("TABCONTROL"_sym, {Value(w), Value(111), gui::make_point({330, 60}),
                                                                gui::make_dimension({140, 120})});
    rt::Ref<rt::Object> page = rt::create("DIALOGWINDOW"_sym, {Value(w), Value("LayoutCheckPage"), Value(false)});
    rt::send(*tabs, "APPENDTAB"_sym, {Value("PAGE"_sym), Value("Export"), Value(page)});
    rt::send(*tabs, "SHOW"_sym);
    rt::Ref<rt::Object> combo;
    for (const Part& p : parts) {
        std::vector<Value> a = {Value(w), Value(p.id), gui::make_point(p.at), gui::make_dimension(p.size)};
        if (p.caption) a.push_back(Value(p.caption));
        rt::Ref<rt::Object> c = rt::create(rt::Symbol(p.cls), rt::Args(a.data(), a.size()));
        rt::send(*c, "SHOW"_sym);
        if (p.id == 105) combo = c;
    }
    rt::send(*w, "SHOW"_sym);
    // The backend draws a closed combo box at an edit's height and brings a
    // window into view on the screen: the tall box is made on the widget
    // itself, and the window is moved past the screen's edge once shown.
    // A page over the strip of tabs, likewise.
    const gui::Rect cr = qtgui::widget_rect(dynamic_cast<gui::Element&>(*combo));
    qtgui::place_widget_only(dynamic_cast<gui::Element&>(*combo), {cr.x, cr.y, cr.width, 60});
    const gui::Rect tr = qtgui::widget_rect(dynamic_cast<gui::Element&>(*tabs));
    qtgui::place_widget_only(dynamic_cast<gui::Element&>(*page), {tr.x + 2, tr.y + 2, tr.width - 4, tr.height - 4});
    rt::assign(Value(w), "ORIGIN"_sym, gui::make_point({screen.width - 200, 200}));
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
    const qtgui::DrawnWindow d = qtgui::drawn_window(dynamic_cast<gui::Element&>(*w));
    ASSERT_TRUE(d.ok);
    std::set<std::string> found;
    for (const Finding& f : check_drawn("TEST", d)) found.insert(f.check + " " + f.control);
    const std::set<std::string> expected = {"text #101",       "overlap #103/#104", "combo #105",      "text #108",
                                            "text #110",       "overlap #106/#109", "page #111/page1", "place window",
                                            "frame #106/#115", "frame #106/#109"};
    EXPECT_EQ(found, expected);
    // Of every control, only the edit that runs past the right edge lies
    // outside the client area.
    std::set<std::string> edges;
    for (const Finding& f : check_edges("TEST", d)) edges.insert(f.check + " " + f.control);
    EXPECT_EQ(edges, (std::set<std::string>{"edge #112"}));
    rt::send(*w, "DESTROY"_sym);
    gui::Model::reset(gui::make_headless_backend());
}

// A data window's controls sit on the surface inside its form frame: the
// check reads them there, placed in the window's client area where the
// surface shows them. A label too narrow and two edits over each other on
// the form are found (a check box and a label that fit are not), each
// control lies where its layout puts it, and scrolling the surface moves
// every control up by as much.
TEST(WindowLayoutOnQt, TheCheckSeesADataWindowsControlsOnItsScrolledSurface) {
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend());
    using gui::ControlKind;
    const gui::DialogTemplate form = gui::DialogTemplate("LayoutCheckForm", 0, 0, 200, 120)
                                         .with_caption("Party")
                                         .control(201, ControlKind::Text, "Supervisor Password", 4, 6, 20, 10)
                                         .control(202, ControlKind::Edit, "", 4, 20, 80, 12)
                                         .control(203, ControlKind::Edit, "", 40, 24, 80, 12)
                                         .control(204, ControlKind::CheckBox, "Floppy", 4, 60, 80, 10)
                                         .control(205, ControlKind::Text, "Books Up To", 4, 80, 100, 10);
    gui::resources().add(form);
    rt::Ref<rt::Object> shell = rt::create("SHELLWINDOW"_sym);
    rt::send(*shell, "SHOW"_sym);
    auto w = rt::ref_cast<gui::DATAWINDOW>(rt::create("DATAWINDOW"_sym, {Value(shell), Value("LayoutCheckForm")}));
    w->build_layout_controls();
    rt::send(*w, "SHOW"_sym);
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    ASSERT_TRUE(d.ok);
    std::vector<std::string> keys;
    for (const qtgui::DrawnControl& c : d.controls) keys.push_back(c.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"#201", "#202", "#203", "#204", "#205"}));
    std::set<std::string> found;
    for (const Finding& f : check_drawn("TEST", d)) found.insert(f.check + " " + f.control);
    EXPECT_EQ(found, (std::set<std::string>{"text #201", "overlap #202/#203"}));
    // Unscrolled, each control lies in the client area where the layout
    // places it on the surface, and where its widget is drawn.
    const gui::Size units = gui::model().backend().dialog_base_units(form.font);
    const gui::Rect client = qtgui::widget_rect(*w);
    ASSERT_EQ(d.controls.size(), form.controls.size());
    for (size_t i = 0; i < d.controls.size(); ++i) {
        const gui::Rect laid = gui::du_to_pixels(form.controls[i].du, units);
        const gui::Rect drawn = qtgui::widget_rect(*d.controls[i].element);
        const gui::Rect& r = d.controls[i].rect;
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
                  std::vector<int>({laid.x, laid.y, laid.width, laid.height}))
            << d.controls[i].key;
        EXPECT_EQ(std::vector<int>({r.x, r.y}), std::vector<int>({drawn.x - client.x, drawn.y - client.y}))
            << d.controls[i].key;
        EXPECT_TRUE(d.controls[i].visible) << d.controls[i].key;
    }
    // The surface scrolled down by 15 pixels: every control 15 higher.
    rt::send(*w->form_frame(), "UPDATESCROLLPOS"_sym, {Value(15), Value("VSCR"_sym)});
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
    const qtgui::DrawnWindow s = qtgui::drawn_window(*w);
    ASSERT_EQ(s.controls.size(), d.controls.size());
    for (size_t i = 0; i < s.controls.size(); ++i) {
        EXPECT_EQ(s.controls[i].rect.x, d.controls[i].rect.x) << s.controls[i].key;
        EXPECT_EQ(s.controls[i].rect.y, d.controls[i].rect.y - 15) << s.controls[i].key;
    }
    rt::send(*w, "DESTROY"_sym);
    rt::send(*shell, "DESTROY"_sym);
    gui::Model::reset(gui::make_headless_backend());
}

// A top window whose frame, as the window manager draws it, hangs 8 px
// below a 768-px screen is found, though the frame the window counts fits;
// the same frame on the screen, or one the manager has not framed yet, is
// not.
TEST(WindowLayoutOnQt, TheCheckSeesAWindowManagersFrameOffTheScreen) {
    qtgui::DrawnWindow d;
    d.ok = d.top = true;
    d.screen = {1024, 768};
    d.area = {0, 0, 1024, 768};
    d.frame = {0, 500, 620, 268};
    d.decorated = {0, 500, 620, 276};
    auto found = [&d] {
        std::vector<std::string> out;
        for (const Finding& f : check_drawn("TEST", d)) out.push_back(f.check + ": " + f.detail);
        return out;
    };
    d.managed = true;
    EXPECT_EQ(found(), (std::vector<std::string>{"decorated: its frame drawn by the window manager at 0,500 620x276 is "
                                                 "not on the 1024x768 screen (8 px out)"}));
    d.managed = false;
    EXPECT_TRUE(found().empty());
    d.managed = true;
    d.decorated = {0, 492, 620, 276};
    EXPECT_TRUE(found().empty());
}

// A message box must show each line of its text in a label and its whole
// caption in the title bar.
// The face check: in a window laid out in the dialog face, a control the
// program gave no font of its own that is drawn in another face, or in that
// face at another size, is found; one narrowed to fit, one with a font of
// its own, and every control of a window laid out in another face or given
// a font of its own are not.
TEST(WindowLayoutOnQt, TheCheckSeesAControlDrawnOutsideTheDialogFace) {
    using K = qtgui::DrawnControl;
    auto control = [](const char* key, const char* family, bool narrowed, bool own, int pixels = 11) {
        K c;
        c.key = key;
        c.kind = K::Label;
        c.text = key;
        c.rect = {10, 10, 60, 13};
        c.visible = true;
        c.need_width = c.room_width = 50;
        c.need_height = c.room_height = 13;
        c.family = family;
        c.narrowed = narrowed;
        c.own_font = own;
        c.pixels = pixels;
        return c;
    };
    struct Case {
        const char* layout_face;
        bool window_font;
        std::set<std::string> found;
    };
    for (const Case& t :
         {Case{"MS Shell Dlg", false, {"PLAIN", "LARGE"}}, Case{"MS Sans Serif", false, {"PLAIN", "LARGE"}},
          Case{"Arial", false, {}}, Case{"MS Shell Dlg", true, {}}}) {
        SCOPED_TRACE(t.layout_face);
        qtgui::DrawnWindow d;
        d.ok = true;
        d.layout_face = t.layout_face;
        d.layout_points = 8;
        d.own_font = t.window_font;
        d.client = {300, 200};
        d.screen = {1024, 768};
        d.frame = d.area = d.decorated = {0, 0, 310, 230};
        int y = 10;
        for (K c :
             {control("PLAIN", "Liberation Sans", false, false), control("FITTED", "Liberation Sans", true, false),
              control("OWN", "Liberation Mono", false, true), control("FACE", "MS Sans Serif", false, false),
              control("LARGE", "MS Sans Serif", false, false, 13)}) {
            c.rect.y = y;
            y += 20;
            d.controls.push_back(c);
        }
        std::set<std::string> found;
        for (const Finding& f : check_drawn("TEST", d))
            if (f.check == "face") found.insert(f.control);
        EXPECT_EQ(found, t.found);
    }
}

// A dialog of 200 x 100 units in the 8-point face (300 x 163 px), its
// list down to 80 units and its OK button at its foot: grown by 1.28 each
// way with its controls left at their design places, the check finds what
// it leaves empty; with its controls scaled with it, or not grown at all,
// nothing.
TEST(WindowLayoutOnQt, TheCheckSeesAScaledWindowWhoseControlsStayAtTheirDesignPlaces) {
    gui::DialogTemplate t("TEST", 0, 0, 200, 100);
    t.control(100, gui::ControlKind::ListBox, "", 4, 4, 192, 76);
    t.control(101, gui::ControlKind::PushButton, "OK", 146, 84, 50, 14);
    const auto laid = [&t](const qtgui::DrawnControl& c) { return t.find(std::stoi(c.key.substr(1))); };
    struct Case {
        const char* name;
        gui::Size client;
        double controls;  // how much larger than at the base units the controls are placed
        bool found;
    };
    for (const Case& k : {Case{"grown, controls at their places", {384, 208}, 1, true},
                          Case{"grown with its controls", {384, 208}, 1.28, false},
                          Case{"at its layout's size", {300, 163}, 1, false}}) {
        SCOPED_TRACE(k.name);
        qtgui::DrawnWindow d;
        d.ok = true;
        d.client = k.client;
        for (const gui::ControlTemplate& ct : t.controls) {
            qtgui::DrawnControl c;
            c.key = "#" + std::to_string(ct.id);
            c.visible = true;
            c.rect = {static_cast<int>(ct.du.x * 1.5 * k.controls), static_cast<int>(ct.du.y * 1.625 * k.controls),
                      static_cast<int>(ct.du.width * 1.5 * k.controls),
                      static_cast<int>(ct.du.height * 1.625 * k.controls)};
            d.controls.push_back(c);
        }
        const std::string found = spread_of(t, d, laid);
        EXPECT_EQ(!found.empty(), k.found) << found;
    }
}

TEST(WindowLayoutOnQt, TheMessageBoxCheckWantsEveryLineAndTheWholeCaption) {
    qtgui::DrawnWindow d;
    qtgui::DrawnControl text;
    text.kind = qtgui::DrawnControl::Label;
    text.visible = true;
    text.text = "  Empty / Not Allowed";
    d.controls.push_back(text);
    d.title = "Database Files";
    d.title_need = 90;
    d.title_room = 60;
    std::vector<Finding> out;
    check_box("TBINFOBOX(lines)", "Database Files of the Company",
              "Empty / Not Allowed\nValue is longer than the field", d, out);
    std::vector<std::string> got;
    for (const Finding& f : out) got.push_back(f.check + ": " + f.detail);
    EXPECT_EQ(got,
              (std::vector<std::string>{
                  "boxtext: line 2 \"Value is longer than the field\" is not shown (the labels show \"  Empty / Not "
                  "Allowed \")",
                  "caption: the title is \"Database Files\", not \"Database Files of the Company\"",
                  "caption: the caption needs 90 px in the title bar, has 60 (30 px short)"}));
    out.clear();
    d.controls[0].text = "  Empty / Not Allowed\nValue is longer than the field";
    d.title = "Database Files of the Company";
    d.title_room = 90;
    check_box("TBINFOBOX(lines)", "Database Files of the Company",
              "Empty / Not Allowed\nValue is longer than the field", d, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace layout_qt_test
