// What the screen shows to the road tests that drive the whole program on
// a real X server (xdriver_testkit.h): its shown windows, controls and
// message boxes, and the report of the screen a step that did not come
// leaves. Everything here runs on the GUI thread.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/xdriver_testkit.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "util/context.h"

namespace roadscreen {

// The first open, shown window that fits: a top window or a child of the
// main window.
template <class Fits>
gui::WINDOW* first_shown(Fits fits) {
    return xdriver::first_window(
        fits, dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr));
}

// An open, shown window of a class.
inline gui::WINDOW* shown_window(const std::string& cls) {
    return first_shown([&cls](gui::WINDOW* w) {
        return w && w->alive() && rt::is_instance_of(*w, rt::Symbol(cls)) && qtgui::widget_visible(*w);
    });
}

inline gui::CONTROL* shown_control(const std::string& cls, const std::string& name) {
    gui::WINDOW* w = shown_window(cls);
    gui::CONTROL* c = w ? w->control(rt::Symbol(name)) : nullptr;
    return c && qtgui::widget_visible(*c) ? c : nullptr;
}

// A message box (a window of one of the box classes) shown.
inline gui::WINDOW* shown_box() {
    static const char* const kBoxClasses[] = {"TBERRORBOX",   "TBINFOBOX",    "TBYESNOBOX", "TBRETRYCANCELBOX",
                                              "TBWARNINGBOX", "TBMESSAGEBOX", "MESSAGEBOX"};
    for (const char* cls : kBoxClasses)
        if (rt::is_class(rt::Symbol(cls)))
            if (gui::WINDOW* w = shown_window(cls)) return w;
    return nullptr;
}

// A box's caption and its shown controls' texts, "|" between them.
inline std::string box_texts(gui::WINDOW& w) {
    std::string out = w.caption();
    for (const auto& c : w.controls())
        if (qtgui::widget_visible(*c)) out += "|" + qtgui::widget_text(*c);
    return out;
}

// The shown windows with their captions and their controls' texts, the
// active window and the focus, for the report of a step that did not come.
inline std::string screen_report() {
    std::string out;
    first_shown([&out](gui::WINDOW* w) {
        if (!w || !w->alive() || !qtgui::widget_visible(*w)) return false;
        out += "  " + w->class_name().name() + " \"" + w->caption() + "\"\n";
        for (const auto& c : w->controls())
            if (qtgui::widget_visible(*c))
                out += "    " + (c->name_symbol().is_null() ? std::string("?") : c->name_symbol().name()) + ": \"" +
                       qtgui::widget_text(*c) + "\"\n";
        return false;
    });
    out += "  active: \"" + qtgui::active_window_caption() + "\"\n";
    gui::Element* f = gui::model().focus();
    out += "  focus: " + (f && !f->name_symbol().is_null() ? f->name_symbol().name() : std::string("-")) + "\n";
    return out;
}

// Whether a window of the class is shown in its place (the same place as
// at the last ask: the window manager has placed it) and, when asked,
// active. One condition for each wait.
inline auto placed(const std::string& cls, bool active) {
    auto last = std::make_shared<gui::Rect>();
    return [cls, last, active] {
        gui::WINDOW* w = shown_window(cls);
        const gui::Rect r = w ? qtgui::widget_screen_rect(*w) : gui::Rect{};
        const bool same =
            r.width > 0 && r.x == last->x && r.y == last->y && r.width == last->width && r.height == last->height;
        *last = r;
        return same && (!active || qtgui::window_active(*w));
    };
}

// Where a user clicks the title of a shown window of the class that came
// up while none of the program's windows has the focus; nothing otherwise.
inline std::optional<std::pair<int, int>> title_to_click(const std::string& cls) {
    if (!qtgui::active_window_caption().empty()) return std::nullopt;
    gui::WINDOW* w = shown_window(cls);
    const gui::Rect r = w ? qtgui::widget_screen_rect(*w) : gui::Rect{};
    if (r.width <= 0) return std::nullopt;
    return std::pair{r.x + r.width / 2, std::max(r.y - 10, 0)};
}

// ---- the clerk's layouts: frames, the screen, the chosen row -----------------

// The buttons, edits and combo boxes of a shown window that reach onto the
// line of the group box they stand in (a button a pixel clear of it, an
// edit's border may take that pixel): "name N px onto group; " for each.
inline std::string controls_on_frames(const std::string& cls) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return "the window is not shown";
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    using K = qtgui::DrawnControl;
    std::string out;
    for (const K& g : d.controls) {
        if (!g.visible || g.kind != K::Group || g.rect.width <= 2 || g.rect.height <= 2) continue;
        const int top = g.rect.y + (g.text.empty() ? 0 : g.need_height / 2) + 3;
        for (const K& b : d.controls) {
            if (!b.visible || b.container != g.container ||
                (b.kind != K::Button && b.kind != K::Edit && b.kind != K::Combo))
                continue;
            gui::Rect r = b.rect;
            if (b.kind == K::Combo) r.height = std::min(r.height, b.edit_height);
            if (r.right() <= g.rect.x || r.x >= g.rect.right() || r.bottom() <= g.rect.y || r.y >= g.rect.bottom())
                continue;
            const int out_by = std::max({g.rect.x + 3 - r.x, top - r.y, r.right() - (g.rect.right() - 3),
                                         r.bottom() - (g.rect.bottom() - 3)});
            if (out_by > (b.kind == K::Button ? 0 : 1))
                out += b.key + " " + std::to_string(out_by) + " px onto " + g.key + "; ";
        }
    }
    return out;
}

