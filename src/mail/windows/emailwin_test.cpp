// The e-mail window: the transfer's hand-over of its archive, queued by
// Send and delivered by the started sender to a real mail server with the
// archive's exact bytes; the caption rules; the user's account in From.
#include "mail/windows/emailwin.h"

#include <filesystem>
#include <fstream>

#include "admin/register.h"
#include "admin/users.names.h"
#include "core/context.h"
#include "core/regsetup.h"
#include "mail/account.h"
#include "mail/queue.h"
#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "settings/rezu.h"
#include "transfer/vrqtestkit.h"
#include "transfer/windows/fulltransfer.h"
#include "transfer/windows/transferwin.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

class EmailWindow : public MailFixtureOf<vrqtest::VrqFixture> {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        MailFixtureOf<vrqtest::VrqFixture>::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        robot.reset();
        MailFixtureOf<vrqtest::VrqFixture>::TearDown();
    }

    void april_sales() {
        rows("CMHDR", {{{"SISERIES", Value("A")},
                        {"SINO", Value(1)},
                        {"SIDATE", date(2014, 4, 3)},
                        {"SISTOCKIST", Value("C001")}}});
        rows("STOCK", {{{"STSR", Value("C")},
                        {"STSERIES", Value("A")},
                        {"STSEQNO", Value(1)},
                        {"STDATE", date(2014, 4, 3)},
                        {"STPDCODE", Value("P1")},
                        {"STBHNO", Value("B1")},
                        {"STQTYIN", Value(6)},
                        {"STRATE", Value(9)}}});
        check("SIHDR");
        check("SI2HDR");
        int32_t upto = 0;
        ASSERT_TRUE(vrq::export_sales_kn({"1234", rt::ymd_to_day(2014, 4, 1), false, false, false, "/G01/"}, upto, {}));
        ui.shown.clear();  // the export's word on the rows it wrote
    }

    // The transfer window of April's sales for e-mail into the folder.
    rt::Ref<TRANSFERFILESSEP> transfer_window(const std::string& out) {
        auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
        t->LSALEFLAG = Value(true);
        t->LPURCHASEFLAG = Value(false);
        t->MSTKCODE = Value("1234");
        t->MPACKAGE = Value("U");
        t->MTRANDATE = date(2014, 4, 1);
        t->PATH = Value(out);
        t->DRIVEL = Value("E-Mail");
        return t;
    }

    // That window run while the robot fills the e-mail window as the user
    // does and sends it, or cancels it.
    bool transfer(const std::string& out, bool send) {
        auto t = transfer_window(out);
        robot->on_modal(Match::cls("EMAILWINDOW"), [send](Dialog& d) {
            d.set("MTO", "stockist@example.test");
            d.click(send ? "SENDEMAIL" : "DESTROY");
            // A mail that did not go leaves the window open: the user
            // leaves it.
            if (d.is_open()) d.click("DESTROY");
        });
        return t->RUN();
    }
};

TEST_F(EmailWindow, TheTransferArchiveIsMailedWithItsExactBytes) {
    smtp.start();
    mail_account(smtp.address());
    april_sales();
    auto t = transfer_window(dir.win() + "VRQDATA");
    std::string caption, subject, attachment;
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        caption = d.window().caption();
        subject = d.text("MSUBJECT");
        attachment = d.text("MATTACHMENT");
        d.set("MTO", "stockist@example.test");
        d.set("MCC", "copy@example.test");
        d.set("RTBODY", "Please find the sales data attached.");
        d.click("SENDEMAIL");
    });
    ASSERT_TRUE(t->RUN());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(caption, "E-Mail - [Sales Data Export]");
    EXPECT_EQ(subject, "Sales Data for Stockist: 1234 for the month of April 2014");
    EXPECT_EQ(attachment, dir.win() + "VRQDATA\\1234044S.zip");
    // Sent before the transfer says it is done, and only then.
    ASSERT_EQ(smtp.messages().size(), 1u) << smtp.events();
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"T"}}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + dir.win() + "VRQDATA.");
    const auto got = smtp.messages();
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"stockist@example.test", "copy@example.test"}));
    const std::string zip = testkit::read_file(dir.file("VRQDATA/1234044S.zip"));
    ASSERT_FALSE(zip.empty());
    EXPECT_EQ(nettest::parse_mail(got[0].raw, smtp.dir()),
              "From: sender@example.test\nReply-To: sender@example.test\nTo: stockist@example.test\n"
              "Cc: copy@example.test\nSubject: Sales Data for Stockist: 1234 for the month of April 2014\n"
              "Body: 'Please find the sales data attached.'\nAttachment: 1234044S.zip " +
                  nettest::hex(zip) + "\n");
}

