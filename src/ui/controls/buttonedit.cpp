/*
 * Runs edits whose trailing button starts a dialog or action, and decides when the owner is asked
 * to check their value. An accepted click, F4 and Enter all become kOpenMessage in DISPATCH, which
 * calls OPENTABLE; that gives the owner the focus and, except for Enter, calls the OPENWINDOW
 * override of the edit's class. The shared state is validation_pending: SLEVALIDATION asks the
 * owner only while it is true, and the overrides that show a dialog or call the owner keep it
 * false from before_dialog to after_dialog. SLEVALIDATION also depends on set_hyperlabel, which
 * picks the owner's method. The amount edit keeps its sign apart from its text, so its value must
 * go through assign_value and given_value.
 */
#include "ui/controls/buttonedit.h"

#include <cmath>
#include <cstdio>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/commondlg.names.h"
#include "platform/gui/drawing.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/mixin.h"
#include "ui/controls/names.value.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/names.cls.h"

namespace ui {

namespace buttonedit {

// The button's text object: text in a font at a point right of the edit's
// text, in the owner's coordinates.
rt::Value text_object(gui::CONTROL& c, const char* text, int points, bool bold, int dy) {
    rt::Value font(rt::create(names::platform_gui::cls::FONT(), {rt::Value(), rt::Value(points), rt::Value("Arial")}));
    if (bold) rt::assign(font, names::gui::FONT::Msg::BOLD(), rt::Value(true));
    gui::Point o = c.origin();
    gui::Size s = c.size();
    // The point is 16 left of the edit's right edge: an edit at (10, 40) that is 100 wide, with dy
    // 5, puts the text at (94, 45).
    return rt::Value(rt::create(names::platform_gui::cls::TEXTOBJECT(),
                                {gui::make_point({o.x + s.width - 16, o.y + dy}), rt::Value(text), font}));
}

}  // namespace buttonedit

// ---- TBBUTTONSLE ----------------------------------------------------------------------------

rt::Value TBBUTTONSLE::INIT(rt::Args a) {
    TBSINGLELINEEDIT::INIT(a);
    set_style(gui::ES_AUTOHSCROLL, true);
    validation_pending = true;
    // The style must be set before DRAWBUTTON, which draws a null style as a down arrow. PREINIT
    // runs in between, so an override can still change the style before the first drawing.
    button_style = names::ui::PARAMETERCONTROL::Msg::PUSHBUTTON();
    PREINIT({});
    DRAWBUTTON({});
    POSTINIT({});
    return rt::Value(this);
}

// Works out once which owner method checks this edit and whether the owner has it; SLEVALIDATION
// uses the stored answer and does not look again. An edit named CUSTNO gets "TbSLEValid_CUSTNO",
// and one without a name gets "TbSLEValid_" alone.
void TBBUTTONSLE::set_hyperlabel(const rt::Value& hl) {
    TBSINGLELINEEDIT::set_hyperlabel(hl);
    rt::Value o = owner();
    if (is_a(o, names::ui_dialogs::cls::PARAMETERDATAWINDOW()))
        validation_method = "TbSLEValid"_sym;
    else
        validation_method =
            rt::Symbol("TbSLEValid_" + (name_symbol().is_null() ? std::string() : name_symbol().name()));
    owner_validates = has_method(o, validation_method);
}

rt::Value TBBUTTONSLE::CLOSETABLE(rt::Args) {
    validation_pending = true;
    return rt::Value(0);
}

rt::Value TBBUTTONSLE::BUTTONTEXT(rt::Args) { return buttonedit::text_object(*this, "...", 10, true, 5); }

// The button's strip at the right end, in the edit's own coordinates from
// its top-left corner: {left, top, right, bottom} into an array given.
rt::Value TBBUTTONSLE::GETBUTTONAREA(rt::Args a) {
    // With a client area of 100 by 20 and a scroll width of 17, the result is {83, 0, 100, 20}.
    gui::Size s = client_size();
    int w = gui::model().backend().frame_metrics().scroll;
    if (a[0].is_array()) {
        rt::Array r = a[0].array_value();
        int edge[] = {s.width - w, 0, s.width, s.height};
        for (size_t i = 0; i < 4; ++i) {
            // size() is compared with a zero-based index while at() counts from 1. An array of two
            // elements has both replaced and two added; elements past the fourth are left alone.
            // An argument that is not an array is ignored, and the answer is still true.
            if (r.size() <= i)
                r.add(rt::Value(edge[i]));
            else
                r.at(i + 1) = rt::Value(edge[i]);
        }
    }
    return rt::Value(true);
}

// Sets the fields that describe the button and then reports a change. Whatever BUTTONTEXT depends
// on must be up to date before the call, since the caption is copied here.
rt::Value TBBUTTONSLE::DRAWBUTTON(rt::Args) {
    if (button_style.is_null() || button_style == names::ui_controls::value::SCROLLDOWN()) {
        trailing_button = 2;
        trailing_caption.clear();
    } else {
        trailing_button = 1;
        rt::Value t = BUTTONTEXT({});
        // Only the text is taken from the object; its font and point are not used here. A result
        // that is not a text object gives an empty caption.
        auto* to = as<gui::TEXTOBJECT>(t);
        trailing_caption = to ? to->text : std::string();
    }
    changed(gui::kChangeValue);
    return rt::Value(0);
}

// Moves the focus to the owner and then, if the argument is true, opens the window. The flag is
// false during SETFOCUS so that losing the focus does not start a check, and false again before
// OPENWINDOW so that the open window does not either. With a false argument the flag ends up true.
rt::Value TBBUTTONSLE::OPENTABLE(rt::Args a) {
    // Code run by the focus change or the window may close the edit; the reference keeps the
    // object valid for the member accesses that follow.
    rt::Ref<TBBUTTONSLE> keep(this);
    validation_pending = false;
    rt::send(owner(), gui::msg::SETFOCUS());
    validation_pending = true;
    if (truthy(a[0])) {
        validation_pending = false;
        OPENWINDOW({});
    }
    return rt::Value(0);
}

// Answers true unless the owner's method refuses. When the flag is false, the owner is hidden, the
// edit is closed or not shown, or the owner has disabled focus-change checks, nothing is asked and
// the answer is true.
rt::Value TBBUTTONSLE::SLEVALIDATION(rt::Args) {
    bool result = true;
    rt::Value o = owner();
    if (validation_pending && truthy(send_if(o, gui::msg::ISVISIBLE())) && alive() && shown() &&
        !truthy(get_if(o, names::ui::TBDATAWINDOW::Msg::EDITFOCUSCHANGEISDISABLE()))) {
        // Cleared before the owner is called, so a focus change inside its method cannot start the
        // same check again. It stays cleared after a refusal: a second call answers true without
        // asking until something sets the flag.
        validation_pending = false;
        if (owner_validates) {
            result = truthy(rt::send(o, validation_method, {given_value(), rt::Value(this), rt::Value(false)}));
        }
    }
    return rt::Value(result);
}

// The base edit has no window of its own; derived classes override this.
rt::Value TBBUTTONSLE::OPENWINDOW(rt::Args) { return rt::Value(true); }

// Both messages are posted, so the call returns before anything opens. The focus message is queued
// first, and DISPATCH later handles the F4 key as if it had been typed.
rt::Value TBBUTTONSLE::OPENINDIRECT(rt::Args) {
    post(gui::WM_SETFOCUS, 0, 0);
    post(gui::WM_KEYDOWN, gui::VK_F4, 0);
    return rt::Value(true);
}

void TBBUTTONSLE::after_dialog() {
    // The focus returns while the flag is still false, so this move starts no check. The edit may
    // have been closed during the dialog, hence the alive() test; callers hold a reference, which
    // keeps the write below valid.
    if (alive()) SETFOCUS({});
    validation_pending = true;
}

rt::Value TBBUTTONSLE::DISPATCH(gui::EVENT* e) {
    if (!e) return TBSINGLELINEEDIT::DISPATCH(e);
    // Ends a message here with result 0; the base class does not see it.
    auto consumed = [this] {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    };
    switch (e->msg) {
        case gui::WM_NCLBUTTONDOWN:
            if ((e->wparam & 0xFFFF) == gui::HT_EDITBUTTON) {
                rt::Value o = owner();
                bool form = is_a(o, names::ui_framework::cls::TBFORM());
                // An owner that is not a form never blocks the button. On a form whose last check
                // failed at control DATE, the button of DATE still opens, so the bad value can be
                // corrected there, while another edit's button only sends the focus back to the
                // form. The is_symbol test comes first because there may be no invalid control to
                // compare.
                if (!form || truthy(get_if(o, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK())) ||
                    (get_if(o, names::ui::TBDATAWINDOW::Msg::LASTINVALIDCONTROL()).is_symbol() &&
                     get_if(o, names::ui::TBDATAWINDOW::Msg::LASTINVALIDCONTROL()).symbol_value() == name_symbol())) {
                    // send returns only after the window has been handled, and consumed() then
                    // writes to a member, so the object must outlive a close that happens
                    // meanwhile.
                    rt::Ref<TBBUTTONSLE> keep(this);
                    send(kOpenMessage, 1, 0);
                    return consumed();
                }
                rt::send(o, gui::msg::SETFOCUS());
            }
            break;
        case gui::WM_GETDLGCODE:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_RETURN)) {
                // Enter moves on without a check: the posted message gives
                // the focus to the owner and makes the check pending again.
                validation_pending = false;
                // Posted rather than sent, so this query is answered before the focus moves.
                post(kOpenMessage, 0, 0);
            }
            // The key arrives in this query before the dialog code acts on it, so the flag is
            // already true when Tab takes the focus away.
            if (e->wparam == static_cast<uintptr_t>(gui::VK_TAB)) validation_pending = true;
            break;
        case gui::WM_KEYDOWN:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_F4)) {
                rt::Ref<TBBUTTONSLE> keep(this);
                send(kOpenMessage, 1, 0);
                return consumed();
            }
            break;
        case gui::WM_KEYUP:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_ESCAPE)) validation_pending = false;
            if (e->wparam == static_cast<uintptr_t>(gui::VK_DELETE)) validation_pending = true;
            break;
        case kOpenMessage: {
            // OPENTABLE's own reference ends when it returns, but consumed() still needs the
            // object.
            rt::Ref<TBBUTTONSLE> keep(this);
            OPENTABLE({rt::Value(e->wparam == 1)});
            return consumed();
        }
        default:
            break;
    }
    return TBSINGLELINEEDIT::DISPATCH(e);
}

