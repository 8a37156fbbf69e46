/*
 * Checks a typed name and password against the user table and, when they match, loads that user's
 * settings into the global settings object. admin::login creates the window and sends it SHOW,
 * which hands back RTNVAL as the outcome. POSTINIT opens the table just long enough to count the
 * users; PBOK opens it afresh for each attempt and closes it through close_table, directly or by
 * way of refuse. A refused attempt leaves the window open for another try.
 */
#include "admin/windows/loginwindow.h"

#include "admin/names.cls.h"
#include "admin/users.h"
#include "admin/users.names.h"
#include "admin/windows/loginwindow.names.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/names.fn.h"
#include "admin/windows/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.msg.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/printer.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/helpers.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace LOGINWINDOW_decl {

using gui::ControlKind;

// EDITFOCUSCHANGE uses the OK button's number, 104, as a literal, so renumbering the controls
// means changing it there too.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCTXTURNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {3, 9, 45, 11}, 0, "User Name"},
    {101,
     "ODCMURNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 7, 134, 13},
     gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "User Name"},
    {102,
     "ODCMURPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 25, 134, 13},
     gui::ES_UPPERCASE | gui::ES_PASSWORD | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     "Password"},
    {103, "OCCTXTPASSWORD", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {3, 27, 42, 11}, 0, "Password"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {43, 43, 49, 14}, 0, "&OK"},
    {105,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {96, 43, 50, 14},
     0,
     "&Cancel"},
};
constexpr ui::WindowDecl kWindow{"LoginWindow", {0, 0, 188, 60}, "User Login ", {"MS Shell Dlg", 8}, kControls};

// The user's name and password, as the user table holds them.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LOGINWINDOW::Ctl::ODCMURNAME, &names::USERSERVER::Fld::URNAME},
    {&names::LOGINWINDOW::Ctl::ODCMURPASSWORD, &names::USERSERVER::Fld::URPASSWORD},
};
constexpr ui::FieldsDecl kFields{&names::admin::cls::USER, kBindings};

}  // namespace LOGINWINDOW_decl

namespace {

std::string text_value(const Value& edit) { return rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE())); }

// Does nothing when there is no global settings object, so PBOK can call it without testing each
// time.
void put_setting(rt::Symbol name, const Value& v) {
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, name, v);
}

}  // namespace

// Fonts, colours and field specs are given between begin and finish, because the controls are
// fetched by name and must already be there.
Value LOGINWINDOW::INIT(rt::Args a) {
    begin(LOGINWINDOW_decl::kWindow, a);
    Value label_font = ui::bold_font(8, "MS Sans Serif"), button_font = ui::bold_font();
    for (rt::Symbol t : {::names::LOGINWINDOW::Ctl::OCCTXTURNAME(), ::names::LOGINWINDOW::Ctl::OCCTXTPASSWORD()}) {
        Value c = ui::control(*this, t);
        rt::assign(c, gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 160)));
        rt::assign(c, gui::msg::FONT(), label_font);
    }
    for (rt::Symbol b : {::names::LOGINWINDOW::Ctl::OCCPBOK(), ::names::LOGINWINDOW::Ctl::OCCPBCANCEL()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), button_font);
    ui::give_field_specs(*this, LOGINWINDOW_decl::kFields);
    finish(LOGINWINDOW_decl::kWindow, a);
    return Value();
}

namespace admin_windows {

// Clears both boxes, then picks the starting point by the number of users. With 0 or 1 users the
// name is filled in as ADMIN and the cursor goes to the password; with 2 or more the name is left
// empty and takes the cursor.
void offer_login(ui::TBDIALOGWINDOW& w, const Value& users) {
    Value name = ui::control(w, ::names::LOGINWINDOW::Ctl::ODCMURNAME()),
          password = ui::control(w, ::names::LOGINWINDOW::Ctl::ODCMURPASSWORD());
    rt::assign(name, gui::msg::TEXTVALUE(), Value(""));
    rt::assign(password, gui::msg::TEXTVALUE(), Value(""));
    // A table that did not open counts as 0 users, so the ADMIN offer is made then too.
    Value count =
        rt::is_true(rt::send(users, dbf::msg::USED())) ? rt::send(users, names::DBFSERVER::Msg::COUNT()) : Value(0);
    if (count.number_value() < 2) {
        rt::assign(name, gui::msg::TEXTVALUE(), Value("ADMIN"));
        rt::send(password, gui::msg::SETFOCUS());
    } else {
        rt::send(name, gui::msg::SETFOCUS());
    }
}

}  // namespace admin_windows

