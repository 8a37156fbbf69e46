#include "mail/windows/mailsetup.h"

#include <fstream>
#include <sstream>

#include "core/names.var.h"
#include "mail/account.h"
#include "mail/windows/mailsetup.names.h"
#include "mail/windows/winkit.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/secrets.h"
#include "ui/controls/names.cls.h"

namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace MAILSETUP_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {107, "ODCEMAIL", &uic::TBFIXEDTEXT, ControlKind::Text, "Email", {3, 7, 35, 12}},
    {100, "ODCMEMAIL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {68, 7, 178, 12}, gui::ES_AUTOHSCROLL, "Email"},
    {106, "ODCSMS7", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {3, 22, 40, 13}},
    {101,
     "ODCMPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {68, 22, 178, 13},
     gui::ES_AUTOHSCROLL | gui::ES_PASSWORD,
     "Password"},
    {105, "ODCMAILSERVER", &uic::TBFIXEDTEXT, ControlKind::Text, "MailServer", {3, 38, 43, 12}},
    {102,
     "ODCMMAILSERVER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {68, 38, 178, 12},
     gui::ES_AUTOHSCROLL,
     "MailServer"},
    {103, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {103, 57, 45, 14}, 0, "&Save"},
    {104, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {148, 57, 46, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{"MailSetUp", {0, 0, 257, 81}, "Email Settings", {"MS Shell Dlg", 8}, kControls};

}  // namespace MAILSETUP_decl

namespace {

std::string email_sys() { return os::join_path(rt::alltrim(rt::settings().default_dir), "email.sys"); }
// The password of the file lives in the user's protected store, keyed by
// the file; the file's second line stays empty.
std::string email_sys_key() { return "EMAILSYS|" + rt::upper(os::windows_name(email_sys())); }

}  // namespace

Value MAILSETUP::INIT(rt::Args a) {
    begin(MAILSETUP_decl::kWindow, {a[0], Value()});
    finish(MAILSETUP_decl::kWindow, {a[0], Value()});
    return Value();
}

Value MAILSETUP::POSTINIT(rt::Args a) {
    const std::string path = os::resolve(email_sys());
    if (!std::ifstream(path)) std::ofstream(path, std::ios::binary);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::vector<std::string> lines;
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        lines.push_back(text.substr(0, at));
        text = text.substr(at + 2);
    }
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    put(*this, ::names::MAILSETUP::Ctl::ODCMEMAIL(), line(0));
    const auto stored = settings::secret_store().get(email_sys_key());
    put(*this, ::names::MAILSETUP::Ctl::ODCMPASSWORD(), stored ? *stored : mail::Crypt(line(1), mail::password_key()));
    put(*this, ::names::MAILSETUP::Ctl::ODCMMAILSERVER(), line(2));
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

bool MAILSETUP::PBSAVE() {
    const std::string password = rt::alltrim(txt(*this, ::names::MAILSETUP::Ctl::ODCMPASSWORD()));
    const bool protected_ok = settings::secret_store().put(email_sys_key(), password);
    std::ofstream out(os::resolve(email_sys()), std::ios::binary | std::ios::trunc);
    out << rt::alltrim(txt(*this, ::names::MAILSETUP::Ctl::ODCMEMAIL())) << "\r\n"
        << (protected_ok ? std::string() : mail::Crypt(password, mail::password_key())) << "\r\n"
        << rt::alltrim(txt(*this, ::names::MAILSETUP::Ctl::ODCMMAILSERVER())) << "\r\n";
    out.close();
    mail::write_syspath();
    DESTROY({});
    return true;
}

Value MAILSETUP::PBEXIT(rt::Args) {
    DESTROY({});
    return Value();
}

Value MAILSETUP::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (f && !f->gotfocus && f->NAMESYM() == names::core::var::MEMAIL()) {
        const std::string host = mail::preset_host(txt(*this, ::names::MAILSETUP::Ctl::ODCMEMAIL()), true);
        if (!host.empty()) put(*this, ::names::MAILSETUP::Ctl::ODCMMAILSERVER(), host);
    }
    return r;
}

const rt::Class& MAILSETUP::static_class() {
    using W = MAILSETUP;
    static const rt::Class& c =
        ui::window_class<W>("MAILSETUP", ui::TBDIALOGWINDOW::static_class(), MAILSETUP_decl::kWindow)
            .declared()
            .build();
    return c;
}
