/*
 * Carries controls from creation through input to their values and back to the owner window.
 * init_common() places a control and attaches it; from then on messages enter DISPATCH, which
 * calls a handler such as KEYDOWN, and that runs the kind's default action. Text controls first
 * pass through an installed extension or apply_rules(), which offers keys to the owner and may
 * swallow them. Controls report back with notify(), as WM_COMMAND. Handlers can run program code
 * that closes the window, so many methods hold a reference to the control and ask alive() again
 * after a call.
 */
#include "platform/gui/control.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/backend.h"
#include "platform/gui/control.names.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/datawindow.names.h"
#include "platform/gui/dialog.names.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/names.value.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"

namespace gui {

namespace {

// A handler called as a message would call it: the control lives through it
// (a handler may close the window that holds it).
rt::Value held_through(CONTROL& c, rt::Value (CONTROL::*handler)(EVENT*), EVENT* e) {
    rt::Ref<CONTROL> keep(&c);
    return (c.*handler)(e);
}

// A key event's handler, given the event as its method by name would be.
rt::Value held_through(CONTROL& c, rt::Value (CONTROL::*handler)(KEYEVENT*), EVENT* e) {
    rt::Ref<CONTROL> keep(&c);
    return (c.*handler)(event_arg<KEYEVENT>(rt::Value(e)));
}

// The function object is made at the first call, so an extension can be installed during static
// initialisation in any order of the source files.
TEXTCONTROL::DispatchExtension& extension() {
    static TEXTCONTROL::DispatchExtension fn;
    return fn;
}

// Takes a plain number or a RESOURCEID, whose ID may itself be another RESOURCEID and is followed
// in turn. Anything else gives 0.
int id_of(const rt::Value& v) {
    if (v.is_number()) return static_cast<int>(v.as_long("CONTROL"));
    if (RESOURCEID* r = v.is_object() ? dynamic_cast<RESOURCEID*>(v.object_value()) : nullptr) return id_of(r->ID);
    return 0;
}

// Makes a KEYEVENT of its own for the owner's handlers: the source may be a plain EVENT, and
// changes made to the copy do not reach the event still being dispatched. The character is carried
// over only when the source is a KEYEVENT.
rt::Ref<KEYEVENT> copy_key_event(const EVENT& e) {
    rt::Ref<KEYEVENT> k(new KEYEVENT);
    k->hwnd = e.hwnd;
    k->msg = e.msg;
    k->wparam = e.wparam;
    k->lparam = e.lparam;
    k->window = e.window;
    if (const KEYEVENT* src = dynamic_cast<const KEYEVENT*>(&e)) k->ascii = src->ascii;
    return k;
}

// Only a numeric 0 counts as a refusal. A handler that returns nil, as one without a result does,
// lets the key go on.
bool answered_zero(const rt::Value& v) { return v.is_number() && v.number_value() == 0; }

}  // namespace

// ---- CONTROL ---------------------------------------------------------------------

CONTROL::CONTROL() { visible_ = true; }

CONTROL::~CONTROL() = default;

// The common part of INIT. Arguments are owner, id, origin and size; then a caption, for kinds
// that take one; then a style. The owner's layout, if it has a template for this id, supplies what
// is left out.
void CONTROL::init_common(rt::Args a) {
    // A control that is already alive is left untouched, so a second INIT neither attaches it
    // twice nor moves it.
    if (alive()) return;
    WINDOW* w = a[0].is_object() ? dynamic_cast<WINDOW*>(a[0].object_value()) : nullptr;
    if (!w || !w->alive()) throw rt::Error::arg(class_name().name(), {a[0]}, "Argument error: owner window expected");
    owner_ = a[0];
    id_ = id_of(a[1]);
    // The parent in the element tree is the owner's control container, which may differ from the
    // owner itself; positions below are measured in its client area.
    Element* parent = w->control_container();
    const ControlTemplate* t = w->layout() ? w->layout()->find(id_) : nullptr;
    uint32_t st = kind_style() | WS_VISIBLE;
    // Index of the first argument after the four fixed ones; it moves on as the caption is taken.
    int next = 4;
    if (a.has(2)) {
        Point o = to_point(a[2], "CONTROL");
        Size s = a.has(3) ? to_size(a[3], "CONTROL") : Size{};
        int ch = parent->client_size().height;
        // The origin given is the lower left corner with y growing upwards, while rect_ is kept
        // from the top. In a client area 300 high, y 20 with height 30 gives a top of 300 - 20 -
        // 30 = 250.
        rect_ = {o.x, ch - o.y - s.height, s.width, s.height};
        // With an explicit origin only the extended style is taken from the template; its place,
        // caption, style and name are not used.
        if (t) exstyle_ = t->exstyle;
    } else if (t) {
        rect_ = w->layout_rect(*t);
        caption_ = t->text;
        // The kind's own bits and the standard ones of the template's kind form the base, over
        // which the template's style is merged.
        st = merge_style(st | standard_style(t->kind), t->style);
        exstyle_ = t->exstyle;
        if (!t->name.is_null()) namesym_ = t->name;
    }
    // For kinds with a caption the place is passed over even when it holds no string, so the style
    // is always argument 5 for them and argument 4 for the others. A missing caption keeps the
    // template's text.
    if (init_takes_caption() && a[next].is_string()) {
        caption_ = std::string(a[next].string_value());
        ++next;
    } else if (init_takes_caption()) {
        ++next;
    }
    // Merged last, so a style given in the call has its say over the template's.
    if (a[next].is_number()) st = merge_style(st, static_cast<uint32_t>(a[next].as_int("CONTROL")));
    style_ = st;
    // Taken from the finished style, since the merges above may have changed WS_VISIBLE from its
    // starting value.
    visible_ = (st & WS_VISIBLE) != 0;
    // The control must be attached and known to the window before the setup message below, as the
    // program's handler for that message receives the control itself.
    attach(parent);
    w->add_control(this);
    // The window remembers the id of its default button; apply_rules() compares against it when
    // Enter is pressed.
    if (PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(this); b && b->is_default()) w->note_default_button(id_);
    // A data window is told of each new control, with one message for data controls and another
    // for the rest, as the last step of creation.
    if (dynamic_cast<DATAWINDOW*>(w))
        rt::send(*w,
                 is_data_control() ? names::gui::DATAWINDOW::Msg::__SETUPDATACONTROL()
                                   : names::gui::DATAWINDOW::Msg::__SETUPNONDATACONTROL(),
                 {rt::Value(this)});
}

rt::Value CONTROL::INIT(rt::Args a) {
    init_common(a);
    return rt::Value();
}

// Only stores the two values: visible_ is not adjusted and no change is announced.
void CONTROL::set_layout_style(uint32_t st, uint32_t ex) {
    style_ = st;
    exstyle_ = ex;
}

rt::Value CONTROL::SHOW(rt::Args) {
    set_visible(true);
    return rt::Value();
}

rt::Value CONTROL::HIDE(rt::Args) {
    set_visible(false);
    return rt::Value();
}

rt::Value CONTROL::ENABLE(rt::Args) {
    set_enabled(true);
    return rt::Value(true);
}

rt::Value CONTROL::DISABLE(rt::Args) {
    set_enabled(false);
    return rt::Value(true);
}

rt::Value CONTROL::SETFOCUS(rt::Args) {
    if (alive()) model().set_focus(this);
    return rt::Value();
}

rt::Value CONTROL::DESTROY(rt::Args) {
    if (!alive()) return rt::Value();
    // Once the window forgets the control, its reference may have been the last one; this one lets
    // the method finish.
    rt::Ref<CONTROL> keep(this);
    detach();
    if (WINDOW* w = window()) w->forget_control(this);
    return rt::Value();
}

uint32_t CONTROL::focus_code(bool got) const { return got ? NC_SETFOCUS : NC_KILLFOCUS; }

// Tells the owner window with WM_COMMAND, built as Windows does it: the control's id and the
// notification code together in wparam, the handle in lparam. Does nothing once the control or its
// window is gone.
void CONTROL::notify(uint32_t code) {
    WINDOW* w = window();
    if (w && w->alive() && alive())
        model().send(*w, WM_COMMAND, make_wparam(static_cast<uint32_t>(id_), code), static_cast<intptr_t>(handle_));
}

void CONTROL::default_key(KEYEVENT*) {}
void CONTROL::default_char(uint32_t) {}

rt::Value CONTROL::KEYDOWN(KEYEVENT* e) {
    // The built-in action hangs on this base handler. An override that does not call it suppresses
    // the control's own reaction to the key.
    if (e) default_key(e);
    return rt::Value();
}

rt::Value CONTROL::KEYUP(KEYEVENT* e) {
    // KEYUP also receives WM_SYSKEYUP, so the message is checked: Space released with Alt held
    // does not press the button.
    if (e && e->KEYCODE() == VK_SPACE && e->msg == WM_KEYUP)
        if (BUTTON* b = dynamic_cast<BUTTON*>(this)) b->press();
    return rt::Value();
}

rt::Value CONTROL::KEYCHAR(KEYEVENT* e) {
    // WM_SYSCHAR arrives here too but enters no character; only WM_CHAR does.
    if (e && e->msg == WM_CHAR) default_char(e->ascii);
    return rt::Value();
}

rt::Value CONTROL::FOCUSCHANGE(EVENT*) { return rt::Value(); }

rt::Value CONTROL::MOUSEBUTTONDOWN(EVENT* e) {
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    // Only mouse button 1 moves the focus, and only to a control that can take it and is enabled.
    if (m && m->button == 1 && focusable() && enabled()) model().set_focus(this);
    return rt::Value();
}

rt::Value CONTROL::MOUSEBUTTONUP(EVENT*) { return rt::Value(); }
rt::Value CONTROL::MOUSEBUTTONDOUBLECLICK(EVENT*) { return rt::Value(); }
rt::Value CONTROL::MOUSEMOVE(EVENT*) { return rt::Value(); }

// Translates a window message into the matching handler call. Messages that ask a question put the
// answer in event_return_ and return 1; a null event and messages not listed return 0.
rt::Value CONTROL::DISPATCH(EVENT* e) {
    if (!e) return rt::Value(0);
    // Holds the event for the whole dispatch, since a handler may drop other references to it.
    rt::Ref<EVENT> keep(e);
    rt::Value ev(e);
    switch (e->msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return held_through(*this, &CONTROL::KEYDOWN, e);
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return held_through(*this, &CONTROL::KEYUP, e);
        case WM_CHAR:
        case WM_SYSCHAR:
            return held_through(*this, &CONTROL::KEYCHAR, e);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            bool got = e->msg == WM_SETFOCUS;
            // The control's own handler runs before the owner hears of the focus change, and its
            // result is not used.
            held_through(*this, &CONTROL::FOCUSCHANGE, e);
            notify(focus_code(got));
            return rt::Value(0);
        }
        case WM_GETDLGCODE: event_return_ = rt::Value(dialog_code()); return rt::Value(1);
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            return held_through(*this, &CONTROL::MOUSEBUTTONDOWN, e);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            return held_through(*this, &CONTROL::MOUSEBUTTONUP, e);
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
            return held_through(*this, &CONTROL::MOUSEBUTTONDOUBLECLICK, e);
        case WM_MOUSEMOVE:
            return held_through(*this, &CONTROL::MOUSEMOVE, e);
        case WM_CONTEXTMENU:
            model().show_context_menu(*this, e->lparam);
            return rt::Value(0);
        case WM_DROPFILES:
            // The owner window takes the files, told which control they
            // were dropped on.
            if (WINDOW* w = owner_window()) return rt::send(*w, names::gui::WINDOW::Msg::DROP(), {ev});
            return rt::Value(0);
        case BM_CLICK:
            if (BUTTON* b = dynamic_cast<BUTTON*>(this)) b->click();
            return rt::Value(0);
        case BM_GETCHECK: event_return_ = rt::Value(reg::truthy(value()) ? 1 : 0); return rt::Value(1);
        // Any wparam other than 0 checks the control.
        case BM_SETCHECK: set_value(rt::Value(e->wparam != 0)); return rt::Value(0);
        // The low four bits hold the button kind as a number, so the old one must be cleared
        // before the new one is set: going from kind 1 to kind 2 without clearing would leave 3.
        case BM_SETSTYLE: set_style(0xF, false); set_style(static_cast<uint32_t>(e->wparam) & 0xF, true); return rt::Value(0);
        default: return rt::Value(0);
    }
}

