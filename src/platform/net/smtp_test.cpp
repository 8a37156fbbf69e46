// Mail through a real server on 127.0.0.1: what it receives (envelope,
// headers, body, attachment bytes), and the refusals: a server without TLS
// never sees a login, an untrusted certificate ends the exchange, a wrong
// password, a dropped connection and a server that is down all fail.
#include "platform/net/smtp.h"

#include <gtest/gtest.h>

#include "platform/net/test_servers.h"

using namespace nettest;

namespace {

class Smtp : public ::testing::Test {
protected:
    // VRQ_CA_FILE belongs to the whole process and one test here removes it, so it is set anew
    // before each test. The first call also makes the certificate.
    void SetUp() override { Certificate::trust(); }

    // The server must have been started, since its port is known only then. User and password
    // equal the defaults of SmtpOptions, so a server started without options accepts the login.
    // The timeout is cut from ten minutes to 20 seconds to keep a hanging exchange short.
    net::SmtpAccount account(const SmtpServer& s, net::TlsMode tls = net::TlsMode::Auto) {
        net::SmtpAccount a;
        a.server = s.address();
        a.user = "sender@example.test";
        a.password = "s3cret pass";
        a.tls = tls;
        a.timeout_ms = 20000;
        return a;
    }

    static net::MailMessage message() {
        net::MailMessage m;
        m.from_address = "sender@example.test";
        m.from_name = "Merrowind India";
        m.reply_to = "sender@example.test";
        m.to = {"one@example.test", "two@example.test"};
        m.cc = {"copy@example.test"};
        m.bcc = {"hidden@example.test"};
        m.subject = "Sales Data for Stockist: 1234 \xE2\x82\xB9 April";
        m.body = "Dear Sir,\r\nPlease find the data attached.\r\n";
        std::string bytes;
        // 7 and 256 share no factor, so any 256 bytes in a row hold each value once. Among them
        // are NUL (i = 0), LF (i = 38: 266 - 256) and CR (i = 75: 525 - 512), which a transfer as
        // text could damage.
        for (int i = 0; i < 600; ++i) bytes += static_cast<char>(i * 7 % 256);
        m.attachments = {{"1234044S.zip", bytes}};
        return m;
    }
};

TEST_F(Smtp, StartTlsLoginAndTheWholeMessageArrive) {
    SmtpServer s;
    s.start();
    net::MailMessage m = message();
    net::SmtpResult r = net::smtp_send(account(s), m);
    ASSERT_TRUE(r.ok) << r.error;
    auto got = s.messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].from, "sender@example.test");
    // The envelope names the Bcc receiver after To and Cc, so the hidden copy is delivered.
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"one@example.test", "two@example.test", "copy@example.test",
                                                     "hidden@example.test"}));
    const std::string parsed = parse_mail(got[0].raw, s.dir());
    // The whole output is compared, so a Bcc header would show up as an extra line. The body is
    // printed by Python's repr, hence the escaped backslashes for its CR LF.
    EXPECT_EQ(parsed,
              "From: Merrowind India <sender@example.test>\n"
              "Reply-To: sender@example.test\n"
              "To: one@example.test, two@example.test\n"
              "Cc: copy@example.test\n"
              "Subject: Sales Data for Stockist: 1234 \xE2\x82\xB9 April\n"
              "Body: 'Dear Sir,\\r\\nPlease find the data attached.\\r\\n'\n"
              "Attachment: 1234044S.zip " +
                  hex(m.attachments[0].content) + "\n");
    EXPECT_NE(s.events().find("AUTH sender@example.test tls=True ok=True"), std::string::npos) << s.events();
}

TEST_F(Smtp, ImplicitTls) {
    SmtpServer s;
    s.start({.tls = "implicit"});
    // The mode has to be named: the server listens on a free port, and Auto takes implicit TLS
    // only on port 465 and would wait for STARTTLS here.
    net::SmtpResult r = net::smtp_send(account(s, net::TlsMode::Implicit), message());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(s.messages().size(), 1u);
}

