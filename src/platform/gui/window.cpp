#include "platform/gui/window.h"

#include <algorithm>

#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/drawing.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/stored.h"

namespace gui {

namespace {

// Runs the window's own handler of an event (a subclass's override); the
// event must be of the kind the handler takes. The window lives through it.
template <class E>
rt::Value run_handler(WINDOW& w, rt::Value (WINDOW::*handler)(E*), const rt::Ref<EVENT>& e) {
    rt::Ref<WINDOW> keep(&w);
    return (w.*handler)(event_arg<E>(rt::Value(e)));
}

template <class T>
rt::Ref<T> control_event(const EVENT& base, bool got) {
    rt::Ref<T> ev(new T);
    ev->hwnd = base.hwnd;
    ev->msg = base.msg;
    ev->wparam = base.wparam;
    ev->lparam = base.lparam;
    ev->window = base.window;
    if (const CONTROLEVENT* c = dynamic_cast<const CONTROLEVENT*>(&base)) ev->control = c->control;
    ev->gotfocus = got;
    return ev;
}

}  // namespace

WINDOW::WINDOW() { style_ = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX; }

WINDOW::~WINDOW() {
    for (auto& c : controls_) c->owner_ = rt::Value();
}

// ---- creation ------------------------------------------------------------------

void WINDOW::attach_to_owner(const rt::Value& owner) {
    // A stored text opens no window (rt::refuse_stored_window).
    if (rt::stored_window_refused()) [[unlikely]]
        rt::refuse_stored_window(rt::Symbol(), "The window " + class_name().name());
    owner_ = owner;
    if (WINDOW* o = owner_window()) o->owned_.push_back(this);
}

rt::Value WINDOW::INIT(rt::Args a) {
    if (alive()) return rt::Value();
    attach_to_owner(a[0]);
    Size screen = model().backend().screen_size();
    rect_ = {screen.width / 8, screen.height / 8, std::min(640, screen.width), std::min(480, screen.height)};
    attach(nullptr);
    return rt::Value();
}

rt::Value WINDOW::PREINIT(rt::Args) { return rt::Value(); }
rt::Value WINDOW::POSTINIT(rt::Args) { return rt::Value(); }

void WINDOW::use_layout(const DialogTemplate* t) {
    layout_ = t;
    if (!t) return;
    base_units_ = model().backend().dialog_base_units(t->font);
    style_ = t->style;
    exstyle_ = t->exstyle;
    caption_ = t->caption;
    Rect px = du_to_pixels(t->du, base_units_);
    Rect f = frame_insets();
    Size outer{px.width + f.x + f.width, px.height + f.y + f.height};
    Rect r{px.x, px.y, outer.width, outer.height};
    if (!parent_) {
        // Placed from the owner's client area, as layouts are.
        if (WINDOW* o = owner_window(); o && o->alive()) {
            Point p = o->client_to_screen({0, o->client_size().height});
            r.x += p.x;
            r.y += p.y;
        }
    }
    rect_ = r;
    changed(kChangeAll);
}

Rect WINDOW::layout_rect(const ControlTemplate& c) const { return du_to_pixels(c.du, base_units_); }

void WINDOW::add_control(CONTROL* c) {
    if (std::find_if(controls_.begin(), controls_.end(), [c](auto& r) { return r.get() == c; }) == controls_.end())
        controls_.emplace_back(c);
}

void WINDOW::forget_control(CONTROL* c) {
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(), [c](auto& r) { return r.get() == c; }),
                    controls_.end());
}

CONTROL* WINDOW::control(rt::Symbol name) const {
    for (auto& c : controls_)
        if (c->name_symbol() == name) return c.get();
    return nullptr;
}

CONTROL* WINDOW::control(int id) const {
    for (auto& c : controls_)
        if (c->control_id() == id) return c.get();
    return nullptr;
}

void WINDOW::build_layout_controls() {
    if (!layout_) return;
    for (const ControlTemplate& t : layout_->controls) {
        if (control(t.id)) continue;
        rt::Symbol cls(t.kind == ControlKind::Custom && rt::is_class(rt::Symbol(t.window_class)) ? t.window_class
                                                                                               : default_class_of(t.kind));
        rt::Ref<rt::Object> o = rt::create(cls, {rt::Value(this), rt::Value(t.id)});
        if (Element* e = dynamic_cast<Element*>(o.get()); e && !t.name.is_null()) e->set_name_symbol(t.name);
    }
}

