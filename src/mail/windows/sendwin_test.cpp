// The queue sending window: today's unsent queued rows listed, chosen rows
// sent through the account of "MAILSET.TXT" to a real server and marked
// sent; a refusal stops the run and marks nothing more.
#include "mail/windows/sendwin.h"

#include <fstream>

#include "mail/queue.h"
#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"

using namespace mailtest;

namespace {

class SendWindow : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        MailFixture::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        mail::UPDEMAIL("First", "one@example.test", "", "Body one", "");
        mail::UPDEMAIL("Second", "two@example.test", "", "Body two", "");
        rt::call_function("INSERTINTOMRWLMAIL"_sym, {Value(), Value("x@example.test"), Value(), Value("b"), Value(true),
                                                     Value(false), Value("Undated"), Value(), Value()});
        mail::UPDSMS("98470", "Text");
    }
    void TearDown() override {
        robot.reset();
        MailFixture::TearDown();
    }
    void mailset(const std::string& server, const std::string& password) {
        std::ofstream(dir.file("MAILSET.TXT"), std::ios::binary) << "sender@example.test\r\n"
                                                                 << server << "\r\nsender@example.test\r\n"
                                                                 << password;
    }
    rt::Ref<SENDMAILSMSWIN> open_window() {
        auto w = rt::ref_cast<SENDMAILSMSWIN>(rt::create("SENDMAILSMSWIN"_sym, {Value()}));
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    static std::vector<std::string> selected(const Value& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows.array_value())
            out.push_back((rt::is_true(r.array_value().get(1)) ? "+" : "-") +
                          rt::alltrim(rt::string_or_empty(r.array_value().get(2))));
        return out;
    }
};

TEST_F(SendWindow, ChosenRowsAreSentAndMarked) {
    smtp.start();
    mailset(smtp.address(), "s3cret pass");
    auto w = open_window();
    EXPECT_EQ(selected(w->AMAILARRAY), (std::vector<std::string>{"+First", "+Second"}));  // no undated row
    EXPECT_EQ(w->ASMSARRAY.array_value().size(), 1u);
    gui::test::Dialog d = robot->driver(*w);
    EXPECT_EQ(d.text("SLESMTPSERVER"), smtp.address());
    d.click("PBINVERTALL");
    EXPECT_EQ(selected(w->AMAILARRAY), (std::vector<std::string>{"-First", "-Second"}));
    d.click("PBSELECT");  // the grid's current row, the first
    EXPECT_EQ(selected(w->AMAILARRAY), (std::vector<std::string>{"+First", "-Second"}));
    d.click("PBEMAIL");
    EXPECT_EQ(queue("MRWLMAIL", {"SUBJECT", "SENT"}),
              (std::vector<std::vector<std::string>>{{"First", "T"}, {"Second", "F"}, {"Undated", "F"}}));
    ASSERT_EQ(smtp.messages().size(), 1u);
    EXPECT_EQ(smtp.messages()[0].rcpt, std::vector<std::string>{"one@example.test"});
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Email Sent Successfully");
}

TEST_F(SendWindow, ARefusedMessageStopsTheRunAndKeepsTheWindow) {
    smtp.start();
    mailset(smtp.address(), "wrong");
    auto w = open_window();
    gui::test::Dialog d = robot->driver(*w);
    d.click("PBEMAIL");
    EXPECT_TRUE(d.is_open());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Email Can't Delivered");
    EXPECT_EQ(queue("MRWLMAIL", {"SENT"}), (std::vector<std::vector<std::string>>{{"F"}, {"F"}, {"F"}}));
    EXPECT_TRUE(smtp.messages().empty());
    d.click("PBEXIT");
}

TEST_F(SendWindow, ARowWhoseAttachmentCannotBeReadIsNotSentAndStopsTheRun) {
    smtp.start();
    mailset(smtp.address(), "s3cret pass");
    const std::string gone = dir.win() + "1234044S.zip";
    mail::UPDEMAIL("Third", "three@example.test", "", "Body three", gone);
    mail::UPDEMAIL("Fourth", "four@example.test", "", "Body four", "");
    auto w = open_window();
    EXPECT_EQ(selected(w->AMAILARRAY), (std::vector<std::string>{"+First", "+Second", "+Third", "+Fourth"}));
    gui::test::Dialog d = robot->driver(*w);
    d.click("PBEMAIL");
    EXPECT_TRUE(d.is_open());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "The attachment " + gone + " cannot be read: No such file or directory. The mail is not sent.");
    EXPECT_EQ(queue("MRWLMAIL", {"SUBJECT", "SENT"}),
              (std::vector<std::vector<std::string>>{
                  {"First", "T"}, {"Second", "T"}, {"Undated", "F"}, {"Third", "F"}, {"Fourth", "F"}}));
    EXPECT_EQ(smtp.messages().size(), 2u);
    d.click("PBEXIT");
}

TEST_F(SendWindow, NoServerInTheFileIsRefusedAndEscClosesButNotWithCtrl) {
    auto w = open_window();
    gui::test::Dialog d = robot->driver(*w);
    d.click("PBEMAIL");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Please Configure SMTP Server");
    d.key(gui::VK_ESCAPE, gui::test::kCtrl);
    EXPECT_TRUE(d.is_open());
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.is_open());
}

}  // namespace
