// The code-change dialogs driven as a user drives them: the voucher type
// picked, numbers typed with the focus moving on, the refusals, the
// question and the change; the merge of two accounts; a schedule found by
// its typed number; the gaps of a series; and the main window's commands,
// which refuse while another station holds the company.
#include <tuple>

#include "accounts/codechange_testkit.h"
#include "accounts/masters/codechange.h"
#include "accounts/vouchers/numbertools.h"
#include "accounts/windows/codecommands.h"
#include "core/globaltable.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "ui/windecl.h"

using namespace accountstest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// The least a main window needs for the commands: an object that has CALLCLASS. It is no real
// window, so the dialogs are tested without the program's shell.
class CCMAINWINDOW : public rt::Object {
    RT_CLASS(CCMAINWINDOW)
public:
    // Declared as an ivar below, which is what lets keep_called find it by name. It holds a
    // reference, so a test can still read the dialog's fields after the dialog has closed.
    rt::Value CALLCLASS;
};

}  // namespace

const rt::Class& CCMAINWINDOW::static_class() {
    // The function-local static builds and registers the class at the first call only. Until that
    // call, creating "CCMAINWINDOW" by its symbol has nothing to find.
    static const rt::Class& c =
        rt::ClassDef<CCMAINWINDOW>("CCMAINWINDOW").creatable().ivar("CALLCLASS", &CCMAINWINDOW::CALLCLASS).build();
    return c;
}

namespace {

// Sets up a small company for each test: two voucher types, four accounts and one journal voucher,
// with the commands on the main window. Handlers are given to the robot before the SHOW or the
// command is sent, because a modal dialog returns control only after it has closed.
class CodeWindows : public CodeChangeFixture {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        // The base comes first, since the tables and the recorded user interface used below are
        // its own.
        CodeChangeFixture::SetUp();
        // Called for its effect, the registration, so that the create by name two lines on
        // succeeds.
        CCMAINWINDOW::static_class();
        // Runs again for each test on the same static class; from the second test on the commands
        // are already there and are left alone.
        accounts_windows::add_code_change_commands(CCMAINWINDOW::static_class());
        main = Value(rt::create("CCMAINWINDOW"_sym));
        // The commands judge sharing by this table, so it is open before any of them runs, as in
        // the running program.
        ASSERT_TRUE(GLOBALOPEN());
        // Series are stored three characters wide, hence "JV " with its blank. The table is closed
        // again before a dialog needs it.
        auto t = open("VNTYPE");
        add(*t, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("Journal")}});
        add(*t, {{"VTSERIES", Value("BR ")}, {"VTNAME", Value("Bank Receipt")}});
        t->CLOSE();
        for (const char* c : {"C1", "C 2", "SALES", "BANK A"}) account(c, 100);
        // The two amounts add up to zero, -500 and 500. This voucher, number 5 of series JV, is
        // the one the tests below change and copy.
        voucher("JV ", "000005", date(2024, 4, 3), {{"C1", -500, "goods"}, {"SALES", 500}}, "april");
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the number table is closed before the base takes
        // its surroundings down.
        GLOBALCLOSE();
        CodeChangeFixture::TearDown();
    }
    Value main;
    std::string value_of(Dialog& d, const char* name) { return rt::alltrim(d.text(name)); }
    // Returns the messages shown since the last call and forgets them, so each check sees only
    // what its own step caused. Called without using the result, it just clears the list.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

