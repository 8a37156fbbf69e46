/*
 * Shows, checks and saves one row of the user table in a form, and keeps the user's menu rights in
 * step with it. INIT builds the controls from the tables below and POSTINIT fills the combo boxes;
 * then TBINIT blanks the form for a new user or TBREAD loads an existing one, and TBFORMAT sets
 * what may be edited. TBVALIDATERECORD checks the entries that TBUPDATE writes. The password and
 * software code are moved by hand, outside the general field binding. Menu rights are found by the
 * user code, padded to five characters and passed through ENCRYPT, so copying and deleting them
 * must build that key alike.
 */
#include "admin/windows/usermaster.h"

#include "admin/names.cls.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/urmenu.names.h"
#include "admin/users.names.h"
#include "admin/windows/names.upper.h"
#include "admin/windows/usermaster.names.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/seqno.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace WINUSERWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;
// Both password edits use this style, so typed letters turn into capitals as well as being masked,
// and the password and its confirmation are compared in the same case.
constexpr uint32_t kPw = gui::ES_UPPERCASE | gui::ES_PASSWORD | kEdit;
// A drop-down list takes no typed text, so the user can only choose an entry that POSTINIT added.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

// Each rectangle is left, top, width and height: the security group box starts at 248 and is 240
// wide, ending at 488 inside the window's 491. The combo boxes look too tall (160 + 80 = 240
// against a window height of 179) because their height includes the dropped list. INIT finds the
// controls again by the member names given here, so a renamed member must be changed there too.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGPPERSONALINFO", &uic::TBGROUPBOX, ControlKind::GroupBox, "Personal Inormation", {2, 2, 240, 175}},
    {101, "ODCSC_NAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name          :", {8, 16, 56, 10}},
    {102, "ODCMURNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 14, 170, 12}, kCaps, "Name"},
    {103, "ODCSC_URCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Code           :", {8, 30, 56, 10}},
    {104, "ODCMURCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 28, 40, 12}, kCaps, "Code"},
    {105, "ODCSC_ADDRESS1", &uic::TBFIXEDTEXT, ControlKind::Text, "Address       : ", {8, 44, 56, 10}},
    {106, "ODCMURADDRESS1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 42, 170, 12}, kEdit, "Address 1"},
    {107, "ODCMURADDRESS2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 56, 170, 12}, kEdit, "Address 2"},
    {108, "ODCSC_STATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station        :", {8, 72, 56, 10}},
    {109, "ODCMURSTATION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 70, 70, 12}, kEdit, "Station"},
    {110, "ODCSC_PHONE", &uic::TBFIXEDTEXT, ControlKind::Text, "Phone No. ", {140, 72, 36, 10}},
    {111, "ODCMURPHONE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {176, 70, 60, 12}, kEdit, "Phone"},
    {112, "ODCSC_MOBILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Mobile         :", {8, 86, 56, 10}},
    {113, "ODCMURMOBILE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 84, 170, 12}, kEdit, "Mobile"},
    {114, "ODCSC_EMAIL", &uic::TBFIXEDTEXT, ControlKind::Text, "Email          :", {8, 100, 56, 10}},
    {115, "ODCMUREMAIL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 98, 170, 12}, kEdit, "Email"},
    {116, "ODCSC_DESIG", &uic::TBFIXEDTEXT, ControlKind::Text, "Designation :", {8, 114, 56, 10}},
    {117, "ODCMURDESIG", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 112, 110, 12}, kEdit, "Designation"},
    {118,
     "ODCMURSHOWEXP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Expiry Product Detail",
     {8, 130, 140, 12},
     0,
     "Show Expiry"},
    {119,
     "ODCMURNETCHK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Connect To Internet",
     {8, 146, 140, 12},
     0,
     "Check Net Connection"},
    {120, "ODCGPSECURITYINFO", &uic::TBGROUPBOX, ControlKind::GroupBox, "Security Inormation", {248, 2, 240, 110}},
    {121, "ODCSC_PASSWORD", &uic::TBFIXEDTEXT, ControlKind::Text, "Password           :", {254, 16, 70, 10}},
    {122, "ODCMURPASSWORD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {326, 14, 60, 12}, kPw, "Password"},
    {123, "ODCSC_RETYPEPWD", &uic::TBFIXEDTEXT, ControlKind::Text, "Confirm Password:", {254, 30, 70, 10}},
    {124, "ODCMRETYPEPWD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {326, 28, 60, 12}, kPw, "Confirm Password"},
    {125, "ODCTXTURMACHINE", &uic::TBFIXEDTEXT, ControlKind::Text, "Machine ID:", {254, 44, 70, 10}},
    {126, "ODCMURMACHINE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {326, 42, 80, 12}, kEdit, "Machine ID"},
    {127, "ODCMURMENUHIDE", &uic::TBCHECKBOX, ControlKind::CheckBox, "Hide Menu", {254, 58, 70, 12}, 0, "Menu Hide"},
    {128, "ODCMURSUPER", &uic::TBCHECKBOX, ControlKind::CheckBox, "Super User", {330, 58, 70, 12}, 0, "Super User"},
    {129, "ODCSC_URLOCKDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Data Lock Date  :", {254, 74, 70, 10}},
    {130, "ODCMURLOCKDATE", &uic::TBDATESLE, ControlKind::Edit, "", {326, 72, 50, 12}, kEdit, "Lock Date"},
    {131, "ODCSC_URLOCKDAYS", &uic::TBFIXEDTEXT, ControlKind::Text, "Data Lock Days  :", {254, 88, 70, 10}},
    {132, "ODCMURLOCKDAYS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {326, 86, 24, 12}, kEdit, "Lock Days"},
    {133, "ODCSC_URLOCKDAYS1", &uic::TBFIXEDTEXT, ControlKind::Text, "Limit for Product Sale Qty", {248, 118, 100, 10}},
    {134, "ODCMURMAXLIMIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {350, 116, 40, 12}, kEdit, "User Limit"},
    {135, "ODCSC_URLOCKDAYS2", &uic::TBFIXEDTEXT, ControlKind::Text, "For Mobile User", {394, 118, 70, 10}},
    {136,
     "ODCTXTURSSRS",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Preferred Sales Invoice Series :",
     {248, 132, 130, 10}},
    {137, "ODCMURSSRS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {380, 130, 14, 12}, kCaps, "Preferred Series"},
    {138,
     "ODCTXTURSSRP",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Preferred Purchase Invoice Series :",
     {248, 146, 130, 10}},
    {139,
     "ODCMURSSRP",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {380, 144, 14, 12},
     kCaps,
     "Preferred Series(Purchase)"},
    {140,
     "OCCPBDEFPRINTERCONST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Printer Setting",
     {410, 144, 76, 14},
     0,
     "Printer Setting"},
    {141, "ODCSC_COPYNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Copy Rights With", {248, 162, 70, 10}},
    {142,
     "ODCMUMCOPYNAME",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {320, 160, 110, 80},
     kList,
     "Copy Rights With"},
    {143, "ODCSC_PACKTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Select Software", {8, 162, 60, 10}},
    {144, "ODCMURSOFTCODE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {70, 160, 80, 40}, kList, "Software Code"},
};
constexpr ui::WindowDecl kWindow{"WinUserWindow",     {0, 0, 491, 179}, "User Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::admin::cls::USER};

// The edits and boxes that hold a field, in the order the row is written.
constexpr ui::FieldBinding kBindings[] = {
    {&names::WINUSERWINDOW::Ctl::ODCMURNAME, &names::USERSERVER::Fld::URNAME},
    {&names::WINUSERWINDOW::Ctl::ODCMURCODE, &names::USERSERVER::Fld::URCODE},
    {&names::WINUSERWINDOW::Ctl::ODCMURPASSWORD, &names::USERSERVER::Fld::URPASSWORD, ui::kOwnValue},  // kept scrambled
    {&names::WINUSERWINDOW::Ctl::ODCMURADDRESS1, &names::USERSERVER::Fld::URADDRESS1},
    {&names::WINUSERWINDOW::Ctl::ODCMURADDRESS2, &names::USERSERVER::Fld::URADDRESS2},
    {&names::WINUSERWINDOW::Ctl::ODCMURSTATION, &names::USERSERVER::Fld::URSTATION},
    {&names::WINUSERWINDOW::Ctl::ODCMURPHONE, &names::USERSERVER::Fld::URPHONE},
    {&names::WINUSERWINDOW::Ctl::ODCMURDESIG, &names::USERSERVER::Fld::URDESIG},
    {&names::WINUSERWINDOW::Ctl::ODCMURSUPER, &names::USERSERVER::Fld::URSUPER},
    {&names::WINUSERWINDOW::Ctl::ODCMURMENUHIDE, &names::USERSERVER::Fld::URMENUHIDE},
    {&names::WINUSERWINDOW::Ctl::ODCMURLOCKDATE, &names::USERSERVER::Fld::URLOCKDATE},
    {&names::WINUSERWINDOW::Ctl::ODCMURLOCKDAYS, &names::USERSERVER::Fld::URLOCKDAYS},
    {&names::WINUSERWINDOW::Ctl::ODCMURSSRS, &names::USERSERVER::Fld::URSSR},
    {&names::WINUSERWINDOW::Ctl::ODCMURSSRP, &names::USERSERVER::Fld::URSSRP},
    {&names::WINUSERWINDOW::Ctl::ODCMURMACHINE, &names::USERSERVER::Fld::URMACHINE},
    {&names::WINUSERWINDOW::Ctl::ODCMURMOBILE, &names::USERSERVER::Fld::URMOBILE},
    {&names::WINUSERWINDOW::Ctl::ODCMUREMAIL, &names::USERSERVER::Fld::UREMAIL},
    {&names::WINUSERWINDOW::Ctl::ODCMURSHOWEXP, &names::USERSERVER::Fld::URSHOWEXP},
    {&names::WINUSERWINDOW::Ctl::ODCMURNETCHK, &names::USERSERVER::Fld::URNETCHK},
    {&names::WINUSERWINDOW::Ctl::ODCMURMAXLIMIT, &names::USERSERVER::Fld::URMAXLIMIT},
    {&names::WINUSERWINDOW::Ctl::ODCMURSOFTCODE, &names::USERSERVER::Fld::URSOFTCODE,
     ui::kNoSpec | ui::kOwnValue},  // a combo box, written as two letters
    {&names::WINUSERWINDOW::Ctl::ODCMRETYPEPWD, &names::USERSERVER::Fld::URPASSWORD,
     ui::kOwnValue},  // the confirmation: the password's spec
};
// The bindings marked kOwnValue have their values set by this form's own code: TBINIT, TBREAD and
// TBUPDATE must each handle them. URPASSWORD is bound twice, but only the first edit is saved.
constexpr ui::FieldsDecl kFields{&names::admin::cls::USER, kBindings};

}  // namespace WINUSERWINDOW_decl

namespace {

// True for the two accounts the form treats specially. The trim lets a padded value such as "ADMIN
// " match; the comparison is case-sensitive, which suits a code edit that types capitals.
bool built_in(const std::string& code) {
    std::string c = rt::alltrim(code);
    return c == "ADMIN" || c == "ACCNT";
}

std::string signed_in() { return rt::alltrim(admin::session_user()); }

// Opens the menu-rights table, first through the main window and, if that gives no object,
// directly. Both ways ask for UM_CD order, which the seek in TBDELETE depends on. The caller
// closes the table and must still check that it is in use.
Value open_rights() {
    Value m =
        rt::try_send(GOMAINWINDOW, names::ui_framework::msg::GETURMENUTABLE(), {names::URMENUSERVER::Tag::UM_CD()})
            .value_or(Value());
    if (!m.is_object())
        m = Value(core::create_table(names::admin::cls::URMENU(), {.order = names::URMENUSERVER::Tag::UM_CD()}));
    return m;
}

void send_to_controls(rt::Object& w, std::initializer_list<rt::Symbol> members, rt::Symbol what) {
    for (const rt::Symbol& m : members) rt::send(ui::control(w, m), what);
}

}  // namespace

Value WINUSERWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Returns the control's typed value, such as a date, a number or a combo entry's code, whereas
// text() below returns the edit's text and gives an empty string when that is not a string.
Value WINUSERWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
std::string WINUSERWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::TEXTVALUE()));
}
void WINUSERWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

Value WINUSERWINDOW::INIT(rt::Args a) {
    // The controls must exist before the loop below can look them up, so this comes first and
    // finish() comes last.
    begin(WINUSERWINDOW_decl::kWindow, a);
    Value label = ui::bold_font(8, "MS Sans Serif"), group = ui::bold_font(10, "MS Sans Serif"),
          other = ui::bold_font();
    Value blue = gui::make_color(gui::rgb(0, 0, 160)), teal = gui::make_color(gui::rgb(55, 108, 108));
    // Styles by kind: group boxes get the larger teal font, while captions and the two security
    // check boxes get the small blue one. The other two check boxes and the printer button get
    // only a font, and the edits and combo boxes keep what they were built with.
    for (const ui::ControlDecl& c : WINUSERWINDOW_decl::kControls) {
        Value v = ui::control(*this, rt::Symbol(c.member));
        std::string m = c.member;
        if (c.kind == gui::ControlKind::GroupBox) {
            rt::assign(v, gui::msg::FONT(), group);
            rt::assign(v, gui::msg::TEXTCOLOR(), teal);
        } else if (c.kind == gui::ControlKind::Text || m == "ODCMURMENUHIDE" || m == "ODCMURSUPER") {
            rt::assign(v, gui::msg::FONT(), label);
            rt::assign(v, gui::msg::TEXTCOLOR(), blue);
        } else if (m == "ODCMURSHOWEXP" || m == "ODCMURNETCHK" || m == "OCCPBDEFPRINTERCONST") {
            rt::assign(v, gui::msg::FONT(), other);
        }
    }
    ui::give_field_specs(*this, WINUSERWINDOW_decl::kFields);
    finish(WINUSERWINDOW_decl::kWindow, a);
    return Value();
}

Value WINUSERWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    LLOCKOVERRIDE = true;
    Value users = server_value();
    // Hides the purchase series edit and its caption when the user table reports USEURSSR as off;
    // the sales series stays visible.
    if (users.is_object() && !rt::is_true(rt::access(users, names::USERSERVER::Msg::USEURSSR())))
        send_to_controls(*this, {Ctl::ODCMURSSRP(), Ctl::ODCTXTURSSRP()}, gui::msg::HIDE());
    Value list = ctl(Ctl::ODCMUMCOPYNAME());
    // The names are read from a table fetched for this purpose and closed after the walk, not
    // through the form's own server, whose current row is the one being edited. UR_NM order lists
    // them by name.
    Value t = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_NM()});
    if (t.is_object() && rt::is_true(rt::send(t, dbf::msg::USED()))) {
        // The skip sits in the loop header so that the continue for ADMIN still moves to the next
        // row.
        for (rt::send(t, dbf::msg::GOTOP()); !rt::is_true(rt::send(t, dbf::msg::EOF_()));
             rt::send(t, dbf::msg::SKIP(), {Value(1)})) {
            std::string name = rt::alltrim(
                rt::string_or_empty(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URNAME())})));
            if (name == "ADMIN") continue;
            // The list shows the name but its value is the code: choosing CLERK with code CL makes
            // get() return CL. COPYUSERRIGHT relies on this.
            rt::send(
                list, ::names::gui::LISTBOX::Msg::ADDITEM(),
                {Value(name), Value(), rt::send(t, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URCODE())})});
        }
        rt::send(t, dbf::msg::CLOSE());
    }
    Value soft = ctl(Ctl::ODCMURSOFTCODE());
    // The third argument is the two-letter value that is stored in URSOFTCODE; the first is only
    // what the list shows.
    rt::send(soft, ::names::gui::LISTBOX::Msg::ADDITEM(), {Value("Kestrune"), Value(), Value("KN")});
    rt::send(soft, ::names::gui::LISTBOX::Msg::ADDITEM(), {Value("Brask"), Value(), Value("QX")});
    return r;
}

// Prepares the form for a new user. The controls with their own values are cleared by hand, and
// the code edit is enabled because TBREAD may have disabled it for an earlier record.
Value WINUSERWINDOW::TBINIT(rt::Args) {
    ui::blank_fields(*this, WINUSERWINDOW_decl::kFields);
    put(Ctl::ODCMURPASSWORD(), Value(""));
    put(Ctl::ODCMRETYPEPWD(), Value(""));
    // A blank value means that nobody has been chosen; TBVALIDATERECORD trims it and finds it
    // empty.
    put(Ctl::ODCMUMCOPYNAME(), Value(std::string(25, ' ')));
    put(Ctl::ODCMURSOFTCODE(), Value(std::string(2, ' ')));
    rt::send(ctl(Ctl::ODCMURCODE()), gui::msg::ENABLE());
    rt::send(ctl(Ctl::ODCMURNAME()), gui::msg::SETFOCUS());
    return Value();
}

Value WINUSERWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    ui::read_fields(*this, WINUSERWINDOW_decl::kFields, s);
    // ENCRYPT also turns the stored password back into clear text, so it must remain its own
    // inverse. The trim takes off the blanks that TBUPDATE added.
    const std::string clear =
        rt::alltrim(ENCRYPT(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URPASSWORD())})));
    put(Ctl::ODCMURPASSWORD(), Value(clear));
    // Filling the confirmation too lets a record be saved with its password untouched, since the
    // check requires the two edits to agree.
    put(Ctl::ODCMRETYPEPWD(), Value(clear));
    put(Ctl::ODCMURSOFTCODE(), rt::send(s, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URSOFTCODE())}));
    // An existing user's code is fixed: the menu rights are stored under it and TBUPDATE does not
    // move them to a new code.
    rt::send(ctl(Ctl::ODCMURCODE()), gui::msg::DISABLE());
    rt::send(ctl(Ctl::ODCMURNAME()), gui::msg::SETFOCUS());
    return Value();
}