TEST_F(EmailWindow, AMailThatDoesNotGoIsExplainedAndTheTransferSaysNoCompleted) {
    april_sales();
    nettest::SmtpServer down;
    down.start();
    const std::string server = down.address();
    down.stop();
    mail_account(server);
    EXPECT_TRUE(transfer(dir.win() + "VRQDATA", true));
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text.rfind("The mail server " + server + " could not be reached (", 0), 0u)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("The mail was queued and not sent."), std::string::npos);
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}}));

    // Cancel: nothing queued, nothing sent, and the transfer says so.
    ui.shown.clear();
    EXPECT_FALSE(transfer(dir.win() + "VRQDATA", false));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Nothing was sent.\r\nThe archive is " + dir.win() + "VRQDATA\\1234044S.zip.");
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}).size(), 1u);
}

// A send of the month that did not go, then the clerk's retry: the archive
// is delivered once, the retry replacing the queued try. Queued for someone
// else, it is the clerk's to send there as well (each receiver once) or to
// drop; a mail of another file that waited goes with it, and the box counts
// what was delivered.
TEST_F(EmailWindow, ARetryDeliversTheArchiveOnceAndTheBoxCountsWhatWent) {
    april_sales();
    const std::string zip = dir.win() + "VRQDATA\\1234044S.zip";
    auto send_to = [&](const std::string& to) {
        auto t = transfer_window(dir.win() + "VRQDATA");
        robot->on_modal(Match::cls("EMAILWINDOW"), [to](Dialog& d) {
            d.set("MTO", to);
            d.click("SENDEMAIL");
            if (d.is_open()) d.click("DESTROY");
        });
        ui.shown.clear();
        return t->RUN();
    };
    auto down = [&] {
        nettest::SmtpServer s;
        s.start();
        const std::string address = s.address();
        s.stop();
        mail_account(address);
    };
    auto accepted = [&](nettest::SmtpServer& s) {
        std::vector<std::string> out;
        for (const nettest::Received& m : s.messages())
            for (const std::string& r : m.rcpt) out.push_back(r);
        return out;
    };
    // The server down: queued and not sent, and the e-mail window stays as
    // it was filled; up again, one more click on Send: the archive goes once.
    down();
    nettest::SmtpServer first;
    {
        auto t = transfer_window(dir.win() + "VRQDATA");
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            d.set("MTO", "Stockist@Example.test");
            d.click("SENDEMAIL");
            ASSERT_TRUE(d.is_open());
            EXPECT_EQ(rt::alltrim(d.text("MTO")), "Stockist@Example.test");
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_NE(ui.shown[0].text.find("The mail was queued and not sent."), std::string::npos);
            first.start();
            mail_account(first.address());
            ui.shown.clear();
            d.click("SENDEMAIL");
        });
        ui.shown.clear();
        EXPECT_TRUE(t->RUN());
    }
    EXPECT_EQ(accepted(first), (std::vector<std::string>{"Stockist@Example.test"})) << first.events();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + dir.win() +
                                    "VRQDATA.");
    EXPECT_EQ(queue("MRWLMAIL", {"SENT", "CANCEL"}), (std::vector<std::vector<std::string>>{{"F", "T"}, {"T", "F"}}));

    // Queued for the stockist, then sent to the firm: Yes sends it to both.
    down();
    EXPECT_TRUE(send_to("stockist@example.test"));
    nettest::SmtpServer second;
    second.start();
    mail_account(second.address());
    ui.yes_no_answers = {true};
    EXPECT_TRUE(send_to("firm@example.test"));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "The attachment " + zip +
                                    " also waits in the mail queue for stockist@example.test, from an earlier send "
                                    "that did not go.\r\nSend it to stockist@example.test as well?");
    EXPECT_EQ(accepted(second), (std::vector<std::string>{"stockist@example.test", "firm@example.test"}));
    EXPECT_EQ(ui.shown[1].text, "Completed\r\nThe archive 1234044S.zip was mailed 2 times, to stockist@example.test "
                                "and to firm@example.test; it is kept in " + dir.win() + "VRQDATA.");

    // No drops the queued one; a mail of another file that waited goes too.
    down();
    EXPECT_TRUE(send_to("stockist@example.test"));
    std::ofstream(dir.file("NOTE.TXT")) << "note";
    ASSERT_GT(mail::queue_mail("accounts@example.test", "Note.", "Note", dir.win() + "NOTE.TXT", "", Value()), 0);
    nettest::SmtpServer third;
    third.start();
    mail_account(third.address());
    ui.yes_no_answers = {false};
    EXPECT_TRUE(send_to("firm@example.test"));
    EXPECT_EQ(accepted(third), (std::vector<std::string>{"accounts@example.test", "firm@example.test"}));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + dir.win() +
                                    "VRQDATA.\r\n1 other mail that waited in the queue went with it.");
    EXPECT_TRUE(robot->all_expectations_met());
}

