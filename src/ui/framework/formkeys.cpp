// The entry form's toolbar by mode, its keys, Find among the detail lines,
// the F2 unlock, the command switches; the class's registration.
#include <cctype>

#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "ui/classdef.h"
#include "ui/controls/mixin.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/form.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.fn.h"
#include "ui/grid/browser.names.h"
#include "util/context.h"

namespace ui {

rt::Value TBFORM::ADDTOOLBAR(rt::Args a) {
    bool cancel_entry = truthy(a[0]);
    bool rebuild = a[1].is_nil() || truthy(a[1]);
    if (rebuild) TBTOOLBARDESTROY({});
    auto add = [&](const char* caption, rt::Symbol command, const char* tip, rt::Value kind) {
        TBTOOLBARADD({rt::Value(caption), rt::Value(command), rt::Value(tip), rt::Value(), rt::Value(true), kind});
    };
    rt::Value validating(false), plain(true);
    rt::Value on_focus = TBTBHEIGHT == 0 ? rt::Value(names::ui_controls::cls::TBPUSHBUTTONONFOCUS()) : rt::Value();
    if (edit_mode()) {
        add("Ok", names::ui::TBFORM::Msg::TBOK(), "Alt+O => Save Changes", TBTBHEIGHT == 0 ? on_focus : validating);
        add("Cancel", names::ui::TBFORM::Msg::TBCANCEL(), "Alt+C => Quit all Changes", plain);
        if (ISDETAIL) {
            TBTOOLBARADDGAP({});
            add("Add", names::ui::TBFORM::Msg::TBADD(), "Alt+A => Add New Detail Record", validating);
            add("Modify", names::ui::TBFORM::Msg::TBMODIFY(), "Alt+M => Edit Detail Record", validating);
            add("Remove", names::ui::TBFORM::Msg::TBREMOVE(), "Alt+R => Delete Detail Record", validating);
            add("Find", names::ui::TBFORM::Msg::TBSEARCH(), "Alt+F = Find Detail Record", validating);
        }
    } else if (LVIEWMODE) {
        add("Exit", names::ui::TBFORM::Msg::TBCANCEL(), "Alt+C => Exit", plain);
    } else if (cancel_entry) {
        add("Cancel", names::ui::TBFORM::Msg::TBDEL(), "Alt+D => Cancel this entry.",
            TBTBHEIGHT == 0 ? on_focus : plain);
        add("Exit", names::ui::TBFORM::Msg::TBCANCEL(), "Alt+C => Exit", plain);
    } else {
        add("Delete", names::ui::TBFORM::Msg::TBDEL(), "Alt+D => Delete this record",
            TBTBHEIGHT == 0 ? on_focus : plain);
        add("Cancel", names::ui::TBFORM::Msg::TBCANCEL(), "Alt+C => Quit all Changes", plain);
    }
    if (!edit_mode()) add("Close", names::ui::TBFORM::Msg::TBCLOSE(), "Alt+E => Close", plain);
    TBTOOLBARSHOW({});
    return rt::Value();
}

rt::Value TBFORM::KEYDOWN(gui::KEYEVENT* e) {
    if (!e) return TBDATAWINDOW::KEYDOWN(e);
    rt::Ref<TBFORM> keep(this);
    gui::Model& m = gui::model();
    int k = e->KEYCODE();
    bool alt = m.key_down(gui::VK_MENU), ctrl = m.key_down(gui::VK_CONTROL), shift = m.key_down(gui::VK_SHIFT);
    char letter = (k >= 'A' && k <= 'Z') || (k >= 97 && k <= 122) ? static_cast<char>(std::toupper(k)) : '\0';
    if (k == gui::VK_F3) letter = letter == 'R' ? '\0' : letter;
    if (k == gui::VK_F9) letter = letter == 'X' ? '\0' : letter;
    auto run = [&](rt::Symbol command) {
        if (!toolbar_active(command)) return false;
        hook(command);
        event_return_ = rt::Value(0);
        return true;
    };
    bool alt_only = alt && !ctrl;
    bool edit = edit_mode();
    if (ISDETAIL) {
        if (alt_only && edit && letter == 'A' && run(names::ui::TBFORM::Msg::TBADD())) return rt::Value(0);
        if (alt_only && edit && letter == 'M' && run(names::ui::TBFORM::Msg::TBMODIFY())) return rt::Value(0);
        if (alt_only && edit && letter == 'R' && run(names::ui::TBFORM::Msg::TBREMOVE())) return rt::Value(0);
        if (alt_only && edit && letter == 'O' && run(names::ui::TBFORM::Msg::TBOK())) return rt::Value(0);
        if (alt_only && edit && letter == 'F' && run(names::ui::TBFORM::Msg::TBSEARCH())) return rt::Value(0);
        if (alt_only && (letter == 'X' || letter == 'C') && run(names::ui::TBFORM::Msg::TBCANCEL()))
            return rt::Value(0);
        if (alt_only && LDELETEMODE && (letter == 'Y' || letter == 'D') && run(names::ui::TBFORM::Msg::TBDEL()))
            return rt::Value(0);
        if (alt_only && (LVIEWMODE || LDELETEMODE) && letter == 'E' && run(names::ui::TBFORM::Msg::TBCLOSE()))
            return rt::Value(0);
        gui::Element* grid = as<gui::Element>(TBDETAILBROWSER);
        bool grid_active = grid && m.focus() == grid;
        if (!alt && !ctrl && edit && grid_active) {
            if (k == gui::VK_DELETE && run(names::ui::TBFORM::Msg::TBREMOVE())) return rt::Value(0);
            if (k == gui::VK_DOWN) {
                rt::Value s = get_if(TBDETAILBROWSER, gui::msg::SERVER());
                bool last = int_of(prop(s, dbf::msg::RECNO())) ==
                                int_of(get_if(TBDETAILBROWSER, names::ui::TBBROWSER::Msg::TBIBOTTOMRECNO())) ||
                            truthy(prop(s, dbf::msg::EOF_()));
                if (last && run(names::ui::TBFORM::Msg::TBADD())) return rt::Value(0);
            }
            if (k == gui::VK_RETURN && run(names::ui::TBFORM::Msg::TBMODIFY())) return rt::Value(0);
        }
        if (!alt && !ctrl && k == gui::VK_NEXT && grid) rt::send(TBDETAILBROWSER, gui::msg::SETFOCUS());
    } else {
        if (alt_only && (letter == 'X' || letter == 'C') && run(names::ui::TBFORM::Msg::TBCANCEL()))
            return rt::Value(0);
        if (alt_only && (LVIEWMODE || LDELETEMODE) && letter == 'E' && run(names::ui::TBFORM::Msg::TBCLOSE()))
            return rt::Value(0);
        if (alt_only && edit && letter == 'O' && run(names::ui::TBFORM::Msg::TBOK())) return rt::Value(0);
        if (alt_only && LDELETEMODE && (letter == 'Y' || letter == 'D') && run(names::ui::TBFORM::Msg::TBDEL()))
            return rt::Value(0);
        if (k == gui::VK_NEXT && edit && run(names::ui::TBFORM::Msg::TBOK())) return rt::Value(0);
    }
    if (k == gui::VK_F2 && !alt && !ctrl && !shift && edit) {
        F2EDIT({rt::Value(true)});
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDATAWINDOW::KEYDOWN(e);
}

rt::Value TBFORM::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        int k = e->KEYCODE();
        if (k == gui::VK_ESCAPE) {
            if (truthy(KEYESCPRESSED({}))) {
                event_return_ = rt::Value(0);
                return rt::Value(0);
            }
        } else if (k == gui::VK_RETURN) {
            event_return_ = rt::Value(0);
            return rt::Value(0);
        }
    }
    return gui::DATAWINDOW::KEYUP(e);
}

