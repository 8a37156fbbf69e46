// The scheduled report mailing at company open: due rows write their report
// per recipient, queue it once per working date, and the started sender
// delivers the file; rows not due, recipients without address and unknown
// report codes are passed over.
#include "mail/reports.h"

#include <fstream>

#include "mail/testkit.h"
#include "platform/runtime/date.h"
#include "util/files.h"

using namespace mailtest;
using tablestest::add;

namespace {

// The representatives' outstanding report as the mailing calls it: the
// file named, in the company folder, for the representative and period.
class RMDMOS : public rt::Object {
    RT_CLASS(RMDMOS)
public:
    Value EXPOSE(rt::Args a) {
        std::ofstream(os::resolve(DEFAULTDIR(a[1])), std::ios::binary)
            << "Outstanding of " << rt::string_or_empty(a[4]) << " from " << rt::dtos(a[2].date_value()) << " to "
            << rt::dtos(a[3].date_value()) << "\r\n";
        return Value(true);
    }
};

const rt::Class& RMDMOS::static_class() {
    static const rt::Class& c = rt::ClassDef<RMDMOS>("RMDMOS").creatable().method("EXPOSE", &RMDMOS::EXPOSE).build();
    return c;
}

class ReportMailing : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        RMDMOS::static_class();
        set_global("USERNETCONNECT"_sym, Value(true));
        set_global("ENABLEMAIL"_sym, Value(true));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_sys("MSRPRMPT"_sym, Value("MSR"));
        auto reps = open("MSR", Value(2));
        add(*reps, {{"MRCODE", Value("M01")},
                    {"MRNAME", Value("Ravi")},
                    {"MREMAIL", Value("ravi@example.test")},
                    {"MRCCMAIL", Value("boss@example.test")},
                    {"MRMOBILE", Value("98470")}});
        add(*reps, {{"MRCODE", Value("M02")}, {"MRNAME", Value("Anil")}, {"MRMOBILE", Value("98471")}});
        reps->CLOSE();
        const std::string tmpl = rt::padr("To  &_REP_NAME, \r\nPlease find attached.", 300);
        auto sch = open("MAILSCH", Value(2));
        auto row = [&](int n, const char* mail, const char* opt, const char* dayname, const char* id,
                       const char* list) {
            add(*sch, {{"ENTRYNO", Value(n)},
                       {"MAILFLAG", Value(mail)},
                       {"TRANFLAG", Value("R")},
                       {"REPOPT", Value(opt)},
                       {"REPDAYNAME", Value(dayname)},
                       {"TRANID", Value(id)},
                       {"SENDTO", Value("MR")},
                       {"SENDTOLIST", Value(list)},
                       {"MESSAGE", Value(tmpl)}});
        };
        row(1, "E", "E", "", " 3346 ", "A");
        row(2, "E", "W", "02", "3346", "A");  // Mondays only; 10 May 2014 is a Saturday
        row(3, "S", "E", "", "3346", "S");    // to the listed representative, by SMS
        row(4, "E", "E", "", "30300", "A");   // a second-edition report: passed over
        sch->CLOSE();
        auto links = open("MAILLINK", Value(2));
        add(*links, {{"ENTRYNO", Value(3)}, {"SENDTO", Value("MR")}, {"ACISNO", Value("M02")}});
        links->CLOSE();
    }
};

TEST_F(ReportMailing, DueRowsAreQueuedOncePerDateAndTheFilesDelivered) {
    smtp.start();
    mail_account(smtp.address());
    EXPECT_TRUE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    const std::string file = dir.win() + "M01_OS1.CSV";
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO", "SUBJECT", "RECEIVER", "CC", "ATTACH", "MRWLDT"}),
              (std::vector<std::vector<std::string>>{
                  {"1", "MSR wise Outstanding", "ravi@example.test", "boss@example.test", file, "20140510"}}));
    EXPECT_EQ(queue("MRWLSMS", {"ENTRYNO", "MOBILE", "MRWLDT"}),
              (std::vector<std::vector<std::string>>{{"1", "98471", "20140510"}}));
    EXPECT_EQ(column("MAILSCH", "UPDATEDT"), (std::vector<std::string>{"20140510", "", "20140510", ""}));
    // The next company open of the same date queues nothing.
    EXPECT_FALSE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO"}).size(), 1u);
    EXPECT_EQ(queue("MRWLSMS", {"ENTRYNO"}).size(), 1u);

    ASSERT_TRUE(wait_for([&] { return queue("MRWLMAIL", {"SENT"}) == std::vector<std::vector<std::string>>{{"T"}}; }))
        << smtp.events();
    const auto got = smtp.messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"ravi@example.test", "boss@example.test"}));
    const std::string parsed = nettest::parse_mail(got[0].raw, smtp.dir());
    EXPECT_NE(parsed.find("Body: 'To  Ravi,\\r\\nPlease find attached.\\r\\n"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("Attachment: M01_OS1.CSV " +
                          nettest::hex("Outstanding of M01   from 20140509 to 20140509\r\n") + "\n"),
              std::string::npos)
        << parsed;

    // The next day the daily rows are due again.
    set_global("CURRENTDATE"_sym, date(2014, 5, 12));
    set_global("LACTIVECONNECTION"_sym, Value(false));
    EXPECT_TRUE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO", "MRWLDT"}).back(), (std::vector<std::string>{"3", "20140512"}));
}

}  // namespace
