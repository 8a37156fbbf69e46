/*
 * Sends the queued mail and SMS rows and reports what became of them. Both queue runs walk their
 * table in tag order, pass over sent and cancelled rows, claim a row by locking it, send it, and
 * mark it sent before the lock is released. A mail row goes from the table through queued_mail and
 * message_of to the SMTP call; an SMS row goes through send_sms to an HTTP request. A row that
 * cannot go as it stands is skipped and the run continues, while a failed send ends the run. The
 * two exit code functions carry the kind of failure across a process boundary as a number.
 */
#include "mail/delivery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/dbfserver.h"
#include "core/fieldtext.h"
#include "mail/names.cls.h"
#include "mail/queue.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "platform/os/codepage.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace mail {

namespace {

// An empty file counts as read and gives an empty text; false means only that the file could not
// be opened.
bool read_file(const std::string& linux_path, std::string& out) {
    std::ifstream in(linux_path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Cuts after the last backslash, slash or colon, so "C:\DOCS\bill.pdf" and "C:bill.pdf" both give
// "bill.pdf". A path ending in a separator gives "".
std::string base_name(const std::string& windows_path) {
    const size_t cut = windows_path.find_last_of("\\/:");
    return cut == std::string::npos ? windows_path : windows_path.substr(cut + 1);
}

// Takes the row when no other sender holds it and it is still unsent.
// Queue is the table's class (MRWLMAIL or MRWLSMS).
template <class Queue>
bool claim(DBFSERVER& t) {
    // A row locked elsewhere is passed over, not waited for; it stays queued for a later run.
    if (!t.rlock_current()) return false;
    // Moves nowhere but reads the row afresh under the lock. Another sender may have sent it
    // between the caller's test of SENT and this lock, and the test below must see that.
    t.skip(0);
    if (rt::is_true(t.get(Queue::Fld::SENT()))) {
        t.unlock();
        return false;
    }
    // The row stays locked on true: the caller has to release it on every path, by mark_sent or by
    // unlock.
    return true;
}

template <class Queue>
void mark_sent(DBFSERVER& t) {
    t.put(Queue::Fld::SENT(), Value(true));
    // Committed before the unlock, so that the next sender to get the lock finds SENT already set.
    t.commit();
    t.unlock();
}

}  // namespace

std::string to_utf8(const std::string& s) { return os::cp437_to_utf8(s); }

bool attachment_readable(const std::string& path, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = "The attachment " + path + " cannot be read: " + reason + ".";
        return false;
    };
    // Opening alone proves too little: a directory also opens read-only. Hence the check for a
    // regular file and the trial read of one byte, where 0 bytes (an empty file) still counts as
    // readable.
    const int fd = ::open(os::resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char probe;
    const bool reads = plain && ::read(fd, &probe, 1) >= 0;
    // Kept before close, which may change errno, so that the reason reported is the one from the
    // read.
    const int err = errno;
    ::close(fd);
    if (!plain) return fail("it is not a file");
    if (!reads) return fail(std::strerror(err));
    return true;
}

QueuedMail queued_mail(DBFSERVER& t) {
    QueuedMail q;
    const Value n = t.get(names::MRWLMAIL::Fld::ENTRYNO());
    // An entry number that is not numeric becomes 0 and shows up as "Entry 0" in the report.
    q.entry = n.is_number() ? static_cast<long>(n.number_value()) : 0;
    q.subject = core::trimmed(t, names::MRWLMAIL::Fld::SUBJECT());
    q.receiver = core::trimmed(t, names::MRWLMAIL::Fld::RECEIVER());
    q.cc = core::trimmed(t, names::MRWLMAIL::Fld::CC());
    // Only trailing blanks are cut from the body, so an indented first line keeps its indent.
    q.body = rt::rtrim(rt::string_or_empty(t.get(names::MRWLMAIL::Fld::MESSAGE())));
    q.attach = core::trimmed(t, names::MRWLMAIL::Fld::ATTACH());
    return q;
}

net::MailMessage message_of(const QueuedMail& row, const std::string& from_address, const std::string& from_name,
                            std::string* warning) {
    net::MailMessage m;
    // Taken as given: a sender that is no address keeps the mail from going
    // (build_message says so), never sends it without a From.
    m.from_address = from_address;
    m.from_name = to_utf8(from_name);
    m.reply_to = m.from_address;
    m.to = net::split_addresses(to_utf8(row.receiver));
    m.cc = net::split_addresses(to_utf8(row.cc));
    m.subject = to_utf8(row.subject);
    m.body = to_utf8(row.body);
    if (!row.attach.empty()) {
        net::Attachment a;
        a.name = to_utf8(base_name(row.attach));
        // A file that cannot be read does not stop the message here. deliver_mail_queue therefore
        // tests the attachment beforehand, and this warning is left for a file that disappears
        // between the two steps.
        if (read_file(os::resolve(row.attach), a.content))
            m.attachments.push_back(std::move(a));
        else if (warning)
            *warning = "The attachment " + row.attach + " was not found; the message goes without it.";
    }
    return m;
}

DeliveryReport deliver_mail_queue(const net::SmtpAccount& account, const std::string& from_address,
                                  const std::string& from_name) {
    DeliveryReport r;
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO());
    // A table that did not open gives an empty report, with no error and nothing counted.
    if (!t->used()) return r;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        if (rt::is_true(t->get(names::MRWLMAIL::Fld::SENT())) || rt::is_true(t->get(names::MRWLMAIL::Fld::CANCEL())))
            continue;
        if (!claim<MRWLMAIL>(*t)) continue;
        const QueuedMail q = queued_mail(*t);
        // A mail is never sent without the file it was queued with: the row
        // waits, and the reason is reported.
        std::string why;
        if (!q.attach.empty() && !attachment_readable(q.attach, &why)) {
            r.errors.push_back("Entry " + std::to_string(q.entry) + ": " + why + " The mail is not sent.");
            ++r.skipped;
            // Each way past a claimed row unlocks it first; otherwise other senders could not take
            // it while this run goes on.
            t->unlock();
            continue;
        }
        std::string warning;
        const net::MailMessage m = message_of(q, from_address, from_name, &warning);
        if (!warning.empty()) r.errors.push_back("Entry " + std::to_string(q.entry) + ": " + warning);
        std::string err;
        // A trial build whose text is thrown away: only an empty result matters, with the reason
        // in err. Doing it before smtp_send keeps a bad address a matter of this one row, counted
        // as skipped, instead of a failure that ends the run.
        if (net::build_message(m, "-", "<-@->", &err).empty()) {
            r.errors.push_back("Entry " + std::to_string(q.entry) + ": " + err);
            ++r.skipped;
            t->unlock();
            continue;
        }
        const net::SmtpResult s = net::smtp_send(account, m);
        if (!s.ok) {
            r.errors.push_back("Entry " + std::to_string(q.entry) + ": " + s.error);
            // Since the loop breaks right after this, failed is at most 1 per run and failure
            // belongs to that one row.
            r.failure = s.failure;
            ++r.failed;
            t->unlock();
            break;
        }
        mark_sent<MRWLMAIL>(*t);
        ++r.sent;
    }
    t->CLOSE();
    return r;
}

