/*
 * Lets a caller collect parameter rows, draws them as controls with OK and Exit buttons, and hands
 * back whether the entries were accepted. Rows come in first and raise the extent from which
 * DRAWPARAM sizes the window; drawing then creates the controls, and SHOW returns the answer that
 * the OK or Exit step left in RETURNVAL. Both window classes pass themselves twice to the shared
 * functions, once as the window and once as the ParamProtocol state. Events go to the base class
 * and to methods of a target object, found by name as prefix plus suffix.
 */
#include "ui/dialogs/paramwin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramrow.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/framework/form.h"
#include "ui/framework/form.names.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace ui {

namespace PARAMETERWINDOW_decl {
constexpr WindowDecl kWindow{"ParameterWindow", {42, 48, 46, 15}, "Parameters", {"MS Sans Serif", 8}, {}};
}  // namespace PARAMETERWINDOW_decl

namespace PARAMETERDATAWINDOW_decl {
constexpr WindowDecl kWindow{"ParameterDataWindow", {9, 8, 45, 11}, "Parameters", {"MS Shell Dlg", 8}, {}};
}  // namespace PARAMETERDATAWINDOW_decl

namespace {

// Indexed by the handler number, so the order here must stay that of the enumerators. With the
// prefix "My", index 0 makes the method name "MyEditFocusChange".
const char* const kSuffix[ParamProtocol::kHandlers] = {
    "EditFocusChange", "ButtonClick", "ListBoxSelect", "CellDoubleClick", "PostInit", "UpdateParam", "Destroy"};

// A value that is no GUI element gives the null symbol, which callers must test before they use it
// as a method name.
rt::Symbol name_of(const rt::Value& control) {
    gui::Element* e = as<gui::Element>(control);
    return e ? e->name_symbol() : rt::Symbol();
}

std::string name_text(const rt::Value& control) {
    rt::Symbol s = name_of(control);
    return s.is_null() ? std::string() : s.name();
}

// ADDPARAM of both windows.
rt::Value add_param(gui::WINDOW& w, ParamProtocol& p, rt::Args a) {
    // Without a row number the new row goes below as many rows as there are: with three rows
    // present it becomes row 4. The twelfth argument is the place in the list and concerns only
    // the window, so it is left out of what the row's INIT receives.
    double row = a[0].is_number() ? a[0].number_value() : static_cast<double>(p.PARAMARR.size() + 1);
    long position = a[11].is_number() ? a[11].as_long() : 0;
    rt::Ref<rt::Object> r = rt::create(names::ui_dialogs::cls::PARAMETERCONTROL(),
                                       {rt::Value(&w), rt::Value(row + 0.1), a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                        a[8], a[9], a[10], a[12], a[13], rt::Value(p.LINEHEIGHT)});
    auto* row_obj = dynamic_cast<PARAMETERCONTROL*>(r.get());
    // The extent only ever grows here; DRAWPARAM computes the window's size from it, so a row
    // added after drawing does not enlarge the window.
    if (row_obj) {
        p.MAXROW = std::max(p.MAXROW, row_obj->LASTROW);
        p.MAXCOL = std::max(p.MAXCOL, row_obj->LASTCOL);
    }
    // The position counts from 1: with three rows, 1 inserts in front, 3 before the last, and 0 or
    // 4 appends. It changes the order of drawing, and with it the ids, the first control to get
    // the focus and the radio buttons a group claims, but not the row's place on the window.
    if (position > 0 && static_cast<size_t>(position) <= p.PARAMARR.size())
        p.PARAMARR.items().insert(p.PARAMARR.items().begin() + (position - 1), rt::Value(r));
    else
        p.PARAMARR.add(rt::Value(r));
    return rt::Value(true);
}

// Moves the rows added so far by n lines, one line if no number is given. With a line height of 20
// and n = 2, each row moves by 2 * 22 = 44 pixels and MAXROW grows by the same. It has to run
// before DRAWPARAM, which creates the controls from ROW.
rt::Value shift_rows(ParamProtocol& p, rt::Args a) {
    int n = a[0].is_number() ? static_cast<int>(a[0].as_long()) : 1;
    for (const rt::Value& v : p.PARAMARR)
        if (auto* r = as<PARAMETERCONTROL>(v)) r->ROW += n * (r->LINEHEIGHT + 2);
    p.MAXROW += n * (p.LINEHEIGHT + 2);
    return rt::Value(true);
}

// TRUE stands for the bold font and a font object for itself; anything else gives NIL, which
// leaves the controls with the font they have.
rt::Value font_of(const rt::Value& arg) {
    if (arg.is_logical() && arg.logical_value()) return ui::bold_font();
    if (is_a(arg, gui::msg::FONT())) return arg;
    return rt::Value();
}

// Compares the exact class name, so a control of a derived class is not matched. Edits, combo
// boxes and browsers keep their own font.
bool takes_the_font(const rt::Value& c) {
    if (!c.is_object()) return false;
    rt::Symbol cls = c.object_value()->class_name();
    return cls == names::ui_controls::cls::TBFIXEDTEXT() || cls == names::ui_controls::cls::TBPUSHBUTTON() ||
           cls == names::ui_controls::cls::TBCHECKBOX() || cls == names::ui_controls::cls::TBRADIOBUTTON() ||
           cls == names::ui_controls::cls::TBRADIOBUTTONGROUP() || cls == names::ui_controls::cls::TBGROUPBOX();
}

// Needed before the window is scaled in after_draw, because the controls follow the new size by
// this alignment.
void align(const rt::Value& c) {
    if (gui::CONTROL* ctl = as<gui::CONTROL>(c)) {
        ctl->owner_alignment = rt::Value(gui::kOwnerAlignProportional);
        ctl->forget_aligned_place();
    }
}

// A push button made by DRAWPARAM.
rt::Value button(gui::WINDOW& w, rt::Symbol cls, int id, gui::Point at, int height, const char* text, uint32_t style,
                 rt::Symbol name, const char* caption, const rt::Value& font) {
    // Every button is 50 pixels wide. Its hyperlabel carries the symbol of the method it stands
    // for, such as PUSHOKBUTTON, and the caption with the mnemonic replaces the plain text given
    // at creation.
    rt::Value b(rt::create(cls, {rt::Value(&w), rt::Value(id), gui::make_point(at), gui::make_dimension({50, height}),
                                 rt::Value(text), rt::Value(static_cast<int64_t>(style))}));
    rt::assign(b, gui::msg::HYPERLABEL(), gui::make_hyperlabel(name, caption));
    rt::assign(b, gui::msg::CAPTION(), rt::Value(caption));
    if (font.is_object()) rt::assign(b, gui::msg::FONT(), font);
    align(b);
    return b;
}

// DRAWPARAM of both windows, steps 1 to 16; the data window's border and
// the screen scaling follow in the callers.
rt::Value draw_param(gui::WINDOW& w, ParamProtocol& p, rt::Args a) {
    rt::Value caption = a[0];
    // An origin that is neither an object nor an array counts as left out and becomes 0, 0.
    gui::Point origin = a[1].is_object() || a[1].is_array() ? gui::to_point(a[1], "DRAWPARAM") : gui::Point{};
    rt::Value target = a[2];
    // Left out, the buttons are drawn; only a value that is not truthy, such as FALSE, suppresses
    // them.
    rt::Value buttons = a[3].is_nil() ? rt::Value(true) : a[3];
    std::string prefix = a[4].is_string() ? std::string(a[4].string_value()) : std::string();
    rt::Value help = a[5].is_nil() ? caption : a[5];
    rt::Value font = font_of(a[6]);
    int id = 5000;
    // 3. An automatic action.
    p.AUTOACTION = 0;
    // A number in place of the logical asks for an automatic action and still draws the buttons: 1
    // will run OK and 2 Exit once the window is exposed, see auto_action.
    if (buttons.is_number()) {
        p.AUTOACTION = static_cast<int32_t>(buttons.as_long());
        buttons = rt::Value(true);
    }
    const bool with_buttons = truthy(buttons);
    // 4. Nothing to draw: the window closes.
    if (p.PARAMARR.empty() && p.AUTOACTION == 0) {
        // The window is destroyed here and RETURNVAL set to FALSE, so a SHOW that follows shows
        // nothing and answers FALSE. With an automatic action pending, a window without rows is
        // drawn all the same.
        p.PUSHEXITBUTTON({});
        return rt::Value(false);
    }
    // 5. The handlers of the target.
    p.HANDLERPREFIX = prefix;
    // The target's methods are looked up once, here, and the events later rely on these flags.
    // Without a target object the fields keep what they had.
    if (target.is_object()) {
        p.EVENTTARGET = target;
        for (int h = 0; h < ParamProtocol::kHandlers; ++h) {
            p.handler_name[h] = rt::Symbol(prefix + kSuffix[h]);
            p.has_handler[h] = has_method(target, p.handler_name[h]);
        }
    }
    // 6., 7.
    p.ALLEDITCONTROL = rt::Array();
    p.MYCONTROLS = rt::Array();
    const int width = p.MAXCOL + 15;
    // The size must be set before the rows are drawn, as they place themselves on the final
    // window. For MAXCOL 300, MAXROW 200 and a line height of 20 it is 315 by 260 with buttons and
    // 315 by 240 without.
    w.SIZE_set(gui::make_dimension({width, p.MAXROW + 2 * p.LINEHEIGHT + (with_buttons ? p.LINEHEIGHT : 0)}));
    // 8. The rows, two ids each.
    const int rows = static_cast<int>(p.PARAMARR.size());
    for (const rt::Value& v : p.PARAMARR) {
        if (auto* r = as<PARAMETERCONTROL>(v)) {
            rt::Symbol m = r->draw_method();
            if (!m.is_null()) rt::send(v, m, {rt::Value(id)});
        }
        // Counted on even if nothing was drawn, so the id depends only on the row's index: the
        // third row has 5004. The second id of each pair is left for a further control of the row,
        // such as its caption text.
        id += 2;
    }
    // 9. OK and Exit.
    if (with_buttons) {
        // Keeps the button ids above those of the rows: three rows use 5000 to 5005, base is 5006,
        // OK gets 10006 and Exit 10007.
        const int base = 5000 + 2 * rows;
        // The pair stands around the middle with a gap of 4 pixels: at a width of 315 the middle
        // is 157, OK covers 105 to 155 and Exit 159 to 209. The y of 3 is counted from the
        // window's bottom edge.
        p.OKBUTTON = button(w, names::ui_controls::cls::TBPUSHBUTTON(), base + 5000, {width / 2 - 52, 3}, p.LINEHEIGHT,
                            "Ok", gui::WS_CHILD | gui::WS_TABSTOP | gui::BS_DEFPUSHBUTTON,
                            names::ui::PARAMETERDATAWINDOW::Msg::PUSHOKBUTTON(), "&Ok", font);
        // Exit has a button class of its own, while OK is a plain TBPUSHBUTTON.
        p.EXITBUTTON = button(w, names::ui_controls::cls::TBPUSHBUTTONNOVALIDATION(), base + 5001, {width / 2 + 2, 3},
                              p.LINEHEIGHT, "Exit", gui::WS_CHILD | gui::WS_TABSTOP,
                              names::ui::PARAMETERDATAWINDOW::Msg::PUSHEXITBUTTON(), "E&xit", font);
        // button() does not put these two into MYCONTROLS, so the loop below does not show them,
        // and GETCONTROL does not search them.
        rt::send(p.EXITBUTTON, gui::msg::SHOW());
        rt::send(p.OKBUTTON, gui::msg::SHOW());
    }
    // 10. Fonts, shown, anchored.
    for (const rt::Value& c : p.MYCONTROLS) {
        if (font.is_object() && takes_the_font(c)) rt::assign(c, gui::msg::FONT(), font);
        rt::send(c, gui::msg::SHOW());
        align(c);
    }
    // 11. Focus.
    rt::Value first = p.ALLEDITCONTROL.empty() ? rt::Value() : p.ALLEDITCONTROL.get(1);
    if (first.is_object() && !is_a(first, names::platform_gui::cls::RADIOBUTTON()))
        rt::send(first, gui::msg::SETFOCUS());
    else if (p.OKBUTTON.is_object())
        rt::send(p.OKBUTTON, gui::msg::SETFOCUS());
    // 12., 13.
    p.RETURNVAL = false;
    // A window without an owner is moved 2 pixels right and 50 up from the origin asked for; y
    // grows upwards here.
    if (!w.owner_window()) origin = {origin.x + 2, origin.y + 50};
    w.ORIGIN_set(gui::make_point(origin));
    // 14. Caption and help context.
    w.set_caption(caption.is_string() ? std::string(caption.string_value()) : std::string());
    // The name and texts of the present hyperlabel are kept and only the help context is replaced;
    // if there is no usable label, the class name serves as the name.
    gui::LabelParts l = gui::label_parts(w.hyperlabel());
    w.set_hyperlabel(rt::Value(
        rt::create(names::platform_dbf::cls::HYPERLABEL(),
                   {rt::Value(l.ok ? l.name : w.class_name()), rt::Value(l.caption), rt::Value(l.description), help})));
    return rt::Value(true);
}

// The data window's border is set by its caller before.
void after_draw(gui::WINDOW& w, ParamProtocol& p, bool data_window) {
    rt::Value self(&w);
    // PostInit runs when the controls exist but before any scaling, so what it changes on them is
    // scaled with the rest.
    if (p.has_handler[ParamProtocol::kPostInit]) p.call(ParamProtocol::kPostInit, {self});
    if (truthy(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION(), rt::Value(false)))) {
        if (data_window) SETCONTROLSIZE(self, rt::Value(false), rt::Value(true));
        // The window is scaled from its design for 800 x 600 to the
        // screen; its controls follow it by their proportional alignment.
        MYWINDOWSIZE(self);
        // Grown with its top edge kept, a window of its own near the
        // screen's bottom edge would hang over it, its buttons out of
        // reach: it is lifted back onto the screen.
        if (!data_window && !w.owner_window()) {
            const gui::Point o = w.origin();
            if (o.y < 0) w.ORIGIN_set(gui::make_point({o.x, 0}));
        }
    }
    // A window of its own placed at its owner's foot (a report's print
    // window at the origin of the main window) stands on the owner's client
    // area, not over its lower frame at the screen's very edge, where a
    // window manager's frame thicker than the one counted hangs it off the
    // screen.
    if (gui::WINDOW* o = w.owner_window(); o && o->alive() && !w.parent()) {
        // Screen coordinates grow downwards, the window's origin upwards, hence the lift is added
        // to y below. With the foot at 1000 and a window from 300 to 1030, the lift is 30; with
        // its top at 10 it is limited to 10, so that the top edge does not leave the screen.
        const int foot = o->client_to_screen({0, 0}).y;
        const gui::Rect r = w.screen_rect();
        const int lift = std::min(r.bottom() - foot, r.y);
        if (lift > 0) {
            const gui::Point at = w.origin();
            w.ORIGIN_set(gui::make_point({at.x, at.y + lift}));
        }
    }
}