// ---- values --------------------------------------------------------------------

rt::Value CONTROL::value() {
    // Input not yet taken over is stored before the read. This base version has no value and
    // answers nil.
    if (modified) update();
    return rt::Value();
}

void CONTROL::set_value(const rt::Value&) {}

// The assignment made by the program through VALUE. It answers the value as the control now holds
// it, which may differ from the one passed in.
rt::Value CONTROL::assign_value(const rt::Value& v) {
    set_value(v);
    value_changed = true;
    // Must come before value(), which would otherwise run update() for input that this assignment
    // has just replaced.
    modified = false;
    return value();
}

void CONTROL::set_text_value(std::string t) { set_caption(std::move(t)); }

void CONTROL::update() { modified = false; }

void CONTROL::set_fieldspec(const rt::Value& spec) {
    fieldspec = spec;
    // An edit control gets its stored value set once more, now with the new field spec in place.
    if (EDIT* ed = dynamic_cast<EDIT*>(this)) ed->set_value(ed->stored_value());
}

// Goes through value(), so input not yet taken over is stored first and is what gets checked.
bool CONTROL::perform_validations() { return validate(value()); }

// Asks the field spec, if there is one with a PERFORMVALIDATIONS method; without it every value
// passes. On failure status explains why, and on success it is nil.
bool CONTROL::validate(const rt::Value& v) {
    // Cleared first so that the reason for an earlier failure does not outlive a value that now
    // passes.
    status = rt::Value();
    if (!fieldspec.is_object()) return true;
    rt::Object& fs = *fieldspec.object_value();
    if (!rt::is_method(fs, names::platform_gui::msg::PERFORMVALIDATIONS())) return true;
    rt::Value ok = rt::send(fs, names::platform_gui::msg::PERFORMVALIDATIONS(), {v});
    if (reg::truthy(ok)) return true;
    if (rt::is_access(fs, names::platform_gui::msg::STATUS()))
        status = rt::access(fs, names::platform_gui::msg::STATUS());
    // A spec that refuses without giving a reason still leaves a non-nil status, so status can be
    // relied on after FALSE.
    if (status.is_nil()) status = make_hyperlabel(names::platform_gui::value::INVALID(), "Invalid value");
    return false;
}

// ---- TEXTCONTROL -------------------------------------------------------------------

void TEXTCONTROL::set_dispatch_extension(DispatchExtension fn) { extension() = std::move(fn); }

rt::Value TEXTCONTROL::DISPATCH(EVENT* e) {
    // An installed extension takes the place of apply_rules() altogether; the rules then run only
    // if the extension calls them.
    if (extension()) return extension()(*this, e);
    return apply_rules(e);
}

