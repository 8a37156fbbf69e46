// The mail schedule's form adding rules with their presets and recipient
// links, and the list's Copy.
#include "mail/windows/scheduleform.h"

#include "mail/testkit.h"
#include "mail/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"

using namespace mailtest;
using gui::test::Dialog;
using gui::test::Match;
using tablestest::add;

namespace {

class Schedule : public MailFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<MAILSCHEDULARBROWSER> list;

    void SetUp() override {
        MailFixture::SetUp();
        mail_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        set_global("LOCKDATE"_sym, Value::empty_date());
        auto cu = open("CUSTOMER", Value(2));
        add(*cu, {{"CUCODE", Value("C001")}, {"CUNAME", Value("BETA STORES")}});
        add(*cu, {{"CUCODE", Value("C002")}, {"CUNAME", Value("ALPHA MEDICALS")}});
        cu->CLOSE();
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<gui::Element>(list->TBWINDOW)) rt::send(Value(f), "HIDE"_sym);
            list->TBEXIT({});
        }
        list = nullptr;
        robot.reset();
        MailFixture::TearDown();
    }
    Dialog open_list() {
        list = rt::ref_cast<MAILSCHEDULARBROWSER>(rt::create("MAILSCHEDULARBROWSER"_sym, {Value()}));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot->driver(*list);
        d.focus("BROWSER");
        return d;
    }
    MAILSCHEDULAR& form() { return *ui::as<MAILSCHEDULAR>(list->TBWINDOW); }
};

TEST_F(Schedule, TheFormAddsRulesWithPresetsAndLinksAndTheListCopiesThem) {
    Dialog d = open_list();
    d.key('A', gui::test::kAlt);
    MAILSCHEDULAR& f = form();
    Dialog fd = robot->driver(f);
    EXPECT_EQ(fd.window().caption(), "Mail Schedular");
    EXPECT_EQ(fd.text("MMESSAGE").substr(0, 19), "M/s  &_PARTYNAME, \r");
    // A birthday rule: its preset, no transaction.
    fd.click("OPTBIRTHDAY");
    EXPECT_EQ(fd.text("MMESSAGE").substr(0, 17), "To &_PARTYNAME, \r");
    fd.select("MSENDTO", "Customer");
    fd.key('O', gui::test::kAlt);
    // Continuous append: a transaction rule without a transaction is refused.
    fd.click("OPTTRANSACTIONS");
    fd.key('O', gui::test::kAlt);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "ENTER VALID TRANSACTION");
    fd.select("MTRANSACTION", "Purchase Order(KN)");
    EXPECT_EQ(fd.text("MMESSAGE").substr(0, 40), "M/s  &_PARTYNAME, \r\n An Order has been r");
    fd.select("MSENDTO", "Customer");
    fd.click("OPTSELECTED");
    robot->on_modal(Match::cls("SELECTIONWINDOW"), [](Dialog& s) {
        s.click("PBSELECT");  // the first customer in name order: ALPHA MEDICALS
        s.click("PBOK");
    });
    fd.click("PBLIST");
    fd.key('O', gui::test::kAlt);
    EXPECT_TRUE(robot->all_expectations_met());
    fd.key(gui::VK_ESCAPE);  // "Quit": the recorded boxes answer Yes
    EXPECT_EQ(queue("MAILSCH", {"ENTRYNO", "MAILFLAG", "TRANFLAG", "TRANID", "TRANNAME", "SENDTO", "SENDTOLIST"}),
              (std::vector<std::vector<std::string>>{{"1", "E", "B", "", "", "CU", "A"},
                                                     {"2", "E", "T", "3308", "Purchase Order(KN)", "CU", "S"}}));
    EXPECT_EQ(queue("MAILLINK", {"ENTRYNO", "SENDTO", "ACISNO"}),
              (std::vector<std::vector<std::string>>{{"2", "CU", "C002"}}));

    // Copy rule 2: a new rule 3 with the same links.
    robot->on_modal(Match::cls("INPUTBOX"), [](Dialog& i) {
        i.set("CONTROL", "2");
        i.click("PBOK");
    });
    EXPECT_TRUE(list->COPYMAILSCH());
    EXPECT_EQ(queue("MAILSCH", {"ENTRYNO", "TRANID", "UPDATEDT"}).back(), (std::vector<std::string>{"3", "3308", ""}));
    EXPECT_EQ(queue("MAILLINK", {"ENTRYNO", "ACISNO"}),
              (std::vector<std::vector<std::string>>{{"2", "C002"}, {"3", "C002"}}));
}

}  // namespace