// The full products' transfer to e-mail: Cancel sends nothing, says so and
// keeps the window open for another destination; a mail the server took
// ends in "Completed" with the archive and its folder.
TEST_F(EmailWindow, TheFullProductsTransferIsCompletedOnlyByAMailThatWent) {
    smtp.start();
    mail_account(smtp.address());
    april_sales();
    transfer::TRANSFERFILESVRQ::static_class();
    auto t = rt::ref_cast<transfer::TRANSFERFILESVRQ>(rt::create("TRANSFERFILESVRQ"_sym));
    t->LSALEFLAG = true;
    t->MSTKCODE = "1234";
    t->MTRANDATE = date(2014, 4, 1);
    t->DRIVEL = "E-Mail";
    t->PATH = dir.win() + "VRQDATA";
    for (const bool send : {false, true}) {
        ui.shown.clear();
        robot->on_modal(Match::cls("EMAILWINDOW"), [send](Dialog& d) {
            d.set("MTO", "stockist@example.test");
            d.click(send ? "SENDEMAIL" : "DESTROY");
        });
        EXPECT_EQ(t->RUN(), send);
        EXPECT_TRUE(robot->all_expectations_met());
        ASSERT_EQ(ui.shown.size(), 1u) << send;
        EXPECT_EQ(ui.shown[0].text,
                  send ? "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + dir.win() + "VRQDATA."
                       : "Nothing was sent.\r\nThe archive is " + dir.win() + "VRQDATA\\1234044S.zip.");
        EXPECT_EQ(smtp.messages().size(), send ? 1u : 0u) << smtp.events();
    }
}

TEST_F(EmailWindow, InternetOffForTheUserIsOfferedToASuperUserAndExplainedToOthers) {
    admin::register_classes();
    april_sales();
    smtp.start();
    mail_account(smtp.address());
    set_global("LACTIVECONNECTION"_sym, Value(false));
    set_global("USERNETCONNECT"_sym, Value(false));
    set_global("CUSERCODE"_sym, Value("USER"));
    set_global("USERSUPER"_sym, Value(false));
    // A clerk: told, and the mail waits in the queue.
    EXPECT_TRUE(transfer(dir.win() + "VRQDATA", true));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Internet connection is off for this user (USER).\r\nThe mail was queued and not sent.\r\nA super user "
              "can turn on \"Connect To Internet\" for this user when sending a mail.");
    EXPECT_TRUE(smtp.messages().empty());
    // A super user who answers Yes: the user is connected and the mail goes.
    ui.shown.clear();
    set_global("CUSERCODE"_sym, Value("ADMIN"));
    set_global("USERSUPER"_sym, Value(true));
    ui.yes_no_answers = {true};
    EXPECT_TRUE(transfer(dir.win() + "VRQDATA", true));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text,
              "Internet connection is off for this user (ADMIN).\r\nThe mail was queued and not sent.\r\nTurn on "
              "\"Connect To Internet\" for this user and send it now?");
    EXPECT_EQ(ui.shown[1].text,
              "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + dir.win() + "VRQDATA.");
    // The clerk's mail of the same archive, which waited in the queue, was
    // replaced by this one: the archive went once.
    EXPECT_EQ(queue("MRWLMAIL", {"SENT", "CANCEL"}), (std::vector<std::vector<std::string>>{{"F", "T"}, {"T", "F"}}));
    EXPECT_EQ(smtp.messages().size(), 1u);
    EXPECT_TRUE(core::flag(GOGLOBALCONST, "USERNETCONNECT"_sym));
    Value users(rt::create("USER"_sym, {Value(), Value(), Value(), Value(), Value("UR_CD")}));
    ASSERT_TRUE(rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value("ADMIN")})));
    EXPECT_TRUE(rt::is_true(rt::send(users, dbf::msg::FIELDGET(), {Value(names::USERSERVER::Fld::URNETCHK())})));
    ASSERT_TRUE(rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value("USER ")})));
    EXPECT_FALSE(rt::is_true(rt::send(users, dbf::msg::FIELDGET(), {Value(names::USERSERVER::Fld::URNETCHK())})));
    rt::send(users, dbf::msg::CLOSE());
}

