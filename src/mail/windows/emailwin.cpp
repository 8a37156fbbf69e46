#include "mail/windows/emailwin.h"

#include <fstream>
#include <sstream>

#include "core/context.h"
#include "core/regsetup.h"
#include "core/tabletools.h"
#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/queue.h"
#include "mail/sendnow.h"
#include "mail/windows/winkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/commondlg.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/net/smtp.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;
using namespace mail::win;

namespace EMAILWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_FROM", "TBFIXEDTEXT", ControlKind::Text, "From:", {6, 5, 54, 11}},
    {101, "ODCMFROMADDRESS", "TBSINGLELINEEDIT", ControlKind::Edit, "", {63, 5, 229, 12}, gui::ES_AUTOHSCROLL, "From"},
    {112,
     "OCCPBEMAILCONFIG",
     "PUSHBUTTON",
     ControlKind::PushButton,
     "Configure SMTP Server",
     {300, 4, 102, 13},
     0,
     "Configure SMTP Server"},
    {113, "OCCPBTOBOOK", "TBPUSHBUTTON", ControlKind::PushButton, "To", {7, 23, 41, 12}, 0, "To"},
    {102, "ODCMTO", "TBSINGLELINEEDIT", ControlKind::Edit, "", {63, 21, 339, 12}, gui::ES_AUTOHSCROLL, "To"},
    {114, "OCCPBCCBOOK", "TBPUSHBUTTON", ControlKind::PushButton, "CC", {7, 36, 41, 13}, 0, "CC"},
    {103, "ODCMCC", "TBSINGLELINEEDIT", ControlKind::Edit, "", {63, 36, 339, 12}, gui::ES_AUTOHSCROLL, "CC"},
    {104, "ODCSC_SUBJECT", "TBFIXEDTEXT", ControlKind::Text, "Subject :", {6, 52, 54, 12}},
    {105, "ODCMSUBJECT", "TBSINGLELINEEDIT", ControlKind::Edit, "", {63, 52, 339, 12}, gui::ES_AUTOHSCROLL, "Subject"},
    {106, "ODCSC_ATTACHMENT", "TBFIXEDTEXT", ControlKind::Text, "Attachment:", {6, 70, 54, 11}},
    {107,
     "ODCMATTACHMENT",
     "TBSINGLELINEEDIT",
     ControlKind::Edit,
     "",
     {63, 69, 297, 12},
     gui::ES_AUTOHSCROLL,
     "Attachment"},
    {108, "OCCPBATTACHFILES", "TBPUSHBUTTON", ControlKind::PushButton, "Attach...", {361, 69, 41, 12}, 0, "Attach..."},
    {109,
     "ODCRTBODY",
     "RICHEDIT20",
     ControlKind::RichEdit,
     "",
     {4, 89, 398, 152},
     gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_HSCROLL,
     "Body"},
    {110, "OCCSENDEMAIL", "TBPUSHBUTTON", ControlKind::PushButton, "&Send", {148, 243, 54, 12}, 0, "&Send"},
    {111, "OCCDESTROY", "TBPUSHBUTTON", ControlKind::PushButton, "&Cancel", {204, 243, 49, 12}, 0, "&Cancel"},
};
// A centred dialog: it comes up in the middle of its owner.
constexpr ui::WindowDecl kWindow{"EmailWindow",
                                 {0, 0, 406, 260},
                                 "Email",
                                 {"MS Shell Dlg", 8},
                                 kControls,
                                 nullptr,
                                 gui::WS_POPUP | gui::WS_CAPTION | gui::WS_SYSMENU | gui::DS_MODALFRAME | gui::DS_CENTER};

}  // namespace EMAILWINDOW_decl