// Where a shown window with the frame the window manager drew round it
// lies past the screen: empty when it is all on the screen.
inline std::string off_the_screen(const std::string& cls) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return "the window is not shown";
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    const gui::Rect& m = d.top && d.managed ? d.decorated : d.frame;
    if (m.x >= 0 && m.y >= 0 && m.right() <= d.screen.width && m.bottom() <= d.screen.height) return {};
    return std::to_string(m.x) + "," + std::to_string(m.y) + " " + std::to_string(m.width) + "x" +
           std::to_string(m.height) + " on a " + std::to_string(d.screen.width) + "x" +
           std::to_string(d.screen.height) + " screen";
}

// Whether the current row of a shown grid stands out from every other
// shown row, tinted or not: each of its cells is drawn on another
// background than the same cell of every other row. "" when it does, else
// the cells that look alike.
inline std::string current_row_apart(const std::string& cls, const std::string& grid) {
    gui::CONTROL* g = shown_control(cls, grid);
    if (!g) return "no grid shown";
    const auto rows = qtgui::grid_texts(*g);
    const int current = rt::access(rt::Value(g), rt::Symbol("CURRENTROW")).is_number()
                            ? static_cast<int>(rt::access(rt::Value(g), rt::Symbol("CURRENTROW")).number_value()) - 1
                            : -1;
    if (current < 0 || current >= static_cast<int>(rows.size())) return "no current row";
    std::string out;
    const size_t columns = rows.empty() ? 0 : rows[0].size();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (size_t c = 0; r != current && c < columns; ++c)
            if (qtgui::grid_cell_background(*g, r, static_cast<int>(c)) ==
                qtgui::grid_cell_background(*g, current, static_cast<int>(c)))
                out += "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) +
                       " is drawn as the current row's; ";
    return out;
}


// ---- how a window's controls fill it ---------------------------------------

// The controls of a window and of the windows inside it (tab pages).
inline std::vector<gui::CONTROL*> descendants(gui::Element& e) {
    std::vector<gui::CONTROL*> out;
    for (gui::Element* k : e.children()) {
        if (auto* c = dynamic_cast<gui::CONTROL*>(k)) out.push_back(c);
        for (gui::CONTROL* c : descendants(*k)) out.push_back(c);
    }
    return out;
}

// How far a shown window's controls reach into its client area, in
// hundredths of its width and of its height.
inline std::pair<int, int> reach(const std::string& cls) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return {0, 0};
    const gui::Rect client = qtgui::widget_screen_rect(*w);
    int right = 0, bottom = 0;
    for (gui::CONTROL* c : descendants(*w)) {
        if (!qtgui::widget_visible(*c)) continue;
        const gui::Rect r = qtgui::widget_screen_rect(*c);
        right = std::max(right, r.right() - client.x);
        bottom = std::max(bottom, r.bottom() - client.y);
    }
    return {client.width > 0 ? right * 100 / client.width : 0, client.height > 0 ? bottom * 100 / client.height : 0};
}

// The controls of a shown window or tab page that do not keep their place
// in proportion to it as its layout draws them: "name x%,y% (laid x%,y%)"
// for each whose left or top edge lies more than 4 hundredths of the
// window away from where its layout puts it.
inline std::string out_of_proportion(gui::WINDOW& page) {
    const gui::DialogTemplate* t = page.layout();
    if (!t || t->du.width <= 0 || t->du.height <= 0) return "no layout";
    const gui::Rect r = qtgui::widget_screen_rect(page);
    if (r.width <= 0 || r.height <= 0) return "not shown";
    std::string out;
    for (const gui::ControlTemplate& ct : t->controls) {
        gui::CONTROL* c = page.control(ct.id);
        if (!c || !qtgui::widget_visible(*c)) continue;
        const gui::Rect cr = qtgui::widget_screen_rect(*c);
        const int x = (cr.x - r.x) * 100 / r.width, y = (cr.y - r.y) * 100 / r.height;
        const int lx = ct.du.x * 100 / t->du.width, ly = ct.du.y * 100 / t->du.height;
        if (std::abs(x - lx) > 4 || std::abs(y - ly) > 4)
            out += (c->name_symbol().is_null() ? "#" + std::to_string(ct.id) : c->name_symbol().name()) + " " +
                   std::to_string(x) + "%," + std::to_string(y) + "% (laid " + std::to_string(lx) + "%," +
                   std::to_string(ly) + "%) ";
    }
    return out;
}

// The texts of a shown window (its pages included) that Qt draws cut: each
// as "name 'text' needs N px, has M"; empty when every text shows whole.
inline std::string cut_texts(const std::string& cls) {
    gui::WINDOW* w = shown_window(cls);
    if (!w) return "the window is not shown";
    const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
    std::string out;
    using K = qtgui::DrawnControl;
    for (const K& c : d.controls) {
        if (!c.visible || c.text.empty() || c.rect.width <= 2 || c.rect.height <= 2) continue;
        if (c.kind != K::Label && c.kind != K::Check && c.kind != K::Radio && c.kind != K::Button &&
            c.kind != K::Group && c.kind != K::Tab)
            continue;
        if (c.text.find_first_not_of("_-") == std::string::npos) continue;  // a rule
        if (c.need_width > c.room_width)
            out += c.key + " '" + c.text + "' needs " + std::to_string(c.need_width) + " px, has " +
                   std::to_string(c.room_width) + "; ";
    }
    return out;
}

}  // namespace roadscreen
