/*
 * Runs the dialog in which the user edits the outgoing mail account. The controls are declared as
 * a table, INIT builds the window from it, and POSTINIT fills the fields from the stored account.
 * While the dialog is open, the authentication box switches the user name and password fields on
 * or off, and leaving the user name may fill in the server. Nothing is stored until PBOK, which
 * writes the account to the several places that read it and closes the dialog with true; PBCANCEL
 * closes it with false.
 */
#include "mail/windows/accountwin.h"

#include "core/globalconst.names.h"
#include "mail/account.h"
#include "mail/windows/accountwin.names.h"
#include "mail/windows/mailsetup.h"
#include "mail/windows/names.control.h"
#include "mail/windows/winkit.h"
#include "platform/gui/control.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace EMAILCONFIG_decl {

using gui::ControlKind;

// Rows with an empty name and no class are plain labels and frames that the code never addresses.
// The two labels ODCSMTPUSERNAMEFT and ODCSMTPPASSWORDFT have names because SETSMTPAUTHENTICATION
// switches them together with their fields. A name here must match the one used through
// names::EMAILCONFIG::Ctl.
constexpr ui::ControlDecl kControls[] = {
    {113, "", nullptr, ControlKind::Text, "Internet Mail", {72, 4, 141, 23}},
    {114, "", nullptr, ControlKind::GroupBox, "Personal Information:", {2, 34, 213, 46}},
    {100, "", nullptr, ControlKind::Text, "&Full name", {7, 51, 55, 9}},
    {101, "ODCSLEFULLNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 48, 143, 12}, 0, "Full name"},
    {102, "", nullptr, ControlKind::Text, "&Email address", {7, 63, 55, 10}},
    {103, "ODCSLEEMAIL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 60, 143, 13}, 0, "Email address"},
    {115, "", nullptr, ControlKind::GroupBox, "Outgoing Mail Server (SMTP):", {2, 83, 213, 77}},
    {105,
     "ODCAUTHENTICATION",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "SMTP Server Requires &Authentication",
     {13, 96, 155, 11},
     0,
     "SMTP Server Requires &Authentication"},
    {106, "ODCSMTPUSERNAMEFT", &uic::TBFIXEDTEXT, ControlKind::Text, "&User name", {8, 112, 55, 11}},
    {107, "ODCSLESMTPUSERNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 110, 106, 13}, 0, "User name"},
    {108, "ODCSMTPPASSWORDFT", &uic::TBFIXEDTEXT, ControlKind::Text, "&Password", {8, 127, 55, 11}},
    {109,
     "ODCSLESMTPPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {66, 124, 106, 13},
     gui::ES_PASSWORD,
     "Password"},
    {104, "", nullptr, ControlKind::Text, "Server name", {8, 141, 56, 10}},
    {110, "ODCSLESMTPSERVER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {66, 139, 143, 12}, 0, "Server name"},
    {111, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {104, 165, 53, 15}, 0, "&OK"},
    {112, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {160, 165, 53, 15}, 0, "&Cancel"},
};
// INIT and static_class both use this declaration, so a change to the table above reaches the
// window and its class alike.
constexpr ui::WindowDecl kWindow{
    "EmailConfig", {0, 0, 219, 184}, "Email  Configuration", {"MS Shell Dlg", 8}, kControls};

}  // namespace EMAILCONFIG_decl

// begin and finish have to get the same declaration and arguments. The fields stay empty here;
// POSTINIT loads the account.
Value EMAILCONFIG::INIT(rt::Args a) {
    begin(EMAILCONFIG_decl::kWindow, {a[0], Value()});
    finish(EMAILCONFIG_decl::kWindow, {a[0], Value()});
    return Value();
}

// The fields are filled before the base class's POSTINIT runs, and its result is the one returned.
Value EMAILCONFIG::POSTINIT(rt::Args a) {
    const mail::UserAccount acc = mail::load_account();
    put(*this, ::names::EMAILCONFIG::Ctl::ODCSLEEMAIL(), acc.address);
    put(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPSERVER(), acc.server);
    put(*this, ::names::EMAILCONFIG::Ctl::ODCSLEFULLNAME(), acc.fullname);
    put(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPPASSWORD(), acc.password);
    put(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPUSERNAME(), acc.username);
    rt::assign(ctl(*this, ::names::EMAILCONFIG::Ctl::ODCAUTHENTICATION()), ::names::gui::CHECKBOX::Msg::CHECKED(),
               Value(acc.authentication));
    // A click reaches this through BUTTONCLICK; here it is called directly, so the user name and
    // password controls match the loaded box from the start.
    SETSMTPAUTHENTICATION(Value(acc.authentication));
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

// Nil counts as on, so a call without a value enables the controls. Disabling leaves the texts in
// place, and PBOK still reads them. The result is true in either case and does not tell the state.
bool EMAILCONFIG::SETSMTPAUTHENTICATION(const Value& on) {
    const bool enable = on.is_nil() || rt::is_true(on);
    for (rt::Symbol m :
         {::names::EMAILCONFIG::Ctl::ODCSLESMTPPASSWORD(), ::names::EMAILCONFIG::Ctl::ODCSLESMTPUSERNAME(),
          ::names::EMAILCONFIG::Ctl::ODCSMTPUSERNAMEFT(), ::names::EMAILCONFIG::Ctl::ODCSMTPPASSWORDFT()})
        rt::send(ctl(*this, m), enable ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return true;
}

// The base class handles the click first and its result is returned unchanged. An event of another
// type makes the cast null and is passed over.
Value EMAILCONFIG::BUTTONCLICK(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::BUTTONCLICK(e);
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (c && c->NAMESYM() == names::mail_windows::control::AUTHENTICATION())
        SETSMTPAUTHENTICATION(Value(rt::is_true(rt::access(ctl(*this, ::names::EMAILCONFIG::Ctl::ODCAUTHENTICATION()),
                                                           ::names::gui::CHECKBOX::Msg::CHECKED()))));
    return r;
}

Value EMAILCONFIG::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Acts only when the user name loses the focus, not when it gains it, so the lookup sees the
    // finished text.
    if (f && !f->gotfocus && f->NAMESYM() == names::mail_windows::control::SLESMTPUSERNAME()) {
        const std::string host = mail::preset_host(txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPUSERNAME()), false);
        // A host found for the user name replaces whatever the server field holds; without one the
        // field is left alone.
        if (!host.empty()) put(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPSERVER(), host);
    }
    return r;
}

// Reads the fields once into one account and writes that to the user's account, this session's
// settings, the company's stored settings and the sender's password store. A new field of the
// account has to be added here and in POSTINIT, or it would be lost on the next save.
Value EMAILCONFIG::PBOK(rt::Args) {
    mail::UserAccount a;
    a.address = txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLEEMAIL());
    a.server = txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPSERVER());
    a.fullname = txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLEFULLNAME());
    a.password = txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPPASSWORD());
    a.username = txt(*this, ::names::EMAILCONFIG::Ctl::ODCSLESMTPUSERNAME());
    a.authentication = rt::is_true(
        rt::access(ctl(*this, ::names::EMAILCONFIG::Ctl::ODCAUTHENTICATION()), ::names::gui::CHECKBOX::Msg::CHECKED()));
    mail::save_account(a);
    mail::write_syspath();
    // The session's copy is set along with the stored rows below, so mail sent from this session
    // uses the new account without a restart. MAILURADD takes the user name, not the address
    // field.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MAILURADD(), Value(a.username));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MAILURPASS(), Value(a.password));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MAILSERVER(), Value(a.server));
    mail::save_rezu({{"MAILURADD", a.username}, {"MAILURPASS", a.password}, {"MAILSERVER", a.server}});
    // The sender finds the password under the account, whatever folder is
    // the default one when a mail leaves.
    mail::save_sender_password(a.username, a.server, rt::rtrim(a.password));
    // Comes last, after the writes, so the caller gets true only once they have been made.
    ENDDIALOG({Value(true)});
    return Value();
}

// No undo is needed, because edits live only in the controls until PBOK reads them.
Value EMAILCONFIG::PBCANCEL(rt::Args) {
    ENDDIALOG({Value(false)});
    return Value();
}

const rt::Class& EMAILCONFIG::static_class() {
    using W = EMAILCONFIG;
    // Built at the first call and kept for the life of the program; the base class is obtained
    // first, as an argument of the builder.
    static const rt::Class& c =
        ui::window_class<W>("EMAILCONFIG", ui::TBDIALOGWINDOW::static_class(), EMAILCONFIG_decl::kWindow)
            .declared()
            .build();
    return c;
}
