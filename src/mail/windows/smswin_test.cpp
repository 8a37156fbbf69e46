// The SMS settings dialog.
#include "mail/windows/smswin.h"

#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/gui/robot.h"
#include "settings/paramtable.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

class Sms : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        MailFixture::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        robot.reset();
        MailFixture::TearDown();
    }
};

TEST_F(Sms, SettingsAreRefusedWithoutTheSendAddressAndSavedWithIt) {
    robot->on_modal(Match::cls("SMSSETUP"), [&](Dialog& d) {
        d.set("MUSERID", "uid");
        d.click("PBSAVE");
        EXPECT_TRUE(d.is_open());
        d.set("MSENDAPI", "http://gw.example.test/send");
        d.set("MPASSWORDIDDATA", "gw secret");
        d.select("MMETHOD", "GET");
        d.click("PBSAVE");
    });
    rt::send(rt::create("SMSSETUP"_sym, {Value()}), "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "Please Enter Valid Data");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "SMSSENDMSG"_sym)), "http://gw.example.test/send");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "SMSMETHOD"_sym)), "GET");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "SMSBALANCE"_sym)), "");
    // The gateway password is kept in the protected store, not in the table.
    EXPECT_EQ(*store->get(settings::param_secret_key(" ", "SMSPWD")), "gw secret");
    auto t = settings::ParamTable::open();
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->find(" ", "SMSUSERIDKEY"));
    EXPECT_EQ(t->value_text(), "uid");
    // Shown again, the dialog holds what was saved.
    robot->on_modal(Match::cls("SMSSETUP"), [&](Dialog& d) {
        EXPECT_EQ(d.text("MSENDAPI"), "http://gw.example.test/send");
        EXPECT_EQ(d.text("MMETHOD"), "GET");
        d.click("PBEXIT");
    });
    rt::send(rt::create("SMSSETUP"_sym, {Value()}), "SHOW"_sym);
}

}  // namespace