// Walks through every refusal before the change itself, in one dialog, so it also shows that a
// refusal leaves the dialog usable.
TEST_F(CodeWindows, AVoucherNumberIsChangedAndTheDialogWaitsForTheNext) {
    robot.on_modal(Match::cls("CHANGEVOUCHERNO").caption("Change Voucher No."), [&](Dialog& d) {
        EXPECT_EQ(d.text("TXTNAME"), "Voucher Type");
        EXPECT_EQ(d.text("TXTOLDCODE"), "Old Voucher No.");
        EXPECT_EQ(d.text("TXTNEWCODE"), "New Voucher No.");
        // Nothing picked yet.
        d.click("PBCHANGE");
        EXPECT_EQ(texts(), std::vector<std::string>{"Empty Voucher Type"});
        d.select("MCOMBONAME", "Journal");
        EXPECT_EQ(value_of(d, "MOLDCODE"), "");  // the type is not copied into the number
        // A number the series lacks is refused as the focus leaves it.
        d.set("MOLDCODE", "3");
        // The tab moves the focus on, and that is what sets off the check of the number; setting
        // the text alone does not.
        d.type("\t");
        EXPECT_EQ(texts(), std::vector<std::string>{"Voucher No.3 Doesn't Exists"});
        EXPECT_EQ(value_of(d, "MOLDCODE"), "");
        EXPECT_EQ(d.focus_name(), "MOLDCODE");
        // Typed without zeros, "5" finds the voucher stored as "000005".
        d.set("MOLDCODE", "5");
        d.type("\t");
        // The new number is still empty here and equals the old one in the next attempt; both get
        // the same message and neither gets as far as the question.
        d.click("PBCHANGE");
        EXPECT_EQ(texts(), std::vector<std::string>{"Invalid New Voucher No."});
        d.set("MNEWCODE", "5");
        d.click("PBCHANGE");
        EXPECT_EQ(texts(), std::vector<std::string>{"Invalid New Voucher No."});
        // No to the question: nothing changes.
        d.set("MNEWCODE", "7");
        d.click("PBCHANGE");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text,
                  "Voucher No.: Do you Really want to Change Voucher No. ?");
        ui.shown.clear();
        EXPECT_TRUE(accounts::vouchers::voucher_exists("JV", "5"));
        // Answers are taken from this queue, and a question that finds it empty counts as No. That
        // is why the click before changed nothing and this one does.
        ui.yes_no_answers.push_back(true);
        d.click("PBCHANGE");
        // Drops the question's text, which was checked at the click before.
        texts();
        EXPECT_EQ(ui.progress_caption, "Changing Voucher No. . . .");
        EXPECT_EQ(ui.progress_texts.back(), "Changing Voucher No. in GrLedger");
        // After a change the dialog empties both numbers and goes back to the voucher type instead
        // of closing, so it has to be closed by hand for the command to return.
        EXPECT_EQ(value_of(d, "MOLDCODE"), "");
        EXPECT_EQ(value_of(d, "MNEWCODE"), "");
        EXPECT_EQ(d.focus_name(), "MCOMBONAME");
        EXPECT_TRUE(d.is_open());
        d.click("DESTROY");
    });
    // TRUE says that the dialog was opened, not that a number was changed; the ledger is checked
    // for that separately.
    EXPECT_TRUE(rt::is_true(rt::send(main, "CHANGEVOUCHERNO"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    // The typed "7" has been filled up to six digits in the ledger, and the rest of the row is as
    // it was posted.
    EXPECT_NE(ledger_text().find("JV |000007|128,129|C1|-500.00|goods|"), std::string::npos);
    EXPECT_EQ(faults(), "");
}

TEST_F(CodeWindows, TheCommandsRefuseWhileAnotherStationHoldsTheCompany) {
    // Gives up the fixture's own hold on the table, so that the other station has it when the
    // first command asks.
    GLOBALCLOSE();
    {
        // The braces end the other station's hold before the second half, where the command must
        // find itself alone.
        testkit::OtherStation other(dir.file("GLOBAL.DBF"), false);
        ASSERT_TRUE(other.ready());
        // These seven are the commands that ask alone(): four through code_dialog, two through
        // master_dialog with its flag set, and the resequencing by itself. A new command with the
        // check belongs in this list.
        for (const char* command :
             {"CHANGEVOUCHERNO", "COPYVOUCHERNO", "RESEQUENCEVOUCHERNO", "CHANGEACCOUNTCODE", "CHANGESCHEDULENO",
              "CHANGECUSTOMERCODE", "CHANGESUPPLIERCODE"}) {
            EXPECT_FALSE(rt::is_true(rt::send(main, rt::Symbol(command)))) << command;
            // FALSE alone would not do as proof, since an absent class also gives a result that is
            // not true. The single message shows that it was the sharing check that refused.
            ASSERT_EQ(ui.shown.size(), 1u) << command;
            EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text,
                      "Sharing By Others: First Close program from all nodes");
            ui.shown.clear();
            EXPECT_TRUE(GOGLOBALTABLE.is_object());  // open again, shared
        }
        EXPECT_EQ(other.release(), 0);
    }
    // Alone: the dialog holds the company until it closes, then gives it
    // back to the other stations.
    robot.on_modal(Match::cls("COPYVOUCHERNO").caption("Copy Voucher No."), [&](Dialog& d) {
        EXPECT_EQ(d.text("TXTOLDCODE"), "Old  Voucher No.");
        // Tried while the dialog is open: the command has turned its hold on the table into an
        // exclusive one, so a station that comes later cannot get in.
        testkit::OtherStation late(dir.file("GLOBAL.DBF"), false);
        EXPECT_FALSE(late.ready());
        d.select("MCOMBONAME", "Journal");
        d.set("MOLDCODE", "5");
        d.set("MNEWCODE", "9");
        ui.yes_no_answers.push_back(true);
        d.click("PBCHANGE");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Do you Really want to Copy Voucher No. ?");
        ui.shown.clear();
        EXPECT_EQ(ui.progress_caption, "Changing Voucher No. . . .");
        d.click("DESTROY");
    });
    // Taken before the copy. The copied voucher posts another -500 to C1, so the balance must fall
    // by exactly that amount.
    const double c1 = balance("C1");
    EXPECT_TRUE(rt::is_true(rt::send(main, "COPYVOUCHERNO"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(balance("C1"), c1 - 500);
    EXPECT_TRUE(accounts::vouchers::voucher_exists("JV", "9"));
    EXPECT_EQ(faults(), "");
    // Opened only after the command has returned, to show that the exclusive hold ended with the
    // dialog.
    testkit::OtherStation after(dir.file("GLOBAL.DBF"), false);
    EXPECT_TRUE(after.ready());
}

// The dialog is created and shown directly, not through the command, so that the lookup argument
// can be chosen here. The account number table plays no part in it.
TEST_F(CodeWindows, TwoAccountsAreMergedAfterTheQuestionAndTheWindowCloses) {
    // Remembered because the merge must not lose money: afterwards "C 2" has to carry both
    // balances and C1 must be gone.
    const double c1 = balance("C1"), c2 = balance("C 2");
    rt::Ref<rt::Object> w = rt::create("CHANGEACCOUNTCODE"_sym, {Value()});
    robot.on_modal(Match::cls("CHANGEACCOUNTCODE").caption("Change Account Code"), [&](Dialog& d) {
        EXPECT_EQ(d.text("TXTNAME"), "Account Name");
        // Picking the name fills in the old code, unlike in the voucher dialog, where the picked
        // type leaves the number empty.
        d.select("MCOMBONAME", "Account C1");
        EXPECT_EQ(value_of(d, "MOLDCODE"), "C1");
        d.set("MNEWCODE", "C 2");
        // An existing new code is no refusal here but leads to a second message, the offer to
        // merge. With no answer queued the offer is declined and the window stays open.
        d.click("PBCHANGE");  // No to the merge
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{"Account Code Already Exists", "Would You Like To Merge Both Accounts"}));
        EXPECT_TRUE(d.is_open());
        // With Yes the accounts are merged and the window closes by itself, which is why this
        // handler does not click DESTROY.
        ui.yes_no_answers.push_back(true);
        d.click("PBCHANGE");
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{"Account Code Already Exists", "Would You Like To Merge Both Accounts"}));
        // One text for each step of the change, the account table being the last. A step added to
        // the account code change needs this count raised.
        EXPECT_EQ(ui.progress_texts.size(), 10u);
        EXPECT_EQ(ui.progress_texts.back(), "Changing Account Code in Account");
    });
    // The names picked in the combo box: the lookup the main window's
    // command asks for gives way to it while the account list is not part
    // of the program.
    const Value lookup = rt::is_class("ACCOUNTBROWSER"_sym) ? Value() : Value("EACCOUNTNAMESLE");
    rt::send(
        *w, gui::msg::SHOW(),
        {Value(), Value("Account Code"), Value("Account Name"), Value(rt::create("CHARACTER7"_sym)), Value(), lookup});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(balance("C 2"), c1 + c2);
    EXPECT_FALSE(accounts::masters::account_exists("C1"));
    EXPECT_EQ(faults(), "");
}