TEST_F(Smtp, AServerWithoutTlsGetsNoPasswordAndNoMessage) {
    SmtpServer s;
    s.start({.tls = "none"});
    net::SmtpResult r = net::smtp_send(account(s), message());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.failure, net::SmtpFailure::Tls) << r.error;
    // A failed result does not tell what was said before the failure. The server's own log does,
    // so it is searched for a login and for the start of a message.
    EXPECT_EQ(s.events().find("AUTH"), std::string::npos) << s.events();
    EXPECT_EQ(s.events().find("MAIL"), std::string::npos) << s.events();
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(Smtp, AnUntrustedCertificateEndsTheExchangeBeforeTheLogin) {
    SmtpServer s;
    s.start();
    unsetenv("VRQ_CA_FILE");  // the system's store does not know the test's certificate
    net::SmtpResult r = net::smtp_send(account(s), message());
    // Restored straight after the call, before any check, so that the rest of the process trusts
    // the test's certificate again.
    Certificate::trust();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, net::SmtpFailure::Certificate) << r.error;
    EXPECT_EQ(s.events().find("AUTH"), std::string::npos) << s.events();
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(Smtp, RefusedLoginDroppedConnectionAndServerDownAllFail) {
    {
        SmtpServer s;
        s.start({.password = "another"});
        net::SmtpResult r = net::smtp_send(account(s), message());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, net::SmtpFailure::Login) << r.error;
        // The server has logged the attempt, so the login was really tried and turned down there,
        // not given up earlier by the client.
        EXPECT_NE(s.events().find("ok=False"), std::string::npos);
        EXPECT_TRUE(s.messages().empty());
    }
    {
        SmtpServer s;
        s.start({.drop = true});
        net::SmtpResult r = net::smtp_send(account(s), message());
        EXPECT_FALSE(r.ok);
        // A server that breaks off was reached, so this counts as Refused; Unreachable is kept for
        // the server that is down, below.
        EXPECT_EQ(r.failure, net::SmtpFailure::Refused) << r.error;
        EXPECT_NE(s.events().find("DROP 1"), std::string::npos);
        EXPECT_TRUE(s.messages().empty());
    }
    {
        SmtpServer s;
        s.start();
        net::SmtpAccount a = account(s);
        // stop waits until the process has ended, so nothing listens at the address that the
        // account already holds.
        s.stop();
        net::SmtpResult r = net::smtp_send(a, message());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.failure, net::SmtpFailure::Unreachable) << r.error;
    }
}

TEST_F(Smtp, LineBreaksInTextsAddNoHeaderAndNoReceiver) {
    SmtpServer s;
    s.start();
    net::MailMessage m = message();
    m.bcc.clear();
    // The text tries for a header of its own and, with the empty line, for an early end of the
    // headers. The message's real Bcc is cleared above, so a fourth receiver in the envelope could
    // only come from here.
    m.subject = "Report\r\nBcc: evil@example.test\r\n\r\nInjected body";
    m.from_name = "Name\r\nX-Evil: 1";
    ASSERT_TRUE(net::smtp_send(account(s), m).ok);
    auto got = s.messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"one@example.test", "two@example.test", "copy@example.test"}));
    const std::string parsed = parse_mail(got[0].raw, s.dir());
    EXPECT_EQ(parsed.find("Bcc:"), std::string::npos) << parsed;
    // A header can only begin after a line break, so the raw message is searched for the break and
    // the name together.
    EXPECT_EQ(got[0].raw.find("\r\nX-Evil"), std::string::npos);
    EXPECT_EQ(got[0].raw.find("\r\nBcc"), std::string::npos);
    // A receiver with a line break is no address: nothing is sent.
    m.to = {"one@example.test\r\nRCPT TO:<evil@example.test>"};
    net::SmtpResult r = net::smtp_send(account(s), m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, net::SmtpFailure::Message) << r.error;
    // The one message is the first mail of this test; the second call has added none.
    EXPECT_EQ(s.messages().size(), 1u);
}

// A mail always names its sender: without a sender address, or with one
// that is no address, nothing reaches the server, though the account's
// user would do as the envelope sender.
TEST_F(Smtp, AMessageWithoutAValidSenderIsNotSent) {
    SmtpServer s;
    s.start();
    const struct {
        const char* from;
        const char* error;
    } cases[] = {
        {"", "No sender address"},
        {"sender", "Invalid sender address: sender"},
        {"sender@example.test\r\nBcc: evil@example.test",
         R"(Invalid sender address: sender@example.test\x0d\x0aBcc: evil@example.test)"},
    };
    for (const auto& c : cases) {
        net::MailMessage m = message();
        m.from_address = c.from;
        // With Reply-To empty, the account's user is the only other address that could stand in
        // for the sender.
        m.reply_to.clear();
        const net::SmtpResult r = net::smtp_send(account(s), m);
        EXPECT_FALSE(r.ok) << c.from;
        EXPECT_EQ(r.failure, net::SmtpFailure::Message) << c.from;
        // In the last case the expected text is a raw string: the line break must appear as the
        // written characters \x0d\x0a, which keeps the error on one line.
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_EQ(s.events().find("MAIL"), std::string::npos) << s.events();
    EXPECT_TRUE(s.messages().empty());
}

}  // namespace
