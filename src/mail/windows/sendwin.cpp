#include "mail/windows/sendwin.h"

#include <fstream>
#include <sstream>

#include "core/arraydecl.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "mail/delivery.h"
#include "mail/names.cls.h"
#include "mail/queue.h"
#include "mail/tables.names.h"
#include "mail/windows/names.cls.h"
#include "mail/windows/sendwin.names.h"
#include "mail/windows/winkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/calendar.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace SENDMAILSMSWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCSLEEMAIL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {64, 2, 144, 12},
     gui::ES_AUTOHSCROLL,
     "Email address"},
    {101,
     "ODCSLESMTPSERVER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {64, 16, 144, 12},
     gui::ES_AUTOHSCROLL,
     "Server name"},
    {102,
     "ODCSLESMTPUSERNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {64, 31, 107, 12},
     gui::ES_AUTOHSCROLL,
     "User name"},
    {103,
     "ODCSLESMTPPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {64, 45, 107, 12},
     gui::ES_AUTOHSCROLL | gui::ES_PASSWORD,
     "Password"},
    {104, "ODCMEMAILBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 80, 253, 174}, 0, "Email"},
    {105, "ODCMSMSBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {259, 80, 247, 174}, 0, "SMS"},
    {106,
     "OCCPBEMAIL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Send &Email",
     {178, 257, 47, 16},
     0,
     "Send &Email"},
    {107, "OCCPBSMS", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Send S&MS", {442, 257, 43, 16}, 0, "Send S&MS"},
    {108, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {236, 257, 43, 16}, 0, "E&xit"},
    {109, "ODCSMTPUSERNAMEFT", &uic::TBFIXEDTEXT, ControlKind::Text, "&User name", {6, 33, 55, 11}},
    {110, "ODCFIXEDTEXT7", &uic::TBFIXEDTEXT, ControlKind::Text, "Server name", {6, 19, 56, 9}},
    {111, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "&Email address", {7, 4, 55, 10}},
    {112, "ODCSMTPPASSWORDFT", &uic::TBFIXEDTEXT, ControlKind::Text, "&Password", {5, 47, 55, 11}},
    {113,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {130, 257, 48, 16},
     0,
     "&Deselect All"},
    {114,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {91, 257, 40, 16},
     0,
     "&Invert All"},
    {115,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {47, 257, 44, 16},
     0,
     "Select &All"},
    {116, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {16, 257, 31, 16}, 0, "&Select"},
    {117, "OCCPBSELECT1", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {284, 257, 31, 16}, 0, "&Select"},
    {118,
     "OCCPBSELECTALL1",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {315, 257, 39, 16},
     0,
     "Select &All"},
    {119,
     "OCCPBINVERTALL1",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {354, 257, 38, 16},
     0,
     "&Invert All"},
    {120,
     "OCCPBDESELECTALL1",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {392, 257, 50, 16},
     0,
     "&Deselect All"},
};
constexpr ui::WindowDecl kWindow{
    "SendMailSMSWin", {0, 0, 512, 275}, "Send Email And SMS", {"MS Shell Dlg", 8}, kControls};

}  // namespace SENDMAILSMSWIN_decl

// The lists' structures, {name, type, length, decimals, spelling stored}.
namespace SENDMAILSERVER_decl {
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0, "Selected"},
    {"SUBJECT", "C", 200, 0},
    {"RECEIVER", "C", 200, 0},
    {"CC", "C", 200, 0},
    {"MESSAGE", "C", 255, 0},
    {"ATTACH", "C", 100, 0},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace SENDMAILSERVER_decl

namespace SENDSMSSERVER_decl {
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0, "Selected"}, {"MOBILE", "C", 100, 0}, {"MESSAGE", "C", 255, 0}};
static_assert(core::spelt_as_named(kFields));
}  // namespace SENDSMSSERVER_decl