// A mail no account could send is said before the internet connection is
// offered, and nothing is changed; at the company list, where no user is
// logged in, neither the question nor the box speaks of one.
TEST_F(EmailWindow, TheMissingAccountIsSaidFirstAndTheCompanyListAsksOfNoUser) {
    admin::register_classes();
    smtp.start();
    std::ofstream(dir.file("0A12034S.zip"), std::ios::binary) << "PK archive";
    auto send = [&] {
        bool open_after_send = false;
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            d.set("MTO", "stockist@example.test");
            d.click("SENDEMAIL");
            open_after_send = d.is_open();
            if (open_after_send) d.click("DESTROY");
        });
        rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym,
                 {Value("Sales Data Export"), Value("S"), Value(dir.win() + "0A12034S.zip")});
        EXPECT_TRUE(robot->all_expectations_met());
        return open_after_send;
    };
    auto offline = [&](const char* user, bool super) {
        set_global("LACTIVECONNECTION"_sym, Value(false));
        set_global("USERNETCONNECT"_sym, Value(false));
        set_global("CUSERCODE"_sym, Value(user));
        set_global("USERSUPER"_sym, Value(super));
        ui.shown.clear();
    };
    auto right_of = [](const char* user) {
        Value users(rt::create("USER"_sym, {Value(), Value(), Value(), Value(), Value("UR_CD")}));
        EXPECT_TRUE(rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value(user)}))) << user;
        const bool on = rt::is_true(rt::send(users, dbf::msg::FIELDGET(), {Value(names::USERSERVER::Fld::URNETCHK())}));
        rt::send(users, dbf::msg::CLOSE());
        return on;
    };
    {
        SCOPED_TRACE("a supervisor without any account");
        offline("ADMIN", true);
        ui.yes_no_answers = {true};
        EXPECT_TRUE(send());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_EQ(ui.shown[0].text,
                  "No SMTP account is set up: neither a user name nor a mail server; set them with \"Configure SMTP "
                  "Server\".\r\nThe mail was queued and not sent.");
        EXPECT_FALSE(right_of("ADMIN"));
        EXPECT_FALSE(core::flag(GOGLOBALCONST, "USERNETCONNECT"_sym));
        EXPECT_TRUE(smtp.messages().empty());
    }
    mail_account(smtp.address());
    {
        SCOPED_TRACE("the company list, no super user's right in this session");
        offline("     ", false);
        EXPECT_FALSE(send());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text,
                  "The internet connection is off.\r\nThe mail was queued and not sent.\r\nA super user can turn the "
                  "internet connection on when sending a mail.");
        EXPECT_TRUE(smtp.messages().empty());
    }
    {
        SCOPED_TRACE("the company list, the connection turned on");
        offline("     ", true);
        ui.yes_no_answers = {true};
        EXPECT_FALSE(send());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "yesno");
        EXPECT_EQ(ui.shown[0].text,
                  "The internet connection is off.\r\nThe mail was queued and not sent.\r\nTurn on the internet "
                  "connection and send it now?");
        EXPECT_EQ(smtp.messages().size(), 1u) << smtp.events();
        EXPECT_FALSE(right_of("ADMIN"));
    }
}

// The account is the user's, typed into the SMTP settings while another
// company was open: a company whose own mail settings were never saved
// sends by the account its e-mail window shows, and the mail arrives. With
// no user logged in (the company list before a login) the account is the
// one last used. Where no account is kept at all, the box says what is
// missing.
TEST_F(EmailWindow, ACompanyThatNeverSavedTheAccountSendsByTheAccountTheWindowShows) {
    smtp.start();
    set_global("CUSERCODE"_sym, Value("ADMIN"));
    set_global("LACTIVECONNECTION"_sym, Value(true));
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        robot->on_modal_next(Match::cls("EMAILCONFIG"), [&](Dialog& c) {
            c.set("SLEFULLNAME", "Road Pharma");
            c.set("SLEEMAIL", "sender@example.test");
            c.click("AUTHENTICATION");
            c.set("SLESMTPUSERNAME", "sender@example.test");
            c.set("SLESMTPPASSWORD", "s3cret pass");
            c.set("SLESMTPSERVER", smtp.address());
            c.click("PBOK");
        });
        d.click("PBEMAILCONFIG");
        d.click("DESTROY");
    });
    rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym);
    ASSERT_TRUE(robot->all_expectations_met());

    // Another company, whose settings hold no mail account.
    testkit::TempDir other;
    const std::string company = rt::settings().default_dir;
    rt::settings().default_dir = other.win();
    for (const char* m : {"MAILURADD", "MAILURPASS", "MAILSERVER"}) set_global(rt::Symbol(m), Value(""));
    std::ofstream(other.file("0A12034S.zip"), std::ios::binary) << "PK archive";
    struct Case {
        const char* user;
        bool sent;
        std::string box;
    };
    const Case cases[] = {
        {"ADMIN", true, ""},
        // The company list before a login: the account last used.
        {"", true, ""},
        {"CLERK", false,
         "No SMTP account is set up: neither a user name nor a mail server; set them with \"Configure SMTP "
         "Server\".\r\nThe mail was queued and not sent."},
    };
    size_t arrived = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        set_global("CUSERCODE"_sym, Value(c.user));
        testkit::BoxLog boxes;
        std::string from;
        bool open_after_send = false;
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            from = d.text("MFROMADDRESS");
            d.set("MTO", "stockist@example.test");
            d.click("SENDEMAIL");
            open_after_send = d.is_open();
            if (open_after_send) d.click("DESTROY");
        });
        rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym,
                 {Value("Sales Data Export"), Value("S"), Value(other.win() + "0A12034S.zip")});
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(rt::alltrim(from), c.sent ? "Road Pharma ( sender@example.test )" : "(  )");
        EXPECT_EQ(open_after_send, !c.sent);
        if (c.sent) ++arrived;
        ASSERT_EQ(smtp.messages().size(), arrived) << smtp.events();
        if (c.sent) {
            EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
            EXPECT_NE(nettest::parse_mail(smtp.messages().back().raw, smtp.dir())
                          .find("From: Road Pharma <sender@example.test>\n"),
                      std::string::npos)
                << nettest::parse_mail(smtp.messages().back().raw, smtp.dir());
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, c.box);
        }
    }
    EXPECT_NE(smtp.events().find("AUTH sender@example.test tls=True ok=True len=11"), std::string::npos)
        << smtp.events();
    // The company's own settings stay as they were.
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "MAILURADD"_sym)), "");
    rt::settings().default_dir = company;
}

