// The post-dated cheque list's parameter window and the deposit slip's on
// the robot: the schedule and the account list usable only account by
// account, account by account with no account ticked refused with the
// window kept open; the slip offers only the print menu, prints the
// cheques selected and stays for another print.
#include "accounts/windows/bank/chequeprint.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace accountstest;
using gui::test::Dialog;

namespace {

// The fixture's books hold one account, C1, and two cheques of it, numbered 1 and 2, so that a
// slip made for one of them shows by its text whether the other was left out. expose() must run
// before control() or enabled(), since both send to the window it stores in face.
class ChequePrint : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<PDCPRINT> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"PDCHDR", "PDCDTL"}) check(t);
        robot = std::make_unique<gui::test::Robot>();
        // With no main window, expose() passes this empty value on as the new window's first
        // argument.
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("CURRENTDATE"_sym, date(2012, 5, 31));
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("Mehta Medical Stores")}, {"ACSCISNO", Value(1)}});
        a->CLOSE();
        auto h = open("PDCHDR");
        // Cheque 1 gets the amount 100.00 and the number 100201, cheque 2 gets 200.00 and 100202.
        // The slip test tells them apart by these numbers.
        for (int n : {1, 2})
            add(*h, {{"PDCSR", Value("Rp ")},
                     {"PDCSEQNO", Value(n)},
                     {"PDCDATE", date(2012, 5, 2)},
                     {"PDCACISNO", Value("C1")},
                     {"PDCAMTRECD", Value(n * 100.0)},
                     {"PDCCHQNO", Value("10020" + std::to_string(n))},
                     {"PDCCHQDT", date(2012, 5, 10)},
                     {"PDCBANK", Value("Canara Bank, Fort")}});
        h->CLOSE();
    }
    void TearDown() override {
        // Lets go of the window before the robot, and of both before the base fixture takes down
        // what they were built on.
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    // Makes the window by its class name and sends EXPOSE as a message, so the caller's argument
    // list picks the form that opens. The cast is to a reference, so a PARAMWINDOW that is no
    // gui::WINDOW throws and fails the test here.
    Dialog expose(std::initializer_list<Value> args) {
        face = rt::ref_cast<PDCPRINT>(rt::create("PDCPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        rt::send(*face, "EXPOSE"_sym, args);
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    Value control(const char* field) { return rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}); }
    bool enabled(const char* field) { return rt::is_true(rt::send(control(field), "ISENABLED"_sym)); }
};

}  // namespace

TEST_F(ChequePrint, AccountWiseWithoutPickedAccountsKeepsTheWindowOpen) {
    Dialog d = expose({Value("Rp ")});
    EXPECT_TRUE(face->LSHOWPARAM);
    EXPECT_EQ(std::string(control("MSCNAME").object_value()->rt_class().name().name()), "ESCHEDULENAMESLE");
    EXPECT_FALSE(enabled("MSCNAME"));
    EXPECT_FALSE(enabled("PBACLIST"));
    d.click("ACCWISE");
    EXPECT_TRUE(enabled("MSCNAME"));
    EXPECT_TRUE(enabled("PBACLIST"));
    // UPDATEPARAM is sent straight to the window, so that its false answer can be checked as well
    // as the message it leaves in ui.shown.
    EXPECT_FALSE(rt::is_true(rt::send(*face, "UPDATEPARAM"_sym, {face->PARAMWINDOW()})));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown.front().text, "Select Account Name From Account List");
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());
    rt::send(*face, "DESTROY"_sym);
}

TEST_F(ChequePrint, TheSlipOffersOnlyThePrintMenuAndStaysForAnotherPrint) {
    // Each row holds account, selected flag and cheque number: cheque 1 is marked, cheque 2 is
    // not.
    const rt::Array marks{Value(rt::Array{Value("C1"), Value(true), Value(1)}),
                          Value(rt::Array{Value("C1"), Value(false), Value(2)})};
    Dialog d = expose({Value("Rp "), Value(marks), date(2012, 5, 12), Value("HDFC Bank")});
    EXPECT_FALSE(face->LSHOWPARAM);
    EXPECT_FALSE(d.has("CONSENTDT"));
    EXPECT_FALSE(d.has("ACCWISE"));
    d.click("ZZONFILE");
    // The file name is handed to the robot before the click on OK that leads to the report being
    // written.
    robot->answer_save_file(dir.win() + "SLIP.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "SLIP.TXT");
    std::ostringstream s;
    s << std::ifstream(dir.file("SLIP.TXT"), std::ios::binary).rdbuf();
    const std::string text = s.str();
    EXPECT_NE(text.find("Cheque Deposit Slip of HDFC Bank"), std::string::npos) << text;
    EXPECT_NE(text.find("100201"), std::string::npos) << text;
    EXPECT_EQ(text.find("100202"), std::string::npos) << text;  // not selected
    EXPECT_TRUE(d.is_open());
    d.click("PUSHREPEXITBUTTON");
}