namespace {

std::string arg_text(rt::Args a, size_t i) { return a.has(i) && a[i].is_string() ? rt::string_or_empty(a[i]) : ""; }

// An installation setting of the error report (per-user store, section
// "Support").
std::string support(const char* name) {
    auto r = rt::ref_cast<core::REGSETUP>(rt::create("REGSETUP"_sym, {Value("Support")}));
    return rt::alltrim(r->QUERYSTRING(Value(name)));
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
    for (rt::Symbol m : {"ODCSC_FROM"_sym, "ODCSC_SUBJECT"_sym, "ODCSC_ATTACHMENT"_sym, "OCCPBTOBOOK"_sym,
                         "OCCPBCCBOOK"_sym, "OCCPBATTACHFILES"_sym, "OCCSENDEMAIL"_sym, "OCCDESTROY"_sym})
        rt::assign(ctl(*this, m), gui::msg::FONT(), bold);
    gui::FontSpec body_spec;
    body_spec.face = "Fixedsys";
    body_spec.point_size = 12;
    rt::assign(ctl(*this, "ODCRTBODY"_sym), gui::msg::FONT(), gui::make_font(body_spec));
    rt::send(ctl(*this, "ODCMFROMADDRESS"_sym), gui::msg::DISABLE());
    // The body and the Attachment edit take files dragged from the desktop.
    for (rt::Symbol m : {"ODCMATTACHMENT"_sym, "ODCRTBODY"_sym}) {
        const Value c = ctl(*this, m);
        if (auto* el = c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr)
            el->set_exstyle(gui::WS_EX_ACCEPTFILES, true);
    }
    finish(EMAILWINDOW_decl::kWindow, {a[0], extra});
    return Value();
}

Value EMAILWINDOW::POSTINIT(rt::Args a) {
    rt::assign(ctl(*this, "ODCRTBODY"_sym), "URLSET"_sym, Value(true));
    mail::win::set_caption(*this, "Untitled - Message");
    for (rt::Symbol m :
         {"ODCMATTACHMENT"_sym, "ODCMCC"_sym, "ODCMTO"_sym, "ODCMFROMADDRESS"_sym, "ODCMSUBJECT"_sym, "ODCRTBODY"_sym})
        put(*this, m, "");
    UPDATEFROMREG();
    if (a[1].is_nil()) return ui::TBDIALOGWINDOW::POSTINIT(a);
    SENDDIRECTMAIL(a[1]);
    return Value(false);
}

bool EMAILWINDOW::UPDATEFROMREG() {
    const mail::UserAccount acc = mail::load_account();
    EMAIL_ADDRESS = Value(acc.address);
    EMAIL_SMTPSERVER = Value(acc.server);
    EMAIL_FULLNAME = Value(acc.fullname);
    EMAIL_SMTPPASSWORD = Value(acc.password);
    EMAIL_SMTPUSERNAME = Value(acc.username);
    EMAIL_SMTPAUTHENTICATION = Value(acc.authentication);
    put(*this, "ODCMFROMADDRESS"_sym, rt::alltrim(acc.fullname) + " ( " + acc.address + " )");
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
    put(*this, "ODCMSUBJECT"_sym, arg_text(a, 1));
    put(*this, "ODCMATTACHMENT"_sym, arg_text(a, 2));
    put(*this, "ODCRTBODY"_sym, arg_text(a, 3));
    put(*this, "ODCMTO"_sym, arg_text(a, 4));
    return ui::TBDIALOGWINDOW::SHOW({});
}

Value EMAILWINDOW::SETTITLE(const Value& title) {
    mail::win::set_caption(*this,
                           (title.is_string() ? rt::string_or_empty(title) : std::string("Untitled")) + " - Message");
    return Value(this);
}

Value EMAILWINDOW::SETFILES(const Value& files) {
    if (files.is_string()) {
        if (!rt::string_or_empty(files).empty()) put(*this, "ODCMATTACHMENT"_sym, rt::string_or_empty(files));
    } else if (files.is_array() && files.array_value().size() > 0) {
        std::string joined;
        for (const Value& f : files.array_value()) joined += (joined.empty() ? "" : ";") + rt::string_or_empty(f);
        put(*this, "ODCMATTACHMENT"_sym, joined);
    }
    return Value();
}

Value EMAILWINDOW::GETFILE(const Value& files, const Value& target) {
    const std::string f = rt::string_or_empty(files);
    if (target.is_object() && target.object_value() == ctl(*this, "ODCRTBODY"_sym).object_value()) {
        std::ifstream in(os::resolve(f), std::ios::binary);
        std::ostringstream s;
        if (in) s << in.rdbuf();
        put(*this, "ODCRTBODY"_sym, s.str());
    } else if (target.is_object() && target.object_value() == ctl(*this, "ODCMATTACHMENT"_sym).object_value()) {
        put(*this, "ODCMATTACHMENT"_sym, f);
    }
    return Value(this);
}

Value EMAILWINDOW::PBATTACHFILES(rt::Args) {
    Value dlg(rt::create("OPENDIALOG"_sym, {Value(this)}));
    rt::send(dlg, gui::msg::SHOW());
    SETFILES(rt::access(dlg, "FILENAME"_sym));
    return Value(this);
}

Value EMAILWINDOW::PBTOBOOK(rt::Args) { return Value(PBADDRESSBOOK(ctl(*this, "ODCMTO"_sym))); }
Value EMAILWINDOW::PBCCBOOK(rt::Args) { return Value(PBADDRESSBOOK(ctl(*this, "ODCMCC"_sym))); }

bool EMAILWINDOW::PBADDRESSBOOK(const Value& target) {
    if (!rt::is_class("ACADDRES"_sym) || !core::file_exists(DEFAULTDIR(Value("ACADDRES.DBF")))) return false;
    Value book(rt::create("ACADDRES"_sym));
    if (!rt::is_method(*book.object_value(), "LOADEMAILBOOK"_sym)) {
        rt::send(book, dbf::msg::CLOSE());
        return false;
    }
    // The book fills the two arrays it is given (arrays are shared).
    const Value entries = Value(rt::Array()), p = Value(rt::Array());
    const Value ok =
        rt::send(book, "LOADEMAILBOOK"_sym, {entries, p, Value(), Value(), Value(), Value(), Value(), Value(this)});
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
    Value d(rt::create("EMAILCONFIG"_sym, {Value(this)}));
    rt::send(d, gui::msg::SHOW());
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
// of the user master), for this session and in the user table.
void connect_user_to_internet() {
    const std::string code = mail::user_prefix();
    if (rt::is_class("USER"_sym) && !code.empty()) {
        Value users(rt::create("USER"_sym, {Value(), Value(), Value(), Value(), Value("UR_CD")}));
        if (rt::is_true(rt::send(users, dbf::msg::USED())) &&
            rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value(rt::padr(code, 5))})) &&
            rt::is_true(rt::send(users, "RECLOCK"_sym))) {
            rt::send(users, dbf::msg::FIELDPUT(), {Value("URNETCHK"), Value(true)});
            rt::send(users, "COMMITANDUNLOCK"_sym);
        }
        rt::try_send(users, dbf::msg::CLOSE());
    }
    rt::assign(GOGLOBALCONST, "USERNETCONNECT"_sym, Value(true));
    if (rt::is_function("CHECKNETCONNECTION"_sym))
        rt::call_function("CHECKNETCONNECTION"_sym, {});
    else
        rt::assign(GOGLOBALCONST, "LACTIVECONNECTION"_sym, Value(true));
    // The main window's caption tells the connection and the user's right.
    const Value app = core::setting(GOGLOBALCONST, "APPID"_sym);
    const Value heading = app.is_object() ? rt::access(app, "CBHEADING"_sym) : Value();
    if (heading.is_block() && GOMAINWINDOW.is_object() &&
        rt::is_assign(*GOMAINWINDOW.object_value(), gui::msg::CAPTION()))
        rt::assign(GOMAINWINDOW, gui::msg::CAPTION(), rt::eval(heading));
}

}  // namespace