void WINDOW::set_default_id(int id) {
    default_id_ = id;
    // The styles follow at once unless a push button holds the focus (it
    // stays the default until it loses the focus).
    Element* f = model().focus();
    bool inside = false;
    for (Element* e = f; e; e = e->parent()) inside = inside || e == this;
    if (inside && dynamic_cast<PUSHBUTTON*>(f)) return;
    for (auto& c : controls_)
        if (PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(c.get())) b->set_default(id > 0 && b->control_id() == id);
}

Element* WINDOW::last_focus() const { return model().find(last_focus_); }

void WINDOW::set_last_focus(Element* e) { last_focus_ = e ? e->handle() : 0; }

void WINDOW::set_menu(const rt::Value& m) {
    menu_ = m;
    if (MENU* menu = m.is_object() ? dynamic_cast<MENU*>(m.object_value()) : nullptr; menu && menu->toolbar.is_object())
        toolbar_ = menu->toolbar;
    changed(kChangeMenu);
}

void WINDOW::set_toolbar(const rt::Value& t) {
    toolbar_ = t;
    changed(kChangeMenu);
}

void WINDOW::set_icon(const rt::Value& i) {
    icon_ = i;
    changed(kChangeLook);
}

SHELLWINDOW* WINDOW::frame() const {
    for (const WINDOW* w = this; w;) {
        if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(const_cast<WINDOW*>(w))) return s;
        if (w->parent()) {
            if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(w->parent())) return s;
        }
        w = w->owner_window();
    }
    return nullptr;
}

Rect WINDOW::frame_insets() const {
    FrameMetrics m = model().backend().frame_metrics();
    bool framed = (style_ & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) || (exstyle_ & WS_EX_DLGMODALFRAME);
    int b = framed ? m.border : 0;
    int top = b + (has_style(WS_CAPTION) ? m.caption : 0);
    if (!parent_ && menu_.is_object()) top += m.menu;
    return {b, top, b, b};
}

Point WINDOW::origin() const {
    if (parent_) return Element::origin();
    Rect ref{0, 0, model().backend().screen_size().width, model().backend().screen_size().height};
    if (WINDOW* o = owner_window(); o && o->alive()) ref = o->screen_rect();
    return {rect_.x - ref.x, ref.bottom() - rect_.bottom()};
}

void WINDOW::set_origin(Point p) {
    if (parent_) {
        Element::set_origin(p);
        return;
    }
    Rect ref{0, 0, model().backend().screen_size().width, model().backend().screen_size().height};
    if (WINDOW* o = owner_window(); o && o->alive()) ref = o->screen_rect();
    set_rect({ref.x + p.x, ref.bottom() - p.y - rect_.height, rect_.width, rect_.height});
}

void WINDOW::repaint() { changed(kChangeLook); }

void WINDOW::center() {
    Size ref;
    Rect base{0, 0, 0, 0};
    if (parent_) {
        ref = parent_->client_size();
    } else if (WINDOW* o = owner_window(); o && o->alive()) {
        // Over the middle of its owner; a window wider or taller than its
        // owner (a box over a small list) over the middle of the frame the
        // owner lies in, so that it does not end up at the screen's edge.
        if (rect_.width > o->client_size().width || rect_.height > o->client_size().height)
            if (SHELLWINDOW* f = o->frame(); f && f != o && f->alive()) o = f;
        ref = o->client_size();
        Point p = o->client_to_screen({0, ref.height});
        base = {p.x, p.y, 0, 0};
    } else {
        ref = model().backend().screen_size();
    }
    set_rect({base.x + std::max(ref.width - rect_.width, 0) / 2, base.y + std::max(ref.height - rect_.height, 0) / 2,
              rect_.width, rect_.height});
}

void WINDOW::fit_caption() {
    if (parent_ || !has_style(WS_CAPTION) || caption().empty() || dynamic_cast<SHELLWINDOW*>(this)) return;
    const Backend& b = model().backend();
    const int need = std::min(b.caption_bar_width(caption()), b.screen_size().width);
    if (rect_.width >= need) return;
    set_rect({rect_.x - (need - rect_.width) / 2, rect_.y, need, rect_.height});
}

