#include "ui/framework/dialogwin.h"

#include <algorithm>
#include <atomic>

#include "core/appinfo.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/app.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "settings/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/controls.h"
#include "ui/dialogs/names.upper.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/names.upper.h"
#include "ui/framework/pictures.h"
#include "util/context.h"

namespace ui {

namespace {

std::atomic<int> g_calculator{0};

void become_current(gui::WINDOW& w) {
    if (GOMAINWINDOW.is_object() && has_assign(GOMAINWINDOW, names::ui_framework::msg::CURRENTWINDOW()))
        rt::assign(GOMAINWINDOW, names::ui_framework::msg::CURRENTWINDOW(), rt::Value(&w));
}

// Program icon, the application's help display, the layer's arrow
// navigation off.
void dialog_setup(gui::WINDOW& w) {
    rt::Value icon = program_icon();
    w.set_icon(icon);
    w.set_small_icon(icon);
    if (w.help_display().is_nil() && GOGLOBALCONST.is_object()) {
        rt::Value appid = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        rt::Value help = appid.is_object() ? core::help_display(appid) : rt::Value();
        if (help.is_object()) w.set_help_display(help);
    }
    w.arrow_navigation = false;
}

// Alt+F1 with neither Shift nor Ctrl: the calculator.
void calculator_key(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_F1 && m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_SHIFT) &&
        !m.key_down(gui::VK_CONTROL) && !e->is_up())
        start_calculator();
}

}  // namespace

void start_calculator() {
    ++g_calculator;
    // A desktop without the program starts nothing.
    CALCDISPLAY();
}

int calculator_requests() { return g_calculator.load(); }

// ---- TBDIALOGWINDOW ---------------------------------------------------------------------

void TBDIALOGWINDOW::begin(const WindowDecl& w, rt::Args a, bool modal_dialog) {
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], rt::Value(w.layout), rt::Value(modal_dialog)});
    create_controls(*this, w);
}

void TBDIALOGWINDOW::finish(const WindowDecl& w, rt::Args a) {
    set_caption(w.caption);
    set_hyperlabel(gui::make_hyperlabel(class_name(), w.caption));
    POSTINIT({a[0], a[1]});
}

rt::Value TBDIALOGWINDOW::PREINIT(rt::Args) {
    LCLOSINGDOWN = false;
    become_current(*this);
    return gui::DIALOGWINDOW::PREINIT({});
}

rt::Value TBDIALOGWINDOW::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    dialog_setup(*this);
    return rt::Value();
}

rt::Value TBDIALOGWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::KEYDOWN(e);
    calculator_key(e);
    return r;
}

rt::Value TBDIALOGWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        rt::Ref<TBDIALOGWINDOW> keep(this);
        if (SYMESCKEYMETHOD.is_null())
            DESTROY({});
        else
            rt::send(*this, SYMESCKEYMETHOD);
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return gui::DIALOGWINDOW::KEYUP(e);
}

rt::Value TBDIALOGWINDOW::ACTIVATE(gui::EVENT* e) {
    gui::DIALOGWINDOW::ACTIVATE(e);
    if (GOMAINWINDOW.is_object()) {
        send_if(GOMAINWINDOW, names::settings::msg::SETAPPCOLOR());
        become_current(*this);
    }
    return rt::Value();
}

rt::Value TBDIALOGWINDOW::DEACTIVATE(gui::EVENT* e) {
    gui::DIALOGWINDOW::DEACTIVATE(e);
    if (!GOMAINWINDOW.is_object() || !e) return rt::Value();
    gui::Element* found = gui::model().find(static_cast<gui::Handle>(e->lparam));
    if (!found) return rt::Value();  // a window of another program
    rt::Value fv(found);
    rt::Value owner = found->owner();
    bool keep = is_a(fv, names::ui_framework::upper::USERACCESSWINDOW()) || as<gui::APP>(fv) || as<gui::APP>(owner) ||
                is_a(owner, names::ui_dialogs::upper::MAINWINDOW()) || as<gui::DATAWINDOW>(owner) ||
                as<gui::DATADIALOG>(owner) || as<gui::DIALOGWINDOW>(owner);
    send_if(GOMAINWINDOW, keep ? names::settings::msg::SETAPPCOLOR() : names::ui_framework::msg::RESTORESYSTEMCOLOR());
    return rt::Value();
}

