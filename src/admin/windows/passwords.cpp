/*
 * Runs two modal password dialogs that work alike: INIT builds and styles the controls, POSTINIT
 * prepares the edits, and SHOW returns RTNVAL once the base SHOW is back. A refused OK shows a
 * message, puts the focus on the edit to correct and leaves the dialog open; an accepted one
 * destroys the window. The first dialog compares against a password handed to SHOW and touches no
 * table. The second opens the user table in POSTINIT, seeks in it on OK and closes it in DESTROY,
 * which also resets RTNVAL, so the order of these two steps matters there.
 */
#include "admin/windows/passwords.h"

#include "admin/users.h"
#include "admin/users.names.h"
#include "admin/windows/loginwindow.h"
#include "admin/windows/passwords.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "util/context.h"
#include "util/helpers.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGEPASSWORDWINDOW_decl {

using gui::ControlKind;
// ES_UPPERCASE turns letters into capitals as they are typed, so the three entries reach PBOK in
// upper case; ES_PASSWORD masks them on the screen.
constexpr uint32_t kPassword = gui::ES_UPPERCASE | gui::ES_PASSWORD | gui::ES_AUTOHSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCTXTLINE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "_________________________________________________",
     {0, 55, 148, 12}},
    {101, "ODCMOLDPWD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {79, 5, 65, 14}, kPassword, "Old Password"},
    {102, "ODCMNEWPWD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {79, 24, 65, 13}, kPassword, "New Password"},
    {103,
     "ODCMCONFIRMPWD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {79, 41, 65, 14},
     kPassword,
     "Confirm Password"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {16, 67, 54, 15}, 0, "&OK"},
    {105,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {74, 67, 54, 15},
     0,
     "&Cancel"},
    {106, "ODCTXTOLDPWD", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Password       :", {6, 8, 73, 11}},
    {107, "ODCTXTNEWPWD", &uic::TBFIXEDTEXT, ControlKind::Text, "New Password     :", {6, 25, 73, 11}},
    {108, "ODCTXTCONFIRMPWD", &uic::TBFIXEDTEXT, ControlKind::Text, "Confirm Password :", {6, 43, 73, 11}},
};
constexpr ui::WindowDecl kWindow{
    "ChangePasswordWindow", {0, 0, 148, 85}, "Change Password", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGEPASSWORDWINDOW_decl

namespace USERPASSWORDWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMURNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 7, 134, 13},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "User Name"},
    {101,
     "ODCMURPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 25, 134, 13},
     gui::ES_UPPERCASE | gui::ES_PASSWORD | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "Password"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {43, 43, 49, 14}, 0, "&OK"},
    {103,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {96, 43, 50, 14},
     0,
     "&Cancel"},
    {104, "ODCTXTPASSWORD", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {3, 27, 42, 11}},
    {105, "ODCTXTURNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {3, 9, 45, 11}},
};
constexpr ui::WindowDecl kWindow{"UserPasswordWin", {0, 0, 193, 65}, "User Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace USERPASSWORDWIN_decl

namespace {

// Sets the labels in bold 8 point dark blue and the buttons in a bold 8 point face of their own,
// since the two dialogs differ in the button face. The names must be controls of w's own
// declaration.
void style_texts(rt::Object& w, std::initializer_list<rt::Symbol> texts, std::initializer_list<rt::Symbol> buttons,
                 const char* button_face) {
    Value label = ui::bold_font(8, "MS Sans Serif"), button = ui::bold_font(8, button_face);
    for (rt::Symbol t : texts) {
        Value c = ui::control(w, t);
        rt::assign(c, gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 160)));
        rt::assign(c, gui::msg::FONT(), label);
    }
    for (rt::Symbol b : buttons) rt::assign(ui::control(w, b), gui::msg::FONT(), button);
}

std::string edit_text(rt::Object& w, rt::Symbol edit) {
    return rt::string_or_empty(rt::access(ui::control(w, edit), gui::msg::TEXTVALUE()));
}

// Creates a new field spec object on each call, so no two edits share one.
void limit(rt::Object& w, rt::Symbol edit, const rt::Symbol& spec) {
    rt::assign(ui::control(w, edit), dbf::msg::FIELDSPEC(), Value(rt::create(spec)));
}

void focus(rt::Object& w, rt::Symbol edit) { rt::send(ui::control(w, edit), gui::msg::SETFOCUS()); }

}  // namespace

// ---- CHANGEPASSWORDWINDOW ------------------------------------------------------------------

