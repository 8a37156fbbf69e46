/*
 * Sends the queued mail at once by running the separate sender program, and tells the caller how
 * it went for one entry. It checks that nothing blocks sending, notes which rows wait, starts the
 * program with its error stream in a scratch file, watches it from a progress window and then
 * reads the queue again. The SENT flag in the queue decides success; the exit code and the report
 * lines only serve to word a failure. The texts about unsent mail all end with the same notice.
 */
#include "mail/sendnow.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/names.cls.h"
#include "mail/tables.names.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace mail {

namespace {

// The server the mail goes to, as the boxes name it.
std::string mail_server_name() { return sending_account().server; }

// How long a row another sender holds is waited for.
constexpr int kHeldRowWaitSeconds = 60;

std::string with_tail(const std::string& why) { return why + "\r\n" + kQueuedNotSent; }

// The row's SENT flag as the queue holds it now.
bool row_sent(long entry) {
    // The table is opened anew on each call, because another process sets the flag while this one
    // polls for it. A table that cannot be opened gives false, the same as an entry that is not
    // found.
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO(), true);
    bool sent = false;
    if (t->used()) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            const Value n = t->get(names::MRWLMAIL::Fld::ENTRYNO());
            if (n.is_number() && static_cast<long>(n.number_value()) == entry) {
                sent = rt::is_true(t->get(names::MRWLMAIL::Fld::SENT()));
                break;
            }
        }
        t->CLOSE();
    }
    return sent;
}

// The unsent rows of the queue (sent: those marked sent), in entry order.
std::vector<DeliveredMail> rows_of_queue(bool sent) {
    std::vector<DeliveredMail> out;
    rt::Ref<DBFSERVER> t = open_table(names::mail::cls::MRWLMAIL(), names::MRWLMAIL::Tag::SM_NO(), true);
    if (t->used()) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            // Cancelled rows are in neither list, even when they are also marked sent.
            if (rt::is_true(t->get(names::MRWLMAIL::Fld::SENT())) != sent ||
                rt::is_true(t->get(names::MRWLMAIL::Fld::CANCEL())))
                continue;
            const Value n = t->get(names::MRWLMAIL::Fld::ENTRYNO());
            // A row whose entry number is not numeric is kept, with 0 as its number.
            out.push_back({n.is_number() ? static_cast<long>(n.number_value()) : 0,
                           core::trimmed(*t, names::MRWLMAIL::Fld::RECEIVER()),
                           core::trimmed(*t, names::MRWLMAIL::Fld::ATTACH())});
        }
        t->CLOSE();
    }
    return out;
}

// Of the rows that waited, those that are marked sent now.
std::vector<DeliveredMail> gone_since(const std::vector<DeliveredMail>& waiting) {
    std::vector<DeliveredMail> out;
    const std::vector<DeliveredMail> sent = rows_of_queue(true);
    for (const DeliveredMail& w : waiting)
        for (const DeliveredMail& s : sent)
            if (s.entry == w.entry) {
                // With entries 4 and 5 waiting and 1 and 4 now marked sent, only 4 is returned. It
                // does not matter which sender delivered it.
                out.push_back(w);
                break;
            }
    return out;
}

// The sender's report lines "SendEMail: Entry N: text", as {N, text}.
struct ReportLine {
    long entry;
    std::string text;
};

// "SendEMail: Entry 12: refused: 550" gives {12, "refused: 550"}: the number ends at the first ":
// " after the head, so later colons stay in the text. Lines without the head, such as a general
// error of the program, are dropped.
std::vector<ReportLine> report_lines(const std::string& report) {
    std::vector<ReportLine> out;
    std::istringstream in(report);
    const std::string head = "SendEMail: Entry ";
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(head, 0) != 0) continue;
        const size_t colon = line.find(": ", head.size());
        if (colon == std::string::npos) continue;
        out.push_back({std::atol(line.substr(head.size(), colon - head.size()).c_str()), line.substr(colon + 2)});
    }
    return out;
}

