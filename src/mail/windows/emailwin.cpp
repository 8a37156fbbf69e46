#include "mail/windows/emailwin.h"

#include <fstream>
#include <sstream>

#include "admin/names.cls.h"
#include "admin/users.names.h"
#include "core/appinfo.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/regsetup.h"
#include "core/tabletools.h"
#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/queue.h"
#include "mail/sendnow.h"
#include "mail/windows/emailwin.names.h"
#include "mail/windows/msgwin.names.h"
#include "mail/windows/names.cls.h"
#include "mail/windows/names.fn.h"
#include "mail/windows/names.msg.h"
#include "mail/windows/names.upper.h"
#include "mail/windows/winkit.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/commondlg.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/net/smtp.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "ui/controls/controls.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.upper.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace EMAILWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_FROM", &uic::TBFIXEDTEXT, ControlKind::Text, "From:", {6, 5, 54, 11}},
    {101,
     "ODCMFROMADDRESS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {63, 5, 229, 12},
     gui::ES_AUTOHSCROLL,
     "From"},
    {112,
     "OCCPBEMAILCONFIG",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Configure SMTP Server",
     {300, 4, 102, 13},
     0,
     "Configure SMTP Server"},
    {113, "OCCPBTOBOOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "To", {7, 23, 41, 12}, 0, "To"},
    {102, "ODCMTO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {63, 21, 339, 12}, gui::ES_AUTOHSCROLL, "To"},
    {114, "OCCPBCCBOOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "CC", {7, 36, 41, 13}, 0, "CC"},
    {103, "ODCMCC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {63, 36, 339, 12}, gui::ES_AUTOHSCROLL, "CC"},
    {104, "ODCSC_SUBJECT", &uic::TBFIXEDTEXT, ControlKind::Text, "Subject :", {6, 52, 54, 12}},
    {105,
     "ODCMSUBJECT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {63, 52, 339, 12},
     gui::ES_AUTOHSCROLL,
     "Subject"},
    {106, "ODCSC_ATTACHMENT", &uic::TBFIXEDTEXT, ControlKind::Text, "Attachment:", {6, 70, 54, 11}},
    {107,
     "ODCMATTACHMENT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {63, 69, 297, 12},
     gui::ES_AUTOHSCROLL,
     "Attachment"},
    {108,
     "OCCPBATTACHFILES",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Attach...",
     {361, 69, 41, 12},
     0,
     "Attach..."},
    {109,
     "ODCRTBODY",
     &uic::RICHEDIT20,
     ControlKind::RichEdit,
     "",
     {4, 89, 398, 152},
     gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_HSCROLL,
     "Body"},
    {110, "OCCSENDEMAIL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Send", {148, 243, 54, 12}, 0, "&Send"},
    {111, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {204, 243, 49, 12}, 0, "&Cancel"},
};
// A centred dialog: it comes up in the middle of its owner.
constexpr ui::WindowDecl kWindow{
    "EmailWindow",
    {0, 0, 406, 260},
    "Email",
    {"MS Shell Dlg", 8},
    kControls,
    nullptr,
    gui::WS_POPUP | gui::WS_CAPTION | gui::WS_SYSMENU | gui::DS_MODALFRAME | gui::DS_CENTER};

}  // namespace EMAILWINDOW_decl

namespace {

std::string arg_text(rt::Args a, size_t i) { return a.has(i) && a[i].is_string() ? rt::string_or_empty(a[i]) : ""; }

// The installation settings of the error report (per-user store, section
// "Support"), each named once.
struct SupportSetting {
    const char* name;
};
namespace support_setting {
constexpr SupportSetting Mailbox{"Mailbox"};
constexpr SupportSetting Identification{"Identification"};
constexpr SupportSetting MailServer{"MailServer"};
constexpr SupportSetting Sender{"Sender"};
}  // namespace support_setting

std::string support(const SupportSetting& setting) {
    auto r = rt::ref_cast<core::REGSETUP>(rt::create(names::core::cls::REGSETUP(), {Value("Support")}));
    return rt::alltrim(r->QUERYSTRING(Value(setting.name)));
}

// Sends with STARTTLS, then with implicit TLS; never without TLS.
bool send_both_ways(net::SmtpAccount account, const net::MailMessage& m, std::string* error) {
    account.tls = net::TlsMode::StartTls;
    net::SmtpResult r = net::smtp_send(account, m);
    if (r.ok) return true;
    account.tls = net::TlsMode::Implicit;
    net::SmtpResult r2 = net::smtp_send(account, m);
    if (error) *error = r2.ok ? "" : r.error;
    return r2.ok;
}

}  // namespace

rt::Array CONV2ARRAY(const std::string& text, const std::string& delimiter) {
    const std::string d = delimiter.empty() ? "," : delimiter.substr(0, 1);
    rt::Array out;
    std::string rest = text;
    for (size_t at; (at = rest.find(d)) != std::string::npos;) {
        out.add(Value(rest.substr(0, at)));
        rest = rest.substr(at + 1);
    }
    out.add(Value(rest));
    return out;
}

Value EMAILWINDOW::INIT(rt::Args a) {
    // The error handler passes the report as the third argument.
    Value extra = a.has(1) && !a[1].is_nil() ? a[1] : (a.has(2) ? a[2] : Value());
    begin(EMAILWINDOW_decl::kWindow, {a[0], extra});
    gui::FontSpec bold_spec;
    bold_spec.face = "MS Sans Serif";
    bold_spec.point_size = 8;
    bold_spec.bold = true;
    Value bold = gui::make_font(bold_spec);
    for (rt::Symbol m : {::names::EMAILWINDOW::Ctl::ODCSC_FROM(), ::names::EMAILWINDOW::Ctl::ODCSC_SUBJECT(),
                         ::names::EMAILWINDOW::Ctl::ODCSC_ATTACHMENT(), ::names::EMAILWINDOW::Ctl::OCCPBTOBOOK(),
                         ::names::EMAILWINDOW::Ctl::OCCPBCCBOOK(), ::names::EMAILWINDOW::Ctl::OCCPBATTACHFILES(),
                         ::names::EMAILWINDOW::Ctl::OCCSENDEMAIL(), ::names::EMAILWINDOW::Ctl::OCCDESTROY()})
        rt::assign(ctl(*this, m), gui::msg::FONT(), bold);
    gui::FontSpec body_spec;
    body_spec.face = "Fixedsys";
    body_spec.point_size = 12;
    rt::assign(ctl(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()), gui::msg::FONT(), gui::make_font(body_spec));
    rt::send(ctl(*this, ::names::EMAILWINDOW::Ctl::ODCMFROMADDRESS()), gui::msg::DISABLE());
    // The body and the Attachment edit take files dragged from the desktop.
    for (rt::Symbol m : {::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), ::names::EMAILWINDOW::Ctl::ODCRTBODY()}) {
        const Value c = ctl(*this, m);
        if (auto* el = c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr)
            el->set_exstyle(gui::WS_EX_ACCEPTFILES, true);
    }
    finish(EMAILWINDOW_decl::kWindow, {a[0], extra});
    return Value();
}

Value EMAILWINDOW::POSTINIT(rt::Args a) {
    rt::assign(ctl(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()), names::ui::RICHEDIT20::Msg::URLSET(), Value(true));
    mail::win::set_caption(*this, "Untitled - Message");
    for (rt::Symbol m : {::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), ::names::EMAILWINDOW::Ctl::ODCMCC(),
                         ::names::EMAILWINDOW::Ctl::ODCMTO(), ::names::EMAILWINDOW::Ctl::ODCMFROMADDRESS(),
                         ::names::EMAILWINDOW::Ctl::ODCMSUBJECT(), ::names::EMAILWINDOW::Ctl::ODCRTBODY()})
        put(*this, m, "");
    UPDATEFROMREG();
    if (a[1].is_nil()) return ui::TBDIALOGWINDOW::POSTINIT(a);
    SENDDIRECTMAIL(a[1]);
    return Value(false);
}