// Handles Enter, Tab and arrow movement, then offers keys to the owner, and passes what remains to
// control_dispatch(). Where a key is used up here, event_return_ is set and control_dispatch() is
// not reached.
rt::Value TEXTCONTROL::apply_rules(EVENT* e) {
    if (!e) return control_dispatch(e);
    rt::Ref<EVENT> keep(e);
    WINDOW* owner = window();
    // For key messages and for WM_GETDLGCODE Windows puts the virtual key in wparam; for other
    // messages this number is not used below.
    int vk = static_cast<int>(e->wparam);
    bool push = dynamic_cast<PUSHBUTTON*>(this) != nullptr;
    bool combo = dynamic_cast<COMBOBOX*>(this) != nullptr;
    // A combo box is not counted as a list, so Enter moves on from a combo box but is left to a
    // list box.
    bool list = dynamic_cast<LISTBOX*>(this) != nullptr && !combo;
    bool mle = dynamic_cast<MULTILINEEDIT*>(this) != nullptr;
    if (e->msg == WM_GETDLGCODE) {
        // Brings the default button mark in line with this push button before the dialog manager
        // reads its dialog code.
        if (push) model().sync_default_button(this);
        if (vk == VK_RETURN && !push && !mle && !list) {
            // Enter moves on as Tab does (and the dialog manager presses
            // the default push button); on the field just before that
            // button the focus stays, as the button runs.
            Element* next = model().next_tab_item(model().dialog_container(this), this, false);
            PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(next);
            // The window must have a default button, and the next tab stop must be that button,
            // shown and able to take input. Only then is Enter left to run it from here; otherwise
            // a Tab is posted.
            if (b && owner && owner->default_id() && b->control_id() == owner->default_id() && b->shown() &&
                b->input_enabled())
                return control_dispatch(e);
            post(WM_KEYDOWN, VK_TAB, 0);
            event_return_ = rt::Value(0);
            return rt::Value(0);
        }
        // Tab ends the arrow movement that this control began. Its own flag and the window's are
        // cleared together, so a later arrow key can start it again.
        if (vk == VK_TAB && arrow_mode) {
            if (owner) owner->arrow_navigation = false;
            arrow_mode = false;
        }
        return control_dispatch(e);
    }
    if (e->msg == WM_KEYDOWN || e->msg == WM_SYSKEYDOWN || e->msg == WM_KEYUP) {
        // The first Up or Down in a single line edit switches the window to arrow movement and
        // posts the key again. The flag is set before posting, so the second arrival fails this
        // test and goes on to the normal handling instead of being posted for ever.
        if (e->msg == WM_KEYDOWN && (vk == VK_UP || vk == VK_DOWN) && dynamic_cast<SINGLELINEEDIT*>(this) && owner &&
            !owner->arrow_navigation) {
            owner->arrow_navigation = true;
            arrow_mode = true;
            post(WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
            event_return_ = rt::Value(0);
            return rt::Value(0);
        }
        // On release of Enter or Tab without Shift, a marked control skips the run of marked
        // controls that follows it.
        if (focus_when_up_arrow() && e->msg == WM_KEYUP && (vk == VK_RETURN || vk == VK_TAB) &&
            !model().key_down(VK_SHIFT)) {
            Element* container = model().dialog_container(this);
            CONTROL* last = this;
            Element* next = model().next_tab_item(container, this, false);
            // Walks to the end of the run. With A and B marked and C not, starting at A leaves
            // last at B, and the Tab is posted there. The walk also stops on returning to the
            // start, and the count of 1000 ends it if the tab order circles without doing so.
            for (int guard = 0; guard < 1000 && next && next != this; ++guard) {
                TEXTCONTROL* t = dynamic_cast<TEXTCONTROL*>(next);
                if (!t || !t->focus_when_up_arrow()) break;
                last = t;
                next = model().next_tab_item(container, t, false);
            }
            last->post(WM_KEYDOWN, VK_TAB, 0);
            event_return_ = rt::Value(0);
            return rt::Value(0);
        }
        // The owner is asked before the control acts, and its answer of 0 uses up the key. F4 in a
        // combo box bypasses the owner and goes straight to the control.
        if (!(combo && vk == VK_F4) && owner && !dispatch_keydown(e)) {
            // Replaces the 0 that dispatch_keydown() has just stored; a rich edit reports 1 for a
            // swallowed key where other controls report 0.
            event_return_ = rt::Value(dynamic_cast<RICHEDIT*>(this) ? 1 : 0);
            return event_return_;
        }
    }
    return control_dispatch(e);
}

// Offers a key to the owner window's KEYDOWN or KEYUP and tells whether the control may go on with
// it. TRUE means it may; that is also the answer without an event or an owner, and for messages
// that are no keys.
bool TEXTCONTROL::dispatch_keydown(EVENT* e) {
    WINDOW* owner = window();
    if (!e || !owner) return true;
    rt::Ref<EVENT> keep(e);
    int vk = static_cast<int>(e->wparam);
    bool pass = true;
    if (e->msg == WM_KEYDOWN || e->msg == WM_SYSKEYDOWN) {
        pass = !answered_zero(rt::send(*owner, names::gui::WINDOW::Msg::KEYDOWN(), {rt::Value(copy_key_event(*e))}));
    } else if (e->msg == WM_KEYUP) {
        // Releasing Escape puts back the last value before the owner's KEYUP runs, so that handler
        // already sees the restored control. A rich edit keeps its text.
        if (vk == VK_ESCAPE && !dynamic_cast<RICHEDIT*>(this)) {
            if (EDIT* ed = dynamic_cast<EDIT*>(this))
                ed->reshow_value();
            else if (COMBOBOX* cb = dynamic_cast<COMBOBOX*>(this))
                cb->restore();
            else if (LISTBOX* lb = dynamic_cast<LISTBOX*>(this))
                lb->select(lb->current(), false);
        }
        pass = !answered_zero(rt::send(*owner, names::gui::WINDOW::Msg::KEYUP(), {rt::Value(copy_key_event(*e))}));
    }
    if (!pass) event_return_ = rt::Value(0);
    return pass;
}

// Gives the object that stands for this control. For a radio button handed another radio button,
// this is the group holding that other button; in all remaining cases it is the control itself.
rt::Value TEXTCONTROL::updated_self(const rt::Value& other) {
    if (dynamic_cast<RADIOBUTTON*>(this) && other.is_object()) {
        if (auto* b = dynamic_cast<RADIOBUTTON*>(other.object_value()); b && window()) {
            rt::Object& w = *window();
            // The two window classes each have their own symbol scope, so the one fitting the
            // window is chosen.
            const rt::Symbol& radio_groups = dynamic_cast<DATAWINDOW*>(&w)
                                                 ? names::gui::DATAWINDOW::Msg::RADIOGROUPS()
                                                 : names::gui::DIALOGWINDOW::Msg::RADIOGROUPS();
            // A window without a RADIOGROUPS access gives nil, which is no array, so the search is
            // skipped.
            rt::Value groups = rt::is_access(w, radio_groups) ? rt::access(w, radio_groups) : rt::Value();
            if (groups.is_array())
                for (const rt::Value& g : groups.array_value())
                    if (auto* grp = g.is_object() ? dynamic_cast<RADIOBUTTONGROUP*>(g.object_value()) : nullptr;
                        grp && grp->has(b))
                        return g;
        }
    }
    return rt::Value(this);
}

// FOCUSWHENUPARROW lives in that property object, so it has to be assigned after the hyperlabel; a
// value set before is lost.
void TEXTCONTROL::set_hyperlabel(const rt::Value& hl) {
    CONTROL::set_hyperlabel(hl);
    // Every assignment starts the control's property object afresh.
    ext_property = rt::Value(rt::create(names::platform_gui::cls::EXTENTEDTEXTCONTROLPROPERTY()));
}

// Without a property object, or with one of another class, the answer is FALSE.
bool CONTROL::focus_when_up_arrow() const {
    auto* p =
        ext_property.is_object() ? dynamic_cast<EXTENTEDTEXTCONTROLPROPERTY*>(ext_property.object_value()) : nullptr;
    return p && reg::truthy(p->FOCUSWHENUPARROW);
}

void CONTROL::set_focus_when_up_arrow(bool on) {
    // The property object is made on first need. If some object is already there it is kept, and
    // one of another class is left unchanged.
    if (!ext_property.is_object())
        ext_property = rt::Value(rt::create(names::platform_gui::cls::EXTENTEDTEXTCONTROLPROPERTY()));
    if (auto* p = dynamic_cast<EXTENTEDTEXTCONTROLPROPERTY*>(ext_property.object_value()))
        p->FOCUSWHENUPARROW = rt::Value(on);
}

const rt::Class& EXTENTEDTEXTCONTROLPROPERTY::static_class() {
    using P = EXTENTEDTEXTCONTROLPROPERTY;
    static const rt::Class& c = rt::ClassDef<P>("EXTENTEDTEXTCONTROLPROPERTY")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- fixed texts, group boxes, radio groups ----------------------------------------

int FIXEDTEXT::dialog_code() const { return DLGC_STATIC; }

// A fixed text's value is its caption: strings are taken as they are, nil empties it, and other
// values are turned into text.
void FIXEDTEXT::set_value(const rt::Value& v) { set_caption(v.is_string() ? std::string(v.string_value()) : v.is_nil() ? std::string() : v.to_text()); }

void FIXEDTEXT::set_text_value(std::string t) { set_caption(std::move(t)); }

int GROUPBOX::dialog_code() const { return DLGC_STATIC; }

uint32_t GROUPBOX::kind_style() const { return BS_GROUPBOX; }

bool GROUPBOX::holds(const Rect& r) const {
    // Looks only at the top left corner of r, which must lie strictly inside. In a box at 10,10
    // sized 100 by 50, a control at 11,11 is held even if it sticks out on the right, and one at x
    // 10 is not.
    return r.x > rect_.x && r.y > rect_.y && r.x < rect_.right() && r.y < rect_.bottom();
}

rt::Value RADIOBUTTONGROUP::INIT(rt::Args a) { return CONTROL::INIT(a); }

rt::Value RADIOBUTTONGROUP::FILLUSING(rt::Args a) {
    // The new list replaces the old one; an argument that is not an array leaves the group empty.
    members_.clear();
    if (!a[0].is_array()) return rt::Value();
    for (const rt::Value& row : a[0].array_value()) {
        if (!row.is_array()) continue;
        rt::Array pair = row.array_value();
        // Each row is a pair counted from 1: the button, then the value the group has when that
        // button is checked. Rows of another shape are passed over.
        RADIOBUTTON* b = pair.get(1).is_object() ? dynamic_cast<RADIOBUTTON*>(pair.get(1).object_value()) : nullptr;
        if (b) members_.emplace_back(rt::Ref<RADIOBUTTON>(b), pair.get(2));
    }
    return rt::Value();
}

// The value of the first checked member, in the order given to FILLUSING, or nil when none is
// checked.
rt::Value RADIOBUTTONGROUP::value() {
    for (auto& [b, v] : members_)
        if (b->checked) return v;
    return rt::Value();
}

void RADIOBUTTONGROUP::set_value(const rt::Value& v) {
    for (auto& [b, val] : members_) {
        // The kinds must agree before equal() is asked, so the number 1 does not match the text
        // "1".
        bool hit = val.kind() == v.kind() && rt::equal(val, v);
        // Set on every member, which also clears the ones that do not match; a value that no
        // member has unchecks them all.
        b->set_value(rt::Value(hit));
    }
    changed(kChangeValue);
}

bool RADIOBUTTONGROUP::has(const RADIOBUTTON* b) const {
    for (auto& m : members_)
        if (m.first.get() == b) return true;
    return false;
}

// ---- buttons ---------------------------------------------------------------------------

void BUTTON::press() {
    if (!alive()) return;
    // The owner's command handler may close the window, and with it drop the last other reference
    // to this button.
    rt::Ref<BUTTON> keep(this);
    notify(BN_CLICKED);
}

void BUTTON::default_key(KEYEVENT*) {}

// A click made by a message. It follows the path of a real one: the button must accept input and
// must get the focus before it is pressed.
void BUTTON::click() {
    if (!alive() || !input_enabled()) return;
    rt::Ref<BUTTON> keep(this);
    model().set_focus(this);
    // Moving the focus runs handlers that can destroy the button or send the focus elsewhere; in
    // both cases nothing is pressed.
    if (alive() && model().focus() == this) press();
}

rt::Value BUTTON::MOUSEBUTTONUP(EVENT* e) {
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    // A button whose press did not keep the focus (the field it left held
    // the focus back) is not clicked.
    if (m && m->button == 1 && enabled() && model().focus() == this) {
        Size s = client_size();
        // Releasing the mouse outside the button cancels the click. The far edges count as inside.
        if (m->position.x >= 0 && m->position.y >= 0 && m->position.x <= s.width && m->position.y <= s.height) press();
    }
    return rt::Value();
}

rt::Value BUTTON::MOUSEBUTTONDOUBLECLICK(EVENT* e) {
    // The second press of a double click is a press as the first was: it
    // takes the focus, and its release clicks the button (a button the
    // first click's command left without the focus is clicked again).
    rt::Ref<BUTTON> keep(this);
    CONTROL::MOUSEBUTTONDOWN(e);
    // Taking the focus may have destroyed the button, so it is asked again before the owner is
    // told.
    if (alive()) notify(BN_DOUBLECLICKED);
    return rt::Value();
}

uint32_t BUTTON::focus_code(bool got) const { return got ? BN_SETFOCUS : BN_KILLFOCUS; }

int PUSHBUTTON::dialog_code() const {
    // The dialog manager learns from this code which push button is the default one.
    return DLGC_BUTTON | (is_default() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

uint32_t PUSHBUTTON::kind_style() const { return WS_TABSTOP | BS_PUSHBUTTON; }

// The kind is a number in the low four bits, so it is compared as a whole and not tested bit by
// bit.
bool PUSHBUTTON::is_default() const { return (style_ & 0xF) == BS_DEFPUSHBUTTON; }

void PUSHBUTTON::set_default(bool on) {
    uint32_t kind = style_ & 0xF;
    // Only plain and default push buttons can change places; another button kind stays as it is.
    // Nothing is done either when the state already fits.
    if ((kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) || on == is_default()) return;
    // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so turning this one bit on or off switches
    // between them.
    set_style(BS_DEFPUSHBUTTON, on);
}

int CHECKBOX::dialog_code() const { return DLGC_BUTTON; }

uint32_t CHECKBOX::kind_style() const { return WS_TABSTOP | BS_AUTOCHECKBOX; }

void CHECKBOX::press() {
    // The state flips before the owner is notified, so its command handler reads the new state.
    // Boxes without the automatic style only notify, and the program sets the state itself.
    if ((style_ & 0xF) == BS_AUTOCHECKBOX) set_value(rt::Value(!checked));
    BUTTON::press();
}

void CHECKBOX::set_value(const rt::Value& v) {
    checked = reg::truthy(v);
    changed(kChangeValue);
}

int RADIOBUTTON::dialog_code() const { return DLGC_BUTTON | DLGC_RADIOBUTTON; }

uint32_t RADIOBUTTON::kind_style() const { return WS_TABSTOP | BS_AUTORADIOBUTTON; }

void RADIOBUTTON::press() {
    // As with check boxes, the selection moves before the owner hears of the click, and only for
    // the automatic style.
    if ((style_ & 0xF) == BS_AUTORADIOBUTTON) check();
    BUTTON::press();
}

void RADIOBUTTON::set_value(const rt::Value& v) {
    checked = reg::truthy(v);
    changed(kChangeValue);
}

// Clears the other buttons first, so that two are not checked at once while changes are announced.
// Only mates that were checked are set, which spares the others a change notice.
void RADIOBUTTON::check() {
    for (RADIOBUTTON* m : group_mates())
        if (m->checked) m->set_value(rt::Value(false));
    set_value(rt::Value(true));
}

// Searches the window's controls for a group that lists this button; if several do, the first one
// counts. Null means the button belongs to no such group.
RADIOBUTTONGROUP* RADIOBUTTON::group() const {
    WINDOW* w = window();
    if (!w) return nullptr;
    for (auto& c : w->controls())
        if (RADIOBUTTONGROUP* g = dynamic_cast<RADIOBUTTONGROUP*>(c.get()); g && g->has(this)) return g;
    return nullptr;
}

// The buttons that must go off when this one goes on, itself excluded. A RADIOBUTTONGROUP decides
// if there is one; otherwise the WS_GROUP marks among the parent's children do, as in a Windows
// dialog.
std::vector<RADIOBUTTON*> RADIOBUTTON::group_mates() const {
    std::vector<RADIOBUTTON*> out;
    if (RADIOBUTTONGROUP* g = group()) {
        for (auto& m : g->members())
            if (m.first.get() != this) out.push_back(m.first.get());
        return out;
    }
    if (!parent_) return out;
    const std::vector<Element*>& kids = parent_->children();
    auto it = std::find(kids.begin(), kids.end(), this);
    if (it == kids.end()) return out;
    size_t i = static_cast<size_t>(it - kids.begin());
    // The run reaches back to the nearest child with WS_GROUP, inclusive, and forward to just
    // before the next. With the mark on children 0 and 3 of five, child 1 gives 0 to 2 and child 3
    // gives 3 to 4.
    size_t first = i, last = i;
    while (first > 0 && !kids[first]->has_style(WS_GROUP)) --first;
    while (last + 1 < kids.size() && !kids[last + 1]->has_style(WS_GROUP)) ++last;
    // Children of other kinds inside the run are passed over without ending it.
    for (size_t j = first; j <= last; ++j)
        if (RADIOBUTTON* r = dynamic_cast<RADIOBUTTON*>(kids[j]); r && r != this) out.push_back(r);
    return out;
}

// ---- proportional owner alignment --------------------------------------------------------

namespace {

// A count and not a flag, because placing one control may resize others within it and so enter
// this state again.
int t_following = 0;

// Raises the count for its own lifetime, so it is lowered even when a resize throws.
struct Following {
    Following() { ++t_following; }
    ~Following() { --t_following; }
};

int scaled(int v, int now, int before) {
    // Multiplying as double keeps large sizes from overflowing int, and the divisor is at least 1.
    // 50 scaled from 200 to 300 gives 75; 33 scaled from 100 to 150 gives 49.5, rounded to 50.
    return static_cast<int>(std::lround(static_cast<double>(v) * now / std::max(1, before)));
}

}  // namespace

bool CONTROL::proportional() const {
    return owner_alignment.is_number() && owner_alignment.as_long() == kOwnerAlignProportional;
}

// Lets code reached through set_rect() tell a move made by follow_proportionally() from one made
// by the program.
bool following_alignment() { return t_following > 0; }

// Moves and sizes the children with proportional alignment when their box goes from one size to
// another; other children stay where they are.
void follow_proportionally(Element& box, Size before, Size now) {
    // Without a real earlier size there is nothing to scale from.
    if (before == now || before.width <= 0 || before.height <= 0) return;
    rt::Ref<Element> keep(&box);
    for (Element* k : std::vector<Element*>(box.children())) {
        auto* c = dynamic_cast<CONTROL*>(k);
        if (!c || !c->alive() || !c->proportional()) continue;
        // Scaled from where it lay when it first followed, so that many
        // resizes add up to no drift.
        if (!c->aligned_place) {
            c->aligned_place = true;
            c->aligned_rect = c->rect();
            c->aligned_in = before;
        }
        const Rect& r = c->aligned_rect;
        const Size& in = c->aligned_in;
        // Edges are scaled, not widths, so that neighbours keep touching. From 100 to 150, spans 0
        // to 33 and 33 to 66 become 0 to 50 and 50 to 99; scaling the second width by itself would
        // give 50 and end at 100.
        const int x = scaled(r.x, now.width, in.width), y = scaled(r.y, now.height, in.height);
        Following f;
        c->set_rect({x, y, scaled(r.right(), now.width, in.width) - x, scaled(r.bottom(), now.height, in.height) - y});
    }
}

// ---- other controls --------------------------------------------------------------------

int CUSTOMCONTROL::dialog_code() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

CUSTOMCONTROL::CUSTOMCONTROL() = default;
CUSTOMCONTROL::~CUSTOMCONTROL() = default;

// The drawing hook: a derived control draws on the event's canvas here, and picture() keeps what
// was drawn.
rt::Value CUSTOMCONTROL::EXPOSE(EVENT*) { return rt::Value(); }

// Gives the recorded drawing, running EXPOSE only when there is none yet, when it was invalidated,
// or when the size has changed.
const std::vector<DisplayItem>& CUSTOMCONTROL::picture() {
    const Size now = client_size();
    if (stale_ || !picture_ || picture_->size() != now) {
        rt::Ref<CUSTOMCONTROL> keep(this);
        picture_ = std::make_unique<RecordingCanvas>(now);
        // Cleared before EXPOSE runs: a call of surface() from inside it then finds a current
        // picture instead of starting over, and an invalidate() from inside it still counts for
        // the next read.
        stale_ = false;
        rt::Ref<EXPOSEEVENT> ev(new EXPOSEEVENT);
        ev->hwnd = handle();
        ev->msg = WM_PAINT;
        ev->window = rt::Value(this);
        // The event only borrows the canvas, which picture_ owns and replaces at the next
        // recording.
        ev->canvas = picture_.get();
        ev->extent = now;
        EXPOSE(ev.get());
    }
    return picture_->items();
}

// Marks the picture as outdated and announces it. EXPOSE does not run here but at the next read,
// so several calls in a row cost one redraw.
void CUSTOMCONTROL::invalidate() {
    stale_ = true;
    changed(kChangeDrawing);
}

// For drawing outside EXPOSE. picture() first makes sure a canvas exists; what is added to it
// lasts until the next recording.
Canvas& CUSTOMCONTROL::surface() {
    picture();
    return *picture_;
}

// Announces additions made on surface() without marking the picture stale, which would throw them
// away.
void CUSTOMCONTROL::drawn() { changed(kChangeDrawing); }

namespace {

// Null for a tab without a page or with something other than an Element as its page.
Element* page_of(const TABCONTROL::Tab& t) {
    return t.page.is_object() ? dynamic_cast<Element*>(t.page.object_value()) : nullptr;
}

// A page lies in the tab control's display area: under the strip of tabs
// (a line of the tab font and 7 pixels, as the backends draw it) and inside
// the frame around it, and is as large as that area.
void place_page(TABCONTROL& tabs, Element& page) {
    if (!tabs.alive() || !page.alive()) return;
    // The font the tabs are drawn in: their own, else their window's.
    auto is_font = [](const rt::Value& v) { return v.is_object() && dynamic_cast<FONT*>(v.object_value()); };
    FontSpec spec;
    WINDOW* w = dynamic_cast<WINDOW*>(tabs.parent());
    if (is_font(tabs.font())) spec = to_fontspec(tabs.font());
    else if (w && is_font(w->font())) spec = to_fontspec(w->font());
    else if (w && w->layout()) spec = w->layout()->font;
    const int strip = model().backend().text_extent(spec, "X").height + 7;
    const Rect& r = tabs.rect();
    // Two pixels of frame on each side. For a tab control at 10,10 sized 200 by 100 with a strip
    // of 20, the page gets 12,32 sized 196 by 76. Sizes never fall below 1, however small the
    // control is.
    Rect area{r.x + 2, r.y + strip + 2, std::max(1, r.width - 4), std::max(1, r.height - strip - 4)};
    if (page.parent() != tabs.parent()) {
        // A page under another parent: the area in that parent's client area.
        Rect ts = tabs.screen_rect(), ps = page.screen_rect();
        // Screen position minus own position is the origin of the parent on the screen, and the
        // difference of the two origins moves the area. With the tab's parent at 100 and the
        // page's at 130, x goes down by 30.
        area.x += ts.x - r.x - (ps.x - page.rect().x);
        area.y += ts.y - r.y - (ps.y - page.rect().y);
    }
    // A page already in place is not set again, which spares it a needless resize.
    if (page.rect() != area) page.set_rect(area);
}

}  // namespace

void TABCONTROL::resized(Size before) {
    CONTROL::resized(before);
    // Hidden pages are placed too, so each has the right size when it is selected.
    for (const Tab& t : tabs_)
        if (Element* p = page_of(t)) place_page(*this, *p);
}

rt::Value TABCONTROL::APPENDTAB(rt::Args a) {
    Tab t;
    t.name = a[0].is_nil() ? rt::Symbol() : a[0].as_symbol("APPENDTAB");
    if (a[1].is_string()) t.caption = std::string(a[1].string_value());
    t.page = a[2];
    t.image = a[3];
    // The tab must be in the list before SELECTTAB is called below, as that looks the name up
    // there.
    tabs_.push_back(t);
    if (Element* p = page_of(t)) place_page(*this, *p);
    // The first tab is selected at once, so the control starts with a page showing; the pages of
    // later tabs are hidden until chosen.
    if (tabs_.size() == 1) SELECTTAB({rt::Value(t.name)});
    else if (Element* p = page_of(t))
        p->set_visible(false);
    changed(kChangeItems);
    return rt::Value(true);
}

// Shows the pages of the named tab and hides the others. An unknown name answers FALSE and changes
// nothing.
rt::Value TABCONTROL::SELECTTAB(rt::Args a) {
    rt::Symbol s = a[0].is_nil() ? rt::Symbol() : a[0].as_symbol("SELECTTAB");
    bool found = false;
    for (const Tab& t : tabs_)
        if (t.name == s) found = true;
    if (!found) return rt::Value(false);
    // Compared before current_ is overwritten. Selecting the current tab again puts its page back
    // in place and shows it, but the owner is not notified.
    bool changed_tab = current_ != s;
    current_ = s;
    for (const Tab& t : tabs_)
        if (Element* p = page_of(t)) {
            // Placed before it becomes visible, so it does not appear at an old position.
            if (t.name == s) place_page(*this, *p);
            p->set_visible(t.name == s);
        }
    changed(kChangeValue);
    if (changed_tab) notify(NC_TABSELECT);
    return rt::Value(true);
}

void TABCONTROL::default_key(KEYEVENT* e) {
    int vk = e->KEYCODE();
    if (vk != VK_LEFT && vk != VK_RIGHT) return;
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].name == current_) {
            // Wraps round at both ends. Adding the size first keeps the unsigned index from going
            // below zero: with 3 tabs, Left on tab 0 gives (0 + 3 - 1) % 3 = 2.
            size_t j = vk == VK_LEFT ? (i + tabs_.size() - 1) % tabs_.size() : (i + 1) % tabs_.size();
            SELECTTAB({rt::Value(tabs_[j].name)});
            // Needed because current_ has changed: going on would meet the newly selected tab and
            // move a second time.
            return;
        }
}

// ---- registration -------------------------------------------------------------------

const rt::Class& CONTROL::static_class() {
    using C = CONTROL;
    using reg::handler;
    // Ties the names programs use to the members above. VALUE and __VALUE read alike but differ on
    // assignment: VALUE goes through assign_value(), which sets value_changed, clears modified and
    // answers the stored value.
    static const rt::Class& c =
        rt::ClassDef<C>("CONTROL", Element::static_class())
            .declared()
            .access("CONTEXTMENU", reg::Getter<C>([](C& c) { return c.context_menu_slot(); }))
            .assign("CONTEXTMENU", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.context_menu_slot() = v;
                        return v;
                    }))
            .method("KEYDOWN", handler(&C::KEYDOWN))
            .method("KEYUP", handler(&C::KEYUP))
            .method("KEYCHAR", handler(&C::KEYCHAR))
            .method("FOCUSCHANGE", handler(&C::FOCUSCHANGE))
            .method("MOUSEBUTTONDOWN", handler(&C::MOUSEBUTTONDOWN))
            .method("MOUSEBUTTONUP", handler(&C::MOUSEBUTTONUP))
            .method("MOUSEBUTTONDOUBLECLICK", handler(&C::MOUSEBUTTONDOUBLECLICK))
            .method("MOUSEMOVE", handler(&C::MOUSEMOVE))
            .method("DISPATCH", handler(&C::DISPATCH))
            .method("PERFORMVALIDATIONS",
                    reg::Method<C>([](C& c, rt::Args) { return rt::Value(c.perform_validations()); }))
            .method("__UPDATE", reg::Method<C>([](C& c, rt::Args) {
                        c.update();
                        return rt::Value();
                    }))
            .access("VALUE", reg::Getter<C>([](C& c) { return c.value(); }))
            .assign("VALUE", reg::Setter<C>([](C& c, const rt::Value& v) { return c.assign_value(v); }))
            .access("__VALUE", reg::Getter<C>([](C& c) { return c.value(); }))
            .assign("__VALUE", reg::Setter<C>([](C& c, const rt::Value& v) {
                        // The quiet form: the value is set, but modified and value_changed are
                        // left alone and the value passed in is returned.
                        c.set_value(v);
                        return v;
                    }))
            .access("TEXTVALUE", reg::Getter<C>([](C& c) { return rt::Value(c.text_value()); }))
            .assign("TEXTVALUE", reg::Setter<C>([](C& c, const rt::Value& v) {
                        // Nil is accepted as an empty text; other values must satisfy as_string().
                        c.set_text_value(v.is_nil() ? std::string() : std::string(v.as_string("TEXTVALUE")));
                        return v;
                    }))
            .access("CURRENTTEXT", reg::Getter<C>([](C& c) { return rt::Value(c.text_value()); }))
            .access("MODIFIED", reg::Getter<C>([](C& c) { return rt::Value(c.modified); }))
            .assign("MODIFIED", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.modified = reg::truthy(v);
                        return v;
                    }))
            .access("VALUECHANGED", reg::Getter<C>([](C& c) { return rt::Value(c.value_changed); }))
            .assign("VALUECHANGED", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.value_changed = reg::truthy(v);
                        return v;
                    }))
            .access("STATUS", reg::Getter<C>([](C& c) { return c.status; }))
            .assign("STATUS", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.status = v;
                        return v;
                    }))
            .access("FIELDSPEC", reg::Getter<C>([](C& c) { return c.fieldspec; }))
            .assign("FIELDSPEC", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.set_fieldspec(v);
                        return v;
                    }))
            .access("CARGO", reg::Getter<C>([](C& c) { return c.cargo; }))
            .assign("CARGO", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.cargo = v;
                        return v;
                    }))
            .access("OWNERALIGNMENT", reg::Getter<C>([](C& c) { return c.owner_alignment; }))
            .assign("OWNERALIGNMENT", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.owner_alignment = v;
                        // Proportional following scales from a remembered place. With a new
                        // alignment that place no longer holds, so the next resize starts from
                        // where the control lies then.
                        c.forget_aligned_place();
                        return v;
                    }))
            // The control has the keyboard focus.
            .access("ISACTIVE", reg::Getter<C>([](C& c) { return rt::Value(c.alive() && model().focus() == &c); }))
            .method("SETTABSTOP", reg::Method<C>([](C& c, rt::Args a) {
                        c.set_style(WS_TABSTOP, reg::flag_arg(a[0], true));
                        return rt::Value(true);
                    }))
            .access("FOCUSWHENUPARROW", reg::Getter<C>([](C& c) { return rt::Value(c.focus_when_up_arrow()); }))
            .assign("FOCUSWHENUPARROW", reg::Setter<C>([](C& c, const rt::Value& v) {
                        c.set_focus_when_up_arrow(reg::truthy(v));
                        return v;
                    }))
            .build();
    return c;
}

