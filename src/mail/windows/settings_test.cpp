// The SMTP settings dialog and the mail settings file: what is saved where
// (the passwords in the user's protected store, never in the shared files),
// the path file of the mail sender, and the provider preset.
#include <filesystem>
#include <fstream>

#include "mail/account.h"
#include "mail/testkit.h"
#include "mail/windows/mailsetup.h"
#include "mail/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "settings/paramtable.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

class MailSettings : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        MailFixture::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("CUSERCODE"_sym, Value(" admin "));
    }
    void TearDown() override {
        robot.reset();
        MailFixture::TearDown();
    }
};

TEST_F(MailSettings, TheAccountIsSavedForTheUserAndHandedToTheSender) {
    robot->on_modal(Match::cls("EMAILCONFIG"), [&](Dialog& d) {
        EXPECT_FALSE(d.control("SLESMTPUSERNAME").enabled());
        d.click("AUTHENTICATION");
        EXPECT_TRUE(d.control("SLESMTPUSERNAME").enabled());
        d.set("SLEFULLNAME", "Ravi");
        d.set("SLEEMAIL", "ravi@example.test");
        d.focus("SLESMTPUSERNAME");
        d.type("ravi@gmail.com");
        d.focus("SLESMTPPASSWORD");  // leaving the user name presets the provider's server
        EXPECT_EQ(d.text("SLESMTPSERVER"), "smtp.gmail.com");
        d.type("pass word  ");
        d.click("PBOK");
    });
    rt::send(rt::create("EMAILCONFIG"_sym, {Value()}), "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    const mail::UserAccount a = mail::load_account();
    EXPECT_EQ(a.address, "ravi@example.test");
    EXPECT_EQ(a.server, "smtp.gmail.com");
    EXPECT_EQ(a.password, "pass word");
    EXPECT_TRUE(a.authentication);
    EXPECT_EQ(*store->get("EMAIL|ADMINEmail_SmtpPassword"), "pass word");
    EXPECT_EQ(testkit::read_file(config.file("windows/syspath.txt")),
              dir.win().substr(0, dir.win().size() - 1) + "\r\n600000");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "MAILURPASS"_sym)), "pass word  ");
    // The sender's password is in the protected store, not in the shared table.
    EXPECT_EQ(*store->get(settings::param_secret_key(" ", "MAILURPASS")), "pass word");
    auto t = settings::ParamTable::open();
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->find(" ", "MAILURADD"));
    EXPECT_EQ(t->value_text(), "ravi@gmail.com");
    const std::string registry = testkit::read_file(config.file("vrq/registry.ini"));
    EXPECT_EQ(registry.find("pass"), std::string::npos) << registry;
}

TEST_F(MailSettings, TheMailSettingsFileKeepsNoPassword) {
    robot->on_modal(Match::cls("MAILSETUP"), [&](Dialog& d) {
        EXPECT_EQ(d.text("MEMAIL"), "");
        d.focus("MEMAIL");
        d.type("  me@gmail.com  ");
        d.focus("MPASSWORD");
        EXPECT_EQ(d.text("MMAILSERVER"), "smtp.gmail.com");
        d.type("pw");
        d.click("PBSAVE");
    });
    rt::send(rt::create("MAILSETUP"_sym, {Value()}), "SHOW"_sym);
    EXPECT_EQ(testkit::read_file(dir.file("email.sys")), "me@gmail.com\r\n\r\nsmtp.gmail.com\r\n");
    robot->on_modal(Match::cls("MAILSETUP"), [&](Dialog& d) {
        EXPECT_EQ(d.text("MEMAIL"), "me@gmail.com");
        EXPECT_EQ(d.text("MPASSWORD"), "pw");
        d.click("PBEXIT");
    });
    rt::send(rt::create("MAILSETUP"_sym, {Value()}), "SHOW"_sym);
    // A file of two lines written elsewhere: the enciphered password is read.
    std::ofstream(dir.file("email.sys"), std::ios::binary | std::ios::trunc) << "old@example.test\r\n"
                                                                             << mail::Crypt("oldpw", "ZOHT") << "\r\n";
    store->put("EMAILSYS|" + rt::upper(dir.win() + "EMAIL.SYS"), "");
    robot->on_modal(Match::cls("MAILSETUP"), [&](Dialog& d) {
        EXPECT_EQ(d.text("MPASSWORD"), "oldpw");
        EXPECT_EQ(d.text("MMAILSERVER"), "");
        d.click("PBEXIT");
    });
    rt::send(rt::create("MAILSETUP"_sym, {Value()}), "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(MailSettings, TheFileLiesInTheCompanyFolderKeptWithoutItsBackslash) {
    const std::string folder = dir.win().substr(0, dir.win().size() - 1);
    rt::settings().default_dir = folder;
    robot->on_modal(Match::cls("MAILSETUP"), [&](Dialog& d) {
        d.focus("MEMAIL");
        d.type("me@example.test");
        d.click("PBSAVE");
    });
    rt::send(rt::create("MAILSETUP"_sym, {Value()}), "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(testkit::read_file(dir.file("email.sys")), "me@example.test\r\n\r\n\r\n");
    // Nothing beside the folder under the folder's name run into the file's.
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "email.sys"));
}

}  // namespace
