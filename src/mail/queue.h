// Queueing e-mails and SMS messages in the company's queue tables, and
// starting the outside sender programs that deliver them.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/value.h"

namespace mail {

// A table of the current company folder opened shared in the order given;
// a missing table is created first with its index tags (not when read-only).
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order, bool readonly = false);

// INSERTINTOMRWLMAIL(from, to, mobile, message, mail, sms, subject,
// attachment, cc, date = CURRENTDATE, sms text = message): queues an
// e-mail row and/or an SMS row and starts the matching sender. TRUE.
bool INSERTINTOMRWLMAIL(rt::Args a);
// The mail row of INSERTINTOMRWLMAIL (its texts trimmed, an attachment
// that is no file dropped, the CC only when not blank), without starting
// the sender: the row's entry number, or 0 when no row could be added.
long queue_mail(const std::string& to, const std::string& message, const std::string& subject,
                const std::string& attachment, const std::string& cc, const rt::Value& date);
// The unsent, uncancelled mail rows of the current folder's queue that
// carry the attachment (the same file however its path is spelt): an
// earlier send of it that did not go and waits for the next sender.
struct WaitingMail {
    long entry = 0;
    std::string receiver, cc;
};
std::vector<WaitingMail> waiting_with_attachment(const std::string& attachment);
// Whether two mails go to the same receivers (To and CC together, in any
// order and letter case).
bool same_receivers(const std::string& to_a, const std::string& cc_a, const std::string& to_b,
                    const std::string& cc_b);
// Takes a waiting row out of the queue (marks it cancelled, so that no
// sender sends it), under its lock; a row a sender is sending right now is
// waited for, at most `wait_seconds`. What came of it.
enum class Withdrawal { Withdrawn, AlreadySent, Held, Gone };
Withdrawal withdraw_mail(long entry, int wait_seconds = 30);

// UPDEMAIL(subject, receiver, cc, message, attachment): one mail row due
// today. TRUE.
bool UPDEMAIL(const std::string& subject, const std::string& receiver, const std::string& cc,
              const std::string& message, const std::string& attachment);
// UPDSMS(mobile, message): one SMS row due today. TRUE.
bool UPDSMS(const std::string& mobile, const std::string& message);

// The sender programs' command lines (without the program): the company
// folder and the account, each value trimmed and passed as one argument.
// No password is among them: the senders read it from the user's
// protected settings store.
std::vector<std::string> mail_sender_args();
std::vector<std::string> sms_sender_args();
// The sender programs in the program folder (Linux names; empty when absent).
std::string mail_sender_program();
std::string sms_sender_program();

// What keeps CREATEEMAILTHREAD from starting the mail sender now, in the
// order it is checked: the connection, the program, the account.
enum class SenderBlock { None, Offline, NoProgram, NoUser, NoPassword, NoServer };
SenderBlock mail_sender_block();
// The same checks but the connection's: the program and the account.
SenderBlock mail_account_block();

// CREATEEMAILTHREAD / CREATESMSTHREAD: start the sender when the connection
// is active, the program is there and the account is set; never wait. TRUE.
bool CREATEEMAILTHREAD();
bool CREATESMSTHREAD();

}  // namespace mail
