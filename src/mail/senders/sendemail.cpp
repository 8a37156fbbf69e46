// SendEMail <company folder> <SMTP user> <SMTP server> [sender's name [sender's address]]
//
// Delivers the unsent rows of the company's mail queue (MRWLMAIL) through
// the SMTP server, logged in as the user with the account's password from
// the user's protected settings store (mail::sender_password), from the
// sender's address (the SMTP user when none is given) under the sender's
// name when one is given. Exit code 0 when nothing failed, else the kind of
// failure that ended the run (mail::sender_exit_code); each failure is
// reported on the error stream as "SendEMail: Entry N: what went wrong".
#include <cstdio>

#include "mail/account.h"
#include "mail/delivery.h"
#include "mail/senders/sender.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: SendEMail <company folder> <SMTP user> <SMTP server> [sender's name [sender's "
                     "address]]\n");
        return 2;
    }
    try {
        sender::start(argv[1]);
        net::SmtpAccount account;
        account.user = rt::alltrim(argv[2]);
        account.server = rt::alltrim(argv[3]);
        account.password = mail::sender_password(account.user, account.server);
        const std::string name = argc > 4 ? rt::alltrim(argv[4]) : std::string();
        const std::string address = argc > 5 ? rt::alltrim(argv[5]) : std::string();
        const mail::DeliveryReport r =
            mail::deliver_mail_queue(account, address.empty() ? account.user : address, name);
        for (const std::string& e : r.errors) std::fprintf(stderr, "SendEMail: %s\n", e.c_str());
        return mail::sender_exit_code(r);
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "SendEMail: %s\n", e.description.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SendEMail: %s\n", e.what());
    }
    return 1;
}