// Returns TRUE even when the entries are refused; the outcome is in RETURNVAL and in whether the
// window is still open.
rt::Value push_ok(gui::WINDOW& w, ParamProtocol& p) {
    rt::Ref<gui::WINDOW> keep(&w);
    // Accepted only once the handler has answered: a handler that fails
    // leaves the window open with its entries and the answer as it was.
    bool accepted = true;
    if (p.has_handler[ParamProtocol::kUpdateParam]) {
        // Only a logical answer decides: FALSE keeps the window open, while NIL or a number counts
        // as accepted. The handler may have closed the window itself, so alive() is asked again
        // before destroy.
        rt::Value r = p.call(ParamProtocol::kUpdateParam, {rt::Value(&w)});
        if (r.is_logical()) accepted = r.logical_value();
    }
    p.RETURNVAL = accepted;
    if (accepted && w.alive()) w.destroy();
    return rt::Value(true);
}

// No handler is asked before leaving, so UpdateParam does not run on this path.
rt::Value push_exit(gui::WINDOW& w, ParamProtocol& p) {
    p.RETURNVAL = false;
    if (w.alive()) w.destroy();
    return rt::Value(false);
}

// What BUTTONCLICK adds to the base's handling.
void button_click(gui::WINDOW& w, ParamProtocol& p, gui::EVENT* e) {
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    rt::Value c = ce ? ce->control : rt::Value();
    // OK and Exit are kept from the target, which would otherwise receive their clicks as those of
    // its own buttons.
    if (!p.EVENTTARGET.is_object() || p.is_own_button(c)) return;
    rt::Symbol name = name_of(c);
    // A push button whose name is also a method of the target calls it with the window alone. Any
    // other control, or a button without such a method, goes to the general ButtonClick handler
    // with event, control and window.
    if (is_a(c, names::ui_controls::cls::TBPUSHBUTTON()) && !name.is_null() && has_method(p.EVENTTARGET, name)) {
        rt::send(p.EVENTTARGET, name, {rt::Value(&w)});
    } else if (p.has_handler[ParamProtocol::kButtonClick]) {
        p.call(ParamProtocol::kButtonClick, {rt::Value(e), c, rt::Value(&w)});
    }
}