// ---- life ----------------------------------------------------------------------

namespace {

// A window comes into view inside the visible part of where it lies: a
// frame's child inside the frame's client area, a top-level window on the
// screen (one larger than that shows its top-left corner).
void keep_in_view(WINDOW& w) {
    Size area;
    if (Element* p = w.parent()) {
        if (!dynamic_cast<SHELLWINDOW*>(p)) return;
        area = p->client_size();
    } else {
        area = model().backend().screen_size();
    }
    Rect r = w.rect();
    Rect n = r;
    n.x = std::max(0, std::min(r.x, area.width - r.width));
    n.y = std::max(0, std::min(r.y, area.height - r.height));
    if (n != r) w.set_rect(n);
}

// The menu and control messages a window put in its frame's status bar
// (its controls' descriptions) go when it is hidden or destroyed; the
// lasting and error messages stay.
void forget_status_messages(WINDOW& w) {
    SHELLWINDOW* f = w.frame();
    if (!f || f == &w || !f->alive() || !f->status_bar || f->status_bar->from != w.handle()) return;
    STATUSBAR& bar = *f->status_bar;
    bar.from = 0;
    if (bar.messages[kStatusMenu].empty() && bar.messages[kStatusControl].empty()) return;
    bar.messages[kStatusMenu].clear();
    bar.messages[kStatusControl].clear();
    model().backend().update_peer(*f, kChangeText);
}

// An error message in the frame's status bar goes when a window comes
// into view (what the window's set-up left there, such as a grid's column
// captions, is not the user's to read).
void forget_error_message(WINDOW& w) {
    SHELLWINDOW* f = w.frame();
    if (!f || !f->alive() || !f->status_bar || f->status_bar->messages[kStatusError].empty()) return;
    f->status_bar->messages[kStatusError].clear();
    model().backend().update_peer(*f, kChangeText);
}

}  // namespace

void WINDOW::show_window(int state) {
    if (!alive()) return;
    rt::Ref<WINDOW> keep(this);
    show_state_ = state;
    if (state == kShowMaximized) {
        Size area = parent_ ? parent_->client_size() : model().backend().screen_size();
        set_rect({0, 0, area.width, area.height});
    } else if (state != kShowMinimized) {
        fit_caption();
        keep_in_view(*this);
    }
    set_visible(true);
    forget_error_message(*this);
    ever_shown_ = true;
    if (state != kShowInactive && state != kShowMinimized) model().activate(this);
}

rt::Value WINDOW::SHOW(rt::Args a) {
    int state = a.has(0) ? static_cast<int>(a[0].as_long("SHOW")) : kShowNormal;
    show_window(state);
    return rt::Value();
}

rt::Value WINDOW::HIDE(rt::Args) {
    if (!alive()) return rt::Value();
    set_visible(false);
    forget_status_messages(*this);
    if (model().active_window() == this) {
        WINDOW* o = owner_window();
        model().activate(o && o->alive() && o->visible() ? o : nullptr);
    }
    return rt::Value();
}

void WINDOW::destroy_window() {
    if (destroying_ || !alive()) return;
    rt::Ref<WINDOW> keep(this);
    destroying_ = true;
    destroyed_ = true;
    closing_ = true;
    std::vector<WINDOW*> owned = owned_;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        rt::Ref<WINDOW> k(*it);
        rt::send(**it, gui::msg::DESTROY());
    }
    // A modal window's loop gives the activation back when it ends.
    bool was_modal = model().in_modal(*this);
    if (was_modal) model().end_modal(*this);
    bool was_active = model().active_window() == this && !was_modal;
    // The descriptions its controls put in the frame's status bar go with
    // the window (the lasting and error messages stay).
    forget_status_messages(*this);
    if (WINDOW* o = owner_window()) o->owned_.erase(std::remove(o->owned_.begin(), o->owned_.end(), this), o->owned_.end());
    // The elements inside the window that are not windows (a data window's
    // frame and surface, the controls) hold it as their owner while the
    // window holds them: they let go of it once out of the model, or the
    // window and everything it holds would outlive the close.
    std::vector<rt::Ref<Element>> inner;
    auto gather = [&](auto& self, Element& e) -> void {
        for (Element* k : e.kids_) {
            if (k->is_window()) continue;
            if (k->owner_.is_object() && k->owner_.object_value() == this) inner.emplace_back(k);
            self(self, *k);
        }
    };
    gather(gather, *this);
    detach();
    for (auto& e : inner) e->owner_ = rt::Value();
    for (auto& c : controls_) c->owner_ = rt::Value();
    std::vector<rt::Ref<CONTROL>> gone;
    gone.swap(controls_);
    if (was_active) {
        WINDOW* next = owner_window();
        while (next && (!next->alive() || !next->visible())) next = next->owner_window();
        model().activate(next);
    }
}