// The window shows the account a Send goes by, and the mail arrives by it,
// the same in the run that saved it and after a restart (the settings read
// again from disk): at the company list the account saved there; in a
// company, a user's own account, else the company's mail settings as its
// folder keeps them, never an account typed at the company list.
TEST_F(EmailWindow, TheWindowShowsTheAccountASendGoesByBeforeAndAfterARestart) {
    smtp.start();  // the company's account: sender@example.test
    nettest::SmtpServer list_server;
    list_server.start({.user = "list@example.test", .password = "list pass 12"});
    set_global("LACTIVECONNECTION"_sym, Value(true));
    testkit::TempDir program;  // the program folder, current at the company list
    const std::string company = rt::settings().default_dir;
    for (const std::string& folder : {program.str(), dir.str()})
        std::ofstream(folder + "/0A12034S.zip", std::ios::binary) << "PK archive";
    auto at_list = [&] {
        rt::settings().default_dir = program.win();
        set_global("CUSERCODE"_sym, Value("     "));
    };
    // A login: the company's settings read as the company is opened.
    auto in_company = [&](const char* user) {
        rt::settings().default_dir = company;
        set_global("CUSERCODE"_sym, Value(user));
        GETFASTPARAM();
    };
    // A new process: the session's settings as a start leaves them, the
    // protected store opened again from its file.
    auto restart = [&] {
        for (const char* m : {"MAILURADD", "MAILURPASS", "MAILSERVER"}) set_global(rt::Symbol(m), Value(""));
        set_global("CUSERCODE"_sym, Value("     "));
        store = settings::make_file_secret_store(config.file("vrq/secrets"));
        settings::set_secret_store(store.get());
    };
    auto configure = [&](const std::string& name, const std::string& address, const std::string& user,
                         const std::string& password, const std::string& server) {
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            robot->on_modal_next(Match::cls("EMAILCONFIG"), [&](Dialog& c) {
                c.set("SLEFULLNAME", name);
                c.set("SLEEMAIL", address);
                c.click("AUTHENTICATION");
                c.set("SLESMTPUSERNAME", user);
                c.set("SLESMTPPASSWORD", password);
                c.set("SLESMTPSERVER", server);
                c.click("PBOK");
            });
            d.click("PBEMAILCONFIG");
            d.click("DESTROY");
        });
        rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym);
        ASSERT_TRUE(robot->all_expectations_met());
    };
    enum class Server { None, List, Company };
    // The window's From, and where its Send went (the mail's From line).
    auto send = [&](Server expected, const std::string& from, const std::string& from_line) {
        const size_t list_before = list_server.messages().size(), company_before = smtp.messages().size();
        ui.shown.clear();
        std::string shown;
        bool open_after_send = false;
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            shown = d.text("MFROMADDRESS");
            d.set("MTO", "stockist@example.test");
            d.click("SENDEMAIL");
            open_after_send = d.is_open();
            if (open_after_send) d.click("DESTROY");
        });
        rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym,
                 {Value("Sales Data Export"), Value("S"), Value(rt::settings().default_dir + "0A12034S.zip")});
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(shown, from);
        EXPECT_EQ(list_server.messages().size() - list_before, expected == Server::List ? 1u : 0u)
            << list_server.events();
        EXPECT_EQ(smtp.messages().size() - company_before, expected == Server::Company ? 1u : 0u) << smtp.events();
        EXPECT_EQ(open_after_send, expected == Server::None);
        if (expected == Server::None) {
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].text,
                      "No SMTP account is set up: neither a user name nor a mail server; set them with \"Configure "
                      "SMTP Server\".\r\nThe mail was queued and not sent.");
            return;
        }
        const nettest::SmtpServer& server = expected == Server::List ? list_server : smtp;
        const std::string mail = nettest::parse_mail(server.messages().back().raw, server.dir());
        EXPECT_EQ(mail.rfind(from_line + "\n", 0), 0u) << mail;
    };
    const std::string none = " (  )";
    {
        SCOPED_TRACE("the company list before any login");
        at_list();
        configure("List Pharma", "office@example.test", "list@example.test", "list pass 12", list_server.address());
        send(Server::List, "List Pharma ( office@example.test )", "From: List Pharma <office@example.test>");
    }
    {
        SCOPED_TRACE("a clerk without an account, in a company without mail settings");
        in_company("CLERK");
        send(Server::None, none, "");
    }
    restart();
    {
        SCOPED_TRACE("the company list after a restart");
        at_list();
        send(Server::List, "List Pharma ( office@example.test )", "From: List Pharma <office@example.test>");
    }
    {
        SCOPED_TRACE("the clerk after a restart");
        in_company("CLERK");
        send(Server::None, none, "");
    }
    {
        SCOPED_TRACE("the supervisor's own account, saved in the company");
        in_company("ADMIN");
        configure("Road Pharma", "sender@example.test", "sender@example.test", "s3cret pass", smtp.address());
        send(Server::Company, "Road Pharma ( sender@example.test )", "From: Road Pharma <sender@example.test>");
    }
    {
        SCOPED_TRACE("the clerk: the company's mail settings");
        in_company("CLERK");
        send(Server::Company, " ( sender@example.test )", "From: sender@example.test");
    }
    restart();
    {
        SCOPED_TRACE("the clerk after a restart: the company's mail settings");
        in_company("CLERK");
        send(Server::Company, " ( sender@example.test )", "From: sender@example.test");
    }
    restart();
    {
        SCOPED_TRACE("the company list after a restart: the account last saved");
        at_list();
        send(Server::Company, "Road Pharma ( sender@example.test )", "From: Road Pharma <sender@example.test>");
    }
    EXPECT_NE(list_server.events().find("AUTH list@example.test tls=True ok=True len=12"), std::string::npos)
        << list_server.events();
    EXPECT_EQ(smtp.events().find("len=12"), std::string::npos) << smtp.events();
    rt::settings().default_dir = company;
}

