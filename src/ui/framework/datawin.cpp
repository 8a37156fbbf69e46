/*
 * Builds a form window from a declaration, moves field values between its controls and a data
 * server, checks a control when it loses the focus and runs a row of buttons. Creation runs in a
 * fixed order: begin prepares the state, creates the window and its controls, then finish sets the
 * caption, attaches the server and runs POSTINIT. PREINIT decides whether the window is a dialog,
 * and showing, hiding and destroying branch on that. Focus checks share LLASTCONTROLOK,
 * SYMLASTINVALID and ONEXTCONTROL across calls that can nest. The button row is collected first
 * and only laid out and shown by TBTOOLBARSHOW. Member names are bound to the C++ code in
 * static_class.
 */
#include "ui/framework/datawin.h"

#include <algorithm>
#include <functional>

#include "core/appinfo.h"
#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/control.names.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/element.names.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/mixin.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/selection.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/names.value.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"

namespace ui {

namespace {

// The main window's CURRENTWINDOW, when there is a main window.
void make_current(gui::WINDOW& w) {
    if (GOMAINWINDOW.is_object() && has_assign(GOMAINWINDOW, names::ui_framework::msg::CURRENTWINDOW()))
        rt::assign(GOMAINWINDOW, names::ui_framework::msg::CURRENTWINDOW(), rt::Value(&w));
}

// The application-wide dialog slot (the window whose dialog keys apply).
rt::Value& dialog_slot() {
    static rt::Value slot;
    return slot;
}

// A plain data window counts only while it is in dialog mode itself, so dialog mode passes on from
// a dialog to the windows opened over it.
bool is_dialog_owner(const rt::Value& owner) {
    return as<gui::DIALOGWINDOW>(owner) || as<gui::DATADIALOG>(owner) ||
           (as<gui::DATAWINDOW>(owner) && as<gui::DATAWINDOW>(owner)->dialog_mode());
}

// These classes check themselves through SLEVALIDATION; LASTCONTROLVALIDATION asks them instead of
// calling a TBValid_ method on the target.
bool is_lookup_edit(const rt::Value& c) {
    return is_a(c, names::ui_lookups::cls::TBTABLESLE()) || is_a(c, names::ui_controls::cls::TBBUTTONSLE()) ||
           is_a(c, names::ui_lookups::cls::TBTABLEBARRAYSLE());
}

rt::Value pointer_of(int kind) { return rt::create(names::platform_gui::cls::POINTER(), {rt::Value(kind)}); }

}  // namespace

// ---- creation ---------------------------------------------------------------------------

void TBDATAWINDOW::begin(const WindowDecl& w, rt::Args a) {
    // PREINIT has to come first: it sets ASDIALOG and dialog_owner_, which INIT reads to choose
    // the owner, and it empties the control lists that control creation fills.
    PREINIT({a[0], a[1], a[2], a[3]});
    TBDATAWINDOW::INIT({a[0], rt::Value(w.layout), a[1]});
    create_controls(*this, w);
}

void TBDATAWINDOW::finish(const WindowDecl& w, rt::Args a) {
    set_caption(w.caption);
    set_hyperlabel(gui::make_hyperlabel(class_name(), w.caption));
    // A server object passed by the caller wins over the one the declaration can create; with
    // neither, the window stays without a server.
    if (a[2].is_object())
        USE({a[2]});
    else if (w.server)
        USE({rt::Value(rt::create(w.server()))});
    POSTINIT({a[0], a[1], a[2], a[3]});
}

// The surface keeps a handle, not a pointer, so a handle the model cannot find gives nil here
// instead of a stale object.
rt::Value TBDATAWINDOW::LASTFOCUS() {
    gui::FormSurface* s = surface();
    gui::Element* e = s ? gui::model().find(s->last_focus) : nullptr;
    return e ? rt::Value(e) : rt::Value();
}

rt::Value TBDATAWINDOW::INIT(rt::Args a) {
    // A dialog-style window is created over the dialog's owner.
    if (ASDIALOG) return gui::DATAWINDOW::INIT({dialog_owner_, a[1], a[2], a[3]});
    // Outside dialog mode the arguments go through unchanged, so a[0] itself is the owner.
    return gui::DATAWINDOW::INIT(a);
}

rt::Value TBDATAWINDOW::PREINIT(rt::Args a) {
    make_current(*this);
    LNOTSHOWN = true;
    LCLOSING = false;
    LEDITCHANGEOFF = false;
    prevent_auto_layout = true;
    // SETUPDATACONTROL adds a control to data_controls only while this is true, so controls set up
    // before DATAAWARE is assigned take no part in LOADUNLOADDATA.
    data_aware = false;
    ACONTROLSDATA = rt::Array();
    ACONTROLSNONDATA = rt::Array();
    ASDIALOG = is_dialog_owner(a[0]);
    if (ASDIALOG) {
        // The new window is owned by the owner of a[0], not by a[0]; if a[0] is no element, the
        // owner is nil.
        dialog_owner_ = as<gui::Element>(a[0]) ? as<gui::Element>(a[0])->owner() : rt::Value();
        set_dialog_mode(true);
    } else {
        // The hourglass stays on the owner until the window is shown, closed or destroyed; each of
        // those paths sets the normal pointer again.
        CHANGEPOINTER({rt::Value(true), a[0]});
    }
    return gui::DATAWINDOW::PREINIT(a);
}

rt::Value TBDATAWINDOW::POSTINIT(rt::Args a) {
    gui::DATAWINDOW::POSTINIT(a);
    ENABLEMAXBOX({rt::Value(false)});
    rt::Value icon = program_icon();
    set_icon(icon);
    set_small_icon(icon);
    // The application's help display is only a fallback: one that is already set on the window is
    // kept.
    if (help_display().is_nil() && GOGLOBALCONST.is_object()) {
        rt::Value appid = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        rt::Value help = appid.is_object() ? core::help_display(appid) : rt::Value();
        if (help.is_object()) set_help_display(help);
    }
    if (ASDIALOG && form_frame()) form_frame()->allow_scroll = true;
    arrow_navigation = false;
    return rt::Value();
}

// A control goes on up to three lists: radio_groups by its type, data_controls by the data_aware
// flag at this moment, and ACONTROLSDATA in every case. The bulk operations further down, such as
// CLEARALL, walk ACONTROLSDATA.
rt::Value TBDATAWINDOW::SETUPDATACONTROL(rt::Args a) {
    if (as<gui::RADIOBUTTONGROUP>(a[0])) radio_groups.add(a[0]);
    if (data_aware) data_controls.add(a[0]);
    ACONTROLSDATA.add(a[0]);
    if (form_frame()) form_frame()->ADDCONTROL({a[0]});
    return rt::Value(this);
}

rt::Value TBDATAWINDOW::SETUPNONDATACONTROL(rt::Args a) {
    if (form_frame()) form_frame()->ADDCONTROL({a[0]});
    ACONTROLSNONDATA.add(a[0]);
    return rt::Value(this);
}

// ---- life ---------------------------------------------------------------------------------

rt::Value TBDATAWINDOW::SHOW(rt::Args a) {
    if (!alive()) return rt::Value();
    // Showing runs handlers that may drop the last outside reference to this window; the extra
    // reference keeps the object valid for the member writes after the call.
    rt::Ref<TBDATAWINDOW> keep(this);
    // LNOTSHOWN is true from PREINIT or HIDE until the next show, so the owner's pointer is reset
    // once per appearance and not on repeated SHOW calls.
    if (LNOTSHOWN) CHANGEPOINTER({rt::Value(false), owner()});
    rt::Value r;
    if (ASDIALOG) {
        // Cleared before the call because SHOWDIALOG makes the same test and would reset the
        // pointer a second time.
        LNOTSHOWN = false;
        r = SHOWDIALOG({});
    } else {
        r = gui::DATAWINDOW::SHOW(a);
    }
    LNOTSHOWN = false;
    return r;
}

rt::Value TBDATAWINDOW::SHOWDIALOG(rt::Args a) {
    if (!ASDIALOG) return gui::DATAWINDOW::SHOW(a);
    rt::Ref<TBDATAWINDOW> keep(this);
    if (LNOTSHOWN) CHANGEPOINTER({rt::Value(false), owner()});
    LNOTSHOWN = false;
    // A server that was held back is attached now, before the window appears, and then forgotten,
    // so a later show does not attach it again.
    if (pending_server.is_object()) {
        USE({pending_server});
        pending_server = rt::Value();
    }
    if (gui::TOOLBAR* tb = as<gui::TOOLBAR>(toolbar())) tb->visible = true;
    if (!layout()) {
        // A window the layer did not build goes away.
        DESTROY({});
        return rt::Value(this);
    }
    if (form_frame()) form_frame()->set_visible(true);
    // The position is corrected before the base class shows the window. Windows of class TBFORM
    // are then shown centered, others with the default placement.
    ORIGIN_set(ORIGINASDIALOG({}));
    bool form = is_a(rt::Value(this), names::ui_framework::cls::TBFORM());
    gui::DATAWINDOW::SHOW(
        {rt::Value(form ? static_cast<int>(gui::kShowCentered) : static_cast<int>(gui::kShowDefault))});
    return rt::Value(this);
}

rt::Value TBDATAWINDOW::HIDE(rt::Args a) {
    LNOTSHOWN = true;
    if (!ASDIALOG) return gui::DATAWINDOW::HIDE(a);
    dialog_slot() = rt::Value();
    gui::DATAWINDOW::HIDE(a);
    // The owner is made usable again once the dialog is hidden; an owner that is gone is left
    // alone.
    if (gui::WINDOW* o = owner_window(); o && o->alive()) o->set_enabled(true);
    return rt::Value();
}

rt::Value TBDATAWINDOW::CLOSE(gui::EVENT* e) {
    CHANGEPOINTER({rt::Value(false), owner()});
    // Set before the base class runs, so that an EXPOSE arriving during the close no longer draws
    // the toolbar line.
    LCLOSING = true;
    return gui::DATAWINDOW::CLOSE(e);
}

rt::Value TBDATAWINDOW::DESTROY(rt::Args a) {
    // A second call on a destroyed window ends here, which keeps the owner's pointer and the
    // dialog slot from being touched again.
    if (!alive()) return rt::Value();
    CHANGEPOINTER({rt::Value(false), owner()});
    LCLOSING = true;
    if (ASDIALOG) dialog_slot() = rt::Value();
    return gui::DATAWINDOW::DESTROY(a);
}

rt::Value TBDATAWINDOW::ENDWINDOW(rt::Args a) {
    LCLOSING = true;
    return gui::DATAWINDOW::ENDWINDOW(a);
}

rt::Value TBDATAWINDOW::ACTIVATE(gui::EVENT* e) {
    if (ASDIALOG && surface()) dialog_slot() = rt::Value(surface());
    gui::DATAWINDOW::ACTIVATE(e);
    make_current(*this);
    return rt::Value();
}

rt::Value TBDATAWINDOW::EXPOSE(gui::EVENT* e) {
    gui::DATAWINDOW::EXPOSE(e);
    auto* x = dynamic_cast<gui::EXPOSEEVENT*>(e);
    // Nothing is drawn without a button row: TBTBHEIGHT 0 means the window has none, and an empty
    // ATBBUTTONS means none was added or it was destroyed.
    if (!x || !x->canvas || ATBBUTTONS.empty() || LCLOSING || TBTBHEIGHT <= 0) return rt::Value();
    // The line over the toolbar row, 2 pixels beyond the tops of its
    // buttons as they stand (a window scaled to the screen scales them with
    // it): from the first button (the row's own y and height when the row
    // starts with a gap).
    int y = 2 + TBTBHEIGHT;
    // y counts upwards from the bottom edge. With TBTBHEIGHT 25 and a gap in the first slot the
    // line lies at 2 + 25 + 2 = 29; with a first button at y 2 scaled to a height of 30 it lies at
    // 2 + 30 + 2 = 34.
    if (gui::Element* b = as<gui::Element>(ATBBUTTONS.get(1))) y = b->origin().y + std::max(TBTBHEIGHT, b->size().height);
    y += 2;
    x->canvas->set_pen(0);
    x->canvas->set_brush(0, true);
    x->canvas->rectangle({0, y}, {size().width, 1});
    return rt::Value();
}

rt::Value TBDATAWINDOW::RESIZE(gui::EVENT* e) {
    fit_surface();
    return gui::DATAWINDOW::RESIZE(e);
}

// Grows the surface to fill the frame but never shrinks it: a 400 x 300 surface in a 500 x 250
// client area becomes 500 x 300, and the 50 pixels that do not fit stay reachable by scrolling.
// The frame is fitted first because its client size is the measure.
void TBDATAWINDOW::fit_surface() {
    gui::FormFrame* f = form_frame();
    gui::FormSurface* s = surface();
    if (!f || !s) return;
    f->fit();
    gui::Size c = f->client_size();
    gui::Rect r = s->rect();
    gui::Size want{std::max(r.width, c.width), std::max(r.height, c.height)};
    // The rectangle is set only when the size changes, and it keeps its position, which holds the
    // current scroll offset.
    if (want.width != r.width || want.height != r.height) s->set_rect({r.x, r.y, want.width, want.height});
}

rt::Value TBDATAWINDOW::ENABLE(rt::Args a) {
    gui::DATAWINDOW::ENABLE(a);
    SETFOCUS({});
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::DISABLE(rt::Args a) {
    if (!alive() || !enabled()) return rt::Value(true);
    // When the window itself holds the focus, a Tab key is posted to it so that the focus can move
    // on; for an already disabled window the method has returned before this.
    if (gui::model().focus() == this) post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    return gui::DATAWINDOW::DISABLE(a);
}

rt::Value TBDATAWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    // The owner sees the key first if it has a KEYDOWN method. An answer of zero means it has used
    // the key, and the base class then never gets it.
    rt::Value o = owner();
    if (e && has_method(o, names::ui::CHOICEBROWSER::Msg::KEYDOWN()) &&
        is_zero(rt::send(o, names::ui::CHOICEBROWSER::Msg::KEYDOWN(), {rt::Value(e)}))) {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return gui::DATAWINDOW::KEYDOWN(e);
}

rt::Value TBDATAWINDOW::STATUSMESSAGE(rt::Args a) {
    // A window without an owner drops the message; otherwise the text is converted to a string
    // before it is passed on.
    if (owner().is_nil()) return rt::Value();
    return gui::DATAWINDOW::STATUSMESSAGE({rt::Value(rt::string_or_text(a[0])), a[1]});
}

rt::Value TBDATAWINDOW::ENABLEBORDER(rt::Args a) {
    gui::DATAWINDOW::ENABLEBORDER(a);
    // Only an explicit number 0 on a dialog removes the caption and gives the modal frame.
    // SETRESIZEABLE passes 1 or 2 and so does not reach this branch.
    if (ASDIALOG && a[0].is_number() && a[0].as_long() == 0) {
        set_style(gui::WS_CAPTION, false);
        set_exstyle(gui::WS_EX_DLGMODALFRAME, true);
    }
    return rt::Value();
}

rt::Value TBDATAWINDOW::ENABLESYSTEMMENU(rt::Args a) {
    bool on = flag(a[0], true);
    set_style(gui::WS_SYSMENU, on);
    // Switching the menu off takes the maximize and minimize boxes with it, since Windows shows
    // them only together with the system menu. Switching it on again does not bring them back.
    if (!on) {
        set_style(gui::WS_MAXIMIZEBOX, false);
        set_style(gui::WS_MINIMIZEBOX, false);
    }
    return rt::Value();
}

void TBDATAWINDOW::set_menu(const rt::Value& m) {
    if (owner().is_nil()) return;
    gui::DATAWINDOW::set_menu(m);
}

// Copies values between the data-aware controls and the server's current record. a[1] gives the
// direction: true, the default, loads from the server, false writes back. a[2] asks for tooltips
// taken from the field descriptions and matters only when loading.
rt::Value TBDATAWINDOW::LOADUNLOADDATA(rt::Args a) {
    rt::Value server = a[0];
    bool load = flag(a[1], true);
    bool tip = flag(a[2], false);
    if (!server.is_object()) return rt::Value(this);
    for (const rt::Value& v : data_controls) {
        gui::CONTROL* c = as<gui::CONTROL>(v);
        // A control takes part only with a field spec and a name, because the name is what finds
        // the field in the server.
        if (!c || !c->fieldspec.is_object() || c->name_symbol().is_null()) continue;
        int pos = int_of(rt::send(server, dbf::msg::FIELDPOS(), {rt::Value(c->name_symbol().name())}));
        // A position of zero or below means the server has no field of that name; the control is
        // skipped and the others still go through.
        if (pos <= 0) continue;
        if (load) {
            rt::assign(v, gui::msg::VALUE(), rt::send(server, dbf::msg::FIELDGET(), {rt::Value(pos)}));
            if (tip) {
                rt::Value hl = get_if(c->fieldspec, gui::msg::HYPERLABEL());
                rt::assign(v, gui::msg::TOOLTIPTEXT(),
                           get_if(hl, names::HYPERLABEL::Msg::DESCRIPTION(), rt::Value("")));
            }
        } else {
            rt::Value value = c->value();
            rt::Value spec = rt::send(server, dbf::msg::FIELDSPEC(), {rt::Value(pos)});
            std::string want = rt::string_or_empty(get_if(spec, names::FIELDSPEC::Msg::VALTYPE()));
            std::string have(1, rt::kind_letter(value.kind()));
            // Float fields hold plain numbers, so type F is compared as N; otherwise a numeric
            // value would never match such a field.
            if (want == "F") want = "N";
            // A value goes back only if its type letter equals the field's: a text in a numeric
            // field's control is left out without a message, and the field keeps its old value.
            if (!want.empty() && want == have) rt::send(server, dbf::msg::FIELDPUT(), {rt::Value(pos), value});
        }
    }
    // One commit follows the whole loop, also when no field was written.
    if (!load) rt::send(server, dbf::msg::COMMIT());
    return rt::Value(this);
}

// ---- focus and validation ---------------------------------------------------------------

bool guarded_check(gui::WINDOW& owner, const std::function<bool()>& check) {
    // Only rt::Error is turned into a message and a refusal; other exceptions pass on to the
    // caller.
    try {
        return check();
    } catch (rt::Error& e) {
        // A check that failed refuses: the user's input stays as it is.
        core::ui().error_box(rt::Value(&owner), e.text());
        return false;
    }
}

rt::Value TBDATAWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    if (edit_events_off()) return rt::Value(0);
    return gui::DATAWINDOW::EDITFOCUSCHANGE(e);
}

rt::Value TBDATAWINDOW::EDITCHANGE(gui::EVENT* e) {
    if (edit_events_off()) return rt::Value();
    return gui::DATAWINDOW::EDITCHANGE(e);
}

void TBDATAWINDOW::set_last_control_ok(bool ok) {
    LLASTCONTROLOK = ok;
    // Clearing the name together with the flag suspends checking: no named control equals the
    // empty symbol, so LASTCONTROLVALIDATION only notes each one in ONEXTCONTROL until the flag is
    // true again or a name is assigned.
    if (!ok) SYMLASTINVALID = rt::Symbol();
}

bool TBDATAWINDOW::focus_taken_by_modal() const {
    // The window the focus goes to is made active before the control is
    // told it lost the focus; a modal loop's window is the innermost one.
    gui::Model& m = gui::model();
    gui::WINDOW* to = m.active_window();
    if (!to || to != m.modal_top()) return false;
    // If the modal window is this one or contains it, the focus has stayed inside the dialog and
    // the check goes ahead. Only a foreign modal window counts as having taken the focus.
    for (const gui::Element* e = this; e; e = e->parent())
        if (e == to) return false;
    return true;
}

// Checks control a[0] after it lost the focus, calling methods of a[2]. LLASTCONTROLOK false with
// a name in SYMLASTINVALID means that this control is being checked, was refused or is the next
// one due. Other controls losing the focus meanwhile are only remembered in ONEXTCONTROL. Checks
// can open windows and move the focus, so this method may be entered again before it returns.
rt::Value TBDATAWINDOW::LASTCONTROLVALIDATION(rt::Args a) {
    rt::Value cv = a[0];
    rt::Value target = a[2];
    gui::CONTROL* c = as<gui::CONTROL>(cv);
    if (!c || edit_events_off() || !alive() || !shown() || focus_taken_by_modal()) return rt::Value();
    // The window and the control must both outlive the check, which may destroy either; the alive
    // tests after it rely on these references.
    rt::Ref<TBDATAWINDOW> keep(this);
    rt::Ref<gui::CONTROL> keep_c(c);
    // A value its field spec refused: back to it, nothing else.
    if (!c->status.is_nil()) {
        rt::send(cv, gui::msg::SETFOCUS());
        return rt::Value();
    }
    rt::Symbol name = c->name_symbol();
    // Example: A is refused and takes the focus back from B. B's loss arrives with SYMLASTINVALID
    // still A, so B is noted and not checked; without this test A and B could pull the focus from
    // each other endlessly.
    if (!LLASTCONTROLOK && SYMLASTINVALID != name) {
        ONEXTCONTROL = cv;
        return rt::Value();
    }
    // The method name is built from the control's name: a control named CITY is checked by
    // TBValid_CITY on the target.
    rt::Symbol hook("TBValid_" + (name.is_null() ? std::string() : name.name()));
    bool has_hook = !name.is_null() && has_method(target, hook);
    bool lookup = is_lookup_edit(cv);
    bool first_date = OFIRSTDATECONTROL.is_object() && as<gui::Element>(OFIRSTDATECONTROL) &&
                      as<gui::Element>(OFIRSTDATECONTROL)->name_symbol() == name;
    // With nothing to ask, the control counts as valid at once and clears a pending state left
    // under its own name.
    if (!has_hook && !lookup && !first_date) {
        LLASTCONTROLOK = true;
        ONEXTCONTROL = cv;
        return rt::Value();
    }
    // The pending state is set before the check, so focus losses caused by the check itself, for
    // instance by a message box, take the early exit above. ONEXTCONTROL is emptied so that
    // afterwards it holds only a control noted during the check.
    LLASTCONTROLOK = false;
    SYMLASTINVALID = name;
    ONEXTCONTROL = rt::Value();
    bool ok = guarded_check(*this, [&] {
        // A lookup edit's own check decides alone; a TBValid_ method for it on the target is not
        // called.
        if (lookup) return truthy(rt::send(cv, names::ui::TBBUTTONSLE::Msg::SLEVALIDATION()));
        if (first_date) {
            bool date_ok = truthy(
                rt::send(target, names::ui::TBFORM::Msg::FIRSTDATEVALIDATION(), {c->value(), cv, rt::Value(false)}));
            // The date test comes first, and the control's own TBValid_ method runs only for a
            // date that passed it.
            return date_ok && (!has_hook || truthy(rt::send(target, hook, {c->value(), cv, rt::Value(false)})));
        }
        return truthy(rt::send(target, hook, {c->value(), cv, rt::Value(false)}));
    });
    // The check may have closed the window or removed the control; nothing further may be done
    // with them then.
    if (!alive() || !c->alive()) return rt::Value();
    LLASTCONTROLOK = ok;
    if (!ok) {
        // A refused lookup edit gets no SETFOCUS from here; LLASTCONTROLOK and SYMLASTINVALID
        // already mark it as pending.
        if (lookup) return rt::Value();
        ONEXTCONTROL = rt::Value();
        SYMLASTINVALID = name;
        if (c->alive()) rt::send(cv, gui::msg::SETFOCUS());
        return rt::Value();
    }
    // A control noted while the check ran is the one the user was heading for, so it gets the
    // focus now. If there is none, or it cannot take the focus, the checked control is remembered
    // instead.
    gui::CONTROL* next = as<gui::CONTROL>(ONEXTCONTROL);
    if (next && next->alive() && next->enabled()) {
        rt::Value nv = ONEXTCONTROL;
        // Buttons and radio groups need no check when they are left, so the state stays valid. Any
        // other control becomes the pending one, and its own focus loss will then pass the name
        // test and be checked.
        bool free = dynamic_cast<gui::BUTTON*>(next) || dynamic_cast<gui::RADIOBUTTONGROUP*>(next);
        if (!free) {
            LLASTCONTROLOK = false;
            SYMLASTINVALID = next->name_symbol();
        }
        // When the noted control is the checked one itself, it has just passed: no focus is sent,
        // and the pending mark set above is taken back.
        if (next != c)
            rt::send(nv, gui::msg::SETFOCUS());
        else
            LLASTCONTROLOK = true;
        ONEXTCONTROL = rt::Value();
    } else {
        ONEXTCONTROL = cv;
    }
    return rt::Value();
}

rt::Value TBDATAWINDOW::CONTROLFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::CONTROLFOCUSCHANGEEVENT*>(e);
    // Only losses are recorded, so last_focus names the control that was left, not the one
    // entered.
    if (!f || f->gotfocus) return rt::Value();
    rt::Value cv = f->control;
    if (!cv.is_object()) return rt::Value();
    if (auto* g = as<gui::BBROWSER>(cv)) {
        long top = int_of(get_if(cv, names::ui::TBBROWSER::Msg::TBITOPRECNO())),
             bottom = int_of(get_if(cv, names::ui::TBBROWSER::Msg::TBIBOTTOMRECNO())),
             eof = int_of(get_if(cv, names::ui::TBBROWSER::Msg::TBIEOFRECNO()));
        (void)g;
        // A browser whose three record numbers are equal, such as 1, 1 and 1, is not recorded, and
        // the previous last_focus stays.
        if (top == bottom && bottom == eof) return rt::Value();
    }
    if (gui::FormSurface* s = surface())
        if (gui::Element* el = as<gui::Element>(cv)) s->last_focus = el->handle();
    return rt::Value();
}

