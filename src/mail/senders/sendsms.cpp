// SendSms <company folder> <send URL> <user-id key> <password key>
//         <sender-id key> <user id> <sender id> <recipient key>
//         <message key> <method>
//
// Delivers the unsent rows of the company's SMS queue (MRWLSMS) through the
// gateway; the gateway password comes from the user's protected settings
// store. Exit code 0 when nothing failed.
#include <cstdio>

#include "mail/delivery.h"
#include "mail/senders/sender.h"

int main(int argc, char** argv) {
    if (argc < 11) {
        std::fprintf(stderr,
                     "usage: SendSms <company folder> <send URL> <user-id key> <password key> <sender-id key> "
                     "<user id> <sender id> <recipient key> <message key> <method>\n");
        return 2;
    }
    try {
        sender::start(argv[1]);
        mail::SmsGateway g;
        g.url = argv[2];
        g.user_key = argv[3];
        g.password_key = argv[4];
        g.sender_key = argv[5];
        g.user = argv[6];
        g.sender = argv[7];
        g.receipt_key = argv[8];
        g.message_key = argv[9];
        g.method = argv[10];
        g.password = sender::secret("SMSPWD");
        const mail::DeliveryReport r = mail::deliver_sms_queue(g);
        for (const std::string& e : r.errors) std::fprintf(stderr, "SendSms: %s\n", e.c_str());
        return r.failed ? 1 : 0;
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "SendSms: %s\n", e.description.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SendSms: %s\n", e.what());
    }
    return 1;
}