// Here the typed number leads to the name, the other way round from the account dialog.
TEST_F(CodeWindows, AScheduleIsFoundByItsTypedNumberAndRenumbered) {
    auto s = open("SCHEDULE");
    add(*s, {{"SCISNO", Value(5)}, {"SCNAME", Value("Sundry Debtors")}});
    add(*s, {{"SCISNO", Value(9)}, {"SCNAME", Value("Bank Accounts")}});
    s->CLOSE();
    // The same arguments that code_dialog passes, but with no owner.
    rt::Ref<rt::Object> w = rt::create("CHANGESCHEDULENO"_sym, {Value(), Value(false), Value(false)});
    robot.on_modal(Match::cls("CHANGESCHEDULENO").caption("Change Schedule No."), [&](Dialog& d) {
        // Number 4 is not among the two schedules, so the focus is held in the field. Number 5 is,
        // and its name then appears in the combo box.
        d.set("MOLDCODE", "4");
        d.type("\t");
        EXPECT_EQ(texts(), std::vector<std::string>{"Schedule No.4 Doesn't Exists"});
        EXPECT_EQ(d.focus_name(), "MOLDCODE");
        d.set("MOLDCODE", "5");
        d.type("\t");
        EXPECT_EQ(d.text("MCOMBONAME"), "Sundry Debtors");
        // An existing schedule number is refused outright, with no offer to merge as there is for
        // accounts.
        d.set("MNEWCODE", "9");
        d.click("PBCHANGE");
        EXPECT_EQ(texts(), std::vector<std::string>{"Schedule No. Already Exists"});
        d.set("MNEWCODE", "12");
        ui.yes_no_answers.push_back(true);
        d.click("PBCHANGE");
        EXPECT_EQ(texts(), std::vector<std::string>{"Do you Really want to Change Schedule No. ?"});
        EXPECT_EQ(ui.progress_texts.back(), "Changing Schedule No. in Account");
        EXPECT_TRUE(d.is_open());
        d.click("DESTROY");
    });
    rt::send(*w, gui::msg::SHOW(),
             {Value(), Value("Schedule No."), Value("Schedule Name"), Value(rt::create("NUMERIC3"_sym))});
    EXPECT_TRUE(robot.all_expectations_met());
    // Both are asked: 12 must exist and 5 must not, otherwise the schedule would have been copied
    // and not renumbered.
    EXPECT_TRUE(accounts::masters::schedule_exists(12));
    EXPECT_FALSE(accounts::masters::schedule_exists(5));
}