bool EMAILWINDOW::UPDATEFROMREG() {
    // The account a Send goes by: the user's own, else the mail settings
    // of the current folder (mail/account.h).
    const mail::SendingAccount sending = mail::sending_account();
    if (sending.own) {
        const mail::UserAccount acc = mail::load_account();
        EMAIL_SMTPPASSWORD = Value(acc.password);
        EMAIL_SMTPAUTHENTICATION = Value(acc.authentication);
    } else {
        EMAIL_SMTPPASSWORD = Value(mail::sender_password(sending.user, sending.server));
        EMAIL_SMTPAUTHENTICATION = Value(!sending.user.empty());
    }
    EMAIL_ADDRESS = Value(sending.address);
    EMAIL_SMTPSERVER = Value(sending.server);
    EMAIL_FULLNAME = Value(sending.name);
    EMAIL_SMTPUSERNAME = Value(sending.user);
    put(*this, ::names::EMAILWINDOW::Ctl::ODCMFROMADDRESS(), sending.name + " ( " + sending.address + " )");
    return true;
}

Value EMAILWINDOW::SHOW(rt::Args a) {
    const std::string title = arg_text(a, 0);
    if (title.empty()) {
        mail::win::set_caption(*this, "E-Mail - [Untitled]");
        LCHANGECAPTION = Value(true);
    } else {
        mail::win::set_caption(*this, "E-Mail - [" + title + "]");
        LCHANGECAPTION = Value(false);
    }
    put(*this, ::names::EMAILWINDOW::Ctl::ODCMSUBJECT(), arg_text(a, 1));
    put(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), arg_text(a, 2));
    put(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY(), arg_text(a, 3));
    put(*this, ::names::EMAILWINDOW::Ctl::ODCMTO(), arg_text(a, 4));
    return ui::TBDIALOGWINDOW::SHOW({});
}

