// Queueing into the mail and SMS queues, the senders' start and command
// lines, and the sender programs delivering the queue to real servers:
// what arrives, what is marked sent, and what waits after a failure or a
// killed run.
#include "mail/queue.h"

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/testkit.h"
#include "platform/os/process.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"

using namespace mailtest;

namespace {

// Calls by the registered name and not the C++ function, so the registration and the argument
// positions are tested too.
Value insert(std::vector<Value> args) { return rt::call_function("INSERTINTOMRWLMAIL"_sym, rt::Args(args)); }

class Queue : public MailFixture {};

// Follows three calls through both tables: one with all arguments, one without date and SMS text,
// and one with both flags false. The third must leave no row, which also shows when UPDEMAIL and
// UPDSMS later get number 3 in their tables.
TEST_F(Queue, RowsAreNumberedTrimmedAndCutToTheirFields) {
    testkit::TempDir files;
    const std::string zip = files.file("A.zip");
    std::ofstream(zip) << "zip";
    const std::string zip_win = os::to_windows(zip);
    EXPECT_TRUE(rt::is_true(insert({Value("me"), Value(" to@x.test "), Value(" 98470 "), Value(" Body "), Value(true),
                                    Value(true), Value(" Subject "), Value(" " + zip_win + " "), Value("   "),
                                    date(2014, 4, 30), Value(" Sms text ")})));
    // The 300 characters come back as 255 from the message field of either table, and the path of
    // a missing file comes back empty. The nine arguments end at the CC, so the date falls back to
    // the current one, here 10 May 2014, and the SMS text to the message.
    insert({Value(), Value("b@x.test"), Value("1"), Value(std::string(300, 'm')), Value(true), Value(true), Value("S2"),
            Value("C:\\NO\\SUCH.ZIP"), Value("cc@x.test")});
    insert({Value(), Value(), Value(), Value("x"), Value(false), Value(false), Value("S3")});
    // CANCEL reads F although queue_mail does not write it, and the CC of three blanks reads as
    // empty.
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO", "SUBJECT", "RECEIVER", "MESSAGE", "ATTACH", "CC", "SENT", "ENTRYDT",
                                 "MRWLDT", "CANCEL"}),
              (std::vector<std::vector<std::string>>{
                  {"1", "Subject", "to@x.test", "Body", zip_win, "", "F", "20140430", "", "F"},
                  {"2", "S2", "b@x.test", std::string(255, 'm'), "", "cc@x.test", "F", "20140510", "", "F"}}));
    // The SMS text defaults to the body.
    EXPECT_EQ(queue("MRWLSMS", {"ENTRYNO", "MOBILE", "MESSAGE", "ENTRYDT"}),
              (std::vector<std::vector<std::string>>{{"1", "98470", "Sms text", "20140430"},
                                                     {"2", "1", std::string(255, 'm'), "20140510"}}));
    // The report mailing's writers date the rows today and write CC as given.
    EXPECT_TRUE(mail::UPDEMAIL(" R ", " r@x.test ", "  ", " M ", " C:\\A.CSV "));
    EXPECT_TRUE(mail::UPDSMS(" 12 ", " T "));
    // The path comes back whole, since UPDEMAIL stores it without looking for the file, and MRWLDT
    // is filled, which stayed empty in the rows above.
    EXPECT_EQ(
        queue("MRWLMAIL", {"ENTRYNO", "SUBJECT", "RECEIVER", "CC", "MESSAGE", "ATTACH", "MRWLDT", "ENTRYDT"}).back(),
        (std::vector<std::string>{"3", "R", "r@x.test", "", "M", "C:\\A.CSV", "20140510", "20140510"}));
    EXPECT_EQ(queue("MRWLSMS", {"ENTRYNO", "MOBILE", "MESSAGE", "MRWLDT"}).back(),
              (std::vector<std::string>{"3", "12", "T", "20140510"}));
}

