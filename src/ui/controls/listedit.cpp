#include "ui/controls/listedit.h"

#include <algorithm>
#include <cmath>

#include "core/globalconst.names.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.names.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/listedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/controls/names.control.h"
#include "ui/controls/names.value.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/browser.names.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace ui {

namespace TBLISTWINDOW_decl {
using gui::ControlKind;
constexpr ControlDecl kControls[] = {
    {100, "ODCCHOICELIST", &uic::TBLISTLISTBOX, ControlKind::ListBox, "", {0, 0, 26, 16}, gui::WS_VSCROLL, ""},
};
constexpr WindowDecl kWindow{"TbListWindow", {0, 0, 25, 17}, "List", {"MS Shell Dlg", 8}, kControls};
}  // namespace TBLISTWINDOW_decl

const WindowDecl& tblistwindow_window() { return TBLISTWINDOW_decl::kWindow; }

namespace listedit {

// A choice's shown text: the element itself or its first element.
std::string choice_text(const rt::Value& c) { return rt::string_or_text(c.is_array() ? c.array_value().get(1) : c); }

}  // namespace listedit

// ---- TBLISTSLE --------------------------------------------------------------------------------

rt::Value TBLISTSLE::KEYDOWN(gui::KEYEVENT* e) {
    if (e && ((e->ascii >= 32 && e->ascii <= 128) || e->ascii == 8 || e->KEYCODE() == gui::VK_DELETE)) OPENINDIRECT({});
    return TBBUTTONSLE::KEYDOWN(e);
}

rt::Value TBLISTSLE::CREATETABLE(rt::Args a) {
    FILLUSING({a[0]});
    LISTSIZE = a[1];
    return rt::Value(true);
}

rt::Value TBLISTSLE::FILLUSING(rt::Args a) {
    ACHOICES = a[0];
    button_style = names::ui_controls::value::SCROLLDOWN();
    DRAWBUTTON({});
    SETTOOLTIP({});
    return ACHOICES;
}

rt::Value TBLISTSLE::SETTOOLTIP(rt::Args) {
    std::string tip;
    if (ACHOICES.is_array()) {
        rt::Array c = ACHOICES.array_value();
        size_t n = std::min<size_t>(
            c.size(), static_cast<size_t>(
                          std::max(0, int_of(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()), 10))));
        for (size_t i = 1; i <= n; ++i) tip += listedit::choice_text(c.get(i)) + "\r\n";
    }
    if (tip.size() > 2) tip.resize(tip.size() - 2);
    set_tooltip(rt::Value(tip));
    return rt::Value(true);
}

rt::Value TBLISTSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBLISTSLE> keep(this);
    validation_pending = false;
    rt::Value win(rt::create(names::ui_controls::cls::TBLISTWINDOW(), {owner()}));
    bool ok = truthy(rt::send(win, gui::msg::SHOW(), {rt::Value(), ACHOICES, LISTSIZE, rt::Value(this)}));
    if (!alive()) return rt::Value(true);
    if (ok) {
        assign_value(rt::access(rt::access(win, names::ui::TBLISTWINDOW::Ctl::ODCCHOICELIST()), gui::msg::VALUE()));
        SETFOCUS({});
        validation_pending = true;
        post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    } else {
        SETFOCUS({});
        validation_pending = true;
    }
    return rt::Value(true);
}

// ---- the list --------------------------------------------------------------------------------

rt::Value TBLISTLISTBOX::FOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = TBLISTBOX::FOCUSCHANGE(e);
    if (alive()) set_background(rt::Value());
    return r;
}

rt::Value TBLISTWINDOW::INIT(rt::Args a) {
    begin(TBLISTWINDOW_decl::kWindow, a, true);
    rt::Value list = ui::control(*this, names::ui::TBLISTWINDOW::Ctl::ODCCHOICELIST());
    rt::assign(list, gui::msg::HYPERLABEL(), gui::make_hyperlabel(names::ui_controls::control::CHOICELIST(), ""));
    rt::assign(list, ::names::gui::CONTROL::Msg::OWNERALIGNMENT(), rt::Value(10));
    finish(TBLISTWINDOW_decl::kWindow, a);
    return rt::Value(this);
}

rt::Value TBLISTWINDOW::SHOW(rt::Args a) {
    rt::Ref<TBLISTWINDOW> keep(this);
    rt::Value choices = a[1];
    gui::Element* edit = as<gui::Element>(a[3]);
    rt::Value list = ui::control(*this, names::ui::TBLISTWINDOW::Ctl::ODCCHOICELIST());
    size_t count = choices.is_array() ? choices.array_value().size() : 0;
    gui::Size size;
    if (!a[2].is_nil()) {
        size = gui::to_size(a[2]);
    } else if (count > 0) {
        int text_width = 8 * static_cast<int>(listedit::choice_text(choices.array_value().get(1)).size());
        size = {std::max(text_width, edit ? edit->size().width : 0), static_cast<int>(std::lround(count * 14.5)) + 4};
    } else if (edit) {
        size = edit->size();
    }
    SIZE_set(gui::make_dimension(size));
    if (edit) {
        gui::Point eo = edit->origin();
        gui::Point at{eo.x - 3, eo.y - size.height};
        if (at.x + size.width > gui::model().backend().screen_size().width - 8)
            at.x = eo.x + edit->size().width - size.width;
        ORIGIN_set(gui::make_point(at));
    }
    // The list fills the window.
    if (gui::Element* l = as<gui::Element>(list)) l->set_rect({0, 0, client_size().width, client_size().height});
    rt::send(list, gui::msg::FILLUSING(), {choices.is_array() ? choices : rt::Value(rt::Array())});
    if (edit) {
        rt::Value ev(edit);
        rt::assign(list, gui::msg::VALUE(), rt::access(ev, gui::msg::VALUE()));
        if (int_of(rt::access(list, ::names::gui::LISTBOX::Msg::CURRENTITEMNO())) == 0 && count > 0) {
            rt::assign(list, ::names::gui::LISTBOX::Msg::CURRENTITEMNO(), rt::Value(1));
            rt::assign(ev, gui::msg::VALUE(), rt::access(list, ::names::gui::LISTBOX::Msg::CURRENTITEM()));
        }
    }
    TBDIALOGWINDOW::SHOW({});
    return rt::Value(RTNVAL);
}

