// The import's parameter dialog driven through the robot from the main
// window's commands: the source company picked from the company list, its
// folder checked, the question of each kind and the operation it starts.
#include "accounts/windows/transfer/importdata.h"

#include "accounts/transfer/importdata_testkit.h"
#include "admin/company.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "platform/gui/robot.h"

namespace importdialog_test {

using namespace importtest;

// The company list in the program folder: this year's company, last year's
// under another name in the folder LY, and a namesake of this year.
class ImportDialog : public CompanyImport {
protected:
    testkit::TempDir program;
    gui::test::Robot robot;

    void SetUp() override {
        CompanyImport::SetUp();
        COMPANY::static_class();
        set_program_folder(program.win());
        std::filesystem::create_directories(program.file("LY"));
        // The folder is made on disk first, and source_dir carries a trailing backslash, while the
        // company list below stores the bare "LY". program.win() is joined to names with no
        // separator added, so it has to end in one itself.
        source_dir = program.win() + "LY\\";
        source("SCHEDULE")->CLOSE();
        source("ACCOUNT")->CLOSE();
        auto c = make_server("COMPANY", Value(2), Value(), Value(program.win() + "COMPANY.DBF"));
        // Each firm's year runs from 1 April to 31 March: 2013 gives 01/04/2013 to 31/03/2014,
        // which the tests pick as "2013-2014" after the name padded to 50 characters.
        auto firm = [](const char* code, const char* name, const char* folder, int year) {
            return Row{{"COISNO", Value(code)},
                       {"CONAME", Value(name)},
                       {"CODIR", Value(folder)},
                       {"COSTARTDT", date(year, 4, 1)},
                       {"COENDDT", date(year + 1, 3, 31)}};
        };
        add(*c, firm("01", "SHREE MEDICALS", "CUR", 2014));
        add(*c, firm("02", "SHREE MEDICALS 13-14", "LY", 2013));
        add(*c, firm("03", "SHREE MEDICALS", "OLD", 2013));
        add(*c, firm("04", "SHREE MEDICALS BRANCH", "BR", 2013));  // never installed
        c->CLOSE();
        // The current company repeats the number, name and start date of row 01, so that row
        // stands for this company and the others are possible sources.
        auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        cur->ISNO = Value("01");
        cur->NAME = Value("SHREE MEDICALS");
        cur->STARTDT = date(2014, 4, 1);
        GOCURCOMPANY = Value(cur);
        // This runs for every test on the same class object; repeating it does no harm because a
        // method already present is kept.
        accounts_windows::add_import_commands(TESTMAINWINDOW::static_class());
    }
};

TEST_F(ImportDialog, OkWithoutASourceIsRefusedThenLastYearsAccountsComeOver) {
    // Both companies hold the same schedule 1, so the only thing the import has to bring over is
    // the account.
    current_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    source_rows("SCHEDULE", {schedule(1, "SUNDRY DEBTORS", "B", 0)});
    source_rows("ACCOUNT", {account_row("A1", "Anand Medicals", 1)});
    std::vector<std::string> seen;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Accounts"), [&](gui::test::Dialog& d) {
        // The first OK comes with no company picked. The handler goes on using the same dialog
        // afterwards, so the refusal must leave it open, and the boxes are taken here, before the
        // second OK can add to them.
        d.click("PUSHOKBUTTON");
        seen = boxes();
        EXPECT_TRUE(d.has("MSCISNO"));
        d.select("MCOMPANY", rt::padr("SHREE MEDICALS 13-14", 50) + " 2013-2014");
        // Moving the focus off the company list is what sets off the folder check, so CDIR has to
        // be read after this step. It comes back without the trailing backslash that source_dir
        // has.
        d.focus("MSCISNO");
        EXPECT_EQ(rt::string_or_empty(rt::send(d.window(), "GETPARAMVALUE"_sym, {Value("CDIR"_sym)})),
                  program.win() + "LY");
        d.click("PUSHOKBUTTON");
    });
    rt::send(GOMAINWINDOW, "ACIMPORT"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(seen, (std::vector<std::string>{"Error: Select Source Company"}));
    EXPECT_EQ(rows_of("ACCOUNT", {"ACISNO"}), "A1");
}

TEST_F(ImportDialog, ACompanyWithoutDataIsRefusedAndItsChoiceCleared) {
    // The starting "?" makes the blank check below fail unless the handler has really read a
    // cleared choice.
    Value chosen("?");
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Stations"), [&](gui::test::Dialog& d) {
        d.select("MCOMPANY", rt::padr("SHREE MEDICALS BRANCH", 50) + " 2013-2014");
        // The OK button only receives the focus here and is not pressed, so the refusal comes from
        // leaving the list.
        d.focus("PUSHOKBUTTON");
        chosen = rt::send(d.window(), "GETPARAMVALUE"_sym, {Value("MCOMPANY"_sym)});
        d.click("PUSHEXITBUTTON");
    });
    rt::send(GOMAINWINDOW, "STIMPORT"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Run Installation: No DataBase Exist For This Company\r\n        Run "
                                                 "Installation..."}));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(chosen)), "");

    // OK before the list lost the focus is checked the same way; the
    // dialog stays open.
    auto im = rt::ref_cast<IMPORTDATA>(rt::create("IMPORTDATA"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
    Value accepted;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Stations"), [&](gui::test::Dialog& d) {
        d.select("MCOMPANY", rt::padr("SHREE MEDICALS BRANCH", 50) + " 2013-2014");
        // UPDATEPARAM is called directly while the list still has the focus, so its own check has
        // to refuse the company rather than the focus change.
        accepted = Value(im->UPDATEPARAM(Value(&d.window())));
        d.click("PUSHEXITBUTTON");
    });
    // SHOW runs the dialog modally, which is why the handler is registered before it; the caption
    // "Stations" becomes "Import Stations".
    im->SHOW(Value("T"), Value("Stations"), GOMAINWINDOW);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(rt::is_true(accepted));
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(ImportDialog, TheOpeningDifferenceCheckAsksAndWritesNothing) {
    // The answer is queued ahead of the command because the confirmation is asked while the
    // command is still running.
    ui.yes_no_answers.push_back(true);
    // Starting from true, the flag can only end false if the handler ran and found none of the
    // three fields: schedule, closing date or voucher type.
    bool has_schedule = true;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Check Opening Balance Diff"),
                   [&](gui::test::Dialog& d) {
                       has_schedule = d.has("MSCISNO") || d.has("FDATE") || d.has("MVTSERIES");
                       d.select("MCOMPANY", rt::padr("SHREE MEDICALS 13-14", 50) + " 2013-2014");
                       d.click("PUSHOKBUTTON");
                   });
    rt::send(GOMAINWINDOW, "OPDIFFIMPORT"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(has_schedule);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Check Opening Balance Diffreces: All Data will be added from "
                                                 "source Co.\r\nThis is irreversible operation.Do you want to "
                                                 "Continue?"}));
    // The empty case is tested first because back() on an empty vector is undefined; it yields ""
    // and so fails the comparison normally.
    EXPECT_EQ(ui.status.empty() ? "" : ui.status.back(), "Completed...");
}

}  // namespace importdialog_test