const rt::Class& TEXTCONTROL::static_class() {
    using T = TEXTCONTROL;
    static const rt::Class& c =
        rt::ClassDef<T>("TEXTCONTROL", CONTROL::static_class())
            .method("DISPATCHKEYDOWN", reg::Method<T>([](T& t, rt::Args a) {
                        // An argument that is no EVENT becomes null, for which dispatch_keydown()
                        // answers TRUE.
                        auto* e = a[0].is_object() ? dynamic_cast<EVENT*>(a[0].object_value()) : nullptr;
                        return rt::Value(t.dispatch_keydown(e));
                    }))
            .method("UPDATEDSELF", reg::Method<T>([](T& t, rt::Args a) { return t.updated_self(a[0]); }))
            .access("EXTENTEDTEXTCONTROLPROPERTY", reg::Getter<T>([](T& t) { return t.ext_property; }))
            .build();
    return c;
}

const rt::Class& FIXEDTEXT::static_class() {
    static const rt::Class& c = rt::ClassDef<FIXEDTEXT>("FIXEDTEXT", TEXTCONTROL::static_class()).creatable().build();
    return c;
}

const rt::Class& GROUPBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<GROUPBOX>("GROUPBOX", TEXTCONTROL::static_class()).creatable().build();
    return c;
}