namespace {

struct ExitKind {
    int code;
    net::SmtpFailure failure;
};
// Read in both directions, so each code and each failure may stand here only once. Code 5 reads
// back as Login, and Login gives 5 again.
constexpr ExitKind kExitKinds[] = {{3, net::SmtpFailure::Unreachable},
                                   {4, net::SmtpFailure::Tls},
                                   {5, net::SmtpFailure::Login},
                                   {6, net::SmtpFailure::Refused},
                                   {7, net::SmtpFailure::Certificate}};

}  // namespace

int sender_exit_code(const DeliveryReport& r) {
    // Skipped rows do not count as failure: a run with 0 failed and 3 skipped still exits with 0.
    if (!r.failed) return 0;
    for (const ExitKind& k : kExitKinds)
        if (k.failure == r.failure) return k.code;
    return 1;
}

net::SmtpFailure failure_of_exit_code(int code) {
    for (const ExitKind& k : kExitKinds)
        if (k.code == code) return k.failure;
    return net::SmtpFailure::None;
}

bool send_sms(const SmsGateway& g, const std::string& mobile, const std::string& text, std::string* error) {
    net::HttpParams p;
    auto add = [&p](const std::string& key, const std::string& value) {
        // A parameter whose key is blank in the settings is left out of the request altogether.
        // Keys are trimmed, values pass unchanged.
        if (!rt::alltrim(key).empty()) p.emplace_back(rt::alltrim(key), value);
    };
    add(g.user_key, g.user);
    add(g.password_key, g.password);
    add(g.sender_key, g.sender);
    add(g.receipt_key, rt::alltrim(mobile));
    add(g.message_key, to_utf8(text));
    // Whatever is not GET is sent as POST, an empty setting included; " get " counts as GET.
    const std::string method = rt::upper(rt::alltrim(g.method)) == "GET" ? "GET" : "POST";
    const net::HttpResult r = net::http_request(method, rt::alltrim(g.url), p);
    if (!r.ok) {
        if (error) *error = r.error;
        return false;
    }
    // An answer from the gateway is not yet success: 200 to 299 pass, while 302 or 500 leave the
    // row unsent with the status in the error.
    if (r.status < 200 || r.status > 299) {
        if (error) *error = "The SMS gateway answered " + std::to_string(r.status);
        return false;
    }
    return true;
}

DeliveryReport deliver_sms_queue(const SmsGateway& g) {
    DeliveryReport r;
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLSMS(), names::MRWLSMS::Tag::SS_NO());
    if (!t->used()) return r;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        if (rt::is_true(t->get(names::MRWLSMS::Fld::SENT())) || rt::is_true(t->get(names::MRWLSMS::Fld::CANCEL())))
            continue;
        if (!claim<MRWLSMS>(*t)) continue;
        const Value n = t->get(names::MRWLSMS::Fld::ENTRYNO());
        const std::string entry = std::to_string(n.is_number() ? static_cast<long>(n.number_value()) : 0);
        std::string err;
        if (!send_sms(g, core::trimmed(*t, names::MRWLSMS::Fld::MOBILE()),
                      rt::rtrim(rt::string_or_empty(t->get(names::MRWLSMS::Fld::MESSAGE()))), &err)) {
            r.errors.push_back("Entry " + entry + ": " + err);
            ++r.failed;
            t->unlock();
            // The first failure ends the run, whether the gateway was not reached or it refused
            // this one message. The report's failure stays None here, so sender_exit_code would
            // give 1 for it.
            break;
        }
        mark_sent<MRWLSMS>(*t);
        ++r.sent;
    }
    t->CLOSE();
    return r;
}

}  // namespace mail