rt::Value TBDATAWINDOW::BUTTONCLICK(gui::EVENT* e) {
    // The clicked button is recorded before the base class handles the click, so code run by the
    // click already finds it through LASTFOCUS.
    if (auto* c = dynamic_cast<gui::CONTROLEVENT*>(e); c && surface())
        if (gui::Element* el = as<gui::Element>(c->control)) surface()->last_focus = el->handle();
    return gui::DATAWINDOW::BUTTONCLICK(e);
}

rt::Value TBDATAWINDOW::ADDCHECKINGCONTROL(rt::Args a) {
    // Each row is a pair of control and enabled flag. The flag starts as true, so a control is
    // taken to be enabled when it is added.
    ACHECKINGCONTROLS.add(rt::Value(rt::Array{a[0], rt::Value(true)}));
    ++NCHECKINGCONTROLS;
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::ENABLECHECKINGCONTROLS(rt::Args a) {
    rt::Value target = a[0];
    for (int i = 1; i <= NCHECKINGCONTROLS && i <= static_cast<int>(ACHECKINGCONTROLS.size()); ++i) {
        rt::Array row = ACHECKINGCONTROLS.get(i).array_value();
        gui::Element* c = as<gui::Element>(row.get(1));
        if (!c || c->name_symbol().is_null()) continue;
        // A control named CITY is governed by TBWhen_CITY on the target: a true answer means it
        // should be enabled.
        rt::Symbol hook("TBWhen_" + c->name_symbol().name());
        // A target without the method leaves the control as it is.
        if (!has_method(target, hook)) continue;
        bool want = truthy(rt::send(target, hook));
        // The answer is compared with the flag in the row, not with the control, so ENABLE or
        // DISABLE is sent only when the answer changes. Asking three times with the answers true,
        // false, false sends a single DISABLE.
        bool now = truthy(row.get(2));
        if (want && !now) {
            rt::send(row.get(1), gui::msg::ENABLE());
            row.at(2) = rt::Value(true);
        } else if (!want && now) {
            rt::send(row.get(1), gui::msg::DISABLE());
            row.at(2) = rt::Value(false);
        }
    }
    return rt::Value(true);
}

// ---- operations -------------------------------------------------------------------------

rt::Array TBDATAWINDOW::all_controls() {
    rt::Array out;
    for (const rt::Value& v : ACONTROLSDATA) out.add(v);
    for (const rt::Value& v : radio_groups) out.add(v);
    return out;
}

rt::Value TBDATAWINDOW::ENABLEDISABLEEDITCONTROLS(rt::Args a) {
    bool on = truthy(a[0]);
    for (const rt::Value& v : ACONTROLSDATA) {
        gui::CONTROL* c = as<gui::CONTROL>(v);
        // Fixed texts keep their look, and controls already destroyed are passed over. The message
        // goes only to controls whose state really differs.
        if (!c || dynamic_cast<gui::FIXEDTEXT*>(c) || !c->alive()) continue;
        if (on && !c->enabled())
            rt::send(v, gui::msg::ENABLE());
        else if (!on && c->enabled())
            rt::send(v, gui::msg::DISABLE());
    }
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::CLEARALL(rt::Args) {
    for (const rt::Value& v : ACONTROLSDATA) {
        gui::CONTROL* c = as<gui::CONTROL>(v);
        if (!c || !(dynamic_cast<gui::SINGLELINEEDIT*>(c) || dynamic_cast<gui::COMBOBOX*>(c))) continue;
        rt::Value now = c->value();
        rt::Value empty;
        // The blank value keeps the type of the present one: 12.5 becomes 0, true becomes false, a
        // date becomes the empty date, and everything else, nil included, becomes an empty string.
        if (now.is_date())
            empty = rt::Value::empty_date();
        else if (now.is_number())
            empty = rt::Value(0);
        else if (now.is_logical())
            empty = rt::Value(false);
        else
            empty = rt::Value("");
        rt::assign(v, gui::msg::VALUE(), empty);
    }
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::CHANGEPOINTER(rt::Args a) {
    bool busy = truthy(a[0]);
    rt::Value w = a.has(1) ? a[1] : owner();
    // A missing owner or one that is no window is simply ignored, so callers pass owner() without
    // testing it.
    if (!as<gui::WINDOW>(w)) return rt::Value(this);
    rt::assign(w, names::gui::Element::Msg::POINTER(), pointer_of(busy ? gui::kPointerHourglass : gui::kPointerNormal));
    return rt::Value(this);
}

rt::Value TBDATAWINDOW::ORIGINASDIALOG(rt::Args) {
    // Positions of a window without a frame parent are relative to its
    // owner already; the frame of the dialog is kept out.
    gui::Point o = origin();
    // Only calculates the point, for example {96, 76} for a window at {100, 80}; SHOWDIALOG is
    // what moves the window there.
    return gui::make_point({o.x - 4, o.y - 4});
}

rt::Value TBDATAWINDOW::SHOWINCENTER(rt::Args) {
    gui::Size ref;
    gui::WINDOW* o = owner_window();
    // The reference area is the parent's client area, else that of a living owner, else the
    // screen.
    if (parent())
        ref = parent()->client_size();
    else if (o && o->alive())
        ref = o->client_size();
    else
        ref = gui::model().backend().screen_size();
    gui::Size s = size();
    if (s.height > 30) {
        // A 300 x 200 window in an 800 x 600 area goes to {250, 200}. For a window larger than the
        // area the difference is raised to 1, and 1 / 2 is 0 in integer division, so the result is
        // never negative. Windows 30 pixels high or lower are not moved at all.
        gui::Point p{std::max(ref.width - s.width, 1) / 2, std::max(ref.height - s.height, 1) / 2};
        if (!parent() && o && o->alive()) {
            // A window outside the frame: its origin counts from the
            // owner's outer corner; centre it on the owner's canvas.
            gui::Rect f = o->frame_insets();
            p.x += f.x;
            p.y += f.height;
        }
        ORIGIN_set(gui::make_point(p));
    }
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::SETRESIZEABLE(rt::Args a) {
    // Anything but a logical value changes nothing, so nil does not count as false.
    if (!a[0].is_logical()) return rt::Value(this);
    bool on = a[0].logical_value();
    ENABLEBORDER({rt::Value(on ? 1 : 2)});
    ENABLEMAXBOX({rt::Value(on)});
    return rt::Value(this);
}

rt::Value TBDATAWINDOW::UPDATESCROLLPOS(rt::Args a) {
    gui::FormFrame* f = form_frame();
    gui::FormSurface* s = surface();
    if (!f || !s || !f->alive()) return rt::Value(false);
    bool across = a[1].is_symbol() && a[1].symbol_value() == names::platform_gui::value::HSCR();
    // A reference into the frame: writing pos below changes the frame's own scroll position, which
    // the surface is then placed by.
    int& pos = across ? f->scroll_x : f->scroll_y;
    gui::Size view = f->client_size();
    int range = across ? std::max(0, s->size().width - view.width) : std::max(0, s->size().height - view.height);
    int old = pos;
    // The position stays between 0 and the part of the surface that does not fit. With a surface
    // height of 900 and a view of 600 the limit is 300: from 250, a step of 100 ends at 300 and
    // returns true, and the next one changes nothing and returns false.
    pos = std::clamp(old + int_of(a[0]), 0, range);
    if (pos == old) return rt::Value(false);
    gui::Rect r = s->rect();
    s->set_rect({-f->scroll_x, -f->scroll_y, r.width, r.height});
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::REMOVEKEYEVENTS(rt::Args a) {
    gui::Model& m = gui::model();
    m.remove_messages(handle(), gui::WM_KEYUP, gui::WM_KEYUP);
    // Waiting key releases are always discarded, key presses only on request.
    if (truthy(a[0])) m.remove_messages(handle(), gui::WM_KEYDOWN, gui::WM_KEYDOWN);
    return rt::Value(true);
}

// ---- toolbar --------------------------------------------------------------------------

namespace {
// The pixels between neighbouring buttons of the row.
constexpr int kToolbarButtonGap = 4;
}  // namespace

// Slots count from 1, so 0 can mean not found. Gaps are nil entries and never match; of two
// buttons with the same name the first is found.
int TBDATAWINDOW::toolbar_slot(rt::Symbol name) const {
    for (size_t i = 1; i <= ATBBUTTONS.size(); ++i)
        if (gui::Element* b = as<gui::Element>(ATBBUTTONS.get(i)); b && b->name_symbol() == name)
            return static_cast<int>(i);
    return 0;
}

bool TBDATAWINDOW::toolbar_active(rt::Symbol name) const {
    int i = toolbar_slot(name);
    return i > 0 && truthy(ATBENABLED.get(static_cast<size_t>(i)));
}

rt::Value TBDATAWINDOW::TBTOOLBARADD(rt::Args a) {
    rt::Value caption = a[0];
    rt::Symbol name = a[1].is_nil() ? rt::Symbol() : a[1].as_symbol("TBTOOLBARADD");
    rt::Value tip = a[2].is_nil() ? caption : a[2];
    bool tab_stop = flag(a[4], true);
    // a[5] picks the button class: a symbol names it directly, true takes the variant without
    // validation, and anything else the standard button.
    rt::Symbol cls = names::ui_controls::cls::TBPUSHBUTTON();
    if (a[5].is_logical() && a[5].logical_value())
        cls = names::ui_controls::cls::TBPUSHBUTTONNOVALIDATION();
    else if (a[5].is_symbol())
        cls = a[5].symbol_value();
    // Gaps count as slots too. The position made from this is provisional, for example x = 2 * 60
    // + 1 = 121 for the third slot at width 60; the button stays hidden until TBTOOLBARSHOW places
    // it.
    int slots = static_cast<int>(ATBBUTTONS.size());
    uint32_t style = gui::WS_CHILD | gui::BS_FLAT | (tab_stop ? gui::WS_TABSTOP : 0u);
    rt::Value b(rt::create(
        cls, {rt::Value(this), rt::Value(6000), gui::make_point({slots * TBTBWIDTH + 1, 0}),
              gui::make_dimension({TBTBWIDTH, TBTBHEIGHT}), caption, rt::Value(static_cast<int64_t>(style))}));
    if (gui::CONTROL* c = as<gui::CONTROL>(b)) {
        if (!tab_stop) c->set_style(gui::WS_TABSTOP, false);
        c->set_visible(false);
    }
    std::string label = rt::string_or_text(caption);
    // Without a button row the cancel button becomes a small close mark, a picture with no
    // caption, which TBTOOLBARSHOW puts into the window's corner.
    if (TBTBHEIGHT == 0 && name == names::ui::TBFORM::Msg::TBCANCEL()) {
        label.clear();
        rt::assign(b, names::gui::BUTTON::Msg::IMAGE(), make_picture(names::ui_framework::cls::BMPTBCLOSEMARK()));
        rt::assign(b, gui::msg::CAPTION(), rt::Value(""));
    }
    rt::Value hl(
        rt::create(names::platform_dbf::cls::HYPERLABEL(), {rt::Value(name), rt::Value(label), rt::Value(""), tip}));
    rt::assign(b, gui::msg::HYPERLABEL(), hl);
    rt::assign(b, gui::msg::TOOLTIPTEXT(), tip);
    // ATBBUTTONS and ATBENABLED are read with the same slot number, so each addition must extend
    // both.
    ATBBUTTONS.add(b);
    ATBENABLED.add(rt::Value(true));
    ++NTBBUTTONS;
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARADDGAP(rt::Args) {
    // The gap takes a slot in both lists to keep them in step, but it is counted in NTBGAPS
    // because the layout gives it another width than a button.
    ATBBUTTONS.add(rt::Value());
    ATBENABLED.add(rt::Value(false));
    ++NTBGAPS;
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARSHOW(rt::Args) {
    if (NTBBUTTONS == 0) return rt::Value(true);
    rt::Ref<TBDATAWINDOW> keep(this);
    int W = size().width, H = size().height;
    int n = NTBBUTTONS;
    int G = NTBGAPS * TBTBGAPSIZE;
    // The room the buttons keep between them, besides the gaps: the window
    // is widened for it too, so that every button keeps its width (a
    // narrower one cuts its caption, "Remove" at the bevel).
    const int apart = std::max(0, n - 1) * (kToolbarButtonGap - 1);
    int bw = 0, x = 0;
    if (TBTBHEIGHT > 0) {
        // Example with three buttons of width 70 and one gap of 10: apart is 2 * 3 = 6 and need is
        // 210 + 60 + 10 + 6 = 286. A window 250 wide grows to 286, G becomes 16, bw is min(70, 210
        // / 3) = 70, and the row starts at x = (286 - 16 - 210) / 2 - 10 = 20.
        int need = n * TBTBWIDTH + 60 + G + apart;
        if (W < need) {
            SIZE_set(gui::make_dimension({need, H}));
            W = need;
        }
        G += apart;
        bw = std::min(TBTBWIDTH, (W - 60 - G) / n);
        x = std::max((W - G - bw * n) / 2 - 10, 0);
    }
    // The window may just have been widened; the surface has to follow before the buttons are
    // placed on it.
    fit_surface();
    for (const rt::Value& v : ATBBUTTONS) {
        gui::CONTROL* b = as<gui::CONTROL>(v);
        if (!b) {
            x += TBTBGAPSIZE;
            continue;
        }
        if (TBTBHEIGHT == 0 && b->name_symbol() == names::ui::TBFORM::Msg::TBCANCEL()) {
            // The close mark sits in the upper right corner, as y counts upwards, and does not
            // advance x. Other buttons get the size 0 x 0 in such a window, because bw stays 0
            // when TBTBHEIGHT is 0.
            rt::assign(v, gui::msg::SIZE(), gui::make_dimension({14, 14}));
            rt::assign(v, gui::msg::ORIGIN(), gui::make_point({W - 20, H - 20}));
            rt::send(v, gui::msg::SHOW());
            continue;
        }
        rt::assign(v, gui::msg::SIZE(), gui::make_dimension({bw, TBTBHEIGHT}));
        rt::assign(v, gui::msg::ORIGIN(), gui::make_point({x, 2}));
        rt::send(v, gui::msg::SHOW());
        // Neighbouring buttons stand apart: their frames would touch a
        // pixel apart on this toolkit, and in a window scaled to the screen.
        x += bw + kToolbarButtonGap;
    }
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARENABLE(rt::Args a) {
    // A nil or unknown name gives slot 0 and the answer false, with nothing changed. The other
    // methods that take a button name look it up the same way.
    int i = a[0].is_nil() ? 0 : toolbar_slot(a[0].as_symbol("TBTOOLBARENABLE"));
    if (!i) return rt::Value(false);
    rt::send(ATBBUTTONS.get(static_cast<size_t>(i)), gui::msg::ENABLE());
    ATBENABLED.at(static_cast<size_t>(i)) = rt::Value(true);
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARDISABLE(rt::Args a) {
    int i = a[0].is_nil() ? 0 : toolbar_slot(a[0].as_symbol("TBTOOLBARDISABLE"));
    if (!i) return rt::Value(false);
    rt::send(ATBBUTTONS.get(static_cast<size_t>(i)), gui::msg::DISABLE());
    // The flag is kept beside the button because TBTOOLBARISACTIVE and TBTOOLBARSETFOCUS read it
    // and not the button's own state.
    ATBENABLED.at(static_cast<size_t>(i)) = rt::Value(false);
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARISACTIVE(rt::Args a) {
    return rt::Value(!a[0].is_nil() && toolbar_active(a[0].as_symbol("TBTOOLBARISACTIVE")));
}

rt::Value TBDATAWINDOW::TBTOOLBARSETFOCUS(rt::Args a) {
    int i = a[0].is_nil() ? 0 : toolbar_slot(a[0].as_symbol("TBTOOLBARSETFOCUS"));
    if (!i) return rt::Value(false);
    // A disabled button is not given the focus, yet the answer is still true: it tells that the
    // button exists, not that the focus moved.
    if (truthy(ATBENABLED.get(static_cast<size_t>(i))))
        rt::send(ATBBUTTONS.get(static_cast<size_t>(i)), gui::msg::SETFOCUS());
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::TBTOOLBARCONTROL(rt::Args a) {
    int i = a[0].is_nil() ? 0 : toolbar_slot(a[0].as_symbol("TBTOOLBARCONTROL"));
    return i ? ATBBUTTONS.get(static_cast<size_t>(i)) : rt::Value();
}

rt::Value TBDATAWINDOW::TBTOOLBARCAPTION(rt::Args a) {
    int i = a[0].is_nil() ? 0 : toolbar_slot(a[0].as_symbol("TBTOOLBARCAPTION"));
    if (!i) return rt::Value("");
    return rt::access(ATBBUTTONS.get(static_cast<size_t>(i)), gui::msg::CAPTION());
}

rt::Value TBDATAWINDOW::TBTOOLBARDESTROY(rt::Args) {
    rt::Array old = ATBBUTTONS;
    // The lists and counters are emptied before any button is destroyed, so a repaint or lookup
    // that comes in between finds no row instead of half-destroyed buttons. The copy in old still
    // holds the buttons for the loop.
    ATBBUTTONS = rt::Array();
    ATBENABLED = rt::Array();
    NTBBUTTONS = 0;
    NTBGAPS = 0;
    for (const rt::Value& v : old)
        if (gui::CONTROL* b = as<gui::CONTROL>(v); b && b->alive()) {
            rt::send(v, gui::msg::HIDE());
            rt::send(v, gui::msg::DESTROY());
        }
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::ADDMISSINGTB(rt::Args) {
    // The gap sets these two buttons apart from those added before. They appear only with the next
    // TBTOOLBARSHOW.
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({rt::Value("CtrlF"), rt::Value(names::ui_framework::msg::KEYMISSINGNO()),
                  rt::Value("Ctrl+F => Missing Entry Nos.")});
    TBTOOLBARADD({rt::Value("ShiftF"), rt::Value(names::ui_framework::msg::KEYDUPLICATENO()),
                  rt::Value("Shift+F => Duplicate Entry Nos.")});
    return rt::Value(true);
}

rt::Value TBDATAWINDOW::ADDTRANSQRYTB(rt::Args a) {
    // The prefix is put in front of each tooltip as it is, so a separating space has to come from
    // the caller.
    std::string prefix = rt::string_or_text(a[0]);
    TBTOOLBARADD(
        {rt::Value("Alt+F9"), rt::Value(names::ui_framework::msg::KEYALTF9()), rt::Value(prefix + "(Current Year) ")});
    TBTOOLBARADD({rt::Value("Ctrl+F9"), rt::Value(names::ui_framework::msg::KEYCTRLF9()),
                  rt::Value(prefix + "(Privious Year)")});
    TBTOOLBARADD({rt::Value("Shift+F9"), rt::Value(names::ui_framework::msg::KEYSHIFTF9()),
                  rt::Value(prefix + "(Selected Year)")});
    return rt::Value(true);
}

// ---- registration -----------------------------------------------------------------------

const rt::Class& TBDATAWINDOW::static_class() {
    using D = TBDATAWINDOW;
    // The class is described once, on the first call, and each later call returns the same object;
    // the base class is registered first because its static_class() is an argument here.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<D> d("TBDATAWINDOW", gui::DATAWINDOW::static_class());
        d.creatable();
        add_layout_members(d, false);
        d.declared()
            .access("LDATAAWARE", Getter<D>([](D& w) { return rt::Value(w.data_aware); }))
            .method("__SETUPDATACONTROL", &D::SETUPDATACONTROL)
            .method("__SETUPNONDATACONTROL", &D::SETUPNONDATACONTROL)
            .access("ALLCONTROLS", Getter<D>([](D& w) { return rt::Value(w.all_controls()); }))
            .access("EDITFOCUSCHANGEISDISABLE", Getter<D>([](D& w) { return rt::Value(w.edit_events_off()); }))
            .access("EDITCHANGEISDISABLE", Getter<D>([](D& w) { return rt::Value(w.edit_events_off()); }))
            .method("STOPEDITCHANGE", Method<D>([](D& w, rt::Args) {
                        // This is a flag and not a counter: one STARTEDITCHANGE ends the effect of
                        // several STOPEDITCHANGE calls.
                        w.LEDITCHANGEOFF = true;
                        return rt::Value(&w);
                    }))
            .method("STARTEDITCHANGE", Method<D>([](D& w, rt::Args) {
                        w.LEDITCHANGEOFF = false;
                        return rt::Value(&w);
                    }))
            .access("LASTCONTROLOK", Getter<D>([](D& w) { return rt::Value(w.LLASTCONTROLOK); }))
            .assign("LASTCONTROLOK", Setter<D>([](D& w, const rt::Value& v) {
                        // Goes through the setter and not straight to the field, because assigning
                        // false must also clear the name of the last invalid control.
                        w.set_last_control_ok(truthy(v));
                        return v;
                    }))
            .access("LASTINVALIDCONTROL", Getter<D>([](D& w) {
                        return w.SYMLASTINVALID.is_null() ? rt::Value() : rt::Value(w.SYMLASTINVALID);
                    }))
            .assign("LASTINVALIDCONTROL", Setter<D>([](D& w, const rt::Value& v) {
                        // Nil clears the name. To mark a certain control as refused, assign
                        // LASTCONTROLOK first and this afterwards, since a false assigned there
                        // empties the name.
                        w.SYMLASTINVALID = v.is_nil() ? rt::Symbol() : v.as_symbol("LASTINVALIDCONTROL");
                        return v;
                    }))
            .access("NEXTCONTROL", Getter<D>([](D& w) { return w.ONEXTCONTROL; }))
            .assign("NEXTCONTROL", Setter<D>([](D& w, const rt::Value& v) {
                        w.ONEXTCONTROL = v;
                        return v;
                    }))
            .access("LASTFOCUS", Getter<D>([](D& w) { return w.LASTFOCUS(); }))
            .assign("LASTFOCUS", Setter<D>([](D& w, const rt::Value& v) {
                        if (gui::FormSurface* s = w.surface()) {
                            gui::Element* e = as<gui::Element>(v);
                            // A value that is no element stores handle 0, which forgets the last
                            // focus; without a surface the assignment has no effect.
                            s->last_focus = e ? e->handle() : 0;
                        }
                        return v;
                    }))
            .method("ABNORMALDESTROY", Method<D>([](D& w, rt::Args) { return w.destroy(); }))
            .method("ISENABLED", Method<D>([](D& w, rt::Args) { return rt::Value(w.alive() && w.enabled()); }))
            .method("TBPRINT", Method<D>([](D&, rt::Args) { return rt::Value(true); }))
            .assign("DATAAWARE", Setter<D>([](D& w, const rt::Value& v) {
                        // Affects only controls set up from now on; those already registered keep
                        // their place in or out of data_controls. The result is the value as a
                        // logical, whatever was assigned.
                        w.data_aware = truthy(v);
                        return rt::Value(w.data_aware);
                    }));
        return d.build();
    }();
    return c;
}

}  // namespace ui