Value EMAILWINDOW::SETTITLE(const Value& title) {
    mail::win::set_caption(*this,
                           (title.is_string() ? rt::string_or_empty(title) : std::string("Untitled")) + " - Message");
    return Value(this);
}

Value EMAILWINDOW::SETFILES(const Value& files) {
    if (files.is_string()) {
        if (!rt::string_or_empty(files).empty())
            put(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), rt::string_or_empty(files));
    } else if (files.is_array() && files.array_value().size() > 0) {
        std::string joined;
        for (const Value& f : files.array_value()) joined += (joined.empty() ? "" : ";") + rt::string_or_empty(f);
        put(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), joined);
    }
    return Value();
}

Value EMAILWINDOW::GETFILE(const Value& files, const Value& target) {
    const std::string f = rt::string_or_empty(files);
    if (target.is_object() &&
        target.object_value() == ctl(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()).object_value()) {
        std::ifstream in(os::resolve(f), std::ios::binary);
        std::ostringstream s;
        if (in) s << in.rdbuf();
        put(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY(), s.str());
    } else if (target.is_object() &&
               target.object_value() == ctl(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT()).object_value()) {
        put(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT(), f);
    }
    return Value(this);
}

Value EMAILWINDOW::PBATTACHFILES(rt::Args) {
    Value dlg(rt::create(names::platform_gui::cls::OPENDIALOG(), {Value(this)}));
    rt::send(dlg, gui::msg::SHOW());
    SETFILES(rt::access(dlg, names::FILESPEC::Msg::FILENAME()));
    return Value(this);
}

Value EMAILWINDOW::PBTOBOOK(rt::Args) { return Value(PBADDRESSBOOK(ctl(*this, ::names::EMAILWINDOW::Ctl::ODCMTO()))); }
Value EMAILWINDOW::PBCCBOOK(rt::Args) { return Value(PBADDRESSBOOK(ctl(*this, ::names::EMAILWINDOW::Ctl::ODCMCC()))); }

