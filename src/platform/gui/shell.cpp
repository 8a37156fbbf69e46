/*
 * Runs the application's frame window: the text of its status bar, the menu and tool bar it shows,
 * the layout of its children, and the end of the main loop. The status bar holds the frame's
 * handle, not a pointer, and reaches the frame through model() when a text changes. Menu and tool
 * bar are chosen through active_child(): the child's own come before the frame's, and DISPATCH
 * sends menu commands by the same preference. The window list and its command ids both rest on the
 * order of children_windows().
 */
#include "platform/gui/shell.h"

#include <algorithm>

#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/winconst.h"

namespace gui {

// ---- status bar ------------------------------------------------------------------------

rt::Value STATUSBARITEM::INIT(rt::Args a) {
    // A nil name, or a width or style that is not a number, leaves the member at its initial
    // value.
    if (!a[0].is_nil()) NAMESYM = a[0].as_symbol("STATUSBARITEM");
    if (a[1].is_number()) WIDTH = static_cast<int32_t>(a[1].as_long("STATUSBARITEM"));
    if (a[2].is_number()) STYLE = static_cast<int32_t>(a[2].as_long("STATUSBARITEM"));
    return rt::Value();
}

const rt::Class& STATUSBARITEM::static_class() {
    using S = STATUSBARITEM;
    // Built on the first call and kept from then on, so each caller gets a reference to the same
    // class object.
    static const rt::Class& c = rt::ClassDef<S>("STATUSBARITEM")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// The first non-empty slot wins, in the order error, menu, control, permanent. Clearing a slot
// with an empty text therefore uncovers the next one below it.
std::string STATUSBAR::message() const {
    for (int k : {kStatusError, kStatusMenu, kStatusControl, kStatusPermanent})
        if (!messages[k].empty()) return messages[k];
    return {};
}

// An unknown name gives the same empty string as an item without text. If names repeat, the first
// item answers.
std::string STATUSBAR::item_text(rt::Symbol name) const {
    for (auto& it : items)
        if (it->NAMESYM == name) return it->text;
    return {};
}

rt::Value STATUSBAR::ADDITEM(rt::Args a) {
    STATUSBARITEM* it = a[0].is_object() ? dynamic_cast<STATUSBARITEM*>(a[0].object_value()) : nullptr;
    if (it) items.emplace_back(it);
    return rt::Value();
}

namespace {

// The frame is looked up on each call, so a bar whose frame is not found still stores its texts
// and just has nothing to refresh.
void tell_frame(const STATUSBAR& s) {
    if (Element* f = model().find(s.frame)) model().backend().update_peer(*f, kChangeText);
}

}  // namespace

rt::Value STATUSBAR::SETTEXT(rt::Args a) {
    std::string text = a[0].is_string() ? std::string(a[0].string_value()) : a[0].is_nil() ? std::string() : a[0].to_text();
    // Without an item name the text goes to the permanent slot, which shows only while the other
    // three are empty.
    if (a[1].is_nil()) {
        messages[kStatusPermanent] = text;
        tell_frame(*this);
        return rt::Value();
    }
    rt::Symbol name = a[1].as_symbol("SETTEXT");
    for (auto& it : items)
        if (it->NAMESYM == name) it->text = text;
    tell_frame(*this);
    return rt::Value();
}

rt::Value STATUSBAR::GETTEXT(rt::Args a) {
    // Without a name this gives the message on show, not the permanent text: after
    // SETTEXT("Ready") and SETMESSAGE("Busy") it returns "Busy", as a menu message outranks a
    // permanent one.
    if (a[0].is_nil()) return rt::Value(message());
    return rt::Value(item_text(a[0].as_symbol("GETTEXT")));
}

rt::Value STATUSBAR::SETMESSAGE(rt::Args a) {
    int kind = a[1].is_number() ? static_cast<int>(a[1].as_long("SETMESSAGE")) : kStatusMenu;
    // The kind is an index into messages, so a number outside 1 to 4, such as 7, is treated as a
    // menu message.
    if (kind < 1 || kind > 4) kind = kStatusMenu;
    messages[kind] = a[0].is_string() ? std::string(a[0].string_value()) : a[0].is_nil() ? std::string() : a[0].to_text();
    tell_frame(*this);
    return rt::Value();
}

const rt::Class& STATUSBAR::static_class() {
    using S = STATUSBAR;
    static const rt::Class& c =
        rt::ClassDef<S>("STATUSBAR")
            .creatable()
            .declared()
            .method("DISPLAYTIME", reg::Method<S>([](S& s, rt::Args a) {
                s.clock = reg::flag_arg(a[0], true);
                return rt::Value();
            }))
            .method("DISPLAYKEYBOARD", reg::Method<S>([](S& s, rt::Args a) {
                s.insert_indicator = reg::flag_arg(a[0], true);
                return rt::Value();
            }))
            .build();
    return c;
}

// ---- SHELLWINDOW ------------------------------------------------------------------------------

rt::Value SHELLWINDOW::INIT(rt::Args a) {
    // A second INIT on a living window does nothing, so its handle, status bar and place are kept.
    if (alive()) return rt::Value();
    status_bar = rt::Ref<STATUSBAR>(new STATUSBAR);
    WINDOW::INIT(a);
    // The handle is read only after WINDOW::INIT has run; the bar needs it to find its frame.
    status_bar->frame = handle_;
    Size screen = model().backend().screen_size();
    set_rect({0, 0, screen.width, screen.height});
    return rt::Value();
}

// The Rect holds insets, not a place: the status bar adds to height, the tool bar to y. As
// shown_toolbar() follows the active child, the insets can change when another child is activated.
Rect SHELLWINDOW::frame_insets() const {
    Rect r = WINDOW::frame_insets();
    FrameMetrics m = model().backend().frame_metrics();
    if (status_bar) r.height += m.status;
    // A tool bar shown under the menu takes its height from the children's area.
    const rt::Value shown = shown_toolbar();
    if (TOOLBAR* tb = shown.is_object() ? dynamic_cast<TOOLBAR*>(shown.object_value()) : nullptr; tb && tb->visible)
        r.y += m.toolbar;
    return r;
}

std::vector<WINDOW*> SHELLWINDOW::children_windows() const {
    std::vector<WINDOW*> out;
    for (Element* k : kids_)
        if (WINDOW* w = dynamic_cast<WINDOW*>(k); w && w->alive()) out.push_back(w);
    return out;
}

WINDOW* SHELLWINDOW::active_child() const {
    // A dialog a child opened (its password prompt, a box) leaves that
    // child the active one, as the frame's active child stays while its
    // dialogs are up.
    int up = 0;
    // Climbs from the active window through its owners to the first one whose parent is this
    // frame. With a dialog owned by child A active, the first step looks at the dialog and the
    // second returns A. The limit of 64 steps ends the walk even if owners form a ring.
    for (WINDOW* w = model().active_window(); w && up < 64; w = w->owner_window(), ++up)
        if (w->parent() == this) return w->alive() ? w : nullptr;
    return nullptr;
}

rt::Value SHELLWINDOW::shown_menu() const {
    if (WINDOW* c = active_child(); c && c->menu().is_object()) return c->menu();
    return menu_;
}

WINDOW* SHELLWINDOW::toolbar_child() const {
    WINDOW* c = active_child();
    return c && c->toolbar().is_object() ? c : nullptr;
}

rt::Value SHELLWINDOW::shown_toolbar() const {
    if (WINDOW* c = toolbar_child()) return c->toolbar();
    return toolbar_;
}

// The caption at position i belongs to command id kWindowListFirstId + i, which DISPATCH resolves
// against the same list.
std::vector<std::string> SHELLWINDOW::window_list() const {
    std::vector<std::string> out;
    for (WINDOW* w : children_windows()) out.push_back(w->caption());
    return out;
}

rt::Value SHELLWINDOW::STATUSMESSAGE(rt::Args a) {
    if (status_bar) status_bar->SETMESSAGE({a[0], a[1]});
    changed(kChangeText);
    return rt::Value();
}

rt::Value SHELLWINDOW::GETALLCHILDREN(rt::Args) {
    rt::Array out;
    for (WINDOW* w : children_windows()) out.add(rt::Value(w));
    return rt::Value(out);
}

rt::Value SHELLWINDOW::CLOSEALLCHILDREN(rt::Args) {
    bool all = true;
    for (WINDOW* w : children_windows()) {
        // The reference keeps the child in existence until its own close_request() has returned.
        rt::Ref<WINDOW> keep(w);
        // The call stands before "&& all" so that the remaining children are still asked after one
        // has refused.
        all = w->close_request() && all;
    }
    return rt::Value(all);
}

rt::Value SHELLWINDOW::ARRANGECHILDREN(rt::Args a) {
    int kind = a[0].is_number() ? static_cast<int>(a[0].as_long("ARRANGECHILDREN")) : 1;
    std::vector<WINDOW*> kids;
    // Hidden children get no share of the area and keep their place.
    for (WINDOW* w : children_windows())
        if (w->visible()) kids.push_back(w);
    if (kids.empty()) return rt::Value();
    Size area = client_size();
    int n = static_cast<int>(kids.size());
    int step = model().backend().frame_metrics().caption;
    for (int i = 0; i < n; ++i) {
        Rect r;
        switch (kind) {
            // Multiplying before dividing spreads the rounding: a width of 101 over three children
            // gives x = 0, 33 and 67, each 33 wide.
            case 2: r = {i * area.width / n, 0, area.width / n, area.height}; break;   // side by side
            case 3: r = {0, i * area.height / n, area.width, area.height / n}; break;  // one above the other
            // Each child is shifted by one caption height so the captions behind it stay visible.
            // With an area of 900 by 600 and a caption of 20, the third lies at 40,40 and measures
            // 600 by 400.
            default: r = {i * step, i * step, area.width * 2 / 3, area.height * 2 / 3}; break;
        }
        kids[static_cast<size_t>(i)]->set_rect(r);
    }
    return rt::Value();
}

rt::Value SHELLWINDOW::ADDTRAYICON(rt::Args a) {
    model().backend().tray_icon(true, a[2].is_string() ? std::string(a[2].string_value()) : std::string());
    return rt::Value(true);
}

rt::Value SHELLWINDOW::SHOWBALLOONTRAYTIP(rt::Args a) {
    auto text = [](const rt::Value& v) { return v.is_string() ? std::string(v.string_value()) : std::string(); };
    model().backend().balloon(text(a[0]), text(a[1]), a[2].is_number() ? static_cast<int>(a[2].as_long()) : 0,
                              a[3].is_number() ? static_cast<int>(a[3].as_long()) : 0);
    return rt::Value(true);
}

rt::Value SHELLWINDOW::ENABLESTATUSBAR(rt::Args a) {
    bool on = reg::flag_arg(a[0], true);
    // Switching on a bar that is already there keeps its messages; after switching off, a new and
    // empty bar is made.
    if (on && !status_bar) {
        status_bar = rt::Ref<STATUSBAR>(new STATUSBAR);
        status_bar->frame = handle_;
    }
    if (!on) status_bar.reset();
    changed(kChangeGeometry);
    return rt::Value(on);
}

rt::Value SHELLWINDOW::DESTROY(rt::Args a) {
    // Read before the base call, which may end the window's life. A repeated DESTROY then cannot
    // stop the main loop.
    bool was_alive = alive();
    WINDOW::DESTROY(a);
    if (!was_alive) return rt::Value();
    // Only another SHELLWINDOW keeps the program running; top windows of other classes do not
    // count.
    for (WINDOW* w : model().top_windows())
        if (dynamic_cast<SHELLWINDOW*>(w) && w != this) return rt::Value();
    model().backend().quit_main_loop();
    return rt::Value();
}

rt::Value SHELLWINDOW::DISPATCH(EVENT* e) {
    // A WM_COMMAND with lparam 0 comes from a menu or accelerator; one from a control carries the
    // control's handle there.
    if (e && e->msg == WM_COMMAND && e->lparam == 0) {
        int id = static_cast<int>(lo_word(e->wparam));
        if (id >= kWindowListFirstId) {
            // An entry of the window list: that child comes forward.
            std::vector<WINDOW*> kids = children_windows();
            size_t n = static_cast<size_t>(id - kWindowListFirstId);
            // An id past the end of the list, perhaps of a child closed meanwhile, is still
            // answered with 0 and goes no further.
            if (n < kids.size()) {
                kids[n]->set_visible(true);
                model().activate(kids[n]);
            }
            return rt::Value(0);
        }
        // Items of the active child's own menu go to the child.
        if (WINDOW* c = active_child(); c && c->menu().is_object()) {
            // An id the child's menu does not have falls through to the frame's own handling
            // below.
            if (MENU* m = dynamic_cast<MENU*>(c->menu().object_value()); m && m->item(id)) {
                model().send(*c, WM_COMMAND, e->wparam, 0);
                return rt::Value(0);
            }
        }
    }
    return WINDOW::DISPATCH(e);
}

const rt::Class& SHELLWINDOW::static_class() {
    using S = SHELLWINDOW;
    static const rt::Class& c =
        rt::ClassDef<S>("SHELLWINDOW", TOPAPPWINDOW::static_class())
            .creatable()
            .declared()
            .access("STATUSBAR", reg::Getter<S>([](S& s) { return s.status_bar ? rt::Value(s.status_bar) : rt::Value(); }))
            .access("ACTIVECHILD", reg::Getter<S>([](S& s) {
                WINDOW* w = s.active_child();
                return w ? rt::Value(w) : rt::Value();
            }))
            .build();
    return c;
}

rt::Value SPLITWINDOW::SETPANE(rt::Args a) {
    // Panes are numbered from 1, so pane 2 is stored in panes[1]. A missing number means pane 1,
    // while a number such as 3 changes nothing.
    int pane = a[1].is_number() ? static_cast<int>(a[1].as_long("SETPANE")) : 1;
    if (pane == 1 || pane == 2) panes[pane - 1] = a[0];
    return rt::Value();
}

const rt::Class& SPLITWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<SPLITWINDOW>("SPLITWINDOW", CHILDAPPWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace gui
