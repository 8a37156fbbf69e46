/*
 * Builds a dialog for replacing one code by another and drives the change from picked entry to
 * finished run. INIT styles the declared controls, and SHOW then turns its arguments into
 * captions, field specs, the picker and starting values before handing over to the base window.
 * Picking in the combo box fills the old code, and PBCHANGE checks the entries, asks the user and
 * runs change_code under a progress window. SELECTIONBYSLE decides which of the two pickers is
 * read, focused and emptied, so it has to be settled in SHOW before the other methods are used.
 * CHANGESERVERCODE is a ready-made table rewrite that takes both codes from the dialog's own
 * fields.
 */
#include "accounts/windows/codechange.h"

#include "accounts/names.var.h"
#include "accounts/rewrite.h"
#include "accounts/windows/codechange.names.h"
#include "accounts/windows/names.control.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGECODEWINDOW_decl {

using gui::ControlKind;
// Shared by both code fields. ES_AUTOHSCROLL lets a text wider than the field scroll sideways as
// it is typed.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::WS_TABSTOP;

// The second entry of each row is the name ui::control finds the control by, so it must match the
// symbols in names::CHANGECODEWINDOW::Ctl. Numbers 100 to 111 are taken here and SHOW gives 112 to
// the lookup edit. The columns fit without overlap: labels run from 8 to 70, colons from 70 to 75,
// and fields start at 76.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMCOMBONAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {76, 12, 146, 90},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL | gui::WS_TABSTOP,
     "Name"},
    {101, "ODCMOLDCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {76, 31, 70, 13}, kEdit, "Old Code"},
    {102, "ODCMNEWCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {76, 50, 70, 13}, kEdit, "New Code"},
    {103, "OCCPBCHANGE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "C&HANGE", {58, 76, 54, 15}, 0, "C&HANGE"},
    {104,
     "OCCDESTROY",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&CANCEL",
     {118, 76, 54, 15},
     0,
     "&CANCEL"},
    {105, "ODCTXTNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name     ", {8, 14, 62, 10}, 0, "Name"},
    {106, "ODCTXTNEWCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "New Code", {8, 52, 62, 10}, 0, "New Code"},
    {107, "ODCTXTOLDCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Old  Code   ", {8, 33, 62, 10}, 0, "Old Code"},
    {108, "ODCTXTCOL1", &uic::TBFIXEDTEXT, ControlKind::Text, ":", {70, 14, 5, 10}},
    {109, "ODCTXTCOL2", &uic::TBFIXEDTEXT, ControlKind::Text, ":", {70, 33, 5, 10}},
    {110, "ODCTXTCOL3", &uic::TBFIXEDTEXT, ControlKind::Text, ":", {70, 52, 5, 10}},
    {111, "ODCGROUPCODE", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {4, 3, 222, 68}},
};
constexpr ui::WindowDecl kWindow{"ChangeCodeWindow", {0, 0, 230, 96}, "Change Code ", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGECODEWINDOW_decl

namespace {

// Reads the caption back from the control, so messages use the wording SHOW put there and not the
// declared one.
std::string label_of(rt::Object& w, rt::Symbol member) {
    return rt::string_or_empty(rt::access(ui::control(w, member), gui::msg::CAPTION()));
}

// Compares identity, not content: both values must hold the very same object. Two NILs do not
// count as a match.
bool same_control(const Value& a, const Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}

}  // namespace

Value CHANGECODEWINDOW::INIT(rt::Args a) {
    // The styling below sits between begin and finish, which both take the same declaration and
    // arguments.
    begin(CHANGECODEWINDOW_decl::kWindow, a);
    Value label = ui::bold_font(8, "MS Sans Serif"), blue = gui::make_color(gui::rgb(0, 0, 160));
    for (const rt::Symbol& t :
         {names::CHANGECODEWINDOW::Ctl::ODCTXTNAME(), names::CHANGECODEWINDOW::Ctl::ODCTXTNEWCODE(),
          names::CHANGECODEWINDOW::Ctl::ODCTXTOLDCODE()}) {
        Value c = ui::control(*this, t);
        rt::assign(c, gui::msg::TEXTCOLOR(), blue);
        rt::assign(c, gui::msg::FONT(), label);
    }
    for (const rt::Symbol& b :
         {names::CHANGECODEWINDOW::Ctl::OCCPBCHANGE(), names::CHANGECODEWINDOW::Ctl::OCCDESTROY()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), label);
    // The old code comes from the picker unless a subclass lets it be typed.
    rt::send(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::DISABLE());
    finish(CHANGECODEWINDOW_decl::kWindow, a);
    return Value();
}

// The order matters: captions and field specs first, then the choice of picker, then its list,
// then the starting values, and the base's SHOW last.
Value CHANGECODEWINDOW::SHOW(rt::Args a) {
    std::string code = rt::string_or_empty(a[1]);
    std::string caption = "Change " + code;
    // A caption that starts with "Copy" is used whole as the title, and the labels take what
    // follows it. "Voucher No." gives the title "Change Voucher No." and the label "Old Voucher
    // No."; "CopyVoucher No." keeps its title and gives the same label.
    if (code.rfind("Copy", 0) == 0) {
        caption = code;
        code = code.substr(4);
    }
    CCODETEXT = Value(code);
    CNAMELABEL = a[2].is_string() ? a[2] : Value("Name     ");
    set_caption(caption);
    rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTNAME()), gui::msg::CAPTION(), CNAMELABEL);
    rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTOLDCODE()), gui::msg::CAPTION(),
               Value("Old " + code));
    rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTNEWCODE()), gui::msg::CAPTION(),
               Value("New " + code));
    // Old and new code share one spec, so both are entered under the same field rules.
    if (a[3].is_object())
        for (const rt::Symbol& e :
             {names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE(), names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE()})
            rt::assign(ui::control(*this, e), dbf::msg::FIELDSPEC(), a[3]);
    Value combo = ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME());
    // The picker falls back to the codes' spec when it has none of its own.
    const Value combo_spec = a[4].is_object() ? a[4] : a[3];
    if (combo_spec.is_object()) rt::assign(combo, dbf::msg::FIELDSPEC(), combo_spec);
    LSUPFLAG = rt::is_true(a[9]);
    if (!a[5].is_nil() && rt::is_class(rt::Symbol(rt::string_or_name(a[5])))) {
        // A lookup edit of that class takes the combo box's place.
        SELECTIONBYSLE = true;
        // The lookup edit takes the combo box's origin and width but the old code field's height,
        // since a drop-down combo box's declared height (90 against 13) includes its opened list.
        const gui::Point at = gui::to_point(rt::access(combo, gui::msg::ORIGIN()), "SHOW");
        const gui::Size old_size = gui::to_size(
            rt::access(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::SIZE()));
        const gui::Size combo_size = gui::to_size(rt::access(combo, gui::msg::SIZE()));
        ODCMSLENAME = Value(rt::create(
            rt::Symbol(rt::string_or_name(a[5])),
            {Value(this), Value(112), gui::make_point(at), gui::make_dimension({combo_size.width, old_size.height})}));
        rt::assign(
            ODCMSLENAME, gui::msg::HYPERLABEL(),
            gui::make_hyperlabel(::names::accounts_windows::control::MSLENAME(), rt::string_or_empty(CNAMELABEL)));
        // The lookup edit names the class of its list. Only if that class exists is the combo box
        // hidden; it is not destroyed, so it can still be found by name.
        const Value list = rt::access(ODCMSLENAME, ::names::accounts::var::TBTABLESYM());
        if (rt::is_class(rt::Symbol(rt::string_or_name(list)))) {
            rt::send(combo, gui::msg::HIDE());
            rt::send(ODCMSLENAME, ::names::reports::msg::CREATETABLE());
            rt::send(ODCMSLENAME, gui::msg::SHOW());
        } else {
            // Without the lookup's list the names are picked in the combo box.
            rt::send(ODCMSLENAME, gui::msg::DESTROY());
            ODCMSLENAME = Value();
            SELECTIONBYSLE = false;
        }
    }
    // The list is filled before a starting value is assigned, so the value can meet its entry in
    // the list.
    if (!SELECTIONBYSLE) fill_combo(combo);
    // Each picker gets the value through the same property picked() later reads: RETURNVALUE for
    // the lookup edit, VALUE for the combo box.
    if (!a[6].is_nil()) {
        if (SELECTIONBYSLE)
            rt::assign(ODCMSLENAME, ::names::reports::var::RETURNVALUE(), a[6]);
        else
            rt::assign(combo, gui::msg::VALUE(), a[6]);
    }
    if (!a[7].is_nil())
        rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::VALUE(), a[7]);
    if (!a[8].is_nil())
        rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE()), gui::msg::VALUE(), a[8]);
    SHOWINCENTER({});
    focus(SELECTIONBYSLE ? rt::Symbol() : ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME());
    // Only the show state is passed on; the other arguments have been used above.
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

Value CHANGECODEWINDOW::picker() {
    return SELECTIONBYSLE ? ODCMSLENAME : ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME());
}

// An empty symbol stands for whichever picker is in use. A window that is no longer alive is left
// alone.
void CHANGECODEWINDOW::focus(rt::Symbol member) {
    if (!alive()) return;
    Value c = member ? ui::control(*this, member) : picker();
    if (c.is_object()) rt::send(c, gui::msg::SETFOCUS());
}

// Gives NIL when the lookup edit is missing, which PBCHANGE's text conversion and trimming have to
// cope with.
Value CHANGECODEWINDOW::picked() {
    if (SELECTIONBYSLE)
        return ODCMSLENAME.is_object() ? rt::access(ODCMSLENAME, ::names::reports::var::RETURNVALUE()) : Value();
    return rt::access(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME()), gui::msg::VALUE());
}

std::string CHANGECODEWINDOW::old_text() {
    return ui::control_text(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE());
}
std::string CHANGECODEWINDOW::new_text() {
    return ui::control_text(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE());
}
std::string CHANGECODEWINDOW::caption_text() { return rt::string_or_empty(rt::Value(caption())); }

// The base handles the event first. Only a selection in the combo box refreshes the old code;
// events of other kinds fail the cast and pass through.
Value CHANGECODEWINDOW::LISTBOXSELECT(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce && same_control(ce->control, ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME())))
        init_from_list();
    return r;
}

// The old code field is disabled in INIT, so this is how a pick reaches it. The base copies the
// picked value itself as text; a subclass can put a related value there instead.
void CHANGECODEWINDOW::init_from_list() {
    const Value v = picked();
    rt::assign(ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::TEXTVALUE(),
               Value(rt::string_or_text(v)));
}

// The base hooks do nothing and report success, so PBCHANGE runs through to its end even where a
// subclass overrides none of them. Both callers of fill_combo ignore its result.
bool CHANGECODEWINDOW::fill_combo(const Value&) { return true; }
bool CHANGECODEWINDOW::check_new_code(const std::string&, bool&) { return true; }
bool CHANGECODEWINDOW::change_code(const std::string&, const std::string&, util::Progress*) { return true; }

void CHANGECODEWINDOW::clear_entries() {
    Value combo = ui::control(*this, ::names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME());
    if (SELECTIONBYSLE) {
        rt::assign(ODCMSLENAME, gui::msg::TEXTVALUE(), Value(""));
    } else {
        // The list is cleared before it is filled again, or entries the hook adds would stand
        // twice. The text is blanked last, after the refill.
        rt::send(combo, ::names::gui::LISTBOX::Msg::CLEAR());
        fill_combo(combo);
        rt::assign(combo, gui::msg::TEXTVALUE(), Value(""));
    }
    for (const rt::Symbol& e :
         {names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE(), names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE()})
        rt::assign(ui::control(*this, e), gui::msg::TEXTVALUE(), Value(""));
}

// Returns true only when change_code reported success. Each refusal moves the focus to the entry
// at fault and leaves the texts as typed.
bool CHANGECODEWINDOW::PBCHANGE() {
    // Holds a reference for the whole call, because the window may be destroyed while a box or the
    // change runs, and alive() is still asked afterwards.
    rt::Ref<CHANGECODEWINDOW> keep(this);
    const Value self(this);
    const std::string name = rt::alltrim(rt::string_or_text(picked()));
    if (name.empty()) {
        util::error_box("Empty " + rt::alltrim(label_of(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTNAME())), self);
        focus(rt::Symbol());
        return false;
    }
    // Both codes are compared trimmed, so "5 " against "5" counts as unchanged and is refused.
    const std::string old_code = rt::alltrim(old_text()), new_code = rt::alltrim(new_text());
    const std::string new_label = label_of(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTNEWCODE());
    if (old_code.empty()) {
        util::error_box("Empty " + rt::alltrim(label_of(*this, ::names::CHANGECODEWINDOW::Ctl::ODCTXTOLDCODE())), self);
        focus(::names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE());
        return false;
    }
    if (new_code.empty() || new_code == old_code) {
        util::error_box("Invalid " + rt::alltrim(new_label), self);
        focus(::names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE());
        return false;
    }
    // Stays false unless the hook sets it. A merge skips the general question below.
    bool merge = false;
    if (!check_new_code(new_code, merge)) {
        focus(::names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE());
        return false;
    }
    // Drops the leading "New " that SHOW added: "New Voucher No." becomes "Voucher No.". The
    // length test keeps substr from throwing on a shorter label.
    const std::string title = rt::alltrim(new_label.size() > 4 ? new_label.substr(4) : std::string());
    if (!merge && !util::ui().yes_no_box(self, title, "Do you Really want to " + caption_text() + " ?")) return false;
    // Disabled during the run so the button cannot start a second change.
    DISABLE({});
    bool done = false;
    util::ui().run_progress(self, "Changing " + title + " . . .", false,
                            [&](util::Progress& p) { done = change_code(old_code, new_code, &p); });
    // If the window went away during the run, its controls must not be touched; the result is
    // still reported.
    if (!alive()) return done;
    ENABLE({});
    if (!done) {
        focus(::names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE());
        return false;
    }
    // CONTINUEWINDOW keeps the dialog open for another change, with the focus back on the picker.
    if (CONTINUEWINDOW) {
        clear_entries();
        focus(rt::Symbol());
    } else {
        DESTROY({});
    }
    return true;
}

// Reads the codes from the fields, so it must be called before clear_entries blanks them;
// PBCHANGE's order allows this inside change_code.
bool CHANGECODEWINDOW::CHANGESERVERCODE(const Value& table, const Value& field, const Value& order) {
    auto* t = dynamic_cast<DBFSERVER*>(table.object_value());
    if (!t || !t->used()) return false;
    const rt::Symbol f = field.is_symbol() ? field.symbol_value() : rt::Symbol(rt::string_or_name(field));
    // The field's present value shows its type. For a numeric field the typed "12" becomes the
    // number 12, otherwise it stays text, so the comparison is made in the field's own type.
    const Value now = t->get(f);
    auto typed = [&](const std::string& s) { return now.is_number() ? rt::val(s) : Value(s); };
    accounts::Rewrite run;
    accounts::plan_code_change(run, *t, f, typed(rt::alltrim(old_text())), typed(rt::alltrim(new_text())), order);
    // The commit follows only a successful apply; a failed one returns false without it.
    if (!run.apply(nullptr)) return false;
    run.commit();
    return true;
}

const rt::Class& CHANGECODEWINDOW::static_class() {
    using W = CHANGECODEWINDOW;
    // Built once, on the first call, from the same window declaration INIT uses. The base's class
    // is obtained first, as it is an argument.
    static const rt::Class& c =
        ui::window_class<W>("CHANGECODEWINDOW", ui::TBDIALOGWINDOW::static_class(), CHANGECODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