// ---- the dialog edits -------------------------------------------------------------------------

namespace buttonedit {

std::string default_folder() { return rt::settings().default_dir; }

}  // namespace buttonedit

rt::Value TBFOLDERDIALOGSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBFOLDERDIALOGSLE> keep(this);
    before_dialog();
    // The starting folder is the edit's text, else the default folder, else the root of the
    // current drive, such as "C:\" for drive C.
    std::string start = text_value();
    if (start.empty()) start = buttonedit::default_folder();
    if (start.empty()) start = std::string(1, os::current_drive()) + ":\\";
    rt::Value dlg(rt::create(names::platform_gui::cls::STANDARDFOLDERDIALOG(),
                             {owner(), rt::Value("Select Folder"), rt::Value(start), rt::Value(1)}));
    rt::send(dlg, gui::msg::SHOW());
    std::string folder = rt::string_or_empty(rt::access(dlg, names::gui::STANDARDFOLDERDIALOG::Msg::FOLDERNAME()));
    // An empty result leaves the old text in place.
    if (!folder.empty()) set_text_value(folder);
    after_dialog();
    return rt::Value(this);
}

// Shared by the open and save edits, which differ only in the dialog class they pass. Caption,
// folder and filter must be set before SHOW, and the file name is read after it.
rt::Value TBFILEOPENDIALOGSLE::run_file_dialog(rt::Symbol dialog_class) {
    rt::Ref<TBFILEOPENDIALOGSLE> keep(this);
    before_dialog();
    rt::Value dlg(rt::create(dialog_class, {owner(), rt::Value(text_value())}));
    rt::assign(dlg, names::gui::OPENDIALOG::Msg::INITIALDIRECTORY(), rt::Value(buttonedit::default_folder()));
    if (!DIALOGCAPTION.empty()) rt::assign(dlg, gui::msg::CAPTION(), rt::Value(DIALOGCAPTION));
    // FILTERDESC counts only when FILTER is set. Otherwise three default patterns are used,
    // matched to their descriptions by position: "*.TXT" goes with "Text Files".
    if (!FILTER.is_nil()) {
        rt::send(dlg, dbf::msg::SETFILTER(), {FILTER, FILTERDESC});
    } else {
        rt::send(dlg, dbf::msg::SETFILTER(),
                 {rt::Value(rt::Array{rt::Value("*.PRN"), rt::Value("*.TXT"), rt::Value("*.*")}),
                  rt::Value(rt::Array{rt::Value("OutPut Files"), rt::Value("Text Files"), rt::Value("All Files")})});
    }
    rt::send(dlg, gui::msg::SHOW());
    std::string file = rt::string_or_empty(rt::access(dlg, names::FILESPEC::Msg::FILENAME()));
    if (!file.empty()) set_text_value(file);
    after_dialog();
    return rt::Value(true);
}

