// The opening balance imports of the second edition on the robot: only last
// year's company offered (never the open company, by name for the patients,
// by code for the products), OK refused without a source and for a company
// not installed, Cancel on the OK/Cancel question importing nothing, then
// the import with what it did; the product import refused while the
// company holds a stock movement.
#include "admin/closing/windows/importbalances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "admin/closing/windows/closedata.h"
#include "admin/register.h"
#include "core/appid.h"
#include "core/curcompany.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using V = std::vector<std::string>;

Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

// A program folder with a company table and last year's company in LY, beside the open company's
// own tables in the fixture's folder. The robot works the windows, and the messages are collected
// in ui.shown instead of being displayed.
class ImportFromLastYear : public TablesFixture {
protected:
    testkit::TempDir program;
    gui::test::Robot robot;
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        closing_windows::register_classes();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->CVERSION = Value("C 14.1");
        // ib_program_folder takes its path from here, so both the company table and the source
        // folders are looked for in the temporary folder.
        app->SET_EXECUTABLEDIR(Value(program.win()));
        set_global("APPID"_sym, Value(app));
        // The books begin on 1 April 2014, so only companies ending on 31 March 2014 may be
        // offered.
        set_global("SDATE"_sym, day(2014, 4, 1));
        set_global("CURRENTDATE"_sym, day(2014, 4, 1));
        // The trailing blanks are deliberate test data: the captions expected below hold the words
        // trimmed.
        set_sys("PTPRMPT"_sym, Value("Patient "));
        set_sys("BHPRMPT"_sym, Value("Batch "));
        // With this value the product window also has its row for negative balances.
        set_sys("CONTROLSTOCK"_sym, Value("3"));
        auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        cur->ISNO = Value("S0114");
        rt::assign(Value(cur), "NAME"_sym, Value("SUNRISE PHARMA"));
        GOCURCOMPANY = Value(cur);
        auto c = make_server("COMPANY", Value(2), Value(), Value(program.win() + "COMPANY.DBF"));
        // A year of 2013 gives books from 1 April 2013 to 31 March 2014, which is the span the
        // filter accepts.
        auto firm = [](const char* code, const char* name, const char* folder, int year) {
            return Row{{"COISNO", Value(code)},
                       {"CONAME", Value(name)},
                       {"CODIR", Value(folder)},
                       {"COSTARTDT", day(year, 4, 1)},
                       {"COENDDT", day(year + 1, 3, 31)}};
        };
        add(*c, firm("S0114", "SUNRISE PHARMA", "CUR", 2014));
        add(*c, firm("S0113", "SUNRISE PHARMA 13", "LY", 2013));
        // Ends on 31 March 2013, a year too early, so neither window lists it.
        add(*c, firm("S0112", "SUNRISE PHARMA 12", "OLD", 2012));
        add(*c, firm("S0200", "SUNRISE BRANCH", "BR", 2013));    // never installed
        add(*c, firm("S0300", "SUNRISE PHARMA", "SAME", 2013));  // the open company's name
        c->CLOSE();

        // The tables are created in the default folder, so it points to LY while last year's are
        // made and goes back before the open company's are.
        const std::string here = rt::settings().default_dir;
        std::filesystem::create_directories(program.file("LY"));
        rt::settings().default_dir = program.win() + "LY\\";
        auto old_patients = open("C_PATMST", Value(2));
        // The closing balance of 1200 is what should become the new opening balance.
        add(*old_patients, {{"PTCD", Value("PT001")}, {"CURBAL", Value(1200)}});
        old_patients->CLOSE();
        // Without records, but the file must exist: ib_check for the product import looks for it
        // in LY.
        open("PRODUCT", Value(2))->CLOSE();
        auto old_batches = open("BATCH", Value(2));
        add(*old_batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(40)}});
        old_batches->CLOSE();
        rt::settings().default_dir = here;
        auto patients = open("C_PATMST", Value(2));
        add(*patients,
            {{"PTCD", Value("PT001")}, {"OPBAL", Value(1000)}, {"DUEOPBAL", Value(400)}, {"CURBAL", Value(1500)}});
        patients->CLOSE();
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")}, {"PDLOWUNIT", Value(10)}});
        products->CLOSE();
        // Left empty, so batch B1 must be added by the import and not merely updated.
        open("BATCH", Value(2))->CLOSE();
        // Without a stock line the product window may open; the second test adds one at its end.
        open("C_STOCK", Value(2))->CLOSE();
        open("ACCOUNT", Value(2))->CLOSE();
    }
    // The text of a list line, needed to select it: the name padded to 50 characters, a space,
    // then the years, such as 2013-2014.
    static std::string entry(const char* name, int year) {
        return rt::padr(name, 50) + " " + std::to_string(year) + "-" + std::to_string(year + 1);
    }
    // Hands over the messages and empties the list, so each call sees just what was shown since
    // the one before. A call left out would push its messages into the next comparison.
    V texts() {
        V out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.kind + " " + s.caption + ": " + s.text);
        ui.shown.clear();
        return out;
    }
    // Reads the file with the dbfread library rather than the program's own table code. Where that
    // isn't available, the placeholder row makes the comparison fail instead of passing unnoticed.
    V rows(const char* file, const char* fields) {
        return testkit::rows_by_dbfread(dir.file(file), fields).value_or(V{"no dbfread"});
    }
    // The window of a class: what it offers, the refusals, then Cancel or
    // OK on the question.
    V offered_then(const char* cls, const char* caption, const char* focus_to, bool ok) {
        V offered;
        // Registered before SHOW is sent, because SHOW doesn't return until the modal window
        // closes; the steps below run in the meantime.
        robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption(caption), [&](gui::test::Dialog& d) {
            if (auto* box = dynamic_cast<gui::LISTBOX*>(&d.control("MCOMPANY")))
                for (const auto& item : box->items()) offered.push_back(rt::alltrim(item.text));
            // The first OK comes with nothing chosen and must leave the window open, or the
            // following steps would have no window to work on.
            d.click("PUSHOKBUTTON");
            EXPECT_EQ(texts(), V{"error Error: Select Source Company"});
            d.select("MCOMPANY", entry("SUNRISE BRANCH", 2013));
            // Moving to another control takes the focus from the list, and that alone must bring
            // the refusal, with no click on OK.
            d.focus(focus_to);
            EXPECT_EQ(texts(), V{"info Run Installation: No DataBase Exist For This Company\r\n        Run "
                                 "Installation..."});
            d.select("MCOMPANY", entry("SUNRISE PHARMA 13", 2013));
            d.focus(focus_to);
            // The answer has to be in place before the click, since the question is asked while
            // the click is being handled.
            ui.ok_cancel_answers = {ok};
            d.click("PUSHOKBUTTON");
        });
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls));
        rt::send(*o, "SHOW"_sym, {GOMAINWINDOW});
        // Fails if the window never appeared under the expected caption, in which case none of the
        // steps above would have run.
        EXPECT_TRUE(robot.all_expectations_met());
        return offered;
    }
};