rt::Value TBFORM::TBSEARCH(rt::Args) {
    if (!ISDETAIL) return rt::Value(true);
    if (detail_count() == 0) {
        core::ui().info_box(self(), box_caption(), "No Detail to Find");
        return rt::Value(false);
    }
    return rt::send(TBDETAILBROWSER, names::ui::TBFORM::Msg::TBSEARCH());
}

rt::Value TBFORM::F2EDIT(rt::Args a) {
    if (!truthy(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER()))) return rt::Value(true);
    if (truthy(a[0]) && AF2EDITABLECONTROLS.empty()) {
        rt::Value list = F2EDITABLECONTROLS();
        if (list.is_array())
            for (const rt::Value& c : list.array_value())
                if (gui::Element* e = as<gui::Element>(c); e && e->alive() && e->visible() && !e->enabled()) {
                    rt::send(c, gui::msg::ENABLE());
                    AF2EDITABLECONTROLS.add(c);
                }
    } else {
        for (const rt::Value& c : AF2EDITABLECONTROLS)
            if (gui::Element* e = as<gui::Element>(c); e && e->alive()) rt::send(c, gui::msg::DISABLE());
        AF2EDITABLECONTROLS = rt::Array();
    }
    return rt::Value(true);
}

void TBFORM::switch_button(rt::Symbol command, rt::Symbol menu_method, bool on, bool detail) {
    if (!edit_mode() || (detail && !ISDETAIL)) return;
    if (on)
        TBTOOLBARENABLE({rt::Value(command)});
    else
        TBTOOLBARDISABLE({rt::Value(command)});
    rt::Value menu =
        detail ? get_if(TBDETAILBROWSER, gui::msg::CONTEXTMENU()) : context_menu();
    send_if(menu, menu_method);
}