TEST_F(Queue, SenderCommandLinesCarryNoPassword) {
    mail_account("mail.example.test:587", "pw secret");
    set_global("SMSSENDMSG"_sym, Value(" http://gw/send "));
    set_global("SMSUSERIDKEY"_sym, Value("user"));
    set_global("SMSPASSWORD"_sym, Value("pass"));
    set_global("SMSPWD"_sym, Value("gateway secret"));
    set_global("SMSMETHOD"_sym, Value("GET"));
    std::string folder = dir.win();
    // dir.win() ends in a separator, which the command line drops.
    folder.pop_back();
    // An account without an address of its own gives its user name in the last place, and the
    // empty name keeps the fourth.
    EXPECT_EQ(mail::mail_sender_args(), (std::vector<std::string>{folder, "sender@example.test",
                                                                  "mail.example.test:587", "", "sender@example.test"}));
    // The account's full name goes with it: the From of the mails names
    // the sender.
    mail::UserAccount account = mail::load_account();
    account.fullname = "Road Pharma  ";
    mail::save_account(account);
    EXPECT_EQ(mail::mail_sender_args(),
              (std::vector<std::string>{folder, "sender@example.test", "mail.example.test:587", "Road Pharma",
                                        "sender@example.test"}));
    // The user's own account: the address it names, not its user name.
    account.username = "office@example.test";
    account.server = "smtp.example.test";
    account.address = " sales@example.test ";
    mail::save_account(account);
    EXPECT_EQ(mail::mail_sender_args(), (std::vector<std::string>{folder, "office@example.test", "smtp.example.test",
                                                                  "Road Pharma", "sales@example.test"}));
    // Empty settings keep their places.
    EXPECT_EQ(mail::sms_sender_args(),
              (std::vector<std::string>{folder, "http://gw/send", "user", "pass", "", "", "", "", "", "GET"}));
    // Both passwords set above contain the word searched for, so one search covers the mail and
    // the SMS list. The "pass" in the SMS list is the name of a gateway parameter.
    for (const auto& args : {mail::mail_sender_args(), mail::sms_sender_args()})
        for (const std::string& a : args) EXPECT_EQ(a.find("secret"), std::string::npos) << a;
}

// Each case takes away one thing the start needs and then queues a mail, so a sender started in
// spite of it would deliver to the listening server.
TEST_F(Queue, NoSenderStartsWithoutConnectionProgramOrAccount) {
    smtp.start();
    testkit::TempDir empty;
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"connection inactive", [&] { set_global("LACTIVECONNECTION"_sym, Value(false)); }},
        {"no program", [&] { os::set_program_dir(empty.str()); }},
        {"no password", [&] { mail_account(smtp.address(), ""); }},
        {"no server", [&] { mail_setting("MAILSERVER", ""); }},
    };
    for (const Case& c : cases) {
        // Account and program folder are set again for each case, so what one case spoils in them
        // does not reach the next. The spoiling must come after, or it would be undone.
        mail_account(smtp.address());
        os::set_program_dir(os::test::senders_dir());
        c.spoil();
        insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false), Value(c.name),
                Value(""), Value("")});
    }
    // That nothing is sent can only be seen by giving a wrongly started program time to deliver.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(smtp.messages().empty());
    // One row per case: a mail is queued whether or not a sender can start.
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}).size(), 4u);
}

TEST_F(Queue, TheStartedSenderDeliversTheRowWithItsAttachment) {
    smtp.start();
    mail_account(smtp.address());
    std::string bytes;
    // 31 and 256 share no factor, so 0, 31, 62 and so on pass through all 256 byte values before
    // repeating, and 3000 bytes go round more than eleven times. Zeros and line-end bytes are thus
    // among them, which handling the file as text could damage.
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 31 % 256);
    std::ofstream(dir.file("1234044S.zip"), std::ios::binary) << bytes;
    insert({Value("me"), Value("to@example.test, two@example.test"), Value(), Value("Dear Sir,\r\nData attached."),
            Value(true), Value(false), Value("Sales Data"), Value(dir.win() + "1234044S.zip"),
            Value("copy@example.test")});
    // The sender runs detached, so the test polls the table for its mark instead of waiting for a
    // process.
    ASSERT_TRUE(wait_for([&] { return queue("MRWLMAIL", {"SENT"}) == std::vector<std::vector<std::string>>{{"T"}}; }))
        << smtp.events();
    auto got = smtp.messages();
    ASSERT_EQ(got.size(), 1u);
    // One message goes to three receivers: the CC is in the envelope as well as in a header line.
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"to@example.test", "two@example.test", "copy@example.test"}));
    EXPECT_EQ(nettest::parse_mail(got[0].raw, smtp.dir()),
              "From: sender@example.test\nReply-To: sender@example.test\nTo: to@example.test, two@example.test\n"
              "Cc: copy@example.test\nSubject: Sales Data\nBody: 'Dear Sir,\\r\\nData attached.'\n"
              "Attachment: 1234044S.zip " +
                  nettest::hex(bytes) + "\n");
    // The login went over TLS with a password the sender found for itself, as its command line has
    // none.
    EXPECT_NE(smtp.events().find("AUTH sender@example.test tls=True ok=True"), std::string::npos);
}