rt::Value WINDOW::DESTROY(rt::Args) {
    destroy_window();
    return rt::Value();
}

bool WINDOW::close_request() {
    if (!alive() || closing_) return false;
    if (querying_) {
        // Asked again while QUERYCLOSE runs (its handler ends the window):
        // the window closes once the handler returns, without asking twice.
        close_requested_ = true;
        return true;
    }
    rt::Ref<WINDOW> keep(this);
    rt::Ref<EVENT> ev(new EVENT);
    ev->hwnd = handle_;
    ev->msg = WM_CLOSE;
    ev->window = rt::Value(this);
    rt::Value q;
    {
        struct Querying {
            bool& f;
            ~Querying() { f = false; }
        } querying{querying_};
        querying_ = true;
        close_requested_ = false;
        q = QUERYCLOSE(ev.get());
    }
    // The handler may have closed or destroyed the window itself.
    if (!alive() || closing_) return !alive();
    if (q.is_logical() && !q.logical_value() && !close_requested_) return false;
    closing_ = true;
    CLOSE(ev.get());
    if (alive()) DESTROY({});
    return true;
}

rt::Value WINDOW::ENDWINDOW(rt::Args) {
    close_request();
    return rt::Value();
}

rt::Value WINDOW::QUERYCLOSE(EVENT*) { return rt::Value(true); }
rt::Value WINDOW::CLOSE(EVENT*) { return rt::Value(); }

rt::Value WINDOW::ENABLE(rt::Args) {
    set_enabled(true);
    return rt::Value(true);
}

rt::Value WINDOW::DISABLE(rt::Args) {
    set_enabled(false);
    return rt::Value(true);
}

rt::Value WINDOW::SETFOCUS(rt::Args) {
    if (!alive()) return rt::Value();
    model().activate(this);
    Element* f = model().focus();
    bool inside = false;
    for (Element* e = f; e; e = e->parent())
        if (e == this) inside = true;
    if (!inside) model().set_focus(this);
    return rt::Value();
}

void WINDOW::initial_focus() {}

// ---- events ----------------------------------------------------------------------

rt::Value WINDOW::KEYDOWN(KEYEVENT*) { return rt::Value(); }
rt::Value WINDOW::KEYUP(KEYEVENT*) { return rt::Value(); }
rt::Value WINDOW::KEYCHAR(KEYEVENT*) { return rt::Value(); }
rt::Value WINDOW::EDITFOCUSCHANGE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::CONTROLFOCUSCHANGE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::FOCUSCHANGE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::BUTTONCLICK(EVENT* e) {
    // The library marks a clicked button's owner modified state nowhere;
    // the event is for the program's handlers.
    (void)e;
    return rt::Value();
}
rt::Value WINDOW::BUTTONDOUBLECLICK(EVENT*) { return rt::Value(); }
rt::Value WINDOW::LISTBOXSELECT(EVENT*) { return rt::Value(); }
rt::Value WINDOW::LISTBOXCLICK(EVENT*) { return rt::Value(); }
rt::Value WINDOW::EDITCHANGE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::TABSELECT(EVENT*) { return rt::Value(); }

rt::Value WINDOW::PREMENUCOMMAND(EVENT* e) {
    rt::Ref<WINDOW> keep(this);
    return MENUCOMMAND(e);
}

rt::Value WINDOW::MENUCOMMAND(EVENT* e) {
    rt::Ref<WINDOW> keep(this);
    return COMMANDFROMEVENT(e);
}