namespace {

// The form's switches, in the order of TBFORM::Button: the word of their
// names, the command and whether it is the detail grid's.
struct FormSwitch {
    const char* word;
    rt::NameConstant command;
    bool detail;
};
const FormSwitch kFormSwitches[TBFORM::kButtons] = {{"OK", &names::ui::TBFORM::Msg::TBOK, false},
                                                    {"CANCEL", &names::ui::TBFORM::Msg::TBCANCEL, false},
                                                    {"ADD", &names::ui::TBFORM::Msg::TBADD, true},
                                                    {"MODIFY", &names::ui::TBFORM::Msg::TBMODIFY, true},
                                                    {"REMOVE", &names::ui::TBFORM::Msg::TBREMOVE, true}};

}  // namespace

const char* TBFORM::button_word(Button b) { return kFormSwitches[static_cast<int>(b)].word; }

void TBFORM::enable_button(Button b, bool on) {
    const FormSwitch& s = kFormSwitches[static_cast<int>(b)];
    switch_button(s.command(), rt::Symbol(std::string(on ? "ENABLE" : "DISABLE") + s.word + "BUTTON"), on, s.detail);
}

// ---- registration ----------------------------------------------------------------------------

const rt::Class& TBFORM::static_class() {
    using F = TBFORM;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<F> d("TBFORM", TBDATAWINDOW::static_class());
        d.declared()
            .access("ISAPPENDMODE", Getter<F>([](F& f) { return rt::Value(f.LAPPENDMODE); }))
            .access("ISDELETEMODE", Getter<F>([](F& f) { return rt::Value(f.LDELETEMODE); }))
            .access("ISVIEWMODE", Getter<F>([](F& f) { return rt::Value(f.LVIEWMODE); }))
            .access("ESCPRESSED", Getter<F>([](F& f) { return rt::Value(f.LESCPRESSED); }))
            .access("MACHINEIDCLASSNAME", Getter<F>([](F&) { return rt::Value("TBWINDOW"); }))
            .method("ISVISIBLE", Method<F>([](F& f, rt::Args) { return rt::Value(f.alive() && f.visible()); }))
            // hooks
            // commands
            .method("ABNORMALDESTROY", Method<F>([](F& f, rt::Args) { return f.TBCANCEL({}); }))
            .method("GETLOGSERIES", Method<F>([](F& f, rt::Args a) {
                        rt::Value series = f.GETLOGSERIES({});
                        // The series goes to the argument passed by reference, or
                        // into a one-element array given for it.
                        if (!rt::store(a, 0, series) && a[0].is_array() && !a[0].array_value().empty())
                            a[0].array_value().at(1) = series;
                        return rt::Value(true);
                    }))
            // checks
            .access("GLOBALNOCTRL", Getter<F>([](F& f) { return f.OGLOBALNOCTRL; }))
            .assign("GLOBALNOCTRL", Setter<F>([](F& f, const rt::Value& v) {
                        if (!v.is_nil() && !as<gui::CONTROL>(v))
                            throw rt::Error::arg("GLOBALNOCTRL", {v}, "the number control must be a control");
                        f.OGLOBALNOCTRL = v;
                        return v;
                    }))
            // detail
            .access("DETAILCOUNT", Getter<F>([](F& f) {
                        if (!f.ISDETAIL) core::ui().info_box(f.self(), "Eh!", "No Detail Available for DetailCount.");
                        return rt::Value(f.detail_count());
                    }))
            .assign("DETAILCOUNT", Setter<F>([](F& f, const rt::Value& v) {
                        if (!f.ISDETAIL) core::ui().info_box(f.self(), "Eh!", "No Detail Available for DetailCount.");
                        f.set_detail_count(int_of(v));
                        return rt::Value(f.detail_count());
                    }))
            .access("ISDETAILOPTIONAL", Getter<F>([](F& f) { return rt::Value(f.LISDETAILOPTIONAL); }))
            .assign("ISDETAILOPTIONAL", Setter<F>([](F& f, const rt::Value& v) {
                        f.LISDETAILOPTIONAL = truthy(v);
                        return v;
                    }))
            .access("TBDETAILWINDOWATTOP", Getter<F>([](F&) { return rt::Value(false); }))
            .access("TBDETAILWINDOWATTOPONGRID", Getter<F>([](F&) { return rt::Value(false); }))
            .access("TBDETAILWINDOWORIGIN", Getter<F>([](F& f) { return gui::make_point(f.origin()); }))
            // keys and toolbar
            .method("DISPLAYTOOLBAR", Method<F>([](F&, rt::Args) { return rt::Value(true); }));
        for (int i = 0; i < F::kButtons; ++i)
            for (bool on : {true, false}) {
                const F::Button button = static_cast<F::Button>(i);
                d.method(std::string(on ? "ENABLE" : "DISABLE") + F::button_word(button) + "BUTTON",
                         Method<F>([button, on](F& f, rt::Args) {
                             f.enable_button(button, on);
                             return rt::Value(true);
                         }));
            }
        return d.build();
    }();
    return c;
}

void register_form_classes() {
    if (!rt::is_function(names::ui_framework::fn::SETCONTROLSIZE()))
        rt::register_function("SETCONTROLSIZE", formbase::set_control_size);
}

}  // namespace ui