namespace {

// The grids' columns over the day's unsent rows.
std::span<const ui::ColumnDecl> mail_columns() {
    using F = names::SENDMAILSERVER::Fld;
    static const ui::ColumnDecl columns[] = {
        {"", &F::SELECTED, 5},          {"Receiver", &F::RECEIVER, 20}, {"Message", &F::MESSAGE, 50},
        {"Attachment", &F::ATTACH, 15}, {"Subject", &F::SUBJECT, 15},
    };
    return columns;
}

std::span<const ui::ColumnDecl> sms_columns() {
    using F = names::SENDSMSSERVER::Fld;
    static const ui::ColumnDecl columns[] = {
        {"", &F::SELECTED, 5}, {"Mobile No", &F::MOBILE, 20}, {"Message", &F::MESSAGE, 50}};
    return columns;
}

// The lines of "MAILSET.TXT": CR LF ends a line; a last line without it
// counts when it is not blank.
std::vector<std::string> mailset_lines() {
    std::ifstream in(os::resolve(DEFAULTDIR(core::CompanyFiles::MAILSET_TXT)), std::ios::binary);
    std::vector<std::string> lines;
    if (!in) return lines;
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        lines.push_back(text.substr(0, at));
        text = text.substr(at + 2);
    }
    if (!rt::alltrim(text).empty()) lines.push_back(text);
    return lines;
}

// A queue row the window lists: not yet sent and due on the working day.
bool unsent_today(const Value& due, const Value& sent, const Value& today) {
    return !rt::is_true(sent) && due.is_date() && today.is_date() && due.date_value() == today.date_value();
}

}  // namespace

Value SENDMAILSMSWIN::INIT(rt::Args a) {
    begin(SENDMAILSMSWIN_decl::kWindow, a);
    for (rt::Symbol m :
         {::names::SENDMAILSMSWIN::Ctl::ODCSLEEMAIL(), ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPSERVER(),
          ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPUSERNAME(), ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPPASSWORD()})
        enable(*this, m, false);
    for (rt::Symbol m :
         {::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPPASSWORD(), ::names::SENDMAILSMSWIN::Ctl::ODCSMTPPASSWORDFT()})
        rt::send(ctl(*this, m), gui::msg::HIDE());
    finish(SENDMAILSMSWIN_decl::kWindow, a);
    return Value();
}

rt::Array SENDMAILSMSWIN::GETMRWLARRAY(const Value& mail) {
    const bool m = rt::is_true(mail);
    rt::Array rows;
    auto* t = dynamic_cast<DBFSERVER*>((m ? OMRWLMAIL : OMRWLSMS).object_value());
    if (!t || !t->used()) return rows;
    const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    if (m) {
        core::TableOf<MRWLMAIL>& q = *t;
        for (q.go_top(); !q.eof(); q.skip(1))
            if (unsent_today(q.get(names::MRWLMAIL::Fld::MRWLDT()), q.get(names::MRWLMAIL::Fld::SENT()), today))
                rows.add(Value(rt::Array{Value(true), q.get(names::MRWLMAIL::Fld::SUBJECT()),
                                         q.get(names::MRWLMAIL::Fld::RECEIVER()), q.get(names::MRWLMAIL::Fld::CC()),
                                         q.get(names::MRWLMAIL::Fld::MESSAGE()), q.get(names::MRWLMAIL::Fld::ATTACH()),
                                         q.get(names::MRWLMAIL::Fld::ENTRYNO())}));
    } else {
        core::TableOf<MRWLSMS>& q = *t;
        for (q.go_top(); !q.eof(); q.skip(1))
            if (unsent_today(q.get(names::MRWLSMS::Fld::MRWLDT()), q.get(names::MRWLSMS::Fld::SENT()), today))
                rows.add(
                    Value(rt::Array{Value(true), q.get(names::MRWLSMS::Fld::MOBILE()),
                                    q.get(names::MRWLSMS::Fld::MESSAGE()), q.get(names::MRWLSMS::Fld::ENTRYNO())}));
    }
    return rows;
}

