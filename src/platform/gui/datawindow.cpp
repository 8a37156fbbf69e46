/*
 * Builds a form window in three layers and ties its controls to a data server. The window holds a
 * frame that fills its client area, the frame holds a surface, and controls go on the surface.
 * INIT looks up the layout, sizes the window from it and then creates frame and surface; the
 * set-up methods register controls, and SHOW puts a waiting server to use before the window
 * appears. In dialog mode SHOW runs a modal loop and returns the result, and HIDE ends that loop.
 * Field values travel between registered controls and server in LOADUNLOADDATA, matched by control
 * name.
 */
#include "platform/gui/datawindow.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/arrayserver.names.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/names.value.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"

namespace gui {

namespace {

// Whether a list holds this very object (a control registered once).
template <class List>
bool holds_object(const List& list, const rt::Value& v) {
    // A value that is not an object never counts as held, so a caller that adds on false adds it
    // again each time.
    if (!v.is_object()) return false;
    for (const rt::Value& x : list)
        if (x.is_object() && x.object_value() == v.object_value()) return true;
    return false;
}

}  // namespace

// ---- form frame and surface -----------------------------------------------------------

void FormSurface::make(Element* frame, Size size) {
    // The owner comes from the frame, so FormFrame::make has to run first and record the window
    // there.
    owner_ = frame->owner();
    visible_ = true;
    rect_ = {0, 0, size.width, size.height};
    attach(frame);
}

void FormFrame::make(WINDOW* window) {
    owner_ = rt::Value(window);
    visible_ = true;
    Size c = window->client_size();
    rect_ = {0, 0, c.width, c.height};
    attach(window);
    // Only allocated here: the surface has no size or parent until make_form calls its own make
    // with this frame.
    surface_ = rt::Ref<FormSurface>(new FormSurface);
}

void FormFrame::fit() {
    if (WINDOW* w = owner_window()) {
        Size c = w->client_size();
        set_rect({0, 0, c.width, c.height});
    }
}

// The surface follows the frame only if at least one of its direct children is a proportional
// control; otherwise it keeps its size.
void FormFrame::resized(Size before) {
    Element::resized(before);
    FormSurface* s = surface();
    if (!s || !s->alive()) return;
    bool holds = false;
    for (Element* k : s->children())
        if (auto* c = dynamic_cast<CONTROL*>(k); c && c->proportional()) holds = true;
    // An empty earlier size gives no ratio to scale by, and must not be recorded below as the
    // reference.
    if (!holds || before.width <= 0 || before.height <= 0) return;
    // The first resize that counts fixes the reference sizes, and later ones scale from these
    // instead of from the last result, so rounding errors do not add up. A surface 300 wide in a
    // frame of 400 becomes 300 * 500 / 400 = 375 when the frame grows to 500, and exactly 300
    // again when it shrinks back.
    if (!surface_followed_) {
        surface_followed_ = true;
        surface_from_ = s->size();
        frame_from_ = before;
    }
    const Size now = client_size();
    auto scaled = [](int v, int to, int from) {
        return static_cast<int>(std::lround(static_cast<double>(v) * to / std::max(1, from)));
    };
    s->set_size({scaled(surface_from_.width, now.width, frame_from_.width),
                 scaled(surface_from_.height, now.height, frame_from_.height)});
}

rt::Value FormFrame::ADDCONTROL(rt::Args a) {
    if (!holds_object(added, a[0])) added.push_back(a[0]);
    return rt::Value();
}

// LASTFOCUS is kept as a handle and looked up on each read, so a handle that no longer finds an
// element reads as nil instead of leaving a stale pointer.
const rt::Class& FormSurface::static_class() {
    using S = FormSurface;
    static const rt::Class& c =
        rt::ClassDef<S>("__FORMDIALOGWINDOW", Element::static_class())
            .access("LASTFOCUS", reg::Getter<S>([](S& s) {
                Element* e = model().find(s.last_focus);
                return e ? rt::Value(e) : rt::Value();
            }))
            .assign("LASTFOCUS", reg::Setter<S>([](S& s, const rt::Value& v) {
                Element* e = v.is_object() ? dynamic_cast<Element*>(v.object_value()) : nullptr;
                // Anything but an element clears the memory to 0, though the assignment still
                // yields the value it was given.
                s.last_focus = e ? e->handle() : 0;
                return v;
            }))
            .method("SETFOCUS", reg::Method<S>([](S& s, rt::Args) {
                Element* e = model().find(s.last_focus);
                // The focus falls back in steps: the remembered element if it is found and
                // enabled, then the first tab item, then the surface itself.
                if (!e || !e->enabled()) e = model().first_tab_item(&s);
                model().set_focus(e ? e : &s);
                return rt::Value();
            }))
            .build();
    return c;
}

const rt::Class& FormFrame::static_class() {
    using F = FormFrame;
    static const rt::Class& c =
        rt::ClassDef<F>("__FORMFRAME", Element::static_class())
            .declared()
            .method("SHOW", reg::Method<F>([](F& f, rt::Args) {
                        f.set_visible(true);
                        return rt::Value();
                    }))
            .access("ALLOWSCROLL", reg::Getter<F>([](F& f) { return rt::Value(f.allow_scroll); }))
            .assign("ALLOWSCROLL", reg::Setter<F>([](F& f, const rt::Value& v) {
                        f.allow_scroll = reg::truthy(v);
                        return v;
                    }))
            .access("SURFACE", reg::Getter<F>([](F& f) { return rt::Value(f.surface()); }))
            // UPDATESCROLLPOS(delta, kind): the surface moves by delta
            // pixels, across (kind HSCR) or down (VSCR).
            .method("UPDATESCROLLPOS", reg::Method<F>([](F& f, rt::Args a) {
                        int delta = a[0].is_number() ? static_cast<int>(a[0].as_long("UPDATESCROLLPOS")) : 0;
                        // Any kind other than HSCR, a missing one included, scrolls down.
                        bool across = a[1].is_symbol() && a[1].symbol_value() == names::platform_gui::value::HSCR();
                        int& pos = across ? f.scroll_x : f.scroll_y;
                        // The position stops at zero: from 10, a delta of -25 gives 0, not -15.
                        pos = std::max(0, pos + delta);
                        if (FormSurface* s = f.surface()) {
                            Rect r = s->rect();
                            // Offsets count up while the surface moves the other way: a scroll_y
                            // of 40 puts its top at -40. Its size is left alone.
                            s->set_rect({-f.scroll_x, -f.scroll_y, r.width, r.height});
                        }
                        return rt::Value(pos);
                    }))
            .build();
    return c;
}

// ---- DATAWINDOW -----------------------------------------------------------------------------

DATAWINDOW::DATAWINDOW() = default;
DATAWINDOW::~DATAWINDOW() = default;

rt::Value DATAWINDOW::INIT(rt::Args a) {
    // A second INIT on a live window changes nothing, so the form is not built twice.
    if (alive()) return rt::Value();
    const DialogTemplate* t = find_layout(a[1], *this);
    // Owned by a dialog, a data window is a dialog itself: modal over it.
    if (WINDOW* o = a[0].is_object() ? dynamic_cast<WINDOW*>(a[0].object_value()) : nullptr) {
        DATAWINDOW* dw = dynamic_cast<DATAWINDOW*>(o);
        if (dynamic_cast<DIALOGWINDOW*>(o) || (dw && dw->dialog_mode())) dialog_mode_ = true;
    }
    if (inside_frame()) {
        CHILDAPPWINDOW::INIT({a[0]});
    } else {
        WINDOW::INIT({a[0]});
        style_ = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    }
    layout_ = t;
    if (t) {
        // Dialog units depend on the template's font, so the base units must be known before any
        // conversion; make_form uses the same ones.
        base_units_ = model().backend().dialog_base_units(t->font);
        caption_ = t->caption;
        Rect px = du_to_pixels(t->du, base_units_);
        // The template measures the client area, so the insets on both sides are added. With 4 on
        // the left and 4 on the right, a client width of 400 needs a window of 408.
        Rect f = frame_insets();
        Rect r = rect_;
        r.width = px.width + f.x + f.width;
        r.height = px.height + f.y + f.height;
        if (!inside_frame()) {
            r.x = px.x;
            r.y = px.y;
            if (WINDOW* o = owner_window(); o && o->alive()) {
                // The template position counts from the lower left corner of the owner's client
                // area. If that corner is at (100, 500) on screen, a template at (10, 20) opens at
                // (110, 520). Without a live owner the position stands as it is.
                Point p = o->client_to_screen({0, o->client_size().height});
                r.x += p.x;
                r.y += p.y;
            }
        }
        rect_ = r;
        changed(kChangeAll);
    }
    // Comes after the sizing because the frame, and without a layout the surface too, takes its
    // size from the client area.
    make_form();
    // The server only waits here; SHOW hands it to USE, unless a call to USE has replaced it by
    // then.
    if (a[2].is_object()) pending_server = a[2];
    return rt::Value();
}

void DATAWINDOW::make_form() {
    frame_ = rt::Ref<FormFrame>(new FormFrame);
    frame_->make(this);
    // With a layout the surface gets the template's size in pixels, whatever the client area
    // measures.
    Size s = layout_ ? Size{du_to_pixels(layout_->du, base_units_).width, du_to_pixels(layout_->du, base_units_).height}
                     : client_size();
    frame_->surface()->make(frame_.get(), s);
}

FormSurface* DATAWINDOW::surface() const { return frame_ ? frame_->surface() : nullptr; }

// Before make_form has run there is no surface, and the window itself takes the controls.
Element* DATAWINDOW::control_container() {
    if (FormSurface* s = surface()) return s;
    return this;
}

rt::Value DATAWINDOW::USE(rt::Args a) {
    server = a[0];
    // Dropping the waiting server keeps a later SHOW from putting it back over the one chosen
    // here.
    pending_server = rt::Value();
    return rt::Value(true);
}

rt::Value DATAWINDOW::SETMODAL(rt::Args a) {
    bool on = reg::flag_arg(a[0], true);
    // Every call first undoes the previous one, so repeated calls do not stack and switching off
    // needs no further work.
    for (auto& w : made_modal_)
        if (w->alive()) w->set_enabled(true);
    made_modal_.clear();
    if (!on || !alive()) return rt::Value(true);
    std::vector<WINDOW*> others;
    // A window with a parent disables its siblings; one without disables the other top windows.
    if (parent_) {
        for (Element* e : parent_->children())
            if (WINDOW* w = dynamic_cast<WINDOW*>(e); w && w != this) others.push_back(w);
    } else {
        for (WINDOW* w : model().top_windows())
            if (w != this) others.push_back(w);
    }
    for (WINDOW* w : others)
        if (w->enabled()) {
            // Only windows that were enabled are remembered, so one disabled for another reason
            // stays disabled when the modal state ends.
            w->set_enabled(false);
            made_modal_.emplace_back(w);
        }
    return rt::Value(true);
}

// A window that goes away while modal must release the others, or they would stay disabled.
void DATAWINDOW::on_detach() {
    for (auto& w : made_modal_)
        if (w->alive()) w->set_enabled(true);
    made_modal_.clear();
}

// Loads from the server by default and writes to it when the flag is false. The result is false
// only without a server; controls that are skipped do not change it.
rt::Value DATAWINDOW::LOADUNLOADDATA(rt::Args a) {
    bool load = reg::flag_arg(a[0], true);
    if (!server.is_object()) return rt::Value(false);
    rt::Object& s = *server.object_value();
    for (const rt::Value& v : data_controls) {
        CONTROL* c = v.is_object() ? dynamic_cast<CONTROL*>(v.object_value()) : nullptr;
        // The name is the key to the field, so a control without one cannot be matched.
        if (!c || !c->alive() || c->name_symbol().is_null()) continue;
        rt::Value pos = rt::send(s, names::gui::BARRAYSERVER::Msg::FIELDPOS(), {rt::Value(c->name_symbol().name())});
        // A position that is not above zero means the server has no such field, and the control is
        // passed over.
        if (!pos.is_number() || pos.number_value() <= 0) continue;
        if (load)
            c->set_value(rt::send(s, names::gui::BARRAYSERVER::Msg::FIELDGET(), {pos}));
        else
            rt::send(s, names::gui::BARRAYSERVER::Msg::FIELDPUT(), {pos, c->value()});
    }
    return rt::Value(true);
}

rt::Value DATAWINDOW::SHOW(rt::Args a) {
    if (!alive()) return rt::Value();
    // Holds the window through the modal loop, since result_ is still read after it even if the
    // window is destroyed meanwhile.
    rt::Ref<DATAWINDOW> keep(this);
    if (pending_server.is_object()) USE({pending_server});
    int state = a.has(0) ? static_cast<int>(a[0].as_long("SHOW")) : kShowNormal;
    if (dialog_mode_) {
        // Centering is done before showing, and a dialog is then shown in the normal state
        // whatever state was asked for.
        if (state == kShowCentered) center();
        show_window(kShowNormal);
        model().run_modal(*this);
        return result_;
    }
    show_window(state);
    return rt::Value();
}

rt::Value DATAWINDOW::HIDE(rt::Args a) {
    WINDOW::HIDE(a);
    // Ending the loop lets the SHOW call that is waiting in run_modal return its result.
    if (dialog_mode_ && model().in_modal(*this)) model().end_modal(*this);
    return rt::Value();
}

rt::Value DATAWINDOW::DESTROY(rt::Args a) { return WINDOW::DESTROY(a); }

rt::Value DATAWINDOW::DISPATCH(EVENT* e) {
    // The frame is refitted before the base class handles the event, so handlers called from there
    // find it at its new size.
    if (e && e->msg == WM_SIZE && frame_) frame_->fit();
    return WINDOW::DISPATCH(e);
}

rt::Value DATAWINDOW::EDITFOCUSCHANGE(EVENT* e) {
    // A modified control that loses the focus takes its text into its value
    // and, when the value changed, runs its field spec's validations; a
    // failure is shown in the status bar.
    EDITFOCUSCHANGEEVENT* f = dynamic_cast<EDITFOCUSCHANGEEVENT*>(e);
    if (!f || f->gotfocus) return rt::Value();
    CONTROL* c = f->control_ptr();
    if (!c || !c->modified) return rt::Value();
    // Both are cleared first, so that what is tested after update() stems from this edit alone.
    c->value_changed = false;
    c->status = rt::Value();
    c->update();
    // A text the edit could not take (a date that does not exist) or a
    // value its field spec refuses.
    if (!c->status.is_nil() || (c->value_changed && !c->perform_validations())) {
        std::string text;
        // The description is preferred and the caption stands in when it is empty. A status
        // without label parts still sends an error message, with empty text.
        if (LabelParts h = label_parts(c->status); h.ok) text = h.description.empty() ? h.caption : h.description;
        STATUSMESSAGE({rt::Value(text), rt::Value(static_cast<int>(kStatusError))});
    }
    return rt::Value();
}

rt::Value DATAWINDOW::SETUPDATACONTROL(rt::Args a) {
    if (a[0].is_object() && dynamic_cast<RADIOBUTTONGROUP*>(a[0].object_value()) && !holds_object(radio_groups, a[0]))
        radio_groups.add(a[0]);
    // Whether a control takes part in loading and unloading is decided at registration; changing
    // DATAAWARE later does not move those already set up.
    if (data_aware && !holds_object(data_controls, a[0])) data_controls.add(a[0]);
    if (frame_) frame_->ADDCONTROL({a[0]});
    return rt::Value(this);
}

// These controls reach the frame but not data_controls, so LOADUNLOADDATA does not touch them.
rt::Value DATAWINDOW::SETUPNONDATACONTROL(rt::Args a) {
    if (frame_) frame_->ADDCONTROL({a[0]});
    return rt::Value(this);
}

const rt::Class& DATAWINDOW::static_class() {
    using D = DATAWINDOW;
    static const rt::Class& c =
        rt::ClassDef<D>("DATAWINDOW", CHILDAPPWINDOW::static_class())
            .creatable()
            .declared()
            .access("DATAAWARE", reg::Getter<D>([](D& d) { return rt::Value(d.data_aware); }))
            .assign("DATAAWARE", reg::Setter<D>([](D& d, const rt::Value& v) {
                        d.data_aware = reg::truthy(v);
                        return v;
                    }))
            .method("__SETUPDATACONTROL", &D::SETUPDATACONTROL)
            .method("__SETUPNONDATACONTROL", &D::SETUPNONDATACONTROL)
            .method("__DATADIALOGMODE", reg::Method<D>([](D& d, rt::Args a) {
                        // SHOW reads this mode when it is called, so it has to be set before then
                        // to decide between modal and plain showing.
                        d.set_dialog_mode(reg::flag_arg(a[0], true));
                        return rt::Value();
                    }))
            .access("FORMFRAME", reg::Getter<D>([](D& d) { return rt::Value(d.form_frame()); }))
            .access("SURFACE", reg::Getter<D>([](D& d) { return rt::Value(d.surface()); }))
            .access("SERVER", reg::Getter<D>([](D& d) { return d.server; }))
            .access("RADIOGROUPS", reg::Getter<D>([](D& d) { return rt::Value(d.radio_groups); }))
            .access("DATACONTROLS", reg::Getter<D>([](D& d) { return rt::Value(d.data_controls); }))
            .access("CURRENTCONTROL", reg::Getter<D>([](D& d) {
                        Element* f = model().focus();
                        CONTROL* c = dynamic_cast<CONTROL*>(f);
                        // The focus belongs to the whole model, so a control focused in another
                        // window gives nil here.
                        return c && c->owner_window() == &d ? rt::Value(c) : rt::Value();
                    }))
            .access("PREVENTAUTOLAYOUT", reg::Getter<D>([](D& d) { return rt::Value(d.prevent_auto_layout); }))
            .assign("PREVENTAUTOLAYOUT", reg::Setter<D>([](D& d, const rt::Value& v) {
                        d.prevent_auto_layout = reg::truthy(v);
                        return v;
                    }))
            .access("ISDATADIALOG", reg::Getter<D>([](D& d) { return rt::Value(d.dialog_mode()); }))
            .build();
    return c;
}

// Set at construction, so SHOW is modal whatever the owner is; INIT can only turn the mode on, not
// off.
DATADIALOG::DATADIALOG() { dialog_mode_ = true; }

const rt::Class& DATADIALOG::static_class() {
    static const rt::Class& c = rt::ClassDef<DATADIALOG>("DATADIALOG", DATAWINDOW::static_class()).creatable().build();
    return c;
}

}  // namespace gui