// Alt+F1, Alt+O and Alt+X: TRUE when the key was one of them.
bool alt_key(gui::WINDOW& w, gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Ctrl must be up as well as Shift: Windows reports AltGr as Ctrl+Alt, and characters typed
    // with it must not press a button.
    if (!e || e->is_up() || !m.key_down(gui::VK_MENU) || m.key_down(gui::VK_SHIFT) || m.key_down(gui::VK_CONTROL))
        return false;
    int k = e->KEYCODE();
    char ch = static_cast<char>(k >= 'a' && k <= 'z' ? k - 32 : k);
    rt::Symbol run;
    if (k == gui::VK_F1) {
        // Runs at once, and run stays null, so no job is posted for this key.
        CALCDISPLAY();
    } else if (ch == 'O') {
        run = names::ui::PARAMETERDATAWINDOW::Msg::PUSHOKBUTTON();
    } else if (ch == 'X') {
        run = names::ui::PARAMETERDATAWINDOW::Msg::PUSHEXITBUTTON();
    } else {
        return false;
    }
    if (!run.is_null()) {
        // The command runs once the key is through: the character the key
        // types (which would press the button by its mnemonic as well) is
        // dropped first.
        rt::Ref<gui::WINDOW> keep(&w);
        // The job holds its own reference to the window, which may be closed before the job's turn
        // comes; then only the character is removed.
        m.post_job([keep, run] {
            gui::model().remove_messages(0, gui::WM_SYSCHAR, gui::WM_SYSCHAR);
            if (keep->alive()) rt::send(*keep, run);
        });
    }
    return true;
}