bool EMAILWINDOW::PBADDRESSBOOK(const Value& target) {
    if (!rt::is_class(names::tables_accounts::cls::ACADDRES()) ||
        !core::file_exists(DEFAULTDIR(core::CompanyFile::dbf(names::tables_accounts::cls::ACADDRES()))))
        return false;
    Value book(rt::create(names::tables_accounts::cls::ACADDRES()));
    if (!rt::is_method(*book.object_value(), names::ACADDRES::Msg::LOADEMAILBOOK())) {
        rt::send(book, dbf::msg::CLOSE());
        return false;
    }
    // The book fills the two arrays it is given (arrays are shared).
    const Value entries = Value(rt::Array()), p = Value(rt::Array());
    const Value ok = rt::send(book, names::ACADDRES::Msg::LOADEMAILBOOK(),
                              {entries, p, Value(), Value(), Value(), Value(), Value(), Value(this)});
    if (rt::is_true(ok)) {
        std::string list;
        if (p.is_array())
            for (const Value& row : p.array_value())
                if (row.is_array() && rt::is_true(row.array_value().get(2)))
                    list += rt::alltrim(rt::string_or_empty(row.array_value().get(3))) + " ,";
        std::string t = rt::alltrim(list);
        if (!t.empty() && t.back() == ',') {
            t.pop_back();
            rt::assign(target, gui::msg::TEXTVALUE(), Value(t));
        }
    }
    rt::send(book, dbf::msg::CLOSE());
    return true;
}

Value EMAILWINDOW::PBEMAILCONFIG(rt::Args) {
    Value d(rt::create(names::mail_windows::cls::EMAILCONFIG(), {Value(this)}));
    // Over the middle of the e-mail window, not at its corner.
    rt::send(d, gui::msg::SHOW(), {Value(static_cast<int>(gui::kShowCentered))});
    UPDATEFROMREG();
    return Value(this);
}

namespace {

// The receivers of an edit as the sender will read them: the first that
// is no address, or "" when all are.
std::string not_an_address(const std::string& list) {
    for (const std::string& a : net::split_addresses(mail::to_utf8(list)))
        if (!net::valid_address(a)) return a;
    return {};
}

// Turns on the logged-in user's internet connection ("Connect To Internet"
// of the user master), for this session and in the user table; with no
// user logged in (the company list), for this session only.
void connect_user_to_internet() {
    const std::string code = mail::user_prefix();
    if (rt::is_class(names::admin::cls::USER()) && !code.empty()) {
        Value users(rt::create(names::admin::cls::USER(),
                               {Value(), Value(), Value(), Value(), names::USERSERVER::Tag::UR_CD()}));
        if (rt::is_true(rt::send(users, dbf::msg::USED())) &&
            rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value(rt::padr(code, 5))})) &&
            rt::is_true(rt::send(users, names::DBFSERVER::Msg::RECLOCK()))) {
            rt::send(users, dbf::msg::FIELDPUT(), {Value(names::USERSERVER::Fld::URNETCHK()), Value(true)});
            rt::send(users, names::DBFSERVER::Msg::COMMITANDUNLOCK());
        }
        rt::try_send(users, dbf::msg::CLOSE());
    }
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT(), Value(true));
    if (rt::is_function(names::mail_windows::fn::CHECKNETCONNECTION()))
        rt::call_function(names::mail_windows::fn::CHECKNETCONNECTION(), {});
    else
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION(), Value(true));
    // The main window's caption tells the connection and the user's right.
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    const Value heading = app.is_object() ? core::caption_block(app) : Value();
    if (heading.is_block() && GOMAINWINDOW.is_object() &&
        rt::is_assign(*GOMAINWINDOW.object_value(), gui::msg::CAPTION()))
        rt::assign(GOMAINWINDOW, gui::msg::CAPTION(), rt::eval(heading));
}

}  // namespace

std::vector<mail::WaitingMail> EMAILWINDOW::replaced_waiting(const std::string& to, const std::string& cc,
                                                             const std::string& attach) {
    std::vector<mail::WaitingMail> replaced;
    if (attach.empty()) return replaced;
    for (const mail::WaitingMail& w : mail::waiting_with_attachment(attach)) {
        const std::string whom = rt::alltrim(w.receiver + (rt::alltrim(w.cc).empty() ? "" : ", " + w.cc));
        if (!mail::same_receivers(to, cc, w.receiver, w.cc) &&
            util::ui().yes_no_box(Value(this), "Email",
                                  "The attachment " + attach + " also waits in the mail queue for " + whom +
                                      ", from an earlier send that did not go.\r\nSend it to " + whom + " as well?"))
            continue;
        replaced.push_back(w);
    }
    return replaced;
}