rt::Value TBLISTWINDOW::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<TBLISTWINDOW> keep(this);
    if (e && e->KEYCODE() == gui::VK_RETURN) {
        RTNVAL = true;
        DESTROY({});
    }
    return TBDIALOGWINDOW::KEYUP(e);
}

rt::Value TBLISTWINDOW::LISTBOXCLICK(gui::EVENT*) {
    rt::Ref<TBLISTWINDOW> keep(this);
    RTNVAL = true;
    DESTROY({});
    return rt::Value();
}

// ---- the selection button ----------------------------------------------------------------------

rt::Value TBSELECTIONPUSHBUTTON1::INIT(rt::Args a) {
    gui::PUSHBUTTON::INIT(a);
    NROWS = 12;
    NCOLS = 30;
    gui::Element* o = as<gui::Element>(owner());
    ORIGINSELWIN = gui::make_point({o ? o->size().width : 0, 0});
    CLEARSELECTION = false;
    return rt::Value(this);
}

void TBSELECTIONPUSHBUTTON1::set_hyperlabel(const rt::Value& hl) {
    if (!hl.is_object()) {
        gui::PUSHBUTTON::set_hyperlabel(hl);
        return;
    }
    rt::Symbol name("TbSelection" + rt::string_or_name(get_if(hl, names::DATAFIELD::Msg::NAME())));
    gui::PUSHBUTTON::set_hyperlabel(rt::Value(
        rt::create(names::platform_dbf::cls::HYPERLABEL(),
                   {rt::Value(name), get_if(hl, gui::msg::CAPTION()), get_if(hl, names::HYPERLABEL::Msg::DESCRIPTION()),
                    get_if(hl, names::HYPERLABEL::Msg::HELPCONTEXT())})));
}

// The arrays are filled in place; this one leaves given choices as they
// are and empties both when there are none (or when asked to).
rt::Value TBSELECTIONPUSHBUTTON1::CREATEARRAY(rt::Args a) {
    bool keep = a[0].is_array() && a[0].array_value().size() > 0 && !CLEARSELECTION;
    if (!keep) {
        if (a[0].is_array()) a[0].array_value().resize(0);
        if (a[1].is_array()) a[1].array_value().resize(0);
    }
    return rt::Value(true);
}

rt::Value TBSELECTIONPUSHBUTTON1::GETSELECTION(rt::Args) {
    rt::Ref<TBSELECTIONPUSHBUTTON1> keep(this);
    rt::Array choices, selection;
    CREATEARRAY({rt::Value(choices), rt::Value(selection)});
    rt::Array working;
    for (const rt::Value& v : selection) working.add(v);
    if (!rt::is_class(names::ui_dialogs::cls::SELECTIONWINDOW())) return rt::Value(false);
    rt::Value win(rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner()}));
    bool ok = truthy(rt::send(win, gui::msg::SHOW(),
                              {rt::Value(), rt::Value(choices), rt::Value(working), rt::Value(caption()), ORIGINSELWIN,
                               rt::Value(NROWS), rt::Value(NCOLS)}));
    if (ok) {
        rt::Array copy;
        for (const rt::Value& v : working) copy.add(v);
        LASTSELECTION = rt::Value(copy);
    }
    return rt::Value(ok);
}

// ---- registration ------------------------------------------------------------------------------

const rt::Class& TBLISTSLE::static_class() {
    using L = TBLISTSLE;
    static const rt::Class& c = rt::ClassDef<L>("TBLISTSLE", TBBUTTONSLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& TBLISTLISTBOX::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TBLISTLISTBOX>("TBLISTLISTBOX", TBLISTBOX::static_class()).creatable().build();
    return c;
}

const rt::Class& TBLISTWINDOW::static_class() {
    using W = TBLISTWINDOW;
    static const rt::Class& c = []() -> const rt::Class& {
        // A pop-up with a thin frame and no caption bar.
        if (!gui::resources().dialog(TBLISTWINDOW_decl::kWindow.layout))
            gui::resources().add(layout_of(TBLISTWINDOW_decl::kWindow).with_style(gui::WS_POPUP | gui::DS_MODALFRAME));
        return window_class<W>("TBLISTWINDOW", TBDIALOGWINDOW::static_class(), TBLISTWINDOW_decl::kWindow)
            .declared()
            .build();
    }();
    return c;
}

const rt::Class& TBSELECTIONPUSHBUTTON1::static_class() {
    using B = TBSELECTIONPUSHBUTTON1;
    static const rt::Class& c = rt::ClassDef<B>("TBSELECTIONPUSHBUTTON1", gui::PUSHBUTTON::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