TEST_F(CodeWindows, TheGapsOfASeriesShowInTheGrownDialog) {
    // Numbers 1, 2, 6 and 9 leave 3, 4, 5, 7 and 8 open, five in all. The range asked for runs to
    // 999999, but gaps are counted only up to the last number used, so the result says "1 - 9".
    for (const char* no : {"000001", "000002", "000006", "000009"})
        voucher("BR ", no, date(2024, 5, 1), {{"SALES", -10}, {"BANK A", 10}});
    robot.on_modal(Match::cls("MISSINGVOUCHERNO").caption("Missing Voucher No."), [&](Dialog& d) {
        EXPECT_EQ(gui::to_size(rt::access(Value(&d.window()), gui::msg::SIZE())).width, 320);
        EXPECT_EQ(value_of(d, "MFROMVHNO"), "1");
        EXPECT_EQ(value_of(d, "MUPTOVHNO"), "999999");
        d.click("PBSHOW");
        EXPECT_EQ(texts(), std::vector<std::string>{"Empty Voucher Type"});
        d.select("MVHVTSERIES", "Bank Receipt");
        d.click("PBSHOW");
        // A dynamic_cast to a reference throws when the control is of another class, so the test
        // stops here and does not read a wrong object.
        auto& list = dynamic_cast<gui::LISTBOX&>(d.control("LSTMISSINGNOS"));
        std::string shown;
        for (const auto& item : list.items()) shown += rt::alltrim(item.text) + " ";
        EXPECT_EQ(shown, "3 4 5 7 8 ");
        EXPECT_EQ(d.text("TXTTOTMISSINGNO"), "Missing Nos. (5)");
        EXPECT_EQ(d.text("TXTFROMUPTO"), "1 - 9");
        EXPECT_EQ(gui::to_size(rt::access(Value(&d.window()), gui::msg::SIZE())).width, 445);
        // Going back to the range takes the old result away: the list is emptied and the window
        // shrinks from 445 to 320, its width before the search.
        d.focus("MFROMVHNO");
        EXPECT_TRUE(list.items().empty());
        EXPECT_EQ(gui::to_size(rt::access(Value(&d.window()), gui::msg::SIZE())).width, 320);
        d.click("PBCANCEL");
    });
    EXPECT_TRUE(rt::is_true(rt::send(main, "MISSINGVOUCHERNO"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
}

// Renumbers series BR by date. Number 3 of 2 April becomes 000001 and number 1 of 5 April becomes
// 000002, so both numbers change and 000001 passes from one voucher to the other.
TEST_F(CodeWindows, ResequencingFromItsParameterWindowRenumbersAndReindexes) {
    voucher("BR ", "000003", date(2024, 4, 2), {{"C1", -100}, {"SALES", 100}});
    voucher("BR ", "000001", date(2024, 4, 5), {{"BANK A", -40}, {"C1", 40}});
    // The dialog that opens is the parameter window, not one of the command's own class, so the
    // robot is told to wait for that class.
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("ReSequence Voucher No."), [&](Dialog& d) {
        d.set("MSERIES", "BR");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(rt::send(main, "RESEQUENCEVOUCHERNO"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    std::vector<std::string> shown = texts();
    // Has to stop the test when nothing was shown, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Completed.");
    // rfind with position 0 looks only at the start, so this asks whether the last progress
    // caption begins with INDEX: the reindexing came after the renumbering.
    EXPECT_EQ(ui.progress_caption.rfind("INDEX", 0), 0u) << ui.progress_caption;
    const std::string l = ledger_text();
    EXPECT_NE(l.find("BR |000001|128,129|C1|-100.00"), std::string::npos) << l;
    EXPECT_NE(l.find("BR |000002|128,129|BANK A|-40.00"), std::string::npos) << l;
    EXPECT_EQ(faults(), "");
    // The command needed the table exclusively; it must be open again afterwards for the rest of
    // the program.
    EXPECT_TRUE(GOGLOBALTABLE.is_object());
}

// The code is compared as a whole: C1 becomes K9 in both books, while C11, which only begins with
// it, stays.
TEST_F(CodeWindows, ChangeServerCodeRewritesTheRowsThatHoldTheOldCode) {
    auto t = open("BKDETAIL");
    add(*t, {{"BDBKISNO", Value("01")}, {"BDISNO", Value("01")}, {"BDACISNO", Value("C1")}});
    add(*t, {{"BDBKISNO", Value("01")}, {"BDISNO", Value("02")}, {"BDACISNO", Value("C11")}});  // longer, kept
    add(*t, {{"BDBKISNO", Value("02")}, {"BDISNO", Value("01")}, {"BDACISNO", Value("C1")}});
    // The window is created but not shown. Its two code fields are filled directly, as
    // CHANGESERVERCODE reads the old and new code from them.
    rt::Ref<rt::Object> w = rt::create("CHANGECODEWINDOW"_sym, {Value()});
    rt::assign(::ui::control(*w, "ODCMOLDCODE"_sym), gui::msg::TEXTVALUE(), Value("C1"));
    rt::assign(::ui::control(*w, "ODCMNEWCODE"_sym), gui::msg::TEXTVALUE(), Value("K9"));
    EXPECT_TRUE(rt::is_true(rt::send(*w, "CHANGESERVERCODE"_sym, {Value(t), Value("BDACISNO"_sym)})));
    std::string codes;
    // Order 0 walks the rows as they were added, whatever index is in use, so the result does not
    // depend on how the new codes sort.
    t->lib_setorder(Value(0));
    for (t->go_top(); !t->eof(); t->skip(1)) codes += rt::rtrim(text(*t, "BDACISNO")) + " ";
    EXPECT_EQ(codes, "K9 C11 K9 ");
    t->CLOSE();
    // Never shown, so no user closes it and it has to be destroyed here.
    rt::send(*w, gui::msg::DESTROY());
}

// The dialog's own fields follow its base's, in their declared order, with
// their first values; the cancel button is named for what it does.
TEST_F(CodeWindows, TheDialogsFieldsAreInTheirOrder) {
    rt::Ref<rt::Object> w = rt::create("CHANGECODEWINDOW"_sym, {Value()});
    std::vector<std::string> own;
    // The list begins with the base's fields. From ODCMCOMBONAME on everything is collected, so a
    // field added to the base does not disturb the check but one added to the dialog does.
    bool seen = false;
    for (const rt::Symbol& s : w->rt_class().ivar_names()) {
        seen = seen || s.name() == "ODCMCOMBONAME";
        if (seen) own.push_back(s.name());
    }
    EXPECT_EQ(own, (std::vector<std::string>{"ODCMCOMBONAME", "ODCMOLDCODE", "ODCMNEWCODE", "OCCPBCHANGE", "OCCDESTROY",
                                             "ODCTXTNAME", "ODCTXTNEWCODE", "ODCTXTOLDCODE", "ODCTXTCOL1", "ODCTXTCOL2",
                                             "ODCTXTCOL3", "ODCGROUPCODE", "OSBWINDOW", "ODCMSLENAME", "SELECTIONBYSLE",
                                             "CONTINUEWINDOW", "LSUPFLAG"}));
    EXPECT_TRUE(rt::access(*w, "OSBWINDOW"_sym).is_nil());
    EXPECT_FALSE(rt::is_true(rt::access(*w, "SELECTIONBYSLE"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(*w, "CONTINUEWINDOW"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(*w, "LSUPFLAG"_sym)));
    for (const char* label : {"ODCTXTCOL1", "ODCTXTCOL2", "ODCTXTCOL3"})
        EXPECT_EQ(rt::string_or_empty(rt::access(::ui::control(*w, rt::Symbol(label)), gui::msg::CAPTION())), ":")
            << label;
    EXPECT_EQ(rt::string_or_empty(rt::access(::ui::control(*w, "OCCDESTROY"_sym), gui::msg::CAPTION())), "&CANCEL");
    rt::send(*w, gui::msg::DESTROY());
}

}  // namespace

// The customer's and supplier's account code changes are the account code
// change under their own captions; only the supplier's carries the flag.
TEST_F(CodeWindows, TheCustomerAndSupplierCodeChangesAreTheAccountsUnderTheirCaptions) {
    // The flag in each row is what LSUPFLAG must be afterwards. The trace names the command in the
    // failure messages, as both rounds run the same lines.
    for (const auto& [command, caption, label, flag] :
         {std::tuple{"CHANGECUSTOMERCODE", "Change Customer Code", "Old Customer Code", false},
          std::tuple{"CHANGESUPPLIERCODE", "Change Supplier Code", "Old Supplier Code", true}}) {
        SCOPED_TRACE(command);
        // label is captured as a copy under its own name because C++17 does not let a lambda
        // capture a structured binding as such.
        robot.on_modal(Match::cls("CHANGEACCOUNTCODE").caption(caption), [&, label = label](Dialog& d) {
            EXPECT_EQ(d.text("TXTOLDCODE"), label);
            d.click("DESTROY");
        });
        // These commands go through master_dialog and answer NIL even when the dialog was shown,
        // so it is the robot's expectation that proves the opening.
        EXPECT_TRUE(rt::send(main, rt::Symbol(command)).is_nil());
        EXPECT_TRUE(robot.all_expectations_met());
        // The dialog is destroyed by now, but CALLCLASS still refers to the object and its fields
        // can be read.
        const Value dialog = rt::access(main, "CALLCLASS"_sym);
        ASSERT_TRUE(dialog.is_object());
        EXPECT_EQ(rt::is_true(rt::access(dialog, "LSUPFLAG"_sym)), flag);
        EXPECT_EQ(faults(), "");
        // The company is given back to the other stations.
        testkit::OtherStation after(dir.file("GLOBAL.DBF"), false);
        EXPECT_TRUE(after.ready());
    }
}