const rt::Class& RADIOBUTTONGROUP::static_class() {
    static const rt::Class& c = rt::ClassDef<RADIOBUTTONGROUP>("RADIOBUTTONGROUP", GROUPBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BUTTON>("BUTTON", TEXTCONTROL::static_class())
            .access("IMAGE", reg::Getter<BUTTON>([](BUTTON& b) { return b.image; }))
            .assign("IMAGE", reg::Setter<BUTTON>([](BUTTON& b, const rt::Value& v) {
                b.image = v;
                // The image is part of the look only, so a redraw is announced and not a change of
                // value.
                b.changed(kChangeLook);
                return v;
            }))
            .method("CLICK", reg::Method<BUTTON>([](BUTTON& b, rt::Args) {
                // Calls press() directly: unlike click(), it neither moves the focus nor asks
                // whether the button accepts input.
                b.press();
                return rt::Value();
            }))
            .build();
    return c;
}

const rt::Class& PUSHBUTTON::static_class() {
    static const rt::Class& c = rt::ClassDef<PUSHBUTTON>("PUSHBUTTON", BUTTON::static_class()).creatable().build();
    return c;
}

const rt::Class& CHECKBOX::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CHECKBOX>("CHECKBOX", BUTTON::static_class())
            .creatable()
            .access("CHECKED", reg::Getter<CHECKBOX>([](CHECKBOX& b) { return rt::Value(b.checked); }))
            .assign("CHECKED", reg::Setter<CHECKBOX>([](CHECKBOX& b, const rt::Value& v) {
                // Sets the state without notifying the owner of a click, unlike press().
                b.set_value(v);
                return v;
            }))
            .build();
    return c;
}