// Runs the mail sender on the current company and waits for it.
int run_mail_sender(const std::string& folder, const std::string& server) {
    // Name and address are left out of the arguments, so the user is the address the mails are
    // sent from.
    os::Result<int> r = os::run(os::test::senders_dir() + "/SendEMail", {folder, "sender@example.test", server});
    // -1 marks a program that could not be run, apart from the codes 0 and 3 to 6 expected below.
    return r.ok() ? r.value : -1;
}

TEST_F(Queue, FailuresLeaveTheRowQueuedAndALaterRunSendsItOnce) {
    mail_account("127.0.0.1:1");
    set_global("LACTIVECONNECTION"_sym, Value(false));  // only the runs below send
    for (const char* s : {"one", "two"})
        insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false), Value(s), Value(""),
                Value("")});
    const std::string folder = dir.win();
    // The exit code tells the kind of failure (mail::sender_exit_code).
    struct Case {
        const char* name;
        nettest::SmtpOptions options;
        int code;
    };
    const Case cases[] = {
        {"wrong password", {.password = "another"}, 5},
        {"dropped mid-message", {.drop = true}, 6},
        {"no TLS", {.tls = "none"}, 4},
    };
    // Each case gets a server of its own, so a message from one cannot be counted in the next.
    // Both rows must still be F after each failure, ready for the following run.
    for (const Case& c : cases) {
        nettest::SmtpServer s;
        s.start(c.options);
        EXPECT_EQ(run_mail_sender(folder, s.address()), c.code) << c.name;
        EXPECT_TRUE(s.messages().empty()) << c.name;
        EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}, {"F"}})) << c.name;
    }
    EXPECT_EQ(run_mail_sender(folder, "127.0.0.1:1"), 3);  // nothing listens there
    smtp.start();
    EXPECT_EQ(run_mail_sender(folder, smtp.address()), 0);
    // The second run finds nothing unsent and still ends with 0; two messages in all, not four,
    // show that no row went twice.
    EXPECT_EQ(run_mail_sender(folder, smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"T"}, {"T"}}));
    ASSERT_EQ(smtp.messages().size(), 2u);
}

TEST_F(Queue, ASenderKilledMidRunLeavesTheRestForTheNextRunAndSendsNothingTwice) {
    mail_account("127.0.0.1:1");
    set_global("LACTIVECONNECTION"_sym, Value(false));  // only the runs below send
    for (const char* s : {"one", "two", "three"})
        insert({Value(), Value("to@example.test"), Value(), Value(s), Value(true), Value(false), Value(s), Value(""),
                Value("")});
    nettest::SmtpServer slow;
    // The server takes the first message at once and holds the second for 60 seconds, which leaves
    // time to kill the sender in the middle of row two.
    slow.start({.delay_from = 2, .delay = 60});
    os::Result<os::Process> p =
        os::start(os::test::senders_dir() + "/SendEMail", {dir.win(), "sender@example.test", slow.address()});
    ASSERT_TRUE(p.ok());
    ASSERT_TRUE(wait_for([&] { return slow.events().find("DELAY 2") != std::string::npos; }));
    // SIGKILL cannot be caught, so the program has no chance to write anything on its way out:
    // what the table shows was there before.
    kill(p.value.pid(), SIGKILL);
    p.value.wait();
    // Row one is T because its mark is written before the run is over, not in one go at the end.
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"T"}, {"F"}, {"F"}}));
    smtp.start();
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"T"}, {"T"}, {"T"}}));
    auto first = slow.messages(), rest = smtp.messages();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_NE(first[0].raw.find("Subject: one"), std::string::npos);
    EXPECT_NE(rest[0].raw.find("Subject: two"), std::string::npos);
    EXPECT_NE(rest[1].raw.find("Subject: three"), std::string::npos);
}