bool EMAILWINDOW::withdraw_replaced(const std::vector<mail::WaitingMail>& replaced, const std::string& to,
                                    const std::string& cc, const std::string& attach, long entry) {
    for (const mail::WaitingMail& w : replaced) {
        const std::string whom = rt::alltrim(w.receiver + (rt::alltrim(w.cc).empty() ? "" : ", " + w.cc));
        switch (mail::withdraw_mail(w.entry)) {
            case mail::Withdrawal::Withdrawn:
            case mail::Withdrawal::Gone:
                break;
            case mail::Withdrawal::AlreadySent:
                // Another sender delivered it while this send was made.
                if (mail::same_receivers(to, cc, w.receiver, w.cc) &&
                    !util::ui().yes_no_box(Value(this), "Email",
                                           "The attachment " + attach + " was delivered to " + whom +
                                               " a moment ago.\r\nSend it again?")) {
                    mail::withdraw_mail(entry, 0);
                    return false;
                }
                break;
            case mail::Withdrawal::Held:
                mail::withdraw_mail(entry, 0);
                util::ui().error_box(Value(this), "The attachment " + attach + " is being sent to " + whom +
                                                      " by another mail sender right now.\r\nNothing was queued; "
                                                      "send it again in a moment if it did not go.");
                return false;
        }
    }
    return true;
}

bool EMAILWINDOW::SENDEMAIL() {
    // A mail without a receiver, or with one the sender cannot write to,
    // is not queued: the sender would never deliver it.
    const std::string to = rt::alltrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMTO())),
                      cc = rt::alltrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMCC()));
    auto refuse = [&](const std::string& text, rt::Symbol focus) {
        util::ui().error_box(Value(this), text);
        rt::send(ctl(*this, focus), gui::msg::SETFOCUS());
        return false;
    };
    if (net::split_addresses(to).empty())
        return refuse("Enter 'To' Email Address", ::names::EMAILWINDOW::Ctl::ODCMTO());
    if (const std::string bad = not_an_address(to); !bad.empty())
        return refuse("Invalid Email Address: " + bad, ::names::EMAILWINDOW::Ctl::ODCMTO());
    if (const std::string bad = not_an_address(cc); !bad.empty())
        return refuse("Invalid Email Address: " + bad, ::names::EMAILWINDOW::Ctl::ODCMCC());
    // The queue holds one attachment path of a fixed width and the sender
    // reads the file later: a mail whose file cannot be read now, or whose
    // path the queue would cut, is not queued, and the window stays open.
    const std::string attach = rt::alltrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT()));
    std::string why;
    if (attach.size() > mail::ATTACH_WIDTH)
        why = "The attachment " + attach + " cannot be queued: its path is longer than " +
              std::to_string(mail::ATTACH_WIDTH) + " characters.";
    else if (!attach.empty())
        mail::attachment_readable(attach, &why);
    if (!why.empty()) return refuse(why, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT());
    // The sends of the same file that wait in the queue and this one
    // replaces: asked about before it is queued, taken out once it is (a
    // stop between the two leaves the file queued twice, never not at all).
    const std::vector<mail::WaitingMail> replaced = replaced_waiting(to, cc, attach);
    const long entry = mail::queue_mail(
        txt(*this, ::names::EMAILWINDOW::Ctl::ODCMTO()), txt(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()),
        txt(*this, ::names::EMAILWINDOW::Ctl::ODCMSUBJECT()), txt(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT()),
        rt::rtrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMCC())), Value());
    // No row (the user was asked by the table and answered No): nothing
    // was queued, the window stays open.
    if (entry == 0) return false;
    if (!withdraw_replaced(replaced, to, cc, attach, entry)) return false;
    DELIVERY = Value("QUEUED");
    auto close = [this] {
        DESTROY({});
        return true;
    };
    // A mail that no account could send is said first, before anything is
    // asked or changed: the window stays open for "Configure SMTP Server".
    if (const mail::SenderBlock b = mail::mail_account_block(); b != mail::SenderBlock::None) {
        util::ui().error_box(Value(this), mail::blocked_text(b));
        return false;
    }
    // A user allowed on the internet is connected before the check (the
    // main window's timer would do it on its next tick).
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) &&
        rt::is_function(names::mail_windows::fn::CHECKNETCONNECTION()))
        rt::call_function(names::mail_windows::fn::CHECKNETCONNECTION(), {});
    // Sending is the user's setting: a super user may turn it on here; the
    // question and the box say that the mail was queued. At the company
    // list no user is logged in: the connection is this session's.
    if (mail::mail_sender_block() == mail::SenderBlock::Offline &&
        !core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT())) {
        const std::string note = mail::blocked_text(mail::SenderBlock::Offline);
        const bool user = !mail::user_prefix().empty();
        if (!core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER()) ||
            !rt::is_class(names::admin::cls::USER())) {
            util::ui().error_box(Value(this),
                                 note + (user ? "\r\nA super user can turn on \"Connect To Internet\" for this user "
                                                "when sending a mail."
                                              : "\r\nA super user can turn the internet connection on when sending a "
                                                "mail."));
            return close();
        }
        if (!util::ui().yes_no_box(Value(this), "Email",
                                   note + (user ? "\r\nTurn on \"Connect To Internet\" for this user and send it now?"
                                                : "\r\nTurn on the internet connection and send it now?")))
            return close();
        connect_user_to_internet();
    }
    const mail::SendOutcome sent = mail::send_queued_mail(entry, Value(this));
    rt::Array delivered;
    for (const mail::DeliveredMail& d : sent.delivered)
        delivered.add(Value(rt::Array{Value(d.receiver), Value(d.attach)}));
    DELIVERED = Value(delivered);
    if (!sent.sent) {
        // The window stays as the clerk filled it: once what the box names
        // is put right, Send is one click (that send takes the place of
        // this one in the queue).
        util::ui().error_box(Value(this), sent.text);
        return false;
    }
    DELIVERY = Value("SENT");
    return close();
}