rt::Array SENDMAILSMSWIN::GETMAILCOLS(const Value& mail) {
    return ui::column_rows(rt::is_true(mail) ? mail_columns() : sms_columns());
}

Value SENDMAILSMSWIN::POSTINIT(rt::Args a) {
    OMRWLMAIL = Value(mail::open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO()));
    OMRWLSMS = Value(mail::open_table(names::mail::cls::MRWLSMS(), names::MRWLSMS::Tag::SS_NO()));
    AMAILARRAY = Value(GETMRWLARRAY(Value(true)));
    Value mail_server(rt::create(names::mail_windows::cls::SENDMAILSERVER(),
                                 {Value(core::array_structure(SENDMAILSERVER_decl::kFields)), AMAILARRAY}));
    ui::use_columns(ctl(*this, ::names::SENDMAILSMSWIN::Ctl::ODCMEMAILBROWSER()), mail_server, mail_columns());
    ASMSARRAY = Value(GETMRWLARRAY(Value(false)));
    Value sms_server(rt::create(names::mail_windows::cls::SENDSMSSERVER(),
                                {Value(core::array_structure(SENDSMSSERVER_decl::kFields)), ASMSARRAY}));
    ui::use_columns(ctl(*this, ::names::SENDMAILSMSWIN::Ctl::ODCMSMSBROWSER()), sms_server, sms_columns());
    const std::vector<std::string> lines = mailset_lines();
    const rt::Symbol edits[] = {
        ::names::SENDMAILSMSWIN::Ctl::ODCSLEEMAIL(), ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPSERVER(),
        ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPUSERNAME(), ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPPASSWORD()};
    for (size_t i = 0; i < 4; ++i) put(*this, edits[i], i < lines.size() ? lines[i] : "");
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value SENDMAILSMSWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value SENDMAILSMSWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !gui::model().key_down(gui::VK_SHIFT) &&
        !gui::model().key_down(gui::VK_CONTROL) && !gui::model().key_down(gui::VK_MENU))
        PBEXIT({});
    return r;
}

void SENDMAILSMSWIN::mark(bool mail_list, int how) {
    const Value grid = ctl(*this, mail_list ? ::names::SENDMAILSMSWIN::Ctl::ODCMEMAILBROWSER()
                                            : ::names::SENDMAILSMSWIN::Ctl::ODCMSMSBROWSER());
    rt::Array rows = (mail_list ? AMAILARRAY : ASMSARRAY).array_value();
    if (how == 0) {
        const Value server = rt::access(grid, gui::msg::SERVER());
        const Value at = server.is_object() ? rt::access(server, dbf::msg::RECNO()) : Value();
        const long n = at.is_number() ? at.as_long() : 0;
        if (rows.size() == 0 || n < 1 || static_cast<size_t>(n) > rows.size()) return;
        rt::Array row = rows.get(static_cast<size_t>(n)).array_value();
        row.at(1) = Value(!rt::is_true(row.get(1)));
    } else {
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            row.at(1) = how == 1 ? Value(true) : how == 2 ? Value(false) : Value(!rt::is_true(row.get(1)));
        }
    }
    rt::send(grid, gui::msg::REFRESH());
}

Value SENDMAILSMSWIN::PBSELECT(rt::Args) { return mark(true, 0), Value(); }
Value SENDMAILSMSWIN::PBSELECTALL(rt::Args) { return mark(true, 1), Value(); }
Value SENDMAILSMSWIN::PBDESELECTALL(rt::Args) { return mark(true, 2), Value(); }
Value SENDMAILSMSWIN::PBINVERTALL(rt::Args) { return mark(true, 3), Value(); }
Value SENDMAILSMSWIN::PBSELECT1(rt::Args) { return mark(false, 0), Value(); }
Value SENDMAILSMSWIN::PBSELECTALL1(rt::Args) { return mark(false, 1), Value(); }
Value SENDMAILSMSWIN::PBDESELECTALL1(rt::Args) { return mark(false, 2), Value(); }
Value SENDMAILSMSWIN::PBINVERTALL1(rt::Args) { return mark(false, 3), Value(); }