rt::Value WINDOW::COMMANDFROMEVENT(EVENT* e) {
    rt::Symbol name;
    if (MENUCOMMANDEVENT* m = dynamic_cast<MENUCOMMANDEVENT*>(e)) name = m->namesym;
    else if (CONTROLEVENT* c = dynamic_cast<CONTROLEVENT*>(e)) name = c->NAMESYM();
    return rt::Value(run_command(*this, name));
}

rt::Value WINDOW::ACTIVATE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::DEACTIVATE(EVENT*) { return rt::Value(); }

rt::Value WINDOW::EXPOSE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::RESIZE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::MOVE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::MOUSEBUTTONDOWN(EVENT*) { return rt::Value(); }
rt::Value WINDOW::MOUSEBUTTONUP(EVENT*) { return rt::Value(); }
rt::Value WINDOW::MOUSEBUTTONDOUBLECLICK(EVENT*) { return rt::Value(); }
rt::Value WINDOW::MOUSEMOVE(EVENT*) { return rt::Value(); }
rt::Value WINDOW::DROP(EVENT*) { return rt::Value(); }
rt::Value WINDOW::HORIZONTALSCROLL(EVENT*) { return rt::Value(); }
rt::Value WINDOW::VERTICALSCROLL(EVENT*) { return rt::Value(); }
rt::Value WINDOW::TIMER(rt::Args) { return rt::Value(); }

namespace {

thread_local Canvas* t_painting = nullptr;

}  // namespace