Value LOGINWINDOW::POSTINIT(rt::Args a) {
    SHOWINCENTER({});
    USERTBL = admin::open_user_table(names::USERSERVER::Tag::UR_NM());
    // Notes the log id in force before this login; PBOK needs it to log the earlier user out when
    // users are being changed.
    PUSERLOGID = static_cast<int32_t>(
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERLOGID(), Value(0)).number_value());
    admin_windows::offer_login(*this, USERTBL);
    close_table();
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Makes OK the default button while the password box has the focus, so Enter there submits.
// Elsewhere the id is 0, which no control here has. Events for a lost focus are ignored.
Value LOGINWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (f && f->gotfocus && alive()) {
        Value password = ui::control(*this, ::names::LOGINWINDOW::Ctl::ODCMURPASSWORD());
        bool in_password = f->control.is_object() && f->control.object_value() == password.object_value();
        set_default_id(in_password ? 104 : 0);
    }
    return r;
}

// The third argument says whether a logged-in user is being replaced; anything but a logical true
// counts as no. RTNVAL is read after the base SHOW returns, so the result depends on that call
// lasting until the window closes.
Value LOGINWINDOW::SHOW(rt::Args a) {
    LCHANGEUSER = a[2].is_logical() && a[2].logical_value();
    ui::TBDIALOGWINDOW::SHOW({a[0]});
    return Value(RTNVAL);
}

// Can be called again or with no table open: USERTBL is emptied each time, and a later call finds
// nothing to close.
void LOGINWINDOW::close_table() {
    if (USERTBL.is_object() && rt::is_true(rt::send(USERTBL, dbf::msg::USED()))) rt::send(USERTBL, dbf::msg::CLOSE());
    USERTBL = Value();
}

// Shows the message, puts the cursor where the user should correct, and closes the table, as the
// next PBOK opens its own. The result is always false so that PBOK can return it directly.
bool LOGINWINDOW::refuse(const char* text, rt::Symbol focus) {
    util::error_box(text);
    rt::send(ui::control(*this, focus), gui::msg::SETFOCUS());
    RTNVAL = false;
    close_table();
    return false;
}