// Sets which controls can be used, from the code shown, the signed-in user and the form's mode. It
// reads the code edit, so TBINIT or TBREAD must have filled the form before.
Value WINUSERWINDOW::TBFORMAT(rt::Args a) {
    if (built_in(text(Ctl::ODCMURCODE()))) {
        // ADMIN and ACCNT are kept as super users with no machine ID, and neither these two
        // settings nor the name can be edited.
        put(Ctl::ODCMURSUPER(), Value(true));
        rt::send(ctl(Ctl::ODCMURSUPER()), gui::msg::DISABLE());
        rt::send(ctl(Ctl::ODCMURNAME()), gui::msg::DISABLE());
        put(Ctl::ODCMURMACHINE(), Value(std::string(15, ' ')));
        rt::send(ctl(Ctl::ODCMURMACHINE()), gui::msg::DISABLE());
    } else {
        rt::send(ctl(Ctl::ODCMURNAME()), gui::msg::ENABLE());
        // For other records, only someone signed in as ADMIN or ACCNT may change the super-user
        // mark or the machine ID.
        rt::Symbol state = built_in(signed_in()) ? gui::msg::ENABLE() : gui::msg::DISABLE();
        send_to_controls(*this, {Ctl::ODCMURSUPER(), Ctl::ODCMURMACHINE()}, state);
    }
    rt::send(ctl(Ctl::OCCPBDEFPRINTERCONST()), LVIEWMODE || LDELETEMODE ? gui::msg::DISABLE() : gui::msg::ENABLE());
    // Rights are copied only while adding a user, so the choice and its caption are hidden in the
    // other modes.
    send_to_controls(*this, {Ctl::ODCMUMCOPYNAME(), Ctl::ODCSC_COPYNAME()},
                     LAPPENDMODE ? gui::msg::SHOW() : gui::msg::HIDE());
    send_to_controls(
        *this, {Ctl::ODCMURSOFTCODE(), Ctl::ODCSC_PACKTYPE()},
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX()) ? gui::msg::SHOW() : gui::msg::HIDE());
    // Undoes the disabling that PBDEFPRINTERCONST does after its dialog has been accepted.
    enable_button(Button::Cancel, true);
    return ui::TBFORM::TBFORMAT(a);
}

