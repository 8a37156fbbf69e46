// The transaction message window: the schedule rows of the document's kind
// give the texts from their templates; sent at once (the SMS reaching a real
// gateway through the started sender) or shown for checking.
#include "mail/windows/msgwin.h"

#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/gui/robot.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;
using tablestest::add;

namespace {

// Sets up two schedule rows for form 3269: entry 1, an e-mail for all parties, and entry 2, an SMS
// for listed ones. Only party C001 is linked to entry 2, so the party's code decides whether a
// test sees one message or two.
class MessageWindow : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    nettest::HttpServer gateway;

    void SetUp() override {
        MailFixture::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        auto sch = open("MAILSCH", Value(2));
        // The rows differ in number, flag, list and text only. The message is padded to 300
        // characters, as a fixed-width table field would hold it.
        auto row = [&](int n, const char* flag, const char* list, const std::string& text) {
            add(*sch, {{"ENTRYNO", Value(n)},
                       {"MAILFLAG", Value(flag)},
                       {"TRANFLAG", Value("T")},
                       {"TRANID", Value("3269")},
                       {"SENDTO", Value("CU")},
                       {"SENDTOLIST", Value(list)},
                       {"MESSAGE", Value(rt::padr(text, 300))}});
        };
        row(1, "E", "A", "M/s  &_PARTYNAME, \r\nInvoice &_INVNO of Rs. &_INVAMT");
        // The lone "&" and the "Bcc:" line are ordinary text here: the first test expects both to
        // come through unchanged.
        row(2, "S", "S", "Dear &_PARTYNAME, bill &_INVNO Rs.&_INVAMT & thanks\r\nBcc: x@example.test");
        sch->CLOSE();
        auto links = open("MAILLINK", Value(2));
        // This link makes C001 a listed party of entry 2; C002 has none.
        add(*links, {{"ENTRYNO", Value(2)}, {"SENDTO", Value("CU")}, {"ACISNO", Value("C001")}});
        links->CLOSE();
    }
    void TearDown() override {
        // The robot goes before the base fixture takes down what it set up.
        robot.reset();
        MailFixture::TearDown();
    }

    // Points the SMS settings at the local test server. It must run before the announcement,
    // because sending begins as soon as the SMS is queued.
    void sms_gateway() {
        gateway.start();
        set_global("LACTIVECONNECTION"_sym, Value(true));
        set_global("SMSSENDMSG"_sym, Value(gateway.url("/send")));
        set_global("SMSUSERIDKEY"_sym, Value("user"));
        set_global("SMSRECEIPTIDKEY"_sym, Value("to"));
        set_global("SMSMESSAGEKEY"_sym, Value("msg"));
        set_global("SMSMETHOD"_sym, Value("POST"));
    }

    // The fourteen values stand in the order that MAILMESSAGEWIN::POSTINIT reads. The party's name
    // has blanks around it on purpose: the expected texts show it trimmed.
    Value document(const char* party) {
        return Value(rt::Array{Value("3269"), Value("ravi@example.test"), Value(party), Value(" Ravi Medicals "),
                               Value("SA12"), date(2014, 5, 9), Value(1234.5), date(2014, 6, 8), Value("98470"),
                               Value("Invoice"), Value(""), Value::empty_date(), Value(""), Value("")});
    }

    // The document goes in as the fourth creation argument, where POSTINIT looks for it.
    void announce(const char* party) {
        Value w(rt::create("MAILMESSAGEWIN"_sym, {Value(), Value(), Value(), document(party)}));
        rt::send(w, "SHOW"_sym);
    }
};