rt::Value TBFILEOPENDIALOGSLE::OPENWINDOW(rt::Args) { return run_file_dialog(names::platform_gui::cls::OPENDIALOG()); }

rt::Value TBFILESAVEDIALOGSLE::OPENWINDOW(rt::Args) {
    return run_file_dialog(names::platform_gui::cls::SAVEASDIALOG());
}

rt::Value TBFONTDIALOGSLE::INIT(rt::Args a) {
    TBBUTTONSLE::INIT(a);
    // Read-only, so the user changes the font through the dialog and cannot type a text that
    // disagrees with the stored font fields.
    set_style(gui::ES_READONLY, true);
    return rt::Value(this);
}

rt::Value TBFONTDIALOGSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBFONTDIALOGSLE> keep(this);
    before_dialog();
    rt::Value dlg(rt::create(names::platform_gui::cls::STANDARDFONTDIALOG(), {owner()}));
    // Without a face name there is no earlier choice to show, so the dialog keeps its own starting
    // font.
    if (!rt::string_or_empty(FONTFACE).empty())
        rt::assign(
            dlg, gui::msg::FONT(),
            rt::Value(rt::create(names::platform_gui::cls::FONT(), {FONTFAMILY, rt::Value(FONTSIZE), FONTFACE})));
    bool ok = truthy(rt::send(dlg, gui::msg::SHOW()));
    rt::Value font = rt::access(dlg, gui::msg::FONT());
    // The fields and the text change together, and only when the dialog was confirmed with a font
    // of nonzero size; otherwise the previous choice stays.
    if (ok && font.is_object() && int_of(rt::access(font, gui::msg::SIZE())) != 0) {
        FONTSIZE = int_of(rt::access(dlg, names::ui::TBFONTDIALOGSLE::Msg::FONTSIZE()));
        FONTFAMILY = rt::access(dlg, names::ui::TBFONTDIALOGSLE::Msg::FONTFAMILY());
        FONTFACE = rt::access(dlg, names::ui::TBFONTDIALOGSLE::Msg::FONTFACE());
        char size[16];
        // Size 10 is formatted as " 10" and trimmed below, so Arial gives "Arial,10". Sixteen
        // characters hold any 32-bit integer.
        std::snprintf(size, sizeof size, "%3d", FONTSIZE);
        assign_value(rt::Value(rt::alltrim(rt::string_or_empty(FONTFACE)) + "," + rt::alltrim(size)));
    }
    send_if(dlg, gui::msg::DESTROY());
    after_dialog();
    return rt::Value(true);
}