bool EMAILWINDOW::SENDEMAILOLD() {
    const std::string address = rt::string_or_empty(EMAIL_ADDRESS), server = rt::string_or_empty(EMAIL_SMTPSERVER);
    const std::string to = txt(*this, ::names::EMAILWINDOW::Ctl::ODCMTO());
    auto refuse = [&](const char* text, rt::Symbol focus) {
        util::ui().error_box(Value(this), text);
        rt::send(ctl(*this, focus), gui::msg::SETFOCUS());
        return false;
    };
    auto plausible = [](const std::string& s) {
        return s.find('@') != std::string::npos || s.find('.') != std::string::npos;
    };
    if (server.empty() || address.empty())
        return refuse("Please Configure SMTP Server", ::names::EMAILWINDOW::Ctl::OCCPBEMAILCONFIG());
    if (!plausible(address)) return refuse("Invalid Email Address", ::names::EMAILWINDOW::Ctl::OCCPBEMAILCONFIG());
    if (to.empty()) return refuse("Enter 'To' Email Address", ::names::EMAILWINDOW::Ctl::ODCMTO());
    if (!plausible(to)) return refuse("Invalid Email Address", ::names::EMAILWINDOW::Ctl::ODCMTO());
    mail::QueuedMail q;
    q.subject = rt::rtrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMSUBJECT()));
    q.receiver = rt::rtrim(to);
    q.cc = rt::rtrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMCC()));
    q.body = rt::rtrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()));
    net::MailMessage m =
        mail::message_of(q, rt::rtrim(address), rt::rtrim(rt::string_or_empty(EMAIL_FULLNAME)), nullptr);
    const std::string attach = txt(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT());
    if (!attach.empty()) {
        const rt::Array files =
            attach.find(';') != std::string::npos ? CONV2ARRAY(attach, ";") : rt::Array{Value(attach)};
        for (const Value& f : files) {
            mail::QueuedMail one;
            one.attach = rt::alltrim(rt::string_or_empty(f));
            std::string warning;
            net::MailMessage part = mail::message_of(one, "", "", &warning);
            if (!warning.empty()) util::ui().error_box(Value(), "Attachment Error: " + one.attach);
            for (auto& a : part.attachments) m.attachments.push_back(std::move(a));
        }
    }
    net::SmtpAccount account;
    account.server = server;
    account.user = rt::alltrim(rt::string_or_empty(EMAIL_SMTPUSERNAME));
    account.password = rt::string_or_empty(EMAIL_SMTPPASSWORD);
    const bool ok = send_both_ways(account, m, nullptr);
    if (ok)
        util::ui().info_box(Value(this), "EMail", "Email Send Successfully");
    else
        util::ui().error_box(Value(this), "Email Can't Delivered");
    return ok;
}