rt::Value WINDOW::DISPATCH(EVENT* e) {
    if (!e) return rt::Value(0);
    rt::Ref<EVENT> ev(e);
    switch (e->msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return run_handler(*this, &WINDOW::KEYDOWN, ev);
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return run_handler(*this, &WINDOW::KEYUP, ev);
        case WM_CHAR:
        case WM_SYSCHAR:
            return run_handler(*this, &WINDOW::KEYCHAR, ev);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return run_handler(*this, &WINDOW::FOCUSCHANGE, ev);
        case WM_ACTIVATE:
            return run_handler(*this, lo_word(e->wparam) == WA_INACTIVE ? &WINDOW::DEACTIVATE : &WINDOW::ACTIVATE, ev);
        case WM_CLOSE: close_request(); return rt::Value(0);
        case DM_GETDEFID:
            event_return_ = rt::Value(
                default_id() ? static_cast<double>(make_wparam(static_cast<uint32_t>(default_id()), DC_HASDEFID))
                             : 0.0);
            return rt::Value(1);
        case DM_SETDEFID:
            set_default_id(static_cast<int>(lo_word(e->wparam)));
            return rt::Value(1);
        case WM_TIMER:
            TIMER({rt::Value(ev)});
            return rt::Value(0);
        case WM_SIZE:
            return run_handler(*this, &WINDOW::RESIZE, ev);
        case WM_MOVE:
            return run_handler(*this, &WINDOW::MOVE, ev);
        case WM_PAINT: {
            if (EXPOSEEVENT* x = dynamic_cast<EXPOSEEVENT*>(e)) {
                x->canvas = t_painting;
                x->extent = client_size();
            }
            return run_handler(*this, &WINDOW::EXPOSE, ev);
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            return run_handler(*this, &WINDOW::MOUSEBUTTONDOWN, ev);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return run_handler(*this, &WINDOW::MOUSEBUTTONUP, ev);
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
            return run_handler(*this, &WINDOW::MOUSEBUTTONDOUBLECLICK, ev);
        case WM_MOUSEMOVE:
            return run_handler(*this, &WINDOW::MOUSEMOVE, ev);
        case WM_DROPFILES:
            return run_handler(*this, &WINDOW::DROP, ev);
        case WM_HSCROLL:
            return run_handler(*this, &WINDOW::HORIZONTALSCROLL, ev);
        case WM_VSCROLL:
            return run_handler(*this, &WINDOW::VERTICALSCROLL, ev);
        case WM_CONTEXTMENU:
            model().show_context_menu(*this, e->lparam);
            return rt::Value(0);
        case WM_COMMAND: {
            if (MENUCOMMANDEVENT* m = dynamic_cast<MENUCOMMANDEVENT*>(e)) {
                MENU* menu = m->menu.is_object() ? dynamic_cast<MENU*>(m->menu.object_value()) : nullptr;
                const MenuItem* it = menu ? menu->item(m->item_id) : nullptr;
                if (it && !it->enabled) return rt::Value(0);
                rt::Ref<WINDOW> keep(this);
                PREMENUCOMMAND(e);
                return rt::Value(0);
            }
            CONTROLEVENT* ce = dynamic_cast<CONTROLEVENT*>(e);
            CONTROL* c = ce ? ce->control_ptr() : nullptr;
            if (!c) return rt::Value(0);
            uint32_t code = hi_word(e->wparam);
            if (code == NC_SETFOCUS || code == NC_KILLFOCUS || code == c->focus_code(true) || code == c->focus_code(false)) {
                bool got = code == NC_SETFOCUS || (code != NC_KILLFOCUS && code == c->focus_code(true));
                rt::Ref<WINDOW> keep(this);
                if (dynamic_cast<EDIT*>(c) || dynamic_cast<COMBOBOX*>(c))
                    EDITFOCUSCHANGE(control_event<EDITFOCUSCHANGEEVENT>(*e, got).get());
                CONTROLFOCUSCHANGE(control_event<CONTROLFOCUSCHANGEEVENT>(*e, got).get());
                return rt::Value(0);
            }
            if (dynamic_cast<BUTTON*>(c)) {
                if (code == BN_CLICKED) {
                    bool handled = false;
                    if (dynamic_cast<PUSHBUTTON*>(c))
                        handled = reg::truthy(run_handler(*this, &WINDOW::COMMANDFROMEVENT, ev));
                    if (!handled) run_handler(*this, &WINDOW::BUTTONCLICK, ev);
                } else if (code == BN_DOUBLECLICKED) {
                    run_handler(*this, &WINDOW::BUTTONDOUBLECLICK, ev);
                }
                return rt::Value(0);
            }
            if (dynamic_cast<EDIT*>(c)) {
                if (code == EN_CHANGE) run_handler(*this, &WINDOW::EDITCHANGE, ev);
                return rt::Value(0);
            }
            if (dynamic_cast<LISTBOX*>(c)) {
                if (code == LBN_SELCHANGE)
                    run_handler(*this, &WINDOW::LISTBOXSELECT, ev);
                else if (code == LBN_DBLCLK)
                    run_handler(*this, &WINDOW::LISTBOXCLICK, ev);
                else if (code == CBN_EDITCHANGE && dynamic_cast<COMBOBOX*>(c))
                    run_handler(*this, &WINDOW::EDITCHANGE, ev);
                return rt::Value(0);
            }
            if (dynamic_cast<TABCONTROL*>(c)) {
                run_handler(*this, &WINDOW::TABSELECT, ev);
                return rt::Value(0);
            }
            return rt::Value(0);
        }
        default: return rt::Value(0);
    }
}

// ---- operations --------------------------------------------------------------------

rt::Value WINDOW::REGISTERTIMER(rt::Args a) {
    double seconds = a[0].is_number() ? a[0].as_number("REGISTERTIMER") : 0;
    bool one_shot = reg::flag_arg(a[1], false);
    model().set_timer(*this, seconds, one_shot);
    return rt::Value(true);
}

rt::Value WINDOW::STATUSMESSAGE(rt::Args a) {
    if (owner_.is_nil()) return rt::Value();
    SHELLWINDOW* f = frame();
    if (!f || f == this) return rt::Value();
    rt::Ref<SHELLWINDOW> keep(f);
    rt::Value r = rt::send(*f, gui::msg::STATUSMESSAGE(), {a[0], a[1]});
    if (f->status_bar) f->status_bar->from = handle_;
    return r;
}

rt::Value WINDOW::DRAW(rt::Args a) {
    Canvas* c = t_painting;
    if (!c) return rt::Value();  // drawing outside a paint has no canvas to go on
    auto draw_one = [&](const rt::Value& v) {
        if (DRAWINGOBJECT* d = v.is_object() ? dynamic_cast<DRAWINGOBJECT*>(v.object_value()) : nullptr) d->draw(*c);
    };
    if (a[0].is_array())
        for (const rt::Value& v : a[0].array_value()) draw_one(v);
    else draw_one(a[0]);
    return rt::Value();
}

std::vector<DisplayItem> WINDOW::paint() {
    RecordingCanvas canvas(client_size());
    if (!alive()) return {};
    if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(this); s && s->client_painter) s->client_painter(canvas, client_size());
    Canvas* saved = t_painting;
    t_painting = &canvas;
    struct Restore {
        Canvas* s;
        ~Restore() { t_painting = s; }
    } restore{saved};
    model().send(*this, WM_PAINT, 0, 0);
    return canvas.take();
}