TEST_F(ImportFromLastYear, PatientBalancesFromLastYearsCompanyChosenAndConfirmed) {
    const V offered = offered_then("IMPPTBAL", "Import Patient Balance", "LUPDATE", false);
    EXPECT_EQ(offered, (V{rt::alltrim(entry("SUNRISE BRANCH", 2013)), rt::alltrim(entry("SUNRISE PHARMA 13", 2013))}))
        << "not the company of the open one's name, not one of another year";
    EXPECT_EQ(texts(), V{"okcancel Import Patient Balance: This Process Will Import Balance,It Will take Quite some "
                         "time.\r\nDo You want to Continue ?"});
    // The starting values unchanged: Cancel closed the window but imported nothing.
    EXPECT_EQ(rows("C_PATMST.DBF", "PTCD,OPBAL,DUEOPBAL,CURBAL"), V{"PT001|1000.0|400.0|1500.0"}) << "Cancel";

    // The same path again with OK. It needs the Cancel run to have left both the tables and the
    // message list as they were.
    offered_then("IMPPTBAL", "Import Patient Balance", "LUPDATE", true);
    // The opening balance goes from 1000 to last year's 1200, and the difference of 200 is added
    // to the other two: 400 becomes 600 and 1500 becomes 1700.
    EXPECT_EQ(rows("C_PATMST.DBF", "PTCD,OPBAL,DUEOPBAL,CURBAL"), V{"PT001|1200.0|600.0|1700.0"});
    EXPECT_EQ(ui.progress_caption, "Import Patient Balances . . .");
    const V said = texts();
    ASSERT_FALSE(said.empty());
    // LUPDATE was not ticked, so the message ends without the line about account balances.
    EXPECT_EQ(said.back(),
              "info Information: Import Patient Balances Completed...\r\n1 Patient balances imported, 0 "
              "of last year not in this company");
}

TEST_F(ImportFromLastYear, ProductBalancesUnderTwoBarsAndRefusedOverStockMovements) {
    const V offered = offered_then("CIMPPDBAL", "Import Product Op. Balance", "MZEROBALANCE", true);
    EXPECT_EQ(offered, (V{rt::alltrim(entry("SUNRISE BRANCH", 2013)), rt::alltrim(entry("SUNRISE PHARMA", 2013)),
                          rt::alltrim(entry("SUNRISE PHARMA 13", 2013))}))
        << "by code: only the open company itself is left out";
    // Tells the steps progress, with its two bars, from the single bar of the patient import.
    EXPECT_TRUE(ui.progress_two_bars);
    EXPECT_EQ(ui.progress_main, (V{"1/4 Updating Batch's...", "2/4 Updating Batch's...", "3/4 Updating Products...",
                                   "4/4 Import Product Balances Completed..."}));
    // Last year's current quantity of 40 arrives as both the opening and the current quantity.
    EXPECT_EQ(rows("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHCURQTY"), V{"P1|B1|40|40"});
    // The product had no quantities before; its 40 is the total of its one batch.
    EXPECT_EQ(rows("PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY"), V{"P1|40|40"});
    const V said = texts();
    ASSERT_GE(said.size(), 2u);
    // The question comes first and the result last; texts() was emptied inside the window steps,
    // so earlier refusals are not in the way.
    EXPECT_EQ(said.front(),
              "okcancel Import Product Balance: This Process Will Import Balance,It Will take Quite "
              "some time.\r\nDo You want to Continue ?");
    // Searching from position 0 and expecting 0 makes this a test of how the message begins; the
    // counts after it are left open.
    EXPECT_EQ(said.back().rfind("info Information: Import Product Balances Completed...\r\n1 Batch opening balances "
                                "imported (1 added from last year)",
                                0),
              0u)
        << said.back();

    // A single line is enough to make SHOW refuse, even though the import just above was allowed.
    auto stock = open("C_STOCK");
    add(*stock, {{"STPDCODE", Value("P1")}});
    stock->CLOSE();
    rt::Ref<rt::Object> o = rt::create("CIMPPDBAL"_sym);
    // No robot step is registered, as no window should open: SHOW answers FALSE straight away.
    EXPECT_FALSE(rt::is_true(rt::send(*o, "SHOW"_sym, {GOMAINWINDOW})));
    EXPECT_EQ(texts(), V{"error Error: Transaction  exist in Current Company. Cann't Continue"});
}

}  // namespace
