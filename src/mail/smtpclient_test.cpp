// The SMTP client by name: a message sent through a real server with both
// secure modes, attachment errors, and the progress answers.
#include "mail/smtpclient.h"

#include <fstream>

#include "mail/testkit.h"

using namespace mailtest;

namespace {

class SmtpClient : public MailFixture {};

// Each round uses its own server, the fixture's for SECURESMTP off and the implicit TLS one for
// on, so that afterwards each must hold exactly one message.
TEST_F(SmtpClient, SendsTheMessageByNameAndAnswersItsProgress) {
    // Binary mode keeps the line end as written, since the received attachment is compared byte
    // for byte.
    std::ofstream(dir.file("R.CSV"), std::ios::binary) << "a,b\r\n";
    nettest::SmtpServer implicit;
    implicit.start({.tls = "implicit"});
    smtp.start();
    for (bool secure : {false, true}) {
        Value msg(rt::create("CEMAIL"_sym));
        rt::assign(msg, "SUBJECT"_sym, Value(secure ? "Secure" : "Plain port"));
        rt::assign(msg, "DESTLIST"_sym, Value("to@example.test"));
        rt::assign(msg, "BCCLIST"_sym, Value("hidden@example.test"));
        rt::assign(msg, "MAILBODY"_sym, Value("Body"));
        rt::assign(msg, "FROMADDRESS"_sym, Value("sender@example.test"));
        EXPECT_EQ(rt::string_or_empty(rt::send(msg, "ADDATTACHMENT"_sym, {Value(dir.win() + "R.CSV")})), "");
        // The refused file must leave the message as it was: it still goes out with R.CSV
        // attached.
        EXPECT_NE(rt::string_or_empty(rt::send(msg, "ADDATTACHMENT"_sym, {Value(dir.win() + "NONE.CSV")})), "");
        // Without an owner, the progress answers below are the client's own: true for 30, false
        // for 31.
        Value client(rt::create("MYSMTP"_sym, {Value(), msg, Value(secure ? implicit.address() : smtp.address())}));
        rt::assign(client, "SECURESMTP"_sym, Value(secure));
        rt::assign(client, "USERNAME"_sym, Value("sender@example.test"));
        rt::assign(client, "PASSWORD"_sym, Value("s3cret pass"));
        EXPECT_TRUE(rt::is_true(rt::send(client, "SENDMAIL"_sym))) << secure;
        EXPECT_TRUE(rt::is_true(rt::send(client, "INTERNETSTATUS"_sym, {Value(), Value(30), Value(), Value(0)})));
        EXPECT_FALSE(rt::is_true(rt::send(client, "INTERNETSTATUS"_sym, {Value(), Value(31), Value(), Value(0)})));
    }
    for (const auto* s : {&smtp, &implicit}) {
        ASSERT_EQ(s->messages().size(), 1u);
        // Both addresses are recipients of one and the same message, the blind copy after the
        // direct receiver.
        EXPECT_EQ(s->messages()[0].rcpt, (std::vector<std::string>{"to@example.test", "hidden@example.test"}));
        const std::string parsed = nettest::parse_mail(s->messages()[0].raw, s->dir());
        EXPECT_NE(parsed.find("Attachment: R.CSV " + nettest::hex("a,b\r\n")), std::string::npos) << parsed;
        // The blind copy's address may appear in the envelope only; found in the message itself,
        // it would be shown to the other receiver.
        EXPECT_EQ(parsed.find("hidden"), std::string::npos) << parsed;
    }
}

}  // namespace