const rt::Class& RADIOBUTTON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RADIOBUTTON>("RADIOBUTTON", BUTTON::static_class())
            .creatable()
            .access("PRESSED", reg::Getter<RADIOBUTTON>([](RADIOBUTTON& b) { return rt::Value(b.checked); }))
            .assign("PRESSED", reg::Setter<RADIOBUTTON>([](RADIOBUTTON& b, const rt::Value& v) {
                // Changes this button alone. Clearing the other buttons of the group is the work
                // of check(), which runs when the button is pressed.
                b.set_value(v);
                return v;
            }))
            .build();
    return c;
}

void FIXEDICON::set_icon(const rt::Value& v) {
    icon = v;
    changed(kChangeLook);
}

const rt::Class& FIXEDICON::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FIXEDICON>("FIXEDICON", CONTROL::static_class())
            .creatable()
            .access("ICON", reg::Getter<FIXEDICON>([](FIXEDICON& f) { return f.icon; }))
            .assign("ICON", reg::Setter<FIXEDICON>([](FIXEDICON& f, const rt::Value& v) {
                f.set_icon(v);
                return v;
            }))
            .build();
    return c;
}

const rt::Class& FIXEDBITMAP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FIXEDBITMAP>("FIXEDBITMAP", CONTROL::static_class())
            .creatable()
            .access("BITMAP", reg::Getter<FIXEDBITMAP>([](FIXEDBITMAP& f) { return f.bitmap; }))
            .assign("BITMAP", reg::Setter<FIXEDBITMAP>([](FIXEDBITMAP& f, const rt::Value& v) {
                f.bitmap = v;
                f.changed(kChangeLook);
                return v;
            }))
            .build();
    return c;
}

