// The opening balance import's parameter window on the robot: only last
// year's company offered, OK refused without a source and for a company
// without data, Cancel on the question importing nothing, then the import
// with its refused product in "IMPPD.PRN" and what was written said.
#include "admin/masters/windows/openingimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/company.h"
#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "core/appid.h"
#include "core/curcompany.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

// Sets up two places: a temporary program folder with the company table and last year's data in
// LY, and the fixture's own folder with this year's tables. A run reads from the first and writes
// to the second.
class ImportBalances : public TablesFixture {
protected:
    testkit::TempDir program;
    gui::test::Robot robot;
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        masters_windows::register_classes();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        // Points the program folder at the temporary one, where check_source will look for
        // COMPANY.DBF and the companies' folders.
        app->SET_EXECUTABLEDIR(Value(program.win()));
        set_global("APPID"_sym, Value(app));
        // POSTINIT takes the day before this, 31 March 2026, as the end date a source company must
        // have.
        set_global("SDATE"_sym, day(2026, 4, 1));
        set_global("STARTFY"_sym, day(2026, 4, 1));
        set_global("ENDFY"_sym, day(2027, 3, 31));
        auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        // Matches the first company below, which makes it the current one and keeps it off the
        // list.
        cur->ISNO = Value("01");
        GOCURCOMPANY = Value(cur);
        auto c = make_server("COMPANY", Value(2), Value(), Value(program.win() + "COMPANY.DBF"));
        // The year runs from 1 April to 31 March of the next: 2025 ends on 31 March 2026 and is
        // offered, 2024 ends a year too early, and 2026 is the current year.
        auto firm = [](const char* code, const char* name, const char* folder, int year) {
            return Row{{"COISNO", Value(code)},
                       {"CONAME", Value(name)},
                       {"CODIR", Value(folder)},
                       {"COSTARTDT", day(year, 4, 1)},
                       {"COENDDT", day(year + 1, 3, 31)}};
        };
        add(*c, firm("01", "ASHA PHARMA", "CUR", 2026));
        add(*c, firm("02", "ASHA PHARMA 25-26", "LY", 2025));
        add(*c, firm("03", "ASHA PHARMA 24-25", "OLD", 2024));
        add(*c, firm("04", "ASHA PHARMA BRANCH", "BR", 2025));  // never installed
        c->CLOSE();