bool EMAILWINDOW::SENDDIRECTMAIL(const Value& error_text) {
    net::MailMessage m;
    m.subject = "Error in Running Application";
    m.to = net::split_addresses(support(support_setting::Mailbox));
    m.body = mail::to_utf8(rt::rtrim(rt::string_or_empty(error_text)));
    // The installation names itself first; with no text set the name
    // begins with an empty part.
    const std::string ident = support(support_setting::Identification);
    const std::string name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    const std::string station =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STATION())));
    m.from_name = mail::to_utf8(ident + "," + name + "," + station);
    net::SmtpAccount account;
    account.server = support(support_setting::MailServer);
    account.user = support(support_setting::Sender);
    // The message names no sender of its own; the header shows the name
    // with the address the mail goes out from (the support sender). A
    // support sender that is no address sends nothing.
    m.from_address = account.user;
    bool ok = !m.to.empty() && !account.server.empty() && send_both_ways(account, m, nullptr);
    if (ok)
        util::ui().info_box(Value(this), "EMail", "Email Send Successfully");
    else
        util::ui().error_box(Value(this), "Email Can't Delivered");
    return true;
}

Value EMAILWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    Value r = ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (f && !f->gotfocus && f->NAMESYM() == names::MAILMESSAGEWIN::Msg::MSUBJECT() && rt::is_true(LCHANGECAPTION)) {
        const std::string s = rt::alltrim(txt(*this, ::names::EMAILWINDOW::Ctl::ODCMSUBJECT()));
        mail::win::set_caption(*this, s.empty() ? "E-Mail - [Untitled]" : "E-Mail - [" + s + "]");
    }
    return r;
}

Value EMAILWINDOW::DROP(gui::EVENT* e) {
    auto* d = dynamic_cast<gui::DRAGEVENT*>(e);
    if (!d || !d->control.is_object()) return Value(this);
    const Value body = ctl(*this, ::names::EMAILWINDOW::Ctl::ODCRTBODY()),
                attachment = ctl(*this, ::names::EMAILWINDOW::Ctl::ODCMATTACHMENT());
    const bool on_body = d->control.object_value() == body.object_value();
    if (!on_body && d->control.object_value() != attachment.object_value()) return Value(this);
    // Paths without a file are skipped; with none left nothing changes.
    std::string joined;
    for (const std::string& f : d->files) {
        const std::string path = rt::alltrim(f);
        if (path.empty() || !core::file_exists(path)) continue;
        if (on_body) {
            joined = path;
            break;
        }
        joined += (joined.empty() ? "" : ";") + path;
    }
    if (!joined.empty()) GETFILE(Value(joined), d->control);
    return Value(this);
}

Value EMAILWINDOW::DISPATCH(gui::EVENT* e) {
    // The body detects links: a press of the left button on one opens it.
    if (auto* n = dynamic_cast<gui::CONTROLNOTIFYEVENT*>(e);
        n && n->code == gui::EN_LINK && n->mouse_msg == gui::WM_LBUTTONDOWN) {
        const std::string link = n->link_text();
        if (!link.empty()) gui::model().backend().open_link(link);
    }
    return ui::TBDIALOGWINDOW::DISPATCH(e);
}

const rt::Class& EMAILWINDOW::static_class() {
    using W = EMAILWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("EMAILWINDOW", ui::TBDIALOGWINDOW::static_class(), EMAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