rt::Value TBDIALOGWINDOW::SHOW(rt::Args a) {
    if (LCLOSINGDOWN) return rt::Value();
    return gui::DIALOGWINDOW::SHOW(a);
}

rt::Value TBDIALOGWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (f && !f->gotfocus && f->control.is_object()) DOVALIDATE({f->control});
    return r;
}

rt::Value TBDIALOGWINDOW::DOVALIDATE(rt::Args a) {
    gui::CONTROL* c = as<gui::CONTROL>(a[0]);
    if (!c) return rt::Value(this);
    if (dynamic_cast<gui::RADIOBUTTON*>(c)) c->update();
    bool modified = truthy(get_if(a[0], names::ui::TBBUTTONSLE::Msg::MODIFIED(), rt::Value(c->modified)));
    if (modified) {
        c->update();
        bool changed = truthy(get_if(a[0], names::ui::TBBUTTONSLE::Msg::VALUECHANGED(), rt::Value(c->value_changed)));
        if (changed) {
            rt::send(a[0], names::FIELDSPEC::Msg::PERFORMVALIDATIONS());
            c->value_changed = true;
        }
    }
    return rt::Value(this);
}

rt::Value TBDIALOGWINDOW::CLOSE(gui::EVENT* e) {
    LCLOSINGDOWN = true;
    return gui::DIALOGWINDOW::CLOSE(e);
}

rt::Value TBDIALOGWINDOW::ENDDIALOG(rt::Args a) {
    LCLOSINGDOWN = true;
    return gui::DIALOGWINDOW::ENDDIALOG(a);
}

rt::Value TBDIALOGWINDOW::DESTROY(rt::Args a) {
    LCLOSINGDOWN = true;
    if (!alive()) return rt::Value();
    gui::DIALOGWINDOW::DESTROY(a);
    return rt::Value();
}

rt::Value TBDIALOGWINDOW::ENABLE(rt::Args a) {
    gui::DIALOGWINDOW::ENABLE(a);
    SETFOCUS({});
    return rt::Value(true);
}

rt::Value TBDIALOGWINDOW::SHOWINCENTER(rt::Args) {
    gui::WINDOW* o = owner_window();
    gui::Size ref = o && o->alive() ? o->client_size() : gui::model().backend().screen_size();
    gui::Size s = size();
    gui::Point p{std::max(ref.width - s.width, 1) / 2, std::max(ref.height - s.height, 1) / 2};
    if (o && o->alive()) {
        gui::Rect f = o->frame_insets();
        p.x += f.x;
        p.y += f.height;
    }
    ORIGIN_set(gui::make_point(p));
    return rt::Value(true);
}

rt::Value TBDIALOGWINDOW::ENABLEBORDER(rt::Args a) {
    int kind = a[0].is_nil() ? 1 : int_of(a[0], 1);
    switch (kind) {
        case 0:
            set_style(gui::WS_BORDER | gui::WS_THICKFRAME, false);
            break;
        case 1:
            set_style(gui::WS_BORDER | gui::WS_THICKFRAME, true);
            break;
        case 2:
            set_style(gui::WS_BORDER, true);
            set_style(gui::WS_THICKFRAME, false);
            break;
        default:
            break;
    }
    return rt::Value();
}

// ---- TBDATADIALOG -------------------------------------------------------------------------

void TBDATADIALOG::begin(const WindowDecl& w, rt::Args a) {
    PREINIT({a[0], a[1], a[2], a[3]});
    gui::DATADIALOG::INIT({a[0], rt::Value(w.layout), a[1]});
    create_controls(*this, w);
}

void TBDATADIALOG::finish(const WindowDecl& w, rt::Args a) {
    set_caption(w.caption);
    set_hyperlabel(gui::make_hyperlabel(class_name(), w.caption));
    if (a[2].is_object()) USE({a[2]});
    POSTINIT({a[0], a[1], a[2], a[3]});
}

rt::Value TBDATADIALOG::PREINIT(rt::Args) {
    become_current(*this);
    return gui::DATADIALOG::PREINIT({});
}

rt::Value TBDATADIALOG::POSTINIT(rt::Args a) {
    gui::DATADIALOG::POSTINIT({a[0], a[1]});
    set_style(gui::WS_MAXIMIZEBOX, false);
    dialog_setup(*this);
    return rt::Value();
}