// Alt+Esc and Ctrl+Esc belong to Windows (switching windows, the Start menu), so their release
// must not close the window.
bool esc_up(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    return e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL);
}

void auto_action(gui::WINDOW& w, ParamProtocol& p) {
    if (p.AUTOACTION == 0) return;
    int act = p.AUTOACTION;
    // Cleared before the command is sent, so that a further expose, even one caused by the command
    // itself, does not run it a second time. Numbers other than 1 and 2 are dropped without
    // effect.
    p.AUTOACTION = 0;
    if (act != 1 && act != 2) return;
    rt::Ref<gui::WINDOW> keep(&w);
    w.HIDE({});
    // Sent by name rather than called, so a derived class's own OK or Exit method is the one that
    // runs.
    rt::send(w, act == 1 ? names::ui::PARAMETERDATAWINDOW::Msg::PUSHOKBUTTON()
                         : names::ui::PARAMETERDATAWINDOW::Msg::PUSHEXITBUTTON());
}

// Passes the three arguments on to the target's method, for the prefix "My" called
// "MyGlobalUniqueCheck". A target without it has no objection, and the answer is TRUE.
rt::Value global_unique_check(ParamProtocol& p, rt::Args a) {
    rt::Symbol m(p.HANDLERPREFIX + "GlobalUniqueCheck");
    if (has_method(p.EVENTTARGET, m)) return rt::send(p.EVENTTARGET, m, {a[0], a[1], a[2]});
    return rt::Value(true);
}

}  // namespace

