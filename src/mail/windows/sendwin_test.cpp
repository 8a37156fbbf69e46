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
    // Gives the queue's last row another value in one field.
    void change_last(const char* cls, rt::Symbol field, const Value& v) {
        auto t = open(cls, Value(true), Value(1));
        rt::send(*t, "GOBOTTOM"_sym);
        ASSERT_TRUE(t->rlock_current());
        t->put(field, v);
        t->commit();
        t->unlock();
        t->CLOSE();
    }
    static std::vector<std::string> texts(const Value& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows.array_value()) {
            const rt::Array row = r.array_value();
            std::string line;
            for (size_t i = 2; i <= row.size(); ++i)
                line += (i > 2 ? "|" : "") + rt::alltrim(tablestest::shown(row.get(i)));
            out.push_back(line);
        }
        return out;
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

// Each queue lists only its rows due on the working day and not yet sent,
// with its own columns.
TEST_F(SendWindow, EachQueueListsItsUnsentRowsOfTheDay) {
    mail::UPDEMAIL("Sent", "s@example.test", "", "Body sent", "");
    change_last("MRWLMAIL", "SENT"_sym, Value(true));
    mail::UPDEMAIL("Tomorrow", "t@example.test", "", "Body later", "");
    change_last("MRWLMAIL", "MRWLDT"_sym, date(2014, 5, 11));
    mail::UPDSMS("98471", "Sent text");
    change_last("MRWLSMS", "SENT"_sym, Value(true));
    mail::UPDSMS("98472", "Later text");
    change_last("MRWLSMS", "MRWLDT"_sym, date(2014, 5, 9));
    mail::UPDSMS("98473", "Second text");
    auto w = open_window();
    EXPECT_EQ(texts(w->AMAILARRAY), (std::vector<std::string>{"First|one@example.test||Body one||1",
                                                              "Second|two@example.test||Body two||2"}));
    EXPECT_EQ(texts(w->ASMSARRAY), (std::vector<std::string>{"98470|Text|1", "98473|Second text|4"}));
    rt::send(*w, "PBEXIT"_sym);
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