Value WINUSERWINDOW::TBSETFOCUS(rt::Args) {
    // A new user starts at the name. For an existing one the code is disabled and the name may be
    // too, so the first address line is the first edit sure not to be locked by these rules.
    rt::send(ctl(LAPPENDMODE ? Ctl::ODCMURNAME() : Ctl::ODCMURADDRESS1()), gui::msg::SETFOCUS());
    return Value();
}

bool WINUSERWINDOW::TBVALID_MURCODE(rt::Args a) {
    // The tag must belong to the same field as the edit: UR_CD for the code here, UR_NM for the
    // name in the next method.
    return UNIQUECHECKNEW(a[0], ctl(Ctl::ODCMURCODE()), server_value(), ::names::USERSERVER::Tag::UR_CD(), Value(true));
}

bool WINUSERWINDOW::TBVALID_MURNAME(rt::Args a) {
    return UNIQUECHECKNEW(a[0], ctl(Ctl::ODCMURNAME()), server_value(), ::names::USERSERVER::Tag::UR_NM(), Value(true));
}

// Returns an empty string when the record may be saved, otherwise the message of the first rule
// broken, with the focus moved to the control concerned. The order of the checks therefore decides
// which message the user sees.
Value WINUSERWINDOW::TBVALIDATERECORD(rt::Args) {
    auto refuse = [this](const rt::Symbol& member, const char* message) {
        rt::send(ctl(member), gui::msg::SETFOCUS());
        return Value(message);
    };
    if (rt::alltrim(text(Ctl::ODCMURNAME())).empty()) return refuse(Ctl::ODCMURNAME(), "Empty User Name");
    if (rt::alltrim(text(Ctl::ODCMURCODE())).empty()) return refuse(Ctl::ODCMURCODE(), "Empty User Code");
    Value copy = get(Ctl::ODCMUMCOPYNAME());
    // The same condition as in TBUPDATE decides whether rights are copied, so the two must change
    // together: a user other than ADMIN has to name a source, while ADMIN may leave it blank.
    if (LAPPENDMODE && rt::alltrim(rt::string_or_empty(copy)).empty() && signed_in() != "ADMIN")
        return refuse(Ctl::ODCMUMCOPYNAME(), "Empty User");
    if (rt::alltrim(text(Ctl::ODCMURPASSWORD())).empty())
        return refuse(Ctl::ODCMURPASSWORD(), "Empty Password Not Allowed");
    // Trailing blanks do not count, but leading ones do. On a mismatch the confirmation is emptied
    // and both have to be looked at again from the password on.
    if (rt::rtrim(text(Ctl::ODCMURPASSWORD())) != rt::rtrim(text(Ctl::ODCMRETYPEPWD()))) {
        put(Ctl::ODCMRETYPEPWD(), Value(""));
        return refuse(Ctl::ODCMURPASSWORD(), "Password Unmatched.");
    }
    Value lock = get(Ctl::ODCMURLOCKDATE());
    // Lock days need a date to go with them: 7 days with an empty date is refused, while 0 days
    // passes with or without a date. A date value of 0 is an empty date.
    if (get(Ctl::ODCMURLOCKDAYS()).number_value() != 0 && (!lock.is_date() || lock.date_value() == 0))
        return refuse(Ctl::ODCMURLOCKDATE(), "Enter Lock Date also.");
    return Value("");
}