bool EMAILWINDOW::SENDEMAIL() {
    // A mail without a receiver, or with one the sender cannot write to,
    // is not queued: the sender would never deliver it.
    const std::string to = rt::alltrim(txt(*this, "ODCMTO"_sym)), cc = rt::alltrim(txt(*this, "ODCMCC"_sym));
    auto refuse = [&](const std::string& text, rt::Symbol focus) {
        util::ui().error_box(Value(this), text);
        rt::send(ctl(*this, focus), gui::msg::SETFOCUS());
        return false;
    };
    if (net::split_addresses(to).empty()) return refuse("Enter 'To' Email Address", "ODCMTO"_sym);
    if (const std::string bad = not_an_address(to); !bad.empty())
        return refuse("Invalid Email Address: " + bad, "ODCMTO"_sym);
    if (const std::string bad = not_an_address(cc); !bad.empty())
        return refuse("Invalid Email Address: " + bad, "ODCMCC"_sym);
    // The queue holds one attachment path of a fixed width and the sender
    // reads the file later: a mail whose file cannot be read now, or whose
    // path the queue would cut, is not queued, and the window stays open.
    const std::string attach = rt::alltrim(txt(*this, "ODCMATTACHMENT"_sym));
    std::string why;
    if (attach.size() > mail::ATTACH_WIDTH)
        why = "The attachment " + attach + " cannot be queued: its path is longer than " +
              std::to_string(mail::ATTACH_WIDTH) + " characters.";
    else if (!attach.empty())
        mail::attachment_readable(attach, &why);
    if (!why.empty()) return refuse(why, "ODCMATTACHMENT"_sym);
    const long entry = mail::queue_mail(txt(*this, "ODCMTO"_sym), txt(*this, "ODCRTBODY"_sym),
                                        txt(*this, "ODCMSUBJECT"_sym), txt(*this, "ODCMATTACHMENT"_sym),
                                        rt::rtrim(txt(*this, "ODCMCC"_sym)), Value());
    // No row (the user was asked by the table and answered No): nothing
    // was queued, the window stays open.
    if (entry == 0) return false;
    DELIVERY = Value("QUEUED");
    auto close = [this] {
        rt::send(*this, gui::msg::DESTROY());
        return true;
    };
    // A user allowed on the internet is connected before the check (the
    // main window's timer would do it on its next tick).
    if (core::flag(GOGLOBALCONST, "USERNETCONNECT"_sym) && rt::is_function("CHECKNETCONNECTION"_sym))
        rt::call_function("CHECKNETCONNECTION"_sym, {});
    // Sending is the user's setting: a super user may turn it on here; the
    // question and the box say that the mail was queued.
    if (mail::mail_sender_block() == mail::SenderBlock::Offline &&
        !core::flag(GOGLOBALCONST, "USERNETCONNECT"_sym)) {
        const std::string note = mail::blocked_text(mail::SenderBlock::Offline);
        if (!core::flag(GOGLOBALCONST, "USERSUPER"_sym) || !rt::is_class("USER"_sym)) {
            util::ui().error_box(Value(this), note + "\r\nA super user can turn on \"Connect To Internet\" for this "
                                                     "user when sending a mail.");
            return close();
        }
        if (!util::ui().yes_no_box(Value(this), "Email",
                                   note + "\r\nTurn on \"Connect To Internet\" for this user and send it now?"))
            return close();
        connect_user_to_internet();
    }
    const mail::SendOutcome sent = mail::send_queued_mail(entry, Value(this));
    if (sent.sent)
        DELIVERY = Value("SENT");
    else
        util::ui().error_box(Value(this), sent.text);
    return close();
}