TEST_F(EmailWindow, CaptionFollowsTheSubjectOnlyWithoutATitle) {
    mail::UserAccount acc;
    acc.fullname = "  Ravi  ";
    acc.address = "ravi@example.test";
    mail::save_account(acc);
    std::vector<std::string> seen;
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        seen.push_back(d.window().caption());
        seen.push_back(d.text("MFROMADDRESS"));
        d.focus("MSUBJECT");
        d.type("Stock report");
        d.focus("MTO");
        seen.push_back(d.window().caption());
        d.click("DESTROY");
    });
    rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym);
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        seen.push_back(d.window().caption());
        d.focus("MSUBJECT");
        d.type("Other");
        d.focus("MTO");
        seen.push_back(d.window().caption());
        d.click("DESTROY");
    });
    rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym, {Value("Sales Data Export"), Value("S")});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"E-Mail - [Untitled]", "Ravi ( ravi@example.test )", "E-Mail - [Stock report]",
                                        "E-Mail - [Sales Data Export]", "E-Mail - [Sales Data Export]"}));
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}).size(), 0u);
}

TEST_F(EmailWindow, ComesUpInTheMiddleOfItsOwner) {
    // An owner placed away from the screen's corner, as the transfer window
    // stands over the main window.
    gui::resources().add(gui::DialogTemplate("MailOwnerWin", 0, 0, 500, 300));
    Value owner(rt::create("DIALOGWINDOW"_sym, {Value(), Value("MailOwnerWin"), Value(false)}));
    auto* o = dynamic_cast<gui::WINDOW*>(owner.object_value());
    ASSERT_NE(o, nullptr);
    o->set_rect({120, 90, o->rect().width, o->rect().height});
    rt::send(owner, "SHOW"_sym);
    gui::Rect seen;
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        seen = d.window().screen_rect();
        d.click("DESTROY");
    });
    rt::send(rt::create("EMAILWINDOW"_sym, {owner}), "SHOW"_sym, {Value("Sales Data Export")});
    const gui::Point corner = o->client_to_screen({0, o->client_size().height});
    const gui::Size room = o->client_size();
    ASSERT_GT(seen.width, 0);
    EXPECT_NEAR(seen.x + seen.width / 2, corner.x + room.width / 2, 1);
    EXPECT_NEAR(seen.y + seen.height / 2, corner.y + room.height / 2, 1);
    rt::send(owner, "DESTROY"_sym);
}

