// Delivery of the queued rows: the mail queue through an SMTP server and
// the SMS queue through the SMS gateway. Used by the sender programs and by
// the queue sending window.
//
// A row is locked while it is being sent, so that two senders never send it
// both; it is marked SENT (and committed) right after the server accepted
// it, and only then. A row that fails stays queued for a later run.
#pragma once

#include <string>
#include <vector>

#include "platform/net/http.h"
#include "platform/net/smtp.h"

class DBFSERVER;

namespace mail {

// A mail row's texts as the table holds them (the tables' code page).
struct QueuedMail {
    long entry = 0;
    std::string subject, receiver, cc, body, attach;
};

// The mail message of a row: receivers split on "," and ";", texts in
// UTF-8, the attachment read from its path (a missing file leaves the
// message without it and says so in *warning). Sender and reply-to are the
// address as given: a message whose sender or a receiver is not an address
// cannot go (net::build_message says why).
net::MailMessage message_of(const QueuedMail& row, const std::string& from_address, const std::string& from_name,
                            std::string* warning);

QueuedMail queued_mail(DBFSERVER& t);

// The width of the queue's attachment field (MRWLMAIL.ATTACH).
constexpr size_t ATTACH_WIDTH = 255;

// True when the file at the (Windows-form) path can be opened and read as
// a plain file; otherwise *why says, naming the file, what is wrong.
bool attachment_readable(const std::string& path, std::string* why);

struct DeliveryReport {
    int sent = 0;
    int failed = 0;   // refused by the server or the server not reached
    int skipped = 0;  // rows that cannot be sent as they stand (a bad address)
    std::vector<std::string> errors;  // "Entry N: what went wrong"
    net::SmtpFailure failure = net::SmtpFailure::None;  // what ended the run
};

// The mail sender's exit code for its run, and back: 0 when nothing failed,
// else by the failure that ended the run (3 server not reached, 4 no secure
// connection, 5 login refused, 6 mail refused or cut off; 1 anything else,
// which reads back as None).
int sender_exit_code(const DeliveryReport& r);
net::SmtpFailure failure_of_exit_code(int code);

// Sends the unsent rows of MRWLMAIL of the current default folder, in
// entry order, from the address under the sender's name (none when empty).
// A failure of the server ends the run (the rest waits); a sender that is
// no address sends nothing (every row waits, each reported).
DeliveryReport deliver_mail_queue(const net::SmtpAccount& account, const std::string& from_address,
                                  const std::string& from_name = {});

// The SMS gateway as the settings describe it.
struct SmsGateway {
    std::string url;
    std::string user_key, password_key, sender_key, receipt_key, message_key;
    std::string user, password, sender;
    std::string method;  // "POST" or "GET"
};

// One request to the gateway; ok when it answered with a 2xx status.
bool send_sms(const SmsGateway& g, const std::string& mobile, const std::string& text, std::string* error);

// Sends the unsent rows of MRWLSMS of the current default folder.
DeliveryReport deliver_sms_queue(const SmsGateway& g);

// The tables' texts as UTF-8 and back.
std::string to_utf8(const std::string& table_text);

}  // namespace mail