// Puts the form's values into the row before the base TBUPDATE runs; the password and software
// code follow the general write because their bindings leave them out.
Value WINUSERWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    ui::write_fields(*this, WINUSERWINDOW_decl::kFields, s);
    // The password is brought to eight characters before it is scrambled, so "ABC" is stored as
    // the scrambled form of "ABC" and five blanks. TBREAD reverses the steps, first ENCRYPT and
    // then the trim.
    rt::send(
        s, dbf::msg::FIELDPUT(),
        {Value(names::USERSERVER::Fld::URPASSWORD()), Value(ENCRYPT(Value(rt::padr(text(Ctl::ODCMURPASSWORD()), 8))))});
    // Trimming before padding gives exactly two characters: an entry of KN stays KN, and no choice
    // is stored as two blanks.
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::USERSERVER::Fld::URSOFTCODE()),
              Value(rt::padr(rt::alltrim(rt::string_or_empty(get(Ctl::ODCMURSOFTCODE()))), 2))});
    // When ADMIN adds a user, no rights are copied here, even if a source was chosen.
    if (LAPPENDMODE && signed_in() != "ADMIN") COPYUSERRIGHT();
    return ui::TBFORM::TBUPDATE(a);
}

// Copies the chosen user's menu rights to the code in the form. It returns true even when the
// rights table cannot be used and nothing was copied, and TBUPDATE does not look at the result.
bool WINUSERWINDOW::COPYUSERRIGHT() {
    // Padding has to come before ENCRYPT, since the key is the scrambled five-character code: CL
    // is scrambled as CL and three blanks. TBDELETE builds its key the same way.
    const std::string from = ENCRYPT(Value(rt::padr(rt::string_or_empty(get(Ctl::ODCMUMCOPYNAME())), 5)));
    const std::string to = ENCRYPT(Value(rt::padr(text(Ctl::ODCMURCODE()), 5)));
    Value m = open_rights();
    auto* t = dynamic_cast<core::TableOf<URMENU>*>(m.object_value());
    if (!t || !t->used()) return true;
    admin::copy_menu_rights(*t, from, to);
    t->CLOSE();
    return true;
}

