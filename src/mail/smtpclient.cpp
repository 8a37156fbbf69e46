/*
 * Lets scripts compose a mail in a CEMAIL and send it with a MYSMTP, over the same message builder
 * and SMTP code that C++ callers use. The message is only a set of loosely typed fields until
 * SENDMAIL reads them, so they may be changed up to that call. SENDMAIL converts them into a
 * net::MailMessage, reports progress before and after through INTERNETSTATUS, and answers with
 * plain success or failure.
 */
#include "mail/smtpclient.h"

#include <filesystem>

#include "mail/delivery.h"
#include "mail/smtpclient.names.h"
#include "platform/gui/model.h"
#include "platform/net/smtp.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

std::string CEMAIL::ADDATTACHMENT(const Value& path) {
    const std::string p = rt::alltrim(rt::string_or_empty(path));
    // Only the path is kept, so the file must still be there when SENDMAIL builds the message.
    if (p.empty() || !std::filesystem::is_regular_file(os::resolve(p))) return "File not found: " + p;
    // If a script has put something other than an array into ATTACHMENTS, the list starts afresh
    // with this file.
    rt::Array list = ATTACHMENTS.is_array() ? ATTACHMENTS.array_value() : rt::Array();
    list.add(Value(p));
    ATTACHMENTS = Value(list);
    return {};
}

bool CEMAIL::SETHEADERINFO() { return true; }

Value MYSMTP::INIT(rt::Args a) {
    // An owner without an INTERNETSTATUS method is not kept, so the client can later send to OWNER
    // after checking only that it is an object.
    if (a[0].is_object() && rt::is_method(*a[0].object_value(), ::names::MYSMTP::Msg::INTERNETSTATUS())) OWNER = a[0];
    MESSAGE = a[1];
    SERVER = a[2];
    return Value(this);
}

bool MYSMTP::INTERNETSTATUS(rt::Args a) {
    bool answer = false;
    // The owner gets the status and the value after it, without the first argument.
    if (OWNER.is_object()) answer = rt::is_true(rt::send(OWNER, ::names::MYSMTP::Msg::INTERNETSTATUS(), {a[1], a[2]}));
    const long status = a[1].is_number() ? a[1].as_long() : 0;
    if (status == 30) {
        // Sending a request: let the windows repaint meanwhile.
        while (gui::model().pump()) {
        }
        // Status 30 is answered true whatever the owner said; for other statuses the owner's
        // answer stands, or false without an owner.
        answer = true;
    }
    return answer;
}

bool MYSMTP::SENDMAIL() {
    auto* m = MESSAGE.is_object() ? dynamic_cast<CEMAIL*>(MESSAGE.object_value()) : nullptr;
    // MESSAGE may hold any value a script passed; one that is no CEMAIL ends here, before any
    // progress report.
    if (!m) return false;
    mail::QueuedMail q;
    q.subject = rt::string_or_empty(m->SUBJECT);
    q.receiver = rt::string_or_empty(m->DESTLIST);
    q.cc = rt::string_or_empty(m->CCLIST);
    q.body = rt::string_or_empty(m->MAILBODY);
    net::MailMessage msg = mail::message_of(q, rt::alltrim(rt::string_or_empty(m->FROMADDRESS)),
                                            rt::string_or_empty(m->FROMNAME), nullptr);
    // The blind copies are set on the finished message, as q does not carry them.
    msg.bcc = net::split_addresses(mail::to_utf8(rt::string_or_empty(m->BCCLIST)));
    const std::string reply = rt::alltrim(rt::string_or_empty(m->REPLYTO));
    // An empty or invalid REPLYTO leaves the reply address that message_of chose.
    msg.reply_to = net::valid_address(reply) ? reply : msg.reply_to;
    if (m->ATTACHMENTS.is_array())
        for (const Value& f : m->ATTACHMENTS.array_value()) {
            // Each path passes through message_of in a mail of its own, from which only the
            // attachments are taken over.
            mail::QueuedMail one;
            one.attach = rt::string_or_empty(f);
            for (auto& att : mail::message_of(one, "", "", nullptr).attachments)
                msg.attachments.push_back(std::move(att));
        }
    net::SmtpAccount account;
    account.server = rt::alltrim(rt::string_or_empty(SERVER));
    account.user = rt::alltrim(rt::string_or_empty(USERNAME));
    // Not trimmed, unlike server and user, since spaces can belong to a password.
    account.password = rt::string_or_empty(PASSWORD);
    account.tls = rt::is_true(SECURESMTP) ? net::TlsMode::Implicit : net::TlsMode::StartTls;
    // Zero, a negative number or a value that is no number keeps the default of SmtpAccount.
    if (TIMEOUT.is_number() && TIMEOUT.as_long() > 0) account.connect_timeout_ms = TIMEOUT.as_long();
    // Windows repaint here, before the send starts; the answers of both reports are ignored, so an
    // owner cannot stop the send through them.
    INTERNETSTATUS({Value(), Value(30), Value(), Value(0)});
    const bool ok = net::smtp_send(account, msg).ok;
    INTERNETSTATUS({Value(), Value(31), Value(), Value(0)});
    return ok;
}

const rt::Class& CEMAIL::static_class() {
    using C = CEMAIL;
    static const rt::Class& c = rt::ClassDef<C>("CEMAIL")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MYSMTP::static_class() {
    using S = MYSMTP;
    static const rt::Class& c = rt::ClassDef<S>("MYSMTP")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