bool EMAILWINDOW::SENDEMAILOLD() {
    const std::string address = rt::string_or_empty(EMAIL_ADDRESS), server = rt::string_or_empty(EMAIL_SMTPSERVER);
    const std::string to = txt(*this, "ODCMTO"_sym);
    auto refuse = [&](const char* text, rt::Symbol focus) {
        util::ui().error_box(Value(this), text);
        rt::send(ctl(*this, focus), gui::msg::SETFOCUS());
        return false;
    };
    auto plausible = [](const std::string& s) {
        return s.find('@') != std::string::npos || s.find('.') != std::string::npos;
    };
    if (server.empty() || address.empty()) return refuse("Please Configure SMTP Server", "OCCPBEMAILCONFIG"_sym);
    if (!plausible(address)) return refuse("Invalid Email Address", "OCCPBEMAILCONFIG"_sym);
    if (to.empty()) return refuse("Enter 'To' Email Address", "ODCMTO"_sym);
    if (!plausible(to)) return refuse("Invalid Email Address", "ODCMTO"_sym);
    mail::QueuedMail q;
    q.subject = rt::rtrim(txt(*this, "ODCMSUBJECT"_sym));
    q.receiver = rt::rtrim(to);
    q.cc = rt::rtrim(txt(*this, "ODCMCC"_sym));
    q.body = rt::rtrim(txt(*this, "ODCRTBODY"_sym));
    net::MailMessage m =
        mail::message_of(q, rt::rtrim(address), rt::rtrim(rt::string_or_empty(EMAIL_FULLNAME)), nullptr);
    const std::string attach = txt(*this, "ODCMATTACHMENT"_sym);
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
    m.to = net::split_addresses(support("Mailbox"));
    m.body = mail::to_utf8(rt::rtrim(rt::string_or_empty(error_text)));
    Value app = core::setting(GOGLOBALCONST, "APPID"_sym);
    std::string ident = app.is_object() ? rt::string_or_empty(rt::access(app, "IDENTIFICATION"_sym)) : "";
    const std::string name = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, "NAME"_sym)));
    const std::string station = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, "STATION"_sym)));
    m.from_name = mail::to_utf8(rt::alltrim(ident) + "," + name + "," + station);
    net::SmtpAccount account;
    account.server = support("MailServer");
    account.user = support("Sender");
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
    if (f && !f->gotfocus && f->NAMESYM() == "MSUBJECT"_sym && rt::is_true(LCHANGECAPTION)) {
        const std::string s = rt::alltrim(txt(*this, "ODCMSUBJECT"_sym));
        mail::win::set_caption(*this, s.empty() ? "E-Mail - [Untitled]" : "E-Mail - [" + s + "]");
    }
    return r;
}

Value EMAILWINDOW::DROP(gui::EVENT* e) {
    auto* d = dynamic_cast<gui::DRAGEVENT*>(e);
    if (!d || !d->control.is_object()) return Value(this);
    const Value body = ctl(*this, "ODCRTBODY"_sym), attachment = ctl(*this, "ODCMATTACHMENT"_sym);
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