// Removes the user's menu rights and then the user. The code is read and the rights are deleted
// first because the base TBDELETE takes away the row that holds the code.
Value WINUSERWINDOW::TBDELETE(rt::Args a) {
    const std::string code =
        ENCRYPT(Value(rt::padr(rt::string_or_empty(rt::send(server_value(), dbf::msg::FIELDGET(),
                                                            {Value(::names::USERSERVER::Fld::URCODE())})),
                               5)));
    Value m = open_rights();
    if (auto* t = dynamic_cast<core::TableOf<URMENU>*>(m.object_value()); t && t->used()) {
        t->seek(Value(code), false);
        // UM_CD order keeps one user's rights together, so the first different code ends the work.
        // If the seek finds nothing, the loop does not run.
        while (!t->eof() && rt::string_or_empty(t->get(names::URMENUSERVER::Fld::UMURCODE())) == code) {
            // Each record is locked, deleted and released by itself; one whose lock is not
            // obtained is passed over.
            if (t->RECLOCK(Value())) {
                t->delete_record();
                t->COMMITANDUNLOCK();
            }
            t->skip(1);
        }
        t->CLOSE();
    }
    return ui::TBFORM::TBDELETE(a);
}

// Opens the printer settings dialog for the code in the form, once the form passes TBVALID. It
// returns true in every case, including when the check fails or the dialog's class is not
// registered.
bool WINUSERWINDOW::PBDEFPRINTERCONST() {
    if (!rt::is_true(TBVALID({Value(false)}))) return true;
    if (!rt::is_class(names::admin_windows::upper::DEFPRINTERCONSTWINDOW())) return true;
    rt::Ref<rt::Object> dlg =
        rt::create(names::admin_windows::upper::DEFPRINTERCONSTWINDOW(), {Value(this), Value(text(Ctl::ODCMURCODE()))});
    if (rt::is_true(rt::send(*dlg, gui::msg::SHOW()))) {
        // The dialog was given this code, so after it is accepted the code can no longer be edited
        // and the form cannot be cancelled. TBFORMAT enables Cancel again, and TBINIT the code.
        enable_button(Button::Cancel, false);
        rt::send(ctl(Ctl::ODCMURCODE()), gui::msg::DISABLE());
    }
    return true;
}

const rt::Class& WINUSERWINDOW::static_class() {
    using W = WINUSERWINDOW;
    // Built once, on the first call, and tied to the same window declaration that INIT uses.
    static const rt::Class& c =
        ui::window_class<W>("WINUSERWINDOW", ui::TBFORM::static_class(), WINUSERWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