Value SENDMAILSMSWIN::PBEMAIL(rt::Args) {
    const std::string server = txt(*this, ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPSERVER()),
                      from = rt::rtrim(txt(*this, ::names::SENDMAILSMSWIN::Ctl::ODCSLEEMAIL()));
    if (server.empty()) {
        util::ui().error_box(Value(this), "Please Configure SMTP Server");
        return Value();
    }
    if (from.empty()) {
        util::ui().error_box(Value(this), "Enter 'To' Email Address");
        return Value();
    }
    net::SmtpAccount account;
    account.server = server;
    account.user = rt::alltrim(txt(*this, ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPUSERNAME()));
    account.password = rt::alltrim(txt(*this, ::names::SENDMAILSMSWIN::Ctl::ODCSLESMTPPASSWORD()));
    core::TableOf<MRWLMAIL>* queue = dynamic_cast<DBFSERVER*>(OMRWLMAIL.object_value());
    bool any = false, last_ok = false;
    for (const Value& r : AMAILARRAY.array_value()) {
        const rt::Array row = r.array_value();
        if (!rt::is_true(row.get(1))) continue;
        any = true;
        mail::QueuedMail q;
        q.subject = rt::rtrim(rt::string_or_empty(row.get(2)));
        q.receiver = rt::rtrim(rt::string_or_empty(row.get(3)));
        q.cc = rt::rtrim(rt::string_or_empty(row.get(4)));
        q.body = rt::rtrim(rt::string_or_empty(row.get(5)));
        q.attach = rt::rtrim(rt::string_or_empty(row.get(6)));
        // Never without the file it was queued with: the row stays queued.
        std::string why;
        if (!q.attach.empty() && !mail::attachment_readable(rt::alltrim(q.attach), &why)) {
            util::ui().error_box(Value(this), why + " The mail is not sent.");
            last_ok = false;
            break;
        }
        const net::MailMessage m = mail::message_of(q, from, "Merrowind India", nullptr);
        // Secure SMTP on (implicit TLS), then off (STARTTLS): never plain text.
        account.tls = net::TlsMode::Implicit;
        last_ok = net::smtp_send(account, m).ok;
        if (!last_ok) {
            account.tls = net::TlsMode::StartTls;
            last_ok = net::smtp_send(account, m).ok;
        }
        if (!last_ok) {
            util::ui().error_box(Value(this), "Email Can't Delivered");
            break;
        }
        if (queue && queue->used()) {
            queue->SETORDER(names::MRWLMAIL::Tag::SM_NO(), Value());
            if (queue->seek(row.get(7), false) && queue->RECLOCK(Value())) {
                queue->put(names::MRWLMAIL::Fld::SENT(), Value(true));
                queue->COMMITANDUNLOCK();
            }
        }
    }
    if (any && last_ok) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Email Sent Successfully");
        PBEXIT({});
    }
    return Value();
}

Value SENDMAILSMSWIN::PBEXIT(rt::Args) {
    for (Value* t : {&OMRWLMAIL, &OMRWLSMS})
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
    return ui::TBDATAWINDOW::DESTROY({});
}

const rt::Class& SENDMAILSMSWIN::static_class() {
    using W = SENDMAILSMSWIN;
    static const rt::Class& c =
        ui::window_class<W>("SENDMAILSMSWIN", ui::TBDATAWINDOW::static_class(), SENDMAILSMSWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& SENDMAILSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<SENDMAILSERVER>("SENDMAILSERVER", ui::MRWLBARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& SENDSMSSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<SENDSMSSERVER>("SENDSMSSERVER", ui::MRWLBARRAYSERVER::static_class()).creatable().build();
    return c;
}
