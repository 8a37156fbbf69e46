// Sending one SMS to a real gateway.
#include "mail/sms.h"

#include "mail/testkit.h"

using namespace mailtest;

namespace {

class Sms : public MailFixture {};

TEST_F(Sms, OneMessageGoesToTheGateway) {
    nettest::HttpServer gw;
    gw.start();
    set_global("SMSSENDMSG"_sym, Value(gw.url("/send")));
    set_global("SMSUSERIDKEY"_sym, Value("u"));
    set_global("SMSPASSWORD"_sym, Value("p"));
    set_global("SMSUSERIDINFO"_sym, Value("acct"));
    set_global("SMSPWD"_sym, Value("pw"));
    set_global("SMSRECEIPTIDKEY"_sym, Value("to"));
    set_global("SMSMESSAGEKEY"_sym, Value("m"));
    set_global("SMSMETHOD"_sym, Value("POST"));
    // The spaces around the number must not reach the gateway: the request checked below holds
    // "98470".
    EXPECT_TRUE(mail::SENDSMS(" 98470 ", "Hello", false));
    EXPECT_FALSE(mail::SENDSMS("", "", true));  // the balance: asked, never "sent"
    auto r = gw.requests();
    // This case sets no SMSBALANCE address, so the balance call adds no request here and only the
    // message is counted.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("[[\"u\", \"acct\"], [\"p\", \"pw\"], [\"to\", \"98470\"], [\"m\", \"Hello\"]]"),
              std::string::npos)
        << r[0];
    gw.stop();
    // With the gateway stopped, the failure must come back as false and not as an exception.
    EXPECT_FALSE(mail::SENDSMS("98470", "Hello", false));
}

}  // namespace