// ---- ParamProtocol -----------------------------------------------------------------------

rt::Value ParamProtocol::call(Handler h, rt::Args a) {
    // NIL if the target has no such handler, so events may call this without testing first.
    if (!has_handler[h] || !EVENTTARGET.is_object()) return rt::Value();
    return rt::send(EVENTTARGET, handler_name[h], a);
}

// Looks among the drawn controls, so it finds nothing before DRAWPARAM. The name must be a symbol,
// a string gives NIL, and of two controls with the same name the one drawn first is found.
rt::Value ParamProtocol::control_named(const rt::Value& name) const {
    if (!name.is_symbol()) return rt::Value();
    for (const rt::Value& c : MYCONTROLS)
        if (name_of(c) == name.symbol_value()) return c;
    return rt::Value();
}

// NIL means either that no control has this name or that its value is NIL; the caller cannot tell
// the two apart.
rt::Value ParamProtocol::param_value(const rt::Value& name) const {
    rt::Value c = control_named(name);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : rt::Value();
}

// Compared by name, not by identity: a row named PUSHOKBUTTON would count as the window's own
// button too. Unnamed controls never do.
bool ParamProtocol::is_own_button(const rt::Value& control) const {
    rt::Symbol n = name_of(control);
    if (n.is_null()) return false;
    return (OKBUTTON.is_object() && n == name_of(OKBUTTON)) || (EXITBUTTON.is_object() && n == name_of(EXITBUTTON));
}

// The window holds the rows and each row refers back to the window; this cuts the circle once the
// window goes. A row must not be drawn afterwards.
void ParamProtocol::release_rows() {
    for (const rt::Value& v : PARAMARR)
        if (auto* r = as<PARAMETERCONTROL>(v)) r->OWNER = rt::Value();
}

// ---- PARAMETERWINDOW ---------------------------------------------------------------------