rt::Value TBDATADIALOG::KEYDOWN(gui::KEYEVENT* e) {
    rt::Value r = gui::DATADIALOG::KEYDOWN(e);
    calculator_key(e);
    return r;
}

rt::Value TBDATADIALOG::KEYUP(gui::KEYEVENT* e) {
    rt::Value r = gui::DATADIALOG::KEYUP(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE && alive()) {
        gui::Model& m = gui::model();
        if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) DESTROY({});
    }
    return r;
}

rt::Value TBDATADIALOG::ACTIVATE(gui::EVENT* e) {
    gui::DATADIALOG::ACTIVATE(e);
    become_current(*this);
    return rt::Value();
}

rt::Value TBDATADIALOG::ENABLE(rt::Args a) {
    gui::DATADIALOG::ENABLE(a);
    SETFOCUS({});
    return rt::Value(true);
}

// ---- registration -------------------------------------------------------------------------

namespace {

void enable_system_menu(gui::WINDOW& w, bool on) {
    w.set_style(gui::WS_SYSMENU, on);
    if (!on) {
        w.set_style(gui::WS_MAXIMIZEBOX, false);
        w.set_style(gui::WS_MINIMIZEBOX, false);
    }
}

// The style switches that the dialog base shares with the data window and
// the controls.
template <class T>
void add_style_members(rt::ClassDef<T>& d) {
    d.method("ENABLEMAXBOX", Method<T>([](T& w, rt::Args a) {
                 bool on = flag(a[0], true);
                 w.set_style(gui::WS_MAXIMIZEBOX, on);
                 return rt::Value(on);
             }))
        .method("ENABLEMINBOX", Method<T>([](T& w, rt::Args a) {
                    bool on = flag(a[0], true);
                    w.set_style(gui::WS_MINIMIZEBOX, on);
                    return rt::Value(on);
                }))
        .method("ENABLESYSTEMMENU", Method<T>([](T& w, rt::Args a) {
                    enable_system_menu(w, flag(a[0], true));
                    return rt::Value();
                }))
        .method("ISENABLED", Method<T>([](T& w, rt::Args) { return rt::Value(w.alive() && w.enabled()); }))
        .method("REMOVEKEYEVENTS", Method<T>([](T& w, rt::Args a) {
                    gui::model().remove_messages(w.handle(), gui::WM_KEYUP, gui::WM_KEYUP);
                    if (truthy(a[0])) gui::model().remove_messages(w.handle(), gui::WM_KEYDOWN, gui::WM_KEYDOWN);
                    return rt::Value(true);
                }))
        .method("SETTABORDERAFTER", Method<T>([](T& w, rt::Args a) {
                    gui::Element* other = as<gui::Element>(a[0]);
                    return rt::Value(other && set_tab_order_after(w, *other));
                }))
        .method("ABNORMALDESTROY", Method<T>([](T& w, rt::Args) { return w.destroy(); }));
}

}  // namespace

const rt::Class& TBDIALOGWINDOW::static_class() {
    using D = TBDIALOGWINDOW;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<D> d("TBDIALOGWINDOW", gui::DIALOGWINDOW::static_class());
        d.creatable();
        add_style_members(d);
        d.declared()
            .method("__DOVALIDATE", &D::DOVALIDATE)
            .access("EDITFOCUSCHANGEISDISABLE", Getter<D>([](D& w) { return rt::Value(w.LCLOSINGDOWN); }));
        return d.build();
    }();
    return c;
}

rt::Value TBDATADIALOG::ENABLESYSTEMMENU(rt::Args a) {
    enable_system_menu(*this, flag(a[0], true));
    return rt::Value();
}

const rt::Class& TBDATADIALOG::static_class() {
    using D = TBDATADIALOG;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<D> d("TBDATADIALOG", gui::DATADIALOG::static_class());
        d.creatable();
        add_style_members(d);
        d.access("ALLCONTROLS", Getter<D>([](D& w) {
                     rt::Array out;
                     for (const rt::Value& v : w.data_controls) out.add(v);
                     for (const rt::Value& v : w.radio_groups) out.add(v);
                     return rt::Value(out);
                 }));
        return d.build();
    }();
    return c;
}

}  // namespace ui