TEST_F(MessageWindow, SentAtOnceTheSmsReachesTheGatewayExpanded) {
    sms_gateway();
    set_global("SHOWMAILWIN"_sym, Value(false));
    announce("C001");
    // The SMS is sent by the started sender, not within SHOW, so the test waits for the SENT mark
    // before it looks at the gateway.
    ASSERT_TRUE(wait_for([&] { return queue("MRWLSMS", {"SENT"}) == std::vector<std::vector<std::string>>{{"T"}}; }));
    const auto r = gateway.requests();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0],
              "{\"form\": [[\"user\", \"\"], [\"to\", \"98470\"], [\"msg\", \"Dear Ravi Medicals, bill SA12 "
              "Rs.    1234.50 & thanks\\r\\nBcc: x@example.test\\r\\n\\r\\n\\r\\n\\r\\n\"]], \"method\": \"POST\", "
              "\"path\": \"/send\", \"query\": [], \"type\": \"application/x-www-form-urlencoded\"}");
    // The e-mail went into the queue beside it, without attachment (no export
    // of sales documents in this system).
    EXPECT_EQ(queue("MRWLMAIL", {"RECEIVER", "SUBJECT", "ATTACH", "ENTRYDT"}),
              (std::vector<std::vector<std::string>>{{"ravi@example.test", "Invoice", "", "20140509"}}));
    // The 45 characters end in five blanks: one from the template after "Rs." and four from the
    // padded amount. The blank that the template has before its line break is gone.
    EXPECT_EQ(queue("MRWLMAIL", {"MESSAGE"})[0][0].substr(0, 45), "M/s  Ravi Medicals,\r\nInvoice SA12 of Rs.     ");
}

// C002 has no link to entry 2, so the SMS row is passed over while the e-mail row for all still
// applies.
TEST_F(MessageWindow, APartyNotListedGetsOnlyTheRowForAll) {
    set_global("SHOWMAILWIN"_sym, Value(false));
    announce("C002");
    EXPECT_EQ(queue("MRWLMAIL", {"RECEIVER"}).size(), 1u);
    EXPECT_TRUE(queue("MRWLSMS", {"MOBILE"}).empty());
}

TEST_F(MessageWindow, ShownTheUserMayLeaveOutTheEmail) {
    set_global("SHOWMAILWIN"_sym, Value(true));
    std::vector<std::string> seen;
    // The handler has to be in place before announce, since SHOW does not come back until the
    // modal window is closed.
    robot->on_modal(Match::cls("MAILMESSAGEWIN"), [&](Dialog& d) {
        seen.push_back(d.window().caption());
        seen.push_back(d.text("MTO"));
        seen.push_back(d.text("MATTACH"));
        // SHOW has ticked the box for the e-mail row, so this click clears it and only the SMS is
        // queued.
        d.click("CHKEMAIL");
        d.click("PBSEND");
    });
    announce("C001");
    EXPECT_TRUE(robot->all_expectations_met());
    // The attachment's path is shown although no such file was written: SHOW only builds the name.
    EXPECT_EQ(seen, (std::vector<std::string>{"Send Email and SMS", "ravi@example.test", dir.win() + "SA12.CSV"}));
    EXPECT_TRUE(queue("MRWLMAIL", {"RECEIVER"}).empty());
    EXPECT_EQ(queue("MRWLSMS", {"MOBILE"}), (std::vector<std::vector<std::string>>{{"98470"}}));
}

TEST_F(MessageWindow, TheAttachmentLiesInTheCompanyFolderKeptWithoutItsBackslash) {
    // Cuts the last character, the backslash, off the folder. The expected path is the same as
    // before, so the join has to supply the separator.
    rt::settings().default_dir = dir.win().substr(0, dir.win().size() - 1);
    set_global("SHOWMAILWIN"_sym, Value(true));
    std::string attach;
    robot->on_modal(Match::cls("MAILMESSAGEWIN"), [&](Dialog& d) {
        attach = d.text("MATTACH");
        d.click("CHKEMAIL");
        d.click("PBSEND");
    });
    announce("C001");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(attach, dir.win() + "SA12.CSV");
}

TEST_F(MessageWindow, AKindWithoutRowsOpensNothing) {
    set_global("SHOWMAILWIN"_sym, Value(true));
    // The three-element array also covers the short form of the document: the members after MPARTY
    // keep their initial values.
    Value w(rt::create(
        "MAILMESSAGEWIN"_sym,
        {Value(), Value(), Value(), Value(rt::Array{Value("3305"), Value("a@example.test"), Value("C001")})}));
    rt::send(w, "SHOW"_sym);  // no modal window: the robot would fail the test
    EXPECT_TRUE(queue("MRWLMAIL", {"RECEIVER"}).empty());
    EXPECT_TRUE(queue("MRWLSMS", {"MOBILE"}).empty());
}

}  // namespace