const rt::Class& PROGRESSBAR::static_class() {
    using P = PROGRESSBAR;
    static const rt::Class& c =
        rt::ClassDef<P>("PROGRESSBAR", CONTROL::static_class())
            .creatable()
            .access("POSITION", reg::Getter<P>([](P& p) { return rt::Value(p.position); }))
            .assign("POSITION", reg::Setter<P>([](P& p, const rt::Value& v) {
                // A position outside the range is moved to its nearer end, yet the assignment
                // answers the value as given.
                p.position = std::clamp(static_cast<int>(v.as_long("POSITION")), p.range_min, p.range_max);
                p.changed(kChangeValue);
                return v;
            }))
            .assign("RANGE", reg::Setter<P>([](P& p, const rt::Value& v) {
                rt::Array r = v.as_array("RANGE");
                p.range_min = static_cast<int>(r.get(1).as_long("RANGE"));
                p.range_max = static_cast<int>(r.get(2).as_long("RANGE"));
                return v;
            }))
            .method("ADVANCE", reg::Method<P>([](P& p, rt::Args a) {
                // Without an argument the bar moves by its own step. The result is held within the
                // range and returned, so a caller sees when the end is reached.
                int by = a.has(0) ? static_cast<int>(a[0].as_long("ADVANCE")) : p.step;
                p.position = std::clamp(p.position + by, p.range_min, p.range_max);
                p.changed(kChangeValue);
                return rt::Value(p.position);
            }))
            .build();
    return c;
}

void SCROLLBAR::set_range(int lowest, int highest) {
    range_min = lowest;
    // An upper end below the lower one is raised to it, since clamp needs ordered bounds: a range
    // of 10 to 5 becomes 10 to 10, and the position becomes 10.
    range_max = std::max(lowest, highest);
    position = std::clamp(position, range_min, range_max);
    changed(kChangeValue);
}

void SCROLLBAR::set_page(int p) {
    page = std::max(0, p);
    changed(kChangeValue);
}

void SCROLLBAR::set_position(int p) {
    position = std::clamp(p, range_min, range_max);
    changed(kChangeValue);
}

// A move made by the user, which the owner hears about; set_position() is for the program and
// sends nothing.
void SCROLLBAR::user_scroll(int p) {
    p = std::clamp(p, range_min, range_max);
    // Checked after clamping, so pulling past the end while already there sends no message.
    if (p == position || !alive() || !input_enabled()) return;
    // Set before the message goes out, so the owner's handler reads the new THUMBPOSITION. The
    // message itself carries 0 as its position and names the scroll bar by its handle.
    set_position(p);
    if (WINDOW* w = owner_window())
        model().send(*w, vertical() ? WM_VSCROLL : WM_HSCROLL, make_wparam(SB_THUMBPOSITION, 0),
                     static_cast<intptr_t>(handle()));
}

