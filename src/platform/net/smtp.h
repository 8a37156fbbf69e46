// Sending mail through an SMTP server (libcurl).
//
// The connection is always encrypted: implicit TLS ("smtps", port 465) or
// STARTTLS on the plain port, and the server's certificate is checked
// against the system's store (or the installation's authorities file, see
// set_ca_file). A server that offers no TLS is left before anything else
// is said: no login, no password, no message.
#pragma once

#include <string>

#include "platform/net/mime.h"

namespace net {

enum class TlsMode {
    Auto,      // implicit TLS on port 465, STARTTLS on any other port
    Implicit,  // TLS from the first byte
    StartTls,  // plain connection upgraded by STARTTLS before anything else
};

struct SmtpAccount {
    std::string server;  // host, or host:port (default port 25; 465 with Implicit)
    std::string user;    // empty: no login
    std::string password;
    TlsMode tls = TlsMode::Auto;
    long timeout_ms = 600000;         // the whole exchange
    long connect_timeout_ms = 20000;  // reaching the server
};

// What kind of failure ended an exchange, for the user's message.
enum class SmtpFailure {
    None,
    Message,      // no message to send: no receiver, a bad address, no server named
    Unreachable,  // the server was not found, did not answer or timed out
    Tls,          // no secure connection: TLS not offered or not agreed on
    Certificate,  // the server's certificate is not one this computer trusts
    Login,        // the server refused the user name or the password
    Refused,      // the server refused the sender, a receiver or the message, or broke off
};

struct SmtpResult {
    bool ok = false;
    std::string error;  // what went wrong, for the user or a log (never the password)
    SmtpFailure failure = SmtpFailure::None;
};

// Sends the message (build_message) to its To, Cc and Bcc receivers. The
// envelope sender is the message's From address; a message without one is
// not sent. ok only when the server accepted the message.
SmtpResult smtp_send(const SmtpAccount& account, const MailMessage& message);

// The file of certificate authorities that TLS peers are checked against,
// in place of the system's store: the environment variable VRQ_CA_FILE
// when set, else the value given here (empty: the system's store).
void set_ca_file(const std::string& path);
std::string ca_file();

}  // namespace net