Value CHANGEPASSWORDWINDOW::INIT(rt::Args a) {
    begin(CHANGEPASSWORDWINDOW_decl::kWindow, a);
    style_texts(*this,
                {::names::CHANGEPASSWORDWINDOW::Ctl::ODCTXTOLDPWD(), ::names::CHANGEPASSWORDWINDOW::Ctl::ODCTXTNEWPWD(),
                 ::names::CHANGEPASSWORDWINDOW::Ctl::ODCTXTCONFIRMPWD()},
                {::names::CHANGEPASSWORDWINDOW::Ctl::OCCPBOK(), ::names::CHANGEPASSWORDWINDOW::Ctl::OCCPBCANCEL()},
                "MS Sans Serif");
    // The three edits get the same spec, so a new password that fits its own edit also fits the
    // confirmation and, next time, the old password edit.
    for (rt::Symbol e :
         {::names::CHANGEPASSWORDWINDOW::Ctl::ODCMOLDPWD(), ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMNEWPWD(),
          ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMCONFIRMPWD()})
        limit(*this, e, names::core::cls::CHARACTER8());
    finish(CHANGEPASSWORDWINDOW_decl::kWindow, a);
    return Value();
}

Value CHANGEPASSWORDWINDOW::POSTINIT(rt::Args a) {
    for (rt::Symbol e :
         {::names::CHANGEPASSWORDWINDOW::Ctl::ODCMOLDPWD(), ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMNEWPWD(),
          ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMCONFIRMPWD()})
        rt::assign(ui::control(*this, e), gui::msg::TEXTVALUE(), Value(""));
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value CHANGEPASSWORDWINDOW::SHOW(rt::Args a) {
    // Kept before the dialog opens because PBOK compares the old password entry with it; an
    // argument that is not a string counts as an empty password.
    COLDPASSWORD = a[1].is_string() ? a[1] : Value(std::string());
    ui::TBDIALOGWINDOW::SHOW({a[0]});
    // Read after the base SHOW has returned, when PBOK or PBCANCEL has set it.
    return Value(RTNVAL);
}

// Checks the confirmation first and the old password second, so with both wrong the user sees only
// "Password Mismatch". The new password is handed on in new_password and not stored anywhere here;
// saving it is left to the caller of SHOW.
bool CHANGEPASSWORDWINDOW::PBOK() {
    // Holds a reference while the method runs: DESTROY may drop the last other one, and the object
    // must outlive the return.
    rt::Ref<CHANGEPASSWORDWINDOW> keep(this);
    const std::string fresh = edit_text(*this, ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMNEWPWD());
    if (edit_text(*this, ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMCONFIRMPWD()) != fresh) {
        util::error_box("Password Mismatch", Value(this));
        focus(*this, ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMCONFIRMPWD());
        return false;
    }
    // Goes through admin::same_password and not through ==, as the check in USERPASSWORDWIN does;
    // the confirmation above is a plain comparison of two typed texts.
    if (!admin::same_password(rt::string_or_empty(COLDPASSWORD),
                              edit_text(*this, ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMOLDPWD()))) {
        util::error_box("Invalid Old Password", Value(this));
        focus(*this, ::names::CHANGEPASSWORDWINDOW::Ctl::ODCMOLDPWD());
        return false;
    }
    // The result is set before DESTROY, so it is in place when SHOW reads RTNVAL and its caller
    // reads new_password.
    new_password = Value(fresh);
    RTNVAL = true;
    DESTROY({});
    return true;
}

Value CHANGEPASSWORDWINDOW::PBCANCEL() {
    RTNVAL = false;
    DESTROY({});
    return Value();
}

const rt::Class& CHANGEPASSWORDWINDOW::static_class() {
    using W = CHANGEPASSWORDWINDOW;
    // NEWPASSWORD is bound by hand because the C++ member is called new_password; RT_IVAR covers
    // the fields whose two names agree.
    static const rt::Class& c = ui::window_class<W>("CHANGEPASSWORDWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    CHANGEPASSWORDWINDOW_decl::kWindow)
                                    .declared()
                                    .ivar("NEWPASSWORD", &W::new_password)
                                    .build();
    return c;
}

// ---- USERPASSWORDWIN -----------------------------------------------------------------------

Value USERPASSWORDWIN::INIT(rt::Args a) {
    begin(USERPASSWORDWIN_decl::kWindow, a);
    style_texts(*this, {::names::USERPASSWORDWIN::Ctl::ODCTXTPASSWORD(), ::names::USERPASSWORDWIN::Ctl::ODCTXTURNAME()},
                {::names::USERPASSWORDWIN::Ctl::OCCPBOK(), ::names::USERPASSWORDWIN::Ctl::OCCPBCANCEL()},
                "Microsoft Sans Serif");
    // The name's spec goes with the 25 characters to which PBOK pads the name before the seek;
    // change the two together.
    limit(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURNAME(), names::core::cls::CHARACTER25());
    limit(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURPASSWORD(), names::core::cls::CHARACTER8());
    finish(USERPASSWORDWIN_decl::kWindow, a);
    return Value();
}

Value USERPASSWORDWIN::POSTINIT(rt::Args a) {
    SHOWINCENTER({});
    // Opened in the order of the name tag, since PBOK seeks by name, and before offer_login, which
    // looks at the number of users to choose the name and the focus.
    USERTBL = admin::open_user_table(names::USERSERVER::Tag::UR_NM());
    admin_windows::offer_login(*this, USERTBL);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value USERPASSWORDWIN::SHOW(rt::Args a) {
    // Cleared on each showing, so a window closed by any way other than an accepted OK answers
    // FALSE.
    RTNVAL = false;
    ui::TBDIALOGWINDOW::SHOW({a[0]});
    return Value(RTNVAL);
}

// Accepts only a user who is found by name, gives the right password and has URSUPER set. Each
// refusal returns RTNVAL, still false from SHOW, and leaves the table open for the next try.
bool USERPASSWORDWIN::PBOK() {
    rt::Ref<USERPASSWORDWIN> keep(this);
    const std::string typed = edit_text(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURNAME());
    // A name of blanks alone counts as empty, and is refused before the table is touched.
    if (rt::alltrim(typed).empty()) {
        util::error_box("Empty User Name", Value(this));
        focus(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURNAME());
        return RTNVAL;
    }
    Value& t = USERTBL;
    // The key is padded to 25 and put in upper case: "ann" is sought as "ANN" followed by 22
    // spaces. A table that is missing or not open ends in the same refusal as an unknown name,
    // because && stops before the seek.
    const bool found = t.is_object() && rt::is_true(rt::send(t, dbf::msg::USED())) &&
                       rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(rt::upper(rt::padr(typed, 25)))}));
    if (!found) {
        // The text is the same as for a wrong password; only the focus differs, going to the name
        // here and to the password below.
        util::error_box("Invalid User Name or Invalid Password", Value(this));
        focus(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURNAME());
        return RTNVAL;
    }
    // Reads the record on which the seek has just stopped, so nothing may move the table in
    // between.
    const std::string stored =
        rt::string_or_empty(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URPASSWORD())}));
    const std::string typed_pw = edit_text(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURPASSWORD());
    // The stored value passes through ENCRYPT before the comparison, the typed one does not. A
    // right password without the URSUPER flag is refused with the same message as a wrong one.
    if (admin::same_password(ENCRYPT(Value(stored)), typed_pw) &&
        rt::is_true(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URSUPER())}))) {
        // DESTROY must come first: this class's DESTROY sets RTNVAL to false, so with the two
        // lines swapped an accepted OK would make SHOW answer FALSE. The reference in keep makes
        // writing the member afterwards possible.
        DESTROY({});
        RTNVAL = true;
    } else {
        util::error_box("Invalid User Name or Invalid Password", Value(this));
        focus(*this, ::names::USERPASSWORDWIN::Ctl::ODCMURPASSWORD());
    }
    return RTNVAL;
}

Value USERPASSWORDWIN::PBCANCEL() {
    RTNVAL = false;
    DESTROY({});
    return Value(RTNVAL);
}

// The one place where the table is closed, shared by OK, Cancel and any other path that destroys
// the window. Emptying USERTBL makes a second call harmless to the table, as it finds no object to
// close.
Value USERPASSWORDWIN::DESTROY(rt::Args a) {
    if (USERTBL.is_object() && rt::is_true(rt::send(USERTBL, dbf::msg::USED()))) rt::send(USERTBL, dbf::msg::CLOSE());
    USERTBL = Value();
    Value r = ui::TBDIALOGWINDOW::DESTROY(a);
    // Makes FALSE the answer of a destroyed window; PBOK overrides it after the call.
    RTNVAL = false;
    return r;
}

const rt::Class& USERPASSWORDWIN::static_class() {
    using W = USERPASSWORDWIN;
    static const rt::Class& c =
        ui::window_class<W>("USERPASSWORDWIN", ui::TBDIALOGWINDOW::static_class(), USERPASSWORDWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
