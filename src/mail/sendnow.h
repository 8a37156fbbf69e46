// Sending a mail the user has just queued, at once, and saying what became
// of it (the e-mail window's Send). The mail sender program is started on
// the queue as CREATEEMAILTHREAD starts it, and waited for behind a
// progress window that can be stopped; the queue row tells whether the
// mail went out, and the sender's report and exit code why it did not.
#pragma once

#include <string>
#include <vector>

#include "mail/queue.h"
#include "platform/net/smtp.h"
#include "platform/runtime/value.h"

namespace mail {

// A mail the sender delivered, as its row holds it.
struct DeliveredMail {
    long entry = 0;
    std::string receiver, attach;
};

struct SendOutcome {
    bool sent = false;
    // Every row of the queue the wait saw go out, in entry order: the mail
    // itself and any that waited in the queue before it and went with it.
    std::vector<DeliveredMail> delivered;
    SenderBlock block = SenderBlock::None;              // the sender was not started
    net::SmtpFailure failure = net::SmtpFailure::None;  // what the server did
    bool stopped = false;                               // the user stopped the wait
    // For the user when the mail did not go: why, naming the mail server,
    // and that the mail stays queued. Never a password.
    std::string text;
};

// Starts the mail sender on the queue and waits for it; the row of the
// entry number tells whether the mail went out. The progress window and
// its Quit (which ends the sender; the row stays queued) are owner's.
SendOutcome send_queued_mail(long entry, const rt::Value& owner);

// The user's text for a sender that cannot be started.
std::string blocked_text(SenderBlock b);

// The queue's closing words of every text above.
inline constexpr const char* kQueuedNotSent = "The mail was queued and not sent.";

}  // namespace mail