rt::Value PARAMETERWINDOW::INIT(rt::Args a) {
    begin(PARAMETERWINDOW_decl::kWindow, a, true);
    // A caption bar and a modal frame, no system menu.
    set_style(gui::WS_SYSMENU, false);
    finish(PARAMETERWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value PARAMETERWINDOW::ADDPARAM(rt::Args a) { return add_param(*this, *this, a); }
rt::Value PARAMETERWINDOW::SHIFTALLROWS(rt::Args a) { return shift_rows(*this, a); }

rt::Value PARAMETERWINDOW::DRAWPARAM(rt::Args a) {
    // The window can be destroyed while it is being drawn, by the empty case or by the PostInit
    // handler; the reference keeps the object valid until the method returns.
    rt::Ref<PARAMETERWINDOW> keep(this);
    rt::Value r = draw_param(*this, *this, a);
    if (truthy(r)) after_draw(*this, *this, false);
    return r;
}

rt::Value PARAMETERWINDOW::SHOW(rt::Args a) {
    rt::Ref<PARAMETERWINDOW> keep(this);
    if (alive()) TBDIALOGWINDOW::SHOW(a);
    // Read after the base's SHOW has returned, so an answer given while it ran is the one handed
    // back.
    return rt::Value(RETURNVAL);
}

rt::Value PARAMETERWINDOW::PUSHOKBUTTON(rt::Args) { return push_ok(*this, *this); }
rt::Value PARAMETERWINDOW::PUSHEXITBUTTON(rt::Args) { return push_exit(*this, *this); }
rt::Value PARAMETERWINDOW::GLOBALUNIQUECHECK(rt::Args a) { return global_unique_check(*this, a); }

rt::Value PARAMETERWINDOW::BUTTONCLICK(gui::EVENT* e) {
    TBDIALOGWINDOW::BUTTONCLICK(e);
    button_click(*this, *this, e);
    return rt::Value();
}

rt::Value PARAMETERWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    // The handler hears of both gaining and losing the focus here, told apart by the third
    // argument; the data window below reports the loss only.
    if (has_handler[kEditFocusChange]) {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        call(kEditFocusChange,
             {rt::Value(this), f ? f->control : rt::Value(), rt::Value(f && f->gotfocus), rt::Value(e)});
    }
    return rt::Value();
}

rt::Value PARAMETERWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    TBDIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    call(kListBoxSelect, {rt::Value(this), ce ? ce->control : rt::Value(), rt::Value(e)});
    return rt::Value();
}

rt::Value PARAMETERWINDOW::CELLDOUBLECLICK(rt::Args a) { return call(kCellDoubleClick, {rt::Value(this), a[0]}); }

rt::Value PARAMETERWINDOW::EXPOSE(gui::EVENT* e) {
    TBDIALOGWINDOW::EXPOSE(e);
    // Done at expose, not in DRAWPARAM, so the caller has its answer from DRAWPARAM before OK or
    // Exit runs.
    auto_action(*this, *this);
    return rt::Value();
}

rt::Value PARAMETERWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    if (alt_key(*this, e)) {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDIALOGWINDOW::KEYDOWN(e);
}