        const std::string here = rt::settings().default_dir;
        std::filesystem::create_directories(program.file("LY"));
        // Tables opened by name are created in default_dir, so last year's product and batch
        // tables are made while it points at LY. It must be put back before this year's tables are
        // opened, or they would land in LY too.
        rt::settings().default_dir = program.win() + "LY\\";
        open("PRODUCT", Value(2))->CLOSE();
        auto old = open("BATCH", Value(2));
        // Two cases in one source: a closing stock of 40 to be carried over, and one of -3 that
        // ends up in the report.
        add(*old, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(40)}});
        add(*old, {{"BHPDCODE", Value("N 2")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(-3)}});
        old->CLOSE();
        rt::settings().default_dir = here;
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARACIP 500")}, {"PDPACKING", Value("10 TAB")}});
        add(*products, {{"PDCODE", Value("N 2")}, {"PDNAME", Value("NIMUSULIDE")}, {"PDPACKING", Value("10 TAB")}});
        products->CLOSE();
        auto batches = open("BATCH", Value(2));
        // The same product and batch as last year's with an opening quantity of 0, so the import
        // has a row to update and adds none.
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(0)}});
        batches->CLOSE();
        open("STOCK", Value(2))->CLOSE();
    }
    // Reads the file from disk with a separate reader, so the test sees what was really written. A
    // failed read gives an empty list, which no expectation here accepts.
    std::vector<std::string> batches() {
        return testkit::rows_by_dbfread(dir.file("BATCH.DBF"), "BHPDCODE,BHNO,BHOPQTY").value_or(std::vector<std::string>{});
    }
    // The list shows the name padded to 50 characters, a space and the two years, and select() is
    // given that whole text. For 2025 it ends in "2025-2026".
    static std::string entry(const char* name, int year) {
        return rt::padr(name, 50) + " " + std::to_string(year) + "-" + std::to_string(year + 1);
    }
    // Empties the record as it reads it, so each check sees just the boxes shown since the one
    // before.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(ImportBalances, LastYearsCompanyChosenAndConfirmedBringsItsClosingStock) {
    std::vector<std::string> offered;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Product Op. Balance"),
                   [&](gui::test::Dialog& d) {
                       if (auto* box = dynamic_cast<gui::LISTBOX*>(&d.control("MCOMPANY")))
                           for (const auto& item : box->items()) offered.push_back(rt::alltrim(item.text));
                       // OK with nothing chosen: UPDATEPARAM refuses and the window stays open for
                       // the steps that follow.
                       d.click("PUSHOKBUTTON");
                       EXPECT_EQ(texts(), std::vector<std::string>{"Error: Select Source Company"});
                       d.select("MCOMPANY", entry("ASHA PHARMA BRANCH", 2025));
                       // Moving the focus off the list is what sets off EDITFOCUSCHANGE. The
                       // branch has no folder in the program folder, so its product table is not
                       // found.
                       d.focus("MZEROBALANCE");
                       EXPECT_EQ(texts(), std::vector<std::string>{"Run Installation: No DataBase Exist For This "
                                                                   "Company\r\n        Run Installation..."});
                       d.select("MCOMPANY", entry("ASHA PHARMA 25-26", 2025));
                       d.focus("MZEROBALANCE");
                       // Must be set before OK is clicked, as the question is answered during the
                       // click.
                       ui.ok_cancel_answers = {false};
                       d.click("PUSHOKBUTTON");
                   });
    auto first = rt::ref_cast<IMPPDBAL>(rt::create("IMPPDBAL"_sym));
    first->SHOW({GOMAINWINDOW});
    EXPECT_TRUE(robot.all_expectations_met());
    // Both companies ending on 31 March 2026 are offered, including the one without data: the list
    // goes by dates, and the files are looked for only after a choice.
    EXPECT_EQ(offered, (std::vector<std::string>{rt::alltrim(entry("ASHA PHARMA 25-26", 2025)),
                                                 rt::alltrim(entry("ASHA PHARMA BRANCH", 2025))}));
    // One box is left because the texts() calls inside the dialog removed the earlier messages.
    // The kind is checked before texts() empties the record again.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "okcancel");
    EXPECT_EQ(texts(), std::vector<std::string>{"Import Product Balance: This Process Will Import Balance,It Will take "
                                                "Quite some time.\r\nDo You want to Continue ?"});
    EXPECT_EQ(batches(), std::vector<std::string>{"P1|B1|0"}) << "Cancel imports nothing";

    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Product Op. Balance"),
                   [&](gui::test::Dialog& d) {
                       d.select("MCOMPANY", entry("ASHA PHARMA 25-26", 2025));
                       ui.ok_cancel_answers = {true};
                       d.click("PUSHOKBUTTON");
                   });
    // A new object, so nothing chosen in the cancelled run is carried into this one.
    auto second = rt::ref_cast<IMPPDBAL>(rt::create("IMPPDBAL"_sym));
    second->SHOW({GOMAINWINDOW});
    EXPECT_TRUE(robot.all_expectations_met());
    // Last year's closing 40 is now the opening quantity. The other product has no row, since its
    // negative balance was left out.
    EXPECT_EQ(batches(), std::vector<std::string>{"P1|B1|40"});
    const std::vector<std::string> said = texts();
    ASSERT_FALSE(said.empty());
    // Only the last message is compared, the closing box being shown after everything else. It
    // counts 1 batch written, 0 added because the row existed, and 1 product refused.
    EXPECT_EQ(said.back(), "Information: Import Product Balances Completed...\r\n1 batches written (0 added from last "
                           "year), 1 products left out.");
    // Opened as binary so that the \r\n line ends reach the comparison unchanged.
    std::ifstream in(dir.file("IMPPD.PRN"), std::ios::binary);
    const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(report.find("N 2         -NIMUSULIDE                10 TAB     Batch No:B1\r\n"), std::string::npos)
        << report;
}

}  // namespace