rt::Value TBMULTISELECTIONSLE::OPENWINDOW(rt::Args) {
    rt::Ref<TBMULTISELECTIONSLE> keep(this);
    before_dialog();
    // An edit named COLORS calls "TbSelectCOLORS". The method gets no arguments and its result is
    // ignored, so it must put the choice into the edit itself.
    rt::Symbol m("TbSelect" + (name_symbol().is_null() ? std::string() : name_symbol().name()));
    rt::send(owner(), m);
    after_dialog();
    return rt::Value(true);
}

// ---- the amount edit ---------------------------------------------------------------------------

rt::Value TBACAMOUNTSLE::INIT(rt::Args a) {
    // Set before the base INIT, because that draws the button and the caption depends on the side.
    debit = false;
    TBBUTTONSLE::INIT(a);
    set_fieldspec(core::make_field_spec(names::core::cls::NUMERIC12_2()));
    assign_value(rt::Value(0));
    return rt::Value(this);
}

rt::Value TBACAMOUNTSLE::BUTTONTEXT(rt::Args) {
    return buttonedit::text_object(*this, debit ? "Dr." : "Cr.", 8, false, 2);
}

rt::Value TBACAMOUNTSLE::OPENWINDOW(rt::Args) {
    // Only the side changes; the text keeps the magnitude. With 250.00 in the text, VALUE goes
    // from 250.00 to -250.00, and back on the next press.
    debit = !debit;
    DRAWBUTTON({});
    return rt::Value(true);
}

// ---- registration ------------------------------------------------------------------------------