TEST_F(EmailWindow, SendRefusesAMailItCannotDeliver) {
    // A real file whose full path is longer than the queue's field.
    const std::string part(150, 'd');
    std::filesystem::create_directories(dir.file(part + "/" + part));
    std::ofstream(dir.file(part + "/" + part + "/1234044S.zip")) << "PK";
    const std::string too_long = dir.win() + part + "\\" + part + "\\1234044S.zip";
    ASSERT_GT(too_long.size(), 255u);
    std::filesystem::create_directories(dir.file("VRQDATA"));
    std::ofstream(dir.file("VRQDATA/ok.zip")) << "PK";
    const std::string ok = dir.win() + "VRQDATA\\ok.zip";
    struct Case {
        std::string to, cc, attachment, box, focus;
    } cases[] = {
        {"stockist@example.test", "", dir.win() + "VRQDATA\\1234044S.zip",
         "The attachment " + dir.win() + "VRQDATA\\1234044S.zip cannot be read: No such file or directory.",
         "MATTACHMENT"},
        {"stockist@example.test", "", dir.win() + "VRQDATA",
         "The attachment " + dir.win() + "VRQDATA cannot be read: it is not a file.", "MATTACHMENT"},
        {"stockist@example.test", "", too_long,
         "The attachment " + too_long + " cannot be queued: its path is longer than 255 characters.", "MATTACHMENT"},
        // A mail the sender could never deliver.
        {"", "", ok, "Enter 'To' Email Address", "MTO"},
        {" , ; ", "", ok, "Enter 'To' Email Address", "MTO"},
        {"stockist at example", "", ok, "Invalid Email Address: stockist at example", "MTO"},
        {"a@example.test; b(c)@example.test", "", ok, "Invalid Email Address: b(c)@example.test", "MTO"},
        {"a@example.test", "copy", ok, "Invalid Email Address: copy", "MCC"},
    };
    for (const Case& c : cases) {
        testkit::BoxLog boxes;
        bool open_after_send = false;
        std::string focus;
        robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
            d.set("MTO", c.to);
            d.set("MCC", c.cc);
            d.set("MATTACHMENT", c.attachment);
            d.click("SENDEMAIL");
            open_after_send = d.is_open();
            if (open_after_send) {
                focus = d.focus_name();
                d.click("DESTROY");
            }
        });
        rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym,
                 {Value("Sales Data Export"), Value("S"), Value(c.attachment)});
        EXPECT_TRUE(robot->all_expectations_met()) << c.box;
        EXPECT_TRUE(open_after_send) << c.box;
        EXPECT_EQ(focus, c.focus) << c.box;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.box;
        EXPECT_EQ(boxes.boxes[0].text, c.box);
        EXPECT_EQ(queue("MRWLMAIL", {"SENT"}).size(), 0u) << c.box;
    }
}

TEST_F(EmailWindow, PasswordsAreKeptInTheProtectedStoreAndTheCipherTurnsBack) {
    mail::UserAccount acc;
    acc.password = "pass word  ";
    acc.username = "u";
    mail::save_account(acc);
    EXPECT_EQ(mail::load_account().password, "pass word");
    EXPECT_EQ(*store->get("EMAIL|Email_SmtpPassword"), "pass word");
    for (const char* t : {"", "abc XYZ 123 ~!", "\x80\x81 mixed"})
        EXPECT_EQ(mail::Crypt(mail::Crypt(t, "ZOHT"), "ZOHT"), t);
    EXPECT_NE(mail::Crypt("secret", "ZOHT"), "secret");
    const rt::Array parts = CONV2ARRAY("a;b;", ";");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(parts.get(1)) + "|" + rt::string_or_empty(parts.get(2)) + "|" +
                  rt::string_or_empty(parts.get(3)),
              "a|b|");
}

}  // namespace

TEST_F(EmailWindow, DroppedFilesFillTheBodyOrTheAttachmentAndABodyLinkOpens) {
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.win() + name;
    };
    const std::string first = write("first.txt", "Dear stockist,\r\nthe April data.\r\n");
    const std::string second = write("second.zip", "PK-bytes");
    const std::string missing = dir.win() + "missing.txt";
    std::string body_after_two, body_after_missing, attachment, attachment_after_missing;
    bool to_refused = false;
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        d.set("RTBODY", "typed text");
        // On the body only the first file that exists is loaded.
        d.drop_files("RTBODY", {missing, first, second});
        body_after_two = d.text("RTBODY");
        // A drop of nothing that exists leaves the body as it is.
        d.drop_files("RTBODY", {missing});
        body_after_missing = d.text("RTBODY");
        // On the Attachment edit the existing paths are joined by ";".
        d.drop_files("MATTACHMENT", {first, missing, second});
        attachment = d.text("MATTACHMENT");
        d.drop_files("MATTACHMENT", {missing});
        attachment_after_missing = d.text("MATTACHMENT");
        // The To edit takes no files.
        to_refused = !gui::model().drop_files(d.control("MTO"), {first}, {1, 1});
        // A click on a link of the body opens that link.
        d.set("RTBODY", "Rates at www.example.test/rates, or ask mailto:desk@example.test today");
        d.click_link("RTBODY", "www.example.test/rates");
        d.click("DESTROY");
    });
    rt::send(rt::create("EMAILWINDOW"_sym, {Value()}), "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(body_after_two, "Dear stockist,\r\nthe April data.\r\n");
    EXPECT_EQ(body_after_missing, body_after_two);
    EXPECT_EQ(attachment, first + ";" + second);
    EXPECT_EQ(attachment_after_missing, attachment);
    EXPECT_TRUE(to_refused);
    EXPECT_EQ(robot->backend().opened_links, (std::vector<std::string>{"www.example.test/rates"}));
}

