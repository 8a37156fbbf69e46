// The pending-cheque list's parameter window on the robot, as a clerk uses
// it: the schedule and the account list usable only account by account,
// account by account with no account ticked refused, the accounts picked
// from the list and the report run to a file from what the window holds.
#include "accounts/windows/bank/pendingprint.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/bank/bankkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace banktest;
using gui::test::Dialog;

namespace {

class PendingPrint : public ChequeFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<PDCLPRINT> face;

    void SetUp() override {
        ChequeFixture::SetUp();
        robot = std::make_unique<gui::test::Robot>();
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        auto h = open("PDCHDR");
        struct C {
            const char* sr;
            int no;
            const char* ac;
            int cheque_day;
            double amount;
            bool presented;
        } cheques[] = {
            {"Rp ", 1, "C1", 20, 1500, false}, {"Ip ", 1, "P 7", 10, 800, false}, {"Rp ", 2, "C1", 12, 700, true}};
        for (const C& c : cheques)
            add(*h, {{"PDCSR", Value(c.sr)},
                     {"PDCSEQNO", Value(c.no)},
                     {"PDCACISNO", Value(c.ac)},
                     {"PDCDATE", date(2024, 6, 1)},
                     {"PDCCHQDT", date(2024, 6, c.cheque_day)},
                     {"PDCCHQNO", Value(std::string("CH") + std::to_string(c.no) + c.sr)},
                     {"PDCBANK", Value("State Bank")},
                     {"PDCAMTRECD", Value(c.amount)},
                     {"PDCPRESENT", Value(c.presented)}});
        h->CLOSE();
    }
    void TearDown() override {
        face = nullptr;
        robot.reset();
        ChequeFixture::TearDown();
    }
    // The window for June, inside its owner as the cheque list makes it.
    Dialog expose() {
        face = rt::ref_cast<PDCLPRINT>(rt::create("PDCLPRINT"_sym, {Value(), Value(false), Value(false)}));
        face->DATEFROM = date(2024, 6, 1);
        face->DATEUPTO = date(2024, 6, 30);
        rt::send(*face, "EXPOSE"_sym);
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    Value control(const char* field) { return rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}); }
    bool enabled(const char* field) { return rt::is_true(rt::send(control(field), "ISENABLED"_sym)); }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(PendingPrint, TheAccountListServesOnlyAccountByAccountAndNeedsAnAccountTicked) {
    Dialog d = expose();
    ASSERT_TRUE(control("MSCNAME").is_object());
    EXPECT_EQ(std::string(control("MSCNAME").object_value()->rt_class().name().name()), "ESCHEDULENAMESLE");
    EXPECT_FALSE(enabled("MSCNAME"));
    EXPECT_FALSE(enabled("PBACLIST"));
    d.click("ACCWISE");
    EXPECT_TRUE(enabled("MSCNAME"));
    EXPECT_TRUE(enabled("PBACLIST"));

    // Account by account with no account picked: refused, nothing printed.
    d.click("ZZONFILE");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Select Account Name From Account List");
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());
    EXPECT_FALSE(std::ifstream(dir.file("PENDING.TXT")).good());

    d.click("ACCWISE");
    EXPECT_FALSE(enabled("MSCNAME"));
    EXPECT_FALSE(enabled("PBACLIST"));
}

TEST_F(PendingPrint, TheAccountsPickedArePrintedEachWithItsTotal) {
    // The fixture's accounts are all of schedule 1, a general-ledger
    // schedule: the list without a schedule chosen offers them.
    auto schedules = open("SCHEDULE");
    add(*schedules, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCGLFLAG", Value(true)}});
    schedules->CLOSE();
    Dialog d = expose();
    d.click("ACCWISE");
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array row = rows.at(i).array_value();
            row.at(2) = Value(rt::rtrim(rt::string_or_empty(row.at(1))) == "C1");
        }
        return true;
    };
    d.click("PBACLIST");
    ASSERT_EQ(ui.count("select"), 1);
    ui.shown.clear();
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "PENDING.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "PENDING.TXT");
    const std::string text = read("PENDING.TXT");
    EXPECT_NE(text.find("List OF Pending Post Dated Cheques For 01/06/2024 UPTO 30/06/2024"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Account Name : Account C1"), std::string::npos) << text;
    EXPECT_NE(text.find("     1 CH1Rp      20/06/24 State Bank                   1500.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("CH2Rp"), std::string::npos) << text;        // presented
    EXPECT_EQ(text.find("Account P 7"), std::string::npos) << text;  // not ticked
}