// A scratch file for the sender's error stream; empty when none can be made.
std::string scratch_report() {
    // mkstemp overwrites the six X characters in the string itself and creates the file, so t
    // holds the real name afterwards. Only the name is needed, hence the descriptor is closed.
    std::string t = (std::filesystem::temp_directory_path() / "vrq-sendemail-XXXXXX").string();
    const int fd = ::mkstemp(t.data());
    if (fd < 0) return {};
    ::close(fd);
    return t;
}

}  // namespace

std::string blocked_text(SenderBlock b) {
    const std::string s = mail_server_name();
    switch (b) {
        case SenderBlock::None:
            return {};
        case SenderBlock::Offline: {
            const std::string user = user_prefix();
            // The flag separates two causes: a user who may connect is told that the connection is
            // inactive, another that it is switched off.
            const bool allowed = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT());
            // At the company list no user is logged in.
            if (allowed) return with_tail("The internet connection is not active.");
            return with_tail(user.empty() ? "The internet connection is off."
                                          : "Internet connection is off for this user (" + user + ").");
        }
        case SenderBlock::NoProgram:
            return with_tail("The mail sender SendEMail is not installed in the program's folder.");
        case SenderBlock::NoUser:
            // Without a server name there is nothing to name in the message, so both missing
            // settings are reported together.
            if (s.empty())
                return with_tail(
                    "No SMTP account is set up: neither a user name nor a mail server; set them with "
                    "\"Configure SMTP Server\".");
            return with_tail("No SMTP user name is set up for the mail server " + s +
                             "; set it with \"Configure SMTP Server\".");
        case SenderBlock::NoPassword:
            return with_tail("No SMTP password is set up for " + sending_account().user + " on the mail server " + s +
                             "; set it with \"Configure SMTP Server\".");
        case SenderBlock::NoServer:
            return with_tail("No SMTP server is set up for the user name " + sending_account().user +
                             "; set it with \"Configure SMTP Server\".");
    }
    // Reached only by a value outside the cases above.
    return {};
}

