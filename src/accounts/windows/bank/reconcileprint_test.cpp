// The bank reconciliation's parameter window on the robot, as a clerk uses
// it: asked without an account, it shows the account's code and name as
// the accounts' lookups and the two reports; OK with the code blank is
// refused; a code looked up fills the name; the bank statement chosen runs
// to a file and the window closes. Asked with an account, only the
// reports are offered and OK prints the reconciliation of that account.
#include "accounts/windows/bank/reconcileprint.h"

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

int32_t print_day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class ReconcilePrint : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<BANKRECONCILEPRINT> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"BLEDGER", "CUSTOMER"}) check(t);
        robot = std::make_unique<gui::test::Robot>();
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(print_day(2012, 4, 1))},
                                                                  {"SDATE", Value::date(print_day(2012, 4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"CURRENTDATE", Value::date(print_day(2012, 5, 31))}})
            set_global(rt::Symbol(k), v);
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("SBI")},
                 {"ACNAME", Value("STATE BANK")},
                 {"ACPNAME", Value("State Bank of India")},
                 {"ACOPBAL", Value(-10000.0)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
        line("DP ", "000002", print_day(2012, 5, 6), 0, -400, "Cheque of P2");
        line("DP ", "000003", print_day(2012, 5, 8), print_day(2012, 5, 9), -300, "Cash");
    }
    void TearDown() override {
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    void line(const char* series, const char* number, int32_t vd, int32_t bd, double amount, const char* narration) {
        auto b = open("BLEDGER");
        add(*b, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(serial(128, 129))},
                 {"GLACISNO", Value("SBI")},
                 {"GLDATE", Value::date(vd)},
                 {"GLBDATE", Value::date(bd)},
                 {"GLAMOUNT", Value(amount)},
                 {"GLPART", Value(narration)}});
        b->CLOSE();
    }
    // The window for May, inside its owner as the main window's command
    // makes it; the account NIL to have it asked.
    Dialog expose(const Value& account) {
        face = rt::ref_cast<BANKRECONCILEPRINT>(
            rt::create("BANKRECONCILEPRINT"_sym, {Value(), Value(false), Value(false)}));
        rt::send(*face, "EXPOSE"_sym,
                 {Value::date(print_day(2012, 5, 1)), Value::date(print_day(2012, 5, 31)), account});
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    std::string class_of(const char* field) {
        const Value c = rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
        return c.is_object() ? std::string(c.object_value()->rt_class().name().name()) : std::string();
    }
    Value shown(const char* field) {
        return rt::access(rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}), gui::msg::VALUE());
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(ReconcilePrint, WithoutAnAccountTheWindowAsksItAndRunsTheChosenReport) {
    Dialog d = expose(Value());
    EXPECT_TRUE(face->LASKACCOUNT);
    EXPECT_EQ(class_of("MACISNO"), "EACCOUNTCODESLE");
    EXPECT_EQ(class_of("MACNAME"), "EACCOUNTNAMESLE");
    EXPECT_EQ(shown("MSELECT").number_value(), 1);  // the reconciliation first
    ASSERT_TRUE(d.has("MDETAILED"));

    // OK with the code blank: told, nothing run, the window stays.
    d.click("ZZONFILE");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Bank Reconciliation");
    EXPECT_EQ(ui.shown[0].text, "Blank Account Code");
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());

    // The code looked up fills the name.
    d.set("MACISNO", "SBI");
    d.focus("MDETAILED");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(shown("MACNAME"))), "STATE BANK");

    // The bank statement of SBI to a file; the window closes after the run.
    d.click("MDETAILED");
    robot->answer_save_file(dir.win() + "BANK.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "BANK.TXT");
    EXPECT_EQ(face->NREPTYPE, 2);
    EXPECT_EQ(face->CACCOUNT, "SBI");
    const std::string text = read("BANK.TXT");
    EXPECT_NE(text.find("Balance b/f"), std::string::npos) << text;
    EXPECT_NE(text.find("09/05/12 DP            To  Cash"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cheque of P2"), std::string::npos) << text;  // not passed by the bank
    EXPECT_FALSE(d.is_open());
}

TEST_F(ReconcilePrint, WithAnAccountOnlyTheReportIsAskedAndOkPrintsItsReconciliation) {
    Dialog d = expose(Value("SBI"));
    EXPECT_FALSE(face->LASKACCOUNT);
    EXPECT_FALSE(d.has("MACISNO"));
    EXPECT_FALSE(d.has("MACNAME"));
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "RECO.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "RECO.TXT");
    EXPECT_EQ(face->NREPTYPE, 1);
    const std::string text = read("RECO.TXT");
    EXPECT_NE(text.find("Balance As Per Account Books:"), std::string::npos) << text;
    EXPECT_NE(text.find("Cheque of P2"), std::string::npos) << text;  // deposited, not yet credited
    EXPECT_NE(text.find("From 01/05/2012 TO 31/05/2012"), std::string::npos) << text;
    EXPECT_TRUE(ui.shown.empty());
}