// ---- application windows -------------------------------------------------------------

rt::Value APPWINDOW::ENABLEBORDER(rt::Args a) {
    int kind = a.has(0) ? static_cast<int>(a[0].as_long("ENABLEBORDER")) : 1;
    switch (kind) {
        case 0: set_style(WS_BORDER | WS_THICKFRAME, false); break;
        case 1: set_style(WS_BORDER | WS_THICKFRAME, true); break;
        case 2:
            set_style(WS_BORDER, true);
            set_style(WS_THICKFRAME, false);
            break;
        default: break;
    }
    return rt::Value();
}

namespace {

rt::Value switch_style(WINDOW& w, uint32_t bits, rt::Args a, const char* what) {
    bool on = a[0].is_nil() || a[0].as_logical(what);
    w.set_style(bits, on);
    return rt::Value(on);
}

}  // namespace

rt::Value APPWINDOW::ENABLEMAXBOX(rt::Args a) { return switch_style(*this, WS_MAXIMIZEBOX, a, "ENABLEMAXBOX"); }

rt::Value APPWINDOW::ENABLEMINBOX(rt::Args a) { return switch_style(*this, WS_MINIMIZEBOX, a, "ENABLEMINBOX"); }

rt::Value APPWINDOW::ENABLESYSTEMMENU(rt::Args a) { return switch_style(*this, WS_SYSMENU, a, "ENABLESYSTEMMENU"); }

rt::Value TOPAPPWINDOW::INIT(rt::Args a) { return WINDOW::INIT(a); }

rt::Value CHILDAPPWINDOW::INIT(rt::Args a) {
    if (alive()) return rt::Value();
    attach_to_owner(a[0]);
    SHELLWINDOW* shell = nullptr;
    if (WINDOW* o = owner_window()) {
        if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(o)) shell = s;
        else if (SHELLWINDOW* s2 = dynamic_cast<SHELLWINDOW*>(o->parent())) shell = s2;
    }
    if (shell && shell->alive()) {
        size_t n = shell->children_windows().size();
        Size area = shell->client_size();
        int step = model().backend().frame_metrics().caption;
        rect_ = {static_cast<int>(n % 8) * step, static_cast<int>(n % 8) * step, std::max(200, area.width * 2 / 3),
                 std::max(150, area.height * 2 / 3)};
        attach(shell);
    } else {
        return WINDOW::INIT(a);
    }
    return rt::Value();
}

// ---- registration ------------------------------------------------------------------

