// The scheduled report mailing at company open: due rows write their report
// per recipient, queue it once per working date, and the started sender
// delivers the file; rows not due, recipients without address and unknown
// report codes are passed over.
#include "mail/reports.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mail/testkit.h"
#include "platform/gui/model.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "reports/register.h"
#include "util/files.h"

using namespace mailtest;
using tablestest::add;

namespace {

class ReportMailing : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        reports::register_classes();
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
        // The sales persons' bill list: M01's open bills of 9 May (the
        // period of the daily rows), one settled, one of an earlier day and
        // one of M02.
        auto bills = open("SPOSDTL", Value(2));
        auto bill = [&](const char* rep, const char* cust, int no, int d, double net, double cash) {
            add(*bills, {{"SPSPCODE", Value(rep)},
                         {"SPSTOCKIST", Value(cust)},
                         {"SPINVSR", Value("S")},
                         {"SPINVNO", Value(no)},
                         {"SPDATE", date(2014, 5, d)},
                         {"SPNETAMT", Value(net)},
                         {"SPCASHAMT", Value(cash)}});
        };
        bill("M01", "C001", 12, 9, 1000, 400);
        bill("M01", "C002", 11, 9, 250.5, 0);
        bill("M01", "C001", 13, 9, 300, 300);
        bill("M01", "C003", 5, 8, 90, 0);
        bill("M02", "C001", 14, 9, 500, 0);
        bills->CLOSE();
        auto links = open("MAILLINK", Value(2));
        add(*links, {{"ENTRYNO", Value(3)}, {"SENDTO", Value("MR")}, {"ACISNO", Value("M02")}});
        links->CLOSE();
    }
};

TEST_F(ReportMailing, DueRowsAreQueuedOncePerDateAndTheFilesDelivered) {
    smtp.start();
    mail_account(smtp.address());
    const size_t windows = gui::model().top_windows().size();
    EXPECT_TRUE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    // The reports ran without their windows and left none behind.
    EXPECT_EQ(gui::model().top_windows().size(), windows);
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
    const std::string m01 =
        "Customer,Series,Bill No,Bill Date,Net Amount,Received,Balance\r\n"
        "C002,S,11,09/05/2014,250.50,0.00,250.50\r\n"
        "C001,S,12,09/05/2014,1000.00,400.00,600.00\r\n"
        "Total,,,,1250.50,400.00,850.50\r\n";
    EXPECT_NE(parsed.find("Attachment: M01_OS1.CSV " + nettest::hex(m01) + "\n"), std::string::npos) << parsed;
    // The SMS row's file is written for its representative all the same,
    // and no working file is left behind.
    std::ostringstream m02;
    m02 << std::ifstream(dir.file("M02_OS3.CSV"), std::ios::binary).rdbuf();
    EXPECT_EQ(m02.str(),
              "Customer,Series,Bill No,Bill Date,Net Amount,Received,Balance\r\n"
              "C001,S,14,09/05/2014,500.00,0.00,500.00\r\n"
              "Total,,,,500.00,0.00,500.00\r\n");
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    // Opening the company again on the same date after delivery sends
    // nothing more.
    EXPECT_FALSE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO"}).size(), 1u);
    EXPECT_EQ(smtp.messages().size(), 1u);

    // The next day the daily rows are due again.
    set_global("CURRENTDATE"_sym, date(2014, 5, 12));
    set_global("LACTIVECONNECTION"_sym, Value(false));
    EXPECT_TRUE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    EXPECT_EQ(queue("MRWLMAIL", {"ENTRYNO", "MRWLDT"}).back(), (std::vector<std::string>{"3", "20140512"}));
}

// A representative's code names the report's file in the company folder: a
// code that would put it elsewhere (its parent, beside the working folder,
// the root of a drive) has no report and no mail; the others go as ever.
TEST_F(ReportMailing, ACodeThatWouldLeaveTheCompanyFolderHasNoReport) {
    testkit::TempDir drive_c;
    testkit::DriveLetter c('C', drive_c.str());
    auto reps = open("MSR", Value(2));
    for (const char* code : {"../N", "..\\M", "C:\\X"})
        add(*reps, {{"MRCODE", Value(code)}, {"MRNAME", Value("Hostile")}, {"MREMAIL", Value("x@example.test")}});
    reps->CLOSE();
    auto bills = open("SPOSDTL", Value(2));
    for (const char* code : {"../N", "..\\M", "C:\\X"})
        add(*bills, {{"SPSPCODE", Value(code)}, {"SPSTOCKIST", Value("C001")}, {"SPINVSR", Value("S")},
                     {"SPINVNO", Value(20)}, {"SPDATE", date(2014, 5, 9)}, {"SPNETAMT", Value(100.0)},
                     {"SPCASHAMT", Value(0.0)}});
    bills->CLOSE();
    smtp.start();
    mail_account(smtp.address());
    EXPECT_TRUE(mail::INSERTREPORTSINTOMRWLMAIL({}));
    EXPECT_EQ(queue("MRWLMAIL", {"RECEIVER"}), (std::vector<std::vector<std::string>>{{"ravi@example.test"}}));
    const std::filesystem::path parent = std::filesystem::path(dir.str()).parent_path();
    for (const std::string& f : {(parent / "N_OS1.CSV").string(), os::resolve("..\\M_OS1.CSV"),
                                 os::resolve("C:\\X_OS1.CSV"), os::resolve("C:\\X_OS3.CSV")})
        EXPECT_FALSE(!f.empty() && std::filesystem::exists(f)) << f;
    ASSERT_TRUE(wait_for([&] { return queue("MRWLMAIL", {"SENT"}) == std::vector<std::vector<std::string>>{{"T"}}; }))
        << smtp.events();
}

}  // namespace