TEST_F(Queue, AReceiverThatIsNoAddressIsNotSentAndDoesNotHoldUpTheRest) {
    smtp.start();
    mail_account(smtp.address());
    set_global("LACTIVECONNECTION"_sym, Value(false));
    // A line break in the receiver keeps the row from being sent: it stays F, while the run goes
    // on to the next row and ends with 0.
    insert({Value(), Value("to@example.test\r\nBcc: evil@example.test"), Value(), Value("b"), Value(true), Value(false),
            Value("bad"), Value(""), Value("")});
    // A line break in the subject does not stop the mail. The last checks show one receiver in the
    // envelope and no header line begun by the text after the break.
    insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false),
            Value("Line\r\nBcc: evil@example.test"), Value(""), Value("")});
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}, {"T"}}));
    auto got = smtp.messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rcpt, std::vector<std::string>{"to@example.test"});
    EXPECT_EQ(got[0].raw.find("\r\nBcc"), std::string::npos);
}

// The SMTP user is the mails' sender. One that is no address sends
// nothing, never a mail without a From: each row is reported and waits,
// and goes once the account names an address.
TEST_F(Queue, AnSmtpUserThatIsNoAddressSendsNothingAndTheRowsWait) {
    mail_account("127.0.0.1:1");
    set_global("LACTIVECONNECTION"_sym, Value(false));  // only the runs below send
    for (const char* s : {"one", "two"})
        insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false), Value(s), Value(""),
                Value("")});
    nettest::SmtpServer plain;
    // This server expects the user name clerk1, so what holds the rows back is the address check,
    // as the error texts show.
    plain.start({.user = "clerk1"});
    os::RunOptions options;
    // The error output goes to a file so that it can be compared whole: one line for each row, so
    // the first refused row does not end the run.
    options.error_file = dir.file("sendemail.err");
    os::Result<int> r = os::run(sender("SendEMail"), {dir.win(), "clerk1", plain.address()}, options);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(testkit::read_file(options.error_file),
              "SendEMail: Entry 1: Invalid sender address: clerk1\n"
              "SendEMail: Entry 2: Invalid sender address: clerk1\n");
    // Not even the command that opens a mail reaches the server, so the address is checked before
    // a row's exchange begins.
    EXPECT_EQ(plain.events().find("MAIL"), std::string::npos) << plain.events();
    EXPECT_TRUE(plain.messages().empty());
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}, {"F"}}));

    smtp.start();
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"T"}, {"T"}}));
    const auto got = smtp.messages();
    ASSERT_EQ(got.size(), 2u);
    for (const auto& m : got) {
        EXPECT_EQ(m.from, "sender@example.test");
        // rfind with position 0 tests only whether the text starts with this line.
        EXPECT_EQ(nettest::parse_mail(m.raw, smtp.dir()).rfind("From: sender@example.test\n", 0), 0u);
    }
}

TEST_F(Queue, ARowWhoseAttachmentVanishedIsNotSentAndStaysQueued) {
    smtp.start();
    mail_account(smtp.address());
    set_global("LACTIVECONNECTION"_sym, Value(false));  // only the runs below send
    std::ofstream(dir.file("1234044S.zip"), std::ios::binary) << "PK";
    const std::string zip = dir.win() + "1234044S.zip";
    insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false), Value("with file"),
            Value(zip), Value("")});
    ASSERT_EQ(queue("MRWLMAIL", {"ATTACH"}), (std::vector<std::vector<std::string>>{{zip}}));
    // Removed only after queueing: had the file been missing earlier, queue_mail would have
    // blanked its path and the mail would go without it.
    std::filesystem::remove(dir.file("1234044S.zip"));
    // The sender's own report names the row, the file and why.
    net::SmtpAccount account;
    account.user = "sender@example.test";
    account.password = "s3cret pass";
    account.server = smtp.address();
    // Run inside the test and not as a program, because the report with its counts and texts is
    // what is checked.
    const mail::DeliveryReport r = mail::deliver_mail_queue(account, account.user);
    EXPECT_EQ(r.sent, 0);
    EXPECT_EQ(r.skipped, 1);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0],
              "Entry 1: The attachment " + zip + " cannot be read: No such file or directory. The mail is not sent.");
    // The sender program leaves it unsent and still sends the rows after it.
    insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false), Value("plain"),
            Value(""), Value("")});
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}, {"T"}}));
    ASSERT_EQ(smtp.messages().size(), 1u);
    EXPECT_NE(smtp.messages()[0].raw.find("Subject: plain"), std::string::npos);
}