namespace {

// The error report of the program's error handler: the window, never shown,
// mails the report to the maker's support through the installation's
// settings and says in one box whether it went.
class ErrorReport : public EmailWindow {
protected:
    const std::string report = "Error Code: 5 [ Divide by zero ]\r\nCalled from: STKVAL(12)   ";

    void SetUp() override {
        EmailWindow::SetUp();
        // An application object as start-up hands it to the settings.
        set_global("APPID"_sym, Value(rt::create("APPLICATIONID"_sym)));
        auto c = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(Value(c), "NAME"_sym, Value("  ALPHA DRUGS  "));
        rt::assign(Value(c), "STATION"_sym, Value(" KOCHI "));
        GOCURCOMPANY = Value(c);
    }
    static void support(const std::string& mailbox, const std::string& server, const std::string& sender,
                        const std::string& identification) {
        auto r = rt::ref_cast<core::REGSETUP>(rt::create("REGSETUP"_sym, {Value("Support")}));
        r->SETSTRING(Value("Mailbox"), Value(mailbox));
        r->SETSTRING(Value("MailServer"), Value(server));
        r->SETSTRING(Value("Sender"), Value(sender));
        r->SETSTRING(Value("Identification"), Value(identification));
    }
    // The window made as the error handler makes it, then closed; whether
    // it was ever visible.
    bool report_error() {
        Value w(rt::create("EMAILWINDOW"_sym, {Value(), Value(), Value(report)}));
        auto* el = dynamic_cast<gui::Element*>(w.object_value());
        const bool seen = el && el->visible();
        rt::send(w, "DESTROY"_sym);
        return seen;
    }
};

TEST_F(ErrorReport, ReachesSupportNamedByTheInstallationAndTheCompany) {
    ASSERT_TRUE(core::setting(GOGLOBALCONST, "APPID"_sym).is_object());
    smtp.start({.user = "support@example.test", .password = ""});
    const struct {
        std::string identification, from;
    } cases[] = {
        {"  Kochi Branch 7 ", "\"Kochi Branch 7,ALPHA DRUGS,KOCHI\" <support@example.test>"},
        // No text set: the name begins with an empty part.
        {"", "\",ALPHA DRUGS,KOCHI\" <support@example.test>"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        support("help@maker.test", smtp.address(), "support@example.test", c.identification);
        ui.shown.clear();
        EXPECT_FALSE(report_error()) << c.from;
        EXPECT_TRUE(ui.showed_only("info", "Email Send Successfully")) << c.from;
        const auto got = smtp.messages();
        ASSERT_EQ(got.size(), ++sent) << smtp.events();
        EXPECT_EQ(got.back().from, "support@example.test");
        EXPECT_EQ(got.back().rcpt, std::vector<std::string>{"help@maker.test"});
        EXPECT_EQ(nettest::parse_mail(got.back().raw, smtp.dir()),
                  "From: " + c.from +
                      "\nTo: help@maker.test\nSubject: Error in Running Application\n"
                      "Body: 'Error Code: 5 [ Divide by zero ]\\r\\nCalled from: STKVAL(12)'\n");
    }
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}).size(), 0u);  // sent at once, never queued
}

TEST_F(ErrorReport, OneThatCannotGoIsReportedAndNothingArrives) {
    smtp.start({.user = "support@example.test", .password = ""});
    nettest::SmtpServer down;
    down.start();
    const std::string gone = down.address();
    down.stop();
    // A support login that is no address: the mail would name no sender.
    nettest::SmtpServer plain;
    plain.start({.user = "support", .password = ""});
    const struct {
        const char* why;
        std::string mailbox, server, sender;
    } cases[] = {
        {"server down", "help@maker.test", gone, "support@example.test"},
        {"login refused", "help@maker.test", smtp.address(), "other@example.test"},
        {"no mailbox", "", smtp.address(), "support@example.test"},
        {"no server", "help@maker.test", "", "support@example.test"},
        {"sender no address", "help@maker.test", plain.address(), "support"},
    };
    for (const auto& c : cases) {
        support(c.mailbox, c.server, c.sender, "Kochi Branch 7");
        ui.shown.clear();
        EXPECT_FALSE(report_error()) << c.why;
        EXPECT_TRUE(ui.showed_only("error", "Email Can't Delivered")) << c.why;
    }
    EXPECT_TRUE(smtp.messages().empty()) << smtp.events();
    EXPECT_TRUE(plain.messages().empty()) << plain.events();
    // Asked directly, the report answers TRUE whatever became of the mail:
    // the box is its word on the delivery.
    ui.shown.clear();
    auto w = rt::ref_cast<EMAILWINDOW>(rt::create("EMAILWINDOW"_sym, {Value()}));
    EXPECT_TRUE(w->SENDDIRECTMAIL(Value(report)));
    EXPECT_TRUE(ui.showed_only("error", "Email Can't Delivered"));
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace
