/*
 * Lets an operator add a user whose settings and menu rights are seeded from another user's. INIT
 * builds the controls from the tables below, POSTINIT opens the user table by name and fills the
 * pick list, and PBCOPY checks the input and writes the new record. PBCOPY then leaves the two
 * user codes in MCOPYURCODE and MURCODE for COPYUSERRIGHT, so both must be set before that call.
 * USERTBL is held from POSTINIT until PBEXIT or DESTROY closes it.
 */
#include "admin/windows/copyuser.h"

#include "admin/names.cls.h"
#include "admin/urmenu.h"
#include "admin/urmenu.names.h"
#include "admin/users.names.h"
#include "admin/windows/copyuser.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace COPYUSERWIN_decl {

using gui::ControlKind;
// PBCOPY stores and seeks the typed text without changing its case, so ES_UPPERCASE is what puts
// names and codes in capitals.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The quoted control names must match the symbols in names::COPYUSERWIN::Ctl, by which the code
// below finds the controls. The combo box's height of 80 takes in its dropped list, which is why
// 66 + 80 may run past the window's 101.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTURNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {6, 8, 60, 10}},
    {101, "ODCMURNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 6, 130, 12}, kCaps, "User Name"},
    {102, "ODCSC_URCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "User Code ", {6, 22, 60, 10}},
    {103, "ODCMURCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 20, 40, 12}, kCaps, "User Code"},
    {104, "ODCTXTPASSWORD", &uic::TBFIXEDTEXT, ControlKind::Text, "User Password", {6, 36, 60, 10}},
    {105,
     "ODCMURPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 34, 60, 12},
     kCaps | gui::ES_PASSWORD,
     "User Password"},
    {106,
     "ODCSC_COPYSTR",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Enter User whose menu settings to be copy",
     {6, 52, 181, 12}},
    {107,
     "ODCMUMCOPYNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {6, 66, 130, 80},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Copy User"},
    {108, "OCCPBCOPY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Copy", {150, 82, 50, 14}, 0, "Copy"},
    {109, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {206, 82, 50, 14}, 0, "Exit"},
};
constexpr ui::WindowDecl kWindow{"CopyUserWin", {0, 0, 269, 101}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};
// The older layout of the same controls.
constexpr ui::WindowDecl kOldWindow{"CopyUserWinOld", {0, 0, 263, 102}, "Copy User Window", {"MS Shell Dlg", 8}, kControls};

// The new user's name, code and password, as the user table holds them.
constexpr ui::FieldBinding kBindings[] = {
    {&names::COPYUSERWIN::Ctl::ODCMURNAME, &names::USERSERVER::Fld::URNAME},
    {&names::COPYUSERWIN::Ctl::ODCMURCODE, &names::USERSERVER::Fld::URCODE},
    {&names::COPYUSERWIN::Ctl::ODCMURPASSWORD, &names::USERSERVER::Fld::URPASSWORD},
};
// The pick list is left out: its choice names the source user and is no field of the new record.
constexpr ui::FieldsDecl kFields{&names::admin::cls::USER, kBindings};

}  // namespace COPYUSERWIN_decl

namespace copyuser_cpp {

// The labels dark blue in bold 8 points (the list's prompt 10), the buttons
// bold 8 points: alike in both layouts.
void give_looks(rt::Object& w) {
    Value small = ui::bold_font(8, "MS Sans Serif"), big = ui::bold_font(10, "MS Sans Serif"),
          blue = gui::make_color(gui::rgb(0, 0, 160));
    using C = names::COPYUSERWIN::Ctl;
    for (const rt::Symbol& t : {C::ODCTXTURNAME(), C::ODCSC_URCODE(), C::ODCTXTPASSWORD(), C::ODCSC_COPYSTR()}) {
        Value c = ui::control(w, t);
        rt::assign(c, gui::msg::TEXTCOLOR(), blue);
        rt::assign(c, gui::msg::FONT(), t == C::ODCSC_COPYSTR() ? big : small);
    }
    for (const rt::Symbol& b : {C::OCCPBCOPY(), C::OCCPBEXIT()}) rt::assign(ui::control(w, b), gui::msg::FONT(), small);
}

}  // namespace copyuser_cpp

// The looks and field specs go between begin and finish, since give_looks fetches the controls by
// name and needs them to be there.
Value COPYUSERWIN::INIT(rt::Args a) {
    begin(COPYUSERWIN_decl::kWindow, a);
    copyuser_cpp::give_looks(*this);
    ui::give_field_specs(*this, COPYUSERWIN_decl::kFields);
    finish(COPYUSERWIN_decl::kWindow, a);
    return Value();
}

Value COPYUSERWINOLD::INIT(rt::Args a) {
    begin(COPYUSERWIN_decl::kOldWindow, a);
    copyuser_cpp::give_looks(*this);
    ui::give_field_specs(*this, COPYUSERWIN_decl::kFields);
    finish(COPYUSERWIN_decl::kOldWindow, a);
    return Value();
}

// Walks the whole table in name order; when no table can be had, the list stays empty and the
// dialog still opens.
Value COPYUSERWIN::POSTINIT(rt::Args a) {
    USERTBL = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_NM()});
    rt::assign(ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMURNAME()), gui::msg::TEXTVALUE(), Value(""));
    rt::assign(ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMURPASSWORD()), gui::msg::TEXTVALUE(), Value(""));
    MURCODE = Value(std::string(5, ' '));
    // LOGINWINDOW::PBOK sets USERSUPER from the user's URSUPER field. Without it, the ADMIN and
    // ACCNT users are not offered as a source.
    const bool super = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER());
    Value list = ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMUMCOPYNAME());
    if (USERTBL.is_object() && rt::is_true(rt::send(USERTBL, dbf::msg::USED()))) {
        for (rt::send(USERTBL, dbf::msg::GOTOP()); !rt::is_true(rt::send(USERTBL, dbf::msg::EOF_()));
             rt::send(USERTBL, dbf::msg::SKIP(), {Value(1)})) {
            Value code = rt::send(USERTBL, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URCODE())});
            // Trimmed only for the comparison below; the list item keeps the code as the table
            // holds it, since PBCOPY reads that back as the list's VALUE.
            std::string c = rt::alltrim(rt::string_or_empty(code));
            if (!super && (c == "ADMIN" || c == "ACCNT")) continue;
            std::string name = rt::rtrim(rt::string_or_empty(
                rt::send(USERTBL, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URNAME())})));
            rt::send(list, ::names::gui::LISTBOX::Msg::ADDITEM(), {Value(name), Value(), code});
        }
        // The loop leaves the table at end of file, so it is put back on its first record.
        rt::send(USERTBL, dbf::msg::GOTOP());
    }
    rt::send(ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMURNAME()), gui::msg::SETFOCUS());
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value COPYUSERWIN::SHOW(rt::Args a) {
    rt::send(ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMURNAME()), gui::msg::SETFOCUS());
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Tests run in order: blank name, code already taken, then both tables present. Whichever branch
// is taken, control ends at PBEXIT.
bool COPYUSERWIN::PBCOPY() {
    // PBEXIT destroys the window while this method is still running; the reference keeps the
    // object alive until the return.
    rt::Ref<COPYUSERWIN> keep(this);
    auto text = [this](const rt::Symbol& m) {
        return rt::string_or_empty(rt::access(ui::control(*this, m), gui::msg::TEXTVALUE()));
    };
    // A second view of the user table, ordered by code. It stays on the source record while
    // USERTBL stands on the appended one, and the field loop below needs both positions at once.
    Value codes = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_CD()});
    auto* by_code = dynamic_cast<core::TableOf<USER>*>(codes.object_value());
    auto* users = dynamic_cast<core::TableOf<USER>*>(USERTBL.object_value());
    // Codes are compared at their full width of 5, so a typed "AB" is sought and stored as "AB"
    // with three spaces.
    const std::string name = text(Ctl::ODCMURNAME()), code = rt::padr(text(Ctl::ODCMURCODE()), 5);
    if (rt::alltrim(name).empty()) {
        util::error_box("Empty User Name", Value(this));
    } else if (by_code && by_code->seek(Value(code), false)) {
        util::error_box("User Already Exist", Value(this));
    } else if (by_code && users) {
        Value source = rt::access(ui::control(*this, ::names::COPYUSERWIN::Ctl::ODCMUMCOPYNAME()), gui::msg::VALUE());
        // This seek also moves by_code onto the source record, which the reads below depend on, so
        // it must come after the duplicate check's seek. A blank choice never counts as found,
        // even if the seek succeeds.
        const bool found = by_code->seek(Value(rt::padr(rt::string_or_empty(source), 5)), false) &&
                           !rt::alltrim(rt::string_or_empty(source)).empty();
        MCOPYURCODE = found ? by_code->get(names::USERSERVER::Fld::URCODE()) : Value(std::string(5, ' '));
        // If no record can be appended, nothing is written, no rights are copied and no message is
        // shown.
        if (users->APPEND(Value())) {
            users->put(names::USERSERVER::Fld::URNAME(), Value(name));
            users->put(names::USERSERVER::Fld::URCODE(), Value(code));
            // The password is padded to 8 characters before encoding, so "ABC" gains five spaces.
            // LOGINWINDOW::PBOK runs the stored field through ENCRYPT again before comparing, so
            // the two places must change together.
            users->put(names::USERSERVER::Fld::URPASSWORD(),
                       Value(ENCRYPT(Value(rt::padr(text(Ctl::ODCMURPASSWORD()), 8)))));
            using U = names::USERSERVER::Fld;
            // Name, code and password are the new user's own and stay off this list. With no
            // source found, these fields keep what the append gave them.
            for (const rt::Symbol& f : {U::URSUPER(), U::URMENUHIDE(), U::URLOCKDATE(), U::URLOCKDAYS(), U::URSSR(),
                                        U::URSSRP(), U::URMACHINE(), U::URADDRESS1(), U::URADDRESS2(), U::URSTATION(),
                                        U::URPHONE(), U::URDESIG(), U::URSHOWEXP()})
                if (found) users->put(f, by_code->get(f));
            users->COMMITANDUNLOCK();
            // COPYUSERRIGHT takes no arguments and reads the new code from here.
            MURCODE = Value(code);
            COPYUSERRIGHT();
            util::ui().info_box(Value(this), "Menu Access Rights", "Saved for User: " + name);
        }
    }
    // Only this local holds the code-ordered table, so it is closed here; PBEXIT closes USERTBL.
    if (by_code) by_code->CLOSE();
    PBEXIT();
    return true;
}