namespace buttonedit {

// A button edit's class with its marked members (each marks its own
// OPENWINDOW, the button's dialog).
template <class T>
rt::ClassDef<T>& with_open(rt::ClassDef<T>& d) {
    d.creatable().declared();
    return d;
}

}  // namespace buttonedit

const rt::Class& TBBUTTONSLE::static_class() {
    using B = TBBUTTONSLE;
    // The class is built on the first call and the same object is returned afterwards. Asking for
    // the parent's class here ensures that it is built first.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<B> d("TBBUTTONSLE", TBSINGLELINEEDIT::static_class());
        d.creatable()
            .declared()
            .access("MODIFIED", Getter<B>([](B&) { return rt::Value(true); }))
            .access("VALUECHANGED", Getter<B>([](B&) { return rt::Value(true); }))
            .access("DIALOGCAPTION", Getter<B>([](B& b) { return rt::Value(b.DIALOGCAPTION); }))
            .assign("DIALOGCAPTION", Setter<B>([](B& b, const rt::Value& v) {
                        // A value that string_or_empty cannot turn into text leaves the caption
                        // empty, and run_file_dialog then does not set one.
                        b.DIALOGCAPTION = rt::string_or_empty(v);
                        return v;
                    }));
        return d.build();
    }();
    return c;
}

const rt::Class& TBFOLDERDIALOGSLE::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<TBFOLDERDIALOGSLE> d("TBFOLDERDIALOGSLE", TBBUTTONSLE::static_class());
        return buttonedit::with_open(d).build();
    }();
    return c;
}

const rt::Class& TBFILEOPENDIALOGSLE::static_class() {
    using F = TBFILEOPENDIALOGSLE;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<F> d("TBFILEOPENDIALOGSLE", TBBUTTONSLE::static_class());
        buttonedit::with_open(d);
        return d.build();
    }();
    return c;
}

const rt::Class& TBFILESAVEDIALOGSLE::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<TBFILESAVEDIALOGSLE> d("TBFILESAVEDIALOGSLE", TBFILEOPENDIALOGSLE::static_class());
        return buttonedit::with_open(d).build();
    }();
    return c;
}

const rt::Class& TBFONTDIALOGSLE::static_class() {
    using F = TBFONTDIALOGSLE;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<F> d("TBFONTDIALOGSLE", TBBUTTONSLE::static_class());
        buttonedit::with_open(d);
        return d.build();
    }();
    return c;
}

// A signed amount: its side on the button, its magnitude in the text.
rt::Value TBACAMOUNTSLE::assign_value(const rt::Value& v) {
    // Assigning -1250.5 sets debit and shows 1250.5 with the same number of decimals. Zero counts
    // as credit. A value that is not a number also resets the side to credit and is passed on
    // unchanged. The side is set before DRAWBUTTON, which reads it for the caption.
    debit = v.is_number() && v.number_value() < 0;
    DRAWBUTTON({});
    rt::Value magnitude = v.is_number() ? rt::Value::number(std::fabs(v.number_value()), v.decimals()) : v;
    return assign_value_tracked(*this, magnitude);
}

// Reverses the split made by assign_value: text 1250.5 on the debit side answers -1250.5.
// SLEVALIDATION passes this signed value to the owner, not the bare text value.
rt::Value TBACAMOUNTSLE::given_value() {
    rt::Value v = value();
    if (debit && v.is_number()) return rt::Value::number(-v.number_value(), v.decimals());
    return v;
}

const rt::Class& TBACAMOUNTSLE::static_class() {
    using A = TBACAMOUNTSLE;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<A> d("TBACAMOUNTSLE", TBBUTTONSLE::static_class());
        // VALUE is routed through the signed pair, so code that reads or sets it by name sees the
        // sign and never just the magnitude.
        buttonedit::with_open(d)
            .access("CAPTIONDR", Getter<A>([](A&) { return rt::Value("Dr."); }))
            .access("CAPTIONCR", Getter<A>([](A&) { return rt::Value("Cr."); }))
            .assign("VALUE", Setter<A>([](A& e, const rt::Value& v) { return e.assign_value(v); }))
            .access("VALUE", Getter<A>([](A& e) { return e.given_value(); }));
        return d.build();
    }();
    return c;
}

const rt::Class& TBMULTISELECTIONSLE::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<TBMULTISELECTIONSLE> d("TBMULTISELECTIONSLE", TBBUTTONSLE::static_class());
        return buttonedit::with_open(d).build();
    }();
    return c;
}

}  // namespace ui