void register_window_members(rt::ClassDef<WINDOW>& d) {
    using W = WINDOW;
    using reg::handler;
    d.declared()
        .method("QUERYCLOSE", handler(&W::QUERYCLOSE))
        .method("CLOSE", handler(&W::CLOSE))
        .method("KEYDOWN", handler(&W::KEYDOWN))
        .method("KEYUP", handler(&W::KEYUP))
        .method("KEYCHAR", handler(&W::KEYCHAR))
        .method("EDITFOCUSCHANGE", handler(&W::EDITFOCUSCHANGE))
        .method("CONTROLFOCUSCHANGE", handler(&W::CONTROLFOCUSCHANGE))
        .method("FOCUSCHANGE", handler(&W::FOCUSCHANGE))
        .method("BUTTONCLICK", handler(&W::BUTTONCLICK))
        .method("BUTTONDOUBLECLICK", handler(&W::BUTTONDOUBLECLICK))
        .method("LISTBOXSELECT", handler(&W::LISTBOXSELECT))
        .method("LISTBOXCLICK", handler(&W::LISTBOXCLICK))
        .method("EDITCHANGE", handler(&W::EDITCHANGE))
        .method("TABSELECT", handler(&W::TABSELECT))
        .method("__PREMENUCOMMAND", handler(&W::PREMENUCOMMAND))
        .method("MENUCOMMAND", handler(&W::MENUCOMMAND))
        .method("__COMMANDFROMEVENT", handler(&W::COMMANDFROMEVENT))
        .method("ACTIVATE", handler(&W::ACTIVATE))
        .method("DEACTIVATE", handler(&W::DEACTIVATE))
        .method("EXPOSE", handler(&W::EXPOSE))
        .method("RESIZE", handler(&W::RESIZE))
        .method("MOVE", handler(&W::MOVE))
        .method("MOUSEBUTTONDOWN", handler(&W::MOUSEBUTTONDOWN))
        .method("MOUSEBUTTONUP", handler(&W::MOUSEBUTTONUP))
        .method("MOUSEBUTTONDOUBLECLICK", handler(&W::MOUSEBUTTONDOUBLECLICK))
        .method("MOUSEMOVE", handler(&W::MOUSEMOVE))
        .method("DROP", handler(&W::DROP))
        .method("HORIZONTALSCROLL", handler(&W::HORIZONTALSCROLL))
        .method("VERTICALSCROLL", handler(&W::VERTICALSCROLL))
        // Paints the window again (its EXPOSE) when the toolkit next draws.
        .method("REPAINT", reg::Method<W>([](W& w, rt::Args) {
                    w.repaint();
                    return rt::Value(&w);
                }))
        .method("DISPATCH", handler(&W::DISPATCH))
        // Brings the window in front of its siblings and makes it active.
        .method("TOTOP", reg::Method<W>([](W& w, rt::Args) {
                    if (!w.alive()) return rt::Value(false);
                    if (w.parent()) {
                        const std::vector<Element*>& sib = w.parent()->children();
                        if (!sib.empty() && sib.back() != &w) w.move_after(sib.back());
                    }
                    if (!w.visible())
                        w.show_window(kShowNormal);
                    else
                        model().activate(&w);
                    w.changed(kChangeGeometry);
                    return rt::Value(true);
                }))
        .method("SHOWINCENTER", reg::Method<W>([](W& w, rt::Args) {
                    w.center();
                    return rt::Value(true);
                }))
        .access("MENU", reg::Getter<W>([](W& w) { return w.menu(); }))
        .assign("MENU", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_menu(v);
                    return v;
                }))
        .access("CONTEXTMENU", reg::Getter<W>([](W& w) { return w.context_menu_; }))
        .assign("CONTEXTMENU", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_context_menu(v);
                    return v;
                }))
        .access("TOOLBAR", reg::Getter<W>([](W& w) { return w.toolbar_; }))
        .assign("TOOLBAR", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_toolbar(v);
                    return v;
                }))
        .access("ICON", reg::Getter<W>([](W& w) { return w.icon_; }))
        .assign("ICON", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_icon(v);
                    return v;
                }))
        .access("ICONSM", reg::Getter<W>([](W& w) { return w.icon_small_; }))
        .assign("ICONSM", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_small_icon(v);
                    return v;
                }))
        .access("HELPDISPLAY", reg::Getter<W>([](W& w) { return w.help_; }))
        .assign("HELPDISPLAY", reg::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_help_display(v);
                    return v;
                }))
        .access("RESULT", reg::Getter<W>([](W& w) { return w.result(); }))
        .access("ISACTIVE", reg::Getter<W>([](W& w) { return rt::Value(model().active_window() == &w); }))
        .access("ISMINIMIZED", reg::Getter<W>([](W& w) { return rt::Value(w.show_state() == kShowMinimized); }))
        .access("OWNERS", reg::Getter<W>([](W& w) {
                    rt::Array out;
                    for (WINDOW* o = w.owner_window(); o; o = o->owner_window()) out.add(rt::Value(o));
                    return rt::Value(out);
                }));
}

const rt::Class& WINDOW::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<WINDOW> d("WINDOW", Element::static_class());
        register_window_members(d);
        return d.build();
    }();
    return c;
}

const rt::Class& APPWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<APPWINDOW>("APPWINDOW", WINDOW::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TOPAPPWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TOPAPPWINDOW>("TOPAPPWINDOW", APPWINDOW::static_class()).creatable().build();
    return c;
}

const rt::Class& CHILDAPPWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CHILDAPPWINDOW>("CHILDAPPWINDOW", APPWINDOW::static_class()).creatable().build();
    return c;
}

}  // namespace gui