// Menu rows are looked up by encoded user code, hence ENCRYPT on both. A blank source copies no
// rows but the table is still closed, and a table that did not open is passed over.
bool COPYUSERWIN::COPYUSERRIGHT() {
    const std::string from = ENCRYPT(MCOPYURCODE), to = ENCRYPT(MURCODE);
    Value m = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETURMENUTABLE(), {names::URMENUSERVER::Tag::UM_CD()});
    auto* t = dynamic_cast<DBFSERVER*>(m.object_value());
    if (!t || !t->used()) return true;
    if (!rt::alltrim(rt::string_or_empty(MCOPYURCODE)).empty()) admin::copy_menu_rights(*t, from, to);
    t->CLOSE();
    return true;
}

// Clearing USERTBL after the close makes DESTROY's own test skip it, so the table is not closed
// twice.
void COPYUSERWIN::PBEXIT() {
    rt::Ref<COPYUSERWIN> keep(this);
    RTNVAL = false;
    if (USERTBL.is_object()) rt::send(USERTBL, dbf::msg::CLOSE());
    USERTBL = Value();
    if (alive()) DESTROY({});
}

// The base class handles the key first and may close the window, so alive() is tested again before
// leaving. Escape counts only without Alt, Ctrl or Shift.
Value COPYUSERWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive())
        PBEXIT();
    return r;
}

// Closes the table when the window is destroyed by a way other than PBEXIT.
Value COPYUSERWIN::DESTROY(rt::Args a) {
    if (USERTBL.is_object()) rt::send(USERTBL, dbf::msg::CLOSE());
    USERTBL = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& COPYUSERWIN::static_class() {
    using W = COPYUSERWIN;
    // PBEXIT is not in the header's RT_METHOD list, so it is registered here by hand, in a wrapper
    // that turns its void return into an empty Value.
    static const rt::Class& c =
        ui::window_class<W>("COPYUSERWIN", ui::TBDATAWINDOW::static_class(), COPYUSERWIN_decl::kWindow)
            .declared()
            .method("PBEXIT", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.PBEXIT();
                        return Value();
                    }))
            .build();
    return c;
}

const rt::Class& COPYUSERWINOLD::static_class() {
    using W = COPYUSERWINOLD;
    static const rt::Class& c =
        ui::window_class<W>("COPYUSERWINOLD", ui::TBDIALOGWINDOW::static_class(), COPYUSERWIN_decl::kOldWindow)
            .declared()
            .build();
    return c;
}
