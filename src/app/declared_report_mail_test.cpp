// The declared ledger report mailed from the program: the report written to
// its file, the report's e-mail hands the file to the e-mail window, whose
// Send queues it, and the sender program delivers it to a local mail
// server with the file's exact bytes attached.
#include <gtest/gtest.h>

#include <memory>

#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "reports/windows/declared_report_testkit.h"
#include "reports/windows/register.h"
#include "util/testkit.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

class DeclaredReportMail : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    // The base set-up goes first, and the window classes are registered before the test body
    // creates LEDGERDECL by its symbol. The ledger is seeded last, once the globals are in place.
    void SetUp() override {
        MailFixture::SetUp();
        reports_windows::register_classes();
        mail_windows::register_classes();
        LEDGERDECL::static_class();
        robot = std::make_unique<gui::test::Robot>();
        for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"}) set_global(rt::Symbol(s), Value(""));
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("PGMARGIN"_sym, Value(2));
        set_global("PRINTPAGE"_sym, Value(true));
        set_global("PRINTDATE"_sym, Value(true));
        declared_test::seed_ledger();
    }
    // The robot is released before the base fixture tears down, the reverse of the order in SetUp.
    void TearDown() override {
        robot.reset();
        MailFixture::TearDown();
    }
};

}  // namespace

TEST_F(DeclaredReportMail, TheReportFileGoesOutAttachedThroughTheMailQueue) {
    smtp.start();
    mail_account(smtp.address());
    set_global("CURRENTDATE"_sym, date(2014, 5, 31));
    auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
    r->PAGELENGTH = 20;
    ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
    // These bytes are read before mailing and serve as the expected attachment further down.
    // Searching them for one known figure keeps the comparison from being made against an empty
    // report.
    const std::string report = testkit::read_file(dir.file("LEDGER.TXT"));
    ASSERT_NE(report.find("35109.25"), std::string::npos);

    std::string caption, subject, attachment;
    // The handler must be in place before EMAILREPORT is sent, because the modal window is
    // answered while that send is still running. It copies the prefilled fields into locals, so
    // they can be checked after the dialog has gone.
    robot->on_modal(Match::cls("EMAILWINDOW"), [&](Dialog& d) {
        caption = d.window().caption();
        subject = d.text("MSUBJECT");
        attachment = d.text("MATTACHMENT");
        d.set("MTO", "stockist@example.test");
        d.set("RTBODY", "The stock movements of May.");
        d.click("SENDEMAIL");
    });
    rt::send(*r, "EMAILREPORT"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    // Said once the mail went, and only that.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed\r\nThe report Stock Movements (" + dir.win() + "LEDGER.TXT) was mailed.");
    EXPECT_EQ(caption, "E-Mail - [Stock Movements]");
    EXPECT_EQ(subject, "Stock Movements");
    EXPECT_EQ(attachment, dir.win() + "LEDGER.TXT");
    // The message arrives some time after the send returns, so the test polls for it. The
    // assertion is fatal because got[0] is read next and an empty list has no such element.
    ASSERT_TRUE(wait_for([&] { return smtp.messages().size() == 1; })) << smtp.events();
    const auto got = smtp.messages();
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"stockist@example.test"}));
    // The attachment is compared as hex of the whole file, so a changed line ending or a lost byte
    // fails too.
    EXPECT_EQ(nettest::parse_mail(got[0].raw, smtp.dir()),
              "From: sender@example.test\nReply-To: sender@example.test\nTo: stockist@example.test\n"
              "Subject: Stock Movements\nBody: 'The stock movements of May.'\nAttachment: LEDGER.TXT " +
                  nettest::hex(report) + "\n");
}