// The entry only selects the row whose outcome is reported; the sender is not told of it and works
// through the unsent rows of the queue. Other rows that went are returned in delivered.
SendOutcome send_queued_mail(long entry, const Value& owner) {
    SendOutcome out;
    out.block = mail_sender_block();
    if (out.block != SenderBlock::None) {
        out.text = blocked_text(out.block);
        return out;
    }
    const SendingAccount account = sending_account();
    const std::string &s = account.server, &user = account.user;
    // Has to be read before the sender starts, or rows it marks quickly would be missing from the
    // comparison made by gone_since.
    const std::vector<DeliveredMail> waiting = rows_of_queue(false);
    const std::string report_file = scratch_report();
    os::RunOptions options;
    options.error_file = report_file;
    os::Result<os::Process> p = os::start(mail_sender_program(), mail_sender_args(), options);
    if (!p.ok()) {
        // This early return does not reach the removal further down, so the scratch file is
        // deleted here.
        if (!report_file.empty()) ::unlink(report_file.c_str());
        out.text = with_tail("The mail sender " + mail_sender_program() + " could not be started.");
        return out;
    }
    std::optional<int> code;
    std::string report;
    auto read_report = [&] {
        // A failed read leaves the report as it was, so without a scratch file the messages just
        // lack the sender's detail.
        if (os::Result<std::string> r = os::read_file(report_file); r.ok()) report = r.value;
    };
    // Looks at the text already loaded, so read_report has to run first.
    auto reported = [&] {
        for (const ReportLine& l : report_lines(report))
            if (l.entry == entry) return true;
        return false;
    };
    util::ui().run_progress(owner, "Sending Mail", true, [&](util::Progress& progress) {
        const auto began = std::chrono::steady_clock::now();
        // The pause paces both loops below to roughly ten rounds a second, which is also how soon
        // a stop by the user is noticed.
        auto step = [&] {
            const long seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count();
            progress.update(seconds, 0, "Sending the mail through " + s + " ...", true);
            os::sleep_ms(100);
        };
        // An empty result means the sender still runs. The test is for presence, not value, so
        // exit code 0 ends the loop too.
        while (!(code = p.value.try_wait())) {
            if (!progress.ok()) {
                // Stopped by the user: the row stays queued for a later run.
                ::kill(p.value.pid(), SIGKILL);
                // The killed process still has to be waited for, or it would remain as a zombie.
                os::Result<int> ended = p.value.wait();
                code = ended.ok() ? ended.value : -1;
                out.stopped = true;
                return;
            }
            step();
        }
        read_report();
        // A run that passed the row over without a word found it held by
        // another sender (the timer's, another station's): its end is
        // waited for a while too.
        if (*code != 0 || reported()) return;
        // The limit counts from the sender's end, not from the start of the run. The message for
        // this case says "a minute", so it has to change together with kHeldRowWaitSeconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kHeldRowWaitSeconds);
        while (!row_sent(entry) && std::chrono::steady_clock::now() < until) {
            if (!progress.ok()) {
                // The sender has already ended here, so there is nothing to kill and its exit code
                // 0 is kept.
                out.stopped = true;
                return;
            }
            step();
        }
    });
    if (!report_file.empty()) {
        // After a stop during the run the report has not been read yet; it must be read before the
        // file is removed.
        if (report.empty()) read_report();
        ::unlink(report_file.c_str());
    }
    out.delivered = gone_since(waiting);
    // The flag outranks the exit code and a stop: the row may have gone before the run failed on
    // another one or was stopped.
    out.sent = row_sent(entry);
    if (out.sent) {
        account_used();
        return out;
    }
    out.failure = failure_of_exit_code(code.value_or(-1));
    // The row's own line, else the line of the failure that ended the run.
    const std::vector<ReportLine> lines = report_lines(report);
    // For entry 5, the lines {5, "unknown mailbox"} and {7, "timed out"} give own "unknown
    // mailbox" and last "timed out", and own is used. For entry 6 own stays empty and "timed out"
    // is used.
    std::string own, last;
    for (const ReportLine& l : lines) {
        if (l.entry == entry) own = l.text;
        last = l.text;
    }
    const std::string detail = own.empty() ? last : own;
    // Closes the sentence in either case: " (timed out)." with a detail, a bare "." without one.
    const std::string in_brackets = detail.empty() ? std::string(".") : " (" + detail + ").";
    using F = net::SmtpFailure;
    // The order matters. A stop comes first because a killed sender's exit code says nothing about
    // the server, and exit code 0 comes after the row's own line, so that it stands for a wait
    // that ran out.
    if (out.stopped)
        out.text = with_tail("Sending through the mail server " + s + " was stopped.");
    else if (out.failure == F::Unreachable)
        out.text = with_tail("The mail server " + s + " could not be reached" + in_brackets);
    else if (out.failure == F::Tls)
        out.text = with_tail("No secure connection (TLS) could be made with the mail server " + s + in_brackets);
    else if (out.failure == F::Certificate)
        out.text = with_tail("The mail server " + s +
                             " showed a certificate that this computer does not trust (one it signed itself, or "
                             "one of an authority this computer does not know), so no secure connection was made.");
    else if (out.failure == F::Login)
        out.text = with_tail("The mail server " + s + " refused the login of " + user + in_brackets);
    else if (out.failure == F::Refused)
        out.text = with_tail("The mail server " + s + " did not accept the mail" + in_brackets);
    else if (!own.empty())
        out.text = with_tail("The mail could not be sent through the mail server " + s + ": " + own);
    else if (code.value_or(-1) == 0)
        out.text = with_tail("Another mail sender holds the mail for the mail server " + s +
                             "; it had not gone after a minute.");
    else
        out.text = with_tail("The mail sender did not send the mail through the mail server " + s +
                             (detail.empty() ? " (exit code " + std::to_string(code.value_or(-1)) + ")." : in_brackets));
    return out;
}

}  // namespace mail