TEST_F(Queue, TwoSendersAtOnceSendEachRowOnce) {
    smtp.start();
    mail_account(smtp.address());
    set_global("LACTIVECONNECTION"_sym, Value(false));
    for (int i = 1; i <= 6; ++i)
        insert({Value(), Value("to@example.test"), Value(), Value("b"), Value(true), Value(false),
                Value("Row " + std::to_string(i)), Value(""), Value("")});
    std::vector<os::Process> senders;
    // Both programs are started before either is waited for, so that they work on the same queue
    // together.
    for (int i = 0; i < 2; ++i) {
        os::Result<os::Process> p = os::start(sender("SendEMail"), {dir.win(), "sender@example.test", smtp.address()});
        ASSERT_TRUE(p.ok());
        senders.push_back(std::move(p.value));
    }
    for (os::Process& p : senders) p.wait();
    // A row another sender held was passed over; a later run takes what is left.
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), std::vector<std::vector<std::string>>(6, {"T"}));
    std::vector<std::string> subjects;
    for (const auto& m : smtp.messages()) {
        const size_t at = m.raw.find("Subject: ");
        // "Subject: " is 9 characters long, so the text from at + 9 up to the line end is the
        // subject alone.
        subjects.push_back(m.raw.substr(at + 9, m.raw.find("\r\n", at) - at - 9));
    }
    std::sort(subjects.begin(), subjects.end());
    // Sorted because either sender may take any row. A row sent twice would show as a repeated
    // subject, which the SENT column could not reveal.
    EXPECT_EQ(subjects, (std::vector<std::string>{"Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"}));
}

// An earlier send of a file that waits in the queue is found however its
// path is spelt and withdrawn under its row's lock; one a sender (another
// station's, the timer's) is sending is waited for and not withdrawn, and
// found sent once the sender is through.
TEST_F(Queue, AWaitingSendOfAFileIsWithdrawnUnlessASenderIsSendingIt) {
    std::ofstream(dir.file("A.ZIP")) << "zip";
    {
        // A folder that never queued a mail (the program folder while the
        // company list is open) waits with nothing.
        testkit::TempDir program;
        const std::string company = rt::settings().default_dir;
        // default_dir decides which folder's queue is opened, so it is switched for this block and
        // must be put back, or the rest of the test would queue elsewhere.
        rt::settings().default_dir = program.win();
        testkit::ErrorLog errors;
        EXPECT_TRUE(mail::waiting_with_attachment(dir.win() + "A.ZIP").empty());
        EXPECT_TRUE(errors.entries.empty()) << errors.entries[0].operation << " " << errors.entries[0].filename;
        rt::settings().default_dir = company;
    }
    const long waiting = mail::queue_mail("a@example.test", "b", "first", dir.win() + "A.ZIP", "c@example.test", Value());
    const long other = mail::queue_mail("a@example.test", "b", "other", "", "", Value());
    ASSERT_GT(other, waiting);
    std::string lower = dir.win() + "a.zip";
    // The whole path is lower-cased, folders included, and must still be taken as the same file.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::vector<mail::WaitingMail> found = mail::waiting_with_attachment(lower);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].entry, waiting);
    EXPECT_TRUE(mail::same_receivers("C@example.test; a@example.test", "", found[0].receiver, found[0].cc));
    // The CC counts as a receiver, so the same To without it is another set.
    EXPECT_FALSE(mail::same_receivers("a@example.test", "", found[0].receiver, found[0].cc));
    EXPECT_EQ(mail::withdraw_mail(waiting), mail::Withdrawal::Withdrawn);
    EXPECT_TRUE(mail::waiting_with_attachment(dir.win() + "A.ZIP").empty());
    // The same file queued again, for the sender below.
    const long again = mail::queue_mail("a@example.test", "b", "again", dir.win() + "A.ZIP", "", Value());

    // A sender that holds the row while a slow server takes it.
    EXPECT_EQ(mail::withdraw_mail(other), mail::Withdrawal::Withdrawn);
    // The first two rows are cancelled by now, so the row queued again is the one the sender
    // takes, and the two-second delay on message 1 falls on it while it is locked.
    smtp.start({.delay_from = 1, .delay = 2});
    mail_account(smtp.address());
    os::Result<os::Process> p = os::start(sender("SendEMail"), {dir.win(), "sender@example.test", smtp.address()});
    ASSERT_TRUE(p.ok());
    ASSERT_TRUE(wait_for([&] { return smtp.events().find("DELAY 1") != std::string::npos; }));
    // With 0 seconds there is one attempt at the lock, which fails while the sender holds the row.
    EXPECT_EQ(mail::withdraw_mail(again, 0), mail::Withdrawal::Held);
    // The wait of up to 20 seconds outlasts the server's two. Once the lock is free the row is
    // read again, so the answer is AlreadySent and CANCEL stays F.
    EXPECT_EQ(mail::withdraw_mail(again, 20), mail::Withdrawal::AlreadySent);
    p.value.wait();
    EXPECT_EQ(queue("MRWLMAIL", {"SENT", "CANCEL"}),
              (std::vector<std::vector<std::string>>{{"F", "T"}, {"F", "T"}, {"T", "F"}}));
    EXPECT_EQ(smtp.messages().size(), 1u);
    EXPECT_EQ(mail::withdraw_mail(999), mail::Withdrawal::Gone);
}