const rt::Class& SCROLLBAR::static_class() {
    using S = SCROLLBAR;
    static const rt::Class& c =
        rt::ClassDef<S>("SCROLLBAR", CONTROL::static_class())
            .creatable()
            .access("THUMBPOSITION", reg::Getter<S>([](S& s) { return rt::Value(s.position); }))
            .assign("THUMBPOSITION", reg::Setter<S>([](S& s, const rt::Value& v) {
                s.set_position(static_cast<int>(v.as_long("THUMBPOSITION")));
                return v;
            }))
            .access("PAGESIZE", reg::Getter<S>([](S& s) { return rt::Value(s.page); }))
            .assign("PAGESIZE", reg::Setter<S>([](S& s, const rt::Value& v) {
                s.set_page(static_cast<int>(v.as_long("PAGESIZE")));
                return v;
            }))
            .access("RANGE", reg::Getter<S>([](S& s) {
                return rt::Value(rt::Array{rt::Value(s.range_min), rt::Value(s.range_max)});
            }))
            .assign("RANGE", reg::Setter<S>([](S& s, const rt::Value& v) {
                rt::Array r = v.as_array("RANGE");
                // Array elements count from 1: the lowest value, then the highest. Passing them
                // through set_range() also pulls the position into the new range.
                s.set_range(static_cast<int>(r.get(1).as_long("RANGE")), static_cast<int>(r.get(2).as_long("RANGE")));
                return v;
            }))
            .build();
    return c;
}

const rt::Class& HORIZONTALSCROLLBAR::static_class() {
    static const rt::Class& c =
        rt::ClassDef<HORIZONTALSCROLLBAR>("HORIZONTALSCROLLBAR", SCROLLBAR::static_class()).creatable().build();
    return c;
}

const rt::Class& VERTICALSCROLLBAR::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VERTICALSCROLLBAR>("VERTICALSCROLLBAR", SCROLLBAR::static_class()).creatable().build();
    return c;
}

rt::Value HYPERLINK::MOUSEBUTTONUP(EVENT* e) {
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    // Opens on release of mouse button 1; unlike a button, it asks neither for the focus nor where
    // the pointer is.
    if (m && m->button == 1 && enabled()) OPENLINK({});
    return rt::Value();
}

rt::Value HYPERLINK::OPENLINK(rt::Args) {
    // An explicit target wins and the caption serves in its place. With both empty nothing is
    // opened and the answer is FALSE.
    std::string t = target.empty() ? caption() : target;
    if (t.empty()) return rt::Value(false);
    model().backend().open_link(t);
    return rt::Value(true);
}

const rt::Class& HYPERLINK::static_class() {
    static const rt::Class& c =
        rt::ClassDef<HYPERLINK>("HYPERLINK", TEXTCONTROL::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& CUSTOMCONTROL::static_class() {
    static const rt::Class& c = rt::ClassDef<CUSTOMCONTROL>("CUSTOMCONTROL", CONTROL::static_class())
                                    .creatable()
                                    .method("EXPOSE", reg::handler(&CUSTOMCONTROL::EXPOSE))
                                    .build();
    return c;
}

const rt::Class& TABCONTROL::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TABCONTROL>("TABCONTROL", CONTROL::static_class())
            .creatable()
            .declared()
            .access("CURRENTTAB", reg::Getter<TABCONTROL>([](TABCONTROL& t) { return rt::Value(t.current()); }))
            .build();
    return c;
}

const rt::Class& LISTVIEW::static_class() {
    static const rt::Class& c = rt::ClassDef<LISTVIEW>("LISTVIEW", CONTROL::static_class()).creatable().build();
    return c;
}

// Calls the owner's method of this name, if it has one, with an event naming this control. Nil
// comes back when there is no owner or no such method, and since nil is not 0, a missing handler
// refuses nothing.
rt::Value TREEVIEW::tell_owner(rt::Symbol name) {
    WINDOW* o = window();
    if (!o || !o->alive() || !rt::is_method(*o, name)) return rt::Value();
    rt::Ref<CONTROLEVENT> ev(new CONTROLEVENT);
    ev->hwnd = handle_;
    ev->control = rt::Value(this);
    ev->window = owner_;
    return rt::send(*o, name, {rt::Value(ev)});
}

int TREEVIEW::dialog_code() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

// Items count from 1 and 0 means none. Numbers outside are pulled in: with 3 items, 9 selects item
// 3 and -1 selects none.
void TREEVIEW::select(int n) {
    n = std::clamp(n, 0, static_cast<int>(items.size()));
    // Selecting the same item again stays silent, so holding Down on the last item does not keep
    // telling the owner.
    if (n == selected) return;
    // Stored before the owner is told, so its handler reads the new selection.
    selected = n;
    changed(kChangeValue);
    tell_owner(names::platform_gui::msg::TREEVIEWSELECTIONCHANGED());
}

rt::Value TREEVIEW::KEYDOWN(KEYEVENT* e) {
    // The owner may stop the key by answering 0, and then the selection does not move. Keys
    // pressed with Alt are not offered to it.
    if (e && e->msg == WM_KEYDOWN && answered_zero(tell_owner(names::platform_gui::msg::TREEVIEWKEYDOWN())))
        return rt::Value(0);
    return CONTROL::KEYDOWN(e);
}

void TREEVIEW::default_key(KEYEVENT* e) {
    // The empty check matters because the moves below assume that item 1 exists.
    if (e->msg != WM_KEYDOWN || items.empty()) return;
    switch (e->KEYCODE()) {
        case VK_UP:
            // Never goes below 1, so the keyboard cannot clear the selection: with nothing
            // selected, Up gives max(1, -1) = 1, and Down gives 1 as well.
            select(std::max(1, selected - 1));
            break;
        case VK_DOWN:
            select(std::min(static_cast<int>(items.size()), selected + 1));
            break;
        case VK_HOME:
            select(1);
            break;
        case VK_END:
            select(static_cast<int>(items.size()));
            break;
        default:
            break;
    }
}

rt::Value TREEVIEW::MOUSEBUTTONDOUBLECLICK(EVENT*) {
    // Only the owner's method runs; the tree does nothing of its own on a double click, and the
    // answer is not used.
    tell_owner(names::platform_gui::msg::TREEVIEWMOUSEBUTTONDOUBLECLICK());
    return rt::Value();
}

const rt::Class& TREEVIEW::static_class() {
    using T = TREEVIEW;
    static const rt::Class& c =
        rt::ClassDef<T>("TREEVIEW", CONTROL::static_class())
            .creatable()
            .access("SELECTEDITEM", reg::Getter<T>([](T& t) { return rt::Value(t.selected); }))
            .method("SELECTITEM", reg::Method<T>([](T& t, rt::Args a) {
                        // An argument that is no number counts as 0 and clears the selection.
                        t.select(a[0].is_number() ? static_cast<int>(a[0].as_long("SELECTITEM")) : 0);
                        return rt::Value(true);
                    }))
            .method("ADDITEM", reg::Method<T>([](T& t, rt::Args a) {
                        TREEVIEW::Item it;
                        it.text = rt::string_or_text(a[0]);
                        it.parent = a[1].is_number() ? static_cast<int>(a[1].as_long("ADDITEM")) : 0;
                        it.value = a[2];
                        t.items.push_back(std::move(it));
                        t.changed(kChangeItems);
                        // The new size is also the new item's number counted from 1, so it can be
                        // passed to SELECTITEM.
                        return rt::Value(static_cast<int>(t.items.size()));
                    }))
            .build();
    return c;
}

}  // namespace gui