// Nothing is written to the global settings until the name, password and node have all been
// accepted.
bool LOGINWINDOW::PBOK() {
    // DESTROY runs before this method returns, so the reference keeps the object alive until then.
    rt::Ref<LOGINWINDOW> keep(this);
    const std::string typed_name = text_value(ui::control(*this, ::names::LOGINWINDOW::Ctl::ODCMURNAME()));
    const std::string typed_pw = text_value(ui::control(*this, ::names::LOGINWINDOW::Ctl::ODCMURPASSWORD()));
    if (rt::alltrim(typed_name).empty()) return refuse("Empty User Name", ::names::LOGINWINDOW::Ctl::ODCMURNAME());
    // Names are compared at a width of 25, so "BOB" is sought with 22 spaces after it and does not
    // match "BOBBY".
    const std::string name = rt::padr(typed_name, 25);
    USERTBL = admin::open_user_table(names::USERSERVER::Tag::UR_NM());
    Value& t = USERTBL;
    if (!rt::is_true(rt::send(t, dbf::msg::USED())) ||
        !rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(rt::upper(name))})))
        return refuse("Invalid User Name", ::names::LOGINWINDOW::Ctl::ODCMURNAME());
    auto field = [&t](rt::Symbol f) { return rt::send(t, dbf::msg::FIELDGET(), {Value(f)}); };
    const std::string stored_name = rt::string_or_empty(field(names::USERSERVER::Fld::URNAME()));
    const std::string stored_pw = rt::string_or_empty(field(names::USERSERVER::Fld::URPASSWORD()));
    // The table holds the password encoded; passing it through ENCRYPT again gives the text to
    // compare with what was typed.
    const std::string clear = ENCRYPT(Value(stored_pw));
    // Confirms that the record found by the seek carries the whole name, whatever kind of match
    // the seek made.
    if (rt::upper(rt::padr(stored_name, 25)) != rt::upper(name))
        return refuse("Sorry, Wrong User Name", ::names::LOGINWINDOW::Ctl::ODCMURNAME());
    if (!admin::same_password(clear, typed_pw))
        return refuse("Sorry, Wrong Password", ::names::LOGINWINDOW::Ctl::ODCMURNAME());

    const std::string code = rt::string_or_empty(field(names::USERSERVER::Fld::URCODE()));
    const std::string machine = rt::upper(rt::alltrim(rt::string_or_empty(field(names::USERSERVER::Fld::URMACHINE()))));
    // A user with a machine on record may log on only from there; a blank field means no limit,
    // and ADMIN is exempt. This reads MACHINEID as it was before the login, so it must stay ahead
    // of the line that replaces it.
    if (rt::alltrim(code) != "ADMIN" && !machine.empty()) {
        std::string ours = rt::upper(
            rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID()))));
        // The recorded machine may also match without our first character: if ours is "XPC07",
        // both "XPC07" and "PC07" are accepted. A one-character id gives an empty tail, which
        // cannot match because machine is not blank here.
        std::string tail = ours.size() > 1 ? ours.substr(1) : std::string();
        if (machine != ours && machine != rt::alltrim(tail)) {
            rt::Ref<rt::Object> box =
                rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                           {Value(this), Value("Invalid Node"), Value("Sorry, You can not log on this node")});
            rt::send(*box, gui::msg::SHOW());
            close_table();
            return RTNVAL;
        }
    }
    if (!rt::alltrim(stored_pw).empty() && !admin::same_password(ENCRYPT(Value(stored_pw)), typed_pw))
        return refuse("Invalid Password", ::names::LOGINWINDOW::Ctl::ODCMURPASSWORD());

    auto* server = dynamic_cast<core::TableOf<USER>*>(t.object_value());
    // Older user tables have no edition code.
    Value package = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE());
    // Fills the edition code only where it is blank, so one already stored is kept. If the record
    // cannot be locked, the login goes on and the field stays blank until a later one.
    if (package.is_string() && server->ISFIELDEXIST(Value("URSOFTCODE")) &&
        rt::alltrim(rt::string_or_empty(field(names::USERSERVER::Fld::URSOFTCODE()))).empty() &&
        server->RECLOCK(Value())) {
        server->put(names::USERSERVER::Fld::URSOFTCODE(), package);
        server->COMMITANDUNLOCK();
    }
    // The function is called by name and only if it exists, so the login works without it.
    if (!core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER()) &&
        rt::is_function(names::admin_windows::fn::CHKEXISTINGLOG()))
        rt::call_function(names::admin_windows::fn::CHKEXISTINGLOG(), {Value(this), Value(code)});

    // From here on the login counts as accepted and the session takes on this user's record.
    // COPYUSERWIN::POSTINIT, for one, reads USERSUPER to decide which users to list.
    put_setting(names::GLOBALCONSTCLASS::Msg::CUSERCODE(), Value(code));
    put_setting(names::GLOBALCONSTCLASS::Msg::USERSUPER(), field(names::USERSERVER::Fld::URSUPER()));
    put_setting(names::GLOBALCONSTCLASS::Msg::ALLOWALL(), field(names::USERSERVER::Fld::URSUPER()));
    put_setting(names::GLOBALCONSTCLASS::Msg::USERNETCONNECT(), field(names::USERSERVER::Fld::URNETCHK()));
    put_setting(names::GLOBALCONSTCLASS::Msg::USERSHOWEXP(), field(names::USERSERVER::Fld::URSHOWEXP()));
    put_setting(names::GLOBALCONSTCLASS::Msg::URMENUHIDE(), field(names::USERSERVER::Fld::URMENUHIDE()));
    put_setting(names::GLOBALCONSTCLASS::Msg::USERSOFTCODE(), field(names::USERSERVER::Fld::URSOFTCODE()));
    // The session's machine id becomes either the user code padded to 15 characters or the session
    // id, depending on USERCODEASMACHINEID.
    put_setting(names::GLOBALCONSTCLASS::Msg::MACHINEID(),
                core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERCODEASMACHINEID())
                    ? Value(rt::padr(code, 15))
                    : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SESSIONID()));

    // The user's lock date is kept no more than URLOCKDAYS behind the working date.
    Value lock = field(names::USERSERVER::Fld::URLOCKDATE());
    int32_t days = static_cast<int32_t>(field(names::USERSERVER::Fld::URLOCKDAYS()).number_value());
    Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // Dates are handled as day numbers, and a field with no date counts as day 0, earlier than any
    // real date.
    int32_t lock_day = lock.is_date() ? lock.date_value() : 0;
    // With 30 days, today at day 1000 and a lock at day 950, 980 is below 1000, so the lock moves
    // up to day 970. A lock at day 980 gives 1010 and stays. Zero days turns the rule off.
    if (days > 0 && today.is_date() && lock_day + days < today.date_value()) {
        lock_day = today.date_value() - days;
        // If the lock on the record fails, the table keeps the old date, but the new lock_day is
        // still used for the session below.
        if (server->RECLOCK(Value())) {
            server->put(names::USERSERVER::Fld::URLOCKDATE(), Value::date(lock_day));
            server->COMMITANDUNLOCK();
        }
    }
    if (LCHANGEUSER && PUSERLOGID != 0 && rt::is_function(names::admin_windows::fn::UPDURLOGOUT())) {
        // The earlier login's id stands in USERLOGID only while the logout function runs; the
        // present id is then put back.
        Value kept = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERLOGID());
        put_setting(names::GLOBALCONSTCLASS::Msg::USERLOGID(), Value(PUSERLOGID));
        rt::call_function(names::admin_windows::fn::UPDURLOGOUT(),
                          {core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())});
        put_setting(names::GLOBALCONSTCLASS::Msg::USERLOGID(), kept);
    }
    Value current_lock = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE());
    // The session's lock date only moves forward: a user with an earlier date leaves it as it is,
    // while a missing one is replaced.
    if (!current_lock.is_date() || current_lock.date_value() < lock_day)
        put_setting(names::GLOBALCONSTCLASS::Msg::LOCKDATE(), Value::date(lock_day));
    rt::try_send(GOMAINWINDOW, names::core::msg::UPDATESTATUSBAR(), {Value(false)});
    // Reads CUSERCODE back from the settings, so it must follow the block that stores the new
    // user's code.
    RESPRNCONST(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    rt::try_send(GOMAINWINDOW, names::admin_windows::msg::CHECKUSERSECURITY());
    // Set before DESTROY, because SHOW returns this value once the window has gone.
    RTNVAL = true;
    close_table();
    DESTROY({});
    return true;
}

// Needs no close_table: POSTINIT and each refused attempt have already closed the table.
Value LOGINWINDOW::PBCANCEL() {
    RTNVAL = false;
    DESTROY({});
    return Value();
}

const rt::Class& LOGINWINDOW::static_class() {
    using L = LOGINWINDOW;
    static const rt::Class& c =
        ui::window_class<L>("LOGINWINDOW", ui::TBDIALOGWINDOW::static_class(), LOGINWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace admin {

// True only when the window's SHOW reports an accepted login. LOGINWINDOW::SHOW takes change_user
// from the third argument and does not read the second.
bool login(const Value& owner, bool change_user) {
    rt::Ref<rt::Object> w = rt::create(names::admin_windows::cls::LOGINWINDOW(), {owner});
    return rt::is_true(rt::send(*w, gui::msg::SHOW(), {Value(), Value(!change_user), Value(change_user)}));
}

}  // namespace admin
