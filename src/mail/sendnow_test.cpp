// A queued mail sent at once by the started sender, waited for: it arrives
// at a real mail server and its row is marked sent, or the user's text says
// why not (naming the server), and the mail stays queued.
#include "mail/sendnow.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/testkit.h"
#include "platform/os/process.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/settings.h"

using namespace mailtest;

namespace {

class SendNow : public MailFixture {
protected:
    // Rows of earlier cases take no part in the next.
    void cancel_all() {
        auto t = open("MRWLMAIL", Value(true), Value(1));
        for (t->go_top(); !t->eof(); t->skip(1))
            if (t->rlock_current()) {
                t->put("CANCEL"_sym, Value(true));
                t->commit();
                t->unlock();
            }
        t->CLOSE();
    }
    long queue_one(const std::string& subject, const std::string& attachment = "") {
        cancel_all();
        return mail::queue_mail("to@example.test", "Data attached.", subject, attachment, "", Value());
    }
    std::string sent_flag(long entry) {
        const auto rows = queue("MRWLMAIL", {"ENTRYNO", "SENT"});
        for (const auto& r : rows)
            if (r[0] == std::to_string(entry)) return r[1];
        return "?";
    }
};

TEST_F(SendNow, TheMailArrivesBeforeTheCallReturnsAndItsRowIsMarkedSent) {
    smtp.start();
    mail_account(smtp.address());
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::ofstream(dir.file("0A12034S.zip"), std::ios::binary) << bytes;
    const long entry = queue_one("Sales", dir.win() + "0A12034S.zip");
    const mail::SendOutcome r = mail::send_queued_mail(entry, Value());
    EXPECT_TRUE(r.sent) << r.text;
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(sent_flag(entry), "T");
    ASSERT_EQ(smtp.messages().size(), 1u);
    EXPECT_NE(nettest::parse_mail(smtp.messages()[0].raw, smtp.dir()).find("Attachment: 0A12034S.zip " + nettest::hex(bytes)),
              std::string::npos);
    EXPECT_EQ(ui.progress_caption, "Sending Mail");
    EXPECT_TRUE(ui.progress_quit_allowed);
}

TEST_F(SendNow, AMailThatDoesNotGoStaysQueuedAndTheTextSaysWhyNamingTheServer) {
    nettest::SmtpServer down;
    down.start();
    const std::string down_address = down.address();
    down.stop();
    testkit::TempDir empty;
    struct Case {
        const char* name;
        std::function<std::string()> set_up;  // the server's address
        mail::SenderBlock block;
        net::SmtpFailure failure;
        std::string text;  // the first line; {S} stands for the server
    };
    nettest::SmtpServer other;
    // A server of the options, with the account set up for it.
    auto served = [&](nettest::SmtpOptions o) {
        return [&other, this, o] {
            other.start(o);
            mail_account(other.address());
            return other.address();
        };
    };
    const Case cases[] = {
        {"offline user",
         [&] {
             mail_account("mail.example.test:587");
             set_global("LACTIVECONNECTION"_sym, Value(false));
             set_global("CUSERCODE"_sym, Value(" clerk "));
             return std::string("mail.example.test:587");
         },
         mail::SenderBlock::Offline, net::SmtpFailure::None, "Internet connection is off for this user (CLERK)."},
        {"no sender program",
         [&] {
             mail_account("mail.example.test:587");
             os::set_program_dir(empty.str());
             return std::string("mail.example.test:587");
         },
         mail::SenderBlock::NoProgram, net::SmtpFailure::None,
         "The mail sender SendEMail is not installed in the program's folder."},
        {"no server",
         [&] {
             mail_account(" ");
             return std::string();
         },
         mail::SenderBlock::NoServer, net::SmtpFailure::None,
         "No SMTP server is set up for the user name sender@example.test; set it with \"Configure SMTP Server\"."},
        {"no password",
         [&] {
             mail_account("mail.example.test:587", "");
             return std::string("mail.example.test:587");
         },
         mail::SenderBlock::NoPassword, net::SmtpFailure::None,
         "No SMTP password is set up for sender@example.test on the mail server {S}; set it with \"Configure SMTP "
         "Server\"."},
        {"server stopped",
         [&] {
             mail_account(down_address);
             return down_address;
         },
         mail::SenderBlock::None, net::SmtpFailure::Unreachable, "The mail server {S} could not be reached ("},
        {"no TLS", served({.tls = "none"}),
         mail::SenderBlock::None, net::SmtpFailure::Tls,
         "No secure connection (TLS) could be made with the mail server {S} ("},
        // A server with a certificate of its own, which this computer has
        // not been told to trust: said in the program's words.
        {"own certificate",
         [&] {
             const std::string address = served({})();
             ::unsetenv("VRQ_CA_FILE");
             return address;
         },
         mail::SenderBlock::None, net::SmtpFailure::Certificate,
         "The mail server {S} showed a certificate that this computer does not trust (one it signed itself, or one "
         "of an authority this computer does not know), so no secure connection was made."},
        {"wrong password", served({.password = "another"}),
         mail::SenderBlock::None, net::SmtpFailure::Login,
         "The mail server {S} refused the login of sender@example.test ("},
        {"cut off mid-message", served({.drop = true}),
         mail::SenderBlock::None, net::SmtpFailure::Refused, "The mail server {S} did not accept the mail ("},
        // The SMTP user is the mail's sender: one that is no address would
        // send a mail without a From.
        {"SMTP user no address",
         [&] {
             other.start({.user = "clerk1"});
             mail_account(other.address());
             mail_setting("MAILURADD", "clerk1");
             return other.address();
         },
         mail::SenderBlock::None, net::SmtpFailure::None,
         "The mail could not be sent through the mail server {S}: Invalid sender address: clerk1"},
    };
    for (const Case& c : cases) {
        os::set_program_dir(os::test::senders_dir());
        set_global("CUSERCODE"_sym, Value(""));
        const std::string server = c.set_up();
        const long entry = queue_one(c.name);
        ASSERT_GT(entry, 0) << c.name;
        const mail::SendOutcome r = mail::send_queued_mail(entry, Value());
        nettest::Certificate::trust();
        EXPECT_FALSE(r.sent) << c.name;
        EXPECT_EQ(r.block, c.block) << c.name;
        EXPECT_EQ(r.failure, c.failure) << c.name << ": " << r.text;
        std::string first = c.text;
        if (const size_t at = first.find("{S}"); at != std::string::npos) first.replace(at, 3, server);
        EXPECT_EQ(r.text.rfind(first, 0), 0u) << c.name << ": " << r.text;
        const std::string tail = std::string("\r\n") + mail::kQueuedNotSent;
        EXPECT_EQ(r.text.size() > tail.size() ? r.text.substr(r.text.size() - tail.size()) : "", tail) << r.text;
        EXPECT_EQ(r.text.find("s3cret"), std::string::npos) << r.text;
        EXPECT_EQ(sent_flag(entry), "F") << c.name;
        EXPECT_TRUE(other.messages().empty()) << c.name;
        other.stop();
    }
}

// The account saved by the SMTP settings while the company was open; the
// mail sent while the program folder is the default one (the company list
// open after Change Company): the sender logs in with the account's whole
// password. Settings this session holds but no folder keeps are no
// account: the sender is not started to log in with them.
TEST_F(SendNow, TheAccountsPasswordIsFoundWhicheverFolderIsTheDefaultOne) {
    smtp.start();
    set_global("LACTIVECONNECTION"_sym, Value(true));
    set_global("CUSERCODE"_sym, Value("ADMIN"));
    mail::UserAccount account;
    account.address = account.username = "sender@example.test";
    account.server = smtp.address();
    account.password = "s3cret pass";
    account.authentication = true;
    mail::save_account(account);
    ASSERT_TRUE(mail::save_sender_password("sender@example.test", smtp.address(), "s3cret pass"));
    testkit::TempDir program;
    const std::string company = rt::settings().default_dir;
    rt::settings().default_dir = program.win();
    const long entry = mail::queue_mail("to@example.test", "The list.", "Companies", "", "", Value());
    ASSERT_GT(entry, 0);
    mail::SendOutcome r = mail::send_queued_mail(entry, Value());
    EXPECT_TRUE(r.sent) << r.text;
    EXPECT_NE(smtp.events().find("AUTH sender@example.test tls=True ok=True len=11"), std::string::npos)
        << smtp.events();
    EXPECT_EQ(smtp.messages().size(), 1u);

    // Another user, without an account of his own, and mail settings typed
    // into this session's settings but kept nowhere.
    set_global("CUSERCODE"_sym, Value("CLERK"));
    set_global("MAILURADD"_sym, Value("sender@example.test"));
    set_global("MAILSERVER"_sym, Value(smtp.address()));
    set_global("MAILURPASS"_sym, Value("s3cret pass"));
    const long other = mail::queue_mail("to@example.test", "Again.", "Companies", "", "", Value());
    r = mail::send_queued_mail(other, Value());
    EXPECT_FALSE(r.sent);
    EXPECT_EQ(r.block, mail::SenderBlock::NoUser) << r.text;
    EXPECT_EQ(smtp.messages().size(), 1u);
    rt::settings().default_dir = company;
}

TEST_F(SendNow, TheRowsOwnFaultIsTheTextAndQuitStopsTheSenderLeavingTheRowQueued) {
    smtp.start();
    mail_account(smtp.address());
    std::ofstream(dir.file("gone.zip"), std::ios::binary) << "PK";
    const long entry = queue_one("with file", dir.win() + "gone.zip");
    std::filesystem::remove(dir.file("gone.zip"));
    mail::SendOutcome r = mail::send_queued_mail(entry, Value());
    EXPECT_FALSE(r.sent);
    EXPECT_EQ(r.text, "The mail could not be sent through the mail server " + smtp.address() +
                          ": The attachment " + dir.win() +
                          "gone.zip cannot be read: No such file or directory. The mail is not sent.\r\n" +
                          mail::kQueuedNotSent);
    EXPECT_TRUE(smtp.messages().empty());

    // A server that keeps the sender waiting; the user quits the wait.
    nettest::SmtpServer slow;
    slow.start({.delay_from = 1, .delay = 60});
    mail_account(slow.address());
    const long waiting = queue_one("slow");
    ui.progress_ok_rows = 5;
    const auto began = std::chrono::steady_clock::now();
    r = mail::send_queued_mail(waiting, Value());
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.sent);
    EXPECT_EQ(r.text, "Sending through the mail server " + slow.address() + " was stopped.\r\n" +
                          mail::kQueuedNotSent);
    EXPECT_EQ(sent_flag(waiting), "F");
    ASSERT_FALSE(ui.progress_texts.empty());
    EXPECT_EQ(ui.progress_texts.back(), "Sending the mail through " + slow.address() + " ...");

    // Another sender (the timer's) holds the row: its end is waited for.
    nettest::SmtpServer busy;
    busy.start({.delay_from = 1, .delay = 2});
    mail_account(busy.address());
    ui.progress_ok_rows = -1;
    const long held = queue_one("held");
    os::Result<os::Process> other = os::start(sender("SendEMail"), {dir.win(), "sender@example.test", busy.address()});
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(wait_for([&] { return busy.events().find("DELAY 1") != std::string::npos; }));
    r = mail::send_queued_mail(held, Value());
    EXPECT_TRUE(r.sent) << r.text;
    EXPECT_EQ(sent_flag(held), "T");
    other.value.wait();
    EXPECT_EQ(busy.messages().size(), 1u);
}

}  // namespace