rt::Value PARAMETERWINDOW::KEYUP(gui::KEYEVENT* e) {
    if (esc_up(e)) {
        // PUSHEXITBUTTON destroys the window, and event_return_ is written after it, so the object
        // must outlive the call.
        rt::Ref<PARAMETERWINDOW> keep(this);
        if (alive() && visible()) PUSHEXITBUTTON({});
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDIALOGWINDOW::KEYUP(e);
}

rt::Value PARAMETERWINDOW::DESTROY(rt::Args a) {
    rt::Ref<PARAMETERWINDOW> keep(this);
    // The handler runs before the base's DESTROY and can still read the controls. The flag is
    // cleared first, so a second DESTROY, perhaps from within the handler, does not call it again.
    if (has_handler[kDestroy]) {
        has_handler[kDestroy] = false;
        rt::send(EVENTTARGET, handler_name[kDestroy], {rt::Value(this)});
    }
    return TBDIALOGWINDOW::DESTROY(a);
}

void PARAMETERWINDOW::on_detach() {
    release_rows();
    TBDIALOGWINDOW::on_detach();
}

// ---- PARAMETERDATAWINDOW ---------------------------------------------------------------------

rt::Value PARAMETERDATAWINDOW::INIT(rt::Args a) {
    begin(PARAMETERDATAWINDOW_decl::kWindow, a);
    finish(PARAMETERDATAWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value PARAMETERDATAWINDOW::ADDPARAM(rt::Args a) { return add_param(*this, *this, a); }
rt::Value PARAMETERDATAWINDOW::SHIFTALLROWS(rt::Args a) { return shift_rows(*this, a); }

rt::Value PARAMETERDATAWINDOW::DRAWPARAM(rt::Args a) {
    rt::Ref<PARAMETERDATAWINDOW> keep(this);
    rt::Value r = draw_param(*this, *this, a);
    if (truthy(r)) {
        // The border comes after the window has its size and before PostInit and the scaling.
        ENABLEBORDER({rt::Value(2)});
        after_draw(*this, *this, true);
    }
    return r;
}

rt::Value PARAMETERDATAWINDOW::SHOW(rt::Args) {
    rt::Ref<PARAMETERDATAWINDOW> keep(this);
    if (alive()) TBDATAWINDOW::SHOW({});
    return rt::Value(RETURNVAL);
}

rt::Value PARAMETERDATAWINDOW::PUSHOKBUTTON(rt::Args) { return push_ok(*this, *this); }
rt::Value PARAMETERDATAWINDOW::PUSHEXITBUTTON(rt::Args) { return push_exit(*this, *this); }
rt::Value PARAMETERDATAWINDOW::GLOBALUNIQUECHECK(rt::Args a) { return global_unique_check(*this, a); }

rt::Value PARAMETERDATAWINDOW::TBSLEVALID(rt::Args a) {
    // One method per control: with the prefix "My" and a control named AMOUNT it is
    // "MyTbSLEValid_AMOUNT". Without a target object the window itself is asked, and where no such
    // method exists the entry counts as valid.
    rt::Symbol m(HANDLERPREFIX + "TbSLEValid_" + name_text(a[1]));
    rt::Value on = EVENTTARGET.is_object() ? EVENTTARGET : rt::Value(this);
    if (!has_method(on, m)) return rt::Value(true);
    return rt::send(on, m, {a[0], a[1], a[2], rt::Value(this)});
}

rt::Value PARAMETERDATAWINDOW::TBSLECELLDOUBLECLICK(rt::Args a) {
    // Built like the name in TBSLEVALID, but only the target is asked, not the window, and the
    // window is not passed along.
    rt::Symbol m(HANDLERPREFIX + "TbSLECellDoubleClick_" + name_text(a[1]));
    if (!has_method(EVENTTARGET, m)) return rt::Value(true);
    return rt::send(EVENTTARGET, m, {a[0], a[1]});
}

rt::Value PARAMETERDATAWINDOW::BUTTONCLICK(gui::EVENT* e) {
    TBDATAWINDOW::BUTTONCLICK(e);
    button_click(*this, *this, e);
    return rt::Value();
}

rt::Value PARAMETERDATAWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // A gained focus ends here and does not reach the base either.
    if (!f || f->gotfocus) return rt::Value();
    rt::Ref<PARAMETERDATAWINDOW> keep(this);
    TBDATAWINDOW::EDITFOCUSCHANGE(e);
    call(kEditFocusChange, {rt::Value(this), f->control, rt::Value(false), rt::Value(e)});
    rt::Value validator = EVENTTARGET.is_object() ? EVENTTARGET : rt::Value(this);
    // Validation comes after the handler, which may thus still correct the value that is checked.
    // It needs an object to ask, so the window stands in when there is no target.
    LASTCONTROLVALIDATION({f->control, rt::Value(false), validator});
    return rt::Value();
}

rt::Value PARAMETERDATAWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    TBDATAWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    call(kListBoxSelect, {rt::Value(this), ce ? ce->control : rt::Value(), rt::Value(e)});
    return rt::Value();
}

rt::Value PARAMETERDATAWINDOW::CELLDOUBLECLICK(rt::Args a) { return call(kCellDoubleClick, {rt::Value(this), a[0]}); }

rt::Value PARAMETERDATAWINDOW::EXPOSE(gui::EVENT* e) {
    TBDATAWINDOW::EXPOSE(e);
    auto_action(*this, *this);
    return rt::Value();
}

rt::Value PARAMETERDATAWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    if (alt_key(*this, e)) {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDATAWINDOW::KEYDOWN(e);
}

rt::Value PARAMETERDATAWINDOW::KEYUP(gui::KEYEVENT* e) {
    if (esc_up(e)) {
        rt::Ref<PARAMETERDATAWINDOW> keep(this);
        // A disabled window ignores Esc but still consumes the key; the dialog version tests
        // visible() instead.
        if (alive() && enabled()) PUSHEXITBUTTON({});
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return TBDATAWINDOW::KEYUP(e);
}

rt::Value PARAMETERDATAWINDOW::DESTROY(rt::Args a) {
    rt::Ref<PARAMETERDATAWINDOW> keep(this);
    // Unlike the dialog, the handler is called after the base's DESTROY, so it must not count on
    // the controls. The flag is remembered and cleared beforehand, which keeps a nested DESTROY
    // from calling it twice.
    bool handler = has_handler[kDestroy];
    has_handler[kDestroy] = false;
    rt::Value r = TBDATAWINDOW::DESTROY(a);
    if (handler) rt::send(EVENTTARGET, handler_name[kDestroy], {rt::Value(this)});
    return r;
}

void PARAMETERDATAWINDOW::on_detach() {
    release_rows();
    TBDATAWINDOW::on_detach();
}

// ---- screen resolution ------------------------------------------------------------------

bool SETCONTROLSIZE(const rt::Value& window, const rt::Value& first, const rt::Value& second) {
    return truthy(formbase::set_control_size({window, first, second}));
}

// ---- registration ----------------------------------------------------------------------

namespace {

// Registers the names both windows share. The casts are needed because &P::MAXROW points to a
// member of ParamProtocol, while ivar wants one of the window class T.
template <class T>
void add_protocol(rt::ClassDef<T>& d) {
    using P = ParamProtocol;
    d.ivar("MAXROW", static_cast<int32_t T::*>(&P::MAXROW))
        .ivar("MAXCOL", static_cast<int32_t T::*>(&P::MAXCOL))
        .ivar("ALLEDITCONTROL", static_cast<rt::Array T::*>(&P::ALLEDITCONTROL))
        .ivar("MYCONTROLS", static_cast<rt::Array T::*>(&P::MYCONTROLS))
        .ivar("LINEHEIGHT", static_cast<int32_t T::*>(&P::LINEHEIGHT))
        .access("PARAMARR", Getter<T>([](T& w) { return rt::Value(w.PARAMARR); }))
        .access("RETURNVAL", Getter<T>([](T& w) { return rt::Value(w.RETURNVAL); }))
        .access("EVENTTARGET", Getter<T>([](T& w) { return w.EVENTTARGET; }))
        .access("HANDLERPREFIX", Getter<T>([](T& w) { return rt::Value(w.HANDLERPREFIX); }))
        .access("AUTOACTION", Getter<T>([](T& w) { return rt::Value(w.AUTOACTION); }))
        .access("ISAPPENDMODE", Getter<T>([](T&) { return rt::Value(true); }))
        .assign("OKBUTTONCAPTION", Setter<T>([](T& w, const rt::Value& v) {
                    // Has an effect only once DRAWPARAM has made the button; an earlier caption is
                    // dropped, though the assignment still yields its value.
                    if (w.OKBUTTON.is_object()) rt::assign(w.OKBUTTON, gui::msg::CAPTION(), v);
                    return v;
                }))
        .assign("EXITBUTTONCAPTION", Setter<T>([](T& w, const rt::Value& v) {
                    if (w.EXITBUTTON.is_object()) rt::assign(w.EXITBUTTON, gui::msg::CAPTION(), v);
                    return v;
                }))
        .method("GETCONTROL", Method<T>([](T& w, rt::Args a) { return w.control_named(a[0]); }))
        .method("GETPARAMVALUE", Method<T>([](T& w, rt::Args a) { return w.param_value(a[0]); }))
        .method("BUTTONCLICK", on_event(&T::BUTTONCLICK))
        .method("EDITFOCUSCHANGE", on_event(&T::EDITFOCUSCHANGE))
        .method("LISTBOXSELECT", on_event(&T::LISTBOXSELECT))
        .method("EXPOSE", on_event(&T::EXPOSE))
        .method("KEYDOWN", on_event(&T::KEYDOWN))
        .method("KEYUP", on_event(&T::KEYUP));
}

}  // namespace

const rt::Class& PARAMETERWINDOW::static_class() {
    // Built once, on the first call. Asking for the base's static_class() inside makes sure the
    // base class exists before this one.
    static const rt::Class& c = []() -> const rt::Class& {
        auto d = window_class<PARAMETERWINDOW>("PARAMETERWINDOW", TBDIALOGWINDOW::static_class(),
                                               PARAMETERWINDOW_decl::kWindow);
        add_protocol(d);
        d.declared();
        return d.build();
    }();
    return c;
}

const rt::Class& PARAMETERDATAWINDOW::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        auto d = window_class<PARAMETERDATAWINDOW>("PARAMETERDATAWINDOW", TBDATAWINDOW::static_class(),
                                                   PARAMETERDATAWINDOW_decl::kWindow);
        add_protocol(d);
        d.declared();
        return d.build();
    }();
    return c;
}

}  // namespace ui