TEST_F(Queue, TextsInTheTablesCodePageArriveAsUnicode) {
    smtp.start();
    mail_account(smtp.address());
    set_global("LACTIVECONNECTION"_sym, Value(false));
    // In the table's code page byte 82 is an e with acute accent and 9C the pound sign; in UTF-8
    // they become the pairs C3 A9 and C2 A3 looked for below.
    insert({Value(), Value("to@example.test"), Value(), Value("Caf\x82 \x9C 5"), Value(true), Value(false),
            Value("Price \x9C 5"), Value(""), Value("")});
    EXPECT_EQ(run_mail_sender(dir.win(), smtp.address()), 0);
    ASSERT_EQ(smtp.messages().size(), 1u);
    const std::string parsed = nettest::parse_mail(smtp.messages()[0].raw, smtp.dir());
    EXPECT_NE(parsed.find("Subject: Price \xC2\xA3 5\n"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("Body: 'Caf\xC3\xA9 \xC2\xA3 5'"), std::string::npos) << parsed;
}

TEST_F(Queue, TheSmsSenderCallsTheGatewayWithTheSettingsNames) {
    nettest::HttpServer gw;
    gw.start();
    set_global("LACTIVECONNECTION"_sym, Value(true));
    // The settings are of two kinds: SMSPASSWORD and those ending in KEY give the names of request
    // parameters, while SMSPWD and those ending in INFO give values. The values for receiver and
    // text come from the row.
    set_global("SMSSENDMSG"_sym, Value(gw.url("/api/send")));
    set_global("SMSUSERIDKEY"_sym, Value("uid"));
    set_global("SMSPASSWORD"_sym, Value("pwd"));
    set_global("SMSSENDORIDKEY"_sym, Value("sid"));
    set_global("SMSUSERIDINFO"_sym, Value("acct1"));
    set_global("SMSPWD"_sym, Value("gw pass"));
    set_global("SMSSENDERIDINFO"_sym, Value("MRWIND"));
    set_global("SMSRECEIPTIDKEY"_sym, Value("to"));
    set_global("SMSMESSAGEKEY"_sym, Value("text"));
    set_global("SMSMETHOD"_sym, Value("GET"));
    // The started program is a process of its own and reads the password from the store, not from
    // the settings held in memory here.
    store->put(settings::param_secret_key(" ", "SMSPWD"), "gw pass");
    // The mail flag is false, so only the SMS table gets a row. The "&" in the text would start a
    // new parameter if it were not encoded in the query.
    insert({Value(), Value(), Value(" 9847012345 "), Value("Invoice & amount Rs. 1,234.50"), Value(false), Value(true),
            Value(), Value(), Value()});
    ASSERT_TRUE(wait_for([&] { return queue("MRWLSMS", {"SENT"}) == std::vector<std::vector<std::string>>{{"T"}}; }));
    auto r = gw.requests();
    ASSERT_EQ(r.size(), 1u);
    // Each name stands with its value in the order the settings are passed; GET puts the pairs in
    // the query and leaves the form empty.
    EXPECT_EQ(r[0],
              "{\"form\": [], \"method\": \"GET\", \"path\": \"/api/send\", \"query\": [[\"uid\", \"acct1\"], "
              "[\"pwd\", \"gw pass\"], [\"sid\", \"MRWIND\"], [\"to\", \"9847012345\"], [\"text\", \"Invoice "
              "& amount Rs. 1,234.50\"]], \"type\": \"\"}");
}

}  // namespace
